// A number as it is written: an optional sign, digit values and the place of the point; and the
// alphabets that write its digits for a person. Every reading (calc/number_reading.h) gives one
// and every writing (calc/number_writing.h) takes one. The text form is its one-byte-a-digit
// spelling: a digit of value d is the byte (48 + d) mod 256.
// The alphabets:
//   table    one character per digit, the visible digit table (the calculator's own texts)
//   letters  0-9 then A-Z for 10-35, as bc, Python and printf write them; read in either case
//   values   each digit as its decimal value, digits separated by ':' (1:23:45.30 in radix 60)
// The sign and the point are written as usual in every alphabet.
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

// The number with ".0" written after it when it has no point.
WrittenNumber CompleteWrittenNumber(WrittenNumber number);

enum class Alphabet { kTable, kLetters, kValues };

// The alphabet a name stands for ("table", "letters", "values"), and the name of one.
std::optional<Alphabet> AlphabetNamed(std::string_view name);
std::string_view NameOf(Alphabet alphabet);

// The largest radix whose every digit the alphabet can write: letters stop at 36.
constexpr int LargestRadixOf(Alphabet alphabet) {
    return alphabet == Alphabet::kLetters ? 36 : 255;
}

}  // namespace ravune
