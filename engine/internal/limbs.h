// Limbs — digits of a radix packed k to a 64-bit word, the inner form of the long operations.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "engine/radix_number.h"

__extension__ typedef unsigned __int128 Wide;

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
LimbBase LimbBaseFor(std::uint32_t radix);

// Division by one fixed nonzero word through a precomputed inverse (Moeller and Granlund's
// division of a two-word number): two multiplications instead of a hardware division.
class WordDivider {
public:
    explicit WordDivider(std::uint64_t d)
        : shift_(std::countl_zero(d)),
          normalized_(d << shift_),
          inverse_(static_cast<std::uint64_t>(~Wide{0} / normalized_)) {}

    // quotient = x / d, remainder = x % d, for x < d * 2^64.
    void Divide(Wide x, std::uint64_t& quotient, std::uint64_t& remainder) const {
        const Wide shifted = x << shift_;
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
        remainder = r >> shift_;
    }

    // x / d and x % d for any two-word x; the quotient may take two words.
    Wide DivideWide(Wide x, std::uint64_t& remainder) const {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::uint64_t rest = 0;
        Divide(x >> 64, high, rest);
        Divide((Wide{rest} << 64) | static_cast<std::uint64_t>(x), low, remainder);
        return (Wide{high} << 64) | low;
    }

private:
    int shift_;
    std::uint64_t normalized_;  // d moved up until its top bit is set
    std::uint64_t inverse_;     // floor((2^128 - 1) / normalized) - 2^64
};

// Splits a limb below 2^62 into its digits: v / radix through a reciprocal rounded up, with
// M = floor(2^n / radix) + 1 and n = 63 + floor(log2 radix), exact while v < 2^n / radix.
class DigitSplitter {
public:
    explicit DigitSplitter(std::uint32_t radix)
        : radix_(radix),
          shift_(63 + std::bit_width(radix) - 1),
          reciprocal_(static_cast<std::uint64_t>((Wide{1} << shift_) / radix + 1)) {
        assert(radix >= 2 && radix <= 255);
    }

    // Writes the k lowest digits of v, most significant first, to digits[0 .. k).
    void Split(std::uint64_t v, std::int32_t k, std::uint8_t* digits) const {
        assert(v < (std::uint64_t{1} << 62));
        for (std::int32_t t = k - 1; t >= 0; --t) {
            const auto q = static_cast<std::uint64_t>((Wide{v} * reciprocal_) >> shift_);
            digits[t] = static_cast<std::uint8_t>(v - q * radix_);
            v = q;
        }
    }

private:
    std::uint64_t radix_;
    int shift_;
    std::uint64_t reciprocal_;
};

// Packs count digits (most significant first, each below the radix) into limbs, least
// significant limb first: limb j holds the digits count - (j + 1) k .. count - j k - 1.
// Returns the number of limbs, the most significant one possibly 0.
std::int32_t PackDigits(const std::uint8_t* digits, std::int32_t count, const LimbBase& base,
                        std::uint64_t* limbs);
