// Compare — the three-way comparison of two numbers through their difference.
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/internal/divide_magnitude.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

namespace {

// -1, 0 or +1 for the values of two records in canonical form (+0 and -0 are equal values).
int CompareValues(const RadixNumber& a, const RadixNumber& b, std::uint8_t radix) {
    int magnitudeOrder = 0;
    bool aZero = false;
    bool bZero = false;
    if (radix == 1) {
        // Every power of 1 is 1: the value is the digit sum.
        const auto sum = [](const RadixNumber& x) {
            return std::accumulate(x.digits, x.digits + (x.last + 1), std::int64_t{0});
        };
        const std::int64_t sa = sum(a);
        const std::int64_t sb = sum(b);
        aZero = sa == 0;
        bZero = sb == 0;
        magnitudeOrder = sa < sb ? -1 : (sa > sb ? 1 : 0);
    } else {
        // Radix 0 reads every byte as a digit, as its topDigit of 255 says.
        const int effectiveRadix = radix == 0 ? 256 : radix;
        const MagnitudeDigits ma = MagnitudeDigitsOf(a, effectiveRadix);
        const MagnitudeDigits mb = MagnitudeDigitsOf(b, effectiveRadix);
        aZero = ma.firstNonzero == ma.count;
        bZero = mb.firstNonzero == mb.count;
        magnitudeOrder = CompareMagnitudes(ma, mb);
    }
    const int signA = aZero ? 0 : (a.sign == '-' ? -1 : 1);
    const int signB = bZero ? 0 : (b.sign == '-' ? -1 : 1);
    if (signA != signB) return signA < signB ? -1 : 1;
    return signA < 0 ? -magnitudeOrder : magnitudeOrder;
}

}  // namespace

// The sign of the difference decides where Subtract delivers it; a zero difference, which only
// equal values of different forms give, answers +1 whatever its sign (-0 - +0 is -0). Where
// Subtract refuses, the values decide, equal ones again +1.
std::int32_t RadixArithmetic::Compare(const RadixNumber& a, const RadixNumber& b) const {
    if (Equals(a, b) == 0) return 0;
    const RadixNumber difference = Subtract(a, b);
    if (difference.overflow == kNoOverflow) {
        const bool zero = std::all_of(difference.digits + difference.first,
                                      difference.digits + (difference.last + 1),
                                      [](std::uint8_t d) { return d == 0; });
        return zero || difference.sign == '+' ? 1 : -1;
    }
    return CompareValues(Normalize(a), Normalize(b), radix) < 0 ? -1 : 1;
}

}  // namespace ravune
