// Multiply — schoolbook multiplication with partial products cut at the digit limit.
#include "engine/radix_arithmetic.h"
#include "engine/record_checks.h"

RadixNumber RadixArithmetic::Multiply(RadixNumber, RadixNumber) const {
    return ZeroRecord(kEngineUnusable);  // not built yet
}
