// ProductSum — the exact sum of a product's partial products, one column per power of the
// radix, with the carries left in the columns until the sum is read out.
#pragma once

#include <cstdint>

#include "engine/internal/multiply_radix_divider.h"
#include "engine/radix_arithmetic.h"
#include "engine/radix_number.h"

class ProductSum {
public:
    // The powers radix^e a column can stand for. A kept partial product digit never lies below
    // radix^-(kDigitCapacity + 3) (a few zeros under the longest placed multiplicand) and the
    // whole sum stays below radix^(digitLimit - 1).
    static constexpr std::int32_t kHighestExponent = kMaxDigitLimit;
    static constexpr std::int32_t kLowestExponent = -(kDigitCapacity + 16);

    // Opens the columns of exponents lowest .. highest (clamped to the bounds above), all 0.
    ProductSum(std::int32_t lowest, std::int32_t highest, const RadixDivider& divider);

    // Adds d x digits[0 .. count) with digits[0] at radix^topExponent and each next digit one
    // power lower. Expects d x digit < 2^16 and the columns inside the opened range.
    void AddMultiple(std::uint32_t d, const std::uint16_t* digits, std::int32_t count,
                     std::int32_t topExponent);

    // Adds value x radix^exponent, value below the radix.
    void AddAt(std::uint32_t value, std::int32_t exponent);

    // Settles the carries and returns the sum in canonical form with the given sign, written
    // with `fractionLength` fraction digits before its trailing zeros are dropped (2 standing
    // for any length from 2 on, whose form is the same), then its last position lowered to
    // digitLimit - 1 when it lies beyond and the form taken again. A zero sum is the zero record.
    RadixNumber CanonicalRecord(char sign, std::int32_t fractionLength, std::int32_t digitLimit);

private:
    static constexpr std::int32_t kColumns = kHighestExponent - kLowestExponent + 1;
    static std::int32_t ColumnOf(std::int32_t exponent) { return kHighestExponent - exponent; }

    const RadixDivider& divider_;
    std::int32_t topColumn_;     // the column of the highest opened exponent
    std::int32_t bottomColumn_;  // the column of the lowest opened exponent
    std::uint32_t columns_[kColumns];
};
