// The exact quotient of two digit strings cut to a number of digits, by long division on limbs of
// radix^k whose remainder keeps its products unsplit, one two-word column per limb.
#include "engine/internal/divide_long_division.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "engine/internal/divide_magnitude.h"
#include "engine/internal/limbs.h"
#include "engine/internal/quotient_estimate.h"
#include "engine/radix_number.h"

namespace ravune {

namespace {

// A dividend holds the divisor's digits and the quotient's.
constexpr int kMaxDividendLimbs = (kMagnitudeCapacity + kMaxDigitLimit) / 7 + 2;

// floor(x / base) and the remainder in 0 .. base - 1, for a signed two-word x.
struct FloorSplit {
    SignedWide quotient;
    std::uint64_t remainder;
};
// Inlined, so that the split stays in registers: returned through memory, its words were
// stored one by one and read back as one, a store the load cannot take from.
[[gnu::always_inline]] inline FloorSplit SplitFloor(SignedWide x, const WordDivider& byBase,
                                                    std::uint64_t base) {
    if (IsPowerOfTwo(base)) {
        // A base of whole bits: the arithmetic shift is the floor, the low bits the remainder.
        const int bits = std::countr_zero(base);
        return {x >> bits, static_cast<std::uint64_t>(x) & (base - 1)};
    }
    std::uint64_t remainder = 0;
    if (x >= 0) {
        const Wide quotient = byBase.DivideWide(static_cast<Wide>(x), remainder);
        return {static_cast<SignedWide>(quotient), remainder};
    }
    // x = -(y + 1) with y >= 0: floor(x / base) = -floor(y / base) - 1.
    const Wide quotient = byBase.DivideWide(static_cast<Wide>(-(x + 1)), remainder);
    return {-static_cast<SignedWide>(quotient) - 1, base - 1 - remainder};
}

// value += sign x D over limbs 0 .. n - 1 of a remainder in digits below the base, the carry or
// borrow going into `top`.
void AddMultipleOfDivisor(std::uint64_t* value, SignedWide& top, const std::uint64_t* d, int n,
                          int sign, std::uint64_t base) {
    SignedWide carry = 0;
    for (int i = 0; i < n; ++i) {
        SignedWide v = SignedWide{value[i]} + sign * SignedWide{d[i]} + carry;
        carry = 0;
        if (v < 0) {
            v += base;
            carry = -1;
        } else if (v >= static_cast<SignedWide>(base)) {
            v -= base;
            carry = 1;
        }
        value[i] = static_cast<std::uint64_t>(v);
    }
    top += carry;
}

// value >= D, for a remainder with top 0.
bool AtLeast(const std::uint64_t* value, const std::uint64_t* d, int n) {
    for (int i = n - 1; i >= 0; --i) {
        if (value[i] != d[i]) return value[i] > d[i];
    }
    return true;
}

// Whether R = N - Q x D, for the estimated quotient limbs q[0 .. m), lies strictly between 0 and
// D, told from its columns n - 3 and up (top standing for n - 1 and up) before the columns below
// take their products. Each column c below n - 3 then holds N_c - S_c with |N_c - S_c| < K x B,
// K = 1 + n x max |q_j|, so together they move R by less than 2 K x B^(n - 3); false, to have
// the whole remainder formed, when that could take R out of 0 < R < D. For n of 4 or more.
bool RemainderWithinDivisor(SignedWide top, SignedWide column2, SignedWide column3,
                            const std::int64_t* q, int m, const std::uint64_t* d, int n,
                            const WordDivider& byBase, std::uint64_t base) {
    std::uint64_t largest = 0;
    for (int j = 0; j < m; ++j) {
        const auto v = static_cast<std::uint64_t>(q[j]);
        largest = std::max(largest, q[j] < 0 ? 0 - v : v);
    }
    const Wide reach = 2 * (1 + Wide{static_cast<std::uint64_t>(n)} * largest);
    // R / B^(n - 3) = u x B + low.remainder + (the columns below), u from the columns above.
    const FloorSplit low = SplitFloor(column3, byBase, base);
    const FloorSplit middle = SplitFloor(column2 + low.quotient, byBase, base);
    const SignedWide upper = top + middle.quotient;
    constexpr SignedWide kLimit = SignedWide{1} << 62;
    if (upper <= -kLimit || upper >= kLimit) return false;
    const SignedWide u =
        upper * static_cast<std::int64_t>(base) + static_cast<std::int64_t>(middle.remainder);
    // u x B >= reach keeps R above 0, (u + 1) x B + reach <= D's top three limbs below D.
    std::uint64_t unused = 0;
    const auto margin = static_cast<SignedWide>(byBase.DivideWide(reach, unused)) + 1;
    const SignedWide divisorTop =
        SignedWide{static_cast<std::int64_t>(d[n - 1])} * static_cast<std::int64_t>(base) +
        static_cast<std::int64_t>(d[n - 2]);
    return u >= margin && u + 1 + margin <= divisorTop;
}

}  // namespace

bool TruncatedQuotient(const std::uint8_t* dividend, std::int32_t dividendLength,
                       std::int64_t dividendZeros, const std::uint8_t* divisor,
                       std::int32_t divisorLength, int radix, std::uint8_t* quotient,
                       std::int32_t quotientLength, bool& remainder) {
    remainder = false;
    if (radix < 2 || radix > 255 || quotientLength < 0 || quotientLength > kMaxDigitLimit) {
        return false;
    }
    while (divisorLength > 0 && divisor[0] == 0) {
        ++divisor;
        --divisorLength;
    }
    if (divisorLength <= 0 || divisorLength > kMagnitudeCapacity) return false;
    while (dividendLength > 0 && dividend[0] == 0) {
        ++dividend;
        --dividendLength;
    }
    std::memset(quotient, 0, static_cast<std::size_t>(quotientLength));
    std::int64_t kept = dividendLength;
    if (dividendZeros < 0) {
        kept = std::max<std::int64_t>(0, kept + dividendZeros);
        dividendZeros = 0;
        // The dropped digits are part of the remainder.
        remainder = std::any_of(dividend + kept, dividend + dividendLength,
                                [](std::uint8_t d) { return d != 0; });
    }
    if (kept == 0) return true;
    // N has at least radix^(total - 1); more digits than D and the quotient together cannot fit.
    const std::int64_t total = kept + dividendZeros;
    if (total > std::int64_t{divisorLength} + quotientLength) return false;

    const LimbKit& kit = DivisionLimbKit(static_cast<std::uint32_t>(radix));
    const LimbBase& base = kit.base;
    const WordDivider& byBase = kit.byBase;
    // N's trailing zeros fill whole limbs, but for the few that bring its end to a limb's.
    const auto zeroLimbs = static_cast<int>(dividendZeros / base.digitsPerLimb);
    const auto zeroDigits = static_cast<int>(dividendZeros % base.digitsPerLimb);
    std::uint64_t limbsN[kMaxDividendLimbs];
    std::fill(limbsN, limbsN + zeroLimbs, std::uint64_t{0});
    const int nn = zeroLimbs + PackDigitsFollowedByZeros(dividend, static_cast<std::int32_t>(kept),
                                                         zeroDigits, base, limbsN + zeroLimbs);
    std::uint64_t d[kMaxLimbs + 1];
    const int n = PackDigits(divisor, divisorLength, base, d);

    // The remainder as columns: value = top x B^(t + 1) + sum of column[c] x B^c for c <= t,
    // each column the sum of N's limb and the products q_j x d_(c - j) taken off it so far,
    // kept whole, not split by the base. A column takes its products from the quotient limbs
    // above the current one in one sum when the estimates first read it, and from the current
    // one right after its estimate; columns below the last estimate take theirs at the end.
    SignedWide column[kMaxDividendLimbs];
    for (int c = 0; c < nn; ++c) column[c] = static_cast<SignedWide>(limbsN[c]);
    SignedWide top = 0;
    const int m = std::max(nn - n + 1, 0);  // quotient limbs: N < B^nn <= D x B^m
    std::int64_t q[kMaxDividendLimbs];
    std::uint64_t reversed[kMaxLimbs + 1];  // d backwards, so that a column's sum runs forwards
    for (int l = 0; l < n; ++l) reversed[n - 1 - l] = d[l];
    // sum of q_j x d_(c - j) over j in from .. to
    // Two sums, so that the additions of one product do not wait on the previous one's.
    const auto productsInto = [&](int c, int from, int to) {
        SignedWide even = 0;
        SignedWide odd = 0;
        const int offset = n - 1 - c;  // d_(c - j) = reversed[offset + j]
        int j = from;
        for (; j + 1 <= to; j += 2) {
            even += SignedWide{q[j]} * static_cast<std::int64_t>(reversed[offset + j]);
            odd += SignedWide{q[j + 1]} * static_cast<std::int64_t>(reversed[offset + j + 1]);
        }
        if (j <= to) even += SignedWide{q[j]} * static_cast<std::int64_t>(reversed[offset + j]);
        return even + odd;
    };
    const auto digitOf = [&](int l) { return l >= 0 ? static_cast<std::int64_t>(d[l]) : 0; };
    const std::int64_t d1 = digitOf(n - 1);
    const std::int64_t d2 = digitOf(n - 2);
    const std::int64_t d3 = digitOf(n - 3);
    const QuotientEstimator estimator(static_cast<std::uint64_t>(d1),
                                      static_cast<std::uint64_t>(d2),
                                      static_cast<std::uint64_t>(d3), base.base);
    for (int j = m - 1; j >= 0; --j) {
        const int t = j + n - 1;  // the column of D's top limb times B^j
        if (t >= 2) column[t - 2] -= productsInto(t - 2, j + 1, std::min(m - 1, t - 2));
        // The columns from t up in one number, and column t - 1 as a digit with its carry in
        // it, so that no two terms of the estimate cancel.
        SignedWide upper = top * static_cast<std::int64_t>(base.base) + column[t];
        std::uint64_t below = 0;
        if (t >= 1) {
            const FloorSplit split = SplitFloor(column[t - 1], byBase, base.base);
            upper += split.quotient;
            below = split.remainder;
            column[t - 1] = below;
        }
        const SignedWide lowest = t >= 2 ? column[t - 2] : 0;
        // The last limb rounded down, so that the remainder is rarely below 0 and the quotient
        // can stand without the lower columns' products.
        const std::int64_t digit = j != 0 ? estimator.Estimate(upper, below, lowest)
                                          : estimator.EstimateFloor(upper, below, lowest);
        q[j] = digit;
        // The columns take the digit's products where they stand: a column rebuilt from a
        // spilled copy was read back whole straight after being written in halves.
        top = upper - SignedWide{digit} * d1;
        if (t >= 1) column[t - 1] -= SignedWide{digit} * d2;
        if (t >= 2) column[t - 2] -= SignedWide{digit} * d3;
    }
    int adjustment = 0;
    if (m > 0 && n >= 4 &&
        RemainderWithinDivisor(top, column[n - 2], column[n - 3], q, m, d, n, byBase, base.base)) {
        remainder = true;
    } else {
        // Columns below the last estimate take all their products now.
        for (int c = 0; c < std::min(n - 3, nn); ++c) {
            column[c] -= productsInto(c, std::max(0, c - n + 1), std::min(c, m - 1));
        }

        // The remainder in digits below the base, limbs 0 .. n - 1, and top above them.
        std::uint64_t rest[kMaxLimbs + 1];
        SignedWide carry = 0;
        const int restLimbs = std::min(n, nn);
        for (int c = 0; c < restLimbs; ++c) {
            const SignedWide v = (c == n - 1 && m > 0 ? top : column[c]) + carry;
            const FloorSplit split = SplitFloor(v, byBase, base.base);
            rest[c] = split.remainder;
            carry = split.quotient;
        }
        for (int c = restLimbs; c < n; ++c) rest[c] = 0;
        top = carry;

        // Each estimate is within about one half of the exact digit, so the remainder lies within
        // one divisor of 0 .. D - 1; settle it.
        constexpr int kMostAdjustments = 4;  // never more than one is needed; a guard, not a path
        while (top < 0 && adjustment > -kMostAdjustments) {
            AddMultipleOfDivisor(rest, top, d, n, +1, base.base);
            --adjustment;
        }
        while ((top > 0 || AtLeast(rest, d, n)) && adjustment < kMostAdjustments) {
            AddMultipleOfDivisor(rest, top, d, n, -1, base.base);
            ++adjustment;
        }
        assert(top == 0 && !AtLeast(rest, d, n));
        if (top != 0 || AtLeast(rest, d, n)) return false;
        remainder =
            remainder || std::any_of(rest, rest + n, [](std::uint64_t r) { return r != 0; });
    }

    // The quotient limbs in digits below the base, the adjustment with them: each estimate lies
    // within about one base of 0 .. B - 1, so a few comparisons carry it.
    const auto signedBase = static_cast<std::int64_t>(base.base);
    std::int64_t qCarry = adjustment;
    for (int j = 0; j < m; ++j) {
        std::int64_t v = q[j] + qCarry;
        qCarry = 0;
        while (v < 0) {
            v += signedBase;
            --qCarry;
        }
        while (v >= signedBase) {
            v -= signedBase;
            ++qCarry;
        }
        q[j] = v;
    }
    if (qCarry != 0) return false;

    // The quotient's digits, least significant limb last in the text.
    const DigitSplitter& splitter = kit.splitter;
    const int k = base.digitsPerLimb;
    std::uint8_t group[64];
    for (int j = 0; j < m; ++j) {
        const std::int64_t lowest = std::int64_t{j} * k;  // the limb's last digit, from the end
        if (lowest + k <= quotientLength) {
            // A limb inside the quotient splits straight into its place.
            splitter.Split(static_cast<std::uint64_t>(q[j]),
                           quotient + (quotientLength - lowest - k));
            continue;
        }
        if (q[j] == 0) continue;
        splitter.Split(static_cast<std::uint64_t>(q[j]),
                       group);  // group[s] is digit j k + k - 1 - s from the end
        for (int s = 0; s < k; ++s) {
            const std::int64_t fromEnd = std::int64_t{j} * k + (k - 1 - s);
            if (group[s] == 0) continue;
            if (fromEnd >= quotientLength) return false;
            quotient[quotientLength - 1 - fromEnd] = group[s];
        }
    }
    return true;
}

// Note on the division. The remainder is kept as one two-word column per limb of radix^k, each
// the exact sum of the products that land there, so the products of the quotient limbs with the
// divisor are summed column by column as in a product, with no carry running along a row and
// no product split by the base. A quotient limb is estimated in integer fixed point from the
// columns at the divisor's top, the upper ones joined into one number and the next made a
// digit, as three products with reciprocals of the divisor's top three limbs made once
// (QuotientEstimator), so that no division waits on each window: the columns below move the
// estimate by less than 2^-40, and the estimator is the nearest integer to its window's ratio
// but within 2^-39 of a half, which leaves it within a little more than one half of the exact
// quotient digit. The last limb is rounded down instead, so that the remainder comes out in
// 0 .. D - 1 but within 2^-32 D of either end, not below 0 for half the quotients, and the cut
// below can take the quotient as it stands far more often. The remainder then stays within
// about one divisor of the true partial remainder, every estimate within about one base of
// 0 .. B - 1, and every column below 2 x (limbs + 2) x B^2 < 2^127, which the choice of k keeps.
// The estimates need not be exact: the quotient and the remainder always satisfy N = Q x D + R.
// Once the last limb is estimated, the columns from n - 3 up are whole and those below can move R
// by less than 2 x (1 + n x max |q_j|) x B^(n - 3); when that cannot take R out of 0 < R < D, the
// quotient stands and the remainder is nonzero, with none of the lower columns' products
// formed (about half of them when the quotient is as long as the divisor). Otherwise the end
// forms the whole remainder and settles it into 0 .. D - 1, as an exact division needs. For
// 1024 digits by 1024 digits in radix 255 that is about 146 x 147 / 2 products, or 146 x 147.

}  // namespace ravune
