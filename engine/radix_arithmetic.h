// RadixArithmetic — the engine object: the settings of one calculation and its operations.
#pragma once

#include <cstdint>

#include "engine/radix_number.h"

namespace ravune {

// Every method is read-only and allocates nothing. Results are new records in the
// canonical form of Normalize; a refused result is the zero record (FromDouble(0.0))
// with a nonzero `overflow`. An engine with radix 0 or digitLimit outside 1..kMaxDigitLimit
// refuses every arithmetic operation (Add, Subtract, Multiply, Divide) with kEngineUnusable;
// an operand that carries a nonzero `overflow` makes them refuse with kOperandDoesNotFit, and
// a malformed one (span outside the array) with kMalformedOperand.
class RadixArithmetic {
public:
    // topDigit is radix - 1 computed in one byte, as the calculation run does (radix 0 gives 255).
    RadixArithmetic(std::int32_t digitLimit, std::uint8_t radix)
        : digitLimit(digitLimit), radix(radix), topDigit(static_cast<std::uint8_t>(radix - 1)) {}

    std::int32_t digitLimit;  // positions 0 .. digitLimit - 1 may hold digits
    std::uint8_t radix;
    std::uint8_t topDigit;

    // Moves x's span and point by count positions (toward less significant positions when
    // positive); the value stays. Refused when x.first + count < 0 or x.last + count >=
    // digitLimit: then a copy of x with `overflow` set to count. A count of 0 is never refused
    // and, like every move, leaves `overflow` 0.
    RadixNumber Shift(const RadixNumber& x, std::int32_t count) const;

    // The canonical form of x: span rebased to position 0, leading zeros of the integer part
    // and trailing zeros of the fraction dropped by fixed rules. Keeps x's `overflow` when no
    // leading digit is dropped, 0 otherwise. Idempotent.
    RadixNumber Normalize(const RadixNumber& x) const;

    // 0 when the canonical forms of a and b agree in sign, point, last and digits; -2 otherwise.
    std::int32_t Equals(const RadixNumber& a, const RadixNumber& b) const;

    // The number that the 16-significant-digit decimal text of x spells, each decimal digit
    // taken as one digit value. Defined for +0.0 and 0.1 <= |x| < 1e16; any other x gives the
    // zero record.
    RadixNumber FromDouble(double x) const;

    // a + b, exact; when it needs more than digitLimit positions the zero record with
    // kSumDoesNotFit or kDifferenceDoesNotFit (the code of the magnitude operation that refused).
    RadixNumber Add(const RadixNumber& a, const RadixNumber& b) const;

    // a - b, exact; refused like Add.
    RadixNumber Subtract(const RadixNumber& a, const RadixNumber& b) const;

    // |a| x |b| exact, with the sign '+' when the signs agree and '-' otherwise, cut toward zero
    // to the first digitLimit positions of its canonical record (counted from its first
    // integer digit, or from the point below 1); uncut, the record keeps the fraction digits
    // that the sum of its partial products d x b writes. A product the cut leaves without a
    // nonzero digit is the zero record with that sign. The zero record with kProductDoesNotFit
    // when a.point + b.point >= digitLimit. Digits at or above the radix are read modulo it.
    RadixNumber Multiply(const RadixNumber& a, const RadixNumber& b) const;

    // a / b, the exact quotient cut after its last computed position, never rounded; the zero
    // record with kZeroDivisor for a zero divisor, with kQuotientDoesNotFit when the
    // quotient's integer part does not fit.
    RadixNumber Divide(const RadixNumber& a, const RadixNumber& b) const;

    // A quotient, and whether it is cut: the division leaves a nonzero remainder after the
    // quotient's last computed position. A refused quotient is never cut.
    struct Quotient {
        RadixNumber value;
        bool cut;
    };
    Quotient DivideWithCut(const RadixNumber& a, const RadixNumber& b) const;

    // Three-way comparison: 0 when Equals(a, b) is 0, otherwise +1 when a > b (also for equal
    // values of different forms) and -1 when a < b.
    std::int32_t Compare(const RadixNumber& a, const RadixNumber& b) const;
};

}  // namespace ravune
