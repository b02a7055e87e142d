// Division and comparison written out step by step on whole records, every trial product from
// LiteralMultiply: very slow and plain, for tests to hold the fast Divide and Compare against.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/radix_arithmetic.h"
#include "engine/radix_number.h"

// The literal quotient, and whether the steps settled it.
struct LiteralQuotient {
    RadixNumber result;
    // What left the quotient open, or nullptr: a scaling pass or a trial product that
    // LiteralMultiply leaves open, refuses or cuts (so that it is not the exact product), a
    // comparison whose Subtract is refused, p >= digitLimit, the final Shift refused, or an
    // operand digit at or above the radix. The run stops at the first of these, and `result`
    // then carries no meaning.
    const char* unsettled = nullptr;
    long trials = 0;  // trial products formed

    bool Settled() const { return unsettled == nullptr; }
};

// Equals, then the sign of Subtract's difference; nothing when Subtract refuses it.
std::optional<std::int32_t> LiteralCompare(const RadixArithmetic& engine, const RadixNumber& a,
                                           const RadixNumber& b);

// a / b by the steps: the zero divisor, the magnitudes, the scaling by the radix constant, then
// each quotient digit by trial products from the top digit down, the Shift of a negative p, the
// canonical form and the sign.
LiteralQuotient LiteralDivide(const RadixArithmetic& engine, const RadixNumber& a,
                              const RadixNumber& b);
