// Radix conversion against exact rational arithmetic (GMP) on seeded random numbers: the
// integer part exact, the fraction the exact value cut toward zero to the digit count.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "calc/conversion.h"

namespace ravune {

namespace {

// The exponent must not be negative, since the cast would turn -1 into a huge power. The calls
// here pass digit counts, a fraction length clamped at 0, or a size less one.
mpz_class Power(unsigned radix, long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), radix, static_cast<unsigned long>(exponent));
    return power;
}

// The value a written number stands for in the radix, without its sign.
mpq_class Magnitude(const WrittenNumber& number, unsigned radix) {
    // The digits are read as one integer and divided by the radix to the number of fraction
    // digits: 1 2 . 5 in radix 10 gives 125 / 10. No digits give 0.
    mpz_class digits = 0;
    for (std::uint8_t d : number.digits) digits = digits * radix + d;
    const long fraction =
        number.point ? static_cast<long>(number.digits.size() - *number.point) : 0;
    mpq_class value(digits, Power(radix, fraction));
    // The constructor leaves 125/10 as it is, while GMP needs lowest terms to compare rationals
    // correctly.
    value.canonicalize();
    return value;
}

std::string Show(const WrittenNumber& number) {
    std::string text(1, number.sign ? number.sign : ' ');
    for (std::size_t i = 0; i < number.digits.size(); ++i) {
        // An absent point equals no index, so none is written; a point after the last digit does
        // not show either.
        if (number.point == i) text += " .";
        text += " " + std::to_string(number.digits[i]);
    }
    return text;
}

TEST(ConversionExact, IntegerExactFractionCutToTheDigitCount) {
    const char* chosen = std::getenv("RAVUNE_EXACT_SEED");
    const std::uint64_t seed = chosen ? std::strtoull(chosen, nullptr, 10) : 20261219;
    std::mt19937_64 random(seed);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int n = 0; n < 3000; ++n) {
        const int from = pick(0, 3) == 0 ? (pick(0, 1) ? 2 : 255) : pick(2, 255);
        const int to = pick(0, 3) == 0 ? (pick(0, 1) ? 10 : 16) : pick(2, 255);
        const int digitLimit = pick(0, 2) == 0 ? pick(1, 8) : pick(1, 1024);
        WrittenNumber number;
        // One number in three has no sign, stored as 0; the rest draw + or - afresh.
        number.sign = "+- "[pick(0, 2)] == ' ' ? 0 : "+-"[pick(0, 1)];
        // Length 0 is possible: a number without digits has the value 0 and must come out as a
        // single 0.
        const int length = pick(0, 4) == 0 ? pick(0, 3) : pick(1, 300);
        for (int i = 0; i < length; ++i) {
            const int kind = pick(0, 9);
            number.digits.push_back(static_cast<std::uint8_t>(kind == 0   ? 0
                                                              : kind == 1 ? from - 1
                                                                          : pick(0, from - 1)));
        }
        if (pick(0, 3) != 0) number.point = static_cast<std::size_t>(pick(0, length));
        SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(n) + ": radix " +
                     std::to_string(from) + " to " + std::to_string(to) + ", " +
                     std::to_string(digitLimit) + " digits, number" + Show(number));

        const WrittenNumber got = ConvertRadix(number, static_cast<std::uint8_t>(from),
                                               static_cast<std::uint8_t>(to), digitLimit);
        // A missing sign comes back as +, and a minus is kept even when the result is zero.
        ASSERT_EQ(got.sign, number.sign == '-' ? '-' : '+');
        for (std::uint8_t d : got.digits) ASSERT_LT(d, to);

        const mpq_class exact = Magnitude(number, static_cast<unsigned>(from));
        const mpz_class integer = exact.get_num() / exact.get_den();
        // mpz_sizeinbase may count one digit too many, so one comes off when radix^(size - 1)
        // exceeds the integer: 9 in radix 10 sized as 2 gives 10 > 9, hence 1. It reports 1 for
        // zero, which is why zero is settled apart.
        const long integerDigits =
            integer == 0
                ? 0
                : static_cast<long>(mpz_sizeinbase(integer.get_mpz_t(), to)) -
                      (Power(static_cast<unsigned>(to),
                             static_cast<long>(mpz_sizeinbase(integer.get_mpz_t(), to)) - 1) >
                       integer);
        // The limit shortens the fraction but not the integer part: five integer digits under a
        // limit of 3 stay whole and leave no fraction digits.
        const long fraction = std::max<long>(0, digitLimit - integerDigits);
        const mpz_class scale = Power(static_cast<unsigned>(to), fraction);
        // The integer division does the cut: 2/3 with two decimal fraction digits is 2 * 100 / 3 =
        // 66, so 66/100.
        mpq_class wanted(mpz_class(exact.get_num() * scale / exact.get_den()), scale);
        wanted.canonicalize();
        ASSERT_EQ(Magnitude(got, static_cast<unsigned>(to)), wanted) << "got" << Show(got);

        // The written form: no leading zero integer digit, no trailing fraction zero, and the
        // point only before a fraction digit.
        const std::size_t point = got.point.value_or(got.digits.size());
        ASSERT_FALSE(got.digits.empty());
        if (point > 1) {
            ASSERT_NE(got.digits.front(), 0) << "got" << Show(got);
        }
        if (got.point) {
            ASSERT_LT(*got.point, got.digits.size());
            ASSERT_NE(got.digits.back(), 0) << "got" << Show(got);
        }
        // Below 1 the integer part has no digit when a fraction follows, as in .5; zero itself is
        // written as one 0 without a point.
        ASSERT_EQ(static_cast<long>(point), integerDigits == 0 && !got.point ? 1 : integerDigits)
            << "got" << Show(got);
    }
}

}  // namespace

}  // namespace ravune
