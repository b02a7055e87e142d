// The quotient-limb estimator's reciprocals of the divisor's top three limbs.
#include "engine/internal/quotient_estimate.h"

#include <bit>
#include <cassert>

namespace ravune {

QuotientEstimator::QuotientEstimator(std::uint64_t d1, std::uint64_t d2, std::uint64_t d3,
                                     std::uint64_t base) {
    assert(d1 >= 1 && d1 < base && d2 < base && d3 < base);
    assert(base >= (std::uint64_t{1} << 52) && base < (std::uint64_t{1} << 61));
    const Wide square = Wide{base} * base;
    // T = high x 2^128 + low.
    const Wide p0 = Wide{d1} * static_cast<std::uint64_t>(square);
    const Wide p1 = Wide{d1} * static_cast<std::uint64_t>(square >> 64);
    Wide low = p0 + (p1 << 64);
    auto high = static_cast<std::uint64_t>(p1 >> 64) + (low < p0 ? 1 : 0);
    const Wide lower = Wide{d2} * base + d3;
    low += lower;
    high += low < lower ? 1 : 0;
    // B^2 <= T < B^3: 105 .. 183 bits.
    const int bits = high != 0 ? 128 + std::bit_width(high)
                               : 128 - std::countl_zero(static_cast<std::uint64_t>(low >> 64));

    // Tn = T x 2^(128 - bits) cut to an integer, 2^127 <= Tn < 2^128.
    const Wide tn =
        bits <= 128 ? low << (128 - bits) : (Wide{high} << (256 - bits)) | (low >> (bits - 128));
    // R within 2^-122 of 2^254 / Tn: x0 = 2^64 + v = floor((2^128 - 1) / th), within 2^-62 of
    // 2^128 / Tn x 2^64, and one Newton step R = x0 2^62 + x0 F / 2^130, F = 2^192 - Tn x0.
    const auto th = static_cast<std::uint64_t>(tn >> 64);
    const auto tl = static_cast<std::uint64_t>(tn);
    const auto v = static_cast<std::uint64_t>(~Wide{0} / th);
    const Wide a = Wide{tl} * v;
    const Wide b = Wide{th} * v;
    // Tn x0 = Tn 2^64 + b 2^64 + a, modulo 2^192, as three words t0, t1, t2.
    const auto t0 = static_cast<std::uint64_t>(a);
    const Wide word1 = (a >> 64) + static_cast<std::uint64_t>(b) + tl;
    const auto t1 = static_cast<std::uint64_t>(word1);
    const auto t2 = static_cast<std::uint64_t>((word1 >> 64) + (b >> 64) + th);
    // F = 2^192 - Tn x0, |F| < 2^130: the two's complement of t, whose words 1 and 2 are
    // enough for F / 2^67.
    const std::uint64_t borrow = t0 != 0 ? 1 : 0;
    const std::uint64_t f1 = 0 - t1 - borrow;
    const std::uint64_t f2 = 0 - t2 - (t1 != 0 || borrow != 0 ? 1 : 0);
    const auto scaledF =
        static_cast<std::int64_t>(static_cast<SignedWide>((Wide{f2} << 64) | f1) >> 3);
    // x0 F / 2^130 = (F / 2^67) (2^64 + v) / 2^63.
    const SignedWide correction =
        2 * SignedWide{scaledF} + ((SignedWide{scaledF} * static_cast<SignedWide>(v)) >> 63);
    const auto reciprocal =
        static_cast<Wide>(static_cast<SignedWide>((Wide{1} << 126) + (Wide{v} << 62)) + correction);
    // 1 / T = R x 2^-(126 + bits). Each term below is in units of 2^-63 of the estimate.

    // upper x B^2 / T = upper x P x 2^-(64 + upperShift_), with P the top 128 bits of R B^2,
    // which lies in (2^230, 2^248]: its top word holds 39 to 56 bits.
    const FourWords rSquare = ProductOf(reciprocal, square);
    const int upperTopBits = std::bit_width(rSquare.w[3]);
    assert(upperTopBits >= 1 && upperTopBits < 64);
    upperHigh_ = (rSquare.w[3] << (64 - upperTopBits)) | (rSquare.w[2] >> upperTopBits);
    upperLow_ = (rSquare.w[2] << (64 - upperTopBits)) | (rSquare.w[1] >> upperTopBits);
    upperShift_ = bits - upperTopBits - 65;
    assert(upperShift_ >= 0 && upperShift_ <= 63);

    // below x B / T = below x (top 64 bits of R B) x 2^-belowShift_, R B in (2^178, 2^188].
    const auto rLow = static_cast<std::uint64_t>(reciprocal);
    const auto rHigh = static_cast<std::uint64_t>(reciprocal >> 64);
    const Wide lowProduct = Wide{rLow} * base;
    const Wide highProduct = Wide{rHigh} * base + (lowProduct >> 64);
    const auto rBaseMiddle = static_cast<std::uint64_t>(highProduct);
    const auto rBaseTop = static_cast<std::uint64_t>(highProduct >> 64);
    const int belowTopBits = std::bit_width(rBaseTop);
    assert(belowTopBits >= 1 && belowTopBits < 64);
    belowScale_ = (rBaseTop << (64 - belowTopBits)) | (rBaseMiddle >> belowTopBits);
    belowShift_ = bits - belowTopBits - 1;
    assert(belowShift_ >= 0 && belowShift_ <= 127);

    // lowest / T = (lowest / 2^64) x (R / 2^64) x 2^-lowestShift_.
    lowestScale_ = static_cast<std::uint64_t>(reciprocal >> 64);
    lowestShift_ = bits - 65;
    assert(lowestShift_ >= 0 && lowestShift_ <= 127);
}

}  // namespace ravune
