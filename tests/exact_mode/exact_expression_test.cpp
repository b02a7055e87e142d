// Exact expressions: intermediate values stay rationals, numbers may repeat, problems keep
// their columns.
#include <gtest/gtest.h>

#include <string>

#include "calc/exact/exact_expression.h"
#include "calc/exact/exact_value.h"
#include "rational_text.h"

namespace ravune {

namespace {

// Runs expressions through EvaluateExactExpression and checks both sides of its outcome: a value
// equal to the expected rational, or a problem with its kind, column and wording. Tables drive two
// of the tests, one row for an expression, and the third builds numbers at and just past
// kMostExactDigits. A wanted value must be met exactly: 1/3*3 gives 1, which a third cut to any
// number of decimal digits would miss.
TEST(ExactExpression, KeepsEveryIntermediateValueExact) {
    static const struct {
        const char* expression;
        Alphabet alphabet;
        int radix;
        // Written in radix 10 whatever the row's radix: in radix 60, 1:2.(8:34:17) is 62 + 1/7,
        // and 7 times that is 435.
        const char* value;
    } cases[] = {
        {"1/3*3", Alphabet::kTable, 10, "1"},
        {"(1/7)*7", Alphabet::kTable, 10, "1"},
        {"1/3 + 1/6", Alphabet::kTable, 10, "1/2"},
        {".(3) * 3", Alphabet::kTable, 10, "1"},
        {"0.1(6)*6", Alphabet::kTable, 10, "1"},
        {"-.(3)-(.(6))", Alphabet::kTable, 10, "-1"},
        {"1.(3)*(3)", Alphabet::kTable, 10, "4"},  // after an operator '(' opens a group
        {"2 - 3 * 4 / 6", Alphabet::kTable, 10, "0"},
        {"--1", Alphabet::kTable, 10, "1"},
        {"1:2.(8:34:17) \xC3\x97 7", Alphabet::kValues, 60, "435"},
        {"F \xC3\xB7 .(F)", Alphabet::kLetters, 16, "15"},
        {"1/10 * 10", Alphabet::kTable, 3, "1"},
        // Powers with whole exponents, negative ones too, right-associative.
        {"2^-2", Alphabet::kTable, 10, "1/4"},
        {"(2/3)^3", Alphabet::kTable, 10, "8/27"},
        {"(-1/2)^-3", Alphabet::kTable, 10, "-8"},
        {"2^3^2", Alphabet::kTable, 10, "512"},
        {"-2^2", Alphabet::kTable, 10, "-4"},
        {"0^0", Alphabet::kTable, 10, "1"},
        {".(3)^2", Alphabet::kTable, 10, "1/9"},
        {"(-1)^100000000000000000000001", Alphabet::kTable, 10, "-1"},  // past 64 bits
        {"A^-2", Alphabet::kLetters, 16, "1/100"},
        {"1:0^2", Alphabet::kValues, 60, "3600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const ExactExpressionOutcome outcome =
            EvaluateExactExpression(c.expression, {static_cast<std::uint8_t>(c.radix), c.alphabet});
        // The problem's text is streamed only when this check fails, which means a problem is
        // there to read.
        ASSERT_FALSE(outcome.problem.has_value()) << outcome.problem->what;
        ASSERT_TRUE(outcome.value.has_value());
        EXPECT_TRUE(*outcome.value == Rational(c.value));
    }
}

TEST(ExactExpression, NamesWhatGoesWrongAndWhere) {
    using Kind = ExpressionProblem::Kind;
    static const struct {
        const char* expression;
        Kind kind;
        // Counted from 1. A refused operation is placed at its operator, so 1/(.(3)-1/3) gives 2,
        // the outer division, whose divisor is exactly 0. A syntax problem at the end of the text
        // is placed one past the last character, so 1+ gives 3.
        std::size_t column;
        const char* what;
    } cases[] = {
        {"1/0", Kind::kRefused, 2, "division by zero"},
        {"1/(.(3)-1/3)", Kind::kRefused, 2, "division by zero"},
        {"1+", Kind::kSyntax, 3, "expected a number"},
        {"(1", Kind::kSyntax, 3, "expected ')'"},
        {"1)", Kind::kSyntax, 2, "no '(' before this ')'"},
        {"1 2", Kind::kSyntax, 3, "expected an operator or the end"},
        {"2(3)", Kind::kSyntax, 2, "expected an operator or the end"},  // no point, no repeat
        {"1 + .(3", Kind::kNumber, 6, "The repeating part at column 6 has no closing )."},
        {"2^.5", Kind::kRefused, 2, "the exponent is not a whole number"},
        {"0^-1", Kind::kRefused, 2, "division by zero"},
        // Told before it is computed: 3^(10^11) would take hours.
        {"3^100000000000", Kind::kRefused, 2, "the value grows past what exact mode holds"},
        {"1 + .(3x)", Kind::kNumber, 8,
         "The character x at column 8 is not a digit of radix 10. The digits of radix 10 are 0 "
         "1 2 3 4 5 6 7 8 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const ExactExpressionOutcome outcome =
            EvaluateExactExpression(c.expression, {10, Alphabet::kTable});
        EXPECT_FALSE(outcome.value.has_value());
        // The checks below read the problem, so a row without one must end the test here.
        ASSERT_TRUE(outcome.problem.has_value());
        EXPECT_EQ(outcome.problem->kind, c.kind);
        EXPECT_EQ(outcome.problem->column, c.column);
        EXPECT_EQ(outcome.problem->what, c.what);
    }
}

TEST(ExactExpression, RefusesNumbersPastTheDigitLimit) {
    const std::string longest(kMostExactDigits, '7');
    // A number of exactly kMostExactDigits digits is still taken; the limit is inclusive.
    EXPECT_TRUE(EvaluateExactExpression(longest + "/7", {10, Alphabet::kTable}).value);
    // One more 7 puts the second number past the limit. The column wanted is where that number
    // starts, 3, just after 1+, and not the digit that is too many.
    const ExactExpressionOutcome tooLong =
        EvaluateExactExpression("1+" + longest + "7", {10, Alphabet::kTable});
    ASSERT_TRUE(tooLong.problem.has_value());
    EXPECT_EQ(tooLong.problem->kind, ExpressionProblem::Kind::kNumber);
    EXPECT_EQ(tooLong.problem->column, 3u);
}

}  // namespace

}  // namespace ravune
