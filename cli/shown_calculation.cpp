// One calculation of ravune-calc, from the operands as given to the results as shown.
#include "cli/shown_calculation.h"

#include "calc/calculation.h"
#include "cli/operand_input.h"

ShownCalculation CalculateShown(std::string_view a, std::string_view b,
                                const CalculationSettings& settings,
                                const OperationChoice& operations, bool raw) {
    ShownCalculation shown;
    OperandBytes operandA = ReadOperand(a, 'A', raw);
    if (operandA.problem) {
        shown.problem = std::move(operandA.problem);
        return shown;
    }
    OperandBytes operandB = ReadOperand(b, 'B', raw);
    if (operandB.problem) {
        shown.problem = std::move(operandB.problem);
        return shown;
    }

    CalculationRequest request;
    request.a = std::move(operandA.bytes);
    request.b = std::move(operandB.bytes);
    request.digitLimit = settings.digitLimit;
    request.radix = settings.radix;
    request.sum = operations.sum;
    request.difference = operations.difference;
    request.product = operations.product;
    request.quotient = operations.quotient;
    const CalculationOutcome outcome = RunCalculation(request);
    if (outcome.invalidDigit) {
        shown.problem = DescribeInvalidDigit(*outcome.invalidDigit, settings.radix);
        return shown;
    }

    const std::pair<std::string_view, const std::optional<std::string>*> results[] = {
        {"A+B=", &outcome.sum},
        {"A-B=", &outcome.difference},
        {"A*B=", &outcome.product},
        {"A/B=", &outcome.quotient},
    };
    for (const auto& [label, text] : results) {
        if (*text) shown.results.push_back({label, ShowResult(**text, raw)});
    }
    return shown;
}
