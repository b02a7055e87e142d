// Input text as messages show it: visible stand-ins, one character for one, and quotes cut
// around the named column.
#include <gtest/gtest.h>

#include <string>

#include "calc/character_names.h"

namespace ravune {

namespace {

TEST(PrintableText, GivesWhatWouldActAVisibleStandIn) {
    static const struct {
        const char* name;
        // A std::string, so that the case with a NUL can pass its length of 5; made from a bare
        // literal, the text would end at the NUL.
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain text stays", "1+(2*3) ÷ 4", "1+(2*3) ÷ 4"},
        {"escape and bell", "1\x1B[31m\a", "1\xE2\x90\x9B[31m\xE2\x90\x87"},  // ␛ ␇
        {"tab, line end, NUL and DEL", std::string("\t\r\n\0\x7F", 5),
         "\xE2\x90\x89\xE2\x90\x8D\xE2\x90\x8A\xE2\x90\x80\xE2\x90\xA1"},
        {"the C1 control CSI",
         "a\xC2\x9B"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"a right-to-left override",
         "a\xE2\x80\xAE"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"a byte that is no UTF-8",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"a character cut short",
         "a\xE2\x82"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"an overlong encoding", "\xC0\xAF", "\xEF\xBF\xBD"},
        {"continuation bytes first",
         "\x80\x80"
         "a",
         "\xEF\xBF\xBD"
         "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintableText(c.text), c.shown);
    }
}

// Columns count characters from 1, and in the quote a leading ellipsis counts as one. For column
// 50 at width 10 the kept characters are the 45th to the 54th; column 50 is the sixth of them, so
// it becomes 7. Near either end the window shifts instead of shrinking, and column 101, one past
// the text, maps to 12.
TEST(QuoteAround, CutsALongTextAroundTheColumn) {
    const std::string digits = "0123456789";
    std::string hundred;
    for (int i = 0; i < 10; ++i) hundred += digits;
    static const std::string kEllipsis = "\xE2\x80\xA6";
    const struct {
        const char* name;
        std::string text;
        std::size_t column;
        std::size_t width;
        std::string quoted;
        std::size_t quotedColumn;
    } cases[] = {
        {"short: whole", "1+*2", 3, 60, "1+*2", 3},
        {"the end of a short text", "1+", 3, 60, "1+", 3},
        {"exactly the width: whole", hundred.substr(0, 60), 60, 60, hundred.substr(0, 60), 60},
        {"near the start: cut after", hundred, 5, 10, hundred.substr(0, 10) + kEllipsis, 5},
        {"in the middle: cut on both sides", hundred, 50, 10,
         kEllipsis + hundred.substr(44, 10) + kEllipsis, 7},
        {"near the end: cut before", hundred, 99, 10, kEllipsis + hundred.substr(90, 10), 10},
        {"the end itself", hundred, 101, 10, kEllipsis + hundred.substr(90, 10), 12},
        {"characters, not bytes", "×××××××××××××××××××××", 20, 6, kEllipsis + "××××××", 6},
        {"stand-ins keep the column", "\x1B\x1B\x1B+*", 5, 60, "␛␛␛+*", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QuotedText quoted = QuoteAround(c.text, c.column, c.width);
        EXPECT_EQ(quoted.text, c.quoted);
        EXPECT_EQ(quoted.column, c.quotedColumn);
    }
}

}  // namespace

}  // namespace ravune
