// The form of a product that nothing cuts, from the forms of its partial products.
#include "engine/internal/product_form.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace ravune {

NonzeroSpan NonzeroSpanOf(const RadixNumber& x) {
    std::int32_t first = x.first;
    while (first <= x.last && x.digits[first] == 0) ++first;
    if (first > x.last) return NonzeroSpan{x.first, x.first - 1};
    std::int32_t last = x.last;
    while (x.digits[last] == 0) --last;
    return NonzeroSpan{first, last};
}

PartialProducts::PartialProducts(const RadixNumber& b, NonzeroSpan span, std::uint32_t radix)
    : b_(b), span_(span), radix_(radix) {
    assert(!span.IsZero() && radix >= 2 && radix <= 255);
    // Only digits below the radix are asked about: a product at 64 digits should not pay
    // for clearing all 256 entries.
    std::fill(trailingZeros_, trailingZeros_ + radix, std::int16_t{-1});
}

// d x 0.b[first] b[first+1] ... >= 1. The digits after the first settle it unless the gap to
// the next integer, scaled by the radix at each digit, stays between 1 and d - 1.
bool PartialProducts::ReachesNextPower(std::uint32_t d) const {
    const auto radix = static_cast<std::int32_t>(radix_);
    const auto factor = static_cast<std::int32_t>(d);
    std::int32_t gap = radix - factor * b_.digits[span_.first];
    if (gap <= 0) return true;
    for (std::int32_t j = span_.first + 1; j <= span_.last; ++j) {
        if (gap >= factor) return false;  // d x 0.b[j]... stays below d
        gap = gap * radix - factor * b_.digits[j];
        if (gap <= 0) return true;
    }
    return false;
}

bool PartialProducts::CarriesOut(std::uint32_t d) {
    if (smallestCarryingDigit_ < 0) {
        // Monotone in d: the smallest carrying digit by bisection, radix when none carries.
        std::uint32_t low = 1;
        std::uint32_t high = radix_;
        while (low < high) {
            const std::uint32_t middle = (low + high) / 2;
            if (ReachesNextPower(middle)) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        smallestCarryingDigit_ = static_cast<std::int32_t>(low);
    }
    return static_cast<std::int32_t>(d) >= smallestCarryingDigit_;
}

std::int32_t PartialProducts::TrailingZeros(std::uint32_t d) {
    assert(d < radix_);
    if (trailingZeros_[d] >= 0) return trailingZeros_[d];
    // d below the radix keeps this short: B's last digit is nonzero, so d x B ends in at most
    // about log2(d) + 1 zeros.
    std::int32_t zeros = 0;
    std::uint32_t carry = 0;
    for (std::int32_t j = span_.last; j >= span_.first; --j) {
        const std::uint32_t v = d * b_.digits[j] + carry;
        carry = v / radix_;
        if (v != carry * radix_) break;
        ++zeros;
    }
    trailingZeros_[d] = static_cast<std::int16_t>(zeros);
    return zeros;
}

std::int32_t PartialProducts::FractionLength(std::uint32_t d, std::int32_t weight) {
    // d x B stands at B's positions plus two; Normalize keeps positions from .. to of it:
    // leading integer zeros and trailing fraction zeros go, never the first fraction digit nor
    // the position after the first kept one.
    const std::int32_t point = b_.point + 2;
    const std::int32_t last = b_.last + 2;
    const std::int32_t top = span_.first + 2 - (CarriesOut(d) ? 1 : 0);
    const std::int32_t low = span_.last + 2 - TrailingZeros(d);
    const std::int32_t from = point <= 0 ? 0 : std::min(top, point);
    const std::int32_t to = last <= point ? last : std::min(last, std::max({low, from + 1, point}));
    const std::int32_t normalLast = to - from;
    const std::int32_t placedPoint = point - from + weight;

    // Moved to a point below 0 it is moved back to point 0, where two positions always stay.
    if (placedPoint < 0) return 2;
    if (normalLast < placedPoint) return normalLast - placedPoint + 1;
    if (normalLast == placedPoint) return 1;
    // A second fraction digit stays when no integer digit is nonzero or a nonzero digit lies
    // at radix^-2 or lower.
    const std::int32_t topExponent = point - 1 - top + weight;
    const std::int32_t lowExponent = point - 1 - low + weight;
    return topExponent < 0 || lowExponent <= -2 ? 2 : 1;
}

std::int32_t ProductFractionLength(const RadixNumber& a, NonzeroSpan aSpan, const RadixNumber& b,
                                   NonzeroSpan bSpan, std::uint32_t radix) {
    PartialProducts partials(b, bSpan, radix);
    std::int32_t length = b.sign == '-' ? 0 : std::numeric_limits<std::int32_t>::min();
    // The least significant digits give the longest fractions: most products settle at once.
    for (std::int32_t i = aSpan.last; i >= aSpan.first && length < 2; --i) {
        const std::uint32_t d = a.digits[i];
        if (d != 0) length = std::max(length, partials.FractionLength(d, a.point - 1 - i));
    }
    return length;
}

}  // namespace ravune
