// Column sums and differences of digit strings, eight digits a word, against the columns taken
// one digit at a time: every radix class, lengths around whole words, carry and borrow runs
// that cross word boundaries, and digits at or above the radix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/internal/digit_strings.h"

namespace ravune {

namespace {

using Digits = std::vector<std::uint8_t>;

// The column rules of the contract, one digit at a time from the back.
unsigned ColumnSum(const Digits& x, const Digits& y, unsigned radix, Digits& sum) {
    unsigned carry = 0;
    for (std::size_t p = x.size(); p-- > 0;) {
        const unsigned s = x[p] + y[p] + carry;
        carry = s >= radix ? 1 : 0;
        sum[p] = static_cast<std::uint8_t>(s - carry * radix);
    }
    return carry;
}

unsigned ColumnDifference(const Digits& x, const Digits& y, unsigned radix, Digits& difference) {
    int borrow = 0;
    for (std::size_t p = x.size(); p-- > 0;) {
        const int t = x[p] - y[p] - borrow;
        borrow = t < 0 ? 1 : 0;
        difference[p] = static_cast<std::uint8_t>(t + borrow * static_cast<int>(radix));
    }
    return static_cast<unsigned>(borrow);
}

// How the two strings are filled; the runs keep a carry or borrow travelling across words.
enum class Fill {
    kRandom,
    kTopPlusOne,      // x all top digits, y 0 .. 0 1: one carry through the whole string
    kPowerMinusOne,   // x 1 0 .. 0, y 0 .. 0 1: one borrow through the whole string
    kTopPlusTop,      // both all top digits: a carry out of every column
    kZeroMinusTop,    // x all 0, y all top digits: a borrow out of every column
    kRandomWithHigh,  // random, with one digit at or above the radix
};

struct StringCase {
    const char* name;
    unsigned radix;
    int length;
    Fill fill;
};

void FillStrings(const StringCase& c, std::mt19937& random, Digits& x, Digits& y) {
    const auto top = static_cast<std::uint8_t>(c.radix - 1);
    const auto digit = [&] {
        return static_cast<std::uint8_t>(std::uniform_int_distribution<unsigned>(0, top)(random));
    };
    for (int i = 0; i < c.length; ++i) {
        x[i] = digit();
        y[i] = digit();
    }
    if (c.length == 0) return;
    const std::size_t back = x.size() - 1;
    switch (c.fill) {
        case Fill::kRandom:
            break;
        case Fill::kTopPlusOne:
            std::fill(x.begin(), x.end(), top);
            std::fill(y.begin(), y.end(), 0);
            y[back] = 1;
            break;
        case Fill::kPowerMinusOne:
            std::fill(x.begin(), x.end(), 0);
            std::fill(y.begin(), y.end(), 0);
            x[0] = 1;
            y[back] = 1;
            break;
        case Fill::kTopPlusTop:
            std::fill(x.begin(), x.end(), top);
            std::fill(y.begin(), y.end(), top);
            break;
        case Fill::kZeroMinusTop:
            std::fill(x.begin(), x.end(), 0);
            std::fill(y.begin(), y.end(), top);
            break;
        case Fill::kRandomWithHigh: {
            const auto at = std::uniform_int_distribution<std::size_t>(0, back)(random);
            (random() % 2 == 0 ? x : y)[at] = static_cast<std::uint8_t>(
                std::uniform_int_distribution<unsigned>(c.radix, 255)(random));
            break;
        }
    }
}

TEST(DigitStrings, AgreeWithTheColumnsOneDigitAtATime) {
    static const StringCase cases[] = {
        {"empty strings", 10, 0, Fill::kRandom},
        {"shorter than a word", 10, 7, Fill::kRandom},
        {"one whole word", 10, 8, Fill::kRandom},
        {"a word and one digit in front", 10, 9, Fill::kRandom},
        {"two words less one digit", 60, 15, Fill::kRandom},
        {"two whole words", 60, 16, Fill::kRandom},
        {"a carry across a word boundary, radix 10", 10, 16, Fill::kTopPlusOne},
        {"a carry into the digits in front of the words", 10, 19, Fill::kTopPlusOne},
        {"a borrow across a word boundary, radix 10", 10, 17, Fill::kPowerMinusOne},
        {"a carry from every column, radix 2", 2, 24, Fill::kTopPlusTop},
        {"a borrow from every column, radix 2", 2, 23, Fill::kZeroMinusTop},
        {"radix 2 at random", 2, 1027, Fill::kRandom},
        {"a carry through 1026 digits, radix 2", 2, 1026, Fill::kTopPlusOne},
        {"a carry from every column, radix 255", 255, 33, Fill::kTopPlusTop},
        {"a borrow from every column, radix 255", 255, 40, Fill::kZeroMinusTop},
        {"a carry through 1024 digits, radix 255", 255, 1024, Fill::kTopPlusOne},
        {"a borrow through 1024 digits, radix 255", 255, 1024, Fill::kPowerMinusOne},
        {"radix 255 at random", 255, 1001, Fill::kRandom},
        {"radix 128, the gap filling half a byte", 128, 64, Fill::kRandom},
        {"radix 129", 129, 64, Fill::kTopPlusTop},
        {"radix 16 at random", 16, 300, Fill::kRandom},
        {"radix 1: only the digit 0 is below it", 1, 24, Fill::kTopPlusTop},
        {"a digit at or above the radix, radix 10", 10, 40, Fill::kRandomWithHigh},
        {"a digit at or above the radix, radix 2", 2, 17, Fill::kRandomWithHigh},
        {"a digit at or above the radix, radix 254", 254, 64, Fill::kRandomWithHigh},
        {"radix 1 with nonzero digits", 1, 12, Fill::kRandomWithHigh},
    };
    std::mt19937 random(20261219);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const auto length = static_cast<std::size_t>(c.length);
            Digits x(length);
            Digits y(length);
            FillStrings(c, random, x, y);

            Digits want(length);
            Digits got(length);
            const unsigned wantCarry = ColumnSum(x, y, c.radix, want);
            EXPECT_EQ(AddDigitStrings(x.data(), y.data(), c.length, c.radix, got.data()),
                      wantCarry);
            EXPECT_EQ(got, want) << "sum";

            const unsigned wantBorrow = ColumnDifference(x, y, c.radix, want);
            EXPECT_EQ(SubtractDigitStrings(x.data(), y.data(), c.length, c.radix, got.data()),
                      wantBorrow);
            EXPECT_EQ(got, want) << "difference";

            // The result may take the place of either operand.
            Digits inPlace = x;
            AddDigitStrings(inPlace.data(), y.data(), c.length, c.radix, inPlace.data());
            ColumnSum(x, y, c.radix, want);
            EXPECT_EQ(inPlace, want) << "sum over x";
            inPlace = y;
            SubtractDigitStrings(x.data(), inPlace.data(), c.length, c.radix, inPlace.data());
            ColumnDifference(x, y, c.radix, want);
            EXPECT_EQ(inPlace, want) << "difference over y";
        }
    }
}

// One digit at or just below the radix among digits below it, in a word or in the digits after
// the last whole word, on both sides of radix 128 where the word test changes form.
TEST(DigitStrings, FindADigitAtOrAboveTheRadix) {
    static const struct {
        const char* name;
        unsigned radix;
        int at;      // the position of the tested digit among 19
        int digit;   // its value; every other digit is radix - 1
        bool below;  // every digit below the radix
    } cases[] = {
        {"radix 10, 10 in the first word", 10, 3, 10, false},
        {"radix 10, 9 everywhere", 10, 3, 9, true},
        {"radix 10, 255 in the second word", 10, 15, 255, false},
        {"radix 10, 10 after the last word", 10, 18, 10, false},
        {"radix 2, 2", 2, 0, 2, false},
        {"radix 2, 128: only the top bit set", 2, 9, 128, false},
        {"radix 128, 127", 128, 7, 127, true},
        {"radix 128, 128", 128, 7, 128, false},
        {"radix 129, 128", 129, 8, 128, true},
        {"radix 129, 129", 129, 8, 129, false},
        {"radix 129, 127: low bits above the radix's", 129, 8, 127, true},
        {"radix 200, 72: low bits of 200 without the top bit", 200, 1, 72, true},
        {"radix 200, 200", 200, 1, 200, false},
        {"radix 255, 254", 255, 12, 254, true},
        {"radix 255, 255", 255, 12, 255, false},
        {"radix 256 takes every byte", 256, 4, 255, true},
        {"radix 1, 0 everywhere", 1, 2, 0, true},
        {"radix 1, 1", 1, 2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Digits digits(19, static_cast<std::uint8_t>(c.radix - 1));
        digits[static_cast<std::size_t>(c.at)] = static_cast<std::uint8_t>(c.digit);
        EXPECT_EQ(DigitsBelowRadix(digits.data(), 19, c.radix), c.below);
    }
    // Every length around the word edges, the digit at or above the radix first, last or
    // nowhere: the short strings and the last word's overlap take paths of their own.
    for (std::int32_t length = 0; length <= 25; ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        for (std::int32_t at = -1; at < length; at = at < 0 ? 0 : at + std::max(1, length - 1)) {
            Digits digits(static_cast<std::size_t>(length) + 8, 200);  // past the string: ignored
            std::fill(digits.begin(), digits.begin() + length, std::uint8_t{9});
            if (at >= 0) digits[static_cast<std::size_t>(at)] = 10;
            EXPECT_EQ(DigitsBelowRadix(digits.data(), length, 10), at < 0) << "at " << at;
        }
    }
}

}  // namespace

}  // namespace ravune
