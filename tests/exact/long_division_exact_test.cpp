// The long division of digit strings against GMP on dividends built as Q x D + R: remainders at
// and near 0 and the divisor, where a quotient limb or the cut flag could come out one off,
// divisors with a small or a full top limb, lengths at limb boundaries and the longest operands.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/internal/divide_long_division.h"
#include "engine/internal/divide_magnitude.h"
#include "engine/internal/limbs.h"

namespace ravune {

namespace {

using Digits = std::vector<std::uint8_t>;

// Horner's rule from the most significant digit down: digits 1 2 5 in radix 10 go 0, 1, 12, 125.
// An empty string gives 0, and leading zeros do not change the value.
mpz_class ValueOf(const Digits& digits, unsigned radix) {
    mpz_class value = 0;
    for (const std::uint8_t d : digits) value = value * radix + d;
    return value;
}

// The digits of value, most significant first, at least `length` of them (leading zeros).
Digits DigitsOf(mpz_class value, unsigned radix, std::size_t length = 1) {
    // Digits are peeled off from the low end, so value is taken by copy and used up. A value of 0
    // never enters the loop, and it is the default length of 1 that turns it into a single 0 digit
    // instead of an empty string.
    Digits digits;
    while (value > 0) {
        const mpz_class digit = value % radix;
        digits.push_back(static_cast<std::uint8_t>(digit.get_ui()));
        value /= radix;
    }
    while (digits.size() < length) digits.push_back(0);
    // The padding was pushed after the most significant digit, so only this reversal makes those
    // zeros leading ones: 7 at length 3 is built as 7 0 0 and returned as 0 0 7.
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// Shape of a divisor's digits as MakeDivisor builds them; the leading digit is nonzero in each
// shape, so the divisor is never 0 and keeps its full length.
enum class Divisor { kRandom, kOneThenZeros, kAllTopDigits };
// Where R lies in 0 .. D - 1: at either end, close to either end, or anywhere between.
enum class Remainder { kZero, kOne, kSmall, kDivisorLessOne, kDivisorLessSmall, kRandom };

// Each digit is drawn at random first, then the shape overwrites what it fixes. length must be at
// least 1, since d[0] is written in every case.
Digits MakeDivisor(Divisor shape, int length, unsigned radix, std::mt19937_64& random) {
    Digits d(static_cast<std::size_t>(length));
    for (auto& digit : d) digit = static_cast<std::uint8_t>(random() % radix);
    // Up to three low digits keep their random values, so the divisor is not a bare power of the
    // radix: at length 109, digits 1 to 105 become 0 and 106 to 108 stay random.
    if (shape == Divisor::kOneThenZeros) {
        // A top limb of 1 (or a few digits) and zeros below: the estimates see little of D.
        std::fill(d.begin(), d.end() - std::min(length - 1, 3), 0);
    } else if (shape == Divisor::kAllTopDigits) {
        std::fill(d.begin(), d.end(), static_cast<std::uint8_t>(radix - 1));
    }
    d[0] = shape == Divisor::kAllTopDigits ? static_cast<std::uint8_t>(radix - 1) : 1;
    // The result is 1 .. radix - 1; in radix 2 the modulus is 1, which leaves the digit at 1.
    if (shape == Divisor::kRandom) d[0] = static_cast<std::uint8_t>(1 + random() % (radix - 1));
    return d;
}

// Each kind stays within 0 .. divisor - 1 for a divisor of at least 1. The tests depend on this:
// with R >= D the floor of (Q x D + R) / D would no longer be Q.
mpz_class MakeRemainder(Remainder kind, const mpz_class& divisor, std::mt19937_64& random) {
    // Capped so that tiny divisors still get a valid remainder: for divisor 100 this is 99, and
    // kDivisorLessSmall then gives 100 - 1 - 99 = 0.
    const mpz_class small = std::min<mpz_class>(divisor - 1, 12345);
    switch (kind) {
        case Remainder::kZero:
            return 0;
        case Remainder::kOne:
            return std::min<mpz_class>(divisor - 1, 1);
        case Remainder::kSmall:
            return small;
        case Remainder::kDivisorLessOne:
            return divisor - 1;
        case Remainder::kDivisorLessSmall:
            return divisor - 1 - small;
        case Remainder::kRandom: {
            // The GMP generator is seeded from the test's own random stream, so a run with the
            // same seed repeats the same remainders.
            gmp_randclass state(gmp_randinit_default);
            state.seed(static_cast<unsigned long>(random()));
            return state.get_z_range(divisor);
        }
    }
    return 0;
}

// With 0 <= R < D, the dividend Q x D + R has floor Q and a nonzero rest exactly when R is not 0.
// The expected answers are therefore known from the construction, without asking GMP to divide.
TEST(LongDivision, GivesFloorAndCutNearEveryRemainderEdge) {
    // Lengths in limbs of the division base (k digits each) plus a few digits; quotientLimbs
    // sized so that the quotient has digits in all its limbs.
    static const struct {
        const char* name;
        unsigned radix;
        int divisorLimbs;
        // Digits added to the whole limbs, or taken off when negative: with 18 digits per limb, 4
        // limbs and -1 give 71 digits. With divisorLimbs 0 it is the whole length.
        int divisorExtra;
        // 0 stands for a quotient of kMaxDigitLimit digits.
        int quotientLimbs;
        Divisor divisor;
    } shapes[] = {
        {"radix 10, four limbs exactly", 10, 4, 0, 4, Divisor::kRandom},
        {"radix 10, one digit past four limbs", 10, 4, 1, 5, Divisor::kRandom},
        {"radix 10, one digit short of four limbs", 10, 4, -1, 3, Divisor::kRandom},
        {"radix 10, a top limb of 1", 10, 6, 1, 6, Divisor::kOneThenZeros},
        {"radix 10, every digit 9", 10, 5, 0, 5, Divisor::kAllTopDigits},
        {"radix 10, 1024 by 1024 digits", 10, 56, 16, 56, Divisor::kRandom},
        {"radix 2, long divisor", 2, 9, 3, 8, Divisor::kRandom},
        {"radix 2, a top limb of 1", 2, 6, 1, 6, Divisor::kOneThenZeros},
        {"radix 60, long divisor", 60, 20, 3, 20, Divisor::kRandom},
        {"radix 255, long divisor", 255, 40, 2, 40, Divisor::kRandom},
        {"radix 255, every digit 254", 255, 30, 0, 30, Divisor::kAllTopDigits},
        {"radix 255, a top limb of 1", 255, 30, 1, 30, Divisor::kOneThenZeros},
        {"radix 255, the longest divisor and quotient", 255, 0, kMagnitudeCapacity, 0,
         Divisor::kRandom},
        {"radix 3, short quotient under a long divisor", 3, 12, 5, 1, Divisor::kRandom},
    };
    static const struct {
        const char* name;
        Remainder kind;
    } remainders[] = {
        {"remainder 0: an exact division must not be cut", Remainder::kZero},
        {"remainder 1", Remainder::kOne},
        {"a small remainder", Remainder::kSmall},
        {"remainder D - 1: one more and the quotient limb goes up", Remainder::kDivisorLessOne},
        {"a remainder just under D", Remainder::kDivisorLessSmall},
        {"a random remainder", Remainder::kRandom},
    };
    // One fixed stream feeds all shapes in order, so inserting a shape or an extra draw changes
    // the operands of everything after it.
    std::mt19937_64 random(20261219);
    for (const auto& shape : shapes) {
        const LimbBase& base = DivisionLimbKit(shape.radix).base;
        const int k = base.digitsPerLimb;
        const int divisorLength = shape.divisorLimbs * k + shape.divisorExtra;
        // One digit less than full limbs: 4 limbs of 18 digits give 71, which still needs all
        // four.
        const int quotientLength =
            shape.quotientLimbs == 0 ? kMaxDigitLimit : shape.quotientLimbs * k - 1;
        for (const auto& r : remainders) {
            SCOPED_TRACE(std::string(shape.name) + ", " + r.name);
            const Digits divisor = MakeDivisor(shape.divisor, divisorLength, shape.radix, random);
            Digits wanted(static_cast<std::size_t>(quotientLength));
            for (auto& digit : wanted) digit = static_cast<std::uint8_t>(random() % shape.radix);
            // A nonzero first digit gives the quotient exactly quotientLength digits, so the
            // output buffer is filled without leading zeros.
            wanted[0] = static_cast<std::uint8_t>(1 + random() % (shape.radix - 1));
            const mpz_class d = ValueOf(divisor, shape.radix);
            const mpz_class remainder = MakeRemainder(r.kind, d, random);
            const Digits dividend =
                DigitsOf(ValueOf(wanted, shape.radix) * d + remainder, shape.radix);

            // The filler 0xAB is 171, no digit of the radixes up to 60, so a position left
            // unwritten shows there. In radix 255 it is a valid digit and shows only where the
            // wanted digit differs.
            Digits got(static_cast<std::size_t>(quotientLength), 0xAB);
            bool cut = false;
            ASSERT_TRUE(TruncatedQuotient(
                dividend.data(), static_cast<std::int32_t>(dividend.size()), 0, divisor.data(),
                divisorLength, static_cast<int>(shape.radix), got.data(), quotientLength, cut));
            EXPECT_EQ(got, wanted);
            EXPECT_EQ(cut, remainder != 0);
        }
    }
}

// A dividend's digits followed by zeros are packed without being written out: the zeros that
// fall inside the lowest limb move its digits up. Wrong there, every quotient digit goes wrong.
TEST(LongDivision, ReadsTheDividendWithZerosAddedOrDigitsDropped) {
    static const struct {
        const char* name;
        unsigned radix;
        int dividendLength;
        // Positive counts zeros appended to the dividend, negative counts digits dropped from its
        // end.
        std::int64_t zeros;
        int divisorLength;
    } cases[] = {
        {"one zero, radix 10", 10, 40, 1, 30},
        {"zeros one short of a limb, radix 10", 10, 40, 17, 30},
        {"zeros of a whole limb and one more, radix 10", 10, 40, 19, 30},
        {"zeros past a dividend shorter than a limb", 10, 3, 20, 2},
        {"zeros in radix 255", 255, 100, 6, 60},
        {"zeros in radix 2", 2, 300, 100, 150},
        {"many zeros, a long quotient", 60, 50, 900, 120},
        {"digits dropped from the end", 10, 200, -37, 30},
        {"every digit dropped", 255, 20, -20, 5},
    };
    std::mt19937_64 random(77);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Digits dividend(static_cast<std::size_t>(c.dividendLength));
        for (auto& digit : dividend) digit = static_cast<std::uint8_t>(random() % c.radix);
        dividend[0] = 1;
        const Digits divisor = MakeDivisor(Divisor::kRandom, c.divisorLength, c.radix, random);
        mpz_class n = ValueOf(dividend, c.radix);
        bool droppedNonzero = false;
        if (c.zeros >= 0) {
            // The reference does write the zeros out, one multiplication each: 40 digits and 17
            // zeros make a 57-digit n.
            for (std::int64_t t = 0; t < c.zeros; ++t) n *= c.radix;
        } else {
            // 200 digits with -37 keep 163; 20 with -20 keep none, so n and the quotient are 0.
            const auto kept =
                static_cast<std::size_t>(std::max<std::int64_t>(0, c.dividendLength + c.zeros));
            // Dropped digits are missing from n, so its remainder cannot show them; they have to
            // be remembered separately for the cut flag.
            droppedNonzero = std::any_of(dividend.begin() + static_cast<std::ptrdiff_t>(kept),
                                         dividend.end(), [](std::uint8_t d) { return d != 0; });
            n = ValueOf(
                Digits(dividend.begin(), dividend.begin() + static_cast<std::ptrdiff_t>(kept)),
                c.radix);
        }
        const mpz_class d = ValueOf(divisor, c.radix);
        const mpz_class q = n / d;
        // Two positions more than the quotient needs, so the leading zeros in front of it are
        // checked too. A quotient of 0 counts as one digit and is expected as three zeros.
        const auto quotientLength = static_cast<std::int32_t>(DigitsOf(q, c.radix).size() + 2);
        Digits got(static_cast<std::size_t>(quotientLength), 0xAB);
        bool cut = false;
        ASSERT_TRUE(TruncatedQuotient(dividend.data(), c.dividendLength, c.zeros, divisor.data(),
                                      c.divisorLength, static_cast<int>(c.radix), got.data(),
                                      quotientLength, cut));
        EXPECT_EQ(got, DigitsOf(q, c.radix, static_cast<std::size_t>(quotientLength)));
        // Either source of a rest sets the flag. When every digit is dropped, n % d is 0 and only
        // the dropped leading 1 makes the result cut.
        EXPECT_EQ(cut, droppedNonzero || n % d != 0);
    }
}

}  // namespace

}  // namespace ravune
