// The four operations and Compare against the exact GMP reference on seeded random operands
// over radixes 2-255 and digit limits 1-1024, weighted toward the edges.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "engine/radix_arithmetic.h"
#include "engine/internal/record_checks.h"
#include "exact/exact_reference.h"
#include "support/records.h"

namespace {

// RAVUNE_EXACT_SEED in the environment replaces the fixed seed, to search further.
std::uint64_t Seed() {
    const char* chosen = std::getenv("RAVUNE_EXACT_SEED");
    return chosen ? std::strtoull(chosen, nullptr, 10) : 20261218;
}
constexpr int kCases = 10000;
constexpr int kFailuresShownPerOperation = 5;

class OperandMaker {
public:
    explicit OperandMaker(std::uint64_t seed) : random_(seed) {}

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    std::uint8_t Radix() {
        static constexpr std::array<int, 7> edges = {2, 3, 10, 16, 128, 254, 255};
        return static_cast<std::uint8_t>(Chance(50) ? edges[Pick(0, edges.size() - 1)]
                                                    : Pick(2, 255));
    }

    // Edge limits often; the longest ones less often, to keep the run short.
    std::int32_t DigitLimit() {
        static constexpr std::array<int, 6> small = {1, 2, 3, 4, 63, 64};
        const int roll = Pick(1, 100);
        if (roll <= 55) return small[Pick(0, small.size() - 1)];
        if (roll <= 62) return Chance(50) ? 1023 : 1024;
        if (roll <= 90) return Pick(5, 80);
        return Pick(81, 1024);
    }

    // An operand as the text reader makes it: digits from position 0 (now and then from a
    // later first position), at most digitLimit of them, the point anywhere among them.
    RadixNumber Operand(std::int32_t digitLimit, std::uint8_t radix) {
        RadixNumber x;
        std::memset(&x, 0xAB, sizeof x);
        const int length = Length(digitLimit);
        const int first = Chance(10) ? Pick(0, 3) : 0;
        const int shape = Pick(1, 100);
        x.sign = Chance(50) ? '-' : '+';
        x.first = first;
        x.last = first + length - 1;
        if (shape <= 15) {
            x.point = first;  // fraction only
        } else if (shape <= 30) {
            x.point = first + length;  // integer only
        } else {
            x.point = first + Pick(0, length);
        }
        const int top = radix - 1;
        const int leadingZeros = Chance(25) ? Pick(0, length) : 0;
        const int trailingZeros = Chance(25) ? Pick(0, length) : 0;
        const bool zero = Chance(6);
        const bool extremes = Chance(20);
        for (int i = 0; i < length; ++i) {
            int digit = extremes ? (Chance(50) ? 0 : top) : Pick(0, top);
            if (zero || i < leadingZeros || i >= length - trailingZeros) digit = 0;
            x.digits[first + i] = static_cast<std::uint8_t>(digit);
        }
        x.overflow = 0;
        return x;
    }

    // A divisor below 1/radix: fraction only with leading zero digits.
    RadixNumber SmallDivisor(std::int32_t digitLimit, std::uint8_t radix) {
        RadixNumber x = Operand(digitLimit, radix);
        x.point = x.first;
        const int zeros = Pick(1, x.last - x.first + 1);
        for (int i = 0; i < zeros && x.first + i < x.last; ++i) x.digits[x.first + i] = 0;
        return x;
    }

private:
    int Length(std::int32_t digitLimit) {
        const int roll = Pick(1, 100);
        if (roll <= 20) return 1;
        if (roll <= 30) return std::min(2, digitLimit);
        if (roll <= 45) return digitLimit;
        if (roll <= 55) return std::max(1, digitLimit - 1);
        return Pick(1, std::min<int>(digitLimit, roll <= 90 ? 12 : digitLimit));
    }

    std::mt19937_64 random_;
};

std::string Show(const RadixNumber& x, unsigned radix) { return DescribeExactly(x, radix); }

std::string Show(const std::optional<ExpectedResult>& e) {
    if (!e) return "not settled";
    return "overflow " + std::to_string(e->overflow) + " sign " + e->sign + " value " +
           e->value.get_str();
}

// A record from a text such as "-12.5", digits 0-9 then A-Z for 10-35, first 0.
RadixNumber Written(const std::string& text) {
    RadixNumber x;
    std::memset(&x, 0xAB, sizeof x);
    std::size_t i = 0;
    x.sign = '+';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) x.sign = text[i++];
    std::int32_t count = 0;
    std::int32_t point = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            point = count;
            continue;
        }
        x.digits[count++] = static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    x.first = 0;
    x.last = count - 1;
    x.point = point < 0 ? count : point;
    x.overflow = 0;
    return x;
}

// The reference itself on products and quotients worked out by hand.
TEST(ExactReference, SettlesHandWorkedResults) {
    static const struct {
        const char* name;
        int radix, digitLimit;
        const char *a, *b;
        char operation;
        int overflow;
        const char* value;  // signed, in the radix, as Written reads it
        char sign;
    } cases[] = {
        {"12.0 * 3.0", 10, 64, "12.0", "3.0", '*', 0, "36", '+'},
        {"0.5 * 0.5", 10, 64, "0.5", "0.5", '*', 0, ".25", '+'},
        {"1.1 * 1.1 radix 2", 2, 64, "1.1", "1.1", '*', 0, "10.01", '+'},
        {"-2 * 3", 10, 64, "-2.", "3.", '*', 0, "-6", '-'},
        {"0 * -5 keeps the sign rule", 10, 64, "0.", "-5.", '*', 0, "0", '-'},
        {"12.0 * 34.0 at 4 positions: integer part too long", 10, 4, "12.0", "34.0", '*', 2, "0",
         '+'},
        {"12.0 * 34.0 at 5 positions", 10, 5, "12.0", "34.0", '*', 0, "408", '+'},
        {"0.000001 * 0.1234 at 8: every digit cut", 10, 8, "0.000001", "0.1234", '*', 0, "0", '+'},
        {"0.000001 * 123.45 at 8: nothing cut", 10, 8, "0.000001", "123.45", '*', 0, ".00012345",
         '+'},
        {"1 / 3 at 64: 61 fraction digits", 10, 64, "1.0", "3.0", '/', 0,
         ".3333333333333333333333333333333333333333333333333333333333333", '+'},
        {"6 / 3", 10, 64, "6.0", "3.0", '/', 0, "2", '+'},
        {"-7 / 2", 10, 64, "-7.0", "2.0", '/', 0, "-3.5", '-'},
        {"7 / -2", 10, 64, "7.0", "-2.0", '/', 0, "-3.5", '-'},
        {"1 / 0.05: the divisor is scaled", 10, 64, "1.0", "0.05", '/', 0, "20", '+'},
        {"1 / -0.0: zero divisor", 10, 64, "1.0", "-0.0", '/', -2, "0", '+'},
        {"0 / -0.5", 10, 64, "0.0", "-0.5", '/', 0, "0", '-'},
        {"1 / 3 at 16: 13 fraction digits", 10, 16, "1.0", "3.0", '/', 0, ".3333333333333", '+'},
        {"100 / 3 at 16: each integer position costs a fraction one", 10, 16, "100.0", "3.0", '/',
         0, "33.333333333", '+'},
        {"1 / 3 radix 16 at 8", 16, 8, "1.0", "3.0", '/', 0, ".55555", '+'},
        {"1 / 3 at 4: positions 0 and 1 only", 10, 4, "1.0", "3.0", '/', 0, ".3", '+'},
        {"1 / 3 at 2: p = 1 leaves no fraction position", 10, 2, "1.0", "3.0", '/', 0, "0", '+'},
        {"1 / 3 at 1: p reaches the limit", 10, 1, "1.0", "3.0", '/', -3, "0", '+'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        const RadixNumber a = Written(c.a);
        const RadixNumber b = Written(c.b);
        const auto got =
            c.operation == '*' ? ExpectedProduct(engine, a, b) : ExpectedQuotient(engine, a, b);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->overflow, c.overflow);
        EXPECT_EQ(got->sign, c.sign);
        const mpq_class wanted = ExactValue(Written(c.value), static_cast<unsigned>(c.radix));
        EXPECT_EQ(got->value, wanted) << "got " << got->value.get_str();
    }
}

TEST(ExactReference, OperationsAgreeWithExactValues) {
    const std::uint64_t seed = Seed();
    OperandMaker maker(seed);
    std::map<std::string, int> failures;  // per operation
    int settledProducts = 0;
    int settledQuotients = 0;
    for (int n = 0; n < kCases; ++n) {
        const std::uint8_t radix = maker.Radix();
        const std::int32_t digitLimit = maker.DigitLimit();
        const RadixArithmetic engine(digitLimit, radix);
        const RadixNumber a = maker.Operand(digitLimit, radix);
        const RadixNumber b = maker.Chance(10) ? maker.SmallDivisor(digitLimit, radix)
                                               : maker.Operand(digitLimit, radix);
        const std::string operands = "seed " + std::to_string(seed) + " case " + std::to_string(n) +
                                     " digitLimit " + std::to_string(digitLimit) + " radix " +
                                     std::to_string(radix) + "\na " + Show(a, radix) + "\nb " +
                                     Show(b, radix);
        const auto fail = [&](const char* operation, const std::string& wanted,
                              const RadixNumber& got) {
            if (++failures[operation] > kFailuresShownPerOperation) return;
            ADD_FAILURE() << operation << " of " << operands << "\nwanted " << wanted << "\ngot    "
                          << Show(got, radix);
        };

        const RadixNumber sum = engine.Add(a, b);
        const RadixNumber wantedSum = ExpectedSum(engine, a, b);
        if (!SameRecord(sum, wantedSum)) fail("Add", Show(wantedSum, radix), sum);
        const RadixNumber difference = engine.Subtract(a, b);
        const RadixNumber wantedDifference = ExpectedDifference(engine, a, b);
        if (!SameRecord(difference, wantedDifference)) {
            fail("Subtract", Show(wantedDifference, radix), difference);
        }

        const auto checkValue = [&](const char* operation, const RadixNumber& got,
                                    const std::optional<ExpectedResult>& wanted) {
            if (!wanted) return;
            const bool agrees =
                got.overflow == wanted->overflow &&
                (got.overflow != kNoOverflow ||
                 (got.sign == wanted->sign && ExactValue(got, radix) == wanted->value));
            const bool canonical = SameRecord(engine.Normalize(got), got) && got.first == 0;
            if (!agrees || !canonical) fail(operation, Show(wanted), got);
        };
        const auto wantedProduct = ExpectedProduct(engine, a, b);
        settledProducts += wantedProduct.has_value();
        checkValue("Multiply", engine.Multiply(a, b), wantedProduct);
        const auto wantedQuotient = ExpectedQuotient(engine, a, b);
        settledQuotients += wantedQuotient.has_value();
        checkValue("Divide", engine.Divide(a, b), wantedQuotient);

        const std::int32_t order = engine.Compare(a, b);
        const mpq_class va = ExactValue(a, radix);
        const mpq_class vb = ExactValue(b, radix);
        const std::int32_t wantedOrder = engine.Equals(a, b) == 0 ? 0 : va < vb ? -1 : 1;
        if (order != wantedOrder && ++failures["Compare"] <= kFailuresShownPerOperation) {
            ADD_FAILURE() << "Compare of " << operands << "\nwanted " << wantedOrder << " got "
                          << order;
        }
    }
    for (const auto& [operation, count] : failures) {
        ADD_FAILURE() << operation << " failed " << count << " of " << kCases << " cases";
    }
    // The reference must settle most products and quotients, or the test checks little.
    EXPECT_GT(settledProducts, kCases / 2);
    EXPECT_GT(settledQuotients, kCases / 2);
}

}  // namespace
