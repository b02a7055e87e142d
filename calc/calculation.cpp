// One calculation from operand texts to result texts.
#include "calc/calculation.h"

#include <utility>

#include "calc/alphabet.h"
#include "calc/character_name.h"
#include "calc/digit_table.h"
#include "calc/radix_range.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

// The entry for the operation supplies the engine call. Overflow is tested before anything is
// written, so a refused result never reaches the writers and `written` is not touched here.
bool CalculateWrittenInto(const RadixArithmetic& engine, Operation operation, const RadixNumber& a,
                          const RadixNumber& b, WrittenNumber& written) {
    const OperationEntry& entry = EntryOf(operation);
    const EngineResult result = entry.compute(engine, a, b);
    if (result.value.overflow != kNoOverflow) return false;
    // The engine's cut mark is passed on only for an entry with this flag; every other result is
    // written with false, whatever `result.cut` says.
    if (entry.hidesCutLastDigit) {
        WriteQuotientInto(result.value, result.cut, written);
    } else {
        WriteResultInto(result.value, false, written);
    }
    return true;
}

std::optional<WrittenNumber> CalculateWritten(const RadixArithmetic& engine, Operation operation,
                                              const RadixNumber& a, const RadixNumber& b) {
    WrittenNumber written;
    if (!CalculateWrittenInto(engine, operation, a, b, written)) return std::nullopt;
    return written;
}

// The cut number is written out from the engine record, so it shows what the calculation really
// used, not the typed text.
std::optional<OperandCut> CutOf(const OperandRecord& read, char typedSign) {
    if (!read.cut) return std::nullopt;
    WrittenNumber readAs = WrittenResult(read.record, false);
    // Replaces the sign that WrittenResult set: an operand typed without one gets 0 here and is
    // shown without one.
    readAs.sign = typedSign;
    return OperandCut{read.digits, std::move(readAs)};
}

// The stages run in a fixed order: completion, radix check, digit checks, reading, operations.
// Each check returns early, so the engine is built only for a radix and digits that passed.
CalculationOutcome RunCalculation(const CalculationRequest& request) {
    CalculationOutcome outcome;
    outcome.a = CompleteOperandText(request.a);
    outcome.b = CompleteOperandText(request.b);
    // The operands as typed are wanted only to explain an OVERFLOW, so they are made at the first
    // one: the records are read straight from the texts.
    std::optional<std::pair<WrittenNumber, WrittenNumber>> typed;
    const auto explain = [&](Operation operation) {
        // Built from the completed texts, so both must be set before the first call; later
        // refusals in the same run reuse the pair.
        if (!typed)
            typed.emplace(WrittenNumberOfTextForm(outcome.a), WrittenNumberOfTextForm(outcome.b));
        return ExplainOverflow(operation, typed->first, typed->second, request.digitLimit,
                               request.radix);
    };
    // A radix below the smallest (the dialog's field takes 1) reaches no engine: every ticked
    // result is OVERFLOW, for that reason.
    if (!IsCalculatorRadix(request.radix)) {
        for (const OperationEntry& entry : kOperations) {
            const auto index = static_cast<std::size_t>(entry.operation);
            if (!request.ticked[index]) continue;
            // Digits are not checked on this path, so `invalidDigit` stays empty and the operand
            // cuts stay unset.
            outcome.results[index] = {kOverflowText, std::nullopt, explain(entry.operation)};
        }
        return outcome;
    }
    // A bad digit in A returns before B is looked at, so at most one is reported.
    if (auto bad = FindInvalidDigit(outcome.a, request.radix)) {
        outcome.invalidDigit = InvalidOperandDigit{'A', *bad};
        return outcome;
    }
    if (auto bad = FindInvalidDigit(outcome.b, request.radix)) {
        outcome.invalidDigit = InvalidOperandDigit{'B', *bad};
        return outcome;
    }

    const RadixArithmetic engine(request.digitLimit, request.radix);
    const OperandRecord a = ReadTextFormToDigitCount(outcome.a, request.digitLimit);
    const OperandRecord b = ReadTextFormToDigitCount(outcome.b, request.digitLimit);
    const auto typedSign = [](std::string_view text) {
        // "-5.0" gives '-', "5.0" gives 0. The empty test must come first, as it guards text[0].
        return !text.empty() && (text[0] == '+' || text[0] == '-') ? text[0] : '\0';
    };
    outcome.aCut = CutOf(a, typedSign(outcome.a));
    outcome.bCut = CutOf(b, typedSign(outcome.b));
    for (const OperationEntry& entry : kOperations) {
        const auto index = static_cast<std::size_t>(entry.operation);
        if (!request.ticked[index]) continue;
        // Filling the slot before computing makes a ticked operation present even when refused; an
        // unticked one stays empty.
        CalculationResult& result = outcome.results[index].emplace();
        result.number = CalculateWritten(engine, entry.operation, a.record, b.record);
        // The text is derived from the number, so the two cannot disagree; a missing number is
        // what marks the refusal.
        result.text = result.number ? TextFormOf(*result.number) : kOverflowText;
        if (!result.number) result.overflow = explain(entry.operation);
    }
    return outcome;
}

std::string DescribeInvalidDigit(const InvalidOperandDigit& invalid, std::uint8_t radix) {
    const std::string r = std::to_string(radix);
    // The stored position counts from 0, so the first character is reported as position 1.
    return CapitalNameOfCharacter(EncodeUtf8(VisibleCharacter(invalid.character.code))) +
           " at position " + std::to_string(invalid.character.position + 1) + " of " +
           invalid.operand + " is not a digit of radix " + r + ". The digits of radix " + r +
           " are " + DigitsOfRadixText(radix, Alphabet::kTable);
}

}  // namespace ravune
