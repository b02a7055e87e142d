// What both expression evaluators, the cut one and the exact one, share with their callers:
// the longest expression they read, and why an expression gave no number.
#pragma once

#include <cstddef>
#include <string>

#include "calc/radix_range.h"

namespace ravune {

// The longest expression, in bytes, that an evaluator reads; a longer one is refused.
inline constexpr std::size_t kLongestExpression = std::size_t{256} << 20;

// Why an expression gave no number. A syntax error or a number that is no number of the radix
// points at a column (in characters, from 1); a refused operation names it and its column.
struct ExpressionProblem {
    enum class Kind { kSyntax, kNumber, kRefused };
    Kind kind;
    std::size_t column;
    std::string what;  // "expected a number", "division by zero", a NumberProblem's sentence...
    // Exact mode reads what this refuses: a repeating part, a negative exponent.
    bool exactModeReads = false;
};

}  // namespace ravune
