// Add and Subtract — exact signed addition and subtraction within the digit limit.
//
// Every sign combination reduces to a magnitude addition or subtraction of two canonical
// operands lined up at a common point with one carry position in front. Each operand is
// spread over the lined-up positions once (the first straight into the result record), so
// that the column pass reads plain arrays.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/internal/canonical_form.h"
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

// The record every column pass writes into: position 0 to the aligned last.
RadixNumber BlankResult(const Alignment& lined, char sign) {
    RadixNumber r;
    r.sign = sign;
    r.first = 0;
    r.last = lined.last;
    r.point = lined.point;
    r.overflow = kNoOverflow;
    return r;
}

// a + b for canonical a and b with sign '+'.
RadixNumber MagnitudeAdd(const RadixArithmetic& engine, const RadixNumber& a,
                         const RadixNumber& b) {
    // A zero operand hands back the other one untouched: no alignment, no capacity check.
    if (IsZeroMagnitude(a)) return b;
    if (IsZeroMagnitude(b)) return a;
    const auto lined = LineUp(engine, a, b);
    if (!lined) return ZeroRecord(kSumDoesNotFit);

    RadixNumber r = BlankResult(*lined, '+');
    std::uint8_t addend[kDigitCapacity];
    Spread(a, lined->offsetA, lined->last, r.digits);
    Spread(b, lined->offsetB, lined->last, addend);
    const unsigned radix = engine.radix;
    unsigned carry = 0;
    for (std::int32_t p = lined->last; p >= 1; --p) {
        const unsigned s = r.digits[p] + addend[p] + carry;
        carry = s >= radix ? 1 : 0;
        r.digits[p] = static_cast<std::uint8_t>(s - carry * radix);
    }
    r.digits[0] = static_cast<std::uint8_t>(carry);
    NormalizeInPlace(r);
    return r;
}

// a - b for a and b with sign '+'; the result's sign tells which magnitude was larger.
RadixNumber MagnitudeSubtract(const RadixArithmetic& engine, RadixNumber a, RadixNumber b) {
    NormalizeInPlace(a);
    NormalizeInPlace(b);
    const auto lined = LineUp(engine, a, b);
    if (!lined) return ZeroRecord(kDifferenceDoesNotFit);

    std::uint8_t x[kDigitCapacity];
    std::uint8_t y[kDigitCapacity];
    Spread(a, lined->offsetA, lined->last, x);
    Spread(b, lined->offsetB, lined->last, y);
    // The first position where the digit strings differ decides which is the minuend; equal
    // strings give +0 whatever their forms were.
    const auto differ = std::mismatch(x + 1, x + lined->last + 1, y + 1);
    if (differ.first == x + lined->last + 1) return ZeroRecord();
    const bool aLarger = *differ.first > *differ.second;

    // m is the larger magnitude, s the smaller.
    RadixNumber r = BlankResult(*lined, aLarger ? '+' : '-');
    const std::uint8_t* m = aLarger ? x : y;
    const std::uint8_t* s = aLarger ? y : x;
    const int radix = engine.radix;
    int borrow = 0;
    for (std::int32_t p = lined->last; p >= 1; --p) {
        const int t = m[p] - s[p] - borrow;
        borrow = t < 0 ? 1 : 0;
        r.digits[p] = static_cast<std::uint8_t>(t + borrow * radix);
    }
    r.digits[0] = 0;
    NormalizeInPlace(r);
    return r;
}

RadixNumber WithSign(RadixNumber x, char sign) {
    x.sign = sign;
    return x;
}

// Any sign character but '-' reads as '+'; the engine writes no other.
RadixNumber Magnitude(RadixNumber x) { return WithSign(x, '+'); }
bool IsNegative(const RadixNumber& x) { return x.sign == '-'; }

}  // namespace

RadixNumber RadixArithmetic::Add(RadixNumber a, RadixNumber b) const {
    if (auto refused = RefusalBeforeWork(*this, a, b)) return *refused;
    NormalizeInPlace(a);
    NormalizeInPlace(b);
    RadixNumber result;
    if (IsNegative(a) && IsNegative(b)) {
        result = WithSign(Add(Magnitude(a), Magnitude(b)), '-');  // also an overflowed sum
    } else if (IsNegative(a)) {
        result = Subtract(Magnitude(b), Magnitude(a));
    } else if (IsNegative(b)) {
        result = Subtract(Magnitude(a), Magnitude(b));
    } else {
        result = MagnitudeAdd(*this, Magnitude(a), Magnitude(b));
    }
    NormalizeInPlace(result);
    return result;
}

RadixNumber RadixArithmetic::Subtract(RadixNumber a, RadixNumber b) const {
    if (auto refused = RefusalBeforeWork(*this, a, b)) return *refused;
    RadixNumber result;
    if (IsNegative(a) && !IsNegative(b)) {
        result = WithSign(Add(Magnitude(a), Magnitude(b)), '-');  // an overflow reads -0
    } else if (IsNegative(a)) {
        result = Subtract(Magnitude(b), Magnitude(a));
    } else if (IsNegative(b)) {
        result = WithSign(Add(Magnitude(a), Magnitude(b)), '+');
    } else {
        result = MagnitudeSubtract(*this, Magnitude(a), Magnitude(b));
    }
    NormalizeInPlace(result);
    return result;
}

}  // namespace ravune
