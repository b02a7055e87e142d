// A number as it is written: an optional sign, digit values and the place of the point. Every
// alphabet reads into it and writes from it, and operands and results pass through it. The text
// form is its one-byte-a-digit spelling: a digit of value d is the byte (48 + d) mod 256.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravune {

// The digit value a text-form byte stands for, and the byte of a digit value.
constexpr std::uint8_t DigitValueOf(char c) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - 48);
}
constexpr char CharacterOfDigit(std::uint8_t d) {
    return static_cast<char>(static_cast<std::uint8_t>(d + 48));
}

struct WrittenNumber {
    char sign = 0;                     // '+', '-', or 0 when none is written
    std::vector<std::uint8_t> digits;  // digit values, most significant first
    std::optional<std::size_t> point;  // index of the first digit after the point, if written
};

// The text form's reading, the inverse of TextFormOf: a leading '+' or '-' is the sign, the
// first '.' the point, every other byte the digit of value (code - 48) mod 256 (a later '.' is
// the digit 254). Nothing is checked.
WrittenNumber WrittenNumberOfTextForm(std::string_view text);
// The same into `number`, whose digit storage is reused.
void ReadTextFormInto(std::string_view text, WrittenNumber& number);

// The text form of a written number: sign, digit characters, '.' at the point.
std::string TextFormOf(const WrittenNumber& number);
// The same into `text`, whose storage is reused.
void WriteTextFormInto(const WrittenNumber& number, std::string& text);

// The number with ".0" written after it when it has no point.
WrittenNumber CompleteWrittenNumber(WrittenNumber number);

}  // namespace ravune
