// Column addition and subtraction of two equally long digit strings, eight digits a word.
#pragma once

#include <cstdint>

namespace ravune {

// True when each of the count digits is below the radix (1 to 256), eight digits a word.
bool DigitsBelowRadix(const std::uint8_t* digits, std::int32_t count, unsigned radix);

// sum = x + y for count digits each (most significant first, count >= 0), radix 1 to 255;
// sum may be x or y. Returns the carry out of the front digit, 0 or 1. A column is
// s = x + y + carry, its carry s >= radix and its digit s - carry x radix in one byte, also
// where a digit is at or above the radix.
unsigned AddDigitStrings(const std::uint8_t* x, const std::uint8_t* y, std::int32_t count,
                         unsigned radix, std::uint8_t* sum);

// difference = x - y for count digits each, as AddDigitStrings lays them out; difference may be
// x or y. Returns the borrow out of the front digit, 0 when x >= y as strings. A column is
// t = x - y - borrow, its borrow t < 0 and its digit t + borrow x radix in one byte.
unsigned SubtractDigitStrings(const std::uint8_t* x, const std::uint8_t* y, std::int32_t count,
                              unsigned radix, std::uint8_t* difference);

}  // namespace ravune
