// The quotient limb of a long division's window, estimated in integer arithmetic from
// reciprocals of the divisor's top three limbs made once per division.
#pragma once

#include <cstdint>

#include "engine/internal/limbs.h"

namespace ravune {

__extension__ typedef __int128 SignedWide;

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
        // |upper| x P from bit 64 up, without the low word of its lowest product: that word
        // moves the estimate by less than 2^-64.
        const bool negative = upper < 0;
        const Wide u = negative ? Wide{0} - static_cast<Wide>(upper) : static_cast<Wide>(upper);
        const auto uh = static_cast<std::uint64_t>(u >> 64);
        const auto ul = static_cast<std::uint64_t>(u);
        const Wide hh = Wide{uh} * upperHigh_;
        const Wide hl = Wide{uh} * upperLow_;
        const Wide lh = Wide{ul} * upperHigh_;
        const Wide ll = Wide{ul} * upperLow_;
        const Wide middle =
            (ll >> 64) + static_cast<std::uint64_t>(hl) + static_cast<std::uint64_t>(lh);
        const Wide high = hh + (hl >> 64) + (lh >> 64) + (middle >> 64);
        // The product over 2^(64 + upperShift_): the term in units of 2^-63, as the others.
        const auto upperTerm = static_cast<SignedWide>(
            (high << (64 - upperShift_)) | (static_cast<std::uint64_t>(middle) >> upperShift_));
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
