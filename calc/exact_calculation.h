// The calculator's exact mode (CalculationSettings::exact): operands, numbers to convert and
// expressions read whole, with repeating parts, every result an exact rational written with its
// repeating part. Only calc/calculation.cpp calls these.
#pragma once

#include <string>
#include <string_view>

#include "calc/calculation_outcome.h"
#include "calc/calculation_settings.h"
#include "calc/operation.h"
#include "calc/result.h"

namespace ravune {

// Calculator::Calculate in exact mode, into `outcome`.
void CalculateExactly(std::string_view a, std::string_view b, const OperationChoice& operations,
                      const CalculationSettings& settings, CalculationOutcome& outcome);

// Calculator::Convert in exact mode: the value of the number (which may have a repeating part)
// in the results radix, with its repeating part.
Result<ConvertedNumber, OperandProblem> ConvertExactly(std::string_view number,
                                                       const CalculationSettings& settings);

// Calculator::Evaluate in exact mode, into `result`.
void EvaluateExactly(std::string_view expression, const CalculationSettings& settings,
                     ExpressionResult& result);

}  // namespace ravune
