// A plain exact reference for the engine's operations, on GMP rationals.
#include "exact/exact_reference.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/internal/record_checks.h"

namespace {

mpz_class PowerOf(unsigned radix, unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), radix, exponent);
    return power;
}

// The span's digits read as one integer, most significant first.
mpz_class SpanInteger(const RadixNumber& x, unsigned radix) {
    mpz_class n = 0;
    for (std::int32_t i = x.first; i <= x.last; ++i) {
        n *= radix;
        n += x.digits[i];
    }
    return n;
}

RadixNumber WithSign(RadixNumber x, char sign) {
    x.sign = sign;
    return x;
}

// The record holding `magnitude`, an integer in units of position `last`, at positions
// 0..last with the given point and sign, brought into canonical form by the engine.
RadixNumber LaidOut(const RadixArithmetic& engine, mpz_class magnitude, std::int32_t last,
                    std::int32_t point, char sign) {
    RadixNumber r;
    std::memset(&r, 0, sizeof r);
    for (std::int32_t i = last; i >= 0; --i) {
        const mpz_class digit = magnitude % engine.radix;
        r.digits[i] = static_cast<std::uint8_t>(digit.get_ui());
        magnitude /= engine.radix;
    }
    r.sign = sign;
    r.first = 0;
    r.last = last;
    r.point = point;
    r.overflow = kNoOverflow;
    return engine.Normalize(r);
}

// Where two canonical operands stand once lined up with a carry position in front: positions
// 0..last, the common point P + 1. Nothing when that needs more than digitLimit positions.
struct Lined {
    std::int32_t last;
    std::int32_t point;
};
std::optional<Lined> LineUp(const RadixArithmetic& engine, const RadixNumber& a,
                            const RadixNumber& b) {
    const std::int64_t p = std::max(a.point, b.point);
    const std::int64_t fraction = std::max(a.last - a.point + 1, b.last - b.point + 1);
    if (p + fraction >= engine.digitLimit) return std::nullopt;
    return Lined{static_cast<std::int32_t>(p + fraction), static_cast<std::int32_t>(p + 1)};
}

// The integer that a value shows in units of position `last` of a record with `point`.
mpz_class InUnitsOf(const mpq_class& value, std::int32_t last, std::int32_t point, unsigned radix) {
    const std::int32_t scale = last - point + 1;  // fraction positions of the layout
    mpq_class scaled = value;
    if (scale >= 0) {
        scaled *= PowerOf(radix, static_cast<unsigned long>(scale));
    } else {
        scaled /= PowerOf(radix, static_cast<unsigned long>(-scale));
    }
    scaled.canonicalize();
    return scaled.get_num() / scaled.get_den();  // exact: every digit lies at or above `last`
}

// d x the span of b as digits at the positions 0 .. b.last + 2, the span's last digit at the
// last position, zeros in front.
std::vector<std::uint8_t> TimesDigit(const RadixNumber& b, std::uint8_t d, unsigned radix) {
    std::vector<std::uint8_t> q(static_cast<std::size_t>(b.last) + 3, 0);
    unsigned carry = 0;
    for (std::int32_t j = b.last; j >= b.first; --j) {
        const unsigned v = b.digits[j] * unsigned{d} + carry;
        q[static_cast<std::size_t>(j) + 2] = static_cast<std::uint8_t>(v % radix);
        carry = v / radix;
    }
    q[static_cast<std::size_t>(b.first) + 1] = static_cast<std::uint8_t>(carry);
    return q;
}

// Where the canonical form of digits 0 .. last with a point puts them: leading integer zeros
// dropped (never the first fraction digit or the last digit), then trailing fraction zeros
// (never below the point or the position after the first kept digit).
struct Layout {
    std::int64_t last;
    std::int64_t point;
};
Layout CanonicalLayout(const std::vector<std::uint8_t>& digits, std::int64_t point) {
    const auto last = static_cast<std::int64_t>(digits.size()) - 1;
    std::int64_t k = 0;
    if (point > 0) {
        while (digits[static_cast<std::size_t>(k)] == 0 && k != last && k != point) ++k;
    }
    std::int64_t m = last;
    if (last > point) {
        while (digits[static_cast<std::size_t>(m)] == 0 && m > k + 1 && m > point) --m;
    }
    return {m - k, point - k};
}

// The exponent of the weight of x's first nonzero digit; x must not be zero.
std::int64_t LeadingExponent(const RadixNumber& x) {
    std::int32_t i = x.first;
    while (x.digits[i] == 0) ++i;
    return std::int64_t{x.point} - 1 - i;
}

// The digit positions a value needs in the radix: its integer digits, and its fraction digits
// up to the last nonzero one. The value's denominator must divide a power of the radix.
struct Extent {
    std::int64_t integer;
    std::int64_t fraction;
};
Extent ExtentOf(const mpq_class& value, unsigned radix) {
    Extent extent{0, 0};
    const mpz_class den = value.get_den();
    mpz_class power = 1;
    while (power % den != 0) {
        power *= radix;
        ++extent.fraction;
    }
    const mpz_class whole = abs(value.get_num()) / den;
    if (whole > 0) {
        extent.integer = static_cast<std::int64_t>(mpz_sizeinbase(whole.get_mpz_t(), radix));
        // mpz_sizeinbase may count one digit too many outside powers of 2.
        if (PowerOf(radix, static_cast<unsigned long>(extent.integer - 1)) > whole)
            --extent.integer;
    }
    return extent;
}

RadixNumber MagnitudeSum(const RadixArithmetic& engine, const RadixNumber& a,
                         const RadixNumber& b) {
    if (AllDigitsZero(a)) return b;
    if (AllDigitsZero(b)) return a;
    const auto lined = LineUp(engine, a, b);
    if (!lined) return ZeroRecord(kSumDoesNotFit);
    const mpq_class sum = ExactValue(a, engine.radix) + ExactValue(b, engine.radix);
    return LaidOut(engine, InUnitsOf(sum, lined->last, lined->point, engine.radix), lined->last,
                   lined->point, '+');
}

RadixNumber MagnitudeDifference(const RadixArithmetic& engine, const RadixNumber& a,
                                const RadixNumber& b) {
    const RadixNumber an = engine.Normalize(a);
    const RadixNumber bn = engine.Normalize(b);
    const auto lined = LineUp(engine, an, bn);
    if (!lined) return ZeroRecord(kDifferenceDoesNotFit);
    const mpq_class difference = ExactValue(an, engine.radix) - ExactValue(bn, engine.radix);
    if (difference == 0) return ZeroRecord();
    const mpq_class magnitude = abs(difference);
    return LaidOut(engine, InUnitsOf(magnitude, lined->last, lined->point, engine.radix),
                   lined->last, lined->point, difference > 0 ? '+' : '-');
}

}  // namespace

mpq_class ExactValue(const RadixNumber& x, unsigned radix) {
    if (x.last < x.first) return 0;
    mpq_class value(SpanInteger(x, radix));
    const std::int64_t exponent = std::int64_t{x.point} - 1 - x.last;  // weight of position last
    if (exponent >= 0) {
        value *= PowerOf(radix, static_cast<unsigned long>(exponent));
    } else {
        value /= PowerOf(radix, static_cast<unsigned long>(-exponent));
    }
    value.canonicalize();
    return x.sign == '-' ? mpq_class(-value) : value;
}

bool DigitsBelowRadix(const RadixNumber& x, unsigned radix) {
    for (std::int32_t i = x.first; i <= x.last; ++i) {
        if (x.digits[i] >= radix) return false;
    }
    return true;
}

bool AllDigitsZero(const RadixNumber& x) {
    for (std::int32_t i = x.first; i <= x.last; ++i) {
        if (x.digits[i] != 0) return false;
    }
    return true;
}

bool ReferenceApplies(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b) {
    const auto fit = [&](const RadixNumber& x) {
        return IsWellFormed(x) && x.overflow == kNoOverflow && (x.sign == '+' || x.sign == '-') &&
               DigitsBelowRadix(x, engine.radix);
    };
    return engine.radix >= 2 && engine.digitLimit >= 1 && engine.digitLimit <= kMaxDigitLimit &&
           fit(a) && fit(b);
}

RadixNumber ExpectedSum(const RadixArithmetic& engine, const RadixNumber& a, const RadixNumber& b) {
    const RadixNumber an = engine.Normalize(a);
    const RadixNumber bn = engine.Normalize(b);
    RadixNumber r;
    if (an.sign == '-' && bn.sign == '-') {
        r = WithSign(ExpectedSum(engine, WithSign(an, '+'), WithSign(bn, '+')), '-');
    } else if (an.sign == '-') {
        r = ExpectedDifference(engine, bn, WithSign(an, '+'));
    } else if (bn.sign == '-') {
        r = ExpectedDifference(engine, an, WithSign(bn, '+'));
    } else {
        r = MagnitudeSum(engine, an, bn);
    }
    return engine.Normalize(r);
}

RadixNumber ExpectedDifference(const RadixArithmetic& engine, const RadixNumber& a,
                               const RadixNumber& b) {
    RadixNumber r;
    if (a.sign == '-' && b.sign == '+') {
        r = WithSign(ExpectedSum(engine, WithSign(a, '+'), b), '-');
    } else if (a.sign == '-') {
        r = ExpectedDifference(engine, WithSign(b, '+'), WithSign(a, '+'));
    } else if (b.sign == '-') {
        r = WithSign(ExpectedSum(engine, a, WithSign(b, '+')), '+');
    } else {
        r = MagnitudeDifference(engine, a, b);
    }
    return engine.Normalize(r);
}

std::optional<ExpectedResult> ExpectedProduct(const RadixArithmetic& engine, const RadixNumber& a,
                                              const RadixNumber& b) {
    const unsigned radix = engine.radix;
    const std::int64_t limit = engine.digitLimit;
    if (std::int64_t{a.point} + b.point >= limit) return ExpectedResult{kProductDoesNotFit, 0, '+'};
    const char sign = a.sign == b.sign ? '+' : '-';
    const mpz_class multiplicand = SpanInteger(b, radix);
    const std::int64_t multiplicandExponent = std::int64_t{b.point} - 1 - b.last;
    // The sum so far is `sum` times radix^sumExponent.
    mpz_class sum = 0;
    std::int64_t sumExponent = 0;
    for (std::int32_t i = a.first; i <= a.last; ++i) {
        const std::uint8_t digit = a.digits[i];
        if (digit == 0) continue;
        // d x B at the positions 0 .. b.last + 2 with B's point moved two on, so that the
        // carry has room in front, then in canonical form (positions k .. m kept).
        const Layout partial = CanonicalLayout(TimesDigit(b, digit, radix), b.point + 2);
        // Moved to the digit's weight radix^w; when its point then lies below 0 and its last
        // digit would pass the limit, as many of its last digits are cut as the point lies
        // below 0.
        const std::int64_t w = std::int64_t{a.point} - 1 - i;
        const std::int64_t point = partial.point + w;
        std::int64_t cut = 0;
        if (point < 0 && partial.last - point >= limit) cut = -point;
        if (partial.last - cut < 0) continue;
        // In units of the multiplicand's last position, the kept digits end `drop` units on.
        const std::int64_t lastExponent = partial.point - 1 - partial.last;
        const std::int64_t drop = lastExponent + cut - multiplicandExponent;
        const mpz_class kept =
            mpz_class(multiplicand * digit) / PowerOf(radix, static_cast<unsigned long>(drop));
        const std::int64_t exponent = multiplicandExponent + drop + w;
        if (sum == 0) {
            sum = kept;
            sumExponent = exponent;
        } else if (exponent >= sumExponent) {
            sum += kept * PowerOf(radix, static_cast<unsigned long>(exponent - sumExponent));
        } else {
            sum = sum * PowerOf(radix, static_cast<unsigned long>(sumExponent - exponent)) + kept;
            sumExponent = exponent;
        }
    }
    mpq_class value(sum);
    if (sumExponent >= 0) {
        value *= PowerOf(radix, static_cast<unsigned long>(sumExponent));
    } else {
        value /= PowerOf(radix, static_cast<unsigned long>(-sumExponent));
    }
    value.canonicalize();
    // A sum longer than the limit keeps its first digitLimit positions, counted from its
    // leading integer digit, or from its first fraction digit when it is below 1.
    const Extent extent = ExtentOf(value, radix);
    const std::int64_t keptFraction = limit - extent.integer;
    if (extent.fraction > keptFraction) {
        const mpz_class scale = PowerOf(radix, static_cast<unsigned long>(keptFraction));
        value = mpq_class(mpz_class(value.get_num() * scale / value.get_den()), scale);
        value.canonicalize();
    }
    return ExpectedResult{kNoOverflow, sign == '-' ? mpq_class(-value) : value, sign};
}

std::optional<ExpectedResult> ExpectedQuotient(const RadixArithmetic& engine, const RadixNumber& a,
                                               const RadixNumber& b) {
    if (AllDigitsZero(b)) return ExpectedResult{kZeroDivisor, 0, '+'};
    const unsigned radix = engine.radix;
    const RadixNumber z = engine.Normalize(WithSign(a, '+'));
    const RadixNumber w = engine.Normalize(WithSign(b, '+'));
    // p, the quotient's positions before the point once a divisor below 1/radix is scaled up
    // by the radix (the dividend with it) until its first digit is nonzero.
    std::int64_t p = std::int64_t{z.point} - w.point + 1;
    if (w.digits[0] == 0) {
        const std::int64_t passes = -1 - LeadingExponent(w);
        const std::int64_t zPoint =
            AllDigitsZero(z) ? 1 : std::max<std::int64_t>(0, LeadingExponent(z) + 1 + passes);
        p = zPoint + 1;
    }
    if (p >= engine.digitLimit) return ExpectedResult{kQuotientDoesNotFit, 0, '+'};
    const std::int64_t end = engine.digitLimit - std::abs(p) - 1;
    const std::int64_t positions = p > 0 ? std::max(p, end) : std::max<std::int64_t>(end, 0);
    const char sign = a.sign == b.sign ? '+' : '-';
    if (positions == 0) return ExpectedResult{kNoOverflow, 0, sign};
    // The exact quotient cut after `positions` digits, the first of weight radix^(p - 1).
    const std::int64_t fractionDigits = positions - p;
    mpq_class quotient = abs(ExactValue(a, radix) / ExactValue(b, radix));
    mpz_class scale = PowerOf(radix, static_cast<unsigned long>(std::abs(fractionDigits)));
    mpq_class cut;
    if (fractionDigits >= 0) {
        cut = mpq_class(mpz_class(quotient.get_num() * scale / quotient.get_den()), scale);
    } else {
        cut = mpq_class(mpz_class(quotient.get_num() / (quotient.get_den() * scale)) * scale);
    }
    cut.canonicalize();
    return ExpectedResult{kNoOverflow, sign == '-' ? mpq_class(-cut) : cut, sign};
}

std::string DescribeExactly(const RadixNumber& x, unsigned radix) {
    const auto code = static_cast<unsigned char>(x.sign);
    std::string text =
        code > 32 && code < 127 ? std::string(1, x.sign) : "sign " + std::to_string(code);
    const bool spanInside = IsWellFormed(x);
    if (spanInside) {
        for (std::int32_t i = x.first; i <= x.last; ++i) {
            text += ' ';
            if (i == x.point) text += ". ";
            text += std::to_string(x.digits[i]);
        }
    }
    text += " (first " + std::to_string(x.first) + " last " + std::to_string(x.last) + " point " +
            std::to_string(x.point) + " overflow " + std::to_string(x.overflow) + ")";
    if (spanInside && radix >= 2) text += " = " + ExactValue(x, radix).get_str();
    return text;
}
