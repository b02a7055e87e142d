// Numbers read from UTF-8 in an alphabet or as raw bytes, and results shown.
#include <gtest/gtest.h>

#include <string>

#include "cli/operand_input.h"

namespace ravune {

namespace {

// Checks both directions between typed text and byte-coded numbers. ReadGivenNumber turns text
// into a number or a problem message, through an alphabet or byte for byte when raw is set;
// ShowResult writes a result back and can change its radix on the way. Both work from the settings
// built here. The tests state numbers in their text form, with one byte for a digit, sign or
// point, and pass through TextFormOf or WrittenNumberOfTextForm to compare or make them.
CalculationSettings Settings(int radix, Alphabet alphabet = Alphabet::kTable,
                             std::optional<std::uint8_t> toRadix = std::nullopt) {
    // Braces forbid narrowing, hence the cast from int. It keeps the low 8 bits, so a radix must
    // stay within 255; 256 would become 0.
    return {64, static_cast<std::uint8_t>(radix), alphabet, toRadix};
}

TEST(ReadGivenNumber, ReadsVisibleTextAsItsCodes) {
    // One visible character becomes one byte, however many UTF-8 bytes it takes: C3 BF, which is
    // U+00FF, is read as the single byte FF. A code without a visible form has a picture to stand
    // for it, but a raw tab is taken too.
    static const struct {
        std::string given;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"-12.5", "-12.5", "ASCII reads as itself"},
        {"\xC3\xBF", "\xFF", "U+00FF is code 255"},
        {"\xE2\x90\x80", std::string(1, '\0'), "U+2400, the picture of code 0"},
        {"\xE2\x82\xAC", "\x80", "the euro sign stands for code 128"},
        {"\xE2\x8D\xBD", "\xA0", "the no-break space's stand-in"},
        {"\t", "\t", "a raw control character reads as itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const OperandReading read = ReadGivenNumber(c.given, "A", Settings(255), false);
        // ASSERT ends the test before the number of a refused reading is used. The streamed part
        // is evaluated on failure alone, when there is a problem to dereference.
        ASSERT_FALSE(read.problem.has_value()) << *read.problem;
        EXPECT_EQ(TextFormOf(read.number), c.bytes);
    }
}

TEST(ReadGivenNumber, NamesTheNumberAndPositionOfWhatItCannotRead) {
    // Positions count from 1 and include sign and point, so G is at 4 in -1.G. With the values
    // alphabet a digit can span several characters and is reported where it starts: 60 in 1:60 is
    // at 3. The alphabet decides what a digit is: after 9 the table goes on with : ; < = > ? in
    // radix 16, so F is refused there, though it is digit 15 in letters.
    static const struct {
        const char* given;
        const char* name;
        CalculationSettings settings;
        const char* problem;
    } cases[] = {
        {"1\xCE\xA9", "B", Settings(10),
         "The character \xCE\xA9 (U+03A9) at position 2 of B is not in the digit table."},
        {"\xF0\x9F\x98\x80", "A", Settings(10),
         "The character \xF0\x9F\x98\x80 (U+1F600) at position 1 of A is not in the digit table."},
        {"12\xFF", "A", Settings(10), "Malformed UTF-8 at position 3 of A."},
        {"\xC3", "B", Settings(10), "Malformed UTF-8 at position 1 of B."},          // cut short
        {"\xC0\xB1", "A", Settings(10), "Malformed UTF-8 at position 1 of A."},      // overlong
        {"\xED\xA0\x80", "A", Settings(10), "Malformed UTF-8 at position 1 of A."},  // surrogate
        {"F", "A", Settings(16),
         "The character F at position 1 of A is not a digit of radix 16. The digits of radix 16 "
         "are 0 1 2 3 4 5 6 7 8 9 : ; < = > ?"},
        {"-1.G", "B", Settings(16, Alphabet::kLetters),
         "The character G at position 4 of B is not a digit of radix 16. The digits of radix 16 "
         "are 0 1 2 3 4 5 6 7 8 9 A B C D E F"},
        {"1:60", "the number", Settings(60, Alphabet::kValues),
         "The digit value 60 at position 3 of the number is not a digit of radix 60. The digits "
         "of radix 60 are 0 to 59"},
        // An empty operand read as zero; it is refused, naming it.
        {"", "A", Settings(10), "A is empty; write 0 for zero."},
        {"", "the number", Settings(10), "The number is empty; write 0 for zero."},
        // Invisible characters were printed bare; they are named.
        {"1 2", "A", Settings(16, Alphabet::kLetters),
         "The blank at position 2 of A is not a digit of radix 16. The digits of radix 16 are 0 1 "
         "2 3 4 5 6 7 8 9 A B C D E F"},
        {"1\t2", "A", Settings(16, Alphabet::kLetters),
         "The tab at position 2 of A is not a digit of radix 16. The digits of radix 16 are 0 1 2 "
         "3 4 5 6 7 8 9 A B C D E F"},
        {"1\xE2\x80\x8B", "B", Settings(10),
         "The invisible character U+200B at position 2 of B is not in the digit table."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const OperandReading read = ReadGivenNumber(c.given, c.name, c.settings, false);
        ASSERT_TRUE(read.problem.has_value()) << "read as " << TextFormOf(read.number);
        EXPECT_EQ(*read.problem, c.problem);
    }
}

TEST(ReadGivenNumber, RawTakesEveryByteAsItIs) {
    // The length is needed because of the zero byte; without it the string would end after two
    // bytes. Read as UTF-8 this text would be malformed, since FF does not occur in UTF-8.
    const std::string given("\xFF\xC3\x00-", 4);
    const OperandReading read = ReadGivenNumber(given, "A", Settings(255), true);
    EXPECT_FALSE(read.problem.has_value());
    EXPECT_EQ(TextFormOf(read.number), given);
}

TEST(ShowResult, WritesInTheAlphabetOrRawBytes) {
    // In these cases the digits from 0 to 23 have the byte 48 plus their value: 0x47 is 71, digit
    // 23, and 0x3E is 62, digit 14, so values shows +1:23.14. A second radix is applied before
    // showing: +15.0 in radix 16 is the single digit 15, byte 63, a question mark.
    static const struct {
        std::string bytes;  // the result's text form; empty for a refused result
        CalculationSettings settings;
        bool raw;
        std::string shown;
    } cases[] = {
        {"+15.0", Settings(10), false, "+15.0"},
        {"", Settings(10), false, "OVERFLOW"},
        {"+\xFF.\x80", Settings(255), false, "+\xC3\xBF.\xE2\x82\xAC"},
        {std::string("-\0", 2), Settings(255), false, "-\xE2\x90\x80"},
        {"+\xFF.\x80", Settings(255), true, "+\xFF.\x80"},
        {"+1:9:<79:=.0", Settings(16, Alphabet::kLetters), false, "+1A9AC79AD.0"},
        {"+1\x47.\x3E", Settings(60, Alphabet::kValues), false, "+1:23.14"},
        {"+15.0", Settings(10, Alphabet::kTable, 16), false, "+?"},
        {"-.5", Settings(10, Alphabet::kLetters, 2), false, "-.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::optional<WrittenNumber> result =
            c.bytes.empty() ? std::nullopt : std::optional(WrittenNumberOfTextForm(c.bytes));
        // A result of nullopt is shown as the word OVERFLOW.
        EXPECT_EQ(ShowResult(result, c.settings, c.raw), c.shown);
    }
}

}  // namespace

}  // namespace ravune
