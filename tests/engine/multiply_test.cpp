// Multiply: worked products, the record forms the running sum leaves, cut partial products,
// refusals, the products whose digits pass the limit, and operands that carry no meaning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/radix_arithmetic.h"
#include "engine/internal/record_checks.h"
#include "reference/literal_multiply.h"
#include "support/records.h"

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

TEST(Multiply, CutsPartialProductsAtTheDigitLimit) {
    ExpectProducts({
        {"0.000001 x 0.1234 at 8 positions: all four digits dropped", 10, 8, Rec("0.000001"),
         Rec("0.1234"), Rec("0")},
        {"0.000001 x -0.1234 at 8: the dropped product still has B's sign", 10, 8, Rec("0.000001"),
         Rec("-0.1234"), Rec("-0")},
        {"0.001 x .12345678 at 10: the partial product loses its last three digits", 10, 10,
         Rec("0.001"), Rec(".12345678"), Rec(".00012345")},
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

// Where the placed multiplicand or the running sum does not fit, the product is the exact sum
// of the cut partial products in its canonical form, its last position lowered to the limit.
TEST(Multiply, GivesTheExactSumWhereTheDigitsPassTheLimit) {
    const std::string product611 = "411.4" + Nines(56) + "5885";  // 1234.5 x 0.3{60}
    ExpectProducts({
        {"0.15 x -0.3{61} at 64: the first subtraction from zero would refuse", 10, 64, Rec("0.15"),
         Rec("-0." + Threes(61)), Rec("-.04" + Nines(60) + "5")},
        {"0.15 x 0.3{61} at 64 fits the running sum", 10, 64, Rec("0.15"), Rec("0." + Threes(61)),
         Rec(".04" + Nines(60) + "5")},
        {"1234.5 x 0.3{60} at 64: the last sum needs 65 positions, the product 64", 10, 64,
         Rec("1234.5"), Rec("0." + Threes(60)), Rec(product611)},
        {"1234.5 x 0.3{61} at 64: the product's last digit is cut", 10, 64, Rec("1234.5"),
         Rec("0." + Threes(61)), Rec("411.4" + Nines(57) + "588")},
        {"123.45 x 0.000001 at 8: no room to place B", 10, 8, Rec("123.45"), Rec("0.000001"),
         Rec(".00012345")},
        {"0.5 x 0.5 with 1 position: B has no room, .25 cut to .2", 10, 1, Rec(".5"), Rec(".5"),
         Rec(".2")},
        {"0.3{63} x 0.3{63} at 64: B has no room, every partial product cut", 10, 64,
         Rec("0." + Threes(63)), Rec("0." + Threes(63)), Rec("." + std::string(60, '1') + "0489")},
    });
}

// Where the steps settle the product, Multiply gives their record; where they leave it open,
// the rows above say what it is.
TEST(Multiply, AgreesWithTheLiteralStepsOnTheRowsTheySettle) {
    static const struct {
        const char* name;
        int radix;
        int digitLimit;
        const char* a;
        const char* b;
        bool settled;
    } cases[] = {
        {"0.15 x 0.3{61}", 10, 64, "0.15",
         "0.3333333333333333333333333333333333333333333333333333333333333", true},
        {"0.15 x -0.3{61}", 10, 64, "0.15",
         "-0.3333333333333333333333333333333333333333333333333333333333333", false},
        {"1234.5 x 0.3{60}", 10, 64, "1234.5",
         "0.333333333333333333333333333333333333333333333333333333333333", false},
        {"123.45 x 0.000001 at 8", 10, 8, "123.45", "0.000001", false},
        {"0.000001 x 123.45 at 8", 10, 8, "0.000001", "123.45", true},
        {"12.0 x 34.0 at 5", 10, 5, "12.0", "34.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        const RadixNumber a = Rec(c.a);
        const RadixNumber b = Rec(c.b);
        const LiteralProduct literal = LiteralMultiply(engine, a, b);
        EXPECT_EQ(literal.Settled(), c.settled);
        if (literal.Settled()) {
            const RadixNumber got = engine.Multiply(a, b);
            EXPECT_TRUE(SameRecord(got, literal.result))
                << "want " << Describe(literal.result) << "\n got " << Describe(got);
        }
    }
}

TEST(Multiply, LiteralStepsTurnAnOpenProductIntoASilentZero) {
    // Why the open products are mended: as written the running sum becomes the refused zero.
    const RadixArithmetic engine(64, 10);
    const LiteralProduct literal = LiteralMultiply(engine, Rec("0.15"), Rec("-0." + Threes(61)));
    EXPECT_TRUE(literal.runningSumRefused);
    EXPECT_TRUE(SameRecord(literal.result, Rec("-0"))) << Describe(literal.result);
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
