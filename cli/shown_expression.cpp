// One expression of ravune-calc, evaluated and shown.
#include "cli/shown_expression.h"

#include <algorithm>

#include "calc/calculation.h"
#include "calc/printable_text.h"
#include "calc/utf8_text.h"
#include "cli/exact_mode.h"
#include "cli/operand_input.h"
#include "cli/shown_calculation.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

// Evaluates an expression and words its outcome: a result text, a sentence for each cut number
// and, if asked for, the reason of an overflow. The evaluator passed to EvaluateShown should come
// from EvaluatorFor with the same settings, because the sentences and the result are written from
// those settings. DescribeExpressionProblem then turns a problem into a message and needs the same
// expression text, as the problem's column points into it.
ExpressionEvaluator EvaluatorFor(const CalculationSettings& settings) {
    // Exact mode evaluates without it, and its digit count may pass the engine's.
    return ExpressionEvaluator(
        {std::min(settings.digitLimit, kMaxDigitLimit), settings.radix, settings.alphabet});
}

ShownExpression EvaluateShown(ExpressionEvaluator& evaluator, std::string_view expression,
                              const CalculationSettings& settings, bool explainOverflow) {
    if (settings.exact) return EvaluateExactShown(expression, settings);
    const ExpressionOutcome outcome = evaluator.Evaluate(expression);
    // Collected before the outcome is looked at, so that the cuts are also told when the
    // expression then fails.
    std::vector<std::string> cuts;
    for (const ExpressionNumberCut& number : outcome.cuts) {
        cuts.push_back(QuoteAround(expression, number.column).text + ": " +
                       CutSentence("the number at column " + std::to_string(number.column),
                                   number.cut, settings, false));
    }
    // The last argument is false because the command line does not allow --raw with expressions.
    if (outcome.value)
        return {ShowResult(outcome.value, settings, false), std::nullopt, {}, std::move(cuts)};
    ShownExpression shown{
        outcome.Overflow() ? kOverflowText : "", outcome.problem, {}, std::move(cuts)};
    // Only a refused operation has a reason to work out; a syntax error or a bad number passes by
    // with overflow unset.
    if (explainOverflow && outcome.problem && outcome.problem->refused) {
        const RefusedOperation& refused = *outcome.problem->refused;
        const std::string subject = std::string(EntryOf(refused.operation).noun) + " at column " +
                                    std::to_string(outcome.problem->column);
        // The count for the whole expression, not only the refused operation's records.
        const OverflowReason reason = ExplainExpressionOverflow(
            expression,
            {std::min(settings.digitLimit, kMaxDigitLimit), settings.radix, settings.alphabet},
            outcome);
        // A zero divisor is zero at every count: "division by zero at column N" says it all.
        if (!reason.zeroDivisor) shown.overflow = reason.Sentence(subject, "--digits ");
    }
    return shown;
}

std::string DescribeExpressionProblem(std::string_view expression, const ExpressionProblem& problem,
                                      std::optional<std::string_view> caretAfterPrefix,
                                      const std::optional<std::string>& overflow) {
    const QuotedText quoted = QuoteAround(expression, problem.column);
    const std::string& text = quoted.text;
    const std::string at = " at column " + std::to_string(problem.column);
    const std::string what = problem.what + (problem.exactModeReads ? " (--exact)" : "");
    switch (problem.kind) {
        case ExpressionProblem::Kind::kNumber:
            return text + ": " + what;
        case ExpressionProblem::Kind::kRefused:
            // The reason already names the column, as in "the sum at column 3", so the column is
            // not added again.
            if (overflow) return text + ": " + *overflow;
            return text + ": " + what + at;
        case ExpressionProblem::Kind::kSyntax:
            break;
    }
    // An empty prefix still asks for the caret form; only a missing one gives the single line.
    if (!caretAfterPrefix) return text + ": " + what + at;
    // Blanks are counted in characters, not bytes, and from the column within the quoted text,
    // which may be cut. Columns start at 1: after "ravune-calc: " (13 characters) and with quoted
    // column 5, 13 + 5 - 1 = 17 blanks put the caret under the fifth quoted character.
    return text + "\n" + std::string(CharacterCount(*caretAfterPrefix) + quoted.column - 1, ' ') +
           "^ " + what;
}

}  // namespace ravune
