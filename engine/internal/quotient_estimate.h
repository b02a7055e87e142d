// The quotient limb of a long division's window, estimated in integer arithmetic from
// reciprocals of the divisor's top three limbs made once per division.
#pragma once

#include <cstdint>

#include "engine/internal/limbs.h"

namespace ravune {

__extension__ typedef __int128 SignedWide;

// An unsigned number of four 64-bit words, the least significant first.
struct FourWords {
    std::uint64_t w[4];
};

// a x b for a and b below 2^128.
inline FourWords ProductOf(Wide a, Wide b) {
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const Wide p00 = Wide{a0} * b0;
    const Wide p01 = Wide{a0} * b1;
    const Wide p10 = Wide{a1} * b0;
    const Wide p11 = Wide{a1} * b1;
    const Wide middle =
        (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    const Wide upper = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
    return FourWords{{static_cast<std::uint64_t>(p00), static_cast<std::uint64_t>(middle),
                      static_cast<std::uint64_t>(upper),
                      static_cast<std::uint64_t>((upper >> 64) + (p11 >> 64))}};
}

// Estimates (upper x B^2 + below x B + lowest) / T for the divisor's top T = d1 x B^2 + d2 x B +
// d3 as three fixed-point products, each with a reciprocal of T scaled to its full width: the
// term of `upper` through 128 bits (the quotient limb may take 62), the two lower terms, which
// move the estimate by less than 2^9, through 64. Set-up is one 128-by-64-bit division and a
// Newton step; an estimate is six multiplications, none waiting on a division.
class QuotientEstimator {
public:
    // d1 >= 1 and d2, d3 below base, with 2^52 <= base < 2^61 (every division kit's).
    QuotientEstimator(std::uint64_t d1, std::uint64_t d2, std::uint64_t d3, std::uint64_t base);

    // The nearest integer to x = (upper x B^2 + below x B + lowest) / T, or one next to it when
    // x lies within 2^-39 of a half. Expects 0 <= below < B, |lowest| < 2^127 and |x| < 2^62.
    std::int64_t Estimate(SignedWide upper, std::uint64_t below, SignedWide lowest) const {
        return static_cast<std::int64_t>((Scaled(upper, below, lowest) + (SignedWide{1} << 62)) >>
                                         63);
    }

    // floor(x + 2^-32) for the same x, or one next to it when x + 2^-32 lies within 2^-39 of an
    // integer: the last quotient limb, which leaves the remainder in 0 .. D - 1 but where it is
    // within 2^-32 D of 0 or D, where the nearest integer leaves half the remainders below 0.
    std::int64_t EstimateFloor(SignedWide upper, std::uint64_t below, SignedWide lowest) const {
        return static_cast<std::int64_t>((Scaled(upper, below, lowest) + (SignedWide{1} << 31)) >>
                                         63);
    }

private:
    // x x 2^63, within 2^24.
    SignedWide Scaled(SignedWide upper, std::uint64_t below, SignedWide lowest) const {
        const bool negative = upper < 0;
        const Wide u = negative ? Wide{0} - static_cast<Wide>(upper) : static_cast<Wide>(upper);
        const FourWords product = ProductOf(u, (Wide{upperHigh_} << 64) | upperLow_);
        const Wide high = (Wide{product.w[3]} << 64) | product.w[2];
        // The product over 2^(64 + upperShift_): the term in units of 2^-63, as the others.
        const auto upperTerm =
            static_cast<SignedWide>((high << (64 - upperShift_)) | (product.w[1] >> upperShift_));
        const auto belowTerm = static_cast<SignedWide>((Wide{below} * belowScale_) >> belowShift_);
        // lowest's high word alone: its low word moves the estimate by less than 2^64 / B^2.
        const SignedWide lowestTerm =
            (SignedWide{static_cast<std::int64_t>(lowest >> 64)} * lowestScale_) >> lowestShift_;
        return (negative ? -upperTerm : upperTerm) + belowTerm + lowestTerm;
    }

    // Each term of the estimate is (its operand x its scale) / 2^shift in units of 2^-63.
    std::uint64_t upperHigh_;  // P = B^2 / T x 2^(127 + upperShift_), 2^127 <= P < 2^128
    std::uint64_t upperLow_;
    int upperShift_;             // 0 .. 63; the shift is 64 + upperShift_
    std::uint64_t belowScale_;   // B / T x 2^(belowShift_ + 63), 2^63 <= scale < 2^64
    int belowShift_;             // below 128
    std::uint64_t lowestScale_;  // 2^127 / T x 2^lowestShift_, at most 2^63
    int lowestShift_;            // below 128
};

}  // namespace ravune
