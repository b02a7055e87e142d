// Record checks shared by the operations: well-formed spans and the refusal every arithmetic
// operation makes before any digit work. The zero record itself is public (radix_number.h).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/radix_arithmetic.h"
#include "engine/radix_number.h"

namespace ravune {

// Points further out than this are refused as malformed, so that position arithmetic
// (point plus a count, points plus fraction lengths) stays far from 32-bit overflow.
inline constexpr std::int32_t kPointBound = 1 << 20;

// True when x's span lies inside the digit array (an empty span, last = first - 1, included)
// and its point lies within kPointBound.
bool IsWellFormed(const RadixNumber& x);

// Makes x the zero record of ZeroRecord(overflow) in place, writing its fields and one digit.
void MakeZeroRecord(RadixNumber& x, std::int32_t overflow = kNoOverflow);

// The code that refuses an operation before any digit work: the engine's radix is 0 or its
// digit limit outside 1..kMaxDigitLimit (kEngineUnusable), an operand carries a nonzero
// overflow (kOperandDoesNotFit) or is malformed (kMalformedOperand). kNoOverflow when the
// engine and both operands are fit to compute with.
std::int32_t RefusalCode(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b);

// The zero record with RefusalCode's code, or nothing when that is kNoOverflow.
std::optional<RadixNumber> RefusalBeforeWork(const RadixArithmetic& engine, const RadixNumber& a,
                                             const RadixNumber& b);

}  // namespace ravune
