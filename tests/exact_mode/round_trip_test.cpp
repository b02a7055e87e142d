// Every exact result can be read back: a seeded random test writes values in every radix and
// alphabet, reads the texts back and compares the two rationals.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "calc/exact/exact_value.h"
#include "calc/sentences.h"

namespace ravune {

namespace {

Alphabet SomeAlphabetOf(unsigned radix, std::mt19937_64& random) {
    std::vector<Alphabet> usable{Alphabet::kValues};
    if (radix <= kLargestTableRepeatingRadix) usable.push_back(Alphabet::kTable);
    if (radix <= 36) usable.push_back(Alphabet::kLetters);
    return usable[random() % usable.size()];
}

void SetRandom(BigInteger& x, std::size_t bits, std::mt19937_64& random) {
    mpz_set_ui(x.get(), 0);
    for (std::size_t i = 0; i < bits; i += 32) {
        mpz_mul_2exp(x.get(), x.get(), 32);
        mpz_add_ui(x.get(), x.get(), random() & 0xFFFFFFFFu);
    }
}

// A denominator of the kinds that matter: small, a power of the radix's primes (finite), or a
// product of both (digits before the period and a period).
void SetDenominator(BigInteger& d, unsigned radix, std::mt19937_64& random) {
    mpz_set_ui(d.get(), 1 + random() % 3000);
    if (random() % 2 == 0) {
        BigInteger power;
        mpz_ui_pow_ui(power.get(), radix, random() % 6);
        mpz_mul(d.get(), d.get(), power.get());
        mpz_tdiv_q_ui(d.get(), d.get(), 1 + random() % 4);
        if (mpz_sgn(d.get()) == 0) mpz_set_ui(d.get(), 1);
    }
}

std::string Describe(const BigRational& value, unsigned radix, Alphabet alphabet,
                     const std::string& text) {
    char* numbers = mpq_get_str(nullptr, 10, value.get());
    std::string description = std::string(numbers) + " in radix " + std::to_string(radix) +
                              ", alphabet " + std::string(NameOf(alphabet)) + ": " + text;
    void (*release)(void*, std::size_t);
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(numbers, std::strlen(numbers) + 1);
    return description;
}

TEST(ExactRoundTrip, WrittenValuesReadBackAsTheSameRational) {
    std::mt19937_64 random(20);
    int cut = 0;
    for (int round = 0; round < 3000; ++round) {
        const unsigned radix = 2 + static_cast<unsigned>(random() % 254);
        const Alphabet alphabet = SomeAlphabetOf(radix, random);
        BigRational value;
        BigInteger part;
        SetRandom(part, 1 + random() % 200, random);
        mpz_set(mpq_numref(value.get()), part.get());
        SetDenominator(part, radix, random);
        mpz_set(mpq_denref(value.get()), part.get());
        if (random() % 2) mpq_neg(value.get(), value.get());
        mpq_canonicalize(value.get());
        // Periods of 1/d are below d, so 4000 digits hold most; a smaller count cuts some.
        const std::size_t budget = random() % 4 == 0 ? 1 + random() % 40 : 4000;

        const auto written = ExpansionOf(value, radix, budget);
        ASSERT_TRUE(written.has_value());
        const std::string text = WriteRepeatingNumber(*written, alphabet);
        SCOPED_TRACE(Describe(value, radix, alphabet, text));
        const RepeatingReading back =
            ReadRepeatingNumber(text, alphabet, static_cast<std::uint8_t>(radix));
        if (written->cut) {
            // A cut text ends in "...", which no reader takes for a number.
            EXPECT_TRUE(back.problem.has_value());
            ++cut;
            continue;
        }
        ASSERT_FALSE(back.problem.has_value()) << NumberProblemSentence(*back.problem, "here");
        EXPECT_TRUE(ValueOf(back.number, radix) == value);
        // The written form is the one form of its value: writing what was read changes nothing.
        const auto again = ExpansionOf(ValueOf(back.number, radix), radix, budget);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(WriteRepeatingNumber(*again, alphabet), text);
    }
    EXPECT_GT(cut, 100);  // both kinds were tried
}

// Any text with a repeating part, whatever its form (".(33)", ".3(3)", "0.(9)"), reads
// as a value whose expansion holds no more digits than the text.
TEST(ExactRoundTrip, WrittenFormsOfOneValueAgree) {
    std::mt19937_64 random(21);
    for (int round = 0; round < 2000; ++round) {
        const unsigned radix = 2 + static_cast<unsigned>(random() % 254);
        RepeatingNumber number;
        number.fixed.sign = random() % 2 ? '-' : '+';
        const std::size_t integer = random() % 5;
        const std::size_t fraction = random() % 5;
        for (std::size_t i = 0; i < integer + fraction; ++i) {
            number.fixed.digits.push_back(static_cast<std::uint8_t>(random() % radix));
        }
        number.fixed.point = integer;
        const std::size_t period = 1 + random() % 6;
        for (std::size_t i = 0; i < period; ++i) {
            number.repeating.push_back(
                random() % 3 == 0 ? radix - 1 : static_cast<std::uint8_t>(random() % radix));
        }
        const BigRational value = ValueOf(number, radix);
        const auto written = ExpansionOf(value, radix, DigitCountOf(number) + 1);
        const std::string text = WriteRepeatingNumber(number, Alphabet::kValues);
        SCOPED_TRACE(Describe(value, radix, Alphabet::kValues, text));
        ASSERT_TRUE(written.has_value());
        EXPECT_FALSE(written->cut);
        EXPECT_LE(DigitCountOf(*written), DigitCountOf(number) + 1);
        EXPECT_TRUE(ValueOf(*written, radix) == value);
    }
}

}  // namespace

}  // namespace ravune
