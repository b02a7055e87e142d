// The calculation: numbers as given in, results as shown and what to say about them out; a
// conversion, and numbers read from UTF-8 in an alphabet or as raw bytes.
#include <gtest/gtest.h>

#include <string>

#include "calc/calculation.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/sentences.h"

namespace ravune {

namespace {

// The operations named by their symbols, of "+-*/".
OperationChoice Ops(std::string_view text) {
    // All four flags are cleared by hand because a default OperationChoice has every operation
    // chosen, which is also what `{}` passes in the tests below.
    OperationChoice choice{false, false, false, false};
    for (const OperationEntry& entry : kOperations) {
        if (text.find(entry.symbol) != std::string_view::npos)
            ChosenFlag(choice, entry.operation) = true;
    }
    return choice;
}

CalculationSettings Settings(int digits, int radix, Alphabet alphabet = Alphabet::kTable,
                             std::optional<std::uint8_t> toRadix = std::nullopt, bool raw = false) {
    // The radix is narrowed to eight bits, so a row must keep it at 255 or below; 256 would turn
    // into 0 without a warning. A toRadix of nullopt leaves the results in the operands' radix.
    CalculationSettings settings{digits, static_cast<std::uint8_t>(radix), alphabet, toRadix};
    settings.raw = raw;
    return settings;
}

// The settings at 64 digits.
CalculationSettings Radix(int radix, Alphabet alphabet = Alphabet::kTable,
                          std::optional<std::uint8_t> toRadix = std::nullopt, bool raw = false) {
    // 64 digits leave room for the short operands of the reading tests, so that none of them turns
    // into OVERFLOW.
    return Settings(64, radix, alphabet, toRadix, raw);
}

// A calculation's outcome, kept past the calculator that made it.
CalculationOutcome Calculate(std::string_view a, std::string_view b,
                             const CalculationSettings& settings, const OperationChoice& ops) {
    Calculator calculator(settings);
    // The return type must stay a value: the outcome is copied out here, before the local
    // calculator is destroyed.
    return calculator.Calculate(a, b, ops);
}

// Joins the results as one "label=text" line each, so that a single comparison checks which
// results came, their order and their texts. An outcome without results gives an empty string.
std::string Lines(const CalculationOutcome& outcome) {
    std::string text;
    for (const CalculationResult& result : outcome.results)
        text += std::string(result.Label()) + "=" + result.text + "\n";
    return text;
}

// Gives an empty string when there is no problem, so it can be used in a failure message without
// checking first.
std::string ProblemOf(const CalculationOutcome& outcome) {
    return outcome.problem ? OperandProblemSentence(*outcome.problem) : std::string();
}

TEST(Calculation, ShowsTheChosenResultsInTheFixedOrder) {
    // A sum, difference or product that is whole ends in ".0", while a whole quotient does not: 12
    // / 3 is "+4". OVERFLOW belongs to a single result, so 1 / 0 still gives its sum. An operand
    // too long for the digit count is no problem either; its result reads OVERFLOW. In radix 16,
    // "?.8" is 15.5, and adding 1 gives 16.5, written "10.8".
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
        const CalculationOutcome shown =
            Calculate(c.a, c.b, Settings(c.digits, c.radix), Ops(c.ops));
        // An operand problem leaves the results empty, so it is ruled out first and its sentence
        // is printed instead of a bare mismatch of lines.
        ASSERT_FALSE(shown.problem.has_value()) << ProblemOf(shown);
        EXPECT_EQ(Lines(shown), c.lines);
    }
}

TEST(Calculation, RawOperandsAndResultsAreBytes) {
    // The digit 207 is the byte 255 in the text form, which is no UTF-8.
    const CalculationOutcome shown =
        Calculate("\xFF", "1", Settings(64, 255, Alphabet::kTable, std::nullopt, true), Ops("-"));
    ASSERT_FALSE(shown.problem.has_value()) << ProblemOf(shown);
    // 207 - 1 is the digit 206, code 48 + 206 = 254, written as the single byte FE. Without raw
    // the same result is the two UTF-8 bytes C3 BE, as in the table of the test above.
    EXPECT_EQ(Lines(shown), "A-B=+\xFE.0\n");
}

// Every alphabet writes the same numbers: a table of calculations shown in each, read back in
// the table alphabet, gives the table's own texts.
TEST(Calculation, EveryAlphabetShowsTheSameNumbers) {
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
        const CalculationOutcome table = Calculate(c.a, c.b, Settings(64, c.radix), Ops("+-*/"));
        ASSERT_FALSE(table.problem.has_value()) << ProblemOf(table);
        for (Alphabet alphabet : {Alphabet::kLetters, Alphabet::kValues}) {
            // Letters stop at radix 36, so the rows in radix 200 and 255 are checked with digit
            // values alone.
            if (c.radix > LargestRadixOf(alphabet)) continue;
            // The operands in this alphabet, from their table reading.
            const auto inAlphabet = [&](const char* operand) {
                // Reading in radix 255 accepts the table characters of every row, whatever its own
                // radix. This is sound because the reading yields separate digit values and no
                // converted number: '<' is 12 in radix 16 and in radix 255 alike. The row's real
                // radix comes into play in the calculation.
                return WriteNumber(ReadAlphabetNumber(operand, Alphabet::kTable, 255).number,
                                   alphabet);
            };
            const CalculationOutcome shown = Calculate(
                inAlphabet(c.a), inAlphabet(c.b), Settings(64, c.radix, alphabet), Ops("+-*/"));
            ASSERT_FALSE(shown.problem.has_value()) << ProblemOf(shown);
            // The loop indexes both result lists with one counter, so their sizes must agree
            // before it starts.
            ASSERT_EQ(shown.results.size(), table.results.size());
            for (std::size_t i = 0; i < shown.results.size(); ++i) {
                const std::string& text = shown.results[i].text;
                // The word is sorted out before reading because it is no number, yet in letters
                // and radix 36 each of its characters is a digit and it would be read as one.
                if (text == "OVERFLOW") {
                    EXPECT_EQ(table.results[i].text, "OVERFLOW");
                    continue;
                }
                const NumberReading back =
                    ReadAlphabetNumber(text, alphabet, static_cast<std::uint8_t>(c.radix));
                ASSERT_FALSE(back.problem.has_value()) << text;
                // Both sides are now in the table alphabet, so equal texts mean equal signs,
                // digits and point places.
                EXPECT_EQ(WriteNumber(back.number, Alphabet::kTable), table.results[i].text)
                    << NameOf(alphabet) << " " << text;
            }
        }
    }
}

TEST(Calculation, NamesTheFirstOperandItCannotUse) {
    // The tail shared by the radix 10 sentences, starting with the blank that separates it from
    // the first sentence.
    const std::string decimal = " The digits of radix 10 are 0 1 2 3 4 5 6 7 8 9";
    // Positions count the sign and the point too, so the second point of "-1.2.3" is at 5. Where
    // both operands are bad, A is the one named. The byte FF shows what raw changes: as UTF-8 it
    // is malformed, while raw takes it as the digit 207, which radix 200 then refuses.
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
        const CalculationOutcome shown =
            Calculate(c.a, c.b, Settings(64, c.radix, Alphabet::kTable, std::nullopt, c.raw), {});
        ASSERT_TRUE(shown.problem.has_value()) << Lines(shown);
        EXPECT_EQ(ProblemOf(shown), c.problem);
        // A refused operand leaves no partial results, although `{}` asked for all four
        // operations.
        EXPECT_TRUE(shown.results.empty());
    }
}

TEST(Conversion, WritesTheNumberInTheOutputRadix) {
    // 0.1 in radix 2 goes on without end and is cut, not rounded, after 16 digits: the next one is
    // a 1, and rounding would have changed the last place. For 1:23:45.30 in radix 60, 3600 + 23 *
    // 60 + 45 is 5025 and 30/60 is .5; digit values keep their ':' between digits even in radix
    // 10, hence 5:0:2:5.5.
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
        Calculator calculator(c.settings);
        const Result<ConvertedNumber, OperandProblem> shown = calculator.Convert(c.x);
        ASSERT_TRUE(shown.ok()) << OperandProblemSentence(shown.error());
        EXPECT_EQ(shown.value().text, c.text);
    }
    // The limit of 1024 digits applies to the number given and does not follow the digit count,
    // which is 64 here. One digit more than the limit is the smallest text refused for it.
    Calculator calculator(Settings(64, 10));
    const Result<ConvertedNumber, OperandProblem> tooLong =
        calculator.Convert(std::string(1025, '7'));
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(OperandProblemSentence(tooLong.error()),
              "The number has 1025 digits; at most 1024 are converted.");
}

TEST(OperandReading, ReadsVisibleTextAsItsCodes) {
    // Both texts are std::string because code 0 is a legal digit: a plain C string would end at
    // it, which is why that row gives its length of 3.
    static const struct {
        std::string given;
        std::string bytes;
        const char* why;
    } cases[] = {
        // The operand as read is completed with ".0" where it has no point.
        {"-12.5", "-12.5", "ASCII reads as itself"},
        {"\xC3\xBF", "\xFF.0", "U+00FF is code 255"},
        {"\xE2\x90\x80", std::string("\0.0", 3), "U+2400, the picture of code 0"},
        {"\xE2\x82\xAC", "\x80.0", "the euro sign stands for code 128"},
        {"\xE2\x8D\xBD", "\xA0.0", "the no-break space's stand-in"},
        {"\t", "\t.0", "a raw control character reads as itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // In radix 255 the one code that is no digit is 47, since (47 - 48) mod 256 is 255. The
        // codes in this table can therefore all be read, and what is checked is the decoding, not
        // the radix.
        const CalculationOutcome read = Calculate(c.given, "0", Radix(255), {});
        ASSERT_FALSE(read.problem.has_value()) << ProblemOf(read);
        EXPECT_EQ(TextFormOf(read.a), c.bytes);
    }
}

TEST(OperandReading, NamesTheNumberAndPositionOfWhatItCannotRead) {
    // The name also picks the route: "A" and "B" go through Calculate, "the number" through
    // Convert, which calls its single operand that. Malformed UTF-8 is named by the position where
    // the bad sequence begins, counted in characters, so the FF in "12\xFF" is at 3.
    static const struct {
        const char* given;
        const char* name;
        CalculationSettings settings;
        const char* problem;
    } cases[] = {
        {"1\xCE\xA9", "B", Radix(10),
         "The character \xCE\xA9 (U+03A9) at position 2 of B is not in the digit table."},
        {"\xF0\x9F\x98\x80", "A", Radix(10),
         "The character \xF0\x9F\x98\x80 (U+1F600) at position 1 of A is not in the digit table."},
        {"12\xFF", "A", Radix(10), "Malformed UTF-8 at position 3 of A."},
        {"\xC3", "B", Radix(10), "Malformed UTF-8 at position 1 of B."},          // cut short
        {"\xC0\xB1", "A", Radix(10), "Malformed UTF-8 at position 1 of A."},      // overlong
        {"\xED\xA0\x80", "A", Radix(10), "Malformed UTF-8 at position 1 of A."},  // surrogate
        {"F", "A", Radix(16),
         "The character F at position 1 of A is not a digit of radix 16. The digits of radix 16 "
         "are 0 1 2 3 4 5 6 7 8 9 : ; < = > ?"},
        {"-1.G", "B", Radix(16, Alphabet::kLetters),
         "The character G at position 4 of B is not a digit of radix 16. The digits of radix 16 "
         "are 0 1 2 3 4 5 6 7 8 9 A B C D E F"},
        {"1:60", "the number", Radix(60, Alphabet::kValues),
         "The digit value 60 at position 3 of the number is not a digit of radix 60. The digits "
         "of radix 60 are 0 to 59"},
        // An empty operand read as zero; it is refused, naming it.
        {"", "A", Radix(10), "A is empty; write 0 for zero."},
        {"", "the number", Radix(10), "The number is empty; write 0 for zero."},
        // Invisible characters were printed bare; they are named.
        {"1 2", "A", Radix(16, Alphabet::kLetters),
         "The blank at position 2 of A is not a digit of radix 16. The digits of radix 16 are 0 1 "
         "2 3 4 5 6 7 8 9 A B C D E F"},
        {"1\t2", "A", Radix(16, Alphabet::kLetters),
         "The tab at position 2 of A is not a digit of radix 16. The digits of radix 16 are 0 1 2 "
         "3 4 5 6 7 8 9 A B C D E F"},
        {"1\xE2\x80\x8B", "B", Radix(10),
         "The invisible character U+200B at position 2 of B is not in the digit table."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        // Made a std::string so that the comparisons below compare characters; with `const char*`
        // they would compare addresses.
        const std::string name = c.name;
        Calculator calculator(c.settings);
        if (name == "the number") {
            const Result<ConvertedNumber, OperandProblem> read = calculator.Convert(c.given);
            ASSERT_FALSE(read.ok()) << "read as " << read.value().text;
            EXPECT_EQ(OperandProblemSentence(read.error()), c.problem);
            continue;
        }
        // The other operand is a plain 0, so a problem can come only from the one under test. The
        // outcome is a reference, so the calculator is declared outside this statement and lives
        // to the end of the round.
        const CalculationOutcome& read = name == "A" ? calculator.Calculate(c.given, "0", {})
                                                     : calculator.Calculate("0", c.given, {});
        ASSERT_TRUE(read.problem.has_value()) << "read as " << TextFormOf(read.a);
        EXPECT_EQ(ProblemOf(read), c.problem);
    }
}

TEST(OperandReading, RawTakesEveryByteAsItIs) {
    // The length of 4 keeps the zero byte in the string. C3 without a second byte would be
    // malformed as UTF-8, and the '-' at the end is no sign there but the digit 45 - 48 + 256 =
    // 253.
    const std::string given("\xFF\xC3\x00-", 4);
    const CalculationOutcome read =
        Calculate(given, "0", Radix(255, Alphabet::kTable, std::nullopt, true), {});
    EXPECT_FALSE(read.problem.has_value());
    EXPECT_EQ(TextFormOf(read.a), given + ".0");
}

// A result is written in the alphabet, or as raw bytes, and in the results radix when one is
// set: each row's A plus zero.
TEST(CalculationResult, WritesInTheAlphabetOrRawBytes) {
    // With no results radix a whole sum keeps its ".0"; with one it is written trimmed, so 15 in
    // radix 16 is the lone digit '?', code 48 + 15 = 63. Half is ".5" in radix 10 and ".1" in
    // radix 2.
    static const struct {
        std::string a;  // as the settings spell it
        CalculationSettings settings;
        std::string shown;
    } cases[] = {
        {"15", Radix(10), "+15.0"},
        {"123456", Settings(4, 10), "OVERFLOW"},
        {"\xC3\xBF.\xE2\x82\xAC", Radix(255), "+\xC3\xBF.\xE2\x82\xAC"},
        {"-\xE2\x90\x80", Radix(255), "-\xE2\x90\x80.0"},
        {"\xFF.\x80", Radix(255, Alphabet::kTable, std::nullopt, true), "+\xFF.\x80"},
        {"1A9AC79AD", Radix(16, Alphabet::kLetters), "+1A9AC79AD.0"},
        {"1:23.14", Radix(60, Alphabet::kValues), "+1:23.14"},
        {"15", Radix(10, Alphabet::kTable, 16), "+?"},
        {"-.5", Radix(10, Alphabet::kLetters, 2), "-.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const CalculationOutcome sum = Calculate(c.a, "0", c.settings, Ops("+"));
        ASSERT_FALSE(sum.problem.has_value()) << ProblemOf(sum);
        // Checked access turns a missing result into a test failure by exception, where `[0]` on
        // an empty list would be undefined.
        EXPECT_EQ(sum.results.at(0).text, c.shown);
    }
}

// Exact mode's data for what a front end says: how long a cut repeating part is (the window's
// tooltip and ravune-calc's note), measured only when asked, and why a result too long for
// exact mode is OVERFLOW.
TEST(ExactCalculation, SaysHowLongACutRepeatingPartIsAndWhyAResultIsTooLong) {
    CalculationSettings settings = Settings(20, 10);
    settings.exact = true;
    Calculator calculator(settings);
    // 1/97 repeats after 96 digits, far more than the 20 set here, so it has to be cut, while 1 +
    // 97 = 98 has nothing to cut. Results come in the fixed order, the sum at index 0 and the
    // quotient at 1.
    const CalculationOutcome& quotient = calculator.Calculate("1", "97", Ops("+/"));
    ASSERT_EQ(quotient.results.size(), 2u);
    EXPECT_FALSE(quotient.results[0].cutRepeatingPart.has_value());  // +98: nothing cut
    const CalculationResult& cut = quotient.results[1];
    EXPECT_EQ(cut.text, "+.01030927835051546391...");
    // Two optionals are nested here: the outer one says that a repeating part was cut, the inner
    // one holds its length if that was measured. Both must be set before the length is read below.
    ASSERT_TRUE(cut.cutRepeatingPart && cut.cutRepeatingPart->length);
    EXPECT_EQ(RepeatingPartSentence(*cut.cutRepeatingPart->length, cut.Label(), "--digits "),
              "the repeating part of A/B has 96 digits; --digits 96 or more writes it whole");
    // The parentheses mark the repeating part, so this is 1/7. Its six digits fit in 20, and
    // nothing is cut.
    const Result<ConvertedNumber, OperandProblem> converted = calculator.Convert(".(142857)");
    ASSERT_TRUE(converted.ok());
    EXPECT_FALSE(converted.value().cutRepeatingPart.has_value());  // written whole at 20
    const ExpressionResult& evaluated = calculator.Evaluate("100/7");
    // 100/7 is 14 and 2/7, whose repeating part is 285714.
    EXPECT_EQ(evaluated.text, "+14.(285714)");
    EXPECT_FALSE(evaluated.cutRepeatingPart.has_value());

    // Measuring may cost a long division: a batch asks for the first only.
    settings.measureCutPeriods = false;
    // The flag is one of the settings a calculator is built with, so a new one is made after
    // changing it.
    Calculator unmeasured(settings);
    const CalculationOutcome& again = unmeasured.Calculate("1", "97", Ops("/"));
    ASSERT_TRUE(again.results.at(0).cutRepeatingPart.has_value());
    // The cut itself is still reported, as the line before requires; what is left out is its
    // length, so a caller must test both optionals.
    EXPECT_FALSE(again.results.at(0).cutRepeatingPart->length.has_value());

    // A product of two numbers of the most digits: no count writes it.
    const std::string most = "1" + std::string(kLargestExactDigitCount - 1, '0');
    // With N for the largest exact digit count, each factor is 10^(N-1), which just fits, and the
    // product 10^(2N-2) has 2N-1 digits. Binding to an element does not extend the life of a
    // temporary, so this line relies on Calculate returning a reference to an outcome that the
    // calculator keeps.
    const CalculationResult& product = calculator.Calculate(most, most, Ops("*")).results.at(0);
    EXPECT_EQ(product.text, "OVERFLOW");
    // The text OVERFLOW alone does not tell the cause; the reason is carried separately and must
    // be present before the sentence is made from it.
    ASSERT_TRUE(product.overflow.has_value());
    EXPECT_EQ(OverflowSentence(*product.overflow, "--digits "), "A*B has more than 1000000 digits");
}

}  // namespace

}  // namespace ravune
