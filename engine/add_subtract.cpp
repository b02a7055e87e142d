// Add and Subtract — exact signed addition and subtraction within the digit limit.
//
// Every sign combination reduces to a magnitude addition or subtraction of two canonical
// operands lined up at a common point with one carry position in front, the result's sign
// given. Each operand is spread over the lined-up positions once (the first straight into the
// result record), so that the column pass reads plain arrays. Only the positions in use are
// copied or swept: a record is over a thousand bytes, a typical number a few dozen digits.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/internal/canonical_form.h"
#include "engine/internal/digit_strings.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

namespace {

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
std::optional<Alignment> LineUp(const RadixArithmetic& engine, const RadixNumber& a,
                                const RadixNumber& b) {
    const std::int32_t p = std::max(a.point, b.point);
    const Alignment lined{1 + p - a.point, 1 + p - b.point,
                          std::max(a.last + 1 + p - a.point, b.last + 1 + p - b.point), p + 1};
    if (lined.last >= engine.digitLimit) return std::nullopt;
    return lined;
}

// x's digits at their lined-up positions 0 .. lined.last of out, zeros elsewhere.
void Spread(const RadixNumber& x, std::int32_t offset, std::int32_t last, std::uint8_t* out) {
    std::memset(out, 0, static_cast<std::size_t>(last + 1));
    if (x.last >= x.first) {
        std::memcpy(out + x.first + offset, x.digits + x.first,
                    static_cast<std::size_t>(x.last - x.first + 1));
    }
}

// The frame every column pass writes into: position 0 to the aligned last.
void FrameResult(const Alignment& lined, char sign, RadixNumber& r) {
    r.sign = sign;
    r.first = 0;
    r.last = lined.last;
    r.point = lined.point;
    r.overflow = kNoOverflow;
}

// A copy of x's fields and of the digits of its span alone, with another sign.
void CopyWithSign(const RadixNumber& x, char sign, RadixNumber& out) {
    out.sign = sign;
    out.first = x.first;
    out.last = x.last;
    out.point = x.point;
    out.overflow = x.overflow;
    if (x.last >= x.first) {
        std::memcpy(out.digits + x.first, x.digits + x.first,
                    static_cast<std::size_t>(x.last - x.first + 1));
    }
}

// |a| + |b| with the given sign, for canonical a and b; an overflowed sum is the zero record
// with kSumDoesNotFit and that sign too.
void MagnitudeAdd(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b,
                  char sign, RadixNumber& r) {
    // A zero operand hands back the other one: no alignment, no capacity check.
    if (IsZeroMagnitude(a)) return CopyWithSign(b, sign, r);
    if (IsZeroMagnitude(b)) return CopyWithSign(a, sign, r);
    const auto lined = LineUp(engine, a, b);
    if (!lined) {
        MakeZeroRecord(r, kSumDoesNotFit);
        r.sign = sign;
        return;
    }

    FrameResult(*lined, sign, r);
    std::uint8_t addend[kDigitCapacity];
    Spread(a, lined->offsetA, lined->last, r.digits);
    Spread(b, lined->offsetB, lined->last, addend);
    const unsigned carry =
        AddDigitStrings(r.digits + 1, addend + 1, lined->last, engine.radix, r.digits + 1);
    r.digits[0] = static_cast<std::uint8_t>(carry);
    NormalizeInPlace(r);
}

// |a| - |b| for canonical a and b; the result's sign tells which magnitude was larger.
void MagnitudeSubtract(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b,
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

    // m is the larger magnitude, s the smaller.
    FrameResult(*lined, aLarger ? '+' : '-', r);
    const std::uint8_t* m = aLarger ? x : y;
    const std::uint8_t* s = aLarger ? y : x;
    SubtractDigitStrings(m + 1, s + 1, lined->last, engine.radix, r.digits + 1);
    r.digits[0] = 0;
    NormalizeInPlace(r);
}

// Any sign character but '-' reads as '+'; the engine writes no other.
bool IsNegative(const RadixNumber& x) { return x.sign == '-'; }

// a + b, or a - b when `subtract` is set, for canonical a and b: like signs of the summands
// add the magnitudes, unlike ones subtract them.
void SignedSum(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b,
               bool subtract, RadixNumber& r) {
    const bool negativeA = IsNegative(a);
    const bool negativeB = IsNegative(b) != subtract;
    if (negativeA == negativeB) {
        MagnitudeAdd(engine, a, b, negativeA ? '-' : '+', r);
    } else if (negativeA) {
        MagnitudeSubtract(engine, b, a, r);
    } else {
        MagnitudeSubtract(engine, a, b, r);
    }
}

// a + b, or a - b with subtract. The operands' canonical forms are working copies of their
// spans alone; one result record, written in place on every path, so that nothing copies or
// sweeps a record whole.
RadixNumber SumOrDifference(const RadixArithmetic& engine, const RadixNumber& a,
                            const RadixNumber& b, bool subtract) {
    RadixNumber result;
    if (const std::int32_t refusal = RefusalCode(engine, a, b); refusal != kNoOverflow) {
        MakeZeroRecord(result, refusal);
    } else {
        RadixNumber x;
        RadixNumber y;
        CopySpan(a, x);
        CopySpan(b, y);
        NormalizeInPlace(x);
        NormalizeInPlace(y);
        SignedSum(engine, x, y, subtract, result);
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
