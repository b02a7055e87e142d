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
        : shift_(std::countl_zero(d)),
          normalized_(d << shift_),
          inverse_(static_cast<std::uint64_t>(~Wide{0} / normalized_)) {}

    // quotient = x / d, remainder = x % d, for x < d * 2^64.
    void Divide(Wide x, std::uint64_t& quotient, std::uint64_t& remainder) const {
        DivideNormalized(x << shift_, quotient, remainder);
        remainder >>= shift_;
    }

    // x / d and x % d for any two-word x; the quotient may take two words.
    Wide DivideWide(Wide x, std::uint64_t& remainder) const {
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

    int shift_;
    std::uint64_t normalized_;  // d moved up until its top bit is set
    std::uint64_t inverse_;     // floor((2^128 - 1) / normalized) - 2^64
};

// Splits a limb below 2^62 into its digits: v / radix through a reciprocal rounded up, with
// M = floor(2^n / radix) + 1 and n = 63 + floor(log2 radix), exact while v < 2^n / radix; the
// limb is first cut in two halves the same way, so that the two digit chains run side by side.
class DigitSplitter {
public:
    constexpr DigitSplitter(std::uint32_t radix, std::int32_t digitsPerLimb)
        : radix_(radix),
          half_(digitsPerLimb / 2),
          byRadix_(Reciprocal(radix)),
          byHalf_(Reciprocal(Power(radix, half_))),
          halfPower_(Power(radix, half_)),
          bits_(IsPowerOfTwo(radix) ? std::countr_zero(radix) : 0) {
        assert(radix >= 2 && radix <= 255);
    }

    // Writes the k lowest digits of v (k at most digitsPerLimb), most significant first, to
    // digits[0 .. k).
    void Split(std::uint64_t v, std::int32_t k, std::uint8_t* digits) const {
        assert(v < (std::uint64_t{1} << 62));
        if (bits_ != 0) {
            // A radix of whole bits: every digit is its own field of the limb, with no chain
            // of quotients between them.
            const std::uint64_t mask = radix_ - 1;
            for (std::int32_t t = 0; t < k; ++t) {
                digits[t] = static_cast<std::uint8_t>((v >> (bits_ * (k - 1 - t))) & mask);
            }
            return;
        }
        const std::int32_t low = std::min(k, half_);
        std::uint64_t upper = byHalf_.Quotient(v);
        std::uint64_t lower = v - upper * halfPower_;
        std::int32_t t = k - 1;
        // The lower half's digits go to the end, the upper half's in front of them.
        for (std::int32_t s = 0; s < low; ++s, --t) {
            const std::uint64_t q = byRadix_.Quotient(lower);
            digits[t] = static_cast<std::uint8_t>(lower - q * radix_);
            lower = q;
            if (t - low >= 0) {
                const std::uint64_t p = byRadix_.Quotient(upper);
                digits[t - low] = static_cast<std::uint8_t>(upper - p * radix_);
                upper = p;
            }
        }
        for (t -= low; t >= 0; --t) {
            const std::uint64_t q = byRadix_.Quotient(upper);
            digits[t] = static_cast<std::uint8_t>(upper - q * radix_);
            upper = q;
        }
    }

private:
    struct Reciprocal {
        explicit constexpr Reciprocal(std::uint64_t divisor)
            : shift(std::bit_width(divisor) - 1),
              multiplier(static_cast<std::uint64_t>((Wide{1} << (63 + shift)) / divisor + 1)) {}
        // v / divisor for v < 2^62.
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

    std::uint64_t radix_;
    std::int32_t half_;
    Reciprocal byRadix_;
    Reciprocal byHalf_;
    std::uint64_t halfPower_;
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
