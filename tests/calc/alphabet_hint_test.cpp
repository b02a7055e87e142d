// Naming the alphabet an operand is written in: which other alphabet reads a refused text, and
// when a text the digit table reads is a digit-values text.
#include "calc/alphabet_hint.h"

#include <gtest/gtest.h>

namespace ravune {
namespace {

TEST(AlphabetHint, TheAlphabetThatReadsARefusedText) {
    static const struct {
        const char* text;
        Alphabet chosen;
        int radix;
        std::optional<Alphabet> readsAs;
    } cases[] = {
        {"FF", Alphabet::kTable, 16, Alphabet::kLetters},
        {"-ff.8", Alphabet::kTable, 16, Alphabet::kLetters},
        {"1:23:45", Alphabet::kTable, 10, std::nullopt},  // 23 and 45 are no digits of radix 10
        {"199:0:5", Alphabet::kLetters, 36, Alphabet::kTable},  // 199 is too large a value
        {"1:23:45", Alphabet::kLetters, 30, Alphabet::kTable},  // ':' is the table's 10
        {"35:7", Alphabet::kTable, 8, std::nullopt},  // too large for values, ':' for the table
        // Letters stop at 36: above, digit values come first.
        {"Z", Alphabet::kValues, 200, Alphabet::kTable},
        {"FF", Alphabet::kValues, 16, Alphabet::kLetters},
        {"G", Alphabet::kTable, 16, std::nullopt},  // G is 16 as letters, 23 in the table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in radix " + std::to_string(c.radix));
        EXPECT_EQ(AlphabetThatReads(c.text, c.chosen, static_cast<std::uint8_t>(c.radix)),
                  c.readsAs);
    }
}

TEST(AlphabetHint, ADigitValuesTextThatTheTableReads) {
    static const struct {
        const char* text;
        int radix;
        std::optional<std::string> values;
    } cases[] = {
        {"1:23:45", 60, "1:23:45"}, {"-1:23:45.30", 60, "-1:23:45.30"},
        {"01:2", 60, "1:2"},         // as digit values write it
        {"123", 60, std::nullopt},   // no ':', nothing says it is meant as values
        {"1:60", 60, std::nullopt},  // 60 is no digit of radix 60
        {"1:", 16, std::nullopt},    // an empty digit: not a values text
        {"?:?", 16, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DigitValuesReadingOf(c.text, static_cast<std::uint8_t>(c.radix)), c.values);
    }
}

TEST(AlphabetHint, Sentences) {
    EXPECT_EQ(OtherAlphabetSentence("FF", Alphabet::kLetters, "choose letters"),
              "FF reads as letters: choose letters");
    EXPECT_EQ(OtherAlphabetSentence("1=", Alphabet::kTable, "choose digit table"),
              "1= reads in the digit table: choose digit table");
    EXPECT_EQ(TableReadingSentence("A", "1:23:45"),
              "A is read in the digit table, where ':' is the digit 10; digit values read it as "
              "1:23:45");
    // A control character is shown, not sent to the terminal.
    EXPECT_EQ(OtherAlphabetSentence("F\x1b", Alphabet::kLetters, "x"),
              "F\xE2\x90\x9B reads as letters: x");
}

}  // namespace
}  // namespace ravune
