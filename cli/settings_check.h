// The digit count and radix of ravune-calc, read and checked as the calculator dialog reads
// and checks its fields, with the dialog's prompts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CalculationSettings {
    std::int32_t digitLimit;  // 1 to 1024
    std::uint8_t radix;       // 1 to 255
};

// A prompt and the option whose value it is about ("--digits" or "--radix").
struct SettingsPrompt {
    std::string_view option;
    std::string text;
};

struct SettingsCheck {
    std::optional<CalculationSettings> settings;  // nothing: refused, do not calculate
    std::vector<SettingsPrompt> prompts;          // to show in order, also when settings is set
};

// Reads the digit count, then the radix, by ReadUnsignedEntry. The digit count: no number is
// "Please enter a positive integer." and 0 is the range prompt for 1 to 1024, both refused; a
// count above 1024 gets the range prompt too and is taken as 1024. The radix: no number or
// one above 255 is the prompt for 0 to 255, 0 the range prompt for 1 to 255, both refused.
// The first refusal ends the check.
SettingsCheck CheckSettings(std::string_view digitsText, std::string_view radixText);
