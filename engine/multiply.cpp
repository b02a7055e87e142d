// Multiply — the exact product, cut once to the digit limit.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/internal/canonical_form.h"
#include "engine/internal/digit_strings.h"
#include "engine/internal/limb_product.h"
#include "engine/internal/limbs.h"
#include "engine/internal/product_form.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

namespace {

// Digits at or above the radix carry no meaning; they are read modulo the radix. Returns x
// itself when every digit is below the radix, else `reduced`, a copy of x's span with its
// digits reduced.
const RadixNumber& ModuloRadix(const RadixNumber& x, std::uint32_t radix, RadixNumber& reduced) {
    if (DigitsBelowRadix(x.digits + x.first, x.last - x.first + 1, radix)) return x;
    CopySpan(x, reduced);
    for (std::int32_t i = x.first; i <= x.last; ++i) {
        if (x.digits[i] >= radix)
            reduced.digits[i] = static_cast<std::uint8_t>(x.digits[i] % radix);
    }
    return reduced;
}

// The integer of a record's nonzero stretch, and the exponent of its last digit's weight.
struct Mantissa {
    std::uint64_t limbs[kMaxLimbs];
    std::int32_t count;     // limbs
    std::int32_t digits;    // digits of the stretch
    std::int64_t exponent;  // value = integer x radix^exponent
};

Mantissa MantissaOf(const RadixNumber& x, NonzeroSpan span, const LimbBase& base) {
    Mantissa m;
    m.digits = span.last - span.first + 1;
    m.count = PackDigits(x.digits + span.first, m.digits, base, m.limbs);
    m.exponent = std::int64_t{x.point} - 1 - span.last;
    return m;
}

// The digits of a limb product, read from digit `top` (counted from the product's least
// significant digit 0) down to digit top - count + 1, written most significant first; digits
// outside the product, or below the computed columns, read 0.
class ProductDigits {
public:
    ProductDigits(const std::uint64_t* limbs, std::int32_t fromLimb, std::int32_t toLimb,
                  const LimbKit& kit)
        : limbs_(limbs),
          fromLimb_(fromLimb),
          toLimb_(toLimb),
          base_(kit.base),
          splitter_(kit.splitter) {}

    // The number of digits of the product (its leading limb's digits and k per limb below it).
    std::int64_t Length() const {
        std::int32_t c = toLimb_;
        while (c >= fromLimb_ && limbs_[c] == 0) --c;
        if (c < fromLimb_) return 0;
        // The leading limb's digits by powers of the radix, not by division.
        std::int64_t length = std::int64_t{c} * base_.digitsPerLimb + 1;
        for (Wide power = base_.radix; power <= limbs_[c]; power *= base_.radix) ++length;
        return length;
    }

    // Returns true when some digit written is nonzero.
    bool Write(std::int64_t top, std::int32_t count, std::uint8_t* out) const {
        std::memset(out, 0, static_cast<std::size_t>(count));
        const std::int32_t k = base_.digitsPerLimb;
        const std::int64_t bottom = top - count + 1;
        bool nonzero = false;
        std::uint8_t group[64];
        for (std::int32_t c = fromLimb_; c <= toLimb_; ++c) {
            const std::int64_t low = std::int64_t{c} * k;  // digit index of the limb's last digit
            const std::int64_t high = low + k - 1;
            if (high < bottom || low > top || limbs_[c] == 0) continue;
            if (high <= top && low >= bottom) {
                // A whole limb inside the range splits straight into its place; being nonzero,
                // it has a nonzero digit.
                splitter_.Split(limbs_[c], out + (top - high));
                nonzero = true;
                continue;
            }
            splitter_.Split(limbs_[c], group);  // group[t] is digit high - t
            for (std::int32_t t = 0; t < k; ++t) {
                const std::int64_t digit = high - t;
                if (digit > top || digit < bottom) continue;
                out[top - digit] = group[t];
                nonzero |= group[t] != 0;
            }
        }
        return nonzero;
    }

private:
    const std::uint64_t* limbs_;
    std::int32_t fromLimb_;
    std::int32_t toLimb_;
    const LimbBase& base_;
    const DigitSplitter& splitter_;
};

// The product is formed on limbs of radix^k and cut once. Where the cut drops at least three
// limbs' worth of digits only the columns from two limbs below the cut are summed; the columns
// left out change the sum by less than min(na, nb) x B, which reaches the digits above the cut
// only through a limb that is nearly all top digits: then the whole product is formed instead.
// Writes the product of the operands, which the engine computes with, into `result`, which
// comes in as the zero record with the product's sign.
void FormProduct(const RadixArithmetic& engine, const RadixNumber& multiplier,
                 const RadixNumber& multiplicand, RadixNumber& result) {
    const std::uint32_t radix = engine.radix;
    const std::int32_t digitLimit = engine.digitLimit;
    if (radix == 1) return;  // every digit of radix 1 reads 0
    RadixNumber reducedA;
    RadixNumber reducedB;
    const RadixNumber& a = ModuloRadix(multiplier, radix, reducedA);
    const RadixNumber& b = ModuloRadix(multiplicand, radix, reducedB);
    const NonzeroSpan aSpan = NonzeroSpanOf(a);
    const NonzeroSpan bSpan = NonzeroSpanOf(b);
    if (aSpan.IsZero() || bSpan.IsZero()) return;

    const LimbKit& kit = ProductLimbKit(radix);
    const LimbBase& base = kit.base;
    const WordDivider& byBase = kit.byBase;
    const Mantissa x = MantissaOf(a, aSpan, base);
    const Mantissa y = MantissaOf(b, bSpan, base);
    const std::int64_t unitExponent = x.exponent + y.exponent;  // weight of the product's digit 0

    // The record's positions 0 .. digitLimit - 1 start at the product's first integer digit, or
    // at the point when it is below 1; the integer digit count follows from the digit count.
    const auto firstPosition = [&](std::int64_t productDigits) {
        return std::max<std::int64_t>(productDigits + unitExponent, 0);
    };
    // The lowest product digit a record position reaches, for the shorter of the two lengths
    // the product can have.
    const std::int64_t lowestKept =
        firstPosition(x.digits + y.digits - 1) - digitLimit - unitExponent;
    if (lowestKept >= x.digits + y.digits) return;  // every digit lies past the positions
    const std::int32_t k = base.digitsPerLimb;
    const std::int32_t fromLimb =
        lowestKept >= 3 * k ? static_cast<std::int32_t>(lowestKept / k - 2) : 0;

    std::uint64_t product[2 * kMaxLimbs];
    const std::int32_t topLimb = x.count + y.count - 1;
    MultiplyLimbs(x.limbs, x.count, y.limbs, y.count, fromLimb, base, byBase, product);
    std::int32_t computedFrom = fromLimb;
    if (fromLimb > 0 && product[fromLimb + 1] + std::min(x.count, y.count) + 1 >= base.base) {
        MultiplyLimbs(x.limbs, x.count, y.limbs, y.count, 0, base, byBase, product);
        computedFrom = 0;
    }

    const ProductDigits digits(product, computedFrom, topLimb, kit);
    const std::int64_t point = firstPosition(digits.Length());
    const std::int32_t fraction = ProductFractionLength(a, aSpan, b, bSpan, radix);
    const std::int64_t topDigit = point - 1 - unitExponent;  // the product digit at position 0
    // Positions past the product's digit 0 hold zeros: only the positions down to it are
    // written from the limbs.
    const auto written =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(topDigit + 1, 1, digitLimit));
    const bool nonzero = digits.Write(topDigit, written, result.digits);
    if (!nonzero) return;  // the cut left no nonzero digit
    result.point = static_cast<std::int32_t>(point);
    // A form with at most one fraction digit always fits; a longer one keeps what fits.
    result.last = fraction <= 1 ? static_cast<std::int32_t>(point - 1 + fraction) : digitLimit - 1;
    if (result.last >= written) {
        std::memset(result.digits + written, 0,
                    static_cast<std::size_t>(result.last - written + 1));
    }
    NormalizeInPlace(result);
}

}  // namespace

RadixNumber RadixArithmetic::Multiply(const RadixNumber& a, const RadixNumber& b) const {
    // One result record, written in place on every path, so that nothing copies it whole.
    RadixNumber result;
    if (const std::int32_t refusal = RefusalCode(*this, a, b); refusal != kNoOverflow) {
        MakeZeroRecord(result, refusal);
    } else if (std::int64_t{a.point} + b.point >= digitLimit) {
        MakeZeroRecord(result, kProductDoesNotFit);
    } else {
        MakeZeroRecord(result);
        result.sign = a.sign == b.sign ? '+' : '-';
        FormProduct(*this, a, b, result);
    }
    return result;
}

}  // namespace ravune
