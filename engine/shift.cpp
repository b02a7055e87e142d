// Shift — move a record's digits and point together to other positions of the array.
#include <algorithm>
#include <cstring>

#include "engine/internal/canonical_form.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

bool ShiftInPlace(RadixNumber& x, std::int32_t count, std::int32_t limit) {
    // The bound is the digit limit, never more than the array holds.
    const std::int64_t bound = std::min<std::int64_t>(limit, kDigitCapacity);
    if ((count < 0 && std::int64_t{x.first} + count < 0) ||
        (count > 0 && std::int64_t{x.last} + count >= bound)) {
        return false;
    }
    if (count != 0 && x.last >= x.first) {
        std::memmove(x.digits + x.first + count, x.digits + x.first,
                     static_cast<std::size_t>(x.last - x.first + 1));
    }
    x.first += count;
    x.last += count;
    x.point += count;
    x.overflow = kNoOverflow;
    return true;
}

RadixNumber RadixArithmetic::Shift(const RadixNumber& x, std::int32_t count) const {
    RadixNumber moved;
    if (!IsWellFormed(x)) {
        // No span to go by: the record comes back whole, marked.
        moved = x;
        moved.overflow = count != 0 ? count : kMalformedOperand;
    } else {
        CopySpan(x, moved);
        if (!ShiftInPlace(moved, count, digitLimit)) moved.overflow = count;
    }
    return moved;
}

}  // namespace ravune
