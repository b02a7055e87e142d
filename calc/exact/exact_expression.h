// Expressions in exact mode: the same syntax as calc/expression.h, every value a rational kept
// whole, and numbers that may carry a repeating part (".(3) * 3" is 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/exact/big_number.h"
#include "calc/expression_problem.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"

namespace ravune {

struct ExactExpressionSettings {
    std::uint8_t radix;  // 2 to 255; the table alphabet only up to kLargestTableExpressionRadix
    Alphabet alphabet;
};

struct ExactExpressionOutcome {
    std::optional<BigRational> value;
    std::optional<ExpressionProblem> problem;
    bool Refused() const { return problem && problem->kind == ExpressionProblem::Kind::kRefused; }
};

// Evaluates an expression (UTF-8) as EvaluateExpression does, but exactly: numbers are read
// whole (ReadRepeatingNumber, a '(' right after a number with a point opening its repeating
// part) and no value is ever cut. A number of more than kMostExactDigits digits is a problem
// of kind kNumber; division by zero, and a value whose numerator or denominator grows past
// what kMostExactDigits digits of the radix hold four times over, are refused (kRefused).
// Needs memory in proportion to the expression's length, and no recursion.
ExactExpressionOutcome EvaluateExactExpression(std::string_view expression,
                                               const ExactExpressionSettings& settings);

}  // namespace ravune
