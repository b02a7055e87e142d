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

// An operand as the engine takes it, and what the reading left out of it.
struct OperandRecord {
    RadixNumber record;
    // The digit positions the operand has, counted from its first nonzero integer digit (or from
    // the point when it is below 1) to its last nonzero digit; 0 for zero.
    std::int64_t digits;
    std::int64_t integerDigits;  // of them, those before the point
    bool cut;  // a nonzero digit past the digit count was left out; never set for a refusal
};

// Reads an operand to the digit count: digitLimit positions (taken as at most kMaxDigitLimit),
// counted from its first nonzero integer digit, or from the point when it is below 1, the count
// a product is cut to. The sign and the zeros in front of the first nonzero integer digit take
// no position; the digits past the count are cut, never rounded. An integer part longer than
// the count gives the zero record with kOperandDoesNotFit; a number with no digit left ("." or
// "-.", "00.") is zero with its sign, one digit 0 and point 0. Without a point the number is
// not read whole: any integer digit gives kOperandDoesNotFit, so only completed numbers read.
// Digit values are not checked against any radix.
OperandRecord ReadToDigitCount(const WrittenNumber& number, std::int32_t digitLimit);

// ReadToDigitCount(WrittenNumberOfTextForm(text), digitLimit), without building the written
// number on the way.
OperandRecord ReadTextFormToDigitCount(std::string_view text, std::int32_t digitLimit);

// Reads a text form into `record` as ReadToDigitCount(CompleteWrittenNumber(
// WrittenNumberOfTextForm(text))) does, without building the written number on the way.
// Returns false, with `record` left unspecified, when a digit is at or above the radix.
bool ParseOperandTextInRadix(std::string_view text, std::int32_t digitLimit, std::uint8_t radix,
                             RadixNumber& record);

// The written form of a canonical result record: its sign, every digit of its span with the
// point before the digit at `point`, and a 0 for each implied integer position from last + 1 to
// point - 1. With dropLast the last stored digit is left out (and then no implied zeros follow).
WrittenNumber WrittenResult(const RadixNumber& result, bool dropLast);

// The written form of a canonical quotient record: its last digit left out when the quotient
// is cut (a remainder is left after it) or when that digit is 0; with no digit left, the digit 0.
WrittenNumber WrittenQuotient(const RadixNumber& quotient, bool cut);

// WrittenResult and WrittenQuotient into `number`, whose digit storage is reused: a batch writes
// line after line without asking for memory once its numbers have grown.
void WriteResultInto(const RadixNumber& result, bool dropLast, WrittenNumber& number);
void WriteQuotientInto(const RadixNumber& quotient, bool cut, WrittenNumber& number);

}  // namespace ravune
