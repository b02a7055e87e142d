// Operations on records that no text gives: any digit byte, radix 1, empty spans anywhere, far
// points, any sign byte, digits at or above the radix. The results must stay inside the record,
// come out well formed and canonical, and read such digits the way the engine defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"
#include "support/records.h"

namespace ravune {

namespace {

struct Operands {
    int radix;
    int digitLimit;
    RadixNumber a;
    RadixNumber b;
};

std::string Show(const Operands& o, std::uint32_t seed) {
    return "seed " + std::to_string(seed) + ", radix " + std::to_string(o.radix) + ", " +
           std::to_string(o.digitLimit) + " digits\n  A " + Describe(o.a) + "\n  B " +
           Describe(o.b);
}

// An operand the way a user might type one, or a divisor far below 1/radix: one digit up to the
// digit limit, leading and trailing zeros, sometimes all zero.
RadixNumber RandomOperand(std::mt19937& random, int radix, int digitLimit) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int shape = pick(0, 9);
    const int count = shape < 4 ? pick(1, std::min(digitLimit, 6)) : pick(1, digitLimit);
    std::vector<int> digits(static_cast<std::size_t>(count));
    for (int& d : digits) d = pick(0, radix - 1);
    if (pick(0, 3) == 0) {
        const int zeros = pick(0, count - 1);  // leading zeros
        std::fill(digits.begin(), digits.begin() + zeros, 0);
    }
    if (pick(0, 3) == 0) {
        const int zeros = pick(0, count - 1);  // trailing zeros
        std::fill(digits.end() - zeros, digits.end(), 0);
    }
    if (pick(0, 15) == 0) std::fill(digits.begin(), digits.end(), 0);
    int point = pick(0, count);
    if (shape == 9) {
        point = pick(0, 1);  // below 1/radix^k: zeros right after the point
        const int zeros = pick(0, count - 1);
        std::fill(digits.begin(), digits.begin() + std::min(count - 1, zeros + point), 0);
    }
    const char sign = pick(0, 1) == 0 ? '+' : '-';
    return MakeRecord(digits, point, sign);
}

Operands RandomOperands(std::mt19937& random) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    static const int kRadixes[] = {2, 3, 10, 16, 254, 255};
    const int radix = pick(0, 3) == 0 ? kRadixes[pick(0, 5)] : pick(2, 255);
    const int size = pick(0, 9);
    const int digitLimit = size < 4 ? pick(1, 16) : size < 8 ? pick(17, 100) : pick(101, 1024);
    Operands o{radix, digitLimit, {}, {}};
    o.a = RandomOperand(random, radix, digitLimit);
    o.b = RandomOperand(random, radix, digitLimit);
    for (RadixNumber* x : {&o.a, &o.b}) {
        if (pick(0, 9) != 0) continue;
        // A record no text gives: its point far from its digits, its span moved on.
        const int count = x->last + 1;
        const int move = pick(0, std::min(20, kDigitCapacity - count));
        *x = MakeRecord(std::vector<int>(x->digits, x->digits + count),
                        move + pick(-60, count + 60), x->sign, move);
    }
    return o;
}

// Operands without meaning: any digit byte, radix 1, empty spans anywhere, far points, any sign
// byte. The product must stay inside the record and come out well formed and canonical.
TEST(MultiplyRandom, StaysInsideTheRecordOnAnyOperands) {
    constexpr std::uint64_t kSeed = 0xbad0000;
    std::mt19937_64 random(kSeed);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto anyRecord = [&] {
        RadixNumber x;
        for (auto& d : x.digits) d = static_cast<std::uint8_t>(random());
        x.sign = static_cast<char>(random());
        x.first = below(4) == 0 ? kDigitCapacity - below(3) : below(kDigitCapacity);
        x.last = std::min(kDigitCapacity - 1, x.first - 1 + below(kDigitCapacity + 1));
        x.point =
            below(3) == 0 ? below(2 * kPointBound + 1) - kPointBound : x.first + below(40) - 20;
        x.overflow = 0;
        return x;
    };
    for (int n = 0; n < 3000; ++n) {
        const int radix = below(5) == 0 ? 1 : 1 + below(255);
        const int limit = below(3) == 0 ? 1 + below(6) : 1 + below(kMaxDigitLimit);
        const RadixArithmetic engine(limit, static_cast<std::uint8_t>(radix));
        const RadixNumber a = anyRecord();
        const RadixNumber b = anyRecord();
        const RadixNumber got = engine.Multiply(a, b);
        const auto context = [&] {
            return "seed " + std::to_string(kSeed) + " case " + std::to_string(n) + ", radix " +
                   std::to_string(radix) + ", digitLimit " + std::to_string(limit) + "\n a " +
                   Describe(a) + "\n b " + Describe(b) + "\n got " + Describe(got);
        };
        ASSERT_TRUE(got.first == 0 && got.last >= 0 && got.last < std::max(limit, 1)) << context();
        ASSERT_TRUE(got.sign == '+' || got.sign == '-') << context();
        for (int i = 0; i <= got.last; ++i) ASSERT_LT(got.digits[i], radix) << context();
        ASSERT_TRUE(SameRecord(engine.Normalize(got), got)) << context();
    }
}

// Digits at or above the radix are read by their value: borrowing one from a digit and adding
// the radix to the next digit leaves the quotient as it was.
TEST(DivideRandom, ReadsDigitsAboveTheRadixByValue) {
    constexpr std::uint32_t kBaseSeed = 555;
    for (std::uint32_t n = 0; n < 1000; ++n) {
        const std::uint32_t seed = kBaseSeed + n;
        std::mt19937 random(seed);
        Operands o = RandomOperands(random);
        Operands spelled = o;
        for (RadixNumber* x : {&spelled.a, &spelled.b}) {
            for (int i = x->last; i > x->first; --i) {
                if (x->digits[i - 1] != 0 && x->digits[i] + o.radix <= 255 && random() % 3 == 0) {
                    --x->digits[i - 1];
                    x->digits[i] = static_cast<std::uint8_t>(x->digits[i] + o.radix);
                }
            }
        }
        const RadixArithmetic engine(o.digitLimit, static_cast<std::uint8_t>(o.radix));
        const RadixNumber want = engine.Divide(o.a, o.b);
        const RadixNumber got = engine.Divide(spelled.a, spelled.b);
        ASSERT_TRUE(SameRecord(got, want)) << Show(spelled, seed) << "\n  wanted " << Describe(want)
                                           << "\n  got    " << Describe(got);
    }
}

}  // namespace

}  // namespace ravune
