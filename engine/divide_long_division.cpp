// The exact quotient of two digit strings cut to a number of digits, by long division on limbs
// that pack several digits of the radix.
#include "engine/divide_long_division.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/divide_magnitude.h"
#include "engine/radix_number.h"

// Long division with a remainder (Knuth's algorithm D) on limbs of base radix^k, the largest
// such power below 2^32: one limb operation does the work of k^2 digit operations, and packing
// and unpacking are plain regrouping, linear in the digits. See the note at the end.

namespace {

__extension__ typedef unsigned __int128 Wide;

// Division of 64-bit values by one fixed divisor through a reciprocal: a hardware division
// costs tens of cycles, a multiplication three. The estimate floor(x * reciprocal / 2^64) is at
// most one below x / divisor, for every x below 2^64.
struct Divider {
    std::uint64_t divisor;
    std::uint64_t reciprocal;  // floor((2^64 - 1) / divisor)

    explicit Divider(std::uint64_t d) : divisor(d), reciprocal(~std::uint64_t{0} / d) {}

    void Divide(std::uint64_t x, std::uint64_t& quotient, std::uint64_t& remainder) const {
        std::uint64_t q = static_cast<std::uint64_t>((static_cast<Wide>(x) * reciprocal) >> 64);
        std::uint64_t r = x - q * divisor;
        const std::uint64_t over = r >= divisor ? 1 : 0;
        quotient = q + over;
        remainder = r - over * divisor;
    }
};

struct LimbBase {
    int radix;
    int digitsPerLimb;
    std::uint64_t base;  // radix^digitsPerLimb, below 2^32
    Divider byBase;
    Divider byRadix;

    // high = p / base, low = p % base.
    void Split(std::uint64_t p, std::uint64_t& high, std::uint64_t& low) const {
        byBase.Divide(p, high, low);
    }
};

LimbBase BaseFor(int radix) {
    int digitsPerLimb = 0;
    std::uint64_t base = 1;
    while (base * static_cast<std::uint64_t>(radix) <= 0xFFFFFFFFu) {
        base *= static_cast<std::uint64_t>(radix);
        ++digitsPerLimb;
    }
    return LimbBase{radix, digitsPerLimb, base, Divider(base),
                    Divider(static_cast<std::uint64_t>(radix))};
}

// Every radix up to 255 packs at least 4 digits into a limb (255^4 < 2^32).
constexpr int kMaxDividendDigits = kMagnitudeCapacity + kMaxDigitLimit;
constexpr int kMaxLimbs = kMaxDividendDigits / 4 + 2;

// Packs digits[0 .. length) followed by `zeros` zero digits into limbs, least significant first.
int Pack(const std::uint8_t* digits, int length, int zeros, const LimbBase& b,
         std::uint32_t* limbs) {
    const int total = length + zeros;
    const int count = (total + b.digitsPerLimb - 1) / b.digitsPerLimb;
    for (int t = 0; t < count; ++t) {
        const int end = total - t * b.digitsPerLimb;
        const int begin = std::max(0, end - b.digitsPerLimb);
        std::uint64_t value = 0;
        for (int x = begin; x < end; ++x) {
            value = value * static_cast<std::uint64_t>(b.radix) + (x < length ? digits[x] : 0);
        }
        limbs[t] = static_cast<std::uint32_t>(value);
    }
    return count;
}

// out = a * factor for a factor below base; returns the carry out of the top limb.
std::uint32_t MultiplyBySmall(const std::uint32_t* a, int n, std::uint64_t factor,
                              const LimbBase& b, std::uint32_t* out) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        std::uint64_t low = 0;
        b.Split(a[i] * factor + carry, carry, low);
        out[i] = static_cast<std::uint32_t>(low);
    }
    return static_cast<std::uint32_t>(carry);
}

// q[0 .. nu - nv] = floor(u / v) for nu >= nv >= 1 and v[nv - 1] != 0; u (with room for nu + 1
// limbs) is used as the remainder's working space.
void DivideLimbs(std::uint32_t* u, int nu, const std::uint32_t* v, int nv, const LimbBase& b,
                 std::uint32_t* q) {
    const std::uint64_t base = b.base;
    if (nv == 1) {
        const Divider byDivisor(v[0]);
        std::uint64_t remainder = 0;
        for (int i = nu - 1; i >= 0; --i) {
            std::uint64_t digit = 0;
            byDivisor.Divide(remainder * base + u[i], digit, remainder);
            q[i] = static_cast<std::uint32_t>(digit);
        }
        return;
    }
    // Scale both so that the divisor's top limb is at least base / 2; the quotient is unchanged
    // and each estimate below is then at most one too large after its two-limb test.
    const std::uint64_t scale = base / (std::uint64_t{v[nv - 1]} + 1);
    std::uint32_t vn[kMaxLimbs];
    MultiplyBySmall(v, nv, scale, b, vn);
    u[nu] = MultiplyBySmall(u, nu, scale, b, u);
    const std::uint64_t top = vn[nv - 1];
    const std::uint64_t next = vn[nv - 2];
    const Divider byTop(top);
    const auto signedBase = static_cast<std::int64_t>(base);

    for (int j = nu - nv; j >= 0; --j) {
        const std::uint64_t leading = u[j + nv] * base + u[j + nv - 1];
        std::uint64_t estimate = 0;
        std::uint64_t rest = 0;
        byTop.Divide(leading, estimate, rest);
        if (estimate >= base) {
            estimate = base - 1;
            rest = leading - estimate * top;
        }
        while (rest < base && estimate * next > rest * base + u[j + nv - 2]) {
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
            b.Split(estimate * vn[i], high, low);
            std::int64_t digit = static_cast<std::int64_t>(u[i + j]) -
                                 static_cast<std::int64_t>(low + carry) - borrow;
            // digit >= -2 * base: low and carry are each below base.
            borrow = static_cast<std::int64_t>(digit < 0) +
                     static_cast<std::int64_t>(digit < -signedBase);
            digit += borrow * signedBase;
            u[i + j] = static_cast<std::uint32_t>(digit);
            carry = high;
        }
        std::int64_t head =
            static_cast<std::int64_t>(u[j + nv]) - static_cast<std::int64_t>(carry) - borrow;
        if (head < 0) {
            // The estimate was one too large: add the divisor back once.
            --estimate;
            std::uint64_t addCarry = 0;
            for (int i = 0; i < nv; ++i) {
                std::uint64_t sum = std::uint64_t{u[i + j]} + vn[i] + addCarry;
                addCarry = sum >= base ? 1 : 0;
                u[i + j] = static_cast<std::uint32_t>(sum - addCarry * base);
            }
            head += static_cast<std::int64_t>(addCarry);
        }
        assert(head == 0);
        u[j + nv] = static_cast<std::uint32_t>(head);
        q[j] = static_cast<std::uint32_t>(estimate);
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
    std::uint32_t u[kMaxLimbs + 1];
    std::uint32_t v[kMaxLimbs];
    std::uint32_t q[kMaxLimbs];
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
// (1024 / k)^2 limb steps: 13 000 in radix 10 (k = 9), 65 000 in radix 255 (k = 4). Splitting a
// product by the base uses a 64-bit reciprocal instead of a hardware division, which would
// dominate the inner loop (and does the estimates and the unpacking by the radix as well). The
// scaling by `scale` is Knuth's normalisation for a base that need not be a power of two:
// floor(base / (top + 1)) lifts the divisor's top limb to base / 2 or more.
