// One calculation from operand texts to result texts.
#include "calc/calculation.h"

#include "calc/digit_table.h"
#include "engine/radix_arithmetic.h"

namespace {

std::string ResultText(const RadixNumber& result, std::int32_t digitLimit) {
    if (result.overflow != kNoOverflow) return kOverflowText;
    return FormatResultText(result, digitLimit, false);
}

}  // namespace

CalculationOutcome RunCalculation(const CalculationRequest& request) {
    CalculationOutcome outcome;
    outcome.a = CompleteOperandText(request.a);
    outcome.b = CompleteOperandText(request.b);
    if (auto bad = FindInvalidDigit(outcome.a, request.radix)) {
        outcome.invalidDigit = InvalidOperandDigit{'A', *bad};
        return outcome;
    }
    if (auto bad = FindInvalidDigit(outcome.b, request.radix)) {
        outcome.invalidDigit = InvalidOperandDigit{'B', *bad};
        return outcome;
    }

    const RadixArithmetic engine(request.digitLimit, request.radix);
    const RadixNumber a = ParseOperandText(outcome.a, request.digitLimit);
    const RadixNumber b = ParseOperandText(outcome.b, request.digitLimit);
    const std::int32_t limit = request.digitLimit;
    if (request.sum) outcome.sum = ResultText(engine.Add(a, b), limit);
    if (request.difference) outcome.difference = ResultText(engine.Subtract(a, b), limit);
    if (request.product) outcome.product = ResultText(engine.Multiply(a, b), limit);
    if (request.quotient) {
        const RadixArithmetic::Quotient quotient = engine.DivideWithCut(a, b);
        outcome.quotient = quotient.value.overflow != kNoOverflow
                               ? kOverflowText
                               : FormatQuotientText(quotient.value, quotient.cut, limit);
    }
    return outcome;
}

std::string DescribeInvalidDigit(const InvalidOperandDigit& invalid, std::uint8_t radix) {
    return "The character " + EncodeUtf8(VisibleCharacter(invalid.character.code)) +
           " at position " + std::to_string(invalid.character.position + 1) + " of " +
           invalid.operand + " is not a digit of radix " + std::to_string(radix) + ".";
}
