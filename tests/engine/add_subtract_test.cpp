// Add and Subtract: sign cases, carries and borrows, the zero rule and the capacity rule.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/radix_arithmetic.h"
#include "support/records.h"

namespace ravune {

namespace {

// Checks sums and differences of records against expected results written as text, against long
// digit runs whose result is known in advance, and against a slow digit-by-digit reference on
// random operands. A test builds an engine from a digit limit and a radix, makes operands with Rec
// or MakeRecord, calls Add or Subtract, and compares the returned record or its overflow code. The
// random test first predicts from the canonical operands whether the engine has to refuse, and
// computes the exact value only when it does not. The tests share no state, so their order does
// not matter.
struct SumCase {
    const char* name;  // the expression, in the test notation of Rec()
    int radix;
    // Positions the engine may use. A result is delivered only while integer plus fraction
    // positions stay below this, so with 4 the sum 99.9 + 0.1 (2 + 1) passes and 99.99 + 1.0 (2 +
    // 2) is refused.
    int digitLimit;
    const char* a;
    char op;
    const char* b;
    const char* expected;  // the canonical result; with overflow: "0." or "-0."
    // 0 for a delivered result, 1 when adding magnitudes is refused, -1 when subtracting them is.
    // The signs decide this together with the operator: 99.99 - -1.0 adds magnitudes and gives 1,
    // while -99.99 + 1.0 subtracts them and gives -1.
    int overflow;
};

TEST(AddSubtract, GiveTheCanonicalResults) {
    // The rows rest on one split: equal effective signs add magnitudes, unequal ones subtract
    // them. The zero rule belongs to the first kind, so 0.0 + 99.99 passes at limit 4 while 99.99
    // - 0.0 is refused. A refused addition keeps the common sign in "0." or "-0."; a refused
    // subtraction gives "0.".
    static const SumCase cases[] = {
        {"1.5 + 2.75", 10, 64, "1.5", '+', "2.75", "4.25", 0},
        {"1.5 - 2.75", 10, 64, "1.5", '-', "2.75", "-1.25", 0},
        {"9.9 + 0.1: the carry survives", 10, 64, "9.9", '+', "0.1", "10.0", 0},
        {"0.25 + 0.25 keeps two digits", 10, 64, "0.25", '+', "0.25", ".50", 0},
        {"0.5 + 0.5", 10, 64, "0.5", '+', "0.5", "1.0", 0},
        {"100.0 + 0.001", 10, 64, "100.0", '+', "0.001", "100.001", 0},
        {"100.0 - 0.001 borrows through zeros", 10, 64, "100.0", '-', "0.001", "99.999", 0},
        {"-2.0 + -3.0", 10, 64, "-2.0", '+', "-3.0", "-5.0", 0},
        {"-2.0 - -3.0", 10, 64, "-2.0", '-', "-3.0", "1.0", 0},
        {"-1.5 + 2.25", 10, 64, "-1.5", '+', "2.25", ".75", 0},
        {"1.5 + -2.25", 10, 64, "1.5", '+', "-2.25", "-.75", 0},
        {"2.25 - 2.25 is +0.", 10, 64, "2.25", '-', "2.25", "0.", 0},
        {"5.0 + -5.0 is +0.", 10, 64, "5.0", '+', "-5.0", "0.", 0},
        {"-0.0 - -0.0 is +0.", 10, 64, "-0.0", '-', "-0.0", "0.", 0},
        {"0.0 + 7.25 by the zero rule", 10, 64, "0.0", '+', "7.25", "7.25", 0},
        {"7.25 + 0.0 by the zero rule", 10, 64, "7.25", '+', "0.0", "7.25", 0},
        {"0.0 + 0.0", 10, 64, "0.0", '+', "0.0", ".0", 0},
        {"0.0 + 0.00 keeps the second form", 10, 64, "0.0", '+', "0.00", ".00", 0},
        {"-0.0 + -0.0", 10, 64, "-0.0", '+', "-0.0", "-.0", 0},
        {"0.0 - 7.25 without a zero rule", 10, 64, "0.0", '-', "7.25", "-7.25", 0},
        {"F.F + 0.1 in radix 16", 16, 64, "F.F", '+', "0.1", "10.0", 0},
        {"100.0 - 1.0 in radix 16", 16, 64, "100.0", '-', "1.0", "FF.0", 0},
        {"10.01 + 1.11 in radix 2", 2, 64, "10.01", '+', "1.11", "100.0", 0},
        {"10.01 - 1.11 in radix 2", 2, 64, "10.01", '-', "1.11", ".10", 0},
        {"A + 1 in radix 16: A is not zero", 16, 64, "A.0", '+', "1.0", "B.0", 0},
        {"99.9 + 0.1 fits 4 positions", 10, 4, "99.9", '+', "0.1", "100.0", 0},
        {"99.99 + 1.0 needs 5", 10, 4, "99.99", '+', "1.0", "0.", 1},
        {"99.99 - 1.0 needs 5", 10, 4, "99.99", '-', "1.0", "0.", -1},
        {"0.0 + 99.99: adding zero never overflows", 10, 4, "0.0", '+', "99.99", "99.99", 0},
        {"99.99 - 0.0: subtracting zero can", 10, 4, "99.99", '-', "0.0", "0.", -1},
        {"-99.99 + -1.0 overflows as -0.", 10, 4, "-99.99", '+', "-1.0", "-0.", 1},
        {"-99.99 + 1.0 overflows in the subtraction", 10, 4, "-99.99", '+', "1.0", "0.", -1},
        {"99.99 + -1.0 overflows in the subtraction", 10, 4, "99.99", '+', "-1.0", "0.", -1},
        {"-99.99 - -1.0", 10, 4, "-99.99", '-', "-1.0", "0.", -1},
        {"-99.99 - 1.0 overflows as -0.", 10, 4, "-99.99", '-', "1.0", "-0.", 1},
        {"99.99 - -1.0", 10, 4, "99.99", '-', "-1.0", "0.", 1},
        {"30 + 33 digits fits 64", 10, 64,
         "123456789012345678901234567890.123456789012345678901234567890123", '+',
         "1.000000000000000000000000000000000",
         "123456789012345678901234567891.123456789012345678901234567890123", 0},
        {"30 + 34 digits overflows at 64", 10, 64,
         "123456789012345678901234567890.1234567890123456789012345678901234", '+', "1.0", "0.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        const RadixNumber a = Rec(c.a);
        const RadixNumber b = Rec(c.b);
        const RadixNumber got = c.op == '+' ? engine.Add(a, b) : engine.Subtract(a, b);
        // The expected text spells only sign, digits and point, so the overflow code is set from
        // its own column.
        RadixNumber want = Rec(c.expected);
        want.overflow = c.overflow;
        EXPECT_TRUE(SameRecord(got, want))
            << "want " << Describe(want) << "\n got " << Describe(got);
    }
}

// One carry or borrow travelling through a whole run of digits, the sum worked a word of digits
// at a time: a run of top digits plus one unit in its last place, and a power of the radix less
// one unit, over runs that start, end and cross word boundaries.
TEST(AddSubtract, CarryAndBorrowRunsCrossWholeWords) {
    enum Kind { kCarry, kBorrow };
    static const struct {
        const char* name;
        int radix;
        int integerDigits;   // n: the run's integer digits
        int fractionDigits;  // m: the run's fraction digits, the unit stands in the last one
        Kind kind;           // top^n.top^m + unit, or 1 0^n.0^m - unit
        // Swapping the operands matters most for a borrow: the unit less the power has the larger
        // magnitude on the right, so the digits are the same run but the sign is negative.
        bool unitFirst;      // the unit is the left operand
        // Belongs to the left position, whichever of run and unit stands there. Together with op
        // and signB it has to select the operation that kind names: '+', '-', '-' is a sum of
        // magnitudes and fits kCarry.
        char signA;          // the sign of the left operand
        char op;
        char signB;
        char wantSign;
    } cases[] = {
        {"a word of nines plus 1", 10, 8, 0, kCarry, false, '+', '+', '+', '+'},
        {"nine nines plus 1: one digit in front of the word", 10, 9, 0, kCarry, false, '+', '+',
         '+', '+'},
        {"a carry from a fraction word into an integer word", 10, 8, 8, kCarry, false, '+', '+',
         '+', '+'},
        {"a carry from the fraction through 1023 digits", 10, 511, 512, kCarry, true, '+', '+', '+',
         '+'},
        {"radix 2: 40 ones plus 1", 2, 33, 7, kCarry, false, '+', '+', '+', '+'},
        {"radix 255: top digits plus 1 across 3 words", 255, 20, 3, kCarry, false, '+', '+', '+',
         '+'},
        {"radix 255: negative sums", 255, 7, 9, kCarry, false, '-', '+', '-', '-'},
        {"radix 255: the sum as a difference of unlike signs", 255, 16, 0, kCarry, true, '+', '-',
         '-', '+'},
        {"1 0^16 - 1 borrows through two words", 10, 16, 0, kBorrow, false, '+', '-', '+', '+'},
        {"a borrow from the fraction through 1022 digits", 10, 699, 323, kBorrow, false, '+', '-',
         '+', '+'},
        {"a borrow ending at the point", 10, 0, 15, kBorrow, false, '+', '-', '+', '+'},
        {"radix 2: a borrow through 64 digits", 2, 31, 33, kBorrow, false, '+', '-', '+', '+'},
        {"radix 255: the unit less the power is negative", 255, 9, 8, kBorrow, true, '+', '-', '+',
         '-'},
        {"radix 255: a difference through unlike signs", 255, 24, 1, kBorrow, false, '-', '+', '+',
         '-'},
        {"radix 60", 60, 17, 6, kBorrow, false, '+', '+', '-', '+'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = c.integerDigits;
        const int m = c.fractionDigits;
        const int top = c.radix - 1;
        // With n = 2 and m = 3 in radix 10 the run is 99.999, the power 100.000 and the unit
        // 0.001.
        std::vector<int> run(static_cast<std::size_t>(n + m), top);
        std::vector<int> power(static_cast<std::size_t>(n + 1 + m), 0);
        power[0] = 1;
        // One integer digit and m fraction digits put the final 1 at weight radix^-m, level with
        // the last digit of the run. With m = 0 the vector is the single digit 1, so the unit is 1
        // itself.
        std::vector<int> unit(static_cast<std::size_t>(m + 1), 0);
        unit.back() = 1;
        // signA and signB follow the operand positions, so the unit takes signA when it comes
        // first and the run takes the other one; the two choices must stay mirrored.
        const RadixNumber unitRecord = MakeRecord(unit, 1, c.unitFirst ? c.signA : c.signB);
        const RadixNumber runRecord =
            c.kind == kCarry ? MakeRecord(run, n, c.unitFirst ? c.signB : c.signA)
                             : MakeRecord(power, n + 1, c.unitFirst ? c.signB : c.signA);
        const RadixNumber& a = c.unitFirst ? unitRecord : runRecord;
        const RadixNumber& b = c.unitFirst ? runRecord : unitRecord;

        // top^n.top^m + unit is 1 0^n with one fraction 0 kept; 1 0^n.0^m - unit is the run.
        std::vector<int> power1(static_cast<std::size_t>(n + 1 + (m > 0 ? 1 : 0)), 0);
        // For n = 2 and m = 3 this is 100.0: of the three fraction zeros in 99.999 + 0.001 the
        // canonical form keeps one. With m = 0 there is no fraction digit to keep.
        power1[0] = 1;
        // The borrow result needs no trimming, because each digit of the run is radix - 1 and so
        // not zero, even in radix 2.
        const RadixNumber want = c.kind == kCarry ? MakeRecord(power1, n + 1, c.wantSign)
                                                  : MakeRecord(run, n, c.wantSign);
        // The longest rows need 1023 positions, 511 + 512 for the carry and 700 + 323 for the
        // borrow, which is just below this limit. Longer runs would be refused instead of
        // computed.
        const RadixArithmetic engine(1024, static_cast<std::uint8_t>(c.radix));
        const RadixNumber got = c.op == '+' ? engine.Add(a, b) : engine.Subtract(a, b);
        EXPECT_TRUE(SameRecord(got, want))
            << "want " << Describe(want) << "\n got " << Describe(got);
    }
}

// A record may store fewer digits than its point asks for. The digit 5 with point 3 means 500, and
// the two absent integer digits count as zeros.
TEST(AddSubtract, ReadImpliedIntegerZeros) {
    const RadixArithmetic engine(64, 10);
    const RadixNumber fiveHundred = MakeRecord({5}, 3);
    const RadixNumber got = engine.Add(fiveHundred, Rec("1.5"));
    EXPECT_TRUE(SameRecord(got, Rec("501.5"))) << Describe(got);
    // Here the borrow has to pass through the two zeros that are not stored: 500 - 1 turns them
    // into nines and the 5 into a 4.
    const RadixNumber less = engine.Subtract(fiveHundred, Rec("1."));
    EXPECT_TRUE(SameRecord(less, Rec("499."))) << Describe(less);
}

// Constructing an engine with a bad radix or limit is allowed; the refusal shows up as the
// overflow code of each result. The limits 0 and 1025 lie just outside the range 1 to 1024 that
// the random test draws from.
TEST(AddSubtract, RefuseUnusableEnginesAndOperands) {
    // The digits are a plain zero that would fit the engine, so only the overflow code can cause
    // the refusal. The code has to come back unchanged in the result.
    RadixNumber doesNotFit = Rec("0.");
    doesNotFit.overflow = kOperandDoesNotFit;
    static const struct {
        const char* name;
        int digitLimit;
        int radix;
        bool badOperand;
        int expected;
    } cases[] = {
        {"radix 0", 64, 0, false, kEngineUnusable},
        {"digit limit 0", 0, 10, false, kEngineUnusable},
        {"digit limit 1025", 1025, 10, false, kEngineUnusable},
        {"an operand that does not fit", 64, 10, true, kOperandDoesNotFit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        const RadixNumber a = c.badOperand ? doesNotFit : Rec("1.5");
        // The tested operand stands on the left in the sum and on the right in the difference, so
        // a refusal is seen from both positions.
        EXPECT_EQ(engine.Add(a, Rec("2.")).overflow, c.expected);
        EXPECT_EQ(engine.Subtract(Rec("2."), a).overflow, c.expected);
    }
}

// A plain reference: the value of a record as an integer digit string at a fixed scale.
std::vector<int> ScaledValue(const RadixNumber& x, int radix, int scale, int width) {
    // Callers must choose scale and width so that each nonzero digit and its carries land inside
    // the vector; the indexing has no check of its own.
    std::vector<int> v(static_cast<std::size_t>(width), 0);  // v[0] least significant
    for (int i = x.first; i <= x.last; ++i) {
        // For 1.5 with point 1 and scale 1100, the digit 1 goes to index 1100 and the digit 5 to
        // index 1099.
        const int exponent = x.point - 1 - i + scale;  // digit weight radix^exponent at this scale
        int carry = x.digits[i];
        // Adding with carry reads a digit by its value even at or above the radix: 12 in radix 10
        // leaves 2 here and adds 1 to the next place. A zero digit skips the loop, so its exponent
        // is never used as an index.
        for (int e = exponent; carry != 0; ++e) {
            const int s = v[static_cast<std::size_t>(e)] + carry;
            v[static_cast<std::size_t>(e)] = s % radix;
            carry = s / radix;
        }
    }
    return v;
}

// Returns -1, 0 or 1 for less, equal or greater. Both vectors must have the same width, since the
// size of a bounds the index into b.
int CompareMagnitudes(const std::vector<int>& a, const std::vector<int>& b) {
    // The highest place comes last in the vector, so the scan runs from the back and the first
    // difference decides. Testing before the decrement keeps the unsigned index from wrapping at
    // 0.
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

TEST(AddSubtract, RandomSumsAreExactOrRefusedByTheCapacityRule) {
    const unsigned seed = 20261218;
    // The fixed seed replays the same rounds on each run with the same library, and the trace
    // below names the round that failed.
    std::mt19937 random(seed);
    // Used only for Normalize, on records of other radixes and of up to 1024 digits. The test
    // therefore relies on Normalize not depending on the engine's own radix or limit.
    const RadixArithmetic probe(64, 10);
    for (int round = 0; round < 3000; ++round) {
        const int radix = std::uniform_int_distribution<int>(2, 255)(random);
        // About a quarter of the rounds get a limit of 1 to 8, where refusals and near misses are
        // frequent; the others spread up to 1024.
        const int limit = std::uniform_int_distribution<int>(0, 3)(random) == 0
                              ? std::uniform_int_distribution<int>(1, 8)(random)
                              : std::uniform_int_distribution<int>(1, 1024)(random);
        auto randomOperand = [&] {
            const int length = std::uniform_int_distribution<int>(1, limit)(random);
            std::vector<int> digits(static_cast<std::size_t>(length));
            // Each digit is forced to zero with probability zeroChance / 4, from not at all up to
            // three in four, which yields zero operands, leading and trailing zeros, and long
            // borrows.
            const int zeroChance = std::uniform_int_distribution<int>(0, 3)(random);
            for (int& d : digits)
                d = std::uniform_int_distribution<int>(0, 3)(random) < zeroChance
                        ? 0
                        : std::uniform_int_distribution<int>(0, radix - 1)(random);
            // Both ends are included: 0 makes a pure fraction and length a pure integer.
            const int point = std::uniform_int_distribution<int>(0, length)(random);
            return MakeRecord(digits, point,
                              std::uniform_int_distribution<int>(0, 1)(random) ? '-' : '+');
        };
        // The operands are drawn in separate statements because the order in which function
        // arguments are evaluated is not fixed, and the draws must follow one sequence for a seed.
        const RadixNumber a = randomOperand();
        const RadixNumber b = randomOperand();
        const bool subtract = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        const RadixArithmetic engine(limit, static_cast<std::uint8_t>(radix));
        const RadixNumber got = subtract ? engine.Subtract(a, b) : engine.Add(a, b);
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) +
                     " radix " + std::to_string(radix) + " limit " + std::to_string(limit) +
                     "\n a " + Describe(a) + (subtract ? "\n - " : "\n + ") + Describe(b) +
                     "\n = " + Describe(got));

        // The capacity rule on the canonical forms.
        const RadixNumber an = probe.Normalize(a);
        const RadixNumber bn = probe.Normalize(b);
        // Looks at digits alone, so a negative zero counts as zero, and so does an empty span.
        auto isZero = [](const RadixNumber& x) {
            for (int i = x.first; i <= x.last; ++i)
                if (x.digits[i] != 0) return false;
            return true;
        };
        // Subtracting flips the sign of b before the comparison. For -99.99 - 1.0 both effective
        // signs are negative, so magnitudes are added.
        const bool magnitudeAddition = (an.sign == '-') == ((bn.sign == '-') != subtract);
        const int p = std::max(an.point, bn.point);
        // The wider integer part and the wider fraction may come from different operands: 100.0 +
        // 0.001 takes 3 from the first and 3 from the second, 6 positions in all.
        const int fraction = std::max(an.last - an.point + 1, bn.last - bn.point + 1);
        const bool zeroRule = magnitudeAddition && (isZero(an) || isZero(bn));
        const bool refused = !zeroRule && p + fraction >= limit;
        // Stops the test on a mismatch, because the value checks below only make sense when
        // prediction and engine agree.
        ASSERT_EQ(got.overflow != 0, refused);
        if (refused) continue;

        // The exact value, at a scale that holds every fraction digit.
        const int scale = 1100;
        // Operand digits fall between index 76, for the last of 1024 fraction digits, and 2123,
        // for the first of 1024 integer digits. A final carry reaches 2124, still inside the 2208
        // places.
        const int width = 2 * 1100 + 8;
        std::vector<int> va = ScaledValue(a, radix, scale, width);
        std::vector<int> vb = ScaledValue(b, radix, scale, width);
        const bool negA = a.sign == '-';
        const bool negB = (b.sign == '-') != subtract;
        std::vector<int> want(static_cast<std::size_t>(width), 0);
        bool negWant = false;
        // Equal effective signs: add the magnitudes and keep the sign. The places above the
        // operands are zero, so no carry is left after the loop.
        if (negA == negB) {
            int carry = 0;
            for (int i = 0; i < width; ++i) {
                const int s =
                    va[static_cast<std::size_t>(i)] + vb[static_cast<std::size_t>(i)] + carry;
                want[static_cast<std::size_t>(i)] = s % radix;
                carry = s / radix;
            }
            negWant = negA;
        } else {
            const int order = CompareMagnitudes(va, vb);
            // Taking the smaller magnitude from the larger guarantees that the last borrow is 0;
            // otherwise the digits would wrap round.
            const auto& big = order >= 0 ? va : vb;
            const auto& small = order >= 0 ? vb : va;
            int borrow = 0;
            for (int i = 0; i < width; ++i) {
                int d =
                    big[static_cast<std::size_t>(i)] - small[static_cast<std::size_t>(i)] - borrow;
                borrow = d < 0;
                want[static_cast<std::size_t>(i)] = d < 0 ? d + radix : d;
            }
            // The larger magnitude gives the sign, with the sign of b already flipped for a
            // subtraction: in 1.5 - 2.75 the right side is larger and counts as negative, so the
            // result is negative.
            negWant = order >= 0 ? negA : negB;
            if (order == 0) negWant = false;
        }
        ASSERT_EQ(CompareMagnitudes(ScaledValue(got, radix, scale, width), want), 0);
        const bool wantZero = CompareMagnitudes(want, std::vector<int>(want.size(), 0)) == 0;
        // The sign of a zero is left out here because it depends on the way it arose: -0.0 + -0.0
        // stays negative, while 5.0 + -5.0 is positive. The fixed cases cover those forms.
        if (!wantZero) {
            EXPECT_EQ(got.sign == '-', negWant);
        }
        // Canonical: a second Normalize changes nothing.
        EXPECT_TRUE(SameRecord(probe.Normalize(got), got));
    }
}

}  // namespace

}  // namespace ravune
