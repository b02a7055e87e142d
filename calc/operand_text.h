// The text form of operands and results: completion, parsing, formatting and the digit check.
// A text is a byte string; a digit of value d is the character of code (48 + d) mod 256.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/radix_number.h"

namespace ravune {

// The digit value a character stands for, and the character of a digit value.
constexpr std::uint8_t DigitValueOf(char c) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - 48);
}
constexpr char CharacterOfDigit(std::uint8_t d) {
    return static_cast<char>(static_cast<std::uint8_t>(d + 48));
}

// The text with ".0" appended when it holds no '.' (the empty text becomes ".0").
std::string CompleteOperandText(std::string_view text);

// Reads an operand text (an optional leading sign, then digit characters with the first '.' as
// the point) to the digit count as ReadToDigitCount does: digitLimit positions from the first
// nonzero integer digit, or from the point below 1, the sign and leading integer zeros taking
// none; digits past them are cut. An integer part longer than the count, or a text without a
// point that holds a digit, gives the zero record with kOperandDoesNotFit. Digit values are not
// checked.
RadixNumber ParseOperandText(std::string_view text, std::int32_t digitLimit);

// The text of a canonical result record: its sign, every digit of its span with '.' before the
// digit at `point`, and a 0 for each implied integer position from last + 1 to point - 1.
// With dropLast the last stored digit is left out (and then no implied zeros follow).
std::string FormatResultText(const RadixNumber& result, std::int32_t digitLimit, bool dropLast);

// The text of a canonical quotient record: its last digit is left out when the quotient is cut
// (a remainder is left after it) or when that digit is 0, so an exact quotient shows every
// nonzero digit; a text left without a digit reads as the zero it is: "+0" or "-0".
std::string FormatQuotientText(const RadixNumber& quotient, bool cut, std::int32_t digitLimit);

// The first character of an operand text that is no digit of the radix: every character but a
// leading sign and the first '.' is a digit, of value (code - 48) mod 256.
struct InvalidCharacter {
    std::size_t position;  // index into the text, from 0
    std::uint8_t code;     // the character's code
};
std::optional<InvalidCharacter> FindInvalidDigit(std::string_view text, std::uint8_t radix);

}  // namespace ravune
