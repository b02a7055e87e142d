// The digit count: how many positions a calculation keeps. A text becomes a count here, and only
// here, so that both front ends take the same range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/result.h"

namespace ravune {

// The largest count the engine computes with, and the largest that exact mode takes (where the
// count bounds the digits written before and in a repeating part).
inline constexpr std::int32_t kLargestDigitCount = 1024;
inline constexpr std::int32_t kLargestExactDigitCount = 1'000'000;

// Why a text is no digit count.
enum class DigitCountProblem {
    kNoNumber,      // no unsigned decimal integer ("-5", "", "12x")
    kBelowOne,      // 0
    kAboveLargest,  // a number above the largest, which a caller may take as the largest
};

// The count a text holds, read as an edit field reads it (ReadUnsignedDecimal: blanks around
// it and a '+' allowed), from 1 to `largest`; otherwise why not.
Result<std::int32_t, DigitCountProblem> ReadDigitCount(std::string_view text,
                                                       std::int32_t largest = kLargestDigitCount);

}  // namespace ravune
