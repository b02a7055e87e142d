// The settings of ravune-calc: digit count, radix, alphabet and output radix, read from their
// option texts and checked, with the command line's own messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/alphabet.h"
#include "cli/options.h"

namespace ravune {

struct CalculationSettings {
    std::int32_t digitLimit;  // 1 to 1024
    std::uint8_t radix;       // 2 to 255
    Alphabet alphabet = Alphabet::kTable;
    std::optional<std::uint8_t> toRadix;  // results written in this radix (2 to 255)
    bool exact = false;  // exact mode: digitLimit (up to kMostExactDigits) bounds periods only
    // Exact mode says how long each repeating part that digitLimit cuts is (which may cost what
    // a kMostExactDigits-digit division does); a batch asks only until the first is told.
    bool notePeriods = true;
};

struct SettingsCheck {
    std::optional<CalculationSettings> settings;  // nothing: refused, do not calculate
    std::vector<std::string> messages;  // what to tell, in order, also when settings is set
};

// Reads the digit count, the radix, the output radix and the alphabet. A count that is no
// number or below 1 is refused, one above 1024 is told and taken as 1024; a radix (and an output
// radix) must be 2 to 255, and the letters alphabet writes none above 36. With --exact the
// count goes up to kMostExactDigits and the table alphabet stops at radix 248. Numbers are read as
// the calculator reads its fields (blanks around them and a '+' allowed). The first refusal
// ends the check; its message names the option and the value as given.
SettingsCheck CheckSettings(const CalcToolOptions& options);

}  // namespace ravune
