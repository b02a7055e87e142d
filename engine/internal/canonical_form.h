// The canonical form in place, for operations that must not copy whole records.
#pragma once

#include "engine/radix_number.h"

namespace ravune {

// Brings x into the canonical form of RadixArithmetic::Normalize, in place. Expects a
// well-formed x (IsWellFormed).
void NormalizeInPlace(RadixNumber& x);

// True when every digit of x's span is 0.
bool IsZeroMagnitude(const RadixNumber& x);

}  // namespace ravune
