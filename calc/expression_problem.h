// Why an expression gave no number, as both the cut and the exact evaluators say it.
#pragma once

#include <cstddef>
#include <string>

#include "calc/radix_range.h"

namespace ravune {

// Why an expression gave no number. A syntax error or a number that is no number of the radix
// points at a column (in characters, from 1); a refused operation names it and its column.
struct ExpressionProblem {
    enum class Kind { kSyntax, kNumber, kRefused };
    Kind kind;
    std::size_t column;
    std::string what;  // "expected a number", "division by zero", a NumberProblem's sentence...
};

}  // namespace ravune
