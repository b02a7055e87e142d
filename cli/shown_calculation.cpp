// One calculation or conversion of ravune-calc, from the numbers as given to the results as
// shown.
#include "cli/shown_calculation.h"

#include "calc/calculation.h"
#include "calc/conversion.h"
#include "cli/exact_mode.h"
#include "cli/operand_input.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

ShownCalculation CalculateShown(std::string_view a, std::string_view b,
                                const CalculationSettings& settings,
                                const OperationChoice& operations, bool raw) {
    if (settings.exact) return CalculateExactShown(a, b, settings, operations);
    ShownCalculation shown;
    OperandReading operandA = ReadOperand(a, "A", settings, raw);
    if (operandA.problem) {
        shown.problem = std::move(operandA.problem);
        return shown;
    }
    OperandReading operandB = ReadOperand(b, "B", settings, raw);
    if (operandB.problem) {
        shown.problem = std::move(operandB.problem);
        return shown;
    }
    const RadixArithmetic engine(settings.digitLimit, settings.radix);
    const RadixNumber recordA =
        ParseWrittenNumber(CompleteWrittenNumber(std::move(operandA.number)), settings.digitLimit);
    const RadixNumber recordB =
        ParseWrittenNumber(CompleteWrittenNumber(std::move(operandB.number)), settings.digitLimit);
    const struct {
        bool chosen;
        Operation operation;
        std::string_view label;
    } results[] = {
        {operations.sum, Operation::kSum, "A+B="},
        {operations.difference, Operation::kDifference, "A-B="},
        {operations.product, Operation::kProduct, "A*B="},
        {operations.quotient, Operation::kQuotient, "A/B="},
    };
    for (const auto& result : results) {
        if (!result.chosen) continue;
        const auto written = CalculateWritten(engine, result.operation, recordA, recordB);
        shown.results.push_back({result.label, ShowResult(written, settings, raw)});
    }
    return shown;
}

ShownConversion ConvertShown(std::string_view x, const CalculationSettings& settings, bool raw) {
    if (settings.exact) return ConvertExactShown(x, settings);
    OperandReading number = ReadOperand(x, "the number", settings, raw);
    if (number.problem) return {{}, std::move(number.problem)};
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
