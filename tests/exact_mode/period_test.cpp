// Expansions of exact values: the parts before and in the period, checked against what number
// theory says of them (the period of 1/q is the order of the radix modulo q, the digits before
// it follow from the primes q shares with the radix), never against the code's own arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/exact/exact_value.h"

namespace ravune {

namespace {

BigRational Quotient(long numerator, unsigned long denominator) {
    BigRational value;
    mpq_set_si(value.get(), numerator, denominator);
    mpq_canonicalize(value.get());
    return value;
}

std::string Shown(const BigRational& value, unsigned radix, std::size_t budget, Alphabet alphabet) {
    const auto written = ExpansionOf(value, radix, budget);
    return written ? WriteRepeatingNumber(*written, alphabet) : "(too long)";
}

TEST(ExactExpansion, WritesTheExamplesWithTheirRepeatingParts) {
    static const struct {
        unsigned radix;
        long numerator;
        unsigned long denominator;
        std::size_t budget;
        Alphabet alphabet;
        const char* text;
    } cases[] = {
        {10, 1, 3, 64, Alphabet::kTable, "+.(3)"},
        {10, 1, 6, 64, Alphabet::kTable, "+.1(6)"},
        {10, 1, 7, 64, Alphabet::kTable, "+.(142857)"},
        {10, -22, 7, 64, Alphabet::kTable, "-3.(142857)"},
        {10, 7, 2, 64, Alphabet::kTable, "+3.5"},
        {10, 2, 1, 64, Alphabet::kTable, "+2"},
        {10, 0, 1, 64, Alphabet::kTable, "+0"},
        {10, -1, 4, 64, Alphabet::kTable, "-.25"},
        {60, 1, 7, 64, Alphabet::kValues, "+.(8:34:17)"},
        {60, 62, 1, 64, Alphabet::kValues, "+1:2"},
        {2, 1, 10, 64, Alphabet::kTable, "+.0(0011)"},
        {3, 1, 2, 64, Alphabet::kTable, "+.(1)"},
        {16, 1, 3, 64, Alphabet::kLetters, "+.(5)"},
        {16, 1, 17, 64, Alphabet::kLetters, "+.(0F)"},
        {36, 1, 37, 64, Alphabet::kLetters, "+.(0Z)"},
        {255, 1, 34, 64, Alphabet::kValues, "+.7(127)"},
        {200, 1, 201, 64, Alphabet::kValues, "+.(0:199)"},
        // The digit count bounds the digits before the period and the period together.
        {10, 1, 97, 20, Alphabet::kTable, "+.01030927835051546391..."},
        {10, 1, 7, 6, Alphabet::kTable, "+.(142857)"},
        {10, 1, 7, 5, Alphabet::kTable, "+.14285..."},
        {10, 1, 6, 2, Alphabet::kTable, "+.1(6)"},
        {10, 1, 6, 1, Alphabet::kTable, "+.1..."},
        {10, 100, 7, 8, Alphabet::kTable, "+14.(285714)"},
        {10, 100, 7, 7, Alphabet::kTable, "+14.28571..."},
        // An integer part longer than the count stays whole, with one fraction digit.
        {10, 100000, 3, 3, Alphabet::kTable, "+33333.3..."},
        // Digits with many shorter periods of their own (borders) than the remainders have.
        {10, 11111011111, 99999999999, 11, Alphabet::kTable, "+.(11111011111)"},
        {10, 11111011111, 99999999999, 10, Alphabet::kTable, "+.1111101111..."},
        {10, 1, 1000000000000000001, 16, Alphabet::kTable, "+.0000000000000000..."},
        {10, 1, 1000000000000000001, 36, Alphabet::kTable,
         "+.(000000000000000000999999999999999999)"},
        // A finite value shows every digit, whatever the count.
        {10, 1, 1024, 3, Alphabet::kTable, "+.0009765625"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator) +
                     " in radix " + std::to_string(c.radix));
        EXPECT_EQ(Shown(Quotient(c.numerator, c.denominator), c.radix, c.budget, c.alphabet),
                  c.text);
    }
}

// 1/q: the digits before the period are the least s with q's radix-prime part dividing radix^s;
// the period is the order of the radix modulo the rest of q (none when the rest is 1).
TEST(ExactExpansion, FindsThePeriodsNumberTheoryGives) {
    static const struct {
        unsigned radix;
        unsigned long denominator;
        std::size_t before;
        std::size_t period;
    } cases[] = {
        {10, 7, 0, 6},    {10, 97, 0, 96},  {10, 9, 0, 1},     {10, 11, 0, 2},   {10, 13, 0, 6},
        {10, 17, 0, 16},  {10, 37, 0, 3},   {10, 41, 0, 5},    {10, 101, 0, 4},  {10, 239, 0, 7},
        {10, 49, 0, 42},  {10, 81, 0, 9},   {10, 56, 3, 6},    {10, 12, 2, 1},   {10, 8, 3, 0},
        {10, 625, 4, 0},  {10, 1000, 3, 0}, {10, 983, 0, 982}, {2, 3, 0, 2},     {2, 5, 0, 4},
        {2, 7, 0, 3},     {2, 9, 0, 6},     {2, 11, 0, 10},    {2, 17, 0, 8},    {2, 10, 1, 4},
        {2, 1024, 10, 0}, {3, 2, 0, 1},     {3, 4, 0, 2},      {3, 5, 0, 4},     {3, 7, 0, 6},
        {3, 13, 0, 3},    {3, 27, 3, 0},    {3, 18, 2, 1},     {16, 15, 0, 1},   {16, 17, 0, 2},
        {16, 7, 0, 3},    {16, 8, 1, 0},    {16, 32, 2, 0},    {16, 5, 0, 1},    {36, 35, 0, 1},
        {36, 37, 0, 2},   {36, 11, 0, 5},   {36, 8, 2, 0},     {36, 27, 2, 0},   {36, 5, 0, 1},
        {60, 7, 0, 3},    {60, 11, 0, 5},   {60, 59, 0, 1},    {60, 61, 0, 2},   {60, 8, 2, 0},
        {60, 120, 2, 0},  {60, 56, 2, 3},   {200, 199, 0, 1},  {200, 201, 0, 2}, {200, 3, 0, 2},
        {200, 7, 0, 3},   {200, 16, 2, 0},  {200, 125, 2, 0},  {255, 254, 0, 1}, {255, 256, 0, 2},
        {255, 2, 0, 1},   {255, 4, 0, 2},   {255, 7, 0, 6},    {255, 9, 2, 0},   {255, 34, 1, 1},
        {255, 289, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("1/" + std::to_string(c.denominator) + " in radix " + std::to_string(c.radix));
        const BigRational value = Quotient(1, c.denominator);
        // At the largest count too, where the period is found before the count is spent.
        for (const std::size_t budget : {std::size_t{100000}, kMostExactDigits}) {
            const auto written = ExpansionOf(value, c.radix, budget);
            ASSERT_TRUE(written.has_value());
            EXPECT_FALSE(written->cut);
            ASSERT_TRUE(written->fixed.point.has_value());
            EXPECT_EQ(written->fixed.digits.size() - *written->fixed.point, c.before);
            EXPECT_EQ(written->repeating.size(), c.period);
        }
        // The length a note gives, and the least count that writes it whole.
        const auto part = RepeatingPartOf(value, c.radix);
        ASSERT_EQ(part.has_value(), c.period > 0);
        if (!part) continue;
        EXPECT_EQ(part->before, c.before);
        EXPECT_EQ(part->length, c.period);
        EXPECT_FALSE(ExpansionOf(value, c.radix, part->WholeAt())->cut);
        if (part->WholeAt() > 1) {
            EXPECT_TRUE(ExpansionOf(value, c.radix, part->WholeAt() - 1)->cut);
        }
    }
}

BigRational Parsed(const char* fraction) {
    BigRational value;
    mpq_set_str(value.get(), fraction, 10);
    mpq_canonicalize(value.get());
    return value;
}

// Periods found in the doubling spans of the long division: a span whose digits have shorter
// periods than the remainders, a divisor longer than the first span, a remainder that comes
// back at the end of a span. Number theory gives each: 1/(10^k - 1) repeats k digits, 1/(10^k +
// 1) 2k, and x/(10^k - 1) for x < 10^k - 1 repeats the k digits of x or a divisor of k.
TEST(ExactExpansion, FindsShortPeriodsAtTheLargestCount) {
    static const struct {
        const char* value;
        std::size_t before;  // the integer digits included
        std::size_t period;
    } cases[] = {
        {"1/3", 0, 1},
        {"100000/3", 5, 1},
        {"11111011111/99999999999", 0, 11},
        {"1/1000000000000000001", 0, 36},
        {"1/99999999999999999999999999999999", 0, 32},
        // The first span ends where the period does, the remainder the start again.
        {"1/9999999999999999999999999999999999999999999999999999999999999999", 0, 64},
        {"1/99999999999999999999999999999999999999999999999999999999999999999", 0, 65},
        {"1/100000000000000000000000000000000000000000000000000000000000000000001", 0, 136},
        {"3/99999999999999999999999999999999999999999999999999999999999999999999", 0, 68},
        {"1010101/99999999999999999999999999999999999999999999999999999999", 0, 56},
        {"1/56", 3, 6},
        {"1/983", 0, 982},
        {"7/100019", 0, 100018},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const BigRational value = Parsed(c.value);
        const auto written = ExpansionOf(value, 10, kMostExactDigits);
        ASSERT_TRUE(written.has_value());
        EXPECT_FALSE(written->cut);
        EXPECT_EQ(written->fixed.digits.size(), c.before);
        EXPECT_EQ(written->repeating.size(), c.period);
        // The same digits as at the least count that holds them, where the whole division is
        // the span.
        const auto least = ExpansionOf(value, 10, c.before + c.period);
        ASSERT_TRUE(least.has_value());
        EXPECT_EQ(least->repeating, written->repeating);
        EXPECT_EQ(RepeatingPartOf(value, 10)->length, c.period);
    }
}

// The length a note gives comes from the order of the radix modulo the reduced divisor when
// that is short, and from the long division when it is long: both agree with number theory.
TEST(ExactExpansion, MeasuresRepeatingPartsOfShortAndLongDivisors) {
    static const struct {
        unsigned long numerator;
        std::size_t nines;  // the divisor 10^nines - 1 (+ 2 with `plusOne`: 10^nines + 1)
        bool plusOne;
        std::size_t period;
    } cases[] = {
        {1, 2000, false, 2000},  // 6644 bits: by the order
        {7, 2000, true, 4000},
        {1, 3000, false, 3000},  // 9966 bits: by the long division
        {7, 3000, true, 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/10^" + std::to_string(c.nines) +
                     (c.plusOne ? "+1" : "-1"));
        BigRational value;
        mpz_set_ui(mpq_numref(value.get()), c.numerator);
        mpz_ui_pow_ui(mpq_denref(value.get()), 10, c.nines);
        if (c.plusOne) {
            mpz_add_ui(mpq_denref(value.get()), mpq_denref(value.get()), 1);
        } else {
            mpz_sub_ui(mpq_denref(value.get()), mpq_denref(value.get()), 1);
        }
        mpq_canonicalize(value.get());
        EXPECT_EQ(RepeatingPartOf(value, 10)->length, c.period);
    }
    // A quotient not in lowest terms, as exact mode writes one: 15/21 is 5/7.
    BigRational unreduced;
    mpz_set_ui(mpq_numref(unreduced.get()), 15);
    mpz_set_ui(mpq_denref(unreduced.get()), 21);
    EXPECT_EQ(RepeatingPartOf(unreduced, 10)->length, 6u);
}

// A repeating part longer than any count writes: the note can only say so.
TEST(ExactExpansion, SaysWhenARepeatingPartIsLongerThanAnyCount) {
    // 10 is a primitive root of 10^12 + 39, whose period is far past the largest count.
    const auto part = RepeatingPartOf(Parsed("1/1000000000039"), 10);
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->before, 0u);
    EXPECT_FALSE(part->length.has_value());
    EXPECT_FALSE(RepeatingPartOf(Parsed("7/4"), 10).has_value());
    EXPECT_FALSE(RepeatingPartOf(Parsed("12"), 10).has_value());
}

// A prime q whose period is q - 1 (10 a primitive root): written whole when the count holds
// it, and cut one digit short of it.
TEST(ExactExpansion, WritesALongPeriodExactlyAtTheCount) {
    const BigRational seventh = Quotient(1, 7);
    const unsigned long prime = 100019;  // 10 is a primitive root of it: period 100018
    const auto whole = ExpansionOf(Quotient(1, prime), 10, 100018);
    ASSERT_TRUE(whole.has_value());
    EXPECT_FALSE(whole->cut);
    EXPECT_EQ(whole->repeating.size(), 100018u);
    const auto cut = ExpansionOf(Quotient(1, prime), 10, 100017);
    ASSERT_TRUE(cut.has_value());
    EXPECT_TRUE(cut->cut);
    EXPECT_EQ(cut->fixed.digits.size(), 100017u);
    EXPECT_TRUE(cut->repeating.empty());
    // The cut digits are the period's first digits.
    EXPECT_TRUE(
        std::equal(cut->fixed.digits.begin(), cut->fixed.digits.end(), whole->repeating.begin()));
    EXPECT_EQ(ExpansionOf(seventh, 10, 64)->repeating.size(), 6u);
}

TEST(ExactExpansion, RefusesResultsPastTheDigitLimit) {
    BigRational huge;
    mpz_ui_pow_ui(mpq_numref(huge.get()), 10, kMostExactDigits);  // kMostExactDigits + 1 digits
    EXPECT_FALSE(ExpansionOf(huge, 10, 64).has_value());
    mpz_ui_pow_ui(mpq_numref(huge.get()), 10, kMostExactDigits - 1);
    EXPECT_TRUE(ExpansionOf(huge, 10, 64).has_value());
    // 1/2^n has n digits after the point in radix 10, all of which a finite value shows.
    BigRational tiny;
    mpz_set_ui(mpq_numref(tiny.get()), 1);
    mpz_ui_pow_ui(mpq_denref(tiny.get()), 2, kMostExactDigits + 1);
    EXPECT_FALSE(ExpansionOf(tiny, 10, 64).has_value());
    // Found by the second nothing-lost trial: 10^999999 + 1/3, cut after its one fraction digit,
    // held 1,000,001 digits where 10^999999 + 1/2 was refused.
    BigRational third;
    mpz_ui_pow_ui(mpq_numref(third.get()), 10, kMostExactDigits - 1);
    mpz_mul_ui(mpq_numref(third.get()), mpq_numref(third.get()), 3);
    mpz_add_ui(mpq_numref(third.get()), mpq_numref(third.get()), 1);
    mpz_set_ui(mpq_denref(third.get()), 3);
    for (const std::size_t budget : {std::size_t{64}, kMostExactDigits}) {
        EXPECT_FALSE(ExpansionOf(third, 10, budget).has_value());
    }
    // One digit fewer before the point leaves room for the one after it: 10^999998 + 1/7.
    BigRational seventh;
    mpz_ui_pow_ui(mpq_numref(seventh.get()), 10, kMostExactDigits - 2);
    mpz_mul_ui(mpq_numref(seventh.get()), mpq_numref(seventh.get()), 7);
    mpz_add_ui(mpq_numref(seventh.get()), mpq_numref(seventh.get()), 1);
    mpz_set_ui(mpq_denref(seventh.get()), 7);
    const auto cut = ExpansionOf(seventh, 10, kMostExactDigits);
    ASSERT_TRUE(cut.has_value());
    EXPECT_TRUE(cut->cut);
    EXPECT_EQ(cut->fixed.digits.size(), kMostExactDigits);
}

}  // namespace

}  // namespace ravune
