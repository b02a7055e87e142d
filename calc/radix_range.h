// The radixes the calculator computes in. The dialog's radix field takes every byte value from
// 1 (it refuses 0 with its range prompt), but a radix below kSmallestRadix reaches no engine:
// the calculation run shows OVERFLOW for it, and the command line refuses it.
#pragma once

namespace ravune {

inline constexpr int kSmallestRadix = 2;
inline constexpr int kLargestRadix = 255;

// Whether the calculator computes in the radix.
constexpr bool IsCalculatorRadix(int radix) {
    return radix >= kSmallestRadix && radix <= kLargestRadix;
}

}  // namespace ravune
