// The digit count and radix of ravune-calc, read and refused as the calculator dialog does.
#include <gtest/gtest.h>

#include <string>

#include "cli/settings_check.h"

namespace {

const char* const kPositive = "--digits: Please enter a positive integer.";
const char* const kDigitRange = "--digits: Please enter an integer between 1 and 1024.";
const char* const kRadixByte = "--radix: Please enter an integer between 0 and 255.";
const char* const kRadixRange = "--radix: Please enter an integer between 1 and 255.";

std::string PromptsOf(const SettingsCheck& check) {
    std::string text;
    for (const SettingsPrompt& prompt : check.prompts)
        text += std::string(prompt.option) + ": " + prompt.text + "|";
    return text;
}

TEST(CheckSettings, TakesAndRefusesLikeTheDialog) {
    static const struct {
        const char* digits;
        const char* radix;
        int digitLimit;  // 0: refused
        int radixTaken;
        std::string prompts;  // each followed by '|'
    } cases[] = {
        // The reading itself is ReadUnsignedEntry's, checked row by row in its own test: a few
        // rows sample it here.
        {"64", "10", 64, 10, ""},
        {" 12 ", "\t16", 12, 16, ""},
        {"+12", "+255", 12, 255, ""},
        {"1", "1", 1, 1, ""},
        {"1024", "2", 1024, 2, ""},
        {"1025", "10", 1024, 10, std::string(kDigitRange) + "|"},         // reported, then clamped
        {"99999999999", "10", 1024, 10, std::string(kDigitRange) + "|"},  // reads as 2^32 - 1
        {"0", "10", 0, 0, std::string(kDigitRange) + "|"},
        {"12x", "10", 0, 0, std::string(kPositive) + "|"},
        {"64", "256", 0, 0, std::string(kRadixByte) + "|"},
        {"64", "-1", 0, 0, std::string(kRadixByte) + "|"},
        {"64", "0", 0, 0, std::string(kRadixRange) + "|"},
        {"abc", "0", 0, 0, std::string(kPositive) + "|"},  // the first refusal ends the check
        {"5000", "0", 0, 0, std::string(kDigitRange) + "|" + kRadixRange + "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("--digits '") + c.digits + "' --radix '" + c.radix + "'");
        const SettingsCheck check = CheckSettings(c.digits, c.radix);
        EXPECT_EQ(PromptsOf(check), c.prompts);
        if (c.digitLimit == 0) {
            EXPECT_FALSE(check.settings.has_value());
        } else {
            ASSERT_TRUE(check.settings.has_value());
            EXPECT_EQ(check.settings->digitLimit, c.digitLimit);
            EXPECT_EQ(check.settings->radix, c.radixTaken);
        }
    }
}

}  // namespace
