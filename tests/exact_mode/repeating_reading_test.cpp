// Reading numbers with a repeating part in every alphabet, and what is refused with its column.
#include <gtest/gtest.h>

#include <string>

#include "calc/exact/exact_value.h"
#include "calc/sentences.h"
#include "rational_text.h"

namespace ravune {

namespace {

// Runs tables of texts through ReadRepeatingNumber, each with an alphabet and a radix, and checks
// what the reading carries. Accepted texts go on through ValueOf and are compared as rationals
// with a fraction built by Rational. Refused texts are checked twice, once by the sentence that
// NumberProblemSentence makes of the problem and once by its column. The rows share no state, and
// each loop traces the text so that a failure names its row.
TEST(RepeatingReading, ReadsTheValuesTheTextsStandFor) {
    // A period of p digits with value v adds v / (radix^p - 1), moved right by the digits between
    // the point and the bracket. For ".30(20)" in radix 60 that is 30/60 + 20/(59 x 60) = 177/354
    // + 2/354 = 179/354.
    static const struct {
        const char* text;
        Alphabet alphabet;
        int radix;
        const char* value;  // numerator/denominator in decimal
    } cases[] = {
        {".(3)", Alphabet::kTable, 10, "1/3"},
        {"0.1(6)", Alphabet::kTable, 10, "1/6"},
        {"-3.(142857)", Alphabet::kTable, 10, "-22/7"},
        {"+.(9)", Alphabet::kTable, 10, "1"},
        {"12.", Alphabet::kTable, 10, "12"},
        {"12", Alphabet::kTable, 10, "12"},
        {"-", Alphabet::kTable, 10, "0"},
        {".0(0011)", Alphabet::kTable, 2, "1/10"},
        {".(1)", Alphabet::kTable, 3, "1/2"},
        {".(?)", Alphabet::kTable, 16, "1"},  // ? is 15 in the table
        {"1:2.(8:34:17)", Alphabet::kValues, 60, "435/7"},
        {".(8:34:17)", Alphabet::kValues, 60, "1/7"},
        {".30(20)", Alphabet::kValues, 60, "179/354"},
        {".7(127)", Alphabet::kValues, 255, "1/34"},
        {"-.(0f)", Alphabet::kLetters, 16, "-1/17"},
        {"Z.(Z)", Alphabet::kLetters, 36, "36"},
        {"1.(3)", Alphabet::kTable, 248, "250/247"},  // 1 + 3/247, radix 248 still reads
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RepeatingReading reading =
            ReadRepeatingNumber(c.text, c.alphabet, static_cast<std::uint8_t>(c.radix));
        // Must come before the number is used: on a problem the assertion leaves the test, and
        // only then is the problem dereferenced for the message.
        ASSERT_FALSE(reading.problem.has_value())
            << NumberProblemSentence(*reading.problem, "here");
        EXPECT_TRUE(ValueOf(reading.number, static_cast<unsigned>(c.radix)) == Rational(c.value));
    }
}

// Compares whole sentences, so a row pins both the kind of refusal and the character or digit
// value it names. The word "here" fills the place where a sentence names the position; the column
// itself is compared in CountsColumnsInCharacters.
TEST(RepeatingReading, RefusesWhatIsNoNumberWithItsColumn) {
    static const struct {
        const char* text;
        Alphabet alphabet;
        int radix;
        const char* problem;
    } cases[] = {
        {"1(3)", Alphabet::kTable, 10, "The repeating part at here must follow the point."},
        {".(3", Alphabet::kTable, 10, "The repeating part at here has no closing )."},
        {".()", Alphabet::kTable, 10, "The repeating part at here holds no digit."},
        {".(-3)", Alphabet::kTable, 10,
         "The character - at here cannot stand in a repeating part."},
        {".(3.3)", Alphabet::kValues, 10,
         "The character . at here cannot stand in a repeating part."},
        {".(3)4", Alphabet::kTable, 10,
         "The character 4 at here follows the repeating part, which ends the number."},
        {".(3)(4)", Alphabet::kTable, 10,
         "The character ( at here follows the repeating part, which ends the number."},
        {".(3A)", Alphabet::kTable, 10, "The character A at here is not a digit of radix 10."},
        {".(1:60)", Alphabet::kValues, 60,
         "The digit value 60 at here is not a digit of radix 60."},
        {"1.2(3)...", Alphabet::kTable, 10,
         "The character . at here follows the repeating part, which ends the number."},
        // A cut result is no number: the second point of the table is the digit 254.
        {".333...", Alphabet::kTable, 10, "The character . at here is not a digit of radix 10."},
        {".333...", Alphabet::kLetters, 10, "The character . at here is not a digit of radix 10."},
        {".3:3...", Alphabet::kValues, 10, "The character . at here is not part of a number."},
        {".(3)", Alphabet::kTable, 249,
         "The table alphabet at here has ( and ) as digits from radix 249 on; --alphabet values "
         "writes every radix."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RepeatingReading reading =
            ReadRepeatingNumber(c.text, c.alphabet, static_cast<std::uint8_t>(c.radix));
        // An accepted text has no problem to dereference, so the test has to stop here instead of
        // going on to the sentence.
        ASSERT_TRUE(reading.problem.has_value());
        EXPECT_EQ(NumberProblemSentence(*reading.problem, "here"), c.problem);
    }
}

// Columns start at 1 and count characters, not bytes or digits. In "1:2.(8:60)" seven characters
// stand before the refused value 60, separators and bracket included, so its column is 8, that of
// its first character. An unclosed bracket is reported where it opens: ".(3" gives 2.
TEST(RepeatingReading, CountsColumnsInCharacters) {
    static const struct {
        const char* text;
        Alphabet alphabet;
        int radix;
        std::size_t column;
    } cases[] = {
        {"1(3)", Alphabet::kTable, 10, 2},           {".(3", Alphabet::kTable, 10, 2},
        {"-1.5(3A)", Alphabet::kTable, 10, 7},       {"1:2.(8:60)", Alphabet::kValues, 60, 8},
        {"\xC3\xB8.(1)x", Alphabet::kTable, 201, 6},  // ø is one character of two bytes
        {"1.(1\xC3\xB8)", Alphabet::kTable, 200, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RepeatingReading reading =
            ReadRepeatingNumber(c.text, c.alphabet, static_cast<std::uint8_t>(c.radix));
        ASSERT_TRUE(reading.problem.has_value());
        EXPECT_EQ(reading.problem->column, c.column);
    }
}

}  // namespace

}  // namespace ravune
