// Exact values and their expansions.
#include "calc/exact/exact_value.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "calc/exact/radix_digits.h"

namespace ravune {

namespace {

struct PrimePower {
    unsigned prime;
    unsigned exponent;
};

std::vector<PrimePower> PrimeFactorsOf(unsigned radix) {
    std::vector<PrimePower> factors;
    for (unsigned p = 2; p * p <= radix; ++p) {
        if (radix % p != 0) continue;
        unsigned exponent = 0;
        while (radix % p == 0) {
            radix /= p;
            ++exponent;
        }
        factors.push_back({p, exponent});
    }
    if (radix > 1) factors.push_back({radix, 1});
    return factors;
}

// The digits after the point that come before the period of remainder/divisor, where
// remainder and divisor share no factor: the least s with divisor's radix-prime part dividing
// radix^s. `coprime` gets the divisor without those primes; the expansion ends when it is 1.
std::size_t DigitsBeforePeriod(const BigInteger& divisor, unsigned radix, BigInteger& coprime) {
    mpz_set(coprime.get(), divisor.get());
    std::size_t before = 0;
    for (const PrimePower& factor : PrimeFactorsOf(radix)) {
        BigInteger prime(factor.prime);
        const auto times =
            static_cast<std::size_t>(mpz_remove(coprime.get(), coprime.get(), prime.get()));
        before = std::max(before, (times + factor.exponent - 1) / factor.exponent);
    }
    return before;
}

// floor(numerator x radix^count / divisor) as exactly `count` digits (it is below radix^count
// when numerator < divisor); `remainder` gets what is left.
void DivideDigits(const BigInteger& numerator, const BigInteger& divisor, unsigned radix,
                  std::size_t count, std::vector<std::uint8_t>& out, BigInteger& remainder) {
    BigInteger scaled;
    mpz_ui_pow_ui(scaled.get(), radix, count);
    mpz_mul(scaled.get(), scaled.get(), numerator.get());
    BigInteger quotient;
    mpz_tdiv_qr(quotient.get(), remainder.get(), scaled.get(), divisor.get());
    AppendDigitsOf(quotient, radix, count, out);
}

// The smallest p with text[i] == text[i + p] wherever both exist (text.size() for none
// shorter), by the prefix function.
std::size_t SmallestPeriod(const std::vector<std::uint8_t>& text) {
    std::vector<std::size_t> border(text.size(), 0);
    for (std::size_t i = 1; i < text.size(); ++i) {
        std::size_t k = border[i - 1];
        while (k > 0 && text[i] != text[k]) k = border[k - 1];
        if (text[i] == text[k]) ++k;
        border[i] = k;
    }
    return text.empty() ? 0 : text.size() - border.back();
}

}  // namespace

BigRational ValueOf(const RepeatingNumber& number, unsigned radix) {
    const WrittenNumber& fixed = number.fixed;
    const std::size_t point =
        std::min(fixed.point.value_or(fixed.digits.size()), fixed.digits.size());
    BigRational value;
    mpz_ptr numerator = mpq_numref(value.get());
    mpz_ptr denominator = mpq_denref(value.get());
    BigInteger digits;
    IntegerFromDigits(fixed.digits, radix, digits);
    mpz_ui_pow_ui(denominator, radix, fixed.digits.size() - point);
    mpz_set(numerator, digits.get());
    if (!number.repeating.empty()) {
        // d.f(p) = (df x (R^n - 1) + p) / (R^|f| x (R^n - 1)) for a period p of n digits.
        BigInteger nines;
        mpz_ui_pow_ui(nines.get(), radix, number.repeating.size());
        mpz_sub_ui(nines.get(), nines.get(), 1);
        BigInteger period;
        IntegerFromDigits(number.repeating, radix, period);
        mpz_mul(numerator, numerator, nines.get());
        mpz_add(numerator, numerator, period.get());
        mpz_mul(denominator, denominator, nines.get());
    }
    if (fixed.sign == '-') mpz_neg(numerator, numerator);
    mpq_canonicalize(value.get());
    return value;
}

std::optional<RepeatingNumber> ExpansionOf(const BigRational& value, unsigned radix,
                                           std::size_t digitBudget) {
    assert(radix >= 2 && radix <= 255);
    digitBudget = std::max<std::size_t>(digitBudget, 1);
    RepeatingNumber written;
    WrittenNumber& fixed = written.fixed;
    fixed.sign = mpq_sgn(value.get()) < 0 ? '-' : '+';
    BigInteger numerator;
    mpz_abs(numerator.get(), mpq_numref(value.get()));
    BigInteger divisor;
    mpz_set(divisor.get(), mpq_denref(value.get()));

    BigInteger integer;
    BigInteger remainder;
    mpz_tdiv_qr(integer.get(), remainder.get(), numerator.get(), divisor.get());
    if (DigitCountBound(integer, radix) > kMostExactDigits + 1) return std::nullopt;
    AppendDigitsOf(integer, radix, 0, fixed.digits);
    const std::size_t integerDigits = fixed.digits.size();
    if (integerDigits > kMostExactDigits) return std::nullopt;
    if (mpz_sgn(remainder.get()) == 0) {
        if (fixed.digits.empty()) fixed.digits.push_back(0);
        return written;
    }
    fixed.point = integerDigits;

    BigInteger coprime;
    const std::size_t before = DigitsBeforePeriod(divisor, radix, coprime);
    if (mpz_cmp_ui(coprime.get(), 1) == 0) {
        // A finite fraction: every digit it has.
        if (integerDigits + before > kMostExactDigits) return std::nullopt;
        DivideDigits(remainder, divisor, radix, before, fixed.digits, remainder);
        return written;
    }
    // With no room left after the integer part, one fraction digit still shows the cut.
    const bool room = digitBudget > integerDigits;
    const std::size_t fractionBudget = room ? digitBudget - integerDigits : 1;
    if (!room || before >= fractionBudget) {
        DivideDigits(remainder, divisor, radix, fractionBudget, fixed.digits, remainder);
        written.cut = true;
        return written;
    }
    DivideDigits(remainder, divisor, radix, before, fixed.digits, remainder);

    // The digits from here on repeat with the period of the remainders of the long division.
    // Computed `periodRoom` + w digits at once, where w is the divisor's digit count: if those
    // digits repeat with some period p <= periodRoom, the remainder p digits on agrees with this
    // one in its first w digits after the point, less than 1/divisor apart, so the two are
    // equal and p is the remainders' period too. The smallest period of the digits is then
    // the smallest period of the remainders, or there is none within the room.
    const std::size_t periodRoom = fractionBudget - before;
    const std::size_t window = periodRoom + DigitCountBound(divisor, radix) + 1;
    std::vector<std::uint8_t> digits;
    BigInteger unused;
    DivideDigits(remainder, divisor, radix, window, digits, unused);
    const std::size_t period = SmallestPeriod(digits);
    if (period <= periodRoom) {
        written.repeating.assign(digits.begin(),
                                 digits.begin() + static_cast<std::ptrdiff_t>(period));
        return written;
    }
    fixed.digits.insert(fixed.digits.end(), digits.begin(),
                        digits.begin() + static_cast<std::ptrdiff_t>(periodRoom));
    written.cut = true;
    return written;
}

}  // namespace ravune
