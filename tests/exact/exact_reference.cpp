// A plain exact reference for the engine's operations, on GMP rationals.
#include "exact/exact_reference.h"

#include <algorithm>
#include <cstring>

#include "engine/record_checks.h"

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

std::optional<ExpectedResult> ExpectedProduct(const RadixArithmetic&, const RadixNumber&,
                                              const RadixNumber&) {
    return std::nullopt;
}

std::optional<ExpectedResult> ExpectedQuotient(const RadixArithmetic&, const RadixNumber&,
                                               const RadixNumber&) {
    return std::nullopt;
}

std::string DescribeExactly(const RadixNumber& x, unsigned radix) {
    std::string text(1, x.sign);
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
