// Multiplicand — the second factor of a product and the carries of its single-digit multiples.
#include "engine/internal/multiply_multiplicand.h"

#include <cassert>
#include <cstring>

namespace {

// Past this many digits a carry scan gives way to the whole carry chain of d x B, so that a
// multiplicand that agrees with d's fractions for long (0.333... times 3) costs one pass per d.
constexpr std::int32_t kCarryScanLimit = 24;

}  // namespace

Multiplicand::Multiplicand(const RadixNumber& b, const RadixDivider& divider)
    : divider_(divider), firstNonzero_(b.first), lastNonzero_(b.first - 1) {
    const std::uint32_t radix = divider.Radix();
    for (std::int32_t i = b.first; i <= b.last; ++i) {
        const std::uint32_t d = b.digits[i];
        digits_[i] = static_cast<std::uint16_t>(d < radix ? d : d % radix);
        if (digits_[i] != 0) {
            if (lastNonzero_ < firstNonzero_) firstNonzero_ = i;
            lastNonzero_ = i;
        }
    }
    std::memset(digits_ + (b.last + 1), 0, sizeof(std::uint16_t) * kPadding);
}

void Multiplicand::SelectDigit(std::uint32_t d) {
    assert(!IsZero() && d >= 1 && d < divider_.Radix());
    digit_ = d;
    chainBuilt_ = false;
    carriesOut_ = CarryFrom(firstNonzero_) != 0;

    // d x B ends in as many zeros as its lowest digits cancel; d < radix keeps this to a few.
    std::uint32_t carry = 0;
    trailingZeros_ = 0;
    for (std::int32_t j = lastNonzero_; j >= firstNonzero_; --j) {
        const std::uint32_t v = d * digits_[j] + carry;
        carry = divider_.Quotient(v);
        if (v != carry * divider_.Radix()) break;
        ++trailingZeros_;
    }
}

std::uint32_t Multiplicand::CarryFrom(std::int32_t c) {
    assert(c >= firstNonzero_);
    if (c > lastNonzero_) return 0;
    if (chainBuilt_) return carries_[c];

    // d x 0.b[c]... = q + (u + d x 0.b[c+1]...) / radix with d x b[c] = q radix + u. The rest
    // reaches the next integer only when d x 0.b[c+1]... >= gap = radix - u, a question of the
    // same form one digit on, which each digit settles unless gap stays between 1 and d - 1.
    const std::int32_t radix = static_cast<std::int32_t>(divider_.Radix());
    const std::int32_t d = static_cast<std::int32_t>(digit_);
    const std::uint32_t v = digit_ * digits_[c];
    const std::uint32_t q = divider_.Quotient(v);
    std::int32_t gap = radix - static_cast<std::int32_t>(v - q * divider_.Radix());
    for (std::int32_t j = c + 1; gap < d; ++j) {
        if (j > lastNonzero_) return q;  // nothing more follows: the rest is 0
        if (j - c > kCarryScanLimit) {
            BuildCarryChain();
            return carries_[c];
        }
        gap = gap * radix - d * digits_[j];
        if (gap <= 0) return q + 1;
    }
    return q;
}

void Multiplicand::BuildCarryChain() {
    std::uint32_t carry = 0;
    for (std::int32_t j = lastNonzero_; j >= firstNonzero_; --j) {
        carry = divider_.Quotient(digit_ * digits_[j] + carry);
        carries_[j] = static_cast<std::uint8_t>(carry);
    }
    chainBuilt_ = true;
}
