// Divide and Compare: the worked quotients, the positions a quotient gets, the zero divisor, the
// sign rule, long divisors and long quotients, small limits and odd radixes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/radix_arithmetic.h"
#include "support/records.h"

namespace ravune {

namespace {

// A record in the notation of Rec(), extended for long and large digits: "{127}" is one digit of
// value 127, "{3x61}" sixty-one digits 3. ".{3x61}" is 0.333...3 with point 0.
RadixNumber Spelled(const std::string& text) {
    std::size_t i = 0;
    char sign = '+';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) sign = text[i++];
    std::vector<int> digits;
    int point = -1;
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '.') {
            point = static_cast<int>(digits.size());
        } else if (c == '{') {
            const std::size_t close = text.find('}', i);
            const std::string inside = text.substr(i, close - i);
            const std::size_t times = inside.find('x');
            const int value = std::stoi(inside.substr(0, times));
            const int count = times == std::string::npos ? 1 : std::stoi(inside.substr(times + 1));
            digits.insert(digits.end(), static_cast<std::size_t>(count), value);
            i = close + 1;
        } else {
            digits.push_back(c <= '9' ? c - '0' : c - 'A' + 10);
        }
    }
    if (point < 0) point = static_cast<int>(digits.size());
    return MakeRecord(digits, point, sign);
}

struct QuotientCase {
    const char* name;
    int radix;
    int digitLimit;
    const char* a;
    const char* b;
    const char* expected;  // the canonical quotient; ignored when `overflow` is nonzero
    int overflow;
};

void ExpectQuotients(const QuotientCase* begin, const QuotientCase* end) {
    for (const QuotientCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        const RadixArithmetic engine(c->digitLimit, static_cast<std::uint8_t>(c->radix));
        const RadixNumber a = Spelled(c->a);
        const RadixNumber b = Spelled(c->b);
        const RadixNumber want = c->overflow != 0 ? engine.FromDouble(0.0) : Spelled(c->expected);
        RadixNumber wanted = want;
        wanted.overflow = c->overflow;
        const RadixNumber got = engine.Divide(a, b);
        EXPECT_TRUE(SameRecord(got, wanted))
            << "radix " << c->radix << ", " << c->digitLimit << " digits\n  A      " << Describe(a)
            << "\n  B      " << Describe(b) << "\n  wanted " << Describe(wanted) << "\n  got    "
            << Describe(got);
    }
}

TEST(Divide, GivesTheWorkedQuotients) {
    static const QuotientCase cases[] = {
        {"1 / 3 at 64 digits: 61 digits 3", 10, 64, "1.0", "3.0", ".{3x61}", 0},
        {"1 / 3 at 16 digits: p = 1, positions 0 to 13", 10, 16, "1.0", "3.0", ".{3x13}", 0},
        {"100 / 3 at 16 digits: p = 3, positions 0 to 11", 10, 16, "100.0", "3.0", "33.{3x9}", 0},
        {"6 / 3: an exact quotient", 10, 64, "6.0", "3.0", "2.0", 0},
        {"-7 / 2", 10, 64, "-7.0", "2.0", "-3.5", 0},
        {"-7 / -2", 10, 64, "-7.0", "-2.0", "3.5", 0},
        {"7 / -2", 10, 64, "7.0", "-2.0", "-3.5", 0},
        {"1 / 0.05: one scaling, p = 3", 10, 64, "1.0", "0.05", "20.0", 0},
        {"0 / 0.5 is +0 with two digits", 10, 64, "0.0", "0.5", ".00", 0},
        {"0 / -0.5 is -0", 10, 64, "0.0", "-0.5", "-.00", 0},
        {"radix 16, 1 / 3: every digit 5", 16, 64, "1.0", "3.0", ".{5x61}", 0},
        {"radix 200, 1 / 2: 100 then 0", 200, 64, "1.0", "2.0", ".{100}0", 0},
        {"radix 255, 1 / 2: 127 repeating", 255, 64, "1.0", "2.0", ".{127x61}", 0},
        {"radix 2, 1 / 11", 2, 8, "1.0", "11.0", ".010101", 0},
        {"1 / 0.0001: three scalings", 10, 64, "1.0", "0.0001", "10000.0", 0},
        {"12 / 0.4 exact", 10, 64, "12.0", "0.4", "30.0", 0},
    };
    ExpectQuotients(std::begin(cases), std::end(cases));
}

TEST(Divide, RefusesAZeroDivisorWithPlusZero) {
    static const QuotientCase cases[] = {
        {"5 / 0.0", 10, 64, "5.0", "0.0", "", -2},
        {"-5 / -0.0: signs play no part", 10, 64, "-5.0", "-0.0", "", -2},
        {"0 / 000.000", 10, 64, "0.0", "000.000", "", -2},
        {"an empty span is zero", 10, 64, "1.0", ".", "", -2},
        {"radix 255, 0 / 0", 255, 1024, "0.0", "0.0", "", -2},
        {"radix 1: only the digit 0 exists", 1, 64, "0.0", "0.0", "", -2},
        {"radix 1 with a digit past the radix", 1, 64, "3.0", "1.1", "", -2},
    };
    ExpectQuotients(std::begin(cases), std::end(cases));
}

// Long divisors, long quotients and quotients near the limit hold the exact quotient's digits,
// never rounded.
TEST(Divide, GivesExactDigitsOfLongOperandsAndQuotients) {
    static const QuotientCase cases[] = {
        {"1 / 1.23: last position", 10, 64, "1.0", "1.23",
         ".8130081300813008130081300813008130081300813008130081300813008", 0},
        {"1 / 1.2345: last three positions", 10, 64, "1.0", "1.2345",
         ".8100445524503847711624139327663021466180639935196435803969218", 0},
        {"2 / 3.14159265358979: last thirteen", 10, 64, "2.0", "3.14159265358979",
         ".6366197723675819993252714716664917470208445361183419157438305", 0},
        {"1 / (10^500 + 1) fills all 1024 positions", 10, 1024, "1.0", "1{0x499}1.0",
         ".{0x500}{9x500}", 0},
        {"1024-digit dividend by a 1023-digit divisor", 10, 1024, ".{9x1024}", ".{3x1023}", "3.0",
         0},
        {"radix 255, (255^900 - 1) * 7 / (255^900 - 1)", 255, 1024, "6{254x899}{248}.0",
         "{254x900}.0", "7.0", 0},
        {"1234.5678 / 0.05 at 8 digits: Add refuses the scaling product", 10, 8, "1234.5678",
         "0.05", "24691.0", 0},
        {"p = digitLimit - 2", 10, 8, "123456.0", "1.0", "123456.0", 0},
        {"p = digitLimit - 1 still fits", 10, 8, "1234567.0", "1.0", "1234567.0", 0},
    };
    ExpectQuotients(std::begin(cases), std::end(cases));
}

TEST(Divide, RefusesAQuotientWhoseIntegerPositionsDoNotFit) {
    static const QuotientCase cases[] = {
        {"p = digitLimit", 10, 8, "12345678.0", "1.0", "", -3},
        {"p = digitLimit after one scaling (its Multiply is refused)", 10, 8, "123456.0", "0.05",
         "", -3},
        {"integer dividend of 1024 digits", 10, 1024, "{7x1024}", "7.0", "", -3},
    };
    ExpectQuotients(std::begin(cases), std::end(cases));
}

TEST(Divide, HandlesSmallLimits) {
    static const QuotientCase cases[] = {
        {"digitLimit 1: 5 / 5 has p = 1", 10, 1, "5.0", "5.0", "", -3},
        {"digitLimit 1: 0.5 / 5 has no position", 10, 1, ".5", "5.", ".0", 0},
        {"digitLimit 2: 1 / 3 has position 0 only", 10, 2, "1.0", "3.0", ".0", 0},
        {"digitLimit 3: 1 / 3", 10, 3, "1.0", "3.0", ".0", 0},
        {"digitLimit 4: 1 / 3", 10, 4, "1.0", "3.0", ".30", 0},
        {"digitLimit 3: 0.05 / 0.05 is scaled in value", 10, 3, ".05", ".05", "1.0", 0},
        {"digitLimit 3: 0.01 / 0.05 is scaled in value", 10, 3, ".01", ".05", ".0", 0},
        {"digitLimit 4: 0.01 / 0.05", 10, 4, ".01", ".05", ".20", 0},
        {"digitLimit 2: 0 / 0.05 is scaled to p = 2", 10, 2, "0.0", ".05", "", -3},
        {"digitLimit 3: 0 / 0.05", 10, 3, "0.0", ".05", ".0", 0},
        {"digitLimit 3: 1 / 0.05 does not fit", 10, 3, "1.0", ".05", "", -3},
    };
    ExpectQuotients(std::begin(cases), std::end(cases));
}

TEST(Divide, KeepsTheSignRuleForZeroQuotients) {
    static const QuotientCase cases[] = {
        {"-0 / 0.5", 10, 64, "-0.0", "0.5", "-.00", 0},
        {"-0 / -0.5", 10, 64, "-0.0", "-0.5", ".00", 0},
        {"0 / 0.05 after scaling: p = 2", 10, 64, "0.0", "0.05", ".00", 0},
        {"-0 / 0.05 after scaling", 10, 64, "-0.0", "0.05", "-.00", 0},
        {"0 / -0.05", 10, 64, "0.0", "-0.05", "-.00", 0},
    };
    ExpectQuotients(std::begin(cases), std::end(cases));
}

TEST(Divide, ReadsUnusualRecords) {
    const RadixArithmetic engine(64, 10);
    // 0.005 stored with a negative point: its leading digit is nonzero, so nothing is scaled.
    const RadixNumber small = MakeRecord({5}, -2);
    EXPECT_TRUE(SameRecord(engine.Divide(Rec("1.0"), small), Rec("200.0")))
        << Describe(engine.Divide(Rec("1.0"), small));
    // A digit at or above the radix is carried into the digits in front of it: 12 / 3.
    const RadixNumber twelve = MakeRecord({12}, 1);
    EXPECT_TRUE(SameRecord(engine.Divide(twelve, Rec("3.0")), engine.Divide(Rec("12"), Rec("3.0"))))
        << Describe(engine.Divide(twelve, Rec("3.0")));
    // A quotient below every position: no digit, the unmoved zero.
    const RadixNumber tiny = MakeRecord({1}, -100);
    const RadixNumber zero = engine.Divide(tiny, Rec("1.0"));
    EXPECT_TRUE(SameRecord(zero, MakeRecord({0}, -100))) << Describe(zero);
    // A divisor far above the dividend: p = -69 leaves no position either.
    const RadixNumber huge = MakeRecord({1}, 71);
    EXPECT_TRUE(SameRecord(engine.Divide(Rec("1.0"), huge), MakeRecord({0}, -69)))
        << Describe(engine.Divide(Rec("1.0"), huge));
    // Points far apart that do not cancel: p = -100 - 2^20 + 1 lies past every record's point,
    // and the quotient is the zero record. (The in-place division once kept that point and gave
    // a record no operation may return.)
    const RadixNumber farAbove = MakeRecord({7}, 1 << 20);
    const RadixNumber farZero = engine.Divide(tiny, farAbove);
    EXPECT_TRUE(SameRecord(farZero, ZeroRecord())) << Describe(farZero);
    // A divisor far below the dividend: p = 2002 positions do not fit.
    EXPECT_EQ(engine.Divide(Rec("1.0"), MakeRecord({5}, -2000)).overflow, kQuotientDoesNotFit);
    // A span that does not start at position 0 is read with the zeros in front.
    EXPECT_TRUE(SameRecord(engine.Divide(Rec("6.0", 5), Rec("3.0", 9)), Rec("2.0")));
}

TEST(Divide, RefusesBeforeAnyWork) {
    const RadixNumber one = Rec("1.0");
    RadixNumber marked = one;
    marked.overflow = 2;
    RadixNumber outside = one;
    outside.last = kDigitCapacity;
    EXPECT_EQ(RadixArithmetic(64, 10).Divide(marked, one).overflow, kOperandDoesNotFit);
    EXPECT_EQ(RadixArithmetic(64, 10).Divide(one, outside).overflow, kMalformedOperand);
    EXPECT_EQ(RadixArithmetic(0, 10).Divide(one, one).overflow, kEngineUnusable);
    EXPECT_EQ(RadixArithmetic(64, 0).Divide(one, Rec("0.0")).overflow, kEngineUnusable);
}

struct CompareCase {
    const char* name;
    int digitLimit;
    const char* a;
    const char* b;
    int expected;
};

TEST(Compare, AnswersThreeWays) {
    static const CompareCase cases[] = {
        {"2.5 vs 2.50: equal forms", 64, "2.5", "2.50", 0},
        {"10 vs 10.0: equal values, different forms", 64, "10", "10.0", 1},
        {"10.0 vs 10", 64, "10.0", "10", 1},
        {"2 vs 3", 64, "2.0", "3.0", -1},
        {"3 vs 2", 64, "3.0", "2.0", 1},
        {"-3 vs 2", 64, "-3.0", "2.0", -1},
        {"-2 vs -3", 64, "-2.0", "-3.0", 1},
        {"0.5 vs 0.50: not equal by form", 64, "0.5", "0.50", 1},
        {"+0 vs -0: the difference is +0", 64, "0.0", "-0.0", 1},
        {"-0 vs +0: a zero difference, though its sign is -", 64, "-0.0", "0.0", 1},
        // Subtract refuses these at the digit limit; the values decide.
        {"99.99 vs 1.0 at 4 digits", 4, "99.99", "1.0", 1},
        {"1.0 vs 99.99 at 4 digits", 4, "1.0", "99.99", -1},
        {"-1.0 vs 99.99 at 4 digits", 4, "-1.0", "99.99", -1},
        {"-99.99 vs -1.0 at 4 digits", 4, "-99.99", "-1.0", -1},
        {"10 vs 10.0 at 3 digits: equal values answer +1", 3, "10", "10.0", 1},
        {"+.0 vs 0. at 1 digit: equal values", 1, ".0", "0.", 1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, 10);
        EXPECT_EQ(engine.Compare(Rec(c.a), Rec(c.b)), c.expected)
            << Describe(Rec(c.a)) << " vs " << Describe(Rec(c.b));
    }
}

TEST(Compare, ComparesValuesWhereSubtractCannot) {
    // An unusable engine refuses every Subtract; radix 0 reads each byte as a digit.
    EXPECT_EQ(RadixArithmetic(0, 10).Compare(Rec("2.0"), Rec("3.0")), -1);
    EXPECT_EQ(RadixArithmetic(64, 0).Compare(MakeRecord({200}, 1), MakeRecord({1, 0}, 2)), -1);
    // Radix 1: every place weighs 1, so a value is its digit sum.
    EXPECT_EQ(RadixArithmetic(0, 1).Compare(MakeRecord({1, 1}, 2), MakeRecord({3}, 1)), -1);
    // Digits at or above the radix are read by value: 1 [12] is 22, above 2 1 (21).
    EXPECT_EQ(RadixArithmetic(0, 10).Compare(MakeRecord({1, 12}, 2), MakeRecord({2, 1}, 2)), 1);
    // A malformed operand reads as the zero that Normalize makes of it.
    RadixNumber outside = Rec("5.0");
    outside.first = -1;
    EXPECT_EQ(RadixArithmetic(64, 10).Compare(outside, Rec("-1.0")), 1);
}

}  // namespace

}  // namespace ravune
