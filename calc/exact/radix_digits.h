// Long integers between digit values in a radix (2 to 255) and GMP integers, in time below
// quadratic: GMP's mpn string functions take raw digit values in every radix up to 256 and
// split the number at powers of the radix, converting the halves and joining them with one
// multiplication (or division) each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "calc/exact/big_number.h"

namespace ravune {

// Sets `out` to the integer that the digit values (most significant first, each below the
// radix) stand for; no digits stand for 0.
void IntegerFromDigits(std::span<const std::uint8_t> digits, unsigned radix, BigInteger& out);

// Appends the digits of x (x >= 0) in the radix, most significant first: no leading zero, and
// none at all for 0, unless `width` asks for at least that many digits, given as zeros in
// front.
void AppendDigitsOf(const BigInteger& x, unsigned radix, std::size_t width,
                    std::vector<std::uint8_t>& out);

// How many digits x (x >= 0) has in the radix, or one more; 0 for 0. Costs no conversion.
std::size_t DigitCountBound(const BigInteger& x, unsigned radix);

}  // namespace ravune
