// Record checks shared by the operations: well-formed spans, the zero record, early refusals.
#include "engine/internal/record_checks.h"

namespace ravune {

// Guards the operations before they compute. A record's span and point are tested against what the
// array can hold, the engine and both operands are reduced to one refusal code, and that code is
// packed into a zero record. An empty optional tells the caller to go on.
bool IsWellFormed(const RadixNumber& x) {
    // An empty span has last = first - 1, so first may equal kDigitCapacity only when last is
    // 1026.
    return x.first >= 0 && x.first <= kDigitCapacity && x.last >= x.first - 1 &&
           x.last < kDigitCapacity && x.point >= -kPointBound && x.point <= kPointBound;
}

void MakeZeroRecord(RadixNumber& x, std::int32_t overflow) {
    x.sign = '+';
    x.digits[0] = 0;
    x.first = 0;
    x.last = 0;
    x.point = 1;
    x.overflow = overflow;
}

RadixNumber ZeroRecord(std::int32_t overflow) {
    RadixNumber zero;
    MakeZeroRecord(zero, overflow);
    return zero;
}

std::int32_t RefusalCode(const RadixArithmetic& engine, const RadixNumber& a,
                         const RadixNumber& b) {
    if (engine.radix == 0 || engine.digitLimit < 1 || engine.digitLimit > kMaxDigitLimit) {
        return kEngineUnusable;
    }
    // Tested before the shape, so a marked operand that is also malformed reports
    // kOperandDoesNotFit.
    if (a.overflow != kNoOverflow || b.overflow != kNoOverflow) return kOperandDoesNotFit;
    if (!IsWellFormed(a) || !IsWellFormed(b)) return kMalformedOperand;
    return kNoOverflow;
}

std::optional<RadixNumber> RefusalBeforeWork(const RadixArithmetic& engine, const RadixNumber& a,
                                             const RadixNumber& b) {
    const std::int32_t code = RefusalCode(engine, a, b);
    if (code == kNoOverflow) return std::nullopt;
    return ZeroRecord(code);
}

}  // namespace ravune
