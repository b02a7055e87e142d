// The reading of a number typed into a field, which the calculator dialog and ravune-calc share:
// every rule of it is checked here, and its callers' tests only sample it.
#include <gtest/gtest.h>

#include "calc/number_entry.h"

namespace ravune {

namespace {

TEST(ReadUnsignedDecimal, TakesADecimalIntegerWithBlanksAroundAndAPlus) {
    static const struct {
        const char* text;
        std::optional<std::uint32_t> value;  // nothing: refused
    } cases[] = {
        {"64", 64},
        {"0", 0},
        {"007", 7},
        {" 12 ", 12},
        {"\t7\t", 7},
        {" +16 ", 16},
        {"+12", 12},
        {"4294967295", 4294967295u},
        {"4294967296", 4294967295u},   // too large for 32 bits: the largest
        {"99999999999", 4294967295u},  // ... however large
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"-5", std::nullopt},
        {"-0", std::nullopt},
        {"12x", std::nullopt},
        {"1 2", std::nullopt},
        {"+", std::nullopt},
        {"++1", std::nullopt},
        {"+ 1", std::nullopt},
        {"\n5", std::nullopt},  // only blanks and tabs are passed over
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(ReadUnsignedDecimal(c.text), c.value);
    }
}

}  // namespace

}  // namespace ravune
