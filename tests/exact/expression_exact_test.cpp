// Random expressions against the exact reference: every operation of the tree computed by the
// GMP reference with the same cuts, the result text compared whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "calc/expression.h"
#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"

namespace ravune {

namespace {

// An expression tree: a number, a unary minus, or a binary operation.
struct Node {
    char op = 0;       // 0 for a number, '~' for a unary minus, else + - * / ^
    int exponent = 0;  // for '^', the whole number its right operand writes
    WrittenNumber number;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
};

class ExpressionMaker {
public:
    ExpressionMaker(std::uint64_t seed, int radix, int digitLimit)
        : random_(seed), radix_(radix), digitLimit_(digitLimit) {}

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::unique_ptr<Node> Make(int operations) {
        auto node = std::make_unique<Node>();
        if (operations == 0) {
            if (Pick(0, 9) == 0) {
                node->op = '~';
                node->left = Make(0);
                return node;
            }
            // Mostly short numbers with a nonzero leading digit, so that few operations are
            // refused; now and then one that fills half the digit count.
            const bool longOne = Pick(0, 9) == 0;
            const int integer = longOne ? 0 : Pick(0, 2);
            const int fraction = longOne ? Pick(1, std::max(1, digitLimit_ / 2)) : Pick(0, 4);
            const int length = std::max(1, integer + fraction);
            // Now and then zeros in front, which take no position of the digit count.
            const int zeros = integer > 0 && Pick(0, 7) == 0 ? Pick(1, 3) : 0;
            for (int i = 0; i < zeros; ++i) node->number.digits.push_back(0);
            for (int i = 0; i < length; ++i) {
                const int kind = Pick(0, 9);
                const int digit = kind == 0 ? 0 : kind == 1 ? radix_ - 1 : Pick(0, radix_ - 1);
                node->number.digits.push_back(
                    static_cast<std::uint8_t>(i == 0 ? std::max(digit, 1) : digit));
            }
            if (integer + fraction > 0) {
                node->number.point = static_cast<std::size_t>(zeros + integer);
            }
            return node;
        }
        static const char kOperators[] = {'+', '-', '*', '/'};
        node->op = Pick(0, 9) == 0 ? '^' : kOperators[Pick(0, 3)];
        if (node->op == '^') {
            // A small whole exponent, now and then 0 or 1, or one that squares many times.
            node->exponent = Pick(0, 4) == 0    ? Pick(0, 1)
                             : Pick(0, 19) == 0 ? Pick(10, 70)
                                                : Pick(2, 5);
            node->left = Make(operations - 1);
            node->right = std::make_unique<Node>();
            for (int n = node->exponent; n > 0; n /= radix_) {
                node->right->number.digits.insert(node->right->number.digits.begin(),
                                                  static_cast<std::uint8_t>(n % radix_));
            }
            if (node->exponent == 0) node->right->number.digits.push_back(0);
            return node;
        }
        const int left = Pick(0, operations - 1);
        node->left = Make(left);
        node->right = Make(operations - 1 - left);
        return node;
    }

private:
    std::mt19937_64 random_;
    int radix_;
    int digitLimit_;
};

// The expression's text in the values alphabet, every operation in parentheses.
std::string Text(const Node& node) {
    if (node.op == 0) return WriteNumber(node.number, Alphabet::kValues);
    // In parentheses, so that a power of it takes it whole: -x^2 is -(x^2).
    if (node.op == '~') return "(-(" + Text(*node.left) + "))";
    return "(" + Text(*node.left) + " " + node.op + " " + Text(*node.right) + ")";
}

// The reference's value of a tree: its record, and the quotient's cut when a quotient made it;
// nothing once an operation is refused.
struct Reference {
    RadixNumber record;
    std::optional<bool> quotientCut;
};
std::optional<Reference> Evaluate(const Node& node, const RadixArithmetic& engine) {
    if (node.op == 0) {
        const auto record = ExpectedOperand(CompleteWrittenNumber(node.number), engine.digitLimit);
        if (!record) return std::nullopt;
        return Reference{*record, std::nullopt};
    }
    auto left = Evaluate(*node.left, engine);
    if (!left) return std::nullopt;
    if (node.op == '~') {
        left->record.sign = left->record.sign == '-' ? '+' : '-';
        return left;
    }
    const auto right = Evaluate(*node.right, engine);
    if (!right) return std::nullopt;
    const RadixNumber& a = left->record;
    const RadixNumber& b = right->record;
    if (node.op == '^') {
        // By squaring from the exponent's leading bit, each product the reference's own.
        if (node.exponent == 0) {
            return Reference{*ExpectedOperand(CompleteWrittenNumber(WrittenNumberOfTextForm("1")),
                                              engine.digitLimit),
                             std::nullopt};
        }
        RadixNumber power = a;
        for (int bit = 30 - __builtin_clz(static_cast<unsigned>(node.exponent)); bit >= 0; --bit) {
            power = ExpectedProduct(engine, power, power);
            if (power.overflow == kNoOverflow && (node.exponent >> bit & 1) != 0) {
                power = ExpectedProduct(engine, power, a);
            }
            if (power.overflow != kNoOverflow) return std::nullopt;
        }
        return Reference{power, std::nullopt};
    }
    if (node.op == '/') {
        const ExpectedQuotientResult quotient = ExpectedQuotient(engine, a, b);
        if (quotient.overflow != kNoOverflow) return std::nullopt;
        return Reference{*quotient.record, quotient.cut};
    }
    const RadixNumber result = node.op == '+'   ? ExpectedSum(engine, a, b)
                               : node.op == '-' ? ExpectedDifference(engine, a, b)
                                                : ExpectedProduct(engine, a, b);
    if (result.overflow != kNoOverflow) return std::nullopt;
    return Reference{result, std::nullopt};
}

TEST(ExpressionExact, RandomExpressionsGiveTheReferenceTexts) {
    const char* chosen = std::getenv("RAVUNE_EXACT_SEED");
    const std::uint64_t seed = chosen ? std::strtoull(chosen, nullptr, 10) : 20261220;
    std::mt19937_64 random(seed);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int refused = 0;
    constexpr int kCases = 1500;
    for (int n = 0; n < kCases; ++n) {
        const int radix = pick(0, 3) == 0 ? (pick(0, 1) ? 2 : 255) : pick(2, 255);
        const int roll = pick(0, 9);
        const int digitLimit = roll < 3 ? pick(1, 16) : roll < 8 ? pick(17, 128) : pick(129, 1024);
        ExpressionMaker maker(seed + static_cast<std::uint64_t>(n), radix, digitLimit);
        const auto tree = maker.Make(maker.Pick(1, 30));
        const std::string text = Text(*tree);
        SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(n) + ": radix " +
                     std::to_string(radix) + ", " + std::to_string(digitLimit) +
                     " digits: " + (text.size() > 300 ? text.substr(0, 300) + "..." : text));

        const RadixArithmetic engine(digitLimit, static_cast<std::uint8_t>(radix));
        const ExpressionOutcome got = EvaluateExpression(
            text, {digitLimit, static_cast<std::uint8_t>(radix), Alphabet::kValues});
        const auto wanted = Evaluate(*tree, engine);
        if (!wanted) {
            ++refused;
            ASSERT_TRUE(got.Overflow()) << (got.value ? TextFormOf(*got.value) : got.problem->what);
            continue;
        }
        ASSERT_TRUE(got.value.has_value()) << got.problem->what;
        std::string wantedText;
        if (wanted->quotientCut) {
            ExpectedQuotientResult shown{kNoOverflow, 0, wanted->record.sign, *wanted->quotientCut,
                                         wanted->record};
            wantedText = ExpectedQuotientText(shown);
        } else {
            wantedText = ExpectedResultText(engine.Normalize(wanted->record));
        }
        ASSERT_EQ(TextFormOf(*got.value), wantedText);
    }
    // Sums of numbers that products and quotients fill to the digit count are often refused;
    // they must not crowd out the results, or the test checks little.
    EXPECT_LT(refused, kCases * 4 / 5);
}

}  // namespace

}  // namespace ravune
