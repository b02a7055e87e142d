// One calculation or conversion of ravune-calc: numbers as given in, results as shown out.
#include <gtest/gtest.h>

#include <string>

#include "calc/alphabet.h"
#include "cli/shown_calculation.h"

namespace ravune {

namespace {

// Tests CalculateShown and ConvertShown from the text of the operands to the text of the results.
// Ops and Settings build the arguments and Lines flattens the results, so a row can hold the whole
// expected output as one string. Both calls report an unusable operand in problem, which the tests
// check before they read any result. OVERFLOW is not such a problem but an ordinary result text.
// The last flag of both calls says whether operands are raw bytes.
OperationChoice Ops(std::string_view text) {
    OperationChoice choice;
    // EXPECT, because ASSERT macros return without a value and so cannot be used in a function
    // that returns one.
    EXPECT_TRUE(ReadOperationChoice(text, choice)) << text;
    return choice;
}

CalculationSettings Settings(int digits, int radix, Alphabet alphabet = Alphabet::kTable,
                             std::optional<std::uint8_t> toRadix = std::nullopt) {
    // The radix must fit one byte: 255 is the largest used, and 256 would become 0.
    return {digits, static_cast<std::uint8_t>(radix), alphabet, toRadix};
}

std::string Lines(const ShownCalculation& shown) {
    std::string text;
    for (const ShownResult& result : shown.results)
        text += std::string(result.label) + "=" + result.text + "\n";
    return text;
}

TEST(CalculateShown, ShowsTheChosenResultsInTheFixedOrder) {
    static const struct {
        const char* a;
        const char* b;
        int digits;
        int radix;
        const char* ops;
        std::string lines;
    } cases[] = {
        {"12", "3", 64, 10, "+", "A+B=+15.0\n"},
        {"12", "3", 64, 10, "-+", "A+B=+15.0\nA-B=+9.0\n"},
        {"12", "3", 64, 10, "+-*/", "A+B=+15.0\nA-B=+9.0\nA*B=+36.0\nA/B=+4\n"},
        {"-7", "2", 64, 10, "/*-+", "A+B=-5.0\nA-B=-9.0\nA*B=-14.0\nA/B=-3.5\n"},
        {"1", "3", 64, 10, "/", "A/B=+." + std::string(60, '3') + "\n"},
        {"1", "0", 64, 10, "+/", "A+B=+1.0\nA/B=OVERFLOW\n"},
        {"?.8", "1", 64, 16, "+", "A+B=+10.8\n"},              // fifteen and a half, plus one
        {"\xC3\xBF", "1", 64, 255, "-", "A-B=+\xC3\xBE.0\n"},  // 207 - 1, digits ÿ and þ
        {"123456", "1", 4, 10, "+", "A+B=OVERFLOW\n"},         // A does not fit four digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.ops + " " + c.b + " in radix " +
                     std::to_string(c.radix) + ", " + std::to_string(c.digits) + " digits");
        const ShownCalculation shown =
            CalculateShown(c.a, c.b, Settings(c.digits, c.radix), Ops(c.ops), false);
        ASSERT_FALSE(shown.problem.has_value()) << *shown.problem;
        EXPECT_EQ(Lines(shown), c.lines);
    }
}

TEST(CalculateShown, RawOperandsAndResultsAreBytes) {
    // The digit 207 is the byte 255 in the text form, which is no UTF-8.
    const ShownCalculation shown = CalculateShown("\xFF", "1", Settings(64, 255), Ops("-"), true);
    ASSERT_FALSE(shown.problem.has_value()) << *shown.problem;
    // Digit 207 less 1 is 206, written as the single byte 254 (206 + 48); the UTF-8 row in the
    // test above needs two bytes for it.
    EXPECT_EQ(Lines(shown), "A-B=+\xFE.0\n");
}

// Every alphabet writes the same numbers: a table of calculations shown in each, read back in
// the table alphabet, gives the table's own texts.
TEST(CalculateShown, EveryAlphabetShowsTheSameNumbers) {
    static const struct {
        const char* a;  // in the table alphabet
        const char* b;
        int radix;
    } cases[] = {
        {"12", "3", 10},    {"-7", "2", 10},          {"?.8", "1", 16}, {"1", "3", 36},
        {"1:9", "-.<", 16}, {"\xC3\xBF.5", "3", 255}, {"1", "3", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b + " in radix " + std::to_string(c.radix));
        const ShownCalculation table =
            CalculateShown(c.a, c.b, Settings(64, c.radix), Ops("+-*/"), false);
        ASSERT_FALSE(table.problem.has_value()) << *table.problem;
        for (Alphabet alphabet : {Alphabet::kLetters, Alphabet::kValues}) {
            // Letters end at Z, digit 35, so the rows in radix 200 and 255 are shown in values
            // alone.
            if (c.radix > LargestRadixOf(alphabet)) continue;
            // The operands in this alphabet, from their table reading.
            const auto inAlphabet = [&](const char* operand) {
                // Reading in radix 255 accepts the digits of every row. The notation changes, not
                // the radix: "1:9" in the table alphabet is the digits 1, 10, 9, which values
                // writes as 1:10:9.
                return WriteNumber(ReadAlphabetNumber(operand, Alphabet::kTable, 255).number,
                                   alphabet);
            };
            const ShownCalculation shown =
                CalculateShown(inAlphabet(c.a), inAlphabet(c.b), Settings(64, c.radix, alphabet),
                               Ops("+-*/"), false);
            ASSERT_FALSE(shown.problem.has_value()) << *shown.problem;
            ASSERT_EQ(shown.results.size(), table.results.size());
            for (std::size_t i = 0; i < shown.results.size(); ++i) {
                const std::string& text = shown.results[i].text;
                // OVERFLOW is no number, so it is compared as text and not read back.
                if (text == "OVERFLOW") {
                    EXPECT_EQ(table.results[i].text, "OVERFLOW");
                    continue;
                }
                const NumberReading back =
                    ReadAlphabetNumber(text, alphabet, static_cast<std::uint8_t>(c.radix));
                ASSERT_FALSE(back.problem.has_value()) << text;
                // Comparing texts rather than values also catches a sign, point or trailing zero
                // lost on the way.
                EXPECT_EQ(WriteNumber(back.number, Alphabet::kTable), table.results[i].text)
                    << NameOf(alphabet) << " " << text;
            }
        }
    }
}

// A is examined before B: "1x" and "3:" are both bad, and only x is named. Positions start at 1
// and count the sign and the point, so the second point of "-1.2.3" is at 5. The byte FF is
// malformed as UTF-8, but with raw set it is digit 207, too large for radix 200.
TEST(CalculateShown, NamesTheFirstOperandItCannotUse) {
    const std::string decimal = " The digits of radix 10 are 0 1 2 3 4 5 6 7 8 9";
    static const struct {
        const char* a;
        const char* b;
        int radix;
        bool raw;
        std::string problem;
    } cases[] = {
        {"12", "3:", 10, false,
         "The character : at position 2 of B is not a digit of radix 10." + decimal},
        {"1x", "3:", 10, false,
         "The character x at position 2 of A is not a digit of radix 10." + decimal},
        {"-1.2.3", "1", 10, false,
         "The character . at position 5 of A is not a digit of radix 10." +
             decimal},  // a second point
        {"+1", "1 ", 10, false,
         "The blank at position 2 of B is not a digit of radix 10." + decimal},  // was bare
        {"1", "\xFF", 255, false, "Malformed UTF-8 at position 1 of B."},
        {"1", "\xFF", 200, true,
         "The character \xC3\xBF at position 1 of B is not a digit of radix 200. The digits of "
         "radix 200 are 0 1 2 3 4 5 6 7 8 9 : ; < = > ? \xE2\x80\xA6 \xC3\xB5 (197) \xC3\xB6 "
         "(198) \xC3\xB7 (199)"},
        {"\xCE\xA9", "\xFF", 10, false,
         "The character \xCE\xA9 (U+03A9) at position 1 of A is not in the digit table."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const ShownCalculation shown = CalculateShown(c.a, c.b, Settings(64, c.radix), {}, c.raw);
        ASSERT_TRUE(shown.problem.has_value()) << Lines(shown);
        EXPECT_EQ(*shown.problem, c.problem);
        EXPECT_TRUE(shown.results.empty());
    }
}

// In radix 60, 1:23:45.30 is 3600 + 1380 + 45 + 30/60 = 5025.5. The row for 0.1 shows that digits
// past the count are cut, not rounded: the 16 binary digits end in 1001, and the next one would be
// 1.
TEST(ConvertShown, WritesTheNumberInTheOutputRadix) {
    static const struct {
        const char* x;
        CalculationSettings settings;
        const char* text;
    } cases[] = {
        {"FF.8", Settings(64, 16, Alphabet::kLetters, 10), "+255.5"},
        {"0.1", Settings(16, 10, Alphabet::kTable, 2), "+.0001100110011001"},
        {"-ff", Settings(64, 16, Alphabet::kLetters, 2), "-11111111"},
        {"1:23:45.30", Settings(64, 60, Alphabet::kValues, 10), "+5:0:2:5.5"},
        {"12.50", Settings(64, 10), "+12.5"},  // no output radix: the same radix, trimmed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const ShownConversion shown = ConvertShown(c.x, c.settings, false);
        ASSERT_FALSE(shown.problem.has_value()) << *shown.problem;
        EXPECT_EQ(shown.text, c.text);
    }
    // The limit of 1024 digits read holds apart from the digit count in the settings, here 64.
    // Comparing the optional itself makes an empty one a plain test failure.
    const ShownConversion tooLong = ConvertShown(std::string(1025, '7'), Settings(64, 10), false);
    EXPECT_EQ(tooLong.problem, "The number has 1025 digits; at most 1024 are converted.");
}

}  // namespace

}  // namespace ravune
