// A plain exact reference for the engine's operations: record values as GMP rationals and the
// records or values each operation must give, written the obvious way for tests to compare.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/written_number.h"
#include "engine/radix_arithmetic.h"
#include "engine/radix_number.h"

namespace ravune {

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

// Multiply(a, b): the exact product |a| x |b| with the sign rule, in the canonical form the sum
// of its partial products takes when nothing is cut (each partial product d x b formed two
// positions after b, in canonical form, moved to its digit's weight; the running sum in the
// canonical form of the longer fraction of the two it adds), cut toward zero to the record
// positions 0 .. digitLimit - 1 and brought into canonical form again; a product the cut leaves
// without a nonzero digit is the zero record with the sign rule. Only where ReferenceApplies.
RadixNumber ExpectedProduct(const RadixArithmetic& engine, const RadixNumber& a,
                            const RadixNumber& b);

// What a quotient must be: the overflow code, and for overflow 0 the exact value of the
// quotient cut after its last position (negative when sign is '-'), the result's sign
// character, which zero has too, whether the cut dropped a nonzero rest, and the canonical
// record of the cut value.
struct ExpectedQuotientResult {
    std::int32_t overflow;
    mpq_class value;
    char sign;
    bool cut;
    std::optional<RadixNumber> record;  // set for overflow 0
};

// Divide(a, b): the exact quotient |a| / |b| cut after its last position. Only where
// ReferenceApplies.
ExpectedQuotientResult ExpectedQuotient(const RadixArithmetic& engine, const RadixNumber& a,
                                        const RadixNumber& b);

// The text a quotient shows (table characters): "OVERFLOW" when refused, else its record's
// digits, the last one left out when the quotient is cut or that digit is 0, and "0" after the
// sign when no digit is left.
std::string ExpectedQuotientText(const ExpectedQuotientResult& wanted);

// The text form of a result record (table bytes): its sign, its digits with '.' before the
// digit at `point`, and a 0 for each implied integer position after `last`.
std::string ExpectedResultText(const RadixNumber& record);

// The value of a written number (a missing sign is '+', digits past the point after it).
mpq_class WrittenValue(const WrittenNumber& number, unsigned radix);

// What reading a completed written number (it has a point) to digitLimit positions must give:
// the value cut toward zero to digitLimit positions of the radix counted from the place of its
// first nonzero integer digit, or from the point below 1; nothing when the integer part of the
// value has more than digitLimit digits. Worked out on the value alone.
std::optional<mpq_class> ExpectedOperandValue(const WrittenNumber& number, unsigned radix,
                                              std::int32_t digitLimit);

// The record that reading must give: the written digits from the first nonzero integer digit
// (from the point when there is none), at most digitLimit of them, with the point after the
// integer digits and the written sign; zero with its sign when no digit is left. Nothing where
// ExpectedOperandValue gives nothing.
std::optional<RadixNumber> ExpectedOperand(const WrittenNumber& number, std::int32_t digitLimit);

// The record as "+ 1 2 . 5 (first 0 last 2 point 2 overflow 0)" with its value in the radix as
// a fraction, for failure messages.
std::string DescribeExactly(const RadixNumber& x, unsigned radix);

}  // namespace ravune
