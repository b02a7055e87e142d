// The four operations and Compare against the exact GMP reference on seeded random operands
// over radixes 2-255 and digit limits 1-1024, weighted toward the edges.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "calc/number_writing.h"
#include "calc/operand_record.h"
#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"
#include "support/records.h"

namespace ravune {

namespace {

// RAVUNE_EXACT_SEED in the environment replaces the fixed seed, to search further.
std::uint64_t Seed() {
    // Base 10 is fixed, and strtoull gives 0 for text that does not start with a number, so a
    // mistyped seed still runs, with seed 0. Failure messages print the seed in use, which is the
    // value to set here to repeat a run.
    const char* chosen = std::getenv("RAVUNE_EXACT_SEED");
    return chosen ? std::strtoull(chosen, nullptr, 10) : 20261218;
}
constexpr int kCases = 10000;
// Limits only the detailed messages. Counting goes on past it, so the totals at the end of the run
// cover all failures.
constexpr int kFailuresShownPerOperation = 5;

// Draws everything from one generator, so each operand depends on every draw before it. Adding,
// removing or reordering a draw anywhere changes all later cases of the same seed. The
// distributions of the standard library are not specified bit for bit, so a seed repeats its cases
// only with the same library.
class OperandMaker {
public:
    explicit OperandMaker(std::uint64_t seed) : random_(seed) {}

    // Both ends are included, and low must not exceed high; callers with computed bounds keep to
    // that through std::min and std::max.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    std::uint8_t Radix() {
        static constexpr std::array<int, 7> edges = {2, 3, 10, 16, 128, 254, 255};
        return static_cast<std::uint8_t>(Chance(50) ? edges[Pick(0, edges.size() - 1)]
                                                    : Pick(2, 255));
    }

    // Edge limits often; the longest ones less often, to keep the run short.
    std::int32_t DigitLimit() {
        // The shares are 55% for this list, 7% for 1023 or 1024, 28% for 5 to 80 and 10% for 81 to
        // 1024.
        static constexpr std::array<int, 6> small = {1, 2, 3, 4, 63, 64};
        const int roll = Pick(1, 100);
        if (roll <= 55) return small[Pick(0, small.size() - 1)];
        if (roll <= 62) return Chance(50) ? 1023 : 1024;
        if (roll <= 90) return Pick(5, 80);
        return Pick(81, 1024);
    }

    // An operand as the text reader makes it: digits from position 0 (now and then from a
    // later first position), at most digitLimit of them, the point anywhere among them; now
    // and then a point past the digits (implied integer zeros) or in front of them (leading
    // fraction zeros), and digit runs that keep carries undecided for long.
    RadixNumber Operand(std::int32_t digitLimit, std::uint8_t radix) {
        RadixNumber x;
        // The fill comes before any field is set, so digits outside the span hold 171 instead of a
        // harmless 0. An operation that reads past first or last then tends to give a wrong result
        // instead of passing by luck.
        std::memset(&x, 0xAB, sizeof x);
        const int length = Length(digitLimit);
        // The bound keeps first + length - 1 inside the digit array even for the longest operands.
        const int first = Chance(10) ? Pick(0, std::min(20, kDigitCapacity - length)) : 0;
        // The point is an index into the digit array, not a count of integer digits. With first 2
        // and length 3, point 2 makes all three digits fraction, point 5 makes all three integer,
        // and point 7 adds two implied integer zeros.
        const int shape = Pick(1, 100);
        x.sign = Chance(50) ? '-' : '+';
        x.first = first;
        x.last = first + length - 1;
        if (shape <= 15) {
            x.point = first;  // fraction only
        } else if (shape <= 30) {
            x.point = first + length;  // integer only
        } else if (shape <= 88) {
            x.point = first + Pick(0, length);
        } else if (shape <= 94) {
            x.point = first + length + Pick(1, 6);  // implied integer zeros
        } else {
            x.point = first - Pick(1, 8);  // leading fraction zeros
        }
        const int top = radix - 1;
        // Either run may cover the whole length, so all-zero operands turn up more often than the
        // 6% drawn below.
        const int leadingZeros = Chance(25) ? Pick(0, length) : 0;
        const int trailingZeros = Chance(25) ? Pick(0, length) : 0;
        const bool zero = Chance(6);
        const int pattern = Pick(1, 100);
        // The expansion of K/q: a digit times it lands on an integer exactly (q dividing a
        // power of the radix) or after a long run of undecided carries (when it repeats).
        const int denominator = Pick(2, std::min(20, int{radix}));
        int remainder = Pick(1, denominator - 1);
        const int repeated = Pick(1, top);
        for (int i = 0; i < length; ++i) {
            int digit = Pick(0, top);
            if (pattern <= 20) {
                // Runs of the top digit and 0 make long carries and borrows: in radix 10, 999 + 1
                // changes every position.
                digit = Chance(50) ? 0 : top;
            } else if (pattern <= 30) {
                // One step of long division. In radix 10, remainder 1 over 3 gives 3, 3, 3 without
                // end, while 1 over 8 gives 1, 2, 5 and then zeros, because the remainder reaches
                // 0. The digit must be taken before the remainder is replaced.
                digit = remainder * radix / denominator;
                remainder = remainder * radix % denominator;
            } else if (pattern <= 35) {
                digit = repeated;
            }
            // Zeros are laid over the finished digit, so the division above still advances at the
            // positions they cover.
            if (zero || i < leadingZeros || i >= length - trailingZeros) digit = 0;
            x.digits[first + i] = static_cast<std::uint8_t>(digit);
        }
        x.overflow = 0;
        return x;
    }

    // A divisor below 1/radix: fraction only with leading zero digits.
    RadixNumber SmallDivisor(std::int32_t digitLimit, std::uint8_t radix) {
        RadixNumber x = Operand(digitLimit, radix);
        x.point = x.first;
        const int zeros = Pick(1, x.last - x.first + 1);
        // The last digit is never cleared, so this loop alone cannot turn a divisor with a nonzero
        // last digit into zero.
        for (int i = 0; i < zeros && x.first + i < x.last; ++i) x.digits[x.first + i] = 0;
        return x;
    }

private:
    // Stays between 1 and digitLimit for any limit of at least 1. Full length and one digit short
    // of it get shares of their own, since there a result has little or no room to grow. Rolls 56
    // to 90 stay within 12 digits, and only the last ten may use the whole range.
    int Length(std::int32_t digitLimit) {
        const int roll = Pick(1, 100);
        if (roll <= 20) return 1;
        if (roll <= 30) return std::min(2, digitLimit);
        if (roll <= 45) return digitLimit;
        if (roll <= 55) return std::max(1, digitLimit - 1);
        return Pick(1, std::min<int>(digitLimit, roll <= 90 ? 12 : digitLimit));
    }

    std::mt19937_64 random_;
};

std::string Show(const RadixNumber& x, unsigned radix) { return DescribeExactly(x, radix); }

std::string Show(const ExpectedQuotientResult& e, unsigned radix) {
    return e.record ? Show(*e.record, radix)
                    : "overflow " + std::to_string(e.overflow) + " sign " + e.sign;
}

// A record from a text such as "-12.5", digits 0-9 then A-Z for 10-35, first 0.
RadixNumber Written(const std::string& text) {
    // For "-12.5" the digits are 1, 2, 5 with point 2 and last 2. The text needs at least one
    // digit, or last would be -1.
    RadixNumber x;
    std::memset(&x, 0xAB, sizeof x);
    std::size_t i = 0;
    x.sign = '+';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) x.sign = text[i++];
    std::int32_t count = 0;
    // Marks that no point was seen; 0 cannot serve, as it is the real point of ".25". Without a
    // point the text is an integer, so "-2" and "-2." give the same record.
    std::int32_t point = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            point = count;
            continue;
        }
        x.digits[count++] = static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    x.first = 0;
    x.last = count - 1;
    x.point = point < 0 ? count : point;
    x.overflow = 0;
    return x;
}

// The reference itself on products worked out by hand: value and form.
TEST(ExactReference, SettlesHandWorkedProducts) {
    static const struct {
        const char* name;
        int radix, digitLimit;
        const char *a, *b;
        int overflow;
        const char* record;  // read by Written, sign included
    } cases[] = {
        {"12.0 * 3.0", 10, 64, "12.0", "3.0", 0, "+36.0"},
        {"0.5 * 0.5", 10, 64, "0.5", "0.5", 0, "+.25"},
        {"0.5 * 1.0: two digits kept below 1", 10, 64, "0.5", "1.0", 0, "+.50"},
        {"1.1 * 1.1 radix 2", 2, 64, "1.1", "1.1", 0, "+10.01"},
        {"-2 * 3", 10, 64, "-2.", "3.", 0, "-6"},
        {"0 * -5 keeps the sign rule", 10, 64, "0.", "-5.", 0, "-0"},
        {"12.0 * 34.0 at 4 positions: integer part too long", 10, 4, "12.0", "34.0", 2, "+0"},
        {"12.0 * 34.0 at 5 positions", 10, 5, "12.0", "34.0", 0, "+408.0"},
        {"1.8829606717 * 5.1440695 at 16: one cut", 10, 16, "1.8829606717", "5.1440695", 0,
         "+9.686080560991483"},
        {".999 * .999 at 3", 10, 3, ".999", ".999", 0, "+.998"},
        {"0.000001 * 0.1234 at 8", 10, 8, "0.000001", "0.1234", 0, "+.00000012"},
        {"0.000001 * -0.1234 at 6: nothing left", 10, 6, "0.000001", "-0.1234", 0, "-0"},
        {"0.000001 * 123.45 at 8: nothing cut", 10, 8, "0.000001", "123.45", 0, "+.00012345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        RadixNumber wanted = Written(c.record);
        // On a refused product the record text of the row is not used; the overflow code alone
        // decides what is wanted.
        if (c.overflow != 0) wanted = ZeroRecord(c.overflow);
        const RadixNumber got = ExpectedProduct(engine, Written(c.a), Written(c.b));
        EXPECT_TRUE(SameRecord(got, wanted))
            << Show(got, c.radix) << "\nwanted " << Show(wanted, c.radix);
    }
}

// The reference itself on quotients worked out by hand: value, cut and text.
TEST(ExactReference, SettlesHandWorkedQuotients) {
    // The value and the text are separate columns because the text can show fewer digits: 100 / 3
    // at 16 has nine fraction digits in its value and eight in its text.
    static const struct {
        const char* name;
        int radix, digitLimit;
        const char *a, *b;
        int overflow;
        const char* value;  // signed, in the radix, read by Written
        bool cut;
        const char* text;
    } cases[] = {
        {"1 / 3 at 64: 61 fraction digits", 10, 64, "1.0", "3.0", 0,
         ".3333333333333333333333333333333333333333333333333333333333333", true,
         "+.333333333333333333333333333333333333333333333333333333333333"},
        {"6 / 3", 10, 64, "6.0", "3.0", 0, "2", false, "+2"},
        {"7 / 2", 10, 64, "7.0", "2.0", 0, "3.5", false, "+3.5"},
        {"-7 / 2", 10, 64, "-7.0", "2.0", 0, "-3.5", false, "-3.5"},
        {"1 / 2: .50 hides its 0", 10, 64, "1.0", "2.0", 0, ".5", false, "+.5"},
        {"-7 / 20", 10, 64, "-7.0", "20.0", 0, "-.35", false, "-.35"},
        {"1 / 0.05: the divisor is scaled", 10, 64, "1.0", "0.05", 0, "20", false, "+20"},
        {"1 / -0.0: zero divisor", 10, 64, "1.0", "-0.0", -2, "0", false, "OVERFLOW"},
        {"0 / -0.5", 10, 64, "0.0", "-0.5", 0, "0", false, "-.0"},
        {"100 / 3 at 16: each integer position costs a fraction one", 10, 16, "100.0", "3.0", 0,
         "33.333333333", true, "+33.33333333"},
        {"1 / 4 radix 16", 16, 64, "1.0", "4.0", 0, ".4", false, "+.4"},
        {"1 / 3 at 4: positions 0 and 1 only", 10, 4, "1.0", "3.0", 0, ".3", true, "+.3"},
        {"1 / 3 at 3", 10, 3, "1.0", "3.0", 0, "0", true, "+0"},
        {"-1 / 3 at 2: p = 1 leaves no fraction position", 10, 2, "-1.0", "3.0", 0, "-0", true,
         "-0"},
        {"1 / 3 at 1: p reaches the limit", 10, 1, "1.0", "3.0", -3, "0", false, "OVERFLOW"},
        {"1 / 300 at 3: no position", 10, 3, "1.0", "300.0", 0, "0", true, "+.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        const auto got = ExpectedQuotient(engine, Written(c.a), Written(c.b));
        EXPECT_EQ(got.overflow, c.overflow);
        // Compared as exact rationals, where zero has no sign. The sign of a zero quotient, as in
        // 0 / -0.5, is therefore checked only by the text below.
        EXPECT_EQ(got.value, ExactValue(Written(c.value), static_cast<unsigned>(c.radix)))
            << "got " << got.value.get_str();
        EXPECT_EQ(got.cut, c.cut);
        EXPECT_EQ(ExpectedQuotientText(got), c.text);
    }
}

// Each case runs all operations on the same two operands. Add, Subtract and Multiply must match
// the reference record, Divide must match in value, cut and text, and Compare must match the order
// of the exact values. Mismatches are counted and the run goes on, so one faulty operation does
// not hide another.
TEST(ExactReference, OperationsAgreeWithExactValues) {
    const std::uint64_t seed = Seed();
    OperandMaker maker(seed);
    std::map<std::string, int> failures;  // per operation
    for (int n = 0; n < kCases; ++n) {
        const std::uint8_t radix = maker.Radix();
        const std::int32_t digitLimit = maker.DigitLimit();
        const RadixArithmetic engine(digitLimit, radix);
        RadixNumber a = maker.Operand(digitLimit, radix);
        RadixNumber b = maker.Chance(10) ? maker.SmallDivisor(digitLimit, radix)
                                         : maker.Operand(digitLimit, radix);
        if (maker.Chance(3)) {
            // Far points that cancel: a product of ordinary size from digits thousands of
            // positions away from their points.
            const int far = maker.Pick(1000, 3000);
            // The shifts are opposite and equal, so the product keeps its value while the operands
            // of a sum end up far apart in size.
            a.point -= far;
            b.point += far;
        } else if (maker.Chance(4)) {
            // The same value in another form: one more trailing zero, perhaps another sign.
            b = a;
            // The point is an index from the front, so a 0 appended at the back changes the form
            // but not the value: 1.5 becomes 1.50. The test on the capacity keeps the write inside
            // the array.
            if (b.last + 1 < kDigitCapacity) b.digits[++b.last] = 0;
            // This matters only when a is negative; b then becomes its opposite.
            if (maker.Chance(50)) b.sign = '+';
        }
        const std::string operands = "seed " + std::to_string(seed) + " case " + std::to_string(n) +
                                     " digitLimit " + std::to_string(digitLimit) + " radix " +
                                     std::to_string(radix) + "\na " + Show(a, radix) + "\nb " +
                                     Show(b, radix);
        const auto fail = [&](const char* operation, const std::string& wanted,
                              const RadixNumber& got) {
            // The count rises before the early return, so silent failures still reach the totals.
            if (++failures[operation] > kFailuresShownPerOperation) return;
            ADD_FAILURE() << operation << " of " << operands << "\nwanted " << wanted << "\ngot    "
                          << Show(got, radix);
        };

        const RadixNumber sum = engine.Add(a, b);
        const RadixNumber wantedSum = ExpectedSum(engine, a, b);
        if (!SameRecord(sum, wantedSum)) fail("Add", Show(wantedSum, radix), sum);
        const RadixNumber difference = engine.Subtract(a, b);
        const RadixNumber wantedDifference = ExpectedDifference(engine, a, b);
        if (!SameRecord(difference, wantedDifference)) {
            fail("Subtract", Show(wantedDifference, radix), difference);
        }

        const RadixNumber product = engine.Multiply(a, b);
        const RadixNumber wantedProduct = ExpectedProduct(engine, a, b);
        if (!SameRecord(product, wantedProduct))
            fail("Multiply", Show(wantedProduct, radix), product);

        const RadixArithmetic::Quotient quotient = engine.DivideWithCut(a, b);
        const ExpectedQuotientResult wanted = ExpectedQuotient(engine, a, b);
        const RadixNumber& got = quotient.value;
        // Once both sides agree on a refusal, nothing else is compared. Otherwise the sign is
        // checked on its own, because an exact zero has none, and the form is checked by requiring
        // first 0 and a record that Normalize leaves unchanged.
        const bool agrees = got.overflow == wanted.overflow &&
                            (got.overflow != kNoOverflow ||
                             (got.sign == wanted.sign && ExactValue(got, radix) == wanted.value &&
                              quotient.cut == wanted.cut && got.first == 0 &&
                              SameRecord(engine.Normalize(got), got)));
        // Empty means that there is no text to compare, which is the case for refused quotients;
        // the condition below then skips the text.
        const std::string wantedText =
            wanted.record && wanted.overflow == kNoOverflow ? ExpectedQuotientText(wanted) : "";
        const std::string gotText = TextFormOf(WrittenQuotient(got, quotient.cut));
        if (!agrees || (!wantedText.empty() && gotText != wantedText)) {
            fail("Divide",
                 Show(wanted, radix) + (wanted.cut ? " cut" : " exact") + " text " + wantedText,
                 got);
            // Read after fail has raised the count, so this extra line appears with exactly those
            // failures whose details were shown.
            if (failures["Divide"] <= kFailuresShownPerOperation)
                ADD_FAILURE() << "got " << (quotient.cut ? "cut" : "exact") << " text " << gotText;
        }

        const std::int32_t order = engine.Compare(a, b);
        const mpq_class va = ExactValue(a, radix);
        const mpq_class vb = ExactValue(b, radix);
        // A 0 is wanted exactly when Equals gives 0, which ties the two methods together. If
        // Equals tells apart two records of equal value, va < vb is false and the wanted order is
        // 1.
        const std::int32_t wantedOrder = engine.Equals(a, b) == 0 ? 0 : va < vb ? -1 : 1;
        // The count is touched only after a mismatch. Indexing the map creates an entry, and any
        // entry, even one of 0, would be reported as a failure by the loop at the end.
        if (order != wantedOrder && ++failures["Compare"] <= kFailuresShownPerOperation) {
            ADD_FAILURE() << "Compare of " << operands << "\nwanted " << wantedOrder << " got "
                          << order;
        }
    }
    for (const auto& [operation, count] : failures) {
        ADD_FAILURE() << operation << " failed " << count << " of " << kCases << " cases";
    }
}

}  // namespace

}  // namespace ravune
