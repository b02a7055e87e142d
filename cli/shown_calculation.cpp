// One calculation or conversion of ravune-calc, from the numbers as given to the results as
// shown.
#include "cli/shown_calculation.h"

#include <algorithm>
#include <iterator>

#include "calc/alphabet.h"
#include "calc/calculation.h"
#include "calc/conversion.h"
#include "cli/exact_mode.h"
#include "cli/operand_input.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

// Takes operand texts through reading, cutting to the digit count, calculating and writing, or for
// a conversion through reading, changing the radix and writing; exact mode branches off at the
// start of both. CalculateShownInto works in buffers that the caller may pass again, and
// CalculateShown gives it fresh ones. An operand that cannot be used ends the work with a problem
// and no results, whereas an overflow is a result like the others, recognised here by its text.
bool ShownCalculation::Overflow() const {
    return std::any_of(results.begin(), results.end(),
                       [](const ShownResult& result) { return result.text == kOverflowText; });
}

// The name opens the sentence as given, so expressions can pass "the number at column 3" where a
// calculation passes "A".
std::string CutSentence(std::string_view name, const OperandCut& cut,
                        const CalculationSettings& settings, bool raw) {
    return std::string(name) + " has " + std::to_string(cut.digits) +
           " digits; the digit count is " + std::to_string(settings.digitLimit) +
           ", so it is read as " +
           (raw ? TextFormOf(cut.readAs) : WriteNumber(cut.readAs, settings.alphabet));
}

void CalculateShownInto(std::string_view a, std::string_view b, const CalculationSettings& settings,
                        const OperationChoice& operations, bool raw, bool explainOverflow,
                        CalculationBuffers& buffers) {
    ShownCalculation& shown = buffers.shown;
    if (settings.exact) {
        shown = CalculateExactShown(a, b, settings, operations, explainOverflow);
        return;
    }
    shown.cuts.clear();
    // The assignment also clears a problem left by the last call. B is read only when A was
    // usable, so A's problem is the one told if both are bad.
    shown.problem = ReadGivenNumberInto(a, "A", settings, raw, buffers.a);
    if (!shown.problem) shown.problem = ReadGivenNumberInto(b, "B", settings, raw, buffers.b);
    if (shown.problem) {
        shown.results.clear();
        return;
    }
    const RadixArithmetic engine(settings.digitLimit, settings.radix);
    // Each number is moved through the call and back into its buffer instead of being copied.
    buffers.a.number = CompleteWrittenNumber(std::move(buffers.a.number));
    buffers.b.number = CompleteWrittenNumber(std::move(buffers.b.number));
    const WrittenNumber& writtenA = buffers.a.number;
    const WrittenNumber& writtenB = buffers.b.number;
    // The written numbers stay whole beside the records cut to the digit count, because
    // ExplainOverflow below works from them.
    const OperandRecord recordA = ReadToDigitCount(writtenA, settings.digitLimit);
    const OperandRecord recordB = ReadToDigitCount(writtenB, settings.digitLimit);
    // A cut is told but does not stop the calculation, which goes on with the shortened record.
    if (const auto cut = CutOf(recordA, writtenA.sign)) {
        shown.cuts.push_back(CutSentence("A", *cut, settings, raw));
    }
    if (const auto cut = CutOf(recordB, writtenB.sign)) {
        shown.cuts.push_back(CutSentence("B", *cut, settings, raw));
    }
    // The results of the last call are written over, so that their texts keep their storage.
    std::size_t count = 0;
    // This table sets the order of the results, not the --ops text, and an operation typed twice
    // is still calculated once.
    for (const OperationEntry& entry : kOperations) {
        if (!IsChosen(operations, entry.operation)) continue;
        // An entry is added only when the old ones run out: with two left from the last call and
        // three operations chosen, two are overwritten and one is appended.
        if (count == shown.results.size()) shown.results.emplace_back(entry.label, std::string());
        ShownResult& result = shown.results[count++];
        result.label = entry.label;
        // A reused entry may still carry the last call's reason, and the code below sets one only
        // for an overflow.
        result.overflow.reset();
        const bool computed = CalculateWrittenInto(engine, entry.operation, recordA.record,
                                                   recordB.record, buffers.result);
        // Without a result a null pointer is passed, so that digits left in buffers.result are not
        // shown.
        ShowResultInto(computed ? &buffers.result : nullptr, settings, raw, result.text);
        if (!computed && explainOverflow) {
            result.overflow = ExplainOverflow(entry.operation, writtenA, writtenB,
                                              settings.digitLimit, settings.radix)
                                  .Sentence("--digits ");
        }
    }
    // Drops entries beyond those written now: after four results and then one chosen operation,
    // count is 1 and three go. Left in place, they would be shown again and could make Overflow()
    // true.
    shown.results.erase(shown.results.begin() + static_cast<std::ptrdiff_t>(count),
                        shown.results.end());
}

ShownCalculation CalculateShown(std::string_view a, std::string_view b,
                                const CalculationSettings& settings,
                                const OperationChoice& operations, bool raw, bool explainOverflow) {
    CalculationBuffers buffers;
    CalculateShownInto(a, b, settings, operations, raw, explainOverflow, buffers);
    // The move has to be spelled out, since a member of a local object is not moved by a plain
    // return.
    return std::move(buffers.shown);
}

ShownConversion ConvertShown(std::string_view x, const CalculationSettings& settings, bool raw) {
    if (settings.exact) return ConvertExactShown(x, settings);
    OperandReading number = ReadGivenNumber(x, "the number", settings, raw);
    if (number.problem) return {{}, std::move(number.problem)};
    // A number to convert is refused when too long, not cut as an operand is: 1024 digits pass,
    // 1025 do not.
    if (number.number.digits.size() > kMostDigitsToConvert) {
        return {{},
                "The number has " + std::to_string(number.number.digits.size()) +
                    " digits; at most " + std::to_string(kMostDigitsToConvert) + " are converted."};
    }
    const std::uint8_t to = settings.toRadix.value_or(settings.radix);
    const WrittenNumber converted =
        ConvertRadix(number.number, settings.radix, to, settings.digitLimit);
    return {raw ? TextFormOf(converted) : WriteNumber(converted, settings.alphabet), std::nullopt};
}

}  // namespace ravune
