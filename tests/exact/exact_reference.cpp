// A plain exact reference for the engine's operations, on GMP rationals.
#include "exact/exact_reference.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calc/written_number.h"
#include "engine/internal/record_checks.h"

namespace ravune {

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

// radix^exponent for any exponent.
mpq_class Power(unsigned radix, std::int64_t exponent) {
    const mpz_class power = PowerOf(radix, static_cast<unsigned long>(std::abs(exponent)));
    return exponent >= 0 ? mpq_class(power) : mpq_class(1, power);
}

// floor(value x radix^fractionDigits), for a fraction digit count of any sign.
mpz_class InUnitsOfCut(const mpq_class& value, std::int64_t fractionDigits, unsigned radix) {
    const mpq_class scaled = value * Power(radix, fractionDigits);
    return scaled.get_num() / scaled.get_den();
}

// The number of digits of a positive integer in the radix.
std::int64_t DigitCount(const mpz_class& n, unsigned radix) {
    auto count = static_cast<std::int64_t>(mpz_sizeinbase(n.get_mpz_t(), radix));
    // mpz_sizeinbase may count one digit too many outside powers of 2.
    if (PowerOf(radix, static_cast<unsigned long>(count - 1)) > n) --count;
    return count;
}

// The fraction length Normalize leaves n x radix^exponent (n > 0) written with `frame`
// fraction digits: one digit or none stays as it is; a longer fraction loses its trailing
// zeros down to one digit, or two when the value has no integer digit.
std::int64_t CanonicalFraction(const mpz_class& n, std::int64_t exponent, std::int64_t frame,
                               unsigned radix) {
    if (frame <= 1) return frame;
    mpz_class rest;
    const mpz_class base = radix;
    const auto zeros =
        static_cast<std::int64_t>(mpz_remove(rest.get_mpz_t(), n.get_mpz_t(), base.get_mpz_t()));
    const std::int64_t fraction = std::max<std::int64_t>(0, -(exponent + zeros));
    const bool belowOne = DigitCount(n, radix) + exponent <= 0;
    return std::max<std::int64_t>(fraction, belowOne ? 2 : 1);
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

RadixNumber ExpectedProduct(const RadixArithmetic& engine, const RadixNumber& a,
                            const RadixNumber& b) {
    const unsigned radix = engine.radix;
    const std::int64_t limit = engine.digitLimit;
    if (std::int64_t{a.point} + b.point >= limit) return ZeroRecord(kProductDoesNotFit);
    RadixNumber zero = ZeroRecord();
    zero.sign = a.sign == b.sign ? '+' : '-';
    if (AllDigitsZero(a) || AllDigitsZero(b)) return zero;

    // The partial products and their sum in units of radix^unit, the weight of a's last digit
    // times that of b's.
    const mpz_class multiplicand = SpanInteger(b, radix);
    const std::int64_t unit =
        (std::int64_t{a.point} - 1 - a.last) + (std::int64_t{b.point} - 1 - b.last);
    mpz_class sum = 0;
    std::optional<std::int64_t> sumFraction;  // none while the running sum is the zero record
    for (std::int32_t i = a.first; i <= a.last; ++i) {
        const std::uint8_t digit = a.digits[i];
        if (digit == 0) continue;
        // d x B at the positions 0 .. b.last + 2, B's point moved two on, in canonical form,
        // then moved to the digit's weight radix^w and brought into canonical form by Add.
        const Layout partial = CanonicalLayout(TimesDigit(b, digit, radix), b.point + 2);
        const std::int64_t w = std::int64_t{a.point} - 1 - i;
        const mpz_class value =
            multiplicand * digit * PowerOf(radix, static_cast<unsigned long>(a.last - i));
        const std::int64_t fraction =
            CanonicalFraction(value, unit, partial.last - partial.point + 1 - w, radix);
        if (!sumFraction) {
            // The zero rule hands a first positive partial product through; a negative one is
            // subtracted from the zero record, whose fraction has no digit.
            sumFraction =
                b.sign == '-'
                    ? CanonicalFraction(value, unit, std::max<std::int64_t>(0, fraction), radix)
                    : fraction;
        } else {
            sumFraction =
                CanonicalFraction(sum + value, unit, std::max(*sumFraction, fraction), radix);
        }
        sum += value;
    }

    // Positions count from the first integer digit, or from the point below 1.
    const std::int64_t point = std::max<std::int64_t>(0, DigitCount(sum, radix) + unit);
    const mpq_class product = mpq_class(sum) * Power(radix, unit);
    if (point + *sumFraction <= limit) {
        return LaidOut(engine, InUnitsOfCut(product, *sumFraction, radix),
                       static_cast<std::int32_t>(point + *sumFraction - 1),
                       static_cast<std::int32_t>(point), zero.sign);
    }
    const mpz_class kept = InUnitsOfCut(product, limit - point, radix);
    if (kept == 0) return zero;
    return LaidOut(engine, kept, static_cast<std::int32_t>(limit - 1),
                   static_cast<std::int32_t>(point), zero.sign);
}

ExpectedQuotientResult ExpectedQuotient(const RadixArithmetic& engine, const RadixNumber& a,
                                        const RadixNumber& b) {
    if (AllDigitsZero(b)) return {kZeroDivisor, 0, '+', false, std::nullopt};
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
    if (p >= engine.digitLimit) return {kQuotientDoesNotFit, 0, '+', false, std::nullopt};
    const std::int64_t end = engine.digitLimit - std::abs(p) - 1;
    const std::int64_t positions = p > 0 ? std::max(p, end) : std::max<std::int64_t>(end, 0);
    const char sign = a.sign == b.sign ? '+' : '-';
    const mpq_class quotient = abs(ExactValue(a, radix) / ExactValue(b, radix));
    // The exact quotient cut after `positions` digits, the first of weight radix^(p - 1). The
    // record holds one more position, a 0, and starts at the point when p is below 0, unless
    // that would pass the digit limit (no position at all): then it stays at point p.
    const std::int64_t fractionDigits = positions - p;
    const mpz_class units = InUnitsOfCut(quotient, fractionDigits, radix);
    const mpq_class cut = mpq_class(units) * Power(radix, -fractionDigits);
    std::int64_t point = std::max<std::int64_t>(p, 0);
    std::int64_t last = positions + std::max<std::int64_t>(0, -p);
    if (last >= engine.digitLimit) {
        point = p;
        last = positions;
    }
    const RadixNumber record = LaidOut(engine, units * radix, static_cast<std::int32_t>(last),
                                       static_cast<std::int32_t>(point), sign);
    return {kNoOverflow, sign == '-' ? mpq_class(-cut) : cut, sign, cut != quotient, record};
}

std::string ExpectedResultText(const RadixNumber& record) {
    std::string text(1, record.sign);
    for (std::int32_t i = record.first; i <= record.last; ++i) {
        if (i == record.point) text += '.';
        text += CharacterOfDigit(record.digits[i]);
    }
    for (std::int32_t i = record.last + 1; i < record.point; ++i) text += '0';
    return text;
}

std::string ExpectedQuotientText(const ExpectedQuotientResult& wanted) {
    if (wanted.overflow != kNoOverflow) return "OVERFLOW";
    const RadixNumber& record = *wanted.record;
    std::string text(1, record.sign);
    const bool hideLast = wanted.cut || record.digits[record.last] == 0;
    const std::int32_t shownLast = hideLast ? record.last - 1 : record.last;
    for (std::int32_t i = 0; i <= shownLast; ++i) {
        if (i == record.point) text += '.';
        text += CharacterOfDigit(record.digits[i]);
    }
    if (text.size() == 1) text += '0';
    return text;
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

mpq_class WrittenValue(const WrittenNumber& number, unsigned radix) {
    const std::size_t point = number.point.value_or(number.digits.size());
    mpz_class all = 0;
    for (std::uint8_t d : number.digits) all = all * radix + d;
    mpq_class value(all, PowerOf(radix, number.digits.size() - point));
    value.canonicalize();
    return number.sign == '-' ? mpq_class(-value) : value;
}

std::optional<mpq_class> ExpectedOperandValue(const WrittenNumber& number, unsigned radix,
                                              std::int32_t digitLimit) {
    const mpq_class value = abs(WrittenValue(number, radix));
    // The integer part's digit count: how often it divides by the radix before it is 0.
    mpz_class integer = value.get_num() / value.get_den();
    std::int32_t integerDigits = 0;
    for (; integer != 0; integer /= radix) ++integerDigits;
    if (integerDigits > digitLimit) return std::nullopt;
    const mpz_class scale = PowerOf(radix, static_cast<unsigned long>(digitLimit - integerDigits));
    const mpz_class kept = value.get_num() * scale / value.get_den();
    mpq_class cut(kept, scale);
    cut.canonicalize();
    return number.sign == '-' ? mpq_class(-cut) : cut;
}

std::optional<RadixNumber> ExpectedOperand(const WrittenNumber& number, std::int32_t digitLimit) {
    std::vector<std::uint8_t> integer(
        number.digits.begin(), number.digits.begin() + static_cast<std::ptrdiff_t>(*number.point));
    std::vector<std::uint8_t> fraction(
        number.digits.begin() + static_cast<std::ptrdiff_t>(*number.point), number.digits.end());
    while (!integer.empty() && integer.front() == 0) integer.erase(integer.begin());
    if (static_cast<std::int64_t>(integer.size()) > digitLimit) return std::nullopt;
    std::vector<std::uint8_t> kept = integer;
    kept.insert(kept.end(), fraction.begin(), fraction.end());
    kept.resize(std::min<std::size_t>(kept.size(), static_cast<std::size_t>(digitLimit)));
    RadixNumber record;
    std::memset(&record, 0, sizeof record);
    record.sign = number.sign == '-' ? '-' : '+';
    record.first = 0;
    record.overflow = kNoOverflow;
    if (kept.empty()) {
        record.last = 0;
        record.point = 0;
        return record;
    }
    std::copy(kept.begin(), kept.end(), record.digits);
    record.last = static_cast<std::int32_t>(kept.size()) - 1;
    record.point = static_cast<std::int32_t>(integer.size());
    return record;
}

}  // namespace ravune
