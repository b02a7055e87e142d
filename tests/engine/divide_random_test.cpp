// Divide on seeded random operands: the quotient is checked by exact multiplication, and its
// positions, form and sign by rebuilding the record from a plain simulation of the scaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/radix_arithmetic.h"
#include "reference/literal_divide.h"
#include "support/records.h"

namespace {

// A nonnegative number: the integer spelled by `digits` (most significant first, no leading
// zero; empty for zero) times radix^exponent.
struct Exact {
    std::vector<int> digits;
    std::int64_t exponent = 0;
};

Exact Trimmed(std::vector<int> digits, std::int64_t exponent) {
    const auto lead = std::find_if(digits.begin(), digits.end(), [](int d) { return d != 0; });
    digits.erase(digits.begin(), lead);
    while (!digits.empty() && digits.back() == 0) {
        digits.pop_back();
        ++exponent;
    }
    return {digits, digits.empty() ? 0 : exponent};
}

Exact ValueOf(const RadixNumber& x) {
    std::vector<int> digits(x.digits + x.first, x.digits + x.last + 1);
    return Trimmed(digits, std::int64_t{x.point} - 1 - x.last);
}

// The power of the radix that the leading digit stands at; only for nonzero numbers.
std::int64_t LeadingPlace(const Exact& x) {
    return x.exponent + static_cast<std::int64_t>(x.digits.size()) - 1;
}

Exact Times(const Exact& a, const Exact& b, int radix) {
    if (a.digits.empty() || b.digits.empty()) return {};
    std::vector<std::uint64_t> sums(a.digits.size() + b.digits.size(), 0);
    for (std::size_t i = 0; i < a.digits.size(); ++i) {
        for (std::size_t j = 0; j < b.digits.size(); ++j) {
            sums[i + j + 1] += static_cast<std::uint64_t>(a.digits[i] * b.digits[j]);
        }
    }
    std::vector<int> digits(sums.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t k = sums.size(); k-- > 0;) {
        const std::uint64_t total = sums[k] + carry;
        digits[k] = static_cast<int>(total % static_cast<std::uint64_t>(radix));
        carry = total / static_cast<std::uint64_t>(radix);
    }
    return Trimmed(digits, a.exponent + b.exponent);
}

Exact PlusOne(Exact x, int radix) {
    // x + radix^exponent for an integer x of the given exponent.
    std::vector<int>& d = x.digits;
    std::size_t k = d.size();
    while (k > 0 && d[k - 1] == radix - 1) d[--k] = 0;
    if (k == 0) {
        d.insert(d.begin(), 1);
    } else {
        ++d[k - 1];
    }
    return Trimmed(d, x.exponent);
}

int Order(const Exact& a, const Exact& b) {
    if (a.digits.empty() || b.digits.empty()) {
        return static_cast<int>(!a.digits.empty()) - static_cast<int>(!b.digits.empty());
    }
    if (LeadingPlace(a) != LeadingPlace(b)) return LeadingPlace(a) < LeadingPlace(b) ? -1 : 1;
    const std::size_t n = std::max(a.digits.size(), b.digits.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int da = i < a.digits.size() ? a.digits[i] : 0;
        const int db = i < b.digits.size() ? b.digits[i] : 0;
        if (da != db) return da < db ? -1 : 1;
    }
    return 0;
}

// p as the scaling loop gives it: while the divisor's canonical leading digit is 0, both are
// multiplied by the radix, and a product's point is its integer digit count (0 below 1, 1 for 0).
std::int64_t IntegerPositions(const RadixArithmetic& engine, const RadixNumber& a,
                              const RadixNumber& b) {
    const RadixNumber z = engine.Normalize(a);
    const RadixNumber w = engine.Normalize(b);
    if (w.digits[0] != 0) return std::int64_t{z.point} - w.point + 1;
    Exact zs = ValueOf(z);
    Exact ws = ValueOf(w);
    while (LeadingPlace(ws) < -1) {
        ++zs.exponent;
        ++ws.exponent;
    }
    const std::int64_t zPoint =
        zs.digits.empty() ? 1 : std::max<std::int64_t>(0, LeadingPlace(zs) + 1);
    return zPoint + 1;  // the scaled divisor lies in [1/radix, 1): its point is 0
}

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

// Checks one quotient; returns an empty string or what went wrong.
std::string CheckQuotient(const Operands& o) {
    const RadixArithmetic engine(o.digitLimit, static_cast<std::uint8_t>(o.radix));
    const RadixNumber got = engine.Divide(o.a, o.b);
    const Exact z = ValueOf(o.a);
    const Exact w = ValueOf(o.b);
    if (w.digits.empty()) {
        RadixNumber want = engine.FromDouble(0.0);
        want.overflow = kZeroDivisor;
        return SameRecord(got, want) ? "" : "zero divisor: got " + Describe(got);
    }
    const std::int64_t p = IntegerPositions(engine, o.a, o.b);
    if (p >= o.digitLimit) {
        RadixNumber want = engine.FromDouble(0.0);
        want.overflow = kQuotientDoesNotFit;
        return SameRecord(got, want) ? "" : "p = " + std::to_string(p) + ": got " + Describe(got);
    }
    const std::int64_t end = o.digitLimit - std::abs(p) - 1;
    const std::int64_t count = p > 0 ? std::max(p, end) : std::max<std::int64_t>(end, 0);

    // The quotient as an integer Q of `count` positions: digit j of it weighs radix^(p - 1 - j).
    if (got.overflow != 0 || got.first != 0) return "not a quotient: " + Describe(got);
    std::vector<int> q(static_cast<std::size_t>(count), 0);
    for (int i = 0; i <= got.last; ++i) {
        if (got.digits[i] == 0) continue;
        const std::int64_t j = p - got.point + i;
        if (j < 0 || j >= count) return "digit outside the positions: " + Describe(got);
        q[static_cast<std::size_t>(j)] = got.digits[i];
    }
    // Q * W * radix^(p - count) <= Z < (Q + 1) * W * radix^(p - count)
    const Exact quotient = Trimmed(q, p - count);
    Exact next = PlusOne(Exact{q, p - count}, o.radix);
    if (Order(Times(quotient, w, o.radix), z) > 0) return "quotient too large: " + Describe(got);
    if (Order(Times(next, w, o.radix), z) <= 0) return "quotient too small: " + Describe(got);

    // The record those positions give.
    RadixNumber y = MakeRecord(q, static_cast<int>(p));
    y.digits[count] = 0;
    y.last = static_cast<std::int32_t>(count);
    if (p < 0) y = engine.Shift(y, static_cast<std::int32_t>(-p));
    RadixNumber want = engine.Normalize(y);
    want.sign = o.a.sign == o.b.sign ? '+' : '-';
    want.overflow = 0;
    return SameRecord(got, want) ? ""
                                 : "form: wanted " + Describe(want) + "\n  got " + Describe(got);
}

TEST(DivideRandom, IsTheExactQuotientCutAtItsPositions) {
    constexpr std::uint32_t kBaseSeed = 20240611;
    for (std::uint32_t n = 0; n < 3000; ++n) {
        const std::uint32_t seed = kBaseSeed + n;
        std::mt19937 random(seed);
        const Operands o = RandomOperands(random);
        const std::string fault = CheckQuotient(o);
        ASSERT_EQ(fault, "") << Show(o, seed);
    }
}

// Small operands for the literal steps, whose cost grows with positions x radix x divisor digits:
// cases above a budget are drawn again.
Operands SmallOperands(std::mt19937& random) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    while (true) {
        static const int kRadixes[] = {2, 3, 10, 16, 254, 255};
        const int radix = pick(0, 2) == 0 ? kRadixes[pick(0, 5)] : pick(2, 255);
        const int digitLimit = pick(0, 3) == 0 ? pick(17, 80) : pick(1, 16);
        Operands o{radix, digitLimit, {}, {}};
        o.a = RandomOperand(random, radix, digitLimit);
        // Trial products of a long divisor outgrow the digit limit at the last positions, which
        // leaves those quotients open; short divisors keep most of them settled.
        o.b = RandomOperand(random, radix, pick(0, 1) == 0 ? std::min(digitLimit, 3) : digitLimit);
        const long divisorDigits = o.b.last - o.b.first + 1;
        const long cost = long{digitLimit} * radix * (divisorDigits + 1) * (digitLimit + 8);
        if (cost <= 100000) return o;
    }
}

TEST(DivideRandom, AgreesWithTheLiteralStepsWhereTheySettleTheQuotient) {
    constexpr std::uint32_t kBaseSeed = 7130;
    int settled = 0;  // with at least one trial product
    constexpr int kCases = 1000;
    for (std::uint32_t n = 0; n < kCases; ++n) {
        const std::uint32_t seed = kBaseSeed + n;
        std::mt19937 random(seed);
        const Operands o = SmallOperands(random);
        const RadixArithmetic engine(o.digitLimit, static_cast<std::uint8_t>(o.radix));
        const LiteralQuotient literal = LiteralDivide(engine, o.a, o.b);
        if (!literal.Settled()) continue;
        settled += literal.trials > 0 ? 1 : 0;
        const RadixNumber got = engine.Divide(o.a, o.b);
        ASSERT_TRUE(SameRecord(got, literal.result))
            << Show(o, seed) << "\n  literal " << Describe(literal.result) << "\n  got     "
            << Describe(got);
    }
    // Most small cases are settled with trial products; far fewer would mean this tests little.
    EXPECT_GT(settled, kCases / 3);
}

// Compare: the literal answer where Subtract delivers the difference, the order of the values
// (equal values +1) where it refuses.
TEST(CompareRandom, FollowsTheDifferenceOrElseTheValues) {
    constexpr std::uint32_t kBaseSeed = 99;
    int refused = 0;
    for (std::uint32_t n = 0; n < 3000; ++n) {
        const std::uint32_t seed = kBaseSeed + n;
        std::mt19937 random(seed);
        Operands o = SmallOperands(random);
        if (random() % 4 == 0) {
            // The same value in another form: trailing fraction zeros, or a span moved back.
            o.b = o.a;
            o.b.sign = random() % 2 == 0 ? o.a.sign : '+';
            if (o.b.last + 1 < kDigitCapacity) o.b.digits[++o.b.last] = 0;
        }
        const RadixArithmetic engine(o.digitLimit, static_cast<std::uint8_t>(o.radix));
        const std::int32_t got = engine.Compare(o.a, o.b);
        // The literal answer, except that equal values always answer +1 (the literal steps give
        // -1 for -0 against +0, whose difference is -0).
        const Exact x = ValueOf(o.a);
        const Exact y = ValueOf(o.b);
        const int signX = x.digits.empty() ? 0 : (o.a.sign == '-' ? -1 : 1);
        const int signY = y.digits.empty() ? 0 : (o.b.sign == '-' ? -1 : 1);
        const int order = signX != signY ? (signX < signY ? -1 : 1) : signX * Order(x, y);
        const auto literal = LiteralCompare(engine, o.a, o.b);
        refused += literal.has_value() ? 0 : 1;
        std::int32_t want = order < 0 ? -1 : 1;
        if (engine.Equals(o.a, o.b) == 0) {
            want = 0;
        } else if (literal && order != 0) {
            want = *literal;
        }
        ASSERT_EQ(got, want) << Show(o, seed);
    }
    EXPECT_GT(refused, 100) << "too few refused differences to test the value order";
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
