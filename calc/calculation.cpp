// One calculation from operand texts to result texts.
#include "calc/calculation.h"

#include "calc/alphabet.h"
#include "calc/digit_table.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

std::optional<WrittenNumber> CalculateWritten(const RadixArithmetic& engine, Operation operation,
                                              const RadixNumber& a, const RadixNumber& b) {
    if (operation == Operation::kQuotient) {
        const RadixArithmetic::Quotient quotient = engine.DivideWithCut(a, b);
        if (quotient.value.overflow != kNoOverflow) return std::nullopt;
        return WrittenQuotient(quotient.value, quotient.cut);
    }
    const RadixNumber result = operation == Operation::kSum          ? engine.Add(a, b)
                               : operation == Operation::kDifference ? engine.Subtract(a, b)
                                                                     : engine.Multiply(a, b);
    if (result.overflow != kNoOverflow) return std::nullopt;
    return WrittenResult(result, false);
}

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
    const struct {
        bool ticked;
        Operation operation;
        std::optional<std::string>* text;
        std::optional<WrittenNumber>* number;
    } results[] = {
        {request.sum, Operation::kSum, &outcome.sum, &outcome.sumNumber},
        {request.difference, Operation::kDifference, &outcome.difference,
         &outcome.differenceNumber},
        {request.product, Operation::kProduct, &outcome.product, &outcome.productNumber},
        {request.quotient, Operation::kQuotient, &outcome.quotient, &outcome.quotientNumber},
    };
    for (const auto& result : results) {
        if (!result.ticked) continue;
        *result.number = CalculateWritten(engine, result.operation, a, b);
        *result.text = *result.number ? TextFormOf(**result.number) : kOverflowText;
    }
    return outcome;
}

std::string DescribeInvalidDigit(const InvalidOperandDigit& invalid, std::uint8_t radix) {
    const std::string r = std::to_string(radix);
    return "The character " + EncodeUtf8(VisibleCharacter(invalid.character.code)) +
           " at position " + std::to_string(invalid.character.position + 1) + " of " +
           invalid.operand + " is not a digit of radix " + r + ". The digits of radix " + r +
           " are " + DigitsOfRadixText(radix, Alphabet::kTable);
}

}  // namespace ravune
