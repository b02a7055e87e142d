// The exact quotient of two digit strings cut to a number of digits, by long division over
// groups of digits with a binary remainder.
#pragma once

#include <cstdint>

namespace ravune {

// Writes the quotientLength digits (most significant first, leading zeros included) of
// floor(N / D): N is the dividendLength digits of `dividend` followed by dividendZeros digits 0
// (a negative count drops that many digits from its end instead), D the divisorLength digits of
// `divisor`; digits below radix, radix 2 to 255. Returns false, with `quotient` unspecified, when
// floor(N / D) needs more than quotientLength digits, D is zero, or the divisor is longer than a
// MagnitudeDigits or the quotient longer than kMaxDigitLimit. `remainder` tells whether N - D x
// floor(N / D) is nonzero, that is whether the quotient is cut.
bool TruncatedQuotient(const std::uint8_t* dividend, std::int32_t dividendLength,
                       std::int64_t dividendZeros, const std::uint8_t* divisor,
                       std::int32_t divisorLength, int radix, std::uint8_t* quotient,
                       std::int32_t quotientLength, bool& remainder);

}  // namespace ravune
