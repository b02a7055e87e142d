// ravune-calc --exact: operands, numbers to convert and expressions read whole (with repeating
// parts), every result an exact rational written with its repeating part.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"
#include "cli/settings_check.h"
#include "cli/shown_calculation.h"
#include "cli/shown_expression.h"

namespace ravune {

// As CalculateShown, exactly: sums, differences and products with every digit, quotients with
// their repeating part (or cut after the digit count and ending in "..."), OVERFLOW for a zero
// divisor (with its reason always) or a result of more than kMostExactDigits digits (with its
// reason when explainOverflow). A repeating part cut is marked, and said how long it is when the
// settings ask (notePeriods).
ShownCalculation CalculateExactShown(std::string_view a, std::string_view b,
                                     const CalculationSettings& settings,
                                     const OperationChoice& operations, bool explainOverflow);

// As ConvertShown, exactly: the value of X (which may have a repeating part) in the output
// radix, with its repeating part.
ShownConversion ConvertExactShown(std::string_view x, const CalculationSettings& settings);

// As EvaluateShown, exactly (EvaluateExactExpression).
ShownExpression EvaluateExactShown(std::string_view expression,
                                   const CalculationSettings& settings);

}  // namespace ravune
