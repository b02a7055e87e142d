// Add and Subtract — exact signed addition and subtraction within the digit limit.
//
// Every sign combination reduces to a magnitude addition or subtraction of two canonical
// operands lined up at a common point with one carry position in front, the result's sign
// given. Each operand's canonical form is spread over the lined-up positions once, so that the
// column pass reads plain arrays, and the columns land where the result's canonical form keeps
// them. Only the positions in use are copied or swept: a record is over a thousand bytes, a
// typical number a few dozen digits.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/internal/canonical_form.h"
#include "engine/internal/digit_strings.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

namespace {

// An operand's canonical form read in place, without a copy: its digits are those of x's
// positions from .. from + last, a position outside x's span reading 0.
struct Canonical {
    const RadixNumber& x;
    std::int32_t from;
    std::int32_t last;
    std::int32_t point;
    bool negative;  // any sign character but '-' reads as '+'; the engine writes no other
};

Canonical CanonicalOf(const RadixNumber& x) {
    const CanonicalBounds bounds = CanonicalBoundsOf(x);
    return {x, bounds.from, bounds.to - bounds.from, x.point - bounds.from, x.sign == '-'};
}

// The positions of x's span that the canonical digits hold: begin .. end, none when end < begin.
struct HeldSpan {
    std::int32_t begin;
    std::int32_t end;
};
HeldSpan HeldSpanOf(const Canonical& c) {
    return {std::max(c.from, c.x.first), std::min(c.from + c.last, c.x.last)};
}

bool IsZero(const Canonical& c) {
    const HeldSpan held = HeldSpanOf(c);
    if (held.end < held.begin) return true;
    return std::all_of(c.x.digits + held.begin, c.x.digits + (held.end + 1),
                       [](std::uint8_t d) { return d == 0; });
}

// Where two canonical operands stand once lined up: P + 1 is their common point, position 0
// the carry position, and an operand's digit i lands at position i + offset.
struct Alignment {
    std::int32_t offsetA;
    std::int32_t offsetB;
    std::int32_t last;   // the larger last position of the two aligned operands
    std::int32_t point;  // P + 1
};

// Lines a and b up; nothing when an operand would reach digitLimit, which is exactly when
// P + max(fraction lengths) >= digitLimit.
std::optional<Alignment> LineUp(const RadixArithmetic& engine, const Canonical& a,
                                const Canonical& b) {
    const std::int32_t p = std::max(a.point, b.point);
    const Alignment lined{1 + p - a.point, 1 + p - b.point,
                          std::max(a.last + 1 + p - a.point, b.last + 1 + p - b.point), p + 1};
    if (lined.last >= engine.digitLimit) return std::nullopt;
    return lined;
}

// c's digits at their lined-up positions 0 .. last of out, zeros elsewhere.
void Spread(const Canonical& c, std::int32_t offset, std::int32_t last, std::uint8_t* out) {
    std::memset(out, 0, static_cast<std::size_t>(last + 1));
    const HeldSpan held = HeldSpanOf(c);
    if (held.begin <= held.end) {
        std::memcpy(out + offset + (held.begin - c.from), c.x.digits + held.begin,
                    static_cast<std::size_t>(held.end - held.begin + 1));
    }
}

// The canonical form of c with another sign.
void WriteCanonical(const Canonical& c, char sign, RadixNumber& out) {
    out.sign = sign;
    out.first = 0;
    out.last = c.last;
    out.point = c.point;
    out.overflow = kNoOverflow;
    Spread(c, 0, c.last, out.digits);
}

// The carry out of the front position of x + y over positions 1 .. last: the first column
// whose digits do not sum to the top digit decides it, whatever carry comes into that column.
unsigned FrontCarry(const std::uint8_t* x, const std::uint8_t* y, std::int32_t last,
                    unsigned radix) {
    for (std::int32_t p = 1; p <= last; ++p) {
        const unsigned s = x[p] + y[p];
        if (s != radix - 1) return s > radix - 1 ? 1 : 0;
    }
    return 0;
}

// Frames r for the columns 1 .. lined.last and returns where they go. The carry position 0 is
// left out when it would hold a 0 that the canonical form drops, an integer position always
// being dropped there, so that no column is moved afterwards.
std::uint8_t* FrameResult(const Alignment& lined, char sign, unsigned carry, RadixNumber& r) {
    r.sign = sign;
    r.first = 0;
    r.overflow = kNoOverflow;
    const bool dropCarryPosition = carry == 0 && lined.point > 0;
    r.last = lined.last - (dropCarryPosition ? 1 : 0);
    r.point = lined.point - (dropCarryPosition ? 1 : 0);
    if (dropCarryPosition) return r.digits;
    r.digits[0] = static_cast<std::uint8_t>(carry);
    return r.digits + 1;
}

// |a| + |b| with the given sign; an overflowed sum is the zero record with kSumDoesNotFit and
// that sign too.
void MagnitudeAdd(const RadixArithmetic& engine, const Canonical& a, const Canonical& b, char sign,
                  RadixNumber& r) {
    // A zero operand hands back the other one: no alignment, no capacity check.
    if (IsZero(a)) return WriteCanonical(b, sign, r);
    if (IsZero(b)) return WriteCanonical(a, sign, r);
    const auto lined = LineUp(engine, a, b);
    if (!lined) {
        MakeZeroRecord(r, kSumDoesNotFit);
        r.sign = sign;
        return;
    }

    std::uint8_t augend[kDigitCapacity];
    std::uint8_t addend[kDigitCapacity];
    Spread(a, lined->offsetA, lined->last, augend);
    Spread(b, lined->offsetB, lined->last, addend);
    const unsigned carry = FrontCarry(augend, addend, lined->last, engine.radix);
    std::uint8_t* const columns = FrameResult(*lined, sign, carry, r);
    [[maybe_unused]] const unsigned carried =
        AddDigitStrings(augend + 1, addend + 1, lined->last, engine.radix, columns);
    assert(carried == carry);
    NormalizeInPlace(r);
}

// |a| - |b|; the result's sign tells which magnitude was larger.
void MagnitudeSubtract(const RadixArithmetic& engine, const Canonical& a, const Canonical& b,
                       RadixNumber& r) {
    const auto lined = LineUp(engine, a, b);
    if (!lined) {
        MakeZeroRecord(r, kDifferenceDoesNotFit);
        return;
    }

    std::uint8_t x[kDigitCapacity];
    std::uint8_t y[kDigitCapacity];
    Spread(a, lined->offsetA, lined->last, x);
    Spread(b, lined->offsetB, lined->last, y);
    // The first position where the digit strings differ decides which is the minuend; equal
    // strings give +0 whatever their forms were.
    const int order = std::memcmp(x + 1, y + 1, static_cast<std::size_t>(lined->last));
    if (order == 0) {
        MakeZeroRecord(r);
        return;
    }
    const bool aLarger = order > 0;

    // m is the larger magnitude, s the smaller; nothing is borrowed out of the front.
    const std::uint8_t* m = aLarger ? x : y;
    const std::uint8_t* s = aLarger ? y : x;
    std::uint8_t* const columns = FrameResult(*lined, aLarger ? '+' : '-', 0, r);
    SubtractDigitStrings(m + 1, s + 1, lined->last, engine.radix, columns);
    NormalizeInPlace(r);
}

// a + b, or a - b when `subtract` is set: like signs of the summands add the magnitudes,
// unlike ones subtract them.
void SignedSum(const RadixArithmetic& engine, const Canonical& a, const Canonical& b, bool subtract,
               RadixNumber& r) {
    const bool negativeB = b.negative != subtract;
    if (a.negative == negativeB) {
        MagnitudeAdd(engine, a, b, a.negative ? '-' : '+', r);
    } else if (a.negative) {
        MagnitudeSubtract(engine, b, a, r);
    } else {
        MagnitudeSubtract(engine, a, b, r);
    }
}

// a + b, or a - b with subtract. The operands' canonical forms are read where they stand, and
// one result record is written in place on every path, so that nothing copies or sweeps a
// record whole.
RadixNumber SumOrDifference(const RadixArithmetic& engine, const RadixNumber& a,
                            const RadixNumber& b, bool subtract) {
    RadixNumber result;
    if (const std::int32_t refusal = RefusalCode(engine, a, b); refusal != kNoOverflow) {
        MakeZeroRecord(result, refusal);
    } else {
        SignedSum(engine, CanonicalOf(a), CanonicalOf(b), subtract, result);
    }
    return result;
}

}  // namespace

RadixNumber RadixArithmetic::Add(const RadixNumber& a, const RadixNumber& b) const {
    return SumOrDifference(*this, a, b, false);
}

RadixNumber RadixArithmetic::Subtract(const RadixNumber& a, const RadixNumber& b) const {
    return SumOrDifference(*this, a, b, true);
}

}  // namespace ravune
