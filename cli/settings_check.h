// The settings of ravune-calc: digit count, radix, alphabet, output radix, exact mode and raw
// bytes, read from their option texts and checked, with the command line's own messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "cli/options.h"

namespace ravune {

struct SettingsCheck {
    std::optional<CalculationSettings> settings;  // nothing: refused, do not calculate
    std::vector<std::string> messages;  // what to tell, in order, also when settings is set
};

// Reads the digit count, the radix, the output radix and the alphabet. A count that is no
// number or below 1 is refused, one above 1024 is told and taken as 1024; a radix (and an output
// radix) must be 2 to 255, and the letters alphabet writes none above 36. With --exact the
// count goes up to kLargestExactDigitCount and the table alphabet stops at radix 248. Numbers are
// read as the calculator reads its fields (blanks around them and a '+' allowed). The first refusal
// ends the check; its message names the option and the value as given. The settings explain
// every OVERFLOW; the batch says whether it wants them explained.
SettingsCheck CheckSettings(const CalcToolOptions& options);

}  // namespace ravune
