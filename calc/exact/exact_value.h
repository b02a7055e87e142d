// Exact values: the rational a written number stands for, and the expansion of a rational in a
// radix, with its repeating part found by long division.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "calc/digit_count.h"
#include "calc/exact/big_number.h"
#include "calc/exact/repeating_number.h"

namespace ravune {

// The most digits exact mode reads in one number and writes in one result, and the largest
// digit count it takes.
inline constexpr std::size_t kMostExactDigits = kLargestExactDigitCount;

// The value of a number read in the radix (digits below it), in lowest terms.
BigRational ValueOf(const RepeatingNumber& number, unsigned radix);

// How many digits a number holds, before and in its repeating part.
inline std::size_t DigitCountOf(const RepeatingNumber& number) {
    return number.fixed.digits.size() + number.repeating.size();
}

// The value written in the radix, sign always and no 0 before the point: an integer without a
// point ("+2", "+0"), a finite fraction with every digit it has ("+3.5", "-.25"), and any other
// value with its repeating part ("+.1(6)") when the digits before it and the period together
// are at most `digitBudget` (at least 1). Otherwise the expansion is cut after `digitBudget`
// digits (the integer part whole and at least one fraction digit) and marked cut. Nothing when
// the written number would hold more than kMostExactDigits digits. The value need not be in
// lowest terms (a quotient spares its gcd so), but its denominator must be positive.
std::optional<RepeatingNumber> ExpansionOf(const BigRational& value, unsigned radix,
                                           std::size_t digitBudget);

}  // namespace ravune
