// The radixes the calculator computes in. The dialog's radix field takes every byte value from
// 1 (it refuses 0 with its range prompt), but a radix below kSmallestRadix reaches no engine:
// the calculation run shows OVERFLOW for it, and the command line refuses it.
#pragma once

namespace ravune {

inline constexpr int kSmallestRadix = 2;
inline constexpr int kLargestRadix = 255;

// In the table alphabet the characters ( ) * + - / and the blank are digits of the radixes
// above 240, so expressions there are refused. '^' is the digit 46: from radix 47 on it is read
// as that digit, and powers are written in the letters or values alphabet.
inline constexpr int kLargestTableExpressionRadix = 240;

// In the table alphabet '(' and ')' are the digits 248 and 249, so from radix 249 on a
// repeating part cannot be told from digits there.
inline constexpr int kLargestTableRepeatingRadix = 248;

// Whether the calculator computes in the radix.
constexpr bool IsCalculatorRadix(int radix) {
    return radix >= kSmallestRadix && radix <= kLargestRadix;
}

}  // namespace ravune
