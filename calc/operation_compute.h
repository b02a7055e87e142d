// Each operation of calc/operation.h as the engine computes it.
#pragma once

#include "calc/operation.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

// An engine result, and whether the operation cut a nonzero rest off it (only a quotient does).
// It is the engine's quotient, so that a quotient reaches its caller without a copy of its record.
using EngineResult = RadixArithmetic::Quotient;

// The operation on two records by the engine; a refused result carries its overflow code.
inline EngineResult ComputeOperation(const RadixArithmetic& engine, Operation operation,
                                     const RadixNumber& a, const RadixNumber& b) {
    switch (operation) {
        case Operation::kSum:
            return {engine.Add(a, b), false};
        case Operation::kDifference:
            return {engine.Subtract(a, b), false};
        case Operation::kProduct:
            return {engine.Multiply(a, b), false};
        case Operation::kQuotient:
            break;
    }
    return engine.DivideWithCut(a, b);
}

}  // namespace ravune
