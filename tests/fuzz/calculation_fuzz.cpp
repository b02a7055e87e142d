// Fuzz target: the whole calculation run from two operand texts, a digit count, a radix and
// the ticked operations, with the results checked against the exact reference.
//
// Input: radix, digit count (two bytes, modulo 1101), ticked operations (bits 0..3), length of
// A (two bytes, modulo what is left plus one), A, then B.
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/digit_table.h"
#include "calc/operand_text.h"
#include "calc/radix_range.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"
#include "fuzz/fuzz_support.h"

namespace ravune {

namespace {

// Turns the fuzzer's bytes into one request, runs RunCalculation on it and judges the outcome in
// stages. The completed operand texts are checked first, because the later stages search and parse
// those and not the raw ones. A radix the calculator does not take, an invalid digit, and an
// unusable engine or operand each end the run early with demands of their own. Past those stages,
// the ticked results are compared with texts spelled from the exact reference, which works on an
// engine and operands built here, apart from the run.
std::string Quoted(std::string_view text) { return "\"" + ToVisibleText(text) + "\""; }

// A reference result with any overflow mark is expected as the one overflow text, whatever the
// mark's value; otherwise the record is formatted with its last digit kept.
std::string ExpectedText(const RadixNumber& result, std::int32_t digitLimit) {
    return result.overflow != kNoOverflow ? kOverflowText
                                          : FormatResultText(result, digitLimit, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    CalculationRequest request;
    // Left unreduced, so radices 0 and 1 arrive too and exercise the early branch below.
    request.radix = input.Byte();
    request.digitLimit = input.Word() % 1101;
    const std::uint8_t ticked = input.Byte();
    // Bit i ticks the operation at place i of kOperations, so reordering that array changes what a
    // stored input means. Byte 5 ticks places 0 and 2.
    for (std::size_t i = 0; i < kOperations.size(); ++i) request.ticked[i] = (ticked >> i & 1) != 0;
    // The plus one keeps the divisor above zero once the input is used up. With 5 from Remaining
    // and a word of 7, A gets 7 % 6 = 1 byte and B takes what follows.
    const std::size_t lengthA = input.Word() % (input.Remaining() + 1);
    request.a = std::string(input.Text(lengthA));
    request.b = std::string(input.Rest());

    const CalculationOutcome outcome = RunCalculation(request);
    const auto describe = [&] {
        return "A " + Quoted(request.a) + " B " + Quoted(request.b) + " digit count " +
               std::to_string(request.digitLimit) + " radix " + std::to_string(request.radix);
    };
    Require(
        outcome.a == CompleteOperandText(request.a) && outcome.b == CompleteOperandText(request.b),
        "the outcome holds the completed operand texts", describe);

    if (!IsCalculatorRadix(request.radix)) {
        Require(!outcome.invalidDigit, "a radix below 2 stops no run on its digits", describe);
        for (std::size_t i = 0; i < kOperations.size(); ++i) {
            // An unticked operation must stay empty even here; the second half looks only at
            // results that are present.
            Require(outcome.results[i].has_value() == request.ticked[i] &&
                        (!outcome.results[i] || outcome.results[i]->text == kOverflowText),
                    "a radix below 2 gives OVERFLOW", describe);
        }
        return 0;
    }
    const auto badA = FindInvalidDigit(outcome.a, request.radix);
    const auto badB = FindInvalidDigit(outcome.b, request.radix);
    const bool refused = badA || badB;
    // A takes precedence: with a bad character at position 2 of A and at 0 of B, the outcome must
    // name A and 2. The presence test comes first, so invalidDigit is dereferenced only when it
    // holds a value.
    Require(outcome.invalidDigit.has_value() == refused &&
                (!refused ||
                 (outcome.invalidDigit->operand == (badA ? 'A' : 'B') &&
                  outcome.invalidDigit->character.position == (badA ? badA : badB)->position)),
            "an invalid digit of A, else of B, stops the run", describe);
    if (refused) {
        for (const auto& result : outcome.results)
            Require(!result, "a stopped run computes nothing", describe);
        Require(!DescribeInvalidDigit(*outcome.invalidDigit, request.radix).empty(),
                "an invalid digit is described", describe);
        return 0;
    }
    for (std::size_t i = 0; i < kOperations.size(); ++i)
        Require(outcome.results[i].has_value() == request.ticked[i],
                "exactly the ticked operations give a text", describe);
    // An unticked operation becomes an empty optional, which the comparisons below skip.
    const auto text = [&outcome](Operation operation) -> std::optional<std::string> {
        if (!outcome.Result(operation)) return std::nullopt;
        return outcome.Result(operation)->text;
    };

    const RadixArithmetic engine(request.digitLimit, request.radix);
    // Parsed with the request's own digit count, so digits cut off by a small count are missing
    // from the reference's operands as well.
    const RadixNumber a = ParseOperandText(outcome.a, request.digitLimit);
    const RadixNumber b = ParseOperandText(outcome.b, request.digitLimit);
    const bool usable =
        request.radix != 0 && request.digitLimit >= 1 && request.digitLimit <= kMaxDigitLimit;
    const bool operandsFit = a.overflow == kNoOverflow && b.overflow == kNoOverflow;
    if (!usable || !operandsFit) {
        for (const auto& got : outcome.results) {
            Require(!got || got->text == kOverflowText,
                    "an unusable engine or operand gives OVERFLOW",
                    [&] { return describe() + "\ngot " + Quoted(got->text); });
        }
        return 0;
    }
    // Compares only when the operation was ticked and the reference speaks about the operands;
    // either side missing means there is nothing to hold the text to.
    const auto check = [&](const std::optional<std::string>& got, const char* operation,
                           const std::optional<RadixNumber>& expected) {
        if (!got || !expected) return;
        const std::string wanted = ExpectedText(*expected, request.digitLimit);
        Require(*got == wanted, "the result text is the exact result's", [&] {
            return describe() + "\n" + operation + " wanted " + Quoted(wanted) + "\n got " +
                   Quoted(*got);
        });
    };
    // Guards each call of the Expected functions, which are evaluated only when this is true.
    const bool exact = ReferenceApplies(engine, a, b);
    check(text(Operation::kSum), "A+B",
          exact ? std::optional(ExpectedSum(engine, a, b)) : std::nullopt);
    check(text(Operation::kDifference), "A-B",
          exact ? std::optional(ExpectedDifference(engine, a, b)) : std::nullopt);
    check(text(Operation::kProduct), "A*B",
          exact ? std::optional(ExpectedProduct(engine, a, b)) : std::nullopt);
    // The quotient stays out of check because its text comes from ExpectedQuotientText, not from
    // the formatting that the other three share.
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
