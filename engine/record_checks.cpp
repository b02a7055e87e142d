// Record checks shared by the operations: well-formed spans, the zero record, early refusals.
#include "engine/internal/record_checks.h"

namespace ravune {

bool IsWellFormed(const RadixNumber& x) {
    return x.first >= 0 && x.first <= kDigitCapacity && x.last >= x.first - 1 &&
           x.last < kDigitCapacity && x.point >= -kPointBound && x.point <= kPointBound;
}

RadixNumber ZeroRecord(std::int32_t overflow) {
    RadixNumber zero;
    zero.sign = '+';
    zero.digits[0] = 0;
    zero.first = 0;
    zero.last = 0;
    zero.point = 1;
    zero.overflow = overflow;
    return zero;
}

std::optional<RadixNumber> RefusalBeforeWork(const RadixArithmetic& engine, const RadixNumber& a,
                                             const RadixNumber& b) {
    if (engine.radix == 0 || engine.digitLimit < 1 || engine.digitLimit > kMaxDigitLimit) {
        return ZeroRecord(kEngineUnusable);
    }
    if (a.overflow != kNoOverflow || b.overflow != kNoOverflow)
        return ZeroRecord(kOperandDoesNotFit);
    if (!IsWellFormed(a) || !IsWellFormed(b)) return ZeroRecord(kMalformedOperand);
    return std::nullopt;
}

}  // namespace ravune
