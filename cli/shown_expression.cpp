// One expression of ravune-calc, evaluated and shown.
#include "cli/shown_expression.h"

#include <algorithm>

#include "calc/calculation.h"
#include "calc/printable_text.h"
#include "calc/utf8_text.h"
#include "cli/exact_mode.h"
#include "cli/operand_input.h"

namespace ravune {

ExpressionEvaluator EvaluatorFor(const CalculationSettings& settings) {
    // Exact mode evaluates without it, and its digit count may pass the engine's.
    return ExpressionEvaluator(
        {std::min(settings.digitLimit, kMaxDigitLimit), settings.radix, settings.alphabet});
}

ShownExpression EvaluateShown(ExpressionEvaluator& evaluator, std::string_view expression,
                              const CalculationSettings& settings) {
    if (settings.exact) return EvaluateExactShown(expression, settings);
    const ExpressionOutcome outcome = evaluator.Evaluate(expression);
    if (outcome.value) return {ShowResult(outcome.value, settings, false), std::nullopt};
    return {outcome.Overflow() ? kOverflowText : "", outcome.problem};
}

std::string DescribeExpressionProblem(std::string_view expression, const ExpressionProblem& problem,
                                      std::optional<std::string_view> caretAfterPrefix) {
    const QuotedText quoted = QuoteAround(expression, problem.column);
    const std::string& text = quoted.text;
    switch (problem.kind) {
        case ExpressionProblem::Kind::kNumber:
            return text + ": " + problem.what;
        case ExpressionProblem::Kind::kRefused:
            return text + ": " + problem.what + " at column " + std::to_string(problem.column);
        case ExpressionProblem::Kind::kSyntax:
            break;
    }
    if (!caretAfterPrefix) {
        return text + ": " + problem.what + " at column " + std::to_string(problem.column);
    }
    return text + "\n" + std::string(CharacterCount(*caretAfterPrefix) + quoted.column - 1, ' ') +
           "^ " + problem.what;
}

}  // namespace ravune
