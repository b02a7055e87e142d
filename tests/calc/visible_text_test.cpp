// The visible digit table: every code shows as one distinct visible character and reads back.
#include <gtest/gtest.h>

#include <set>

#include "calc/visible_text.h"

namespace ravune {

namespace {

// Inserting into the set fails when an earlier code already gave the same character, so this
// proves the table is one to one; without that, reading a character back could not tell two codes
// apart.
TEST(DigitTable, EveryCodeSurvivesTheRoundTrip) {
    std::set<char32_t> seen;
    for (int code = 0; code < 256; ++code) {
        const char32_t shown = VisibleCharacter(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.insert(shown).second) << "code " << code << " shares its character";
        const auto back = CodeOfCharacter(shown);
        ASSERT_TRUE(back.has_value()) << "code " << code;
        EXPECT_EQ(*back, code);
    }
}

TEST(DigitTable, ShowsNothingInvisible) {
    for (int code = 0; code < 256; ++code) {
        const char32_t shown = VisibleCharacter(static_cast<std::uint8_t>(code));
        // Three ranges count as invisible: the controls below 0x20, then 0x7F to 0xA0 (delete, the
        // C1 controls and the no-break space), and the soft hyphen 0xAD.
        const bool control = shown < 0x20 || (shown >= 0x7F && shown <= 0xA0) || shown == 0xAD;
        EXPECT_FALSE(control) << "code " << code;
    }
    EXPECT_EQ(VisibleCharacter('0'), U'0');
    EXPECT_EQ(VisibleCharacter(0), U'\u2400');
    EXPECT_EQ(VisibleCharacter(127), U'\u2421');
    EXPECT_EQ(VisibleCharacter(0xE9), U'\u00E9');
}

TEST(DigitTable, RawControlsAndSpaceReadAsThemselves) {
    // Reading accepts more than showing produces: code 9 is shown as the picture U+2409, yet a raw
    // tab reads as 9 too. A character outside the table gives no code.
    EXPECT_EQ(CodeOfCharacter(U'\t'), 9);
    EXPECT_EQ(CodeOfCharacter(U' '), 32);
    EXPECT_EQ(CodeOfCharacter(U'\u0085'), 0x85);
    EXPECT_FALSE(CodeOfCharacter(U'\u4E00').has_value());
}

// The one encoder every text form goes through, and the tests with it: one row per length.
TEST(EncodeUtf8, WritesEachLengthOfSequence) {
    EXPECT_EQ(EncodeUtf8(U'0'), "0");
    // U+00D0 is 11010000 in binary: the top two bits go into the lead byte C3, the low six into
    // the continuation byte 90.
    EXPECT_EQ(EncodeUtf8(U'\u00D0'), "\xC3\x90");
    EXPECT_EQ(EncodeUtf8(U'\u2400'), "\xE2\x90\x80");
    EXPECT_EQ(EncodeUtf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

TEST(DigitTable, TextsRoundTripThroughUtf8) {
    std::string all;
    // The string also holds the zero byte, so it must be handled by its length of 256 and not as a
    // C string.
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    const VisibleTextReading reading = BytesOfVisibleText(ToVisibleText(all));
    ASSERT_TRUE(reading.ok());
    EXPECT_EQ(reading.bytes, all);
}

TEST(DigitTable, ReportsWhereAnUnreadableCharacterStands) {
    static const struct {
        const char* name;
        std::string utf8;
        // Counted in characters from 0, not in bytes: in the last row the unreadable character
        // starts at byte 4 but stands at position 2, after one three-byte character and x.
        std::size_t position;
        bool malformed;
    } cases[] = {
        {"a CJK character", "12\xE4\xB8\x80", 2, false},
        {"a well-formed replacement character is no malformed text", "1\xEF\xBF\xBD", 1, false},
        {"a stray continuation byte", "1\x80", 1, true},
        {"a truncated sequence", "\xE2\x90", 0, true},
        {"an overlong slash", "\xC0\xAF", 0, true},
        {"after a table character", "\xE2\x90\x80x\xF0\x9F\x98\x80", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VisibleTextReading reading = BytesOfVisibleText(c.utf8);
        ASSERT_FALSE(reading.ok());
        EXPECT_EQ(*reading.badPosition, c.position);
        EXPECT_EQ(reading.malformed, c.malformed);
    }
}

}  // namespace

}  // namespace ravune
