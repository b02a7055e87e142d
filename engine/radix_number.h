// RadixNumber — the fixed-size positional number record every calculation works on.
#pragma once

#include <cstdint>

namespace ravune {

// Positions a record can hold: three more than the largest digit limit, room for the
// carry and the headroom that the operations open in front of a number.
inline constexpr int kDigitCapacity = 1027;
// The largest digit limit an engine works with.
inline constexpr int kMaxDigitLimit = 1024;

// A plain value: no constructor, no heap memory; held, passed and returned by value.
// value = (sign == '-' ? -1 : +1) * sum(digits[i] * radix^(point - 1 - i)) for i in first..last;
// positions outside first..last count as the digit 0 whatever byte they hold.
struct RadixNumber {
    char sign;                            // '-' for a negative number, '+' otherwise
    std::uint8_t digits[kDigitCapacity];  // digit values, position 0 the most significant
    std::int32_t first;                   // position of the most significant digit
    std::int32_t last;                    // position of the least significant digit, inclusive
    std::int32_t point;                   // position of the first fraction digit
    std::int32_t overflow;                // 0, or an OverflowCode of a refused result
};

// Nonzero `overflow` values. A refused Shift stores the refused count itself instead.
enum OverflowCode : std::int32_t {
    kNoOverflow = 0,
    kSumDoesNotFit = 1,          // a magnitude addition needs more than digitLimit positions
    kDifferenceDoesNotFit = -1,  // a magnitude subtraction needs more than digitLimit positions
    kProductDoesNotFit = 2,      // the product's integer part needs digitLimit positions or more
    kZeroDivisor = -2,           // the divisor is zero
    kOperandDoesNotFit = 3,      // an operand's integer part is longer than the digit count
    kQuotientDoesNotFit = -3,    // the quotient's integer part needs digitLimit positions or more
    kEngineUnusable = 4,         // the engine's radix is 0 or its digit limit below 1
    kMalformedOperand = 5,       // an operand's span or point lies outside what a record can hold
};

// The zero record: sign '+', the single digit 0, first 0, last 0, point 1, with `overflow` set
// to the given code. The operations return it for a refused result.
RadixNumber ZeroRecord(std::int32_t overflow = kNoOverflow);

}  // namespace ravune
