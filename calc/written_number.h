// A number as it is written: an optional sign, digit values and the place of the point. Every
// alphabet reads into it and writes from it, and operands and results pass through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/radix_number.h"

namespace ravune {

struct WrittenNumber {
    char sign = 0;                     // '+', '-', or 0 when none is written
    std::vector<std::uint8_t> digits;  // digit values, most significant first
    std::optional<std::size_t> point;  // index of the first digit after the point, if written
};

// The text form's reading: a leading '+' or '-' is the sign, the first '.' the point, every
// other byte the digit of value (code - 48) mod 256 (a later '.' is the digit 254).
WrittenNumber ReadTextForm(std::string_view text);

// The text form of a written number: sign, digit characters, '.' at the point.
std::string TextFormOf(const WrittenNumber& number);

// The number with ".0" written after it when it has no point.
WrittenNumber CompleteWrittenNumber(WrittenNumber number);

// Reads a written operand into a record, taking at most digitLimit characters of its text form
// in (the sign counted, the point not; digitLimit taken as at most kMaxDigitLimit) and cutting
// the digits past them: an integer digit cut gives the zero record with kOperandDoesNotFit, a
// number with no digit read is zero with its sign, one digit 0 and point 0. Without a point
// the last digit is not read, so only completed numbers read whole. Digit values are not
// checked against any radix.
RadixNumber ParseWrittenNumber(const WrittenNumber& number, std::int32_t digitLimit);

// Reads a text form into `record` as ParseWrittenNumber(CompleteWrittenNumber(ReadTextForm(
// text))) does, without building the written number on the way. Returns false, with `record`
// left unspecified, when a digit is at or above the radix.
bool ReadCompletedTextForm(std::string_view text, std::int32_t digitLimit, std::uint8_t radix,
                           RadixNumber& record);

// The written form of a canonical result record: its sign, every digit of its span with the
// point before the digit at `point`, and a 0 for each implied integer position from last + 1 to
// point - 1. With dropLast the last stored digit is left out (and then no implied zeros follow).
WrittenNumber WrittenResult(const RadixNumber& result, bool dropLast);

// The written form of a canonical quotient record: its last digit left out when the quotient
// is cut (a remainder is left after it) or when that digit is 0; with no digit left, the digit 0.
WrittenNumber WrittenQuotient(const RadixNumber& quotient, bool cut);

}  // namespace ravune
