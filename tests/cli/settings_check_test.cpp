// The settings of ravune-calc: what is taken, what is told, what is refused.
#include <gtest/gtest.h>

#include <string>

#include "cli/settings_check.h"

namespace ravune {

namespace {

// Checks CheckSettings through two tables, one for ordinary runs and one for exact mode. Each row
// fills a fresh CalcToolOptions with option texts, calls CheckSettings once, and compares the
// joined messages and then the settings. A message does not by itself mean refusal: a digit count
// that is too large is lowered and told, and the settings still come back. An empty settings value
// is the refusal, which the rows write as a digit limit of 0.
std::string MessagesOf(const SettingsCheck& check) {
    std::string text;
    // The '|' after every message lets one string comparison check their number, order and
    // wording; no messages give an empty string.
    for (const std::string& message : check.messages) text += message + "|";
    return text;
}

// The rows also pin the order of the checks. Digits 5000 with radix 0 is first lowered to 1024
// with a message, then refused for the radix, so both messages appear; digits abc with radix 0
// stops at the digits, and the radix is not mentioned.
TEST(CheckSettings, TakesTellsAndRefuses) {
    static const struct {
        const char* digits;
        const char* radix;
        // The output radix is held to the same range and alphabet limits: with letters, radix 16
        // passes but an output radix of 60 is refused.
        const char* toRadix;  // nullptr: none given
        const char* alphabet;
        // 0 can stand for refusal because the smallest accepted count is 1.
        int digitLimit;  // 0: refused
        int radixTaken;
        std::string messages;  // each followed by '|'
    } cases[] = {
        // The number reading itself is ReadUnsignedDecimal's, checked row by row in its own test:
        // a few rows sample it here.
        {"64", "10", nullptr, "table", 64, 10, ""},
        {" 12 ", "\t16", nullptr, "table", 12, 16, ""},
        {"+12", "+255", nullptr, "values", 12, 255, ""},
        {"1", "2", "2", "table", 1, 2, ""},
        {"1025", "10", nullptr, "table", 1024, 10, "--digits 1025 is more than 1024; using 1024|"},
        {"99999999999", "10", nullptr, "table", 1024, 10,
         "--digits 99999999999 is more than 1024; using 1024|"},
        {"0", "10", nullptr, "table", 0, 0, "--digits 0: the digit count must be 1 to 1024|"},
        {"12x", "10", nullptr, "table", 0, 0, "--digits 12x: the digit count must be 1 to 1024|"},
        {"64", "256", nullptr, "table", 0, 0, "--radix 256: the radix must be 2 to 255|"},
        {"64", "-1", nullptr, "table", 0, 0, "--radix -1: the radix must be 2 to 255|"},
        {"64", "1", nullptr, "table", 0, 0, "--radix 1: the radix must be 2 to 255|"},
        {"64", "0", nullptr, "table", 0, 0, "--radix 0: the radix must be 2 to 255|"},
        {"64", "10", "300", "table", 0, 0, "--to-radix 300: the radix must be 2 to 255|"},
        {"64", "10", nullptr, "greek", 0, 0,
         "--alphabet greek: the alphabets are table, letters and values|"},
        {"64", "36", nullptr, "letters", 64, 36, ""},
        {"64", "37", nullptr, "letters", 0, 0,
         "--alphabet letters: radix 37 has digits past Z (35); use --alphabet values|"},
        {"64", "16", "60", "letters", 0, 0,
         "--alphabet letters: radix 60 has digits past Z (35); use --alphabet values|"},
        {"abc", "0", nullptr, "table", 0, 0,
         "--digits abc: the digit count must be 1 to 1024|"},  // the first refusal ends the check
        {"5000", "0", nullptr, "table", 0, 0,
         "--digits 5000 is more than 1024; using 1024|--radix 0: the radix must be 2 to 255|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("--digits '") + c.digits + "' --radix '" + c.radix + "'");
        CalcToolOptions options;
        options.digitsText = c.digits;
        options.radixText = c.radix;
        // Left alone when null, so the row tests an option that was not given rather than one
        // given as empty text.
        if (c.toRadix) options.toRadixText = c.toRadix;
        options.alphabetText = c.alphabet;
        const SettingsCheck check = CheckSettings(options);
        EXPECT_EQ(MessagesOf(check), c.messages);
        if (c.digitLimit == 0) {
            EXPECT_FALSE(check.settings.has_value());
        } else {
            // ASSERT rather than EXPECT, since the lines after it dereference the optional.
            ASSERT_TRUE(check.settings.has_value());
            EXPECT_EQ(check.settings->digitLimit, c.digitLimit);
            EXPECT_EQ(check.settings->radix, c.radixTaken);
        }
    }
}

// Exact mode's count bounds the digits of a repeating expansion, far past the engine's 1024;
// the table alphabet has ( and ) as digits from radix 249 on, so exact mode stops it at 248.
TEST(CheckSettings, ExactModeTakesLongCountsAndStopsTheTableAt248) {
    // The rows sit on both sides of each bound: 1000000 passes silently and 1000001 is lowered to
    // it; radix 248 passes in the table alphabet and 249 does not, whether it is the input or the
    // output radix that is too large.
    static const struct {
        const char* digits;
        const char* radix;
        const char* toRadix;  // nullptr: none given
        const char* alphabet;
        // Expressions lower the table's bound further: 245 is under 248 and still refused, because
        // with expressions the limit is 240.
        bool expressions;
        int digitLimit;  // 0: refused
        std::string messages;
    } cases[] = {
        {"100000", "10", nullptr, "table", false, 100000, ""},
        {"1000000", "10", nullptr, "table", false, 1000000, ""},
        {"1000001", "10", nullptr, "table", false, 1000000,
         "--digits 1000001 is more than 1000000; using 1000000|"},
        {"0", "10", nullptr, "table", false, 0,
         "--digits 0: the digit count must be 1 to 1000000|"},
        {"64", "248", nullptr, "table", false, 64, ""},
        {"64", "249", nullptr, "table", false, 0,
         "--exact: radix 249 in the table alphabet has ( and ) as digits (from radix 249 on), so "
         "no repeating part can be written; --alphabet values works in every radix|"},
        {"64", "10", "255", "table", false, 0,
         "--exact: radix 255 in the table alphabet has ( and ) as digits (from radix 249 on), so "
         "no repeating part can be written; --alphabet values works in every radix|"},
        {"64", "255", nullptr, "values", false, 64, ""},
        {"64", "245", nullptr, "table", true, 0,
         "--radix 245: expressions in the table alphabet need radix 240 or less (above it the "
         "blank and ( ) * + - / are digits); --alphabet values works in every radix|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("--exact --digits '") + c.digits + "' --radix '" + c.radix + "'");
        CalcToolOptions options;
        options.exact = true;
        options.digitsText = c.digits;
        options.radixText = c.radix;
        if (c.toRadix) options.toRadixText = c.toRadix;
        options.alphabetText = c.alphabet;
        options.expressionLines = c.expressions;
        const SettingsCheck check = CheckSettings(options);
        EXPECT_EQ(MessagesOf(check), c.messages);
        if (c.digitLimit == 0) {
            EXPECT_FALSE(check.settings.has_value());
        } else {
            ASSERT_TRUE(check.settings.has_value());
            EXPECT_EQ(check.settings->digitLimit, c.digitLimit);
            // Exact mode has to carry over into the settings, not just change the checks.
            EXPECT_TRUE(check.settings->exact);
        }
    }
}

}  // namespace

}  // namespace ravune
