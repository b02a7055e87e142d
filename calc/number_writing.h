// Writing a number: as its text form, or in an alphabet (UTF-8) for a person to read; and the
// digits of a radix as messages list them.
#pragma once

#include <cstdint>
#include <string>

#include "calc/written_number.h"

namespace ravune {

// The text form of a written number: sign, digit characters, '.' at the point.
std::string TextFormOf(const WrittenNumber& number);
// The same into `text`, whose storage is reused.
void WriteTextFormInto(const WrittenNumber& number, std::string& text);

// The UTF-8 text of a written number in the alphabet; for letters every digit must be below 36
// (LargestRadixOf), which the caller makes sure of by the radix it works in.
std::string WriteNumber(const WrittenNumber& number, Alphabet alphabet);
// The same into `text`, whose storage is reused.
void WriteNumberInto(const WrittenNumber& number, Alphabet alphabet, std::string& text);

// The digits of the radix as the alphabet writes them, for messages: "0 1 2 ... ?" in the table
// for radix 16; for a large radix the first sixteen and the last three with their values.
std::string DigitsOfRadixText(std::uint8_t radix, Alphabet alphabet);

}  // namespace ravune
