// One calculation of ravune-calc: two operands as given in, the chosen results as shown out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/settings_check.h"

struct ShownResult {
    std::string_view label;  // "A+B=", "A-B=", "A*B=" or "A/B="
    std::string text;        // as the dialog's field shows it, encoded for output
};

struct ShownCalculation {
    std::vector<ShownResult> results;    // the chosen operations, in the fixed order
    std::optional<std::string> problem;  // set: an operand could not be used, no results
};

// Reads A and B (ReadOperand), runs RunCalculation with the chosen operations and shows each
// result (ShowResult). An operand character outside the table or no digit of the radix gives
// the problem (DescribeInvalidDigit for the latter), A checked before B.
ShownCalculation CalculateShown(std::string_view a, std::string_view b,
                                const CalculationSettings& settings,
                                const OperationChoice& operations, bool raw);
