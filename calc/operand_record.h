// An operand read to the digit count as the engine takes it, and a result record written back
// as a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/calculation_outcome.h"
#include "calc/written_number.h"
#include "engine/radix_number.h"

namespace ravune {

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
// The same into `read`, a record the caller keeps: a calculation reads its operands in place.
void ReadToDigitCountInto(const WrittenNumber& number, std::int32_t digitLimit,
                          OperandRecord& read);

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

// The cut of an operand as read, shown with the sign it was typed with (0 for none), or nothing
// when its reading lost no value.
std::optional<OperandCut> CutOf(const OperandRecord& read, char typedSign);

}  // namespace ravune
