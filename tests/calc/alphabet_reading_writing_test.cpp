// Alphabets: each reads what it writes, and refuses with a position what is no number.
#include <gtest/gtest.h>

#include <string>

#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/sentences.h"

namespace ravune {

namespace {

// Builds a number for the tables. The sign is 0 for a number written without one, otherwise the
// sign character. The point is the number of digits in front of it: 0 puts it before them all, the
// digit count puts it after the last, and nullopt means none is written, so "7" and "7." stay
// different numbers here.
WrittenNumber Number(char sign, std::vector<std::uint8_t> digits,
                     std::optional<std::size_t> point) {
    return WrittenNumber{sign, std::move(digits), point};
}

// How 10, 15, 35 and 200 are written, and a few whole numbers, in every alphabet.
TEST(Alphabet, WritesAndReadsBack) {
    // The radix matters for the reading half alone, since WriteNumber is given none.
    static const struct {
        const char* name;
        Alphabet alphabet;
        int radix;
        WrittenNumber number;
        const char* text;
    } cases[] = {
        {"10 in the table", Alphabet::kTable, 16, Number(0, {10}, std::nullopt), ":"},
        {"15 in letters", Alphabet::kLetters, 16, Number(0, {15}, std::nullopt), "F"},
        {"35 in letters", Alphabet::kLetters, 36, Number(0, {35}, std::nullopt), "Z"},
        {"200 in values", Alphabet::kValues, 201, Number(0, {200}, std::nullopt), "200"},
        {"200 in the table", Alphabet::kTable, 201, Number(0, {200}, std::nullopt), "\xC3\xB8"},
        {"-1A9.AC in letters", Alphabet::kLetters, 16, Number('-', {1, 10, 9, 10, 12}, 3),
         "-1A9.AC"},
        {"1:23:45.30 in values", Alphabet::kValues, 60, Number('+', {1, 23, 45, 30}, 3),
         "+1:23:45.30"},
        {".5 in values", Alphabet::kValues, 10, Number('+', {5}, 0), "+.5"},
        {".B in letters (the point in front of every digit)", Alphabet::kLetters, 16,
         Number('+', {11}, 0), "+.B"},
        {"7. in letters (the point after every digit)", Alphabet::kLetters, 10, Number(0, {7}, 1),
         "7."},
        {"7. in values", Alphabet::kValues, 10, Number(0, {7}, 1), "7."},
        {"254:254.127 in radix 255", Alphabet::kValues, 255, Number(0, {254, 254, 127}, 2),
         "254:254.127"},
        // A text with one character past ASCII goes through the table whole, its point kept.
        {"-1.ø5 in the table", Alphabet::kTable, 201, Number('-', {1, 200, 5}, 1),
         "-1.\xC3\xB8"
         "5"},
        {"a second point in the table is the digit 254", Alphabet::kTable, 255,
         Number(0, {1, 2, 254, 3}, 1), "1.2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is compared with a literal before it is read back; a round trip alone would
        // pass if writing and reading shared the same mistake.
        EXPECT_EQ(WriteNumber(c.number, c.alphabet), c.text);
        const NumberReading back =
            ReadAlphabetNumber(c.text, c.alphabet, static_cast<std::uint8_t>(c.radix));
        // The message dereferences the problem, which is sound because gtest evaluates it only
        // when the assertion fails, that is, when there is a problem.
        ASSERT_FALSE(back.problem.has_value()) << NumberProblemSentence(*back.problem, "here");
        // Sign and point are compared apart from the digits because the digit list cannot show
        // them: "+.5" and "5" both hold the single digit 5.
        EXPECT_EQ(back.number.sign, c.number.sign);
        EXPECT_EQ(back.number.digits, c.number.digits);
        EXPECT_EQ(back.number.point, c.number.point);
    }
}

TEST(Alphabet, LettersReadEitherCase) {
    const NumberReading lower = ReadAlphabetNumber("ff.8", Alphabet::kLetters, 16);
    const NumberReading upper = ReadAlphabetNumber("FF.8", Alphabet::kLetters, 16);
    // Both readings must succeed first, or two refused texts could pass by having equal digit
    // lists. The digits expected are 15, 15 and 8.
    ASSERT_FALSE(lower.problem || upper.problem);
    EXPECT_EQ(lower.number.digits, upper.number.digits);
}

TEST(Alphabet, RefusesWithTheColumnOfWhatIsNoNumber) {
    // Columns count characters from 1, not bytes. A digit value is named by the column where it
    // starts, so 60 in "1:60" is at column 3, and a missing last value by the column just past the
    // text, so "1:" also gives 3.
    static const struct {
        const char* text;
        Alphabet alphabet;
        int radix;
        const char* problem;  // described at "column N"
    } cases[] = {
        {"1G", Alphabet::kLetters, 16, "The character G at column 2 is not a digit of radix 16."},
        {"1.2.3", Alphabet::kLetters, 10,
         "The character . at column 4 is not a digit of radix 10."},
        {"1:60", Alphabet::kValues, 60,
         "The digit value 60 at column 3 is not a digit of radix 60."},
        {"1::2", Alphabet::kValues, 10,
         "The character : at column 3 is where a digit value must stand."},
        {"1:", Alphabet::kValues, 10,
         "The end of the text at column 3 is where a digit value must stand."},
        {"1x", Alphabet::kValues, 10, "The character x at column 2 is not part of a number."},
        {"1.2.3", Alphabet::kValues, 10, "The character . at column 4 is not part of a number."},
        {"9999999999", Alphabet::kValues, 255,
         "The digit value 9999999999 at column 1 is not a digit of radix 255."},
        {"\xC3\xA4"
         "1",
         Alphabet::kLetters, 10, "The character \xC3\xA4 at column 1 is not a digit of radix 10."},
        {"1\xCE\xA9", Alphabet::kTable, 10,
         "The character \xCE\xA9 (U+03A9) at column 2 is not in the digit table."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberReading reading =
            ReadAlphabetNumber(c.text, c.alphabet, static_cast<std::uint8_t>(c.radix));
        ASSERT_TRUE(reading.problem.has_value());
        // The caller supplies the words for the place, so this test says "column N" where the
        // operand tests say "position N of A".
        EXPECT_EQ(NumberProblemSentence(*reading.problem,
                                        "column " + std::to_string(reading.problem->column)),
                  c.problem);
    }
}

TEST(Alphabet, ListsTheDigitsOfARadix) {
    // A table digit d is the character with code (48 + d) mod 256, so 10 is ':' (58) and 15 is '?'
    // (63).
    EXPECT_EQ(DigitsOfRadixText(16, Alphabet::kTable), "0 1 2 3 4 5 6 7 8 9 : ; < = > ?");
    EXPECT_EQ(DigitsOfRadixText(16, Alphabet::kLetters), "0 1 2 3 4 5 6 7 8 9 A B C D E F");
    EXPECT_EQ(DigitsOfRadixText(60, Alphabet::kValues), "0 to 59");
    // The first sixteen and the last three, with their values.
    EXPECT_EQ(DigitsOfRadixText(255, Alphabet::kTable),
              "0 1 2 3 4 5 6 7 8 9 : ; < = > ? \xE2\x80\xA6 , (252) - (253) . (254)");
    // Digit 239 is code 287 - 256 = 31, shown by its control picture U+241F, and digit 240 is code
    // 32, the blank, which is written as a word because it would not be seen in the list.
    EXPECT_TRUE(
        DigitsOfRadixText(241, Alphabet::kTable).ends_with("\xE2\x90\x9F (239) (space) (240)"));
}

}  // namespace

}  // namespace ravune
