// The form a product takes when nothing is cut: how many fraction digits its canonical record
// keeps, decided by the partial products d x B x radix^w that schoolbook multiplication sums.
#pragma once

#include <cstdint>

#include "engine/radix_number.h"

namespace ravune {

// The outermost nonzero digits of a record's span; first > last when every digit is 0.
struct NonzeroSpan {
    std::int32_t first;
    std::int32_t last;
    bool IsZero() const { return first > last; }
};
NonzeroSpan NonzeroSpanOf(const RadixNumber& x);

// Answers, for the multiplicand B and a digit d, where d x B stands once formed two positions
// after B and brought into canonical form, without forming it.
class PartialProducts {
public:
    // b: a well-formed record with a nonzero span, every digit below the radix (2 to 255).
    PartialProducts(const RadixNumber& b, NonzeroSpan span, std::uint32_t radix);

    // The fraction length of the canonical form of d x B x radix^weight, written as the sum of
    // partial products writes it (B's own fraction length, canonical, then the point moved by
    // the weight, canonical again); 2 stands for 2 or more, whose canonical forms agree.
    std::int32_t FractionLength(std::uint32_t d, std::int32_t weight);

private:
    bool CarriesOut(std::uint32_t d);             // d x B has a digit in front of B's first
    std::int32_t TrailingZeros(std::uint32_t d);  // zeros at the end of d x B, from B's last
    bool ReachesNextPower(std::uint32_t d) const;

    const RadixNumber& b_;
    NonzeroSpan span_;
    std::uint32_t radix_;
    std::int32_t smallestCarryingDigit_ = -1;  // d0: d x B carries out exactly when d >= d0
    std::int16_t trailingZeros_[256];          // -1 until asked for, digits below the radix
};

// The fraction length of the product A x B's canonical form when nothing is cut: the largest
// among its partial products, one for each nonzero digit of A (at least 0 for a negative B,
// whose first partial product meets the zero record's none); 2 stands for 2 or more. Both
// spans nonzero, every digit below the radix.
std::int32_t ProductFractionLength(const RadixNumber& a, NonzeroSpan aSpan, const RadixNumber& b,
                                   NonzeroSpan bSpan, std::uint32_t radix);

}  // namespace ravune
