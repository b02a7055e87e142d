// The canonical form in place, for operations that must not copy whole records.
#pragma once

#include <cstdint>

#include "engine/radix_number.h"

namespace ravune {

// Copies x's sign, span, point and overflow and the digits of its span alone into out, the
// working copy an operation may change without copying a whole record. Expects a well-formed x.
void CopySpan(const RadixNumber& x, RadixNumber& out);

// out = RadixArithmetic::Normalize(x), reading only x's span: the zero record with
// kMalformedOperand for a malformed x.
void NormalizedCopy(const RadixNumber& x, RadixNumber& out);

// Where the canonical form of a well-formed x lies among x's own positions: its digits are
// those of positions from .. to (a position outside x's span reads 0, and an empty span at
// position 0 reads as the one digit 0 there), its point is x.point - from and its last
// to - from. A from above 0 drops leading digits, which clears the overflow mark.
struct CanonicalBounds {
    std::int32_t from;
    std::int32_t to;
};
CanonicalBounds CanonicalBoundsOf(const RadixNumber& x);

// Brings x into the canonical form of RadixArithmetic::Normalize, in place. Expects a
// well-formed x (IsWellFormed).
void NormalizeInPlace(RadixNumber& x);

// Moves x's span and point by count positions in place, as RadixArithmetic::Shift does, with
// limit the engine's digit limit. Returns false, leaving x as it was, when Shift refuses.
// Expects a well-formed x.
bool ShiftInPlace(RadixNumber& x, std::int32_t count, std::int32_t limit);

}  // namespace ravune
