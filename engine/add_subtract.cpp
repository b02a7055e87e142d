// Add and Subtract — exact signed addition and subtraction within the digit limit.
#include "engine/radix_arithmetic.h"
#include "engine/record_checks.h"

RadixNumber RadixArithmetic::Add(RadixNumber, RadixNumber) const {
    return ZeroRecord(kEngineUnusable);  // not built yet
}

RadixNumber RadixArithmetic::Subtract(RadixNumber, RadixNumber) const {
    return ZeroRecord(kEngineUnusable);  // not built yet
}
