// Shift, Normalize and Equals: the moves and canonical forms every operation rests on.
#include <gtest/gtest.h>

#include "engine/radix_arithmetic.h"
#include "support/records.h"

namespace ravune {

namespace {

// Exercises the primitives on one shared constant engine, radix 10 with 64 positions. Records are
// built by hand from digits, a point, a sign and a start position; the point is an absolute
// position, so the integer part has point minus start digits. Shift moves start and point
// together, Normalize brings a record back to position 0 in canonical form, and Equals answers 0
// when two canonical forms match and -2 when they differ. FromDouble is checked last, against
// records that need not be canonical.
const RadixArithmetic kEngine64(64, 10);

TEST(Shift, MovesSpanAndPointTogether) {
    const RadixNumber x = MakeRecord({1, 2, 5}, 2);  // 12.5
    const RadixNumber moved = kEngine64.Shift(x, 5);
    // The span 0..2 becomes 5..7 and the point 2 becomes 7; 7 - 5 still leaves two integer digits,
    // so the value stays 12.5.
    EXPECT_TRUE(SameRecord(moved, MakeRecord({1, 2, 5}, 7, '+', 5))) << Describe(moved);
    EXPECT_EQ(kEngine64.Equals(moved, x), 0);
    const RadixNumber back = kEngine64.Shift(moved, -5);
    EXPECT_TRUE(SameRecord(back, x)) << Describe(back);
}

// A move is refused when the start would fall below 0 (3 - 4 = -1) or the last digit would reach
// the limit (60 + 4 = 64). The refused count is then left in overflow, sign included, so callers
// must check that field before using the positions.
TEST(Shift, RefusesAtBothEndsWithTheCount) {
    static const struct {
        const char* name;
        int first, length, count;
        bool refused;
    } cases[] = {
        {"back to position 0", 3, 2, -3, false},
        {"one past the front", 3, 2, -4, true},
        {"last lands on digitLimit - 1", 0, 61, 3, false},  // last 60 + 3 = 63
        {"last lands on digitLimit", 0, 61, 4, true},
        {"zero count from any record", 0, 64, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixNumber x =
            MakeRecord(std::vector<int>(static_cast<std::size_t>(c.length), 7), 1, '-', c.first);
        const RadixNumber moved = kEngine64.Shift(x, c.count);
        if (c.refused) {
            EXPECT_EQ(moved.overflow, c.count);
            EXPECT_EQ(moved.first, x.first) << "a refused move returns a copy of its input";
            EXPECT_EQ(moved.last, x.last);
        } else {
            EXPECT_EQ(moved.overflow, 0);
            EXPECT_EQ(moved.first, x.first + c.count);
        }
    }
}

// A zero count is not a plain copy: it moves nothing but still resets overflow.
TEST(Shift, ZeroCountClearsAnOverflowMark) {
    RadixNumber x = MakeRecord({4, 2}, 1);
    x.overflow = 7;
    const RadixNumber moved = kEngine64.Shift(x, 0);
    EXPECT_EQ(moved.overflow, 0);
    EXPECT_TRUE(SameRecord(moved, MakeRecord({4, 2}, 1)));
}

// The digit limit alone would admit both moves, so the array is the bound that counts: 1020 + 6 =
// 1026 is accepted, 1020 + 7 = 1027 is not. These numbers depend on the array's size.
TEST(Shift, NeverPassesTheArrayWhateverTheLimit) {
    const RadixArithmetic huge(5000, 10);
    const RadixNumber x = MakeRecord({1}, 1, '+', 1020);
    EXPECT_EQ(huge.Shift(x, 7).overflow, 7);
    EXPECT_EQ(huge.Shift(x, 6).overflow, 0);
}

// Input starts at `first`; the expected record starts at position 0.
struct NormalizeCase {
    const char* name;
    std::vector<int> digits;
    int point;
    int first;
    std::vector<int> expectDigits;
    int expectPoint;
};

// Leading integer zeros go, and trailing zeros are cut back no further than position max(point,
// 1). So 12.000 keeps one fraction zero at position 2, while 0.500 first becomes 500 at point 0
// and then stops at 50. Zeros between the point and the first nonzero digit stay, and are written
// in when the span starts behind the point: a 5 at position 2 with point 1 gives {0, 5} at point
// 0.
TEST(Normalize, GivesTheCanonicalForms) {
    static const NormalizeCase cases[] = {
        {"007.50", {0, 0, 7, 5, 0}, 3, 0, {7, 5}, 1},
        {"12.000", {1, 2, 0, 0, 0}, 2, 0, {1, 2, 0}, 2},
        {"1.50", {1, 5, 0}, 1, 0, {1, 5}, 1},
        {"0.0 keeps two digits' worth: .0", {0, 0}, 1, 0, {0}, 0},
        {"0.5", {0, 5}, 1, 0, {5}, 0},
        {"0.500 keeps two digits without an integer digit", {0, 5, 0, 0}, 1, 0, {5, 0}, 0},
        {"0.05", {0, 0, 5}, 1, 0, {0, 5}, 0},
        {"000.", {0, 0, 0}, 3, 0, {0}, 1},
        {"100. unchanged", {1, 0, 0}, 3, 0, {1, 0, 0}, 3},
        {"500 with implied zeros unchanged", {5}, 3, 0, {5}, 3},
        {"0.05 with a span at position 2", {5}, 1, 2, {0, 5}, 0},
        {"a point before the span", {3, 0, 0}, -2, 0, {3, 0}, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixNumber once = kEngine64.Normalize(MakeRecord(c.digits, c.point, '-', c.first));
        EXPECT_TRUE(SameRecord(once, MakeRecord(c.expectDigits, c.expectPoint, '-')))
            << Describe(once);
        const RadixNumber twice = kEngine64.Normalize(once);
        EXPECT_TRUE(SameRecord(twice, once)) << "not idempotent: " << Describe(twice);
    }
}

TEST(Normalize, AnEmptySpanIsAZeroWithItsSign) {
    static const struct {
        const char* name;
        int first;
        int point;
    } cases[] = {
        {"at position 0", 0, 0},
        {"in the middle", 5, 7},
        {"at the array's end", kDigitCapacity, 5633},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadixNumber empty = MakeRecord({}, c.point, '-', 0);
        // Empty means last = first - 1. With first at kDigitCapacity even the first position lies
        // outside the array, so the span must be found empty before a digit is read.
        empty.first = c.first;
        empty.last = c.first - 1;
        const RadixNumber zero = kEngine64.Normalize(empty);
        EXPECT_EQ(zero.sign, '-');
        EXPECT_EQ(zero.overflow, 0);
        EXPECT_EQ(zero.first, 0);
        EXPECT_EQ(zero.last, 0);
        EXPECT_EQ(zero.digits[0], 0);
    }
}

// A lone 0 at point 1 is already canonical and keeps its mark; 07 loses its leading zero, and the
// mark goes with it.
TEST(Normalize, KeepsTheOverflowMarkOnlyWhenNothingMoves) {
    RadixNumber zero = MakeRecord({0}, 1);
    zero.overflow = 2;
    EXPECT_EQ(kEngine64.Normalize(zero).overflow, 2);
    RadixNumber padded = MakeRecord({0, 7}, 2);
    padded.overflow = 2;
    EXPECT_EQ(kEngine64.Normalize(padded).overflow, 0);
}

// This is equality of form, not of value: 0.5 and 0.50 differ because a number without integer
// digits keeps a second digit, whereas 1.50 is trimmed to 1.5. The sign of a zero counts as well.
TEST(Equals, ComparesCanonicalForms) {
    static const struct {
        const char* name;
        RadixNumber a, b;
        int expected;
    } cases[] = {
        {"007.50 = 7.5", MakeRecord({0, 0, 7, 5, 0}, 3), MakeRecord({7, 5}, 1), 0},
        {"7.5 = 007.50 at position 4", MakeRecord({7, 5}, 1),
         MakeRecord({0, 0, 7, 5, 0}, 7, '+', 4), 0},
        {"+0.0 != -0.0", MakeRecord({0, 0}, 1, '+'), MakeRecord({0, 0}, 1, '-'), -2},
        {"0.5 != 0.50", MakeRecord({0, 5}, 1), MakeRecord({0, 5, 0}, 1), -2},
        {"1.5 = 1.50", MakeRecord({1, 5}, 1), MakeRecord({1, 5, 0}, 1), 0},
        {"10. != 10.0", MakeRecord({1, 0}, 2), MakeRecord({1, 0, 0}, 2), -2},
        {"2.5 != 2.6", MakeRecord({2, 5}, 1), MakeRecord({2, 6}, 1), -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kEngine64.Equals(c.a, c.b), c.expected);
        EXPECT_EQ(kEngine64.Equals(c.b, c.a), c.expected);
    }
}

// The result is not normalized: 0.5 keeps its integer zero as {0, 5} at point 1, where Normalize
// would give {5} at point 0, and 10.0 gets no fraction digit.
TEST(FromDouble, SpellsTheDecimalText) {
    static const struct {
        double x;
        RadixNumber expected;
    } cases[] = {
        {0.0, MakeRecord({0}, 1)},
        {10.0, MakeRecord({1, 0}, 2)},
        {0.5, MakeRecord({0, 5}, 1)},
        {-2.5, MakeRecord({2, 5}, 1, '-')},
        {123.456, MakeRecord({1, 2, 3, 4, 5, 6}, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const RadixNumber made = kEngine64.FromDouble(c.x);
        EXPECT_TRUE(SameRecord(made, c.expected)) << Describe(made);
    }
}

}  // namespace

}  // namespace ravune
