// One calculation of ravune-calc: operands as given in, the chosen results as shown out.
#include <gtest/gtest.h>

#include <string>

#include "cli/shown_calculation.h"

namespace {

OperationChoice Ops(std::string_view text) {
    OperationChoice choice;
    EXPECT_TRUE(ReadOperationChoice(text, choice)) << text;
    return choice;
}

std::string Lines(const ShownCalculation& shown) {
    std::string text;
    for (const ShownResult& result : shown.results)
        text += std::string(result.label) + result.text + "\n";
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
        const ShownCalculation shown = CalculateShown(
            c.a, c.b, {c.digits, static_cast<std::uint8_t>(c.radix)}, Ops(c.ops), false);
        ASSERT_FALSE(shown.problem.has_value()) << *shown.problem;
        EXPECT_EQ(Lines(shown), c.lines);
    }
}

TEST(CalculateShown, RawOperandsAndResultsAreBytes) {
    // The digit 207 is the byte 255 in the text form, which is no UTF-8.
    const ShownCalculation shown = CalculateShown("\xFF", "1", {64, 255}, Ops("-"), true);
    ASSERT_FALSE(shown.problem.has_value()) << *shown.problem;
    EXPECT_EQ(Lines(shown), "A-B=+\xFE.0\n");
}

TEST(CalculateShown, NamesTheFirstOperandItCannotUse) {
    static const struct {
        const char* a;
        const char* b;
        int radix;
        bool raw;
        const char* problem;
    } cases[] = {
        {"12", "3:", 10, false, "The character : at position 2 of B is not a digit of radix 10."},
        {"1x", "3:", 10, false, "The character x at position 2 of A is not a digit of radix 10."},
        {"-1.2.3", "1", 10, false,
         "The character . at position 5 of A is not a digit of radix 10."},  // a second point
        {"+1", "1 ", 10, false, "The character   at position 2 of B is not a digit of radix 10."},
        {"1", "\xFF", 255, false, "Malformed UTF-8 at position 1 of B."},
        {"1", "\xFF", 200, true,
         "The character \xC3\xBF at position 1 of B is not a digit of radix 200."},
        {"\xCE\xA9", "\xFF", 10, false,
         "The character \xCE\xA9 (U+03A9) at position 1 of A is not in the digit table."},
        {"1", "1", 1, false, "The character 1 at position 1 of A is not a digit of radix 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const ShownCalculation shown =
            CalculateShown(c.a, c.b, {64, static_cast<std::uint8_t>(c.radix)}, {}, c.raw);
        ASSERT_TRUE(shown.problem.has_value()) << Lines(shown);
        EXPECT_EQ(*shown.problem, c.problem);
        EXPECT_TRUE(shown.results.empty());
    }
}

}  // namespace
