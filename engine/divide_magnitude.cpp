// Magnitudes for Divide and Compare: a record's absolute value as digits below the radix.
#include "engine/internal/divide_magnitude.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace ravune {

namespace {

constexpr int kFrontRoom = kMagnitudeCapacity - kDigitCapacity;

void FindNonzeroEnds(MagnitudeDigits& m) {
    m.firstNonzero = m.count;
    m.lastNonzero = -1;
    for (std::int32_t i = 0; i < m.count; ++i) {
        if (m.digits[i] != 0) {
            m.firstNonzero = i;
            break;
        }
    }
    for (std::int32_t i = m.count - 1; i >= m.firstNonzero; --i) {
        if (m.digits[i] != 0) {
            m.lastNonzero = i;
            break;
        }
    }
}

}  // namespace

MagnitudeDigits MagnitudeDigitsOf(const RadixNumber& normalized, int radix) {
    assert(normalized.first == 0 && normalized.last >= 0 && normalized.last < kDigitCapacity);
    assert(radix >= 2 && radix <= 256);
    MagnitudeDigits m;
    const std::int32_t count = normalized.last + 1;
    m.point = normalized.point;
    // The largest digit in one pass without an early exit, which the compiler does many digits
    // a step, where a search for the first digit at or above the radix goes one at a time.
    std::uint8_t largest = 0;
    for (std::int32_t i = 0; i < count; ++i) largest = std::max(largest, normalized.digits[i]);
    if (largest < radix) {
        std::memcpy(m.digits, normalized.digits, static_cast<std::size_t>(count));
        m.count = count;
        FindNonzeroEnds(m);
        return m;
    }
    // Carry from the least significant digit up; each carry stays below 256, so what is left at
    // the front fits into kFrontRoom digits.
    std::uint8_t* const body = m.digits + kFrontRoom;
    int carry = 0;
    for (std::int32_t i = count - 1; i >= 0; --i) {
        const int sum = normalized.digits[i] + carry;
        body[i] = static_cast<std::uint8_t>(sum % radix);
        carry = sum / radix;
    }
    int front = 0;
    while (carry != 0) {
        assert(front < kFrontRoom);
        ++front;
        body[-front] = static_cast<std::uint8_t>(carry % radix);
        carry /= radix;
    }
    std::memmove(m.digits, body - front, static_cast<std::size_t>(count + front));
    m.count = count + front;
    m.point += front;
    FindNonzeroEnds(m);
    return m;
}

std::int32_t CanonicalPoint(const MagnitudeDigits& m) {
    if (m.point <= 0) return m.point;
    const std::int32_t k = std::min({m.firstNonzero, m.count - 1, m.point});
    return m.point - k;
}

std::uint8_t CanonicalLeadingDigit(const MagnitudeDigits& m) {
    if (m.point <= 0) return m.digits[0];
    return m.digits[std::min({m.firstNonzero, m.count - 1, m.point})];
}

std::int32_t LeadingExponent(const MagnitudeDigits& m) {
    assert(m.firstNonzero < m.count);
    return m.point - m.firstNonzero;
}

int CompareMagnitudes(const MagnitudeDigits& a, const MagnitudeDigits& b) {
    const bool aZero = a.firstNonzero == a.count;
    const bool bZero = b.firstNonzero == b.count;
    if (aZero || bZero) return aZero && bZero ? 0 : (aZero ? -1 : 1);
    const std::int32_t ea = LeadingExponent(a);
    const std::int32_t eb = LeadingExponent(b);
    if (ea != eb) return ea < eb ? -1 : 1;
    // Same leading place: compare the nonzero stretches digit by digit from there.
    const std::int32_t lengthA = a.lastNonzero - a.firstNonzero + 1;
    const std::int32_t lengthB = b.lastNonzero - b.firstNonzero + 1;
    const std::int32_t common = std::min(lengthA, lengthB);
    for (std::int32_t t = 0; t < common; ++t) {
        const std::uint8_t da = a.digits[a.firstNonzero + t];
        const std::uint8_t db = b.digits[b.firstNonzero + t];
        if (da != db) return da < db ? -1 : 1;
    }
    // The longer stretch ends in a nonzero digit, so it is the larger.
    if (lengthA == lengthB) return 0;
    return lengthA < lengthB ? -1 : 1;
}

}  // namespace ravune
