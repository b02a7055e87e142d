// Expressions: precedence and associativity, the texts results show, and every error with its
// column.
#include <gtest/gtest.h>

#include <string>

#include "calc/expression.h"

namespace ravune {

namespace {

// Evaluates expression texts and compares what a user would see: the result written in its
// alphabet, or the problem with its kind, column and wording. The settings come from one helper,
// by default radix 10 in the table alphabet with 64 digits. The last test keeps one evaluator for
// several lines, where the order of the lines matters; the others make a one-shot call per text.
ExpressionSettings Settings(int radix = 10, Alphabet alphabet = Alphabet::kTable, int digits = 64) {
    return {digits, static_cast<std::uint8_t>(radix), alphabet};
}

std::string Shown(const ExpressionOutcome& outcome, Alphabet alphabet) {
    // Asked first because a refused result has no value either and would otherwise read as
    // "(none)". Division by zero counts as overflow here too: 2 * (7 / 0) + 1 shows OVERFLOW.
    if (outcome.Overflow()) return "OVERFLOW";
    if (!outcome.value) return "(none)";
    return WriteNumber(*outcome.value, alphabet);
}

TEST(EvaluateExpression, FollowsPrecedenceAndAssociativity) {
    static const struct {
        const char* expression;
        ExpressionSettings settings;
        std::string shown;
    } cases[] = {
        {"1-2-3", Settings(), "-4.0"},   // left to right
        {"8/4/2", Settings(), "+1"},     // (8/4)/2, exact: its 0 hidden
        {"2+3*4", Settings(), "+14.0"},  // * before +
        {"2*3+4", Settings(), "+10.0"},
        {"-2*-3", Settings(), "+6.0"},  // unary signs bind tightest
        {"- -2", Settings(), "+2.0"},
        {"+2", Settings(), "+2.0"},
        {"(((1)))", Settings(), "+1.0"},
        {"(1+2)*3", Settings(), "+9.0"},
        {" 2 * ( 3 + 4 ) - 5 / 2 ", Settings(), "+11.5"},
        {"7/2", Settings(), "+3.5"},  // as --ops / 7 2 shows A/B
        {"-7/2", Settings(), "-3.5"},
        {"1/3", Settings(), "+." + std::string(60, '3')},  // the dialog's sixty threes
        // The intermediate quotient keeps all its 61 threes; only the last text hides a digit.
        {"1/3*3", Settings(), "+." + std::string(61, '9')},
        {"-(1/3)", Settings(), "-." + std::string(60, '3')},  // a sign keeps the quotient's text
        {"12", Settings(), "+12.0"},
        {"FF*2-1", Settings(16, Alphabet::kLetters), "+1FD.0"},
        {"FF\xC3\x97"
         "2\xE2\x88\x92"
         "1",
         Settings(16, Alphabet::kLetters), "+1FD.0"},  // × and −
        {"(A+B)\xC3\xB7"
         "2",
         Settings(16, Alphabet::kLetters), "+A.8"},  // ÷
        {"1:30 * 2", Settings(60, Alphabet::kValues), "+3:0.0"},
        {"254:254.127 + 0.128", Settings(255, Alphabet::kValues), "+1:0:0.0"},
        {"?.8+1", Settings(16), "+10.8"},
        // Powers: above * and /, right-associative, tighter than a sign in front of the base.
        {"2^10", Settings(), "+1024.0"},
        {"2^3^2", Settings(), "+512.0"},  // 2^(3^2), not (2^3)^2 = 64
        {"2*3^2", Settings(), "+18.0"},
        {"-2^2", Settings(), "-4.0"},
        {"(-2)^3", Settings(), "-8.0"},
        {"2^-0", Settings(), "+1.0"},
        {"0^0", Settings(), "+1.0"},  // n^0 is 1 as a typed 1 reads
        {"1.5^2", Settings(), "+2.25"},
        {"2^(1+1)*3", Settings(), "+12.0"},
        // Each product cut as * cuts it: 1.23456789^5 is ((a*a)*(a*a))*a at 8 digits.
        {"1.2345678^5", Settings(10, Alphabet::kTable, 8), "+2.8679705"},
        {"((1.2345678*1.2345678)*(1.2345678*1.2345678))*1.2345678",
         Settings(10, Alphabet::kTable, 8), "+2.8679705"},
        // An exponent of more than 64 bits squares as far as its bits go, to a zero here.
        {"0.5^100000000000000000000000", Settings(), "+0"},
        {"(-1)^100000000000000000000001", Settings(), "-1.0"},
        {"F^2", Settings(16, Alphabet::kLetters), "+E1.0"},
        {"2:0^2", Settings(60, Alphabet::kValues), "+4:0:0"},  // 120^2 = 14400 = 4*3600
        // In the table alphabet '^' is the power where no digit of the radix is '^' (digit 46).
        {"2^3", Settings(46), "+8.0"},
        {"2^3", Settings(47), "+2^3.0"},  // the number 2*47^2 + 46*47 + 3
        // The typographic signs act wherever they are no digit of the radix: × is the table's
        // digit 167, ÷ its digit 199, and − no character of it.
        {"2\xC3\x97"
         "3",
         Settings(167), "+6.0"},
        {"6\xC3\xB7"
         "3\xE2\x88\x92"
         "1",
         Settings(199), "+1.0"},
        {"2\xC3\x97"
         "3",
         Settings(168),
         "+2\xC3\x97"
         "3.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const ExpressionOutcome outcome = EvaluateExpression(c.expression, c.settings);
        ASSERT_FALSE(outcome.problem && !outcome.Overflow()) << outcome.problem->what;
        EXPECT_EQ(Shown(outcome, c.settings.alphabet), c.shown);
    }
}

TEST(EvaluateExpression, NamesEachProblemAndItsColumn) {
    using Kind = ExpressionProblem::Kind;
    static const struct {
        const char* expression;
        ExpressionSettings settings;
        Kind kind;
        std::size_t column;
        const char* what;
    } cases[] = {
        {"1/(2-2)", Settings(), Kind::kRefused, 2, "division by zero"},
        {"123*456", Settings(10, Alphabet::kTable, 4), Kind::kRefused, 4,
         "the product does not fit"},
        {"99+1", Settings(10, Alphabet::kTable, 3), Kind::kRefused, 3, "the sum does not fit"},
        {"1-99.9", Settings(10, Alphabet::kTable, 3), Kind::kRefused, 2,
         "the difference does not fit"},
        {"12345/1", Settings(10, Alphabet::kTable, 4), Kind::kRefused, 1,
         "the number does not fit the digit count"},
        {"1 + * 2", Settings(), Kind::kSyntax, 5, "expected a number"},
        {"", Settings(), Kind::kSyntax, 1, "expected a number"},
        {"1 2", Settings(10, Alphabet::kLetters), Kind::kSyntax, 3,
         "expected an operator or the end"},
        {"(1+2", Settings(), Kind::kSyntax, 5, "expected ')'"},
        {"1+2)", Settings(), Kind::kSyntax, 4, "no '(' before this ')'"},
        {"()", Settings(), Kind::kSyntax, 2, "expected a number"},
        {"1 @ 2", Settings(10, Alphabet::kLetters), Kind::kSyntax, 3,
         "unexpected character @; expected an operator or the end"},
        // The escape went out raw, to the terminal that shows the message.
        {"1 \x1B 2", Settings(10, Alphabet::kLetters), Kind::kSyntax, 3,
         "unexpected character \xE2\x90\x9B; expected an operator or the end"},
        {"1\xC3\x97", Settings(10), Kind::kSyntax, 3,  // × is the times sign in radix 10
         "expected a number"},
        {"1+G", Settings(16, Alphabet::kLetters), Kind::kNumber, 3,
         "The character G at column 3 is not a digit of radix 16. The digits of radix 16 are 0 1 "
         "2 3 4 5 6 7 8 9 A B C D E F"},
        {"1:60+1", Settings(60, Alphabet::kValues), Kind::kNumber, 3,
         "The digit value 60 at column 3 is not a digit of radix 60. The digits of radix 60 are "
         "0 to 59"},
        {"1+1", Settings(241), Kind::kSyntax, 1,
         "the table alphabet has no operators above radix 240"},
        {"2^0.5", Settings(), Kind::kRefused, 2, "the exponent is not a whole number"},
        {"2^-1", Settings(), Kind::kRefused, 2,
         "a negative exponent is computed only in exact mode"},
        {"1+2^300", Settings(), Kind::kRefused, 4, "the power does not fit"},
        {"10^3", Settings(10, Alphabet::kTable, 4), Kind::kRefused, 3, "the power does not fit"},
        {"2^", Settings(), Kind::kSyntax, 3, "expected a number"},
        {"^2", Settings(), Kind::kSyntax, 1, "expected a number"},
        // Found in use: a repeating part without exact mode said "expected an operator".
        {"0.(3) + 0.(6)", Settings(), Kind::kSyntax, 3,
         "a repeating part is read only in exact mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const ExpressionOutcome outcome = EvaluateExpression(c.expression, c.settings);
        ASSERT_TRUE(outcome.problem.has_value());
        EXPECT_EQ(outcome.problem->kind, c.kind);
        EXPECT_EQ(outcome.problem->column, c.column);
        EXPECT_EQ(outcome.problem->what, c.what);
        EXPECT_FALSE(outcome.value.has_value());
    }
}

TEST(EvaluateExpression, NamesAProblemWithoutAControlByte) {
    static const struct {
        const char* name;
        std::string expression;
        ExpressionSettings settings;
    } cases[] = {
        {"a bell in the table alphabet", "1+\a", Settings()},
        {"a delete in the letters alphabet", "1+\x7F", Settings(10, Alphabet::kLetters)},
        // A fuzz find: past Z the letters alphabet lists control bytes among the digits.
        {"a letters radix above 36", "1+1.2.3", Settings(213, Alphabet::kLetters)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExpressionOutcome outcome = EvaluateExpression(c.expression, c.settings);
        ASSERT_TRUE(outcome.problem.has_value());
        for (const char byte : outcome.problem->what) {
            // The cast lets the bytes of multi-byte characters pass: where char is signed, 0xE2 is
            // negative and would fail the comparison with 0x20.
            EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F)
                << outcome.problem->what;
        }
    }
}

TEST(EvaluateExpression, NestsDeeperThanAThousandParentheses) {
    // Deep enough that a reader calling itself once or more per parenthesis would need thousands
    // of nested calls.
    const int depth = 5000;
    const std::string expression = std::string(depth, '(') + "1+1" + std::string(depth, ')');
    const ExpressionOutcome outcome = EvaluateExpression(expression, Settings());
    ASSERT_TRUE(outcome.value.has_value());
    EXPECT_EQ(WriteNumber(*outcome.value, Alphabet::kTable), "+2.0");
    // With nothing after the parentheses the missing number is reported at column 5001, one past
    // the last of them.
    const ExpressionOutcome open = EvaluateExpression(std::string(depth, '('), Settings());
    ASSERT_TRUE(open.problem.has_value());
    EXPECT_EQ(open.problem->column, static_cast<std::size_t>(depth + 1));
}

// A stream of lines runs through one evaluator: what a line leaves on its stacks, by an error
// or a refusal part way, must not reach the next.
TEST(ExpressionEvaluator, StartsEachExpressionAfresh) {
    ExpressionEvaluator evaluator(Settings(10, Alphabet::kTable, 8));
    // The order is part of the test: the first line stops with two parentheses open and operators
    // waiting, and 4 - 5 must still give -1.0. The third is refused inside a parenthesis, and 3 *
    // 3 must not notice.
    static const struct {
        const char* expression;
        const char* shown;
    } lines[] = {
        {"(1 + 2 * (3", "(none)"}, {"4 - 5", "-1.0"}, {"2 * (7 / 0) + 1", "OVERFLOW"},
        {"3 * 3", "+9.0"},         {"1 2", "(none)"}, {"-(2 - 9)", "+7.0"},
        {"1/3", "+.3333"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.expression);
        EXPECT_EQ(Shown(evaluator.Evaluate(line.expression), Alphabet::kTable), line.shown);
    }
}

}  // namespace

}  // namespace ravune
