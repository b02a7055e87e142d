// Add and Subtract — exact signed addition and subtraction within the digit limit.
//
// Every sign combination reduces to a magnitude addition or subtraction of two canonical
// operands lined up at a common point with one carry position in front. The digit work is
// done straight into the result record, reading each operand at its offset, so no aligned or
// widened copies of the operands are made; the results are the ones the aligned copies give.
#include <algorithm>
#include <cstring>

#include "engine/internal/canonical_form.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"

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

std::uint8_t DigitAt(const RadixNumber& x, std::int32_t offset, std::int32_t position) {
    const std::int32_t i = position - offset;
    return i >= x.first && i <= x.last ? x.digits[i] : 0;
}

// The record every column pass writes into: zeros from position 0 to the aligned last.
RadixNumber BlankResult(const Alignment& lined, char sign) {
    RadixNumber r;
    r.sign = sign;
    std::memset(r.digits, 0, static_cast<std::size_t>(lined.last + 1));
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
    unsigned carry = 0;
    for (std::int32_t p = lined->last; p >= 1; --p) {
        const unsigned s = DigitAt(a, lined->offsetA, p) + DigitAt(b, lined->offsetB, p) + carry;
        carry = s >= engine.radix ? 1 : 0;
        r.digits[p] = static_cast<std::uint8_t>(carry ? s - engine.radix : s);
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

    // The first position where the digit strings differ decides which is the minuend; equal
    // strings give +0 whatever their forms were.
    std::int32_t p = 1;
    while (p <= lined->last && DigitAt(a, lined->offsetA, p) == DigitAt(b, lined->offsetB, p)) ++p;
    if (p > lined->last) return ZeroRecord();
    const bool aLarger = DigitAt(a, lined->offsetA, p) > DigitAt(b, lined->offsetB, p);

    RadixNumber r = BlankResult(*lined, aLarger ? '+' : '-');
    // The minuend m is the larger magnitude, spread over the widened positions, because a
    // borrow is taken from m's own digits.
    RadixNumber m;
    const RadixNumber& larger = aLarger ? a : b;
    const RadixNumber& smaller = aLarger ? b : a;
    const std::int32_t offsetLarger = aLarger ? lined->offsetA : lined->offsetB;
    const std::int32_t offsetSmaller = aLarger ? lined->offsetB : lined->offsetA;
    for (std::int32_t q = 1; q <= lined->last; ++q) m.digits[q] = DigitAt(larger, offsetLarger, q);

    for (std::int32_t q = lined->last; q >= 1; --q) {
        const std::uint8_t s = DigitAt(smaller, offsetSmaller, q);
        if (m.digits[q] >= s) {
            r.digits[q] = static_cast<std::uint8_t>(m.digits[q] - s);
            continue;
        }
        // Borrow from the nearest nonzero digit in front; the zeros passed become topDigit.
        std::int32_t from = q - 1;
        while (from >= 1 && m.digits[from] == 0) --from;
        if (from >= 1) {
            --m.digits[from];
            for (std::int32_t z = from + 1; z < q; ++z) m.digits[z] = engine.topDigit;
        }
        r.digits[q] = static_cast<std::uint8_t>(engine.radix + m.digits[q] - s);
    }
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
