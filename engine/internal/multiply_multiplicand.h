// Multiplicand — the second factor of a product, read once, and what its single-digit
// multiples d x B look like at their ends and at any cut, found without forming them.
#pragma once

#include <cstdint>

#include "engine/internal/multiply_radix_divider.h"
#include "engine/radix_number.h"

class Multiplicand {
public:
    // Digit arrays are padded so that block loops may read past the last digit.
    static constexpr std::int32_t kPadding = 16;

    // Reads the span of a well-formed b. A digit at or above the radix carries no meaning and
    // is read modulo the radix (with radix 1 every digit reads 0), so every bound below holds.
    Multiplicand(const RadixNumber& b, const RadixDivider& divider);

    // True when every digit of the span is 0, an empty span included.
    bool IsZero() const { return firstNonzero_ > lastNonzero_; }
    // Positions, in b's array, of the first and the last nonzero digit.
    std::int32_t FirstNonzero() const { return firstNonzero_; }
    std::int32_t LastNonzero() const { return lastNonzero_; }
    // The digit values indexed by b's positions, 0 outside the nonzero span.
    const std::uint16_t* Digits() const { return digits_; }

    // Chooses the digit d (1 .. radix - 1) that the questions below are about.
    void SelectDigit(std::uint32_t d);

    // floor(d x 0.b[c] b[c+1] ... b[last]): the carry that d x B passes from its positions c
    // and after into position c - 1. Expects c >= FirstNonzero(); 0 when c > LastNonzero().
    std::uint32_t CarryFrom(std::int32_t c);

    // True when d x B has a digit in front of B's first nonzero position (a carry out).
    bool CarriesOut() const { return carriesOut_; }
    // The number of 0 digits at the end of d x B, counted from B's last nonzero position up.
    std::int32_t TrailingZeros() const { return trailingZeros_; }

private:
    void BuildCarryChain();

    const RadixDivider& divider_;
    std::int32_t firstNonzero_;
    std::int32_t lastNonzero_;
    std::uint32_t digit_ = 0;
    bool carriesOut_ = false;
    std::int32_t trailingZeros_ = 0;
    bool chainBuilt_ = false;
    std::uint16_t digits_[kDigitCapacity + kPadding];
    std::uint8_t carries_[kDigitCapacity];  // carries_[c] = CarryFrom(c), once the chain is built
};
