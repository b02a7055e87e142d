// Multiply: worked products, the record forms of uncut products, the one cut at the digit limit,
// refusals, and operands that carry no meaning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"
#include "support/records.h"

namespace ravune {

namespace {

struct ProductCase {
    const char* name;  // the expression; an odd row says why it is there
    int radix;
    int digitLimit;
    RadixNumber a;
    RadixNumber b;
    RadixNumber want;
};

RadixNumber Refused(std::int32_t overflow) {
    RadixNumber zero = Rec("0");
    zero.overflow = overflow;
    return zero;
}

std::string Threes(int count) { return std::string(static_cast<std::size_t>(count), '3'); }
std::string Nines(int count) { return std::string(static_cast<std::size_t>(count), '9'); }

void ExpectProducts(const std::vector<ProductCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        const RadixNumber got = engine.Multiply(c.a, c.b);
        EXPECT_TRUE(SameRecord(got, c.want))
            << "radix " << c.radix << ", digitLimit " << c.digitLimit << "\n a " << Describe(c.a)
            << "\n b " << Describe(c.b) << "\nwant " << Describe(c.want) << "\n got "
            << Describe(got);
    }
}

TEST(Multiply, GivesTheWorkedProducts) {
    ExpectProducts({
        {"12.0 x 3.0: the digit 0 of A is skipped", 10, 64, Rec("12.0"), Rec("3.0"), Rec("36.0")},
        {"0.5 x 0.5 carries 5 x 5 = 25", 10, 64, Rec("0.5"), Rec("0.5"), Rec(".25")},
        {"1.1 x 1.1 in radix 2", 2, 64, Rec("1.1"), Rec("1.1"), Rec("10.01")},
        {"F.F x F.F in radix 16", 16, 64, Rec("F.F"), Rec("F.F"), Rec("FE.01")},
        {"254.0 x 254.0 in radix 255 carries once", 255, 64, MakeRecord({254, 0}, 1),
         MakeRecord({254, 0}, 1), MakeRecord({253, 1, 0}, 2)},
        {"12.0 x 34.0 with 5 positions", 10, 5, Rec("12.0"), Rec("34.0"), Rec("408.0")},
        {"440 x 0.25: 4 x 25 carries out exactly", 10, 6, Rec("440"), Rec("0.25"), Rec("110")},
        {"0.000001 x 123.45 at 8 positions: nothing dropped", 10, 8, Rec("0.000001"), Rec("123.45"),
         Rec(".00012345")},
    });
}

TEST(Multiply, SetsTheSignFromTheOperandsAlone) {
    ExpectProducts({
        {"-2.0 x 3.0", 10, 64, Rec("-2.0"), Rec("3.0"), Rec("-6.0")},
        {"2.0 x -3.0", 10, 64, Rec("2.0"), Rec("-3.0"), Rec("-6.0")},
        {"-2.0 x -3.0", 10, 64, Rec("-2.0"), Rec("-3.0"), Rec("6.0")},
        {"0.0 x -5.0 is a zero with sign -", 10, 64, Rec("0.0"), Rec("-5.0"), Rec("-0")},
        {"-0.0 x -5.0", 10, 64, Rec("-0.0"), Rec("-5.0"), Rec("0")},
        {"2.0 x -0.0: the zero partial product leaves the zero record", 10, 64, Rec("2.0"),
         Rec("-0.0"), Rec("-0")},
        {"7.5 x 0.00: B all zeros", 10, 64, Rec("7.5"), Rec("0.00"), Rec("0")},
        {"2.0 (sign byte x) x 3.0: signs compare as bytes", 10, 64, MakeRecord({2, 0}, 1, 'x'),
         Rec("3.0"), Rec("-6.0")},
    });
}

// The running sum leaves the forms of Add: a positive B's first partial product passes the zero
// rule as it is, a negative B's goes through the subtraction from the zero record.
TEST(Multiply, KeepsTheFormsTheRunningSumLeaves) {
    ExpectProducts({
        {"100.0 x 5.0 keeps the implied zero of 50 at point 3", 10, 64, Rec("100.0"), Rec("5.0"),
         MakeRecord({5, 0}, 3)},
        {"100.0 x -5.0 widens to 500. against the zero record", 10, 64, Rec("100.0"), Rec("-5.0"),
         MakeRecord({5, 0, 0}, 3, '-')},
        {"500 (one digit 5, point 3) x 2.0", 10, 64, MakeRecord({5}, 3), Rec("2.0"),
         MakeRecord({1, 0, 0}, 4)},
        {"0.50 x 0.50 keeps two fraction digits", 10, 64, Rec("0.50"), Rec("0.50"), Rec(".25")},
        {"0.2 x 0.5 = .10, two digits below 1", 10, 64, Rec("0.2"), Rec("0.5"), Rec(".10")},
        {"2.0 x 5.0 = 10.0", 10, 64, Rec("2.0"), Rec("5.0"), Rec("10.0")},
        {"A and B with spans that do not start at 0", 10, 64, Rec("0.0012", 3), Rec("4.5", 7),
         Rec(".0054")},
    });
}

// The exact product keeps its first digitLimit positions, from its first integer digit or from
// the point; only digits past them are cut, and the cut record is canonical again.
TEST(Multiply, CutsTheExactProductOnceAtTheDigitLimit) {
    ExpectProducts({
        {"1.8829606717 x 5.1440695 at 16", 10, 16, Rec("1.8829606717"), Rec("5.1440695"),
         Rec("9.686080560991483")},
        {".999 x .999 at 3: .998001 cut", 10, 3, Rec(".999"), Rec(".999"), Rec(".998")},
        {"0.000001 x 0.1234 at 8 positions", 10, 8, Rec("0.000001"), Rec("0.1234"),
         Rec(".00000012")},
        {"0.000001 x -0.1234 at 6: nothing is left but the sign", 10, 6, Rec("0.000001"),
         Rec("-0.1234"), Rec("-0")},
        {"0.001 x .12345678 at 10", 10, 10, Rec("0.001"), Rec(".12345678"), Rec(".0001234567")},
        {"0.5 x 0.5 with 1 position: .25 cut to .2", 10, 1, Rec(".5"), Rec(".5"), Rec(".2")},
        {"1234.5 x 0.3{61} at 64: the last digit is cut", 10, 64, Rec("1234.5"),
         Rec("0." + Threes(61)), Rec("411.4" + Nines(57) + "588")},
        {"0.3{63} x 0.3{63} at 64", 10, 64, Rec("0." + Threes(63)), Rec("0." + Threes(63)),
         Rec("." + std::string(62, '1') + "08")},
        {".25 x .5 at 2: .125 cut to .12", 10, 2, Rec(".25"), Rec(".5"), Rec(".12")},
        {"1.25 x 1.6 at 3: a cut that drops only zeros", 10, 3, Rec("1.25"), Rec("1.6"),
         Rec("2.0")},
        // Under the cut lie sixty top digits: summing only the columns near the cut cannot tell
        // whether they carry into the kept digits, so the whole product is formed.
        {"1.0{59}1 x .9{1023} at 1024", 10, 1024, Rec("1." + std::string(59, '0') + "1"),
         Rec("." + Nines(1023)), Rec("1." + std::string(60, '0') + Nines(962) + "8")},
    });
}

TEST(Multiply, RefusesLongIntegerPartsBeforeAnyWork) {
    ExpectProducts({
        {"12.0 x 34.0 with 4 positions", 10, 4, Rec("12.0"), Rec("34.0"), Refused(2)},
        {"-12.0 x 34.0 with 4 positions is +0", 10, 4, Rec("-12.0"), Rec("34.0"), Refused(2)},
        {"0.0 x 99.0 with 3 positions: points alone decide", 10, 3, Rec("0.0"), Rec("99.0"),
         Refused(2)},
    });
}

TEST(Multiply, RefusesUnfitEnginesAndOperands) {
    RadixNumber carriesOverflow = Rec("2.0");
    carriesOverflow.overflow = 1;
    RadixNumber malformed = Rec("2.0");
    malformed.last = kDigitCapacity;
    ExpectProducts({
        {"radix 0", 0, 64, Rec("2.0"), Rec("3.0"), Refused(kEngineUnusable)},
        {"digit limit 0", 10, 0, Rec("2.0"), Rec("3.0"), Refused(kEngineUnusable)},
        {"digit limit 1025", 10, 1025, Rec("2.0"), Rec("3.0"), Refused(kEngineUnusable)},
        {"an operand with its own overflow", 10, 64, Rec("2.0"), carriesOverflow,
         Refused(kOperandDoesNotFit)},
        {"a span past the array", 10, 64, malformed, Rec("3.0"), Refused(kMalformedOperand)},
    });
}

// Products that fill the digit limit exactly, or whose multiplicand leaves no room in front
// of it, are exact like any other.
TEST(Multiply, IsExactUpToTheDigitLimit) {
    const std::string product611 = "411.4" + Nines(56) + "5885";  // 1234.5 x 0.3{60}
    ExpectProducts({
        {"0.15 x -0.3{61} at 64", 10, 64, Rec("0.15"), Rec("-0." + Threes(61)),
         Rec("-.04" + Nines(60) + "5")},
        {"0.15 x 0.3{61} at 64", 10, 64, Rec("0.15"), Rec("0." + Threes(61)),
         Rec(".04" + Nines(60) + "5")},
        {"1234.5 x 0.3{60} at 64: 64 positions exactly", 10, 64, Rec("1234.5"),
         Rec("0." + Threes(60)), Rec(product611)},
        {"123.45 x 0.000001 at 8: B fills the limit", 10, 8, Rec("123.45"), Rec("0.000001"),
         Rec(".00012345")},
    });
}

// Digits at or above the radix, radix 1, empty spans and far points carry no meaning; the
// product must still stay inside the record and come out well formed and canonical.
TEST(Multiply, StaysInsideTheRecordOnOperandsWithoutMeaning) {
    RadixNumber emptyAtEnd = Rec("1");
    emptyAtEnd.first = kDigitCapacity;
    emptyAtEnd.last = kDigitCapacity - 1;
    emptyAtEnd.point = 3;
    RadixNumber allTop = MakeRecord(std::vector<int>(kDigitCapacity, 255), 1);
    RadixNumber farPoint = MakeRecord({7, 7, 7}, -kPointBound);
    RadixNumber farInteger = MakeRecord({9}, 900);
    static const struct {
        const char* name;
        int radix;
        int digitLimit;
    } engines[] = {{"radix 1", 1, 64},
                   {"radix 2", 2, 1024},
                   {"radix 10", 10, 3},
                   {"radix 255", 255, 1024},
                   {"radix 7 limit 1", 7, 1}};
    const RadixNumber operands[] = {
        emptyAtEnd, allTop, farPoint, farInteger, MakeRecord({200, 13, 255}, 2, 'x'), Rec("0.0")};
    for (const auto& e : engines) {
        const RadixArithmetic engine(e.digitLimit, static_cast<std::uint8_t>(e.radix));
        for (const auto& a : operands) {
            for (const auto& b : operands) {
                SCOPED_TRACE(std::string(e.name) + "\n a " + Describe(a) + "\n b " + Describe(b));
                const RadixNumber got = engine.Multiply(a, b);
                ASSERT_TRUE(IsWellFormed(got)) << Describe(got);
                EXPECT_EQ(got.first, 0);
                EXPECT_LT(got.last, std::max(e.digitLimit, 1));
                EXPECT_TRUE(got.sign == '+' || got.sign == '-');
                for (int i = 0; i <= got.last; ++i) ASSERT_LT(got.digits[i], std::max(e.radix, 1));
                EXPECT_TRUE(SameRecord(engine.Normalize(got), got)) << Describe(got);
            }
        }
    }
}

}  // namespace

}  // namespace ravune
