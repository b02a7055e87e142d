// The exact quotient of two digit strings cut to a number of digits, by long division over
// groups of digits with a binary remainder.
#include "engine/internal/divide_long_division.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "engine/internal/divide_magnitude.h"
#include "engine/radix_number.h"

// Schoolbook long division in base radix^g, g digits to a group, with the divisor and the
// remainder held as binary numbers (base 2^64 limbs) and each quotient group found by one step
// of Knuth's algorithm D. See the note at the end.

namespace {

__extension__ typedef unsigned __int128 Wide;

// Division by one fixed nonzero divisor through a precomputed inverse (Moeller and Granlund's
// division of a two-word number): two multiplications instead of a hardware division, which
// costs tens of cycles.
class Divider {
public:
    explicit Divider(std::uint64_t d)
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

private:
    int shift_;
    std::uint64_t normalized_;  // d moved up until its top bit is set
    std::uint64_t inverse_;     // floor((2^128 - 1) / normalized) - 2^64
};

// A group of digits that one word holds: radix^digitsPerGroup is the largest power below 2^64.
struct DigitGroups {
    int radix;
    int digitsPerGroup;
    Divider byRadix;
};

DigitGroups GroupsFor(int radix) {
    int digitsPerGroup = 0;
    std::uint64_t power = 1;
    const std::uint64_t bound = ~std::uint64_t{0} / static_cast<std::uint64_t>(radix);
    while (power <= bound) {  // power * radix stays below 2^64
        power *= static_cast<std::uint64_t>(radix);
        ++digitsPerGroup;
    }
    return DigitGroups{radix, digitsPerGroup, Divider(static_cast<std::uint64_t>(radix))};
}

// Every digit is below 2^8, so a divisor of n digits needs at most 8n bits.
constexpr int kMaxDivisorLimbs = (kMagnitudeCapacity * 8 + 63) / 64 + 1;

// limbs = digits[0 .. length), least significant limb first; returns the limb count, 0 for
// zero.
int ToBinary(const std::uint8_t* digits, int length, const DigitGroups& g, std::uint64_t* limbs) {
    int count = 0;
    // The first group takes what is left over, so that every later one is whole.
    int begin = 0;
    int end = length % g.digitsPerGroup;
    if (end == 0) end = g.digitsPerGroup;
    while (begin < length) {
        std::uint64_t factor = 1;
        std::uint64_t value = 0;
        for (int x = begin; x < end; ++x) {
            factor *= static_cast<std::uint64_t>(g.radix);
            value = value * static_cast<std::uint64_t>(g.radix) + digits[x];
        }
        // limbs = limbs * factor + value
        std::uint64_t carry = value;
        for (int i = 0; i < count; ++i) {
            const Wide product = Wide{limbs[i]} * factor + carry;
            limbs[i] = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry != 0) limbs[count++] = carry;
        begin = end;
        end += g.digitsPerGroup;
    }
    return count;
}

// The binary divisor D and its copy shifted until the top bit is set, whose two leading limbs
// give Knuth's quotient estimates.
struct BinaryDivisor {
    std::uint64_t limbs[kMaxDivisorLimbs];
    int count;
    int shift;
    std::uint64_t top;   // the shifted copy's leading limb
    std::uint64_t next;  // and the one after it (0 for a one-limb divisor)
};

// Limb k of r * 2^shift, for r of at least k + 1 limbs (0 below limb 0).
std::uint64_t ShiftedLimb(const std::uint64_t* r, int k, int shift) {
    if (k < 0) return 0;
    if (shift == 0 || k == 0) return r[k] << shift;
    return (r[k] << shift) | (r[k - 1] >> (64 - shift));
}

// For r < D * 2^64 with nv + 1 limbs (r[nv] possibly 0): replaces r by r mod D and returns
// floor(r / D).
std::uint64_t DivideStep(std::uint64_t* r, const BinaryDivisor& d, const Divider& byTop) {
    const int nv = d.count;
    const std::uint64_t lead = ShiftedLimb(r, nv, d.shift);
    const std::uint64_t second = ShiftedLimb(r, nv - 1, d.shift);
    const std::uint64_t third = ShiftedLimb(r, nv - 2, d.shift);
    std::uint64_t estimate = ~std::uint64_t{0};
    Wide rest = 0;
    if (lead < d.top) {
        std::uint64_t remainder = 0;
        byTop.Divide((Wide{lead} << 64) | second, estimate, remainder);
        rest = remainder;
    } else {
        // lead == top: the estimate 2^64 - 1 leaves second + top.
        rest = Wide{second} + d.top;
    }
    // Knuth's test: afterwards the estimate is at most one too large.
    while ((rest >> 64) == 0 && Wide{estimate} * d.next > ((rest << 64) | third)) {
        --estimate;
        rest += d.top;
    }
    if (estimate == 0) return 0;
    // r -= estimate * D
    std::uint64_t carry = 0;
    for (int i = 0; i < nv; ++i) {
        const Wide product = Wide{estimate} * d.limbs[i] + carry;
        const auto low = static_cast<std::uint64_t>(product);
        carry = static_cast<std::uint64_t>(product >> 64);
        const std::uint64_t limb = r[i];
        r[i] = limb - low;
        carry += limb < low ? 1 : 0;
    }
    const std::uint64_t head = r[nv];
    r[nv] = head - carry;
    if (head < carry) {
        // The estimate was one too large: add the divisor back once.
        --estimate;
        std::uint64_t addCarry = 0;
        for (int i = 0; i < nv; ++i) {
            const Wide sum = Wide{r[i]} + d.limbs[i] + addCarry;
            r[i] = static_cast<std::uint64_t>(sum);
            addCarry = static_cast<std::uint64_t>(sum >> 64);
        }
        r[nv] += addCarry;
    }
    assert(r[nv] == 0);
    return estimate;
}

}  // namespace

bool TruncatedQuotient(const std::uint8_t* dividend, std::int32_t dividendLength,
                       std::int64_t dividendZeros, const std::uint8_t* divisor,
                       std::int32_t divisorLength, int radix, std::uint8_t* quotient,
                       std::int32_t quotientLength, bool& remainder) {
    remainder = false;
    if (radix < 2 || radix > 255 || quotientLength < 0 || quotientLength > kMaxDigitLimit) {
        return false;
    }
    while (divisorLength > 0 && divisor[0] == 0) {
        ++divisor;
        --divisorLength;
    }
    if (divisorLength <= 0 || divisorLength > kMagnitudeCapacity) return false;
    while (dividendLength > 0 && dividend[0] == 0) {
        ++dividend;
        --dividendLength;
    }
    std::memset(quotient, 0, static_cast<std::size_t>(quotientLength));
    std::int64_t kept = dividendLength;
    if (dividendZeros < 0) {
        kept = std::max<std::int64_t>(0, kept + dividendZeros);
        dividendZeros = 0;
        // The dropped digits are part of the remainder.
        remainder = std::any_of(dividend + kept, dividend + dividendLength,
                                [](std::uint8_t d) { return d != 0; });
    }
    if (kept == 0) return true;
    // N has at least radix^(total - 1); more digits than D and the quotient together cannot fit.
    const std::int64_t total = kept + dividendZeros;
    if (total > std::int64_t{divisorLength} + quotientLength) return false;

    const DigitGroups g = GroupsFor(radix);
    BinaryDivisor d;
    d.count = ToBinary(divisor, divisorLength, g, d.limbs);
    const int nv = d.count;
    d.shift = std::countl_zero(d.limbs[nv - 1]);
    d.top = ShiftedLimb(d.limbs, nv - 1, d.shift);
    d.next = ShiftedLimb(d.limbs, nv - 2, d.shift);
    const Divider byTop(d.top);

    // Long division by groups of digits: the remainder r < D, in binary, takes in the next group
    // (r = r * radix^g + group) and gives up floor(r / D), the quotient's digits of that group.
    // Group ends line up with N's end, so the last group is whole.
    std::uint64_t r[kMaxDivisorLimbs + 1] = {};
    int used = 0;  // r's limbs up to its last nonzero one
    const auto totalDigits = static_cast<int>(total);
    int begin = 0;
    int end = totalDigits % g.digitsPerGroup;
    if (end == 0) end = g.digitsPerGroup;
    while (begin < totalDigits) {
        std::uint64_t factor = 1;
        std::uint64_t value = 0;
        for (int x = begin; x < end; ++x) {
            factor *= static_cast<std::uint64_t>(g.radix);
            value = value * static_cast<std::uint64_t>(g.radix) + (x < kept ? dividend[x] : 0);
        }
        std::uint64_t carry = value;
        for (int i = 0; i < used; ++i) {
            const Wide product = Wide{r[i]} * factor + carry;
            r[i] = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry != 0) r[used++] = carry;
        // Below nv limbs r is below D and the group's quotient digits are 0.
        if (used >= nv) {
            std::uint64_t digits = DivideStep(r, d, byTop);
            used = nv;
            while (used > 0 && r[used - 1] == 0) --used;
            // The group's digits, last first, at quotient[quotientLength - total + x].
            for (int x = end - 1; x >= begin; --x) {
                std::uint64_t digit = 0;
                g.byRadix.Divide(digits, digits, digit);
                const std::int64_t position = std::int64_t{quotientLength} - total + x;
                if (position >= 0) {
                    quotient[position] = static_cast<std::uint8_t>(digit);
                } else if (digit != 0) {
                    return false;
                }
            }
        }
        begin = end;
        end += g.digitsPerGroup;
    }
    remainder = remainder || used > 0;
    return true;
}

// Note on the division. Each group of g dividend digits (g = 8 in radix 255, 19 in radix 10,
// radix^g the largest power below 2^64) costs one multiplication of the remainder by radix^g
// and one multiply-subtract of the divisor, both over the divisor's binary limbs: for a
// quotient of 1024 digits by a divisor of 1024 digits about 2 x (1024 / g) x (1024 log2(radix)
// / 64) limb products, 33 000 in radix 255 and 6 000 in radix 10, each a plain 64 x 64 bit
// product whose carries run through additions. Limbs of radix^k instead (k = 7 in radix 255)
// take 21 000 limb steps there, each one splitting a product by the base through an inverse,
// which is several times dearer. Working by groups keeps the quotient in digit groups, so it
// never goes back from binary, and the dividend's trailing zeros cost no more than any other
// digits. The groups end where N ends, so only the first may be short.
