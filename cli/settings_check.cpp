// The digit count and radix of ravune-calc, checked as the calculator dialog checks them.
#include "cli/settings_check.h"

#include <algorithm>

#include "engine/radix_number.h"
#include "platform/number_entry.h"

SettingsCheck CheckSettings(std::string_view digitsText, std::string_view radixText) {
    SettingsCheck check;
    const auto digits = ReadUnsignedEntry(digitsText);
    if (!digits) {
        check.prompts.push_back({"--digits", std::string(kPromptPositiveInteger)});
        return check;
    }
    if (*digits < 1 || *digits > kMaxDigitLimit) {
        check.prompts.push_back({"--digits", FormatPrompt(kPromptIntegerRange, 1, kMaxDigitLimit)});
        if (*digits < 1) return check;
    }
    // The dialog clamps a count above the limit and goes on with the limit.
    const auto digitLimit =
        static_cast<std::int32_t>(std::min<std::uint32_t>(*digits, kMaxDigitLimit));

    const auto radix = ReadUnsignedEntry(radixText);
    if (!radix || *radix > 255) {
        check.prompts.push_back({"--radix", FormatPrompt(kPromptIntegerRange, 0, 255)});
        return check;
    }
    if (*radix < 1) {
        check.prompts.push_back({"--radix", FormatPrompt(kPromptIntegerRange, 1, 255)});
        return check;
    }
    check.settings = CalculationSettings{digitLimit, static_cast<std::uint8_t>(*radix)};
    return check;
}
