// The exact quotient of two digit strings cut to a number of digits, by long division on limbs
// that pack several digits of the radix.
#include "engine/divide_long_division.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "engine/divide_magnitude.h"
#include "engine/radix_number.h"

// Long division with a remainder (Knuth's algorithm D) on limbs of base radix^k, the largest
// such power below 2^62: one limb operation does the work of k^2 digit operations, and packing
// and unpacking are plain regrouping, linear in the digits. See the note at the end.

namespace {

__extension__ typedef unsigned __int128 Wide;

// Division by one fixed divisor below 2^63 through a precomputed inverse (Moeller and
// Granlund's division of a two-word number): two multiplications instead of a hardware
// division, which costs tens of cycles.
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

struct LimbBase {
    int radix;
    int digitsPerLimb;
    std::uint64_t base;  // radix^digitsPerLimb, below 2^62
    Divider byBase;
    Divider byRadix;
};

LimbBase BaseFor(int radix) {
    int digitsPerLimb = 0;
    std::uint64_t base = 1;
    const std::uint64_t bound = ((std::uint64_t{1} << 62) - 1) / static_cast<std::uint64_t>(radix);
    while (base <= bound) {  // base * radix stays below 2^62
        base *= static_cast<std::uint64_t>(radix);
        ++digitsPerLimb;
    }
    return LimbBase{radix, digitsPerLimb, base, Divider(base),
                    Divider(static_cast<std::uint64_t>(radix))};
}

// Every radix up to 255 packs at least 7 digits into a limb (255^7 < 2^62).
constexpr int kMaxDividendDigits = kMagnitudeCapacity + kMaxDigitLimit;
constexpr int kMaxLimbs = kMaxDividendDigits / 7 + 2;

// Packs digits[0 .. length) followed by `zeros` zero digits into limbs, least significant first.
int Pack(const std::uint8_t* digits, int length, int zeros, const LimbBase& b,
         std::uint64_t* limbs) {
    const int total = length + zeros;
    const int count = (total + b.digitsPerLimb - 1) / b.digitsPerLimb;
    for (int t = 0; t < count; ++t) {
        const int end = total - t * b.digitsPerLimb;
        const int begin = std::max(0, end - b.digitsPerLimb);
        std::uint64_t value = 0;
        for (int x = begin; x < end; ++x) {
            value = value * static_cast<std::uint64_t>(b.radix) + (x < length ? digits[x] : 0);
        }
        limbs[t] = value;
    }
    return count;
}

// out = a * factor for a factor below base; returns the carry out of the top limb.
std::uint64_t MultiplyBySmall(const std::uint64_t* a, int n, std::uint64_t factor,
                              const LimbBase& b, std::uint64_t* out) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) b.byBase.Divide(Wide{a[i]} * factor + carry, carry, out[i]);
    return carry;
}

// q[0 .. nu - nv] = floor(u / v) for nu >= nv >= 1 and v[nv - 1] != 0; u (with room for nu + 1
// limbs) is used as the remainder's working space.
void DivideLimbs(std::uint64_t* u, int nu, const std::uint64_t* v, int nv, const LimbBase& b,
                 std::uint64_t* q) {
    const std::uint64_t base = b.base;
    if (nv == 1) {
        const Divider byDivisor(v[0]);
        std::uint64_t remainder = 0;
        for (int i = nu - 1; i >= 0; --i) {
            byDivisor.Divide(Wide{remainder} * base + u[i], q[i], remainder);
        }
        return;
    }
    // Scale both so that the divisor's top limb is at least base / 2; the quotient is unchanged
    // and each estimate below is then at most one too large after its two-limb test.
    const std::uint64_t scale = base / (v[nv - 1] + 1);
    std::uint64_t vn[kMaxLimbs];
    MultiplyBySmall(v, nv, scale, b, vn);
    u[nu] = MultiplyBySmall(u, nu, scale, b, u);
    const std::uint64_t top = vn[nv - 1];
    const std::uint64_t next = vn[nv - 2];
    const Divider byTop(top);
    const auto signedBase = static_cast<std::int64_t>(base);

    for (int j = nu - nv; j >= 0; --j) {
        const Wide leading = Wide{u[j + nv]} * base + u[j + nv - 1];
        std::uint64_t estimate = 0;
        std::uint64_t rest = 0;
        byTop.Divide(leading, estimate, rest);  // leading / top < 2 * base: it fits
        if (estimate >= base) {
            estimate = base - 1;
            rest = static_cast<std::uint64_t>(leading - Wide{estimate} * top);
        }
        while (rest < base && Wide{estimate} * next > Wide{rest} * base + u[j + nv - 2]) {
            --estimate;
            rest += top;
        }
        // u[j .. j + nv] -= estimate * vn. Each product is split by the base on its own, so that
        // only the small borrow (0 to 2) runs from limb to limb.
        std::uint64_t carry = 0;
        std::int64_t borrow = 0;
        for (int i = 0; i < nv; ++i) {
            std::uint64_t high = 0;
            std::uint64_t low = 0;
            b.byBase.Divide(Wide{estimate} * vn[i], high, low);
            // low and carry are below base < 2^62, so digit lies in [-2 * base, base).
            std::int64_t digit = static_cast<std::int64_t>(u[i + j]) -
                                 static_cast<std::int64_t>(low + carry) - borrow;
            borrow = static_cast<std::int64_t>(digit < 0) +
                     static_cast<std::int64_t>(digit < -signedBase);
            u[i + j] = static_cast<std::uint64_t>(digit + borrow * signedBase);
            carry = high;
        }
        std::int64_t head =
            static_cast<std::int64_t>(u[j + nv]) - static_cast<std::int64_t>(carry) - borrow;
        if (head < 0) {
            // The estimate was one too large: add the divisor back once.
            --estimate;
            std::uint64_t addCarry = 0;
            for (int i = 0; i < nv; ++i) {
                const std::uint64_t sum = u[i + j] + vn[i] + addCarry;
                addCarry = sum >= base ? 1 : 0;
                u[i + j] = sum - addCarry * base;
            }
            head += static_cast<std::int64_t>(addCarry);
        }
        assert(head == 0);
        u[j + nv] = static_cast<std::uint64_t>(head);
        q[j] = estimate;
    }
}

}  // namespace

bool TruncatedQuotient(const std::uint8_t* dividend, std::int32_t dividendLength,
                       std::int64_t dividendZeros, const std::uint8_t* divisor,
                       std::int32_t divisorLength, int radix, std::uint8_t* quotient,
                       std::int32_t quotientLength) {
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
    }
    if (kept == 0) return true;
    // N has at least radix^(total - 1); more digits than D and the quotient together cannot fit.
    const std::int64_t total = kept + dividendZeros;
    if (total > std::int64_t{divisorLength} + quotientLength) return false;

    const LimbBase b = BaseFor(radix);
    std::uint64_t u[kMaxLimbs + 1];
    std::uint64_t v[kMaxLimbs];
    std::uint64_t q[kMaxLimbs];
    const int nu = Pack(dividend, static_cast<int>(kept), static_cast<int>(dividendZeros), b, u);
    const int nv = Pack(divisor, divisorLength, 0, b, v);
    if (nu < nv) return true;
    DivideLimbs(u, nu, v, nv, b, q);

    // Unpack, least significant digit first; a nonzero digit past quotientLength does not fit.
    const int limbs = nu - nv + 1;
    for (int t = 0; t < limbs; ++t) {
        std::uint64_t value = q[t];
        for (int s = 0; s < b.digitsPerLimb; ++s) {
            const std::int64_t position =
                std::int64_t{quotientLength} - 1 - std::int64_t{t} * b.digitsPerLimb - s;
            std::uint64_t digit = 0;
            b.byRadix.Divide(value, value, digit);
            if (position >= 0) {
                quotient[position] = static_cast<std::uint8_t>(digit);
            } else if (digit != 0) {
                return false;
            }
        }
    }
    return true;
}

// Note on the limb division. A quotient of 1024 digits by a divisor of 1024 digits takes about
// (1024 / k)^2 limb steps: 3 200 in radix 10 (k = 18), 21 000 in radix 255 (k = 7). Splitting
// a product by the base, the estimates and the unpacking use a precomputed inverse instead of a
// hardware division, which would dominate every loop. The base stays below 2^62 so that a
// limb minus a product's low part and a carry fits a signed 64-bit integer. The scaling by
// `scale` is Knuth's normalisation for a base that need not be a power of two:
// floor(base / (top + 1)) lifts the divisor's top limb to base / 2 or more.
