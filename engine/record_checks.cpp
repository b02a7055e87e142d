// Record checks shared by the operations: well-formed spans and the zero record.
#include "engine/record_checks.h"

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
