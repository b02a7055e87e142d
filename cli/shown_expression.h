// One expression of ravune-calc: its result as shown, and what to say when there is none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/expression.h"
#include "cli/settings_check.h"
#include "cli/shown_calculation.h"

namespace ravune {

struct ShownExpression {
    std::string text;  // the result in the alphabet and output radix, "OVERFLOW", or empty
    std::optional<ExpressionProblem> problem;
    // For a refused operation when asked for: "the sum at column 3 does not fit 4 digits: ...".
    std::optional<std::string> overflow = std::nullopt;
    // For each number the digit count cut: "EXPR: the number at column 1 has 9 digits; the digit
    // count is 8, so it is read as 1.2345678", EXPR quoted as DescribeExpressionProblem does.
    std::vector<std::string> cuts = {};
    std::optional<CutPeriod> cutPeriod = std::nullopt;  // exact mode's, see ShownResult
};

// The evaluator of expressions in the settings' digit count, radix and alphabet.
ExpressionEvaluator EvaluatorFor(const CalculationSettings& settings);

// Evaluates the expression by an evaluator made for the settings and shows its result
// (ShowResult); a refused operation shows OVERFLOW (with explainOverflow, and why), a syntax
// error or a bad number nothing.
// In exact mode EvaluateExactShown does the work.
ShownExpression EvaluateShown(ExpressionEvaluator& evaluator, std::string_view expression,
                              const CalculationSettings& settings, bool explainOverflow = false);

// What to tell: "EXPR: division by zero at column 2", or with the reason of an OVERFLOW "EXPR:
// the sum at column 3 does not fit ..."; a syntax error, with a caret, as the expression and a
// second line that puts "^ what" under its column once the first line is written after `prefix`
// ("ravune-calc: "), or otherwise as "EXPR: what at column N". EXPR is the expression as
// QuoteAround shows it around the column: printable, and cut to about 60 characters with "…"
// where it is longer.
std::string DescribeExpressionProblem(std::string_view expression, const ExpressionProblem& problem,
                                      std::optional<std::string_view> caretAfterPrefix,
                                      const std::optional<std::string>& overflow = std::nullopt);

}  // namespace ravune
