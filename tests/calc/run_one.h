// One operation of the calculator on operands given as text forms, as the window runs it: the
// calculation tests' way in.
#pragma once

#include <cstdint>
#include <string>

#include "calc/calculation.h"

namespace ravune {

inline CalculationOutcome RunOne(std::int32_t digits, std::uint8_t radix, const std::string& a,
                                 const std::string& b, Operation operation) {
    CalculationSettings settings{digits, radix};
    settings.raw = true;
    settings.emptyIsZero = true;
    OperationChoice choice{false, false, false, false};
    ChosenFlag(choice, operation) = true;
    Calculator calculator(settings);
    return calculator.Calculate(a, b, choice);
}

}  // namespace ravune
