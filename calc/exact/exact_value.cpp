// Exact values and their expansions.
#include "calc/exact/exact_value.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "calc/exact/gmp_allocation.h"
#include "calc/exact/radix_digits.h"

namespace ravune {

namespace {

// Every exact value is read or written through this file, so its static objects set GMP's
// allocation before the first one is made.
[[maybe_unused]] const bool kGmpAllocationThrows = (UseThrowingGmpAllocation(), true);

struct PrimePower {
    unsigned prime;
    unsigned exponent;
};

// A radix up to 255 has at most four primes (2 x 3 x 5 x 7 = 210).
struct RadixPrimes {
    std::array<PrimePower, 4> powers;
    std::size_t count = 0;
    std::span<const PrimePower> All() const { return {powers.data(), count}; }
};

RadixPrimes PrimeFactorsOf(unsigned radix) {
    RadixPrimes factors;
    for (unsigned p = 2; p * p <= radix; ++p) {
        if (radix % p != 0) continue;
        unsigned exponent = 0;
        while (radix % p == 0) {
            radix /= p;
            ++exponent;
        }
        factors.powers[factors.count++] = {p, exponent};
    }
    if (radix > 1) factors.powers[factors.count++] = {radix, 1};
    return factors;
}

// Removes from x (nonzero) up to `most` factors p and returns how many it removed. A few
// dozen are found by single-limb divisions, by the largest power of p in a limb and then by
// p^16, p^8, ..., p; more go on to GMP's mpz_remove, which divides by growing powers of p.
std::size_t RemoveFactors(mpz_ptr x, unsigned p, std::size_t most, BigInteger& scratch) {
    if (p == 2) {
        const std::size_t times = std::min<std::size_t>(mpz_scan1(x, 0), most);
        mpz_tdiv_q_2exp(x, x, times);
        return times;
    }
    if (most == 0 || !mpz_divisible_ui_p(x, p)) return 0;
    unsigned long power = p;
    std::size_t perPower = 1;
    while (power <= ~0ul / p) {
        power *= p;
        ++perPower;
    }
    // The test costs less than a division, and most tests fail.
    const auto divides = [&](unsigned long divisor) {
        if (!mpz_divisible_ui_p(x, divisor)) return false;
        mpz_divexact_ui(x, x, divisor);
        return true;
    };
    constexpr std::size_t kLimbSteps = 8;
    std::size_t times = 0;
    std::size_t steps = 0;
    while (steps < kLimbSteps && most - times >= perPower && divides(power)) {
        times += perPower;
        ++steps;
    }
    if (steps < kLimbSteps) {
        // Fewer than perPower are left to remove: p^(2^j), the largest first, each takes its
        // bit of the count.
        unsigned long squares[8] = {p};
        std::size_t top = 0;
        while ((std::size_t{2} << top) < perPower) {
            squares[top + 1] = squares[top] * squares[top];
            ++top;
        }
        for (std::size_t j = top + 1; j-- > 0;) {
            const std::size_t chunk = std::size_t{1} << j;
            if (most - times >= chunk && divides(squares[j])) times += chunk;
        }
        return times;
    }
    mpz_set_ui(scratch.get(), p);
    times += static_cast<std::size_t>(mpz_remove(x, x, scratch.get()));
    if (times <= most) return times;
    mpz_ui_pow_ui(scratch.get(), p, times - most);
    mpz_mul(x, x, scratch.get());
    return most;
}

// The integers that reading and expanding work with, kept between calls (a set for each
// thread), so that a stream of short quotients does not allocate them anew for each one.
struct ExpansionScratch {
    BigInteger numerator, divisor, integer, remainder, rest, shared, small, scaled, quotient,
        running;
};

ExpansionScratch& Scratch() {
    thread_local ExpansionScratch scratch;
    return scratch;
}

// radix^exponent. The powers below 256 of the radix last asked for are kept (a table for
// each thread), since a stream of numbers asks for the same few again and again; others are
// computed into `scratch`.
mpz_srcptr RadixPower(unsigned radix, std::size_t exponent, BigInteger& scratch) {
    constexpr std::size_t kKept = 256;
    if (exponent >= kKept) {
        mpz_ui_pow_ui(scratch.get(), radix, exponent);
        return scratch.get();
    }
    thread_local unsigned keptRadix = 0;
    thread_local std::vector<BigInteger> kept;
    if (keptRadix != radix) {
        kept.clear();
        keptRadix = radix;
    }
    while (kept.size() <= exponent) {
        BigInteger next(1);
        if (!kept.empty()) mpz_mul_ui(next.get(), kept.back().get(), radix);
        kept.push_back(std::move(next));
    }
    return kept[exponent].get();
}

// value = digits / radix^scale in lowest terms. Only the radix's primes can be common to both,
// so cancelling them one prime at a time spares the gcd.
void SetReduced(const BigInteger& digits, unsigned radix, std::size_t scale, BigRational& value) {
    mpz_ptr numerator = mpq_numref(value.get());
    mpz_ptr denominator = mpq_denref(value.get());
    mpz_set(numerator, digits.get());
    if (mpz_sgn(numerator) == 0) scale = 0;
    BigInteger& scratch = Scratch().small;
    mpz_set(denominator, RadixPower(radix, scale, scratch));
    if (scale == 0) return;
    const RadixPrimes primes = PrimeFactorsOf(radix);  // outlives the loop, unlike a temporary
    for (const PrimePower& factor : primes.All()) {
        const std::size_t shared =
            RemoveFactors(numerator, factor.prime, scale * factor.exponent, scratch);
        if (shared == 0) continue;  // the common case: the digits hold no factor p
        mpz_ui_pow_ui(scratch.get(), factor.prime, shared);
        mpz_divexact(denominator, denominator, scratch.get());
    }
}

struct PeriodStart {
    std::size_t before;  // digits after the point before the period
    bool ends;           // the expansion ends there: it has no period
};

// Where the period of remainder/divisor starts (0 < remainder < divisor, in lowest terms or
// not). With b the divisor in lowest terms, the digits before the period are the least s with
// radix^s a multiple of b's radix-prime part, and the expansion ends when b has no other
// prime, that is when the divisor's other part divides the remainder. Needs no gcd.
PeriodStart PeriodStartOf(const BigInteger& remainder, const BigInteger& divisor, unsigned radix) {
    BigInteger& rest = Scratch().rest;
    BigInteger& shared = Scratch().shared;
    BigInteger& scratch = Scratch().small;
    mpz_set(rest.get(), divisor.get());
    mpz_set(shared.get(), remainder.get());
    std::size_t before = 0;
    const RadixPrimes primes = PrimeFactorsOf(radix);  // outlives the loop, unlike a temporary
    for (const PrimePower& factor : primes.All()) {
        const std::size_t inDivisor =
            RemoveFactors(rest.get(), factor.prime, static_cast<std::size_t>(-1), scratch);
        if (inDivisor == 0) continue;
        const std::size_t left =
            inDivisor - RemoveFactors(shared.get(), factor.prime, inDivisor, scratch);
        before = std::max(before, (left + factor.exponent - 1) / factor.exponent);
    }
    return {before, mpz_divisible_p(remainder.get(), rest.get()) != 0};
}

// floor(numerator x radix^count / divisor) as exactly `count` digits (it is below radix^count
// when numerator < divisor); `remainder` gets what is left.
void DivideDigits(const BigInteger& numerator, const BigInteger& divisor, unsigned radix,
                  std::size_t count, std::vector<std::uint8_t>& out, BigInteger& remainder) {
    BigInteger& scaled = Scratch().scaled;
    mpz_mul(scaled.get(), RadixPower(radix, count, scaled), numerator.get());
    BigInteger& quotient = Scratch().quotient;
    mpz_tdiv_qr(quotient.get(), remainder.get(), scaled.get(), divisor.get());
    AppendDigitsOf(quotient, radix, count, out);
}

// The prefix function of a text: border[i] is the length of the longest proper prefix of
// text[0..i] that is also its suffix. text.size() - b is a period of the text (text[i] ==
// text[i + p] wherever both exist) for each border b of the whole text, and every period is.
std::vector<std::uint32_t> BordersOf(std::span<const std::uint8_t> text) {
    std::vector<std::uint32_t> border(text.size(), 0);
    for (std::size_t i = 1; i < text.size(); ++i) {
        std::uint32_t k = border[i - 1];
        while (k > 0 && text[i] != text[k]) k = border[k - 1];
        if (text[i] == text[k]) ++k;
        border[i] = k;
    }
    return border;
}

// The period of the long division's remainders from `start` on (0 < start < divisor), when it
// is at most digits.size(): `digits` are the division's first digits from `start`, `border`
// their prefix function and `end` the remainder after them. A period of the remainders is a
// period of the digits too, so only the digits' periods are tried, shortest first: p is the
// remainders' when start x radix^p leaves start again modulo the divisor. Nothing when no
// period is that short.
std::optional<std::size_t> RemaindersPeriod(std::span<const std::uint8_t> digits,
                                            std::span<const std::uint32_t> border,
                                            const BigInteger& start, const BigInteger& end,
                                            const BigInteger& divisor, unsigned radix) {
    const std::size_t length = digits.size();
    if (length == 0) return std::nullopt;
    // Random digits have few shorter periods; digits with many (long runs of one digit) go to
    // the check below, whose cost does not grow with them.
    constexpr int kMostTries = 4;
    int tries = 0;
    BigInteger power;
    BigInteger base(radix);
    for (std::size_t b = border.back(); b > 0 && tries < kMostTries; b = border[b - 1], ++tries) {
        const std::size_t period = length - b;
        mpz_powm_ui(power.get(), base.get(), period, divisor.get());
        mpz_mul(power.get(), power.get(), start.get());
        mpz_tdiv_r(power.get(), power.get(), divisor.get());
        if (mpz_cmp(power.get(), start.get()) == 0) return period;
    }
    if (tries == kMostTries) {
        // n more digits decide it, n being the divisor's digit count: if those digits repeat
        // with some period p <= length, the remainder p digits on agrees with `start` in its
        // first n digits after the point, less than 1/divisor apart, so the two are equal and p
        // is the remainders' period too (n from the divisor as given, in lowest terms or not,
        // is only ever more than enough).
        std::vector<std::uint8_t> window;
        BigInteger unused;
        DivideDigits(start, divisor, radix, length + DigitCountBound(divisor, radix) + 1, window,
                     unused);
        const std::size_t period = window.size() - BordersOf(window).back();
        if (period <= length) return period;
        return std::nullopt;
    }
    if (mpz_cmp(end.get(), start.get()) == 0) return length;
    return std::nullopt;
}

// The period of the long division's remainders from `start` on (0 < start < divisor) when it
// is at most `room` digits, found before the division has gone `room` digits far when it is
// short: the digits are worked out in spans that double, 64 first, and after each the shortest
// period p of the digits so far is the remainders' when the digits run on n digits past it (n
// the divisor's digit count, see RemaindersPeriod), or when the remainder after them is
// `start` again and p divides their count. Only at `room` digits does RemaindersPeriod settle
// it. `digits` gets the digits worked out: the period's when there is one, else `room`.
std::optional<std::size_t> FindPeriod(const BigInteger& start, const BigInteger& divisor,
                                      unsigned radix, std::size_t room,
                                      std::vector<std::uint8_t>& digits) {
    constexpr std::size_t kFirstSpan = 64;
    const std::size_t slack = DigitCountBound(divisor, radix);
    BigInteger& end = Scratch().running;
    mpz_set(end.get(), start.get());
    digits.clear();
    for (std::size_t span = std::min(kFirstSpan, room);; span = std::min(2 * span, room)) {
        DivideDigits(end, divisor, radix, span - digits.size(), digits, end);
        const std::vector<std::uint32_t> border = BordersOf(digits);
        if (span == room) return RemaindersPeriod(digits, border, start, end, divisor, radix);
        const std::size_t shortest = span - border.back();
        if (span - shortest >= slack) return shortest;
        if (mpz_cmp(end.get(), start.get()) == 0) {
            // The remainders' period divides the span and is one of the digits'.
            for (std::size_t b = border.back();; b = border[b - 1]) {
                if (span % (span - b) == 0) return span - b;
                if (b == 0) break;
            }
        }
    }
}

BigRational ValueOfDigits(const RepeatingNumber& number, unsigned radix) {
    const WrittenNumber& fixed = number.fixed;
    const std::size_t point =
        std::min(fixed.point.value_or(fixed.digits.size()), fixed.digits.size());
    BigRational value;
    mpz_ptr numerator = mpq_numref(value.get());
    mpz_ptr denominator = mpq_denref(value.get());
    BigInteger digits;
    IntegerFromDigits(fixed.digits, radix, digits);
    if (number.repeating.empty()) {
        SetReduced(digits, radix, fixed.digits.size() - point, value);
        if (fixed.sign == '-') mpz_neg(numerator, numerator);
        return value;
    }
    mpz_ui_pow_ui(denominator, radix, fixed.digits.size() - point);
    mpz_set(numerator, digits.get());
    {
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

// What ExpansionOf and RepeatingPartOf first find of a value: its sign, integer part and the
// digits before its period, with the remainder from which the period starts.
struct ExpansionStart {
    RepeatingNumber written;  // the sign and the integer part's digits, `point` set if a
                              // fraction follows
    std::size_t before = 0;   // fraction digits before the period
    bool ends = false;        // the expansion ends: there is no period
    bool tooLong = false;     // the integer part alone passes kMostExactDigits
};

// The integer part goes into `written`, the fraction's remainder into Scratch().remainder and
// the divisor into Scratch().divisor.
ExpansionStart StartOf(const BigRational& value, unsigned radix) {
    ExpansionStart found;
    WrittenNumber& fixed = found.written.fixed;
    fixed.sign = mpq_sgn(value.get()) < 0 ? '-' : '+';
    ExpansionScratch& scratch = Scratch();
    BigInteger& numerator = scratch.numerator;
    mpz_abs(numerator.get(), mpq_numref(value.get()));
    BigInteger& divisor = scratch.divisor;
    mpz_set(divisor.get(), mpq_denref(value.get()));
    BigInteger& integer = scratch.integer;
    BigInteger& remainder = scratch.remainder;
    mpz_tdiv_qr(integer.get(), remainder.get(), numerator.get(), divisor.get());
    if (DigitCountBound(integer, radix) > kMostExactDigits + 1) {
        found.tooLong = true;
        return found;
    }
    AppendDigitsOf(integer, radix, 0, fixed.digits);
    if (fixed.digits.size() > kMostExactDigits) {
        found.tooLong = true;
        return found;
    }
    if (mpz_sgn(remainder.get()) == 0) {
        found.ends = true;
        return found;
    }
    fixed.point = fixed.digits.size();
    const PeriodStart period = PeriodStartOf(remainder, divisor, radix);
    found.before = period.before;
    found.ends = period.ends;
    return found;
}

// The scratch integers are made anew when the work that used them ran out of memory: the one
// GMP was writing may be fit only for destroying (see gmp_allocation.cpp), and what they held
// goes back for the next value.
template <typename Work>
auto ReleasingScratchOnFailure(Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        Scratch() = ExpansionScratch();
        throw;
    }
}

std::optional<RepeatingNumber> Expand(const BigRational& value, unsigned radix,
                                      std::size_t digitBudget) {
    digitBudget = std::clamp<std::size_t>(digitBudget, 1, kMostExactDigits);
    ExpansionStart found = StartOf(value, radix);
    if (found.tooLong) return std::nullopt;
    RepeatingNumber& written = found.written;
    WrittenNumber& fixed = written.fixed;
    const std::size_t integerDigits = fixed.digits.size();
    if (!fixed.point) {
        if (fixed.digits.empty()) fixed.digits.push_back(0);
        return written;
    }
    ExpansionScratch& scratch = Scratch();
    const BigInteger& divisor = scratch.divisor;
    BigInteger& remainder = scratch.remainder;
    const std::size_t before = found.before;
    if (found.ends) {
        // A finite fraction: every digit it has.
        if (integerDigits + before > kMostExactDigits) return std::nullopt;
        DivideDigits(remainder, divisor, radix, before, fixed.digits, remainder);
        return written;
    }
    // With no room left after the integer part, one fraction digit still shows the cut, if
    // the result can hold it.
    const bool room = digitBudget > integerDigits;
    if (!room && integerDigits + 1 > kMostExactDigits) return std::nullopt;
    const std::size_t fractionBudget = room ? digitBudget - integerDigits : 1;
    if (!room || before >= fractionBudget) {
        DivideDigits(remainder, divisor, radix, fractionBudget, fixed.digits, remainder);
        written.cut = true;
        return written;
    }

    // After the `before` digits the remainders of the long division repeat, and the digits
    // with them.
    BigInteger& start = scratch.numerator;  // done with it
    if (before > 0) {
        DivideDigits(remainder, divisor, radix, before, fixed.digits, start);
    } else {
        mpz_swap(start.get(), remainder.get());
    }
    std::vector<std::uint8_t> digits;
    if (const auto period = FindPeriod(start, divisor, radix, fractionBudget - before, digits)) {
        written.repeating.assign(digits.begin(),
                                 digits.begin() + static_cast<std::ptrdiff_t>(*period));
        return written;
    }
    fixed.digits.insert(fixed.digits.end(), digits.begin(), digits.end());
    written.cut = true;
    return written;
}

// The order of the radix modulo b (b > 1, coprime to the radix), the least p > 0 with radix^p
// = 1 modulo b, when it is at most `most`; nothing when it is longer. Baby steps and giant
// steps: with m^2 >= most, every p up to m^2 is i m - j for some 1 <= i <= m and 0 <= j < m,
// so the first giant step radix^(i m) that meets a baby step radix^j gives a multiple i m - j
// of the order, which its prime factors then bring down to the order. About 2 m products
// modulo b and m values of b's size, where the long division would work out `most` digits.
std::optional<std::size_t> OrderOfRadix(const BigInteger& b, unsigned radix, std::size_t most) {
    std::size_t m = 1;
    while (m * m < most) ++m;
    std::vector<BigInteger> baby(m);
    std::vector<std::pair<mp_limb_t, std::size_t>> byLowLimb(m);
    BigInteger x(1);
    for (std::size_t j = 0; j < m; ++j) {
        if (j > 0 && mpz_cmp_ui(x.get(), 1) == 0) return j;
        mpz_set(baby[j].get(), x.get());
        byLowLimb[j] = {mpz_getlimbn(x.get(), 0), j};
        mpz_mul_ui(x.get(), x.get(), radix);
        mpz_mod(x.get(), x.get(), b.get());
    }
    std::sort(byLowLimb.begin(), byLowLimb.end());
    const BigInteger giant = x;  // radix^m
    const BigInteger base(radix);
    BigInteger power;
    const auto isOne = [&](std::size_t exponent) {
        mpz_powm_ui(power.get(), base.get(), exponent, b.get());
        return mpz_cmp_ui(power.get(), 1) == 0;
    };
    for (std::size_t i = 1; i <= m; ++i) {
        const mp_limb_t low = mpz_getlimbn(x.get(), 0);
        auto at =
            std::lower_bound(byLowLimb.begin(), byLowLimb.end(), std::pair{low, std::size_t{0}});
        for (; at != byLowLimb.end() && at->first == low; ++at) {
            if (mpz_cmp(baby[at->second].get(), x.get()) != 0) continue;
            // The order divides i m - j: each prime factor q goes while radix^(order / q) is 1.
            std::size_t order = i * m - at->second;
            std::size_t rest = order;
            for (std::size_t q = 2; rest > 1; ++q) {
                if (q * q > rest) q = rest;  // what is left is prime
                if (rest % q != 0) continue;
                while (rest % q == 0) rest /= q;
                while (order % q == 0 && isOne(order / q)) order /= q;
            }
            return order <= most ? std::optional(order) : std::nullopt;
        }
        mpz_mul(x.get(), x.get(), giant.get());
        mpz_mod(x.get(), x.get(), b.get());
    }
    return std::nullopt;
}

// The period of the remainders from `start` (0 < start < divisor, a purely periodic expansion
// after it) when it is at most `most`. A divisor of a few thousand bits goes by the order of
// the radix modulo the reduced divisor, which costs about sqrt(most) products; a longer one by
// the long division.
std::optional<std::size_t> PeriodUpTo(const BigInteger& start, const BigInteger& divisor,
                                      unsigned radix, std::size_t most) {
    constexpr std::size_t kLongestForOrder = 8192;  // bits: m values of it stay below 1 MB
    if (mpz_sizeinbase(divisor.get(), 2) <= kLongestForOrder) {
        BigInteger reduced;
        mpz_gcd(reduced.get(), start.get(), divisor.get());
        mpz_divexact(reduced.get(), divisor.get(), reduced.get());
        return OrderOfRadix(reduced, radix, most);
    }
    std::vector<std::uint8_t> digits;
    return FindPeriod(start, divisor, radix, most, digits);
}

std::optional<RepeatingPart> MeasureRepeatingPart(const BigRational& value, unsigned radix) {
    ExpansionStart found = StartOf(value, radix);
    if (found.tooLong || found.ends) return std::nullopt;
    RepeatingPart part;
    part.before = found.written.fixed.digits.size() + found.before;
    if (part.before >= kMostExactDigits) return part;
    ExpansionScratch& scratch = Scratch();
    // The remainder after the digits before the period: remainder x radix^before.
    BigInteger& start = scratch.numerator;
    mpz_mul(start.get(), scratch.remainder.get(), RadixPower(radix, found.before, scratch.small));
    mpz_mod(start.get(), start.get(), scratch.divisor.get());
    part.length = PeriodUpTo(start, scratch.divisor, radix, kMostExactDigits - part.before);
    return part;
}

}  // namespace

BigRational ValueOf(const RepeatingNumber& number, unsigned radix) {
    return ReleasingScratchOnFailure([&] { return ValueOfDigits(number, radix); });
}

std::optional<RepeatingNumber> ExpansionOf(const BigRational& value, unsigned radix,
                                           std::size_t digitBudget) {
    assert(radix >= 2 && radix <= 255);
    return ReleasingScratchOnFailure([&] { return Expand(value, radix, digitBudget); });
}

std::optional<RepeatingPart> RepeatingPartOf(const BigRational& value, unsigned radix) {
    assert(radix >= 2 && radix <= 255);
    return ReleasingScratchOnFailure([&] { return MeasureRepeatingPart(value, radix); });
}

}  // namespace ravune
