// Divide and Compare — the quotient cut after its last position, and the three-way comparison.
#include "engine/radix_arithmetic.h"
#include "engine/record_checks.h"

RadixNumber RadixArithmetic::Divide(RadixNumber, RadixNumber) const {
    return ZeroRecord(kEngineUnusable);  // not built yet
}

std::int32_t RadixArithmetic::Compare(RadixNumber, RadixNumber) const {
    return 0;  // not built yet
}
