// The settings file's text: which lines parse, and how the first one that does not is named.
#include <gtest/gtest.h>

#include "gui/settings_file.h"

namespace {

using ravune::findSettingsDamage;

TEST(SettingsFileText, WhatQSettingsWritesAndPeopleAddParses) {
    static const char* const texts[] = {
        "",
        "[Recent%20File%20List]\nFile1=/home/ann/sums.rvn\n\n[Settings]\nPreviewPages=0\n",
        "\xEF\xBB\xBF[Settings]\nPreviewPages=2\n",
        "[Settings]\r\nPreviewPages=2\r\n",
        "; a note\n# another\n  [General]  \n\tname = value with \"quotes\", ünïcode and\ttab\n",
        "[Settings]\nPreviewPages=2",
        "key=",
    };
    for (const char* text : texts) EXPECT_EQ(findSettingsDamage(text), std::nullopt) << text;
}

TEST(SettingsFileText, TheFirstLineThatDoesNotParseIsNamedAndShownPrintable) {
    static const struct {
        std::string_view text;
        const char* damage;
    } cases[] = {
        // clang-format off
        {"[Settings]\nPreviewPages=0\n\n[Sett", "line 4: \"[Sett\" is a section without its closing ']'"},
        {"[Settings]\r\nFil\r\nalso bad\r\n", "line 2: \"Fil\" is neither a [section] nor a name=value"},
        {"[Settings]\n =3\n", "line 2: \"=3\" is a value without a name"},
        {"a=1\n\xFF\xFE\n", "line 2: bytes that are not text"},
        {"a=\xC0\xAF\n", "line 1: bytes that are not text"},
        {"a=\x1B[31mred\n", "line 1: bytes that are not text"},
        {"a=\xC2\x9B" "31m\n", "line 1: bytes that are not text"},
        {std::string_view("a=1\0b", 5), "line 1: bytes that are not text"},
        {"0123456789012345678901234567890123456789overlong",
         "line 1: \"0123456789012345678901234567890123456789…\" is neither a [section] nor a name=value"},
        {"ééééééééééééééééééééééééééééééééééééééé😀x",
         "line 1: \"ééééééééééééééééééééééééééééééééééééééé…\" is neither a [section] nor a name=value"},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(findSettingsDamage(c.text), c.damage) << c.text;
}

}  // namespace
