// Operand texts read from UTF-8 through the digit table or as raw bytes, and results shown.
#include <gtest/gtest.h>

#include <string>

#include "cli/operand_input.h"

namespace {

TEST(ReadOperand, ReadsVisibleTextAsItsCodes) {
    static const struct {
        std::string given;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"-12.5", "-12.5", "ASCII reads as itself"},
        {"", "", "empty"},
        {"\xC3\xBF", "\xFF", "U+00FF is code 255"},
        {"\xE2\x90\x80", std::string(1, '\0'), "U+2400, the picture of code 0"},
        {"\xE2\x82\xAC", "\x80", "the euro sign stands for code 128"},
        {"\xE2\x8D\xBD", "\xA0", "the no-break space's stand-in"},
        {"\t", "\t", "a raw control character reads as itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const OperandBytes read = ReadOperand(c.given, 'A', false);
        ASSERT_FALSE(read.problem.has_value()) << *read.problem;
        EXPECT_EQ(read.bytes, c.bytes);
    }
}

TEST(ReadOperand, NamesTheOperandAndPositionOfWhatItCannotRead) {
    static const struct {
        const char* given;
        char operand;
        const char* problem;
    } cases[] = {
        {"1\xCE\xA9", 'B',
         "The character \xCE\xA9 (U+03A9) at position 2 of B is not in the "
         "digit table."},
        {"\xF0\x9F\x98\x80", 'A',
         "The character \xF0\x9F\x98\x80 (U+1F600) at position 1 of A "
         "is not in the digit table."},
        {"12\xFF", 'A', "Malformed UTF-8 at position 3 of A."},
        {"\xC3", 'B', "Malformed UTF-8 at position 1 of B."},          // cut short
        {"\xC0\xB1", 'A', "Malformed UTF-8 at position 1 of A."},      // overlong '1'
        {"\xED\xA0\x80", 'A', "Malformed UTF-8 at position 1 of A."},  // a surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const OperandBytes read = ReadOperand(c.given, c.operand, false);
        ASSERT_TRUE(read.problem.has_value()) << "read as " << read.bytes;
        EXPECT_EQ(*read.problem, c.problem);
    }
}

TEST(ReadOperand, RawTakesEveryByteAsItIs) {
    const std::string given("\xFF\xC3\x00-", 4);
    const OperandBytes read = ReadOperand(given, 'A', true);
    EXPECT_FALSE(read.problem.has_value());
    EXPECT_EQ(read.bytes, given);
}

TEST(ShowResult, WritesVisibleTextOrRawBytes) {
    static const struct {
        std::string bytes;
        bool raw;
        std::string shown;
    } cases[] = {
        {"+15.0", false, "+15.0"},
        {"OVERFLOW", false, "OVERFLOW"},
        {"+\xFF.\x80", false, "+\xC3\xBF.\xE2\x82\xAC"},
        {std::string("-\0", 2), false, "-\xE2\x90\x80"},
        {"+\xFF.\x80", true, "+\xFF.\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ShowResult(c.bytes, c.raw), c.shown);
    }
}

}  // namespace
