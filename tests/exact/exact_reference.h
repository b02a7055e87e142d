// A plain exact reference for the engine's operations: record values as GMP rationals and the
// records or values each operation must give, written the obvious way for tests to compare.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/radix_arithmetic.h"
#include "engine/radix_number.h"

// The value of x's span in the radix: digits first..last, position point - 1 having weight
// radix^0; an empty span is 0. x must be well formed (IsWellFormed).
mpq_class ExactValue(const RadixNumber& x, unsigned radix);

// True when every digit of x's span is below the radix.
bool DigitsBelowRadix(const RadixNumber& x, unsigned radix);

// True when every digit of x's span is 0 (an empty span included).
bool AllDigitsZero(const RadixNumber& x);

// True when engine and operands are what the exact reference speaks about: radix 2..255,
// digitLimit 1..kMaxDigitLimit, both operands well formed with overflow 0, sign '+' or '-' and
// every span digit below the radix.
bool ReferenceApplies(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b);

// The record Add(a, b) and Subtract(a, b) must return, built from exact values: signs reduced
// to a magnitude addition (with its zero rule) or subtraction, refused exactly when the lined-up
// operands need more than digitLimit positions. Only where ReferenceApplies.
RadixNumber ExpectedSum(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b);
RadixNumber ExpectedDifference(const RadixArithmetic& engine, const RadixNumber& a,
                               const RadixNumber& b);

// What a product or quotient must be where the reference settles it: the overflow code, and
// for overflow 0 the exact value (negative when sign is '-') and the result's sign character,
// which zero has too.
struct ExpectedResult {
    std::int32_t overflow;
    mpq_class value;
    char sign;
};

// Multiply(a, b): the exact sum of the partial products d x b, one per nonzero digit d of a,
// each cut where its digits would pass the digit limit, then cut to its first digitLimit
// positions. Only where ReferenceApplies.
std::optional<ExpectedResult> ExpectedProduct(const RadixArithmetic& engine, const RadixNumber& a,
                                              const RadixNumber& b);

// Divide(a, b): the exact quotient |a| / |b| cut after its last position. Nothing where the
// reference does not settle the result. Only where ReferenceApplies.
std::optional<ExpectedResult> ExpectedQuotient(const RadixArithmetic& engine, const RadixNumber& a,
                                               const RadixNumber& b);

// The record as "+ 1 2 . 5 (first 0 last 2 point 2 overflow 0)" with its value in the radix as
// a fraction, for failure messages.
std::string DescribeExactly(const RadixNumber& x, unsigned radix);
