// Multiplication written out step by step on whole records with the engine's own Shift,
// Normalize, Add and FromDouble: slow and plain, for tests to hold the fast Multiply against.
#pragma once

#include "engine/radix_arithmetic.h"
#include "engine/radix_number.h"

// The literal product, and whether the run met a step that leaves the product open.
struct LiteralProduct {
    RadixNumber result;
    // Shift(b, 2) was refused: b.last + 2 >= digitLimit left no room for the carry positions.
    // The run stops there and `result` carries no meaning.
    bool multiplicandDidNotFit = false;
    // Some Add of the running sum was refused; `result` is what the steps then give (a zero
    // in most cases), not a product anyone settled.
    bool runningSumRefused = false;

    bool Settled() const { return !multiplicandDidNotFit && !runningSumRefused; }
};

// a x b by the schoolbook steps: the integer-size refusal, then for each nonzero digit of a
// from its last position to its first the partial product of the placed b, its canonical form,
// its weight, the cut of a negative point and the running sum through Add; the sign last.
LiteralProduct LiteralMultiply(const RadixArithmetic& engine, const RadixNumber& a,
                               const RadixNumber& b);
