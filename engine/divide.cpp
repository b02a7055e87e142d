// Divide — the quotient cut after its last position, never rounded.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/internal/canonical_form.h"
#include "engine/internal/divide_long_division.h"
#include "engine/internal/divide_magnitude.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

namespace {

// p, the number of quotient positions before the point. A divisor w below 1/radix is scaled by
// the radix (the dividend z with it) until its leading digit is nonzero; each scaling is taken
// in value, with the point that Multiply's product by the radix constant has: the number of
// integer digits of a product of 1 or more, 0 below 1, and 1 (the zero record's) for zero.
std::int64_t QuotientIntegerPositions(const MagnitudeDigits& z, const MagnitudeDigits& w) {
    if (CanonicalLeadingDigit(w) != 0) {
        return std::int64_t{CanonicalPoint(z)} - CanonicalPoint(w) + 1;
    }
    // w is below 1/radix; `passes` scalings bring it to [1/radix, 1), where its point is 0.
    const std::int64_t passes = -std::int64_t{LeadingExponent(w)};
    std::int64_t zPoint = 1;
    if (z.firstNonzero < z.count) {
        zPoint = std::max<std::int64_t>(0, LeadingExponent(z) + passes);
    }
    return zPoint + 1;
}

// Long division with an exact remainder gives every position the digit of the exact
// quotient |A| / |B|. The quotient has p positions before the point, then fraction positions
// up to digitLimit - |p| - 2, then one position holding 0; p counts from the operands' points
// once a divisor below 1/radix is scaled up by the radix (the dividend with it). The scaling is
// taken in value, each pass with the point a product by the radix would have (integer digit
// count; 0 below 1; 1 for zero), so a scaled zero dividend has p = 2, which at digitLimit 1 and
// 2 is refused like every p >= digitLimit, with kQuotientDoesNotFit. Radix 1 has no digit but 0,
// so every divisor is zero there. Digits at or above the radix are carried into the digits in
// front of them first.
// Writes the quotient into y and whether it is cut into `cut`.
void DivideInto(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b,
                RadixNumber& y, bool& cut) {
    MakeZeroRecord(y);
    cut = false;
    const std::uint8_t radix = engine.radix;
    const std::int32_t digitLimit = engine.digitLimit;
    if (const std::int32_t refusal = RefusalCode(engine, a, b); refusal != kNoOverflow) {
        y.overflow = refusal;
        return;
    }
    const bool zeroDivisor = radix == 1 || std::all_of(b.digits + b.first, b.digits + (b.last + 1),
                                                       [](std::uint8_t d) { return d == 0; });
    if (zeroDivisor) {
        y.overflow = kZeroDivisor;
        return;
    }

    const MagnitudeDigits z = MagnitudeDigitsOf(a, radix);
    const MagnitudeDigits w = MagnitudeDigitsOf(b, radix);
    const std::int64_t p = QuotientIntegerPositions(z, w);
    if (p >= digitLimit) {
        y.overflow = kQuotientDoesNotFit;
        return;
    }
    const std::int64_t end =
        std::int64_t{digitLimit} - std::llabs(p) - 1;  // the fraction positions end before it
    const auto computed =
        static_cast<std::int32_t>(p > 0 ? std::max(p, end) : std::max<std::int64_t>(end, 0));

    // y: the computed positions, then one position holding 0 as its last.
    y.sign = '+';
    y.first = 0;
    y.last = computed;
    y.point = static_cast<std::int32_t>(p);
    y.overflow = kNoOverflow;
    y.digits[computed] = 0;
    if (z.firstNonzero < z.count && computed > 0) {
        // z / w * radix^(computed - p) as an integer of `computed` digits, from the nonzero
        // stretches: z = (its stretch) * radix^(z.point - 1 - z.lastNonzero), likewise w.
        const std::int64_t zeros = (std::int64_t{z.point} - 1 - z.lastNonzero) -
                                   (std::int64_t{w.point} - 1 - w.lastNonzero) + computed - p;
        const bool fits =
            TruncatedQuotient(z.digits + z.firstNonzero, z.lastNonzero - z.firstNonzero + 1, zeros,
                              w.digits + w.firstNonzero, w.lastNonzero - w.firstNonzero + 1, radix,
                              y.digits, computed, cut);
        // z / w < radix^p always holds, so this is a guard, not a path.
        if (!fits) {
            MakeZeroRecord(y, kQuotientDoesNotFit);
            cut = false;
            return;
        }
    } else {
        std::memset(y.digits, 0, static_cast<std::size_t>(computed));
        cut = z.firstNonzero < z.count;  // no position for a nonzero quotient
    }
    // With p < 0 the digits move |p| places back, ending at digitLimit - 1; when end < 0 there is
    // no room and the unmoved zero stands.
    if (p < 0) ShiftInPlace(y, static_cast<std::int32_t>(-p), digitLimit);
    // A point past what a record may hold (far operand points that do not cancel) leaves the
    // zero record, as Normalize answers a malformed one.
    if (IsWellFormed(y)) {
        NormalizeInPlace(y);
    } else {
        MakeZeroRecord(y);
    }
    y.sign = a.sign == b.sign ? '+' : '-';
    y.overflow = kNoOverflow;
}

}  // namespace

RadixArithmetic::Quotient RadixArithmetic::DivideWithCut(const RadixNumber& a,
                                                         const RadixNumber& b) const {
    // One quotient record, written in place on every path, so that nothing copies it whole.
    Quotient quotient;
    DivideInto(*this, a, b, quotient.value, quotient.cut);
    return quotient;
}

RadixNumber RadixArithmetic::Divide(const RadixNumber& a, const RadixNumber& b) const {
    RadixNumber quotient;
    bool cut;
    DivideInto(*this, a, b, quotient, cut);
    return quotient;
}

}  // namespace ravune
