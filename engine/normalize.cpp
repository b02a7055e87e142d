// Normalize — bring a record into canonical form; Equals — compare canonical forms.
#include <algorithm>
#include <cstring>

#include "engine/internal/canonical_form.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

RadixNumber RadixArithmetic::Normalize(const RadixNumber& x) const {
    RadixNumber canonical;
    NormalizedCopy(x, canonical);
    return canonical;
}

void CopySpan(const RadixNumber& x, RadixNumber& out) {
    out.sign = x.sign;
    out.first = x.first;
    out.last = x.last;
    out.point = x.point;
    out.overflow = x.overflow;
    if (x.last >= x.first) {
        std::memcpy(out.digits + x.first, x.digits + x.first,
                    static_cast<std::size_t>(x.last - x.first + 1));
    }
}

void NormalizedCopy(const RadixNumber& x, RadixNumber& out) {
    if (!IsWellFormed(x)) {
        MakeZeroRecord(out, kMalformedOperand);
        return;
    }
    CopySpan(x, out);
    NormalizeInPlace(out);
}

CanonicalBounds CanonicalBoundsOf(const RadixNumber& x) {
    // An empty span is the value zero: it keeps the zeros in front of it, or one zero digit
    // when there are none.
    const bool empty = x.last < x.first;
    const std::int32_t last = empty ? std::max(x.first - 1, 0) : x.last;
    const auto digit = [&](std::int32_t i) -> std::uint8_t {
        return empty || i < x.first ? 0 : x.digits[i];
    };
    // Leading zeros of the integer part, never the first fraction digit or the last.
    std::int32_t k = 0;
    if (x.point > 0) {
        while (digit(k) == 0 && k != last && k != x.point) ++k;
    }
    // Trailing zeros of the fraction, never below the point or below k + 1.
    std::int32_t m = last;
    if (last > x.point) {
        while (digit(m) == 0 && m > k + 1 && m > x.point) --m;
    }
    return {k, m};
}

void NormalizeInPlace(RadixNumber& x) {
    const CanonicalBounds canonical = CanonicalBoundsOf(x);
    const std::int32_t length = canonical.to - canonical.from + 1;
    // The canonical digits start with the zeros in front of the span (all of them for an empty
    // span), then the span's own digits.
    const std::int32_t zeros =
        x.last < x.first ? length : std::clamp(x.first - canonical.from, 0, length);
    if (canonical.from + zeros != zeros) {
        std::memmove(x.digits + zeros, x.digits + canonical.from + zeros,
                     static_cast<std::size_t>(length - zeros));
    }
    if (zeros > 0) std::memset(x.digits, 0, static_cast<std::size_t>(zeros));
    // A move resets the overflow mark as every Shift does.
    if (canonical.from > 0) x.overflow = kNoOverflow;
    x.first = 0;
    x.last = canonical.to - canonical.from;
    x.point -= canonical.from;
}

std::int32_t RadixArithmetic::Equals(const RadixNumber& a, const RadixNumber& b) const {
    RadixNumber an;
    RadixNumber bn;
    NormalizedCopy(a, an);
    NormalizedCopy(b, bn);
    const bool same = an.last == bn.last && an.point == bn.point && an.sign == bn.sign &&
                      std::memcmp(an.digits, bn.digits, static_cast<std::size_t>(an.last + 1)) == 0;
    return same ? 0 : -2;
}

}  // namespace ravune
