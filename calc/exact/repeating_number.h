// A number written with a repeating part: "-3.(142857)", ".1(6)", "1:2.(8:34:17)" in radix 60
// values. The digits in parentheses repeat forever after the digits before them; they stand
// after the point and end the number. A number written cut short ends in "..." instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/radix_range.h"
#include "calc/written_number.h"

namespace ravune {

struct RepeatingNumber {
    WrittenNumber fixed;                  // the sign and the digits before the repeating part
    std::vector<std::uint8_t> repeating;  // the digits that repeat; none for a finite number
    bool cut = false;                     // the digits stop short of the value (written "...")
};

struct RepeatingReading {
    RepeatingNumber number;                // valid when no problem is set; never cut
    std::optional<NumberProblem> problem;  // the first thing that is not part of a number
};

// Reads a number text (UTF-8) in the alphabet as ReadAlphabetNumber does, with an optional
// repeating part after the point: '(' digits ')' at the end of the text. The repeating part holds
// at least one digit and neither sign nor point. The table alphabet is read only up to radix
// kLargestTableRepeatingRadix (a problem at column 1 above it).
RepeatingReading ReadRepeatingNumber(std::string_view text, Alphabet alphabet, std::uint8_t radix);

// The UTF-8 text of the number in the alphabet: the fixed part as WriteNumber writes it, then
// the repeating digits in parentheses (in the values alphabet separated by ':' among
// themselves), then "..." when the number is cut.
std::string WriteRepeatingNumber(const RepeatingNumber& number, Alphabet alphabet);

}  // namespace ravune
