// Inputs with which the fuzz targets found faults, kept as table rows: each names the operation,
// the operands and what the operation must give.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/internal/record_checks.h"
#include "engine/radix_arithmetic.h"
#include "exact/exact_reference.h"
#include "support/records.h"

namespace ravune {

namespace {

// A record whose span is empty (last = first - 1): well formed, of value 0.
RadixNumber EmptySpan(int first, int point) {
    RadixNumber x;
    std::memset(&x, 0xAB, sizeof x);
    x.sign = '+';
    x.first = first;
    x.last = first - 1;
    x.point = point;
    x.overflow = 0;
    return x;
}

// `count` digits d, then the digits of `tail`.
std::vector<int> Repeated(int d, int count, std::vector<int> tail) {
    std::vector<int> digits(static_cast<std::size_t>(count), d);
    digits.insert(digits.end(), tail.begin(), tail.end());
    return digits;
}

TEST(FuzzRegression, RecordResults) {
    static const struct {
        const char* name;
        int digitLimit, radix;
        char operation;  // '+', '-', '*', '/'
        RadixNumber a, b;
        RadixNumber wanted;
    } cases[] = {
        // The zero-divisor test read the digits of an empty span from one position before the
        // array (caught by the bounds sanitizer).
        {"1.0 / empty span", 64, 10, '/', MakeRecord({1, 0}, 1), EmptySpan(0, 0),
         ZeroRecord(kZeroDivisor)},
        {"1.0 / empty span at the array's end", 64, 10, '/', MakeRecord({1, 0}, 1),
         EmptySpan(kDigitCapacity, kDigitCapacity), ZeroRecord(kZeroDivisor)},
        // The canonical form of an empty span ending the array wrote its zero digit one position
        // past the array, into `first`.
        {"1.0 + empty span at the array's end", 64, 10, '+', MakeRecord({1, 0}, 1),
         EmptySpan(kDigitCapacity, 1), MakeRecord({1, 0}, 1)},
        {"1.0 - empty span at the array's end", 64, 10, '-', MakeRecord({1, 0}, 1),
         EmptySpan(kDigitCapacity, 1), MakeRecord({1, 0}, 1)},
        {"1.0 - empty span at the array's end, point there too", 64, 10, '-', MakeRecord({1, 0}, 1),
         EmptySpan(kDigitCapacity, kDigitCapacity), MakeRecord({1, 0}, 1)},
        // The zero test of an operand read in place formed a pointer one position before the
        // array for an empty span at position 0 (caught by clang's bounds sanitizer).
        {"empty span + 1.0", 64, 10, '+', EmptySpan(0, 1), MakeRecord({1, 0}, 1),
         MakeRecord({1, 0}, 1)},
        {"1.0 + empty span", 64, 10, '+', MakeRecord({1, 0}, 1), EmptySpan(0, 1),
         MakeRecord({1, 0}, 1)},
        {"1.0 - empty span", 64, 10, '-', MakeRecord({1, 0}, 1), EmptySpan(0, 1),
         MakeRecord({1, 0}, 1)},
        // The multiplicand's padding was cleared from one position before the array.
        {"1.0 * empty span", 64, 10, '*', MakeRecord({1, 0}, 1), EmptySpan(0, 0), ZeroRecord()},
        {"empty span * 1.0", 64, 10, '*', EmptySpan(0, 0), MakeRecord({1, 0}, 1), ZeroRecord()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        RadixNumber got;
        switch (c.operation) {
            case '+':
                got = engine.Add(c.a, c.b);
                break;
            case '-':
                got = engine.Subtract(c.a, c.b);
                break;
            case '*':
                got = engine.Multiply(c.a, c.b);
                break;
            default:
                got = engine.Divide(c.a, c.b);
                break;
        }
        EXPECT_TRUE(SameRecord(got, c.wanted))
            << "a " << Describe(c.a) << "\nb " << Describe(c.b) << "\nwanted " << Describe(c.wanted)
            << "\ngot    " << Describe(got);
    }
}

// A well-formed record keeps its sign and value through Normalize; an empty span is zero.
TEST(FuzzRegression, NormalizeKeepsEmptySpansZero) {
    static const struct {
        const char* name;
        RadixNumber x;
    } cases[] = {
        {"empty span at position 0", EmptySpan(0, 1)},
        // Reported as malformed although IsWellFormed accepts it.
        {"empty span at the array's end", EmptySpan(kDigitCapacity, 1)},
    };
    const RadixArithmetic engine(64, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(IsWellFormed(c.x));
        const RadixNumber got = engine.Normalize(c.x);
        EXPECT_EQ(got.overflow, 0) << Describe(got);
        EXPECT_EQ(got.sign, '+');
        EXPECT_EQ(got.first, 0);
        EXPECT_EQ(ExactValue(got, 10), 0) << Describe(got);
    }
}

// Quotients checked by value against the exact quotient cut at its positions.
TEST(FuzzRegression, QuotientValues) {
    static const struct {
        const char* name;
        int digitLimit, radix;
        RadixNumber a, b;
    } cases[] = {
        // The long division refused this quotient as too long for its positions.
        {"(42 x 124).0 / (27 x 124, 111).0 radix 172", 164, 172,
         MakeRecord(Repeated(124, 42, {0}), 42), MakeRecord(Repeated(124, 27, {111, 0}), 28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadixArithmetic engine(c.digitLimit, static_cast<std::uint8_t>(c.radix));
        const ExpectedQuotientResult wanted = ExpectedQuotient(engine, c.a, c.b);
        const RadixNumber got = engine.Divide(c.a, c.b);
        EXPECT_EQ(got.overflow, wanted.overflow) << Describe(got);
        EXPECT_EQ(ExactValue(got, static_cast<unsigned>(c.radix)), wanted.value) << Describe(got);
    }
}

TEST(FuzzRegression, CompareAnswers) {
    static const struct {
        const char* name;
        RadixNumber a, b;
        int wanted;
    } cases[] = {
        // Equal values of different forms answer +1, also when the difference Subtract gives
        // is the zero with sign '-' that the (-, +) case of Subtract makes.
        {"-0 vs +.0", MakeRecord({0}, 1, '-'), MakeRecord({0}, 0), 1},
        {"-0.0 vs +0.00", MakeRecord({0, 0}, 1, '-'), MakeRecord({0, 0, 0}, 1), 1},
        {"+0 vs -.0", MakeRecord({0}, 1), MakeRecord({0}, 0, '-'), 1},
        {"-.0 vs -0", MakeRecord({0}, 0, '-'), MakeRecord({0}, 1, '-'), 1},
    };
    const RadixArithmetic engine(64, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine.Compare(c.a, c.b), c.wanted)
            << "a " << Describe(c.a) << "\nb " << Describe(c.b);
    }
}

}  // namespace

}  // namespace ravune
