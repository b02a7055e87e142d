// Limbs — digits of a radix packed k to a 64-bit word, the inner form of the long operations.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

#include "engine/radix_number.h"

namespace ravune {

__extension__ typedef unsigned __int128 Wide;

// Whether x is a power of two. std::has_single_bit is a library call where the instruction set
// has no population count, which the baseline x86-64 set lacks.
constexpr bool IsPowerOfTwo(std::uint64_t x) { return x != 0 && (x & (x - 1)) == 0; }

// The most limbs a digit string of a record packs into (k is at least 7 for every radix).
inline constexpr int kMaxLimbs = kDigitCapacity / 7 + 2;

// Base radix^k for a radix of 2 to 255: k is the largest count whose column sums of up to
// kMaxLimbs limb products, with their carry, stay below 2^127, so a product column adds up
// in one 128-bit word.
struct LimbBase {
    std::uint32_t radix;
    std::int32_t digitsPerLimb;  // k
    std::uint64_t base;          // radix^k, below 2^61
};

// Division by one fixed nonzero word through a precomputed inverse (Moeller and Granlund's
// division of a two-word number): two multiplications instead of a hardware division.
class WordDivider {
public:
    explicit constexpr WordDivider(std::uint64_t d)
        : divisor_(d),
          shift_(std::countl_zero(d)),
          normalized_(d << shift_),
          inverse_(static_cast<std::uint64_t>(~Wide{0} / normalized_)) {}

    // quotient = x / d, remainder = x % d, for x < d * 2^64.
    void Divide(Wide x, std::uint64_t& quotient, std::uint64_t& remainder) const {
        DivideNormalized(x << shift_, quotient, remainder);
        remainder >>= shift_;
    }

    // x / d and x % d for any two-word x; the quotient may take two words.
    Wide DivideWide(Wide x, std::uint64_t& remainder) const {
        if (static_cast<std::uint64_t>(x >> 64) < divisor_) {
            // A one-word quotient, the usual case of a column of a few products: one step.
            std::uint64_t quotient = 0;
            Divide(x, quotient, remainder);
            return quotient;
        }
        // x moved up by the divisor's shift, as three words; the top one is below 2^shift.
        const auto low = static_cast<std::uint64_t>(x);
        const auto high = static_cast<std::uint64_t>(x >> 64);
        const std::uint64_t top = shift_ == 0 ? 0 : high >> (64 - shift_);
        const std::uint64_t middle = shift_ == 0 ? high : (high << shift_) | (low >> (64 - shift_));
        std::uint64_t upper = 0;
        std::uint64_t rest = 0;
        std::uint64_t lower = 0;
        DivideNormalized((Wide{top} << 64) | middle, upper, rest);
        DivideNormalized((Wide{rest} << 64) | (low << shift_), lower, remainder);
        remainder >>= shift_;
        return (Wide{upper} << 64) | lower;
    }

private:
    // For a numerator already moved up by shift_ and below normalized_ * 2^64; the remainder
    // comes out moved up too.
    void DivideNormalized(Wide shifted, std::uint64_t& quotient, std::uint64_t& remainder) const {
        const auto high = static_cast<std::uint64_t>(shifted >> 64);
        const auto low = static_cast<std::uint64_t>(shifted);
        const Wide estimate = Wide{inverse_} * high + shifted;
        std::uint64_t q = static_cast<std::uint64_t>(estimate >> 64) + 1;
        std::uint64_t r = low - q * normalized_;
        // One step back when r passed the estimate's low word, then at most one forward.
        const std::uint64_t back = r > static_cast<std::uint64_t>(estimate) ? ~std::uint64_t{0} : 0;
        q += back;
        r += back & normalized_;
        if (r >= normalized_) {
            ++q;
            r -= normalized_;
        }
        quotient = q;
        remainder = r;
    }

    std::uint64_t divisor_;  // d
    int shift_;
    std::uint64_t normalized_;  // d moved up until its top bit is set
    std::uint64_t inverse_;     // floor((2^128 - 1) / normalized) - 2^64
};

// Splits a limb into its digits. The limb is cut in two halves by one reciprocal multiply; each
// half h of m digits then becomes a 64-bit fraction h / radix^(m-1) (rounded up), from which
// every digit is the high word of one multiply by the radix, so that each digit costs one
// multiply and the two halves' chains run side by side. The rounding error stays below the
// fraction's distance to the next integer while radix^(2m-1) < 2^64.
class DigitSplitter {
public:
    constexpr DigitSplitter(std::uint32_t radix, std::int32_t digitsPerLimb)
        : radix_(radix),
          digits_(digitsPerLimb),
          half_(digitsPerLimb / 2),
          byHalf_(Reciprocal(Power(radix, half_))),
          halfPower_(Power(radix, half_)),
          upperScale_(FractionScale(radix, digitsPerLimb - half_)),
          lowerScale_(FractionScale(radix, half_)),
          bits_(IsPowerOfTwo(radix) ? std::countr_zero(radix) : 0) {
        assert(radix >= 2 && radix <= 255 && SplitsExactly(radix, digitsPerLimb));
    }

    // Writes the digitsPerLimb digits of v, a limb below radix^digitsPerLimb, most significant
    // first, to digits[0 .. digitsPerLimb).
    void Split(std::uint64_t v, std::uint8_t* digits) const {
        const std::int32_t k = digits_;
        if (bits_ != 0) {
            // A radix of whole bits: every digit is its own field of the limb, with no chain
            // of quotients between them.
            const std::uint64_t mask = radix_ - 1;
            for (std::int32_t t = 0; t < k; ++t) {
                digits[t] = static_cast<std::uint8_t>((v >> (bits_ * (k - 1 - t))) & mask);
            }
            return;
        }
        // Members in locals: the digit stores may alias them, which would reload them at
        // every digit.
        const std::uint64_t radix = radix_;
        const std::int32_t half = half_;
        const std::uint64_t upper = byHalf_.Quotient(v);
        const std::uint64_t lower = v - upper * halfPower_;
        std::uint8_t* lowerDigits = digits + (k - half);
        Wide u = Wide{upper} * upperScale_;
        Wide l = Wide{lower} * lowerScale_;
        digits[0] = static_cast<std::uint8_t>(u >> 64);
        lowerDigits[0] = static_cast<std::uint8_t>(l >> 64);
        for (std::int32_t t = 1; t < half; ++t) {
            u = Wide{static_cast<std::uint64_t>(u)} * radix;
            l = Wide{static_cast<std::uint64_t>(l)} * radix;
            digits[t] = static_cast<std::uint8_t>(u >> 64);
            lowerDigits[t] = static_cast<std::uint8_t>(l >> 64);
        }
        if (k - half > half) {  // the upper half has one digit more
            u = Wide{static_cast<std::uint64_t>(u)} * radix;
            digits[half] = static_cast<std::uint8_t>(u >> 64);
        }
    }

    // Whether the halves' fractions give exact digits: radix^(2m-1) < 2^64 for both halves'
    // digit counts m, each at least 2.
    static constexpr bool SplitsExactly(std::uint64_t radix, std::int32_t digitsPerLimb) {
        const std::int32_t upper = digitsPerLimb - digitsPerLimb / 2;  // the larger half
        Wide bound = 1;
        for (std::int32_t i = 0; i < 2 * upper - 1; ++i) bound *= radix;
        return digitsPerLimb / 2 >= 2 && (bound >> 64) == 0;
    }

private:
    struct Reciprocal {
        explicit constexpr Reciprocal(std::uint64_t divisor)
            : shift(std::bit_width(divisor) - 1),
              multiplier(static_cast<std::uint64_t>((Wide{1} << (63 + shift)) / divisor + 1)) {}
        // v / divisor for v < 2^62, through M = floor(2^n / divisor) + 1 with
        // n = 63 + floor(log2 divisor).
        std::uint64_t Quotient(std::uint64_t v) const {
            return static_cast<std::uint64_t>((Wide{v} * multiplier) >> 64) >> (shift - 1);
        }
        int shift;  // floor(log2 divisor)
        std::uint64_t multiplier;
    };

    static constexpr std::uint64_t Power(std::uint64_t radix, std::int32_t exponent) {
        std::uint64_t power = 1;
        for (std::int32_t i = 0; i < exponent; ++i) power *= radix;
        return power;
    }

    // ceil(2^64 / radix^(m-1)) for m >= 2 digits.
    static constexpr std::uint64_t FractionScale(std::uint64_t radix, std::int32_t m) {
        const Wide denominator = Power(radix, m - 1);
        return static_cast<std::uint64_t>(((Wide{1} << 64) + denominator - 1) / denominator);
    }

    std::uint64_t radix_;
    std::int32_t digits_;  // digitsPerLimb
    std::int32_t half_;    // digits of the lower half
    Reciprocal byHalf_;
    std::uint64_t halfPower_;   // radix^half_
    std::uint64_t upperScale_;  // fraction scales of the two halves
    std::uint64_t lowerScale_;
    int bits_;  // log2 radix for a power of two, else 0
};

// A base with its divider and digit splitter, made once for every radix at compile time, so
// that an operation spends none of its time on the 128-bit divisions that make them.
struct LimbKit {
    LimbBase base;
    WordDivider byBase;
    DigitSplitter splitter;
};
// For a radix of 2 to 255: the kit products work in, and the one long division works in. The
// division's base has one digit fewer where needed so that a remainder column, which takes one
// product per divisor limb from quotient limbs of up to about the base, stays below 2^127 with
// room to spare: 2 x (divisor limbs + 2) x B^2 < 2^127.
const LimbKit& ProductLimbKit(std::uint32_t radix);
const LimbKit& DivisionLimbKit(std::uint32_t radix);

// Packs count digits (most significant first, each below the radix) into limbs, least
// significant limb first: limb j holds the digits count - (j + 1) k .. count - j k - 1.
// Returns the number of limbs, the most significant one possibly 0.
std::int32_t PackDigits(const std::uint8_t* digits, std::int32_t count, const LimbBase& base,
                        std::uint64_t* limbs);

// PackDigits for the count digits followed by `zeros` digits 0 (0 <= zeros < k), without
// writing the zeros anywhere: the number digits x radix^zeros.
std::int32_t PackDigitsFollowedByZeros(const std::uint8_t* digits, std::int32_t count,
                                       std::int32_t zeros, const LimbBase& base,
                                       std::uint64_t* limbs);

}  // namespace ravune
