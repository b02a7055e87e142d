// What a calculation is run in: the digit count, the radix, how texts are written and read, and
// whether it is exact.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/written_number.h"

namespace ravune {

struct CalculationSettings {
    // 1 to kLargestDigitCount (ReadDigitCount); in exact mode up to kLargestExactDigitCount,
    // where it bounds the digits written before and in a repeating part.
    std::int32_t digitLimit;
    // 2 to 255. The window's field also takes 1, which no engine computes in: every chosen
    // result is then OVERFLOW, for that reason.
    std::uint8_t radix;
    Alphabet alphabet = Alphabet::kTable;      // no radix above LargestRadixOf(alphabet)
    std::optional<std::uint8_t> toRadix = {};  // results written in this radix (2 to 255)
    bool exact = false;        // rationals, numbers read whole with repeating parts, results exact
    bool raw = false;          // texts in and out are the single bytes of the text form, not UTF-8
    bool emptyIsZero = false;  // an empty operand reads as zero instead of being refused
    bool explainOverflows = true;  // each OVERFLOW with its reason (an expression evaluates again)
    // Exact mode measures each repeating part the digit count cuts (which may cost what a
    // division to the most digits exact mode writes costs, or far less).
    bool measureCutPeriods = true;
};

}  // namespace ravune
