// Reading operands to the digit count against the exact reference: random written numbers
// with signs, leading zeros, long fractions and trailing zeros, in radixes 2-255 and at digit
// counts 1-1024.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/operand_record.h"
#include "exact/exact_reference.h"
#include "support/records.h"

namespace ravune {

namespace {

// Checks ReadToDigitCount against two answers of the reference: the record built from the written
// digits and the value worked out on the number alone. Each case draws a radix, a digit count and
// a written number, then compares either the refusal or the record, its exact value and its cut
// flag. One generator feeds every draw, so adding or moving a pick changes the later cases of a
// seed. RAVUNE_EXACT_SEED replaces the fixed seed.
TEST(OperandReadingExact, RandomOperandsReadToTheReferenceRecordAndValue) {
    const char* chosen = std::getenv("RAVUNE_EXACT_SEED");
    const std::uint64_t seed = chosen ? std::strtoull(chosen, nullptr, 10) : 20261219;
    std::mt19937_64 random(seed);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int cut = 0;
    int refused = 0;
    constexpr int kCases = 4000;
    for (int n = 0; n < kCases; ++n) {
        const int radix = pick(0, 3) == 0 ? (pick(0, 1) ? 2 : 255) : pick(2, 255);
        const int roll = pick(0, 9);
        const int digitLimit = roll < 5 ? pick(1, 12) : roll < 9 ? pick(13, 80) : pick(81, 1024);
        WrittenNumber number;
        // Index 0 picks the zero character, a missing sign, which the reference takes as '+'.
        number.sign = "\0+-"[pick(0, 2)];
        const int zeros = pick(0, 3) == 0 ? pick(1, 5) : 0;
        // Up to two digits past the limit, so that some integer parts do not fit; with digitLimit
        // 1 the digits 0 5 still fit, as the leading 0 takes no position.
        const int integer = pick(0, 2) == 0 ? 0 : pick(1, digitLimit + 2);
        const int fraction = pick(0, 4) == 0 ? 0 : pick(1, digitLimit + 3);
        for (int i = 0; i < zeros; ++i) number.digits.push_back(0);
        for (int i = 0; i < integer + fraction; ++i) {
            const int kind = pick(0, 5);
            number.digits.push_back(static_cast<std::uint8_t>(kind == 0   ? 0
                                                              : kind == 1 ? radix - 1
                                                                          : pick(0, radix - 1)));
        }
        number.point = static_cast<std::size_t>(zeros + integer);
        SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(n) + ": radix " +
                     std::to_string(radix) + ", " + std::to_string(digitLimit) +
                     " digits: " + WriteNumber(number, Alphabet::kValues));

        const OperandRecord got = ReadToDigitCount(number, digitLimit);
        const auto wantedRecord = ExpectedOperand(number, digitLimit);
        const auto wantedValue = ExpectedOperandValue(number, radix, digitLimit);
        ASSERT_EQ(wantedRecord.has_value(), wantedValue.has_value());
        if (!wantedRecord) {
            ++refused;
            ASSERT_EQ(got.record.overflow, kOperandDoesNotFit);
            continue;
        }
        ASSERT_TRUE(SameRecord(got.record, *wantedRecord)) << Describe(got.record);
        // ExactValue needs a well-formed record, so the record is compared first and a mismatch
        // ends the test there.
        ASSERT_EQ(ExactValue(got.record, radix), *wantedValue);
        // A cut is told exactly when the reading lost value.
        ASSERT_EQ(got.cut, *wantedValue != WrittenValue(number, radix));
        cut += got.cut ? 1 : 0;
    }
    // Both edges must be met often enough for the test to check them.
    EXPECT_GT(cut, kCases / 10);
    // With 4000 cases, more than 200 must be refused.
    EXPECT_GT(refused, kCases / 20);
}

}  // namespace

}  // namespace ravune
