// Long integers between digits and GMP in every radix, checked against the plain definition
// sum d[i] x radix^(n-1-i) (Horner's rule, one digit at a time).
#include <gtest/gtest.h>

#include <random>

#include "calc/exact/radix_digits.h"

namespace ravune {

namespace {

void Horner(const std::vector<std::uint8_t>& digits, unsigned radix, BigInteger& out) {
    mpz_set_ui(out.get(), 0);
    for (std::uint8_t d : digits) {
        mpz_mul_ui(out.get(), out.get(), radix);
        mpz_add_ui(out.get(), out.get(), d);
    }
}

TEST(RadixDigits, ConvertsBothWaysInEveryKindOfRadix) {
    // Powers of two, GMP's own string radixes up to 62, and past them.
    static const unsigned kRadixes[] = {2, 3, 10, 16, 36, 37, 60, 62, 63, 64, 100, 200, 254, 255};
    static const std::size_t kLengths[] = {1, 2, 7, 8, 9, 63, 64, 65, 1000, 20000};
    std::mt19937_64 random(1);
    for (unsigned radix : kRadixes) {
        for (std::size_t length : kLengths) {
            SCOPED_TRACE("radix " + std::to_string(radix) + ", " + std::to_string(length) +
                         " digits");
            std::vector<std::uint8_t> digits(length);
            for (auto& d : digits) d = static_cast<std::uint8_t>(random() % radix);
            digits[0] = static_cast<std::uint8_t>(1 + random() % (radix - 1));
            BigInteger expected;
            Horner(digits, radix, expected);
            BigInteger got;
            IntegerFromDigits(digits, radix, got);
            ASSERT_EQ(mpz_cmp(got.get(), expected.get()), 0);
            std::vector<std::uint8_t> back;
            AppendDigitsOf(expected, radix, 0, back);
            ASSERT_EQ(back, digits);
            const std::size_t bound = DigitCountBound(expected, radix);
            EXPECT_GE(bound, length);
            EXPECT_LE(bound, length + 1);
        }
    }
}

TEST(RadixDigits, ZerosInFrontAndZeroItself) {
    BigInteger x;
    IntegerFromDigits(std::vector<std::uint8_t>{0, 0, 0, 7, 0}, 200, x);
    EXPECT_EQ(mpz_cmp_ui(x.get(), 1400), 0);
    IntegerFromDigits(std::vector<std::uint8_t>{0, 0}, 10, x);
    EXPECT_EQ(mpz_sgn(x.get()), 0);
    IntegerFromDigits(std::vector<std::uint8_t>{}, 255, x);
    EXPECT_EQ(mpz_sgn(x.get()), 0);

    std::vector<std::uint8_t> out{9};  // appended to, not replaced
    AppendDigitsOf(x, 255, 0, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9}));
    AppendDigitsOf(x, 255, 3, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 0, 0, 0}));
    mpz_set_ui(x.get(), 1400);
    out.clear();
    AppendDigitsOf(x, 200, 4, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 0, 7, 0}));
    AppendDigitsOf(x, 200, 1, out);  // a width below the digit count takes every digit
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 0, 7, 0, 7, 0}));
}

}  // namespace

}  // namespace ravune
