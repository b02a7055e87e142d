// Multiply — schoolbook multiplication with partial products cut at the digit limit.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/internal/multiply_multiplicand.h"
#include "engine/internal/multiply_radix_divider.h"
#include "engine/internal/multiply_sum.h"
#include "engine/radix_arithmetic.h"
#include "engine/internal/record_checks.h"

namespace {

// What becomes of d x B x radix^weight: which of B's digits count, whether a cut passes a
// carry in, and the fraction length of its canonical form, as the record steps leave it.
struct Placement {
    bool vanishes;                // the cut dropped every nonzero digit
    std::int32_t lastKept;        // B's last position whose product with d counts
    std::int32_t cutCarryFrom;    // with a cut, B's first dropped position; otherwise -1
    std::int32_t fractionLength;  // 2 stands for 2 or more: their canonical forms agree
};

// The record steps: d x B formed two positions after B's, brought into canonical form, its
// point moved by the weight and, when the point turns negative, moved back to 0 with the k
// least significant digits dropped where they would pass the digit limit. The digit positions
// of d x B follow from B's nonzero ends, d x B's carry out and its trailing zeros.
Placement Place(const Multiplicand& b, std::int32_t bPoint, std::int32_t bLast, std::int32_t weight,
                std::int32_t digitLimit) {
    const std::int32_t point = bPoint + 2;
    const std::int32_t last = bLast + 2;
    const std::int32_t top = b.FirstNonzero() + 2 - (b.CarriesOut() ? 1 : 0);
    const std::int32_t low = b.LastNonzero() + 2 - b.TrailingZeros();
    // The canonical form keeps positions from .. to: leading integer zeros and trailing
    // fraction zeros go, but never the first fraction digit nor the one after the first kept.
    const std::int32_t from = point <= 0 ? 0 : std::min(top, point);
    const std::int32_t to = last <= point ? last : std::min(last, std::max({low, from + 1, point}));
    const std::int32_t normalLast = to - from;
    const std::int32_t placedPoint = point - from + weight;

    Placement placed{false, b.LastNonzero(), -1, 2};
    if (placedPoint < 0) {
        const std::int32_t drop = -placedPoint;
        if (normalLast + drop >= digitLimit) {
            const std::int32_t keptTo = to - drop;
            if (keptTo < top) {
                placed.vanishes = true;
                return placed;
            }
            placed.lastKept = std::min(b.LastNonzero(), keptTo - 2);
            placed.cutCarryFrom = keptTo - 1;
        }
        return placed;  // its point is 0 and it holds two or more positions
    }
    if (normalLast < placedPoint) {
        placed.fractionLength = normalLast - placedPoint + 1;
    } else if (normalLast == placedPoint) {
        placed.fractionLength = 1;
    } else {
        // A second fraction digit stays when no integer digit is nonzero or a nonzero digit
        // lies at radix^-2 or lower.
        const std::int32_t topExponent = point - 1 - top + weight;
        const std::int32_t lowExponent = point - 1 - low + weight;
        placed.fractionLength = topExponent < 0 || lowExponent <= -2 ? 2 : 1;
    }
    return placed;
}

// The multiplier's nonzero digits grouped by value, each group listing its positions.
struct MultiplierDigits {
    std::int32_t firstNonzero = -1;
    std::int32_t lastNonzero = -1;
    std::int32_t groupStart[257];
    std::int16_t positions[kDigitCapacity];
};

void GroupMultiplierDigits(const RadixNumber& a, std::uint32_t radix, MultiplierDigits& out) {
    std::int32_t count[256] = {};
    for (std::int32_t i = a.first; i <= a.last; ++i) {
        const std::uint32_t d = a.digits[i] < radix ? a.digits[i] : a.digits[i] % radix;
        if (d == 0) continue;
        ++count[d];
        if (out.firstNonzero < 0) out.firstNonzero = i;
        out.lastNonzero = i;
    }
    out.groupStart[0] = 0;
    for (std::int32_t d = 0; d < 256; ++d) out.groupStart[d + 1] = out.groupStart[d] + count[d];
    std::int32_t next[256];
    std::copy(out.groupStart, out.groupStart + 256, next);
    for (std::int32_t i = a.first; i <= a.last; ++i) {
        const std::uint32_t d = a.digits[i] < radix ? a.digits[i] : a.digits[i] % radix;
        if (d != 0) out.positions[next[d]++] = static_cast<std::int16_t>(i);
    }
}

}  // namespace

// The partial products go into one column array without carries, and each one's place, cut
// and form come from B's ends (see the note at the end), so no record is copied per digit.
//
// Where the steps leave a product open — B has no room for its two carry positions
// (b.last + 2 >= digitLimit) or the running sum outgrows the digit limit — the product is still
// the exact sum of the partial products, each formed in full and cut as usual, in the canonical
// form the running sum reaches with room enough; its last position is then lowered to
// digitLimit - 1 when it lies beyond, and the form taken again. It is never a silent zero.
RadixNumber RadixArithmetic::Multiply(RadixNumber a, RadixNumber b) const {
    if (auto refused = RefusalBeforeWork(*this, a, b)) return *refused;
    if (a.point + b.point >= digitLimit) return ZeroRecord(kProductDoesNotFit);
    const char sign = a.sign == b.sign ? '+' : '-';

    const RadixDivider divider(radix);
    Multiplicand multiplicand(b, divider);
    MultiplierDigits multiplier;
    GroupMultiplierDigits(a, radix, multiplier);
    if (multiplicand.IsZero() || multiplier.firstNonzero < 0) {
        RadixNumber zero = ZeroRecord();
        zero.sign = sign;
        return zero;
    }

    const auto exponentOf = [&](std::int32_t bPosition, std::int32_t aPosition) {
        return (b.point - 1 - bPosition) + (a.point - 1 - aPosition);
    };
    ProductSum sum(exponentOf(multiplicand.LastNonzero(), multiplier.lastNonzero),
                   exponentOf(multiplicand.FirstNonzero(), multiplier.firstNonzero) + 1, divider);

    // A negative B meets the zero record's 0 fraction digits in the first subtraction of the
    // running sum; a positive B's first partial product passes the zero rule unchanged.
    std::int32_t fractionLength = b.sign == '-' ? 0 : std::numeric_limits<std::int32_t>::min();
    for (std::uint32_t d = 1; d < radix; ++d) {
        const std::int32_t begin = multiplier.groupStart[d];
        const std::int32_t end = multiplier.groupStart[d + 1];
        if (begin == end) continue;
        multiplicand.SelectDigit(d);
        for (std::int32_t g = begin; g < end; ++g) {
            const std::int32_t i = multiplier.positions[g];
            const Placement placed =
                Place(multiplicand, b.point, b.last, a.point - 1 - i, digitLimit);
            if (placed.vanishes) continue;
            const std::int32_t first = multiplicand.FirstNonzero();
            sum.AddMultiple(d, multiplicand.Digits() + first, placed.lastKept - first + 1,
                            exponentOf(first, i));
            if (placed.cutCarryFrom >= 0) {
                const std::uint32_t carry = multiplicand.CarryFrom(placed.cutCarryFrom);
                if (carry != 0) sum.AddAt(carry, exponentOf(placed.cutCarryFrom - 1, i));
            }
            fractionLength = std::max(fractionLength, placed.fractionLength);
        }
    }
    return sum.CanonicalRecord(sign, fractionLength, digitLimit);
}

// Note: why the column sum gives the records of the running sum.
//
// Every partial product carries B's sign, so the running sum only grows in magnitude. The
// canonical form of a sum built by Add depends on nothing but its value and the fraction
// length of the frame it was written in, the larger of the two operands' fraction lengths;
// and for fraction lengths of 2 or more that form no longer depends on the length. Folding
// the partial products in one by one therefore gives the value's canonical form for the
// longest fraction among them (or 0, the zero record's, for a negative B, whose first partial
// product goes through the subtraction from the zero record). Partial products that lose all
// their digits in the cut are zeros and change nothing. The order of the partial products does
// not matter, which lets equal digits of A share their carry information.
//
// A cut keeps the digits of d x B down to some position: the products d x b[j] above it plus
// the carry that the dropped digits pass in, floor(d x 0.b[c]...), which Multiplicand finds
// by a short scan from the cut down, or from the whole carry chain of d x B when the scan runs
// long.
