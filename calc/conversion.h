// One number from one radix to another: the integer part exact, the fraction cut toward zero,
// never rounded.
#pragma once

#include <cstdint>

#include "calc/written_number.h"

namespace ravune {

// The number (digits below `from`) written in radix `to`, both 2 to 255. Every integer digit is
// kept, however many; the fraction is cut so that the number holds digitLimit positions,
// counted from its first integer digit, or from the point when it is below 1 (at least none);
// trailing fraction zeros are dropped, and the point with them when no fraction digit is left.
// The sign is kept ('+' when none is written); zero is the single digit 0.
WrittenNumber ConvertRadix(const WrittenNumber& number, std::uint8_t from, std::uint8_t to,
                           std::int32_t digitLimit);

}  // namespace ravune
