// Normalize — bring a record into canonical form; Equals — compare canonical forms.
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

bool IsZeroMagnitude(const RadixNumber& x) {
    for (std::int32_t i = x.first; i <= x.last; ++i) {
        if (x.digits[i] != 0) return false;
    }
    return true;
}

void NormalizeInPlace(RadixNumber& x) {
    if (x.last < x.first) {
        // An empty span is the value zero: it keeps the zeros in front of it, or one zero digit
        // when there are none.
        if (x.first == 0) {
            x.digits[0] = 0;
            x.last = 0;
        } else {
            x.last = x.first - 1;
        }
    }
    // The span starts at position 0; the positions in front of it are zeros.
    if (x.first > 0) std::memset(x.digits, 0, static_cast<std::size_t>(x.first));
    x.first = 0;

    // Leading zeros of the integer part, never the first fraction digit or the last.
    std::int32_t k = 0;
    if (x.point > 0) {
        while (x.digits[k] == 0 && k != x.last && k != x.point) ++k;
    }
    // Trailing zeros of the fraction, never below the point or below k + 1.
    std::int32_t m = x.last;
    if (x.last > x.point) {
        while (x.digits[m] == 0 && m > k + 1 && m > x.point) --m;
    }
    // Rebase; a move resets the overflow mark as every Shift does.
    if (k > 0) {
        std::memmove(x.digits, x.digits + k, static_cast<std::size_t>(m - k + 1));
        x.overflow = kNoOverflow;
    }
    x.last = m - k;
    x.point -= k;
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
