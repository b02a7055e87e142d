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

std::string Quoted(std::string_view text) { return "\"" + ToVisibleText(text) + "\""; }

std::string ExpectedText(const RadixNumber& result, std::int32_t digitLimit) {
    return result.overflow != kNoOverflow ? kOverflowText
                                          : FormatResultText(result, digitLimit, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    CalculationRequest request;
    request.radix = input.Byte();
    request.digitLimit = input.Word() % 1101;
    const std::uint8_t ticked = input.Byte();
    request.sum = (ticked & 1) != 0;
    request.difference = (ticked & 2) != 0;
    request.product = (ticked & 4) != 0;
    request.quotient = (ticked & 8) != 0;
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
        Require(!outcome.invalidDigit && outcome.sum.has_value() == request.sum &&
                    outcome.difference.has_value() == request.difference &&
                    outcome.product.has_value() == request.product &&
                    outcome.quotient.has_value() == request.quotient,
                "a radix below 2 stops no run on its digits", describe);
        for (const auto* got :
             {&outcome.sum, &outcome.difference, &outcome.product, &outcome.quotient}) {
            Require(!*got || **got == kOverflowText, "a radix below 2 gives OVERFLOW", describe);
        }
        return 0;
    }
    const auto badA = FindInvalidDigit(outcome.a, request.radix);
    const auto badB = FindInvalidDigit(outcome.b, request.radix);
    const bool refused = badA || badB;
    Require(outcome.invalidDigit.has_value() == refused &&
                (!refused ||
                 (outcome.invalidDigit->operand == (badA ? 'A' : 'B') &&
                  outcome.invalidDigit->character.position == (badA ? badA : badB)->position)),
            "an invalid digit of A, else of B, stops the run", describe);
    if (refused) {
        Require(!outcome.sum && !outcome.difference && !outcome.product && !outcome.quotient,
                "a stopped run computes nothing", describe);
        Require(!DescribeInvalidDigit(*outcome.invalidDigit, request.radix).empty(),
                "an invalid digit is described", describe);
        return 0;
    }
    Require(outcome.sum.has_value() == request.sum &&
                outcome.difference.has_value() == request.difference &&
                outcome.product.has_value() == request.product &&
                outcome.quotient.has_value() == request.quotient,
            "exactly the ticked operations give a text", describe);

    const RadixArithmetic engine(request.digitLimit, request.radix);
    const RadixNumber a = ParseOperandText(outcome.a, request.digitLimit);
    const RadixNumber b = ParseOperandText(outcome.b, request.digitLimit);
    const bool usable =
        request.radix != 0 && request.digitLimit >= 1 && request.digitLimit <= kMaxDigitLimit;
    const bool operandsFit = a.overflow == kNoOverflow && b.overflow == kNoOverflow;
    if (!usable || !operandsFit) {
        for (const auto* got :
             {&outcome.sum, &outcome.difference, &outcome.product, &outcome.quotient}) {
            Require(!*got || **got == kOverflowText, "an unusable engine or operand gives OVERFLOW",
                    [&] { return describe() + "\ngot " + Quoted(**got); });
        }
        return 0;
    }
    const auto check = [&](const std::optional<std::string>& got, const char* operation,
                           const std::optional<RadixNumber>& expected) {
        if (!got || !expected) return;
        const std::string wanted = ExpectedText(*expected, request.digitLimit);
        Require(*got == wanted, "the result text is the exact result's", [&] {
            return describe() + "\n" + operation + " wanted " + Quoted(wanted) + "\n got " +
                   Quoted(*got);
        });
    };
    const bool exact = ReferenceApplies(engine, a, b);
    check(outcome.sum, "A+B", exact ? std::optional(ExpectedSum(engine, a, b)) : std::nullopt);
    check(outcome.difference, "A-B",
          exact ? std::optional(ExpectedDifference(engine, a, b)) : std::nullopt);
    check(outcome.product, "A*B",
          exact ? std::optional(ExpectedProduct(engine, a, b)) : std::nullopt);
    if (outcome.quotient && exact) {
        const std::string wanted = ExpectedQuotientText(ExpectedQuotient(engine, a, b));
        Require(*outcome.quotient == wanted, "the quotient text is the exact quotient's", [&] {
            return describe() + "\nA/B wanted " + Quoted(wanted) + "\n got " +
                   Quoted(*outcome.quotient);
        });
    }
    return 0;
}

}  // namespace ravune
