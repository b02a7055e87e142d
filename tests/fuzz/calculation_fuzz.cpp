// Fuzz target: the whole calculation run from two operand texts, a digit count, a radix and
// the ticked operations, with the results checked against the exact reference.
//
// Input: radix, digit count (two bytes, modulo 1101), ticked operations (bits 0..3), length of
// A (two bytes, modulo what is left plus one), A, then B.
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/number_writing.h"
#include "calc/operand_record.h"
#include "calc/radix_range.h"
#include "calc/sentences.h"
#include "calc/visible_text.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"
#include "fuzz/fuzz_support.h"

namespace ravune {

namespace {

// Turns fuzz bytes into settings and two operand texts, runs the calculator once and checks the
// outcome in stages. First it works out from the raw texts whether the run must be refused, and
// where. A run that goes through must hold the completed operands and one result for each ticked
// operation. Radixes, digit counts or operands that cannot be computed with must give the overflow
// text. What is left is compared, text against text, with the exact reference where that applies.
std::string Quoted(std::string_view text) { return "\"" + ToVisibleText(text) + "\""; }

// Overflow is tested first because such a result is shown as a fixed text and not by its digits.
std::string ExpectedText(const RadixNumber& result) {
    return result.overflow != kNoOverflow ? kOverflowText
                                          : TextFormOf(WrittenResult(result, false));
}

// The text form the outcome should hold for an operand: "12" becomes "12.0" and an empty text
// ".0", while "12." already has its point and stays as it is.
std::string Completed(std::string_view text) {
    std::string completed(text);
    if (completed.find('.') == std::string::npos) completed += ".0";
    return completed;
}

// The index of the first character of a text form that is no digit of the radix: every
// character but a leading sign and the first '.' is one.
std::optional<std::size_t> FirstNonDigit(std::string_view text, std::uint8_t radix) {
    // Only the first point is a separator; a later one is judged by its digit value like other
    // characters. In ".333..." with radix 10 the point at index 4 is therefore the one returned. A
    // sign after index 0 is treated the same way.
    bool pointSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 && (text[i] == '+' || text[i] == '-')) continue;
        if (text[i] == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (DigitValueOf(text[i]) >= radix) return i;
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    // The calculation as the window runs it: text-form operands, an empty one read as zero.
    CalculationSettings settings{0, input.Byte()};
    // Gives 0 to 1100, so the count 0, which no engine can use, is tried too. The reads from the
    // input must keep this order, since each one takes the bytes that follow the last.
    settings.digitLimit = input.Word() % 1101;
    settings.raw = true;
    settings.emptyIsZero = true;
    const std::uint8_t tickedBits = input.Byte();
    OperationChoice ticked;
    for (const OperationEntry& entry : kOperations) {
        // The shift binds tighter than the &, so this picks the bit whose number is the
        // operation's enum value.
        ChosenFlag(ticked, entry.operation) =
            (tickedBits >> static_cast<int>(entry.operation) & 1) != 0;
    }
    // The added one lets A take everything that is left, leaving B empty, and keeps the modulus
    // from being zero when no bytes remain.
    const std::size_t lengthA = input.Word() % (input.Remaining() + 1);
    const std::string textA(input.Text(lengthA));
    const std::string textB(input.Rest());

    Calculator calculator(settings);
    const CalculationOutcome& outcome = calculator.Calculate(textA, textB, ticked);
    const auto describe = [&] {
        return "A " + Quoted(textA) + " B " + Quoted(textB) + " digit count " +
               std::to_string(settings.digitLimit) + " radix " + std::to_string(settings.radix);
    };
    // The loop matches results to ticks in both directions; the final count also catches a result
    // that is listed twice or belongs to no entry of kOperations.
    const auto tickedResultsCame = [&] {
        std::size_t count = 0;
        for (const OperationEntry& entry : kOperations) {
            const bool chosen = IsChosen(ticked, entry.operation);
            if (chosen != (outcome.Result(entry.operation) != nullptr)) return false;
            count += chosen;
        }
        return count == outcome.results.size();
    };

    const std::optional<std::size_t> badA = FirstNonDigit(textA, settings.radix);
    const std::optional<std::size_t> badB = FirstNonDigit(textB, settings.radix);
    // Bad digits refuse a run only in a radix the calculator accepts; other radixes go on to the
    // overflow check below. A is looked at before B, so when both are bad the problem must name A,
    // with a column one above the zero-based index.
    const bool refused = IsCalculatorRadix(settings.radix) && (badA || badB);
    Require(outcome.problem.has_value() == refused &&
                (!refused || (outcome.problem->operand == (badA ? "A" : "B") &&
                              outcome.problem->reading.column == *(badA ? badA : badB) + 1)),
            "an invalid digit of A, else of B, stops the run", describe);
    if (refused) {
        Require(outcome.results.empty(), "a stopped run computes nothing", describe);
        Require(!OperandProblemSentence(*outcome.problem).empty(), "an invalid digit is described",
                describe);
        return 0;
    }
    Require(TextFormOf(outcome.a) == Completed(textA) && TextFormOf(outcome.b) == Completed(textB),
            "the outcome holds the completed operands", describe);
    Require(tickedResultsCame(), "exactly the ticked operations give a text", describe);
    if (!IsCalculatorRadix(settings.radix)) {
        for (const CalculationResult& result : outcome.results) {
            Require(result.text == kOverflowText, "a radix below 2 gives OVERFLOW", describe);
        }
        return 0;
    }
    const auto text = [&outcome](Operation operation) -> std::optional<std::string> {
        if (!outcome.Result(operation)) return std::nullopt;
        return outcome.Result(operation)->text;
    };

    const RadixArithmetic engine(settings.digitLimit, settings.radix);
    const RadixNumber a = ReadToDigitCount(outcome.a, settings.digitLimit).record;
    const RadixNumber b = ReadToDigitCount(outcome.b, settings.digitLimit).record;
    // Digit counts outside 1 to kMaxDigitLimit, or an operand that overflows when read to the
    // digit count, leave nothing to compute, so every ticked operation must show the overflow
    // text.
    const bool usable =
        settings.radix != 0 && settings.digitLimit >= 1 && settings.digitLimit <= kMaxDigitLimit;
    const bool operandsFit = a.overflow == kNoOverflow && b.overflow == kNoOverflow;
    if (!usable || !operandsFit) {
        for (const CalculationResult& got : outcome.results) {
            Require(got.text == kOverflowText, "an unusable engine or operand gives OVERFLOW",
                    [&] { return describe() + "\ngot " + Quoted(got.text); });
        }
        return 0;
    }
    // Skips the comparison when the operation was not ticked (no text) or the reference does not
    // apply (no expected number).
    const auto check = [&](const std::optional<std::string>& got, const char* operation,
                           const std::optional<RadixNumber>& expected) {
        if (!got || !expected) return;
        const std::string wanted = ExpectedText(*expected);
        Require(*got == wanted, "the result text is the exact result's", [&] {
            return describe() + "\n" + operation + " wanted " + Quoted(wanted) + "\n got " +
                   Quoted(*got);
        });
    };
    // Decided once for the operand pair. The expected values below are computed only when it
    // holds.
    const bool exact = ReferenceApplies(engine, a, b);
    check(text(Operation::kSum), "A+B",
          exact ? std::optional(ExpectedSum(engine, a, b)) : std::nullopt);
    check(text(Operation::kDifference), "A-B",
          exact ? std::optional(ExpectedDifference(engine, a, b)) : std::nullopt);
    check(text(Operation::kProduct), "A*B",
          exact ? std::optional(ExpectedProduct(engine, a, b)) : std::nullopt);
    // The quotient has its own path because its expected value is put into text by
    // ExpectedQuotientText, not by the ExpectedText that check uses.
    const std::optional<std::string> quotient = text(Operation::kQuotient);
    if (quotient && exact) {
        const std::string wanted = ExpectedQuotientText(ExpectedQuotient(engine, a, b));
        Require(*quotient == wanted, "the quotient text is the exact quotient's", [&] {
            return describe() + "\nA/B wanted " + Quoted(wanted) + "\n got " + Quoted(*quotient);
        });
    }
    return 0;
}

}  // namespace ravune
