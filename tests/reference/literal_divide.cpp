// Division and comparison written out step by step on whole records.
#include "reference/literal_divide.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/internal/record_checks.h"
#include "reference/literal_multiply.h"

namespace {

// A record's magnitude as its nonzero stretch of digits and the power of the radix of the last.
struct Stretch {
    std::vector<int> digits;
    long exponent = 0;

    bool operator==(const Stretch&) const = default;
};

Stretch Trimmed(std::vector<int> digits, long exponent) {
    const auto lead = std::find_if(digits.begin(), digits.end(), [](int d) { return d != 0; });
    digits.erase(digits.begin(), lead);
    while (!digits.empty() && digits.back() == 0) {
        digits.pop_back();
        ++exponent;
    }
    return {digits, digits.empty() ? 0 : exponent};
}

Stretch StretchOf(const RadixNumber& x) {
    return Trimmed(std::vector<int>(x.digits + x.first, x.digits + x.last + 1),
                   long{x.point} - 1 - x.last);
}

// Whether `product` holds exactly the value of a times b.
bool IsExactProduct(const RadixNumber& a, const RadixNumber& b, const RadixNumber& product,
                    int radix) {
    const Stretch x = StretchOf(a);
    const Stretch y = StretchOf(b);
    Stretch exact;
    if (!x.digits.empty() && !y.digits.empty()) {
        std::vector<long> sums(x.digits.size() + y.digits.size(), 0);
        for (std::size_t i = 0; i < x.digits.size(); ++i) {
            for (std::size_t j = 0; j < y.digits.size(); ++j) {
                sums[i + j + 1] += long{x.digits[i]} * y.digits[j];
            }
        }
        std::vector<int> digits(sums.size(), 0);
        long carry = 0;
        for (std::size_t k = sums.size(); k-- > 0;) {
            const long total = sums[k] + carry;
            digits[k] = static_cast<int>(total % radix);
            carry = total / radix;
        }
        exact = Trimmed(digits, x.exponent + y.exponent);
    }
    return StretchOf(product) == exact;
}

bool HasDigitAtOrAboveRadix(const RadixNumber& x, int radix) {
    return std::any_of(x.digits + x.first, x.digits + x.last + 1,
                       [radix](std::uint8_t d) { return d >= radix; });
}

// One product of the run: what LiteralMultiply gives, or why it is not the exact product.
const char* TrialProduct(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b,
                         const char* what, RadixNumber& product) {
    const LiteralProduct literal = LiteralMultiply(engine, a, b);
    product = literal.result;
    if (!literal.Settled()) return what;
    if (product.overflow != 0) return what;
    if (!IsExactProduct(a, b, product, engine.radix)) return what;
    return nullptr;
}

}  // namespace

std::optional<std::int32_t> LiteralCompare(const RadixArithmetic& engine, const RadixNumber& a,
                                           const RadixNumber& b) {
    const RadixNumber d = engine.Subtract(a, b);
    if (engine.Equals(a, b) == 0) return 0;
    if (d.overflow != 0) return std::nullopt;
    return d.sign == '+' ? 1 : -1;
}

LiteralQuotient LiteralDivide(const RadixArithmetic& engine, const RadixNumber& a,
                              const RadixNumber& b) {
    LiteralQuotient out;
    if (auto refused = RefusalBeforeWork(engine, a, b)) {
        out.result = *refused;
        return out;
    }
    if (HasDigitAtOrAboveRadix(a, engine.radix) || HasDigitAtOrAboveRadix(b, engine.radix)) {
        out.unsettled = "an operand digit at or above the radix";
        return out;
    }

    // 1. Zero divisor.
    if (std::all_of(b.digits + b.first, b.digits + b.last + 1,
                    [](std::uint8_t d) { return d == 0; })) {
        out.result = engine.FromDouble(0.0);
        out.result.overflow = kZeroDivisor;
        return out;
    }
    // 2. Magnitudes; 3. the radix constant.
    RadixNumber z = engine.Normalize(a);
    z.sign = '+';
    RadixNumber w = engine.Normalize(b);
    w.sign = '+';
    const RadixNumber radixConstant = engine.FromDouble(10.0);

    // 4. Scaling. A pass that is not the exact product by the radix would leave the loop
    // without its invariant (and a divisor cut to zero would never end it).
    while (w.digits[0] == 0) {
        RadixNumber scaled;
        if ((out.unsettled = TrialProduct(engine, z, radixConstant,
                                          "a scaling pass of the dividend", scaled))) {
            return out;
        }
        z = scaled;
        if ((out.unsettled =
                 TrialProduct(engine, w, radixConstant, "a scaling pass of the divisor", scaled))) {
            return out;
        }
        w = scaled;
    }

    // 5. Quotient set-up.
    const long p = long{z.point} - w.point + 1;
    if (p >= engine.digitLimit) {
        out.unsettled = "p >= digitLimit: no trial product can be formed";
        return out;
    }
    RadixNumber y;
    for (int i = 0; i < engine.digitLimit; ++i) y.digits[i] = 0;
    y.sign = '+';
    y.first = 0;
    y.point = static_cast<std::int32_t>(p);
    y.last = static_cast<std::int32_t>(p);
    y.overflow = 0;

    // Choosing digit j: from the top digit down, the first whose trial product is not above Z.
    auto chooseDigit = [&](int j) {
        unsigned q = engine.topDigit;
        while (true) {
            y.digits[j] = static_cast<std::uint8_t>(q);
            RadixNumber x;
            ++out.trials;
            if ((out.unsettled = TrialProduct(engine, w, y, "a trial product", x))) return;
            if (q == 0 && j == y.first) y.first = j + 1;
            const std::optional<std::int32_t> order = LiteralCompare(engine, z, x);
            if (!order) {
                out.unsettled = "a comparison whose Subtract is refused";
                return;
            }
            if (*order != -1) return;
            if (q == 0) return;
            --q;
        }
    };

    // 6. Integer positions, with Y.last at p.
    if (p > 0) {
        for (int j = 0; j < p; ++j) {
            chooseDigit(j);
            if (!out.Settled()) return out;
        }
    }
    // 7. Fraction positions.
    const long j0 = p > 0 ? p : 0;
    const long end = engine.digitLimit - std::labs(p) - 1;
    for (long j = j0; j < end; ++j) {
        y.last = static_cast<std::int32_t>(j);
        chooseDigit(static_cast<int>(j));
        if (!out.Settled()) return out;
    }
    y.last = static_cast<std::int32_t>(end > j0 ? end : j0);

    // 8. A negative p: the digits move |p| places back.
    if (p < 0) {
        y = engine.Shift(y, static_cast<std::int32_t>(-p));
        if (y.overflow != 0) {
            out.unsettled = "the Shift of a negative p is refused";
            return out;
        }
    }
    // 9. Canonical form and sign.
    RadixNumber r = engine.Normalize(y);
    r.sign = a.sign == b.sign ? '+' : '-';
    r.overflow = 0;
    out.result = r;
    return out;
}
