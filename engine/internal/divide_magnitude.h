// Magnitudes for Divide and Compare: a record's absolute value as digits below the radix.
#pragma once

#include <cstdint>

#include "engine/radix_number.h"

namespace ravune {

// A carry out of the front digit of a record is below 256, which takes at most 8 digits in radix 2.
inline constexpr int kMagnitudeCapacity = kDigitCapacity + 8;

// |value| = sum of digits[i] * radix^(point - 1 - i) over 0 <= i < count, every digit below the
// radix. firstNonzero and lastNonzero index the outermost nonzero digits; for a zero magnitude
// firstNonzero is count and lastNonzero is -1.
struct MagnitudeDigits {
    std::uint8_t digits[kMagnitudeCapacity];
    std::int32_t count;
    std::int32_t point;
    std::int32_t firstNonzero;
    std::int32_t lastNonzero;
};

// The magnitude of a well-formed record's canonical form (Normalize's), read in place, for a
// radix of 2 to 256. Digits at or above the radix are carried into the digits in front of them;
// a carry out of the front digit takes new positions in front, moving the point with them.
MagnitudeDigits MagnitudeDigitsOf(const RadixNumber& x, int radix);

// The point and the leading digit that Normalize's rule on leading zeros leaves: integer zeros
// are dropped, never the first fraction digit or the last digit.
std::int32_t CanonicalPoint(const MagnitudeDigits& m);
std::uint8_t CanonicalLeadingDigit(const MagnitudeDigits& m);

// The exponent e of the most significant nonzero digit's place: radix^(e - 1) <= value <
// radix^e. Only for a nonzero magnitude.
std::int32_t LeadingExponent(const MagnitudeDigits& m);

// -1, 0 or +1 as |a| is below, equal to or above |b| in value.
int CompareMagnitudes(const MagnitudeDigits& a, const MagnitudeDigits& b);

}  // namespace ravune
