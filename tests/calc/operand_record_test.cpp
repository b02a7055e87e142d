// Completion of operands, their reading to the digit count, the written form of results and the
// digit check of a text form.
#include <gtest/gtest.h>

#include "calc/number_reading.h"
#include "calc/number_writing.h"
#include "calc/operand_record.h"
#include "calc/written_number.h"
#include "support/records.h"

namespace ravune {

namespace {

// A text form read to the digit count, as a calculation reads a completed operand.
RadixNumber ReadText(std::string_view text, std::int32_t digitLimit) {
    // The text is not completed first, so a case has to bring its own point: a text without one,
    // such as "7", comes back as kOperandDoesNotFit.
    return ReadToDigitCount(WrittenNumberOfTextForm(text), digitLimit).record;
}

// Here the caller alone decides whether the last digit is written; the writer behind QuotientText
// also looks at the digit itself.
std::string ResultText(const RadixNumber& result, bool dropLast) {
    return TextFormOf(WrittenResult(result, dropLast));
}

std::string QuotientText(const RadixNumber& quotient, bool cut) {
    return TextFormOf(WrittenQuotient(quotient, cut));
}

// Completion adds ".0" behind a text without a point, even an empty one or a lone sign, and leaves
// the others alone: "5." gains no digit and "1.2.3" keeps both points.
TEST(CompleteWrittenNumber, AppendsAPointOnlyWhenThereIsNone) {
    static const struct {
        const char* text;
        const char* completed;
    } cases[] = {
        {"-7", "-7.0"}, {"", ".0"}, {"-", "-.0"}, {"5.", "5."}, {"1.2.3", "1.2.3"}, {"12", "12.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormOf(CompleteWrittenNumber(WrittenNumberOfTextForm(c.text))), c.completed)
            << c.text;
    }
}

// A record lists its digits and, as its point, how many of them stand before it: "12.0" is {1, 2,
// 0} with point 2. A digit is the character's byte less 48, modulo 256, so ? (63) is 15, F (70) is
// 22 and a second point (46) is 254. The limit counts from the first nonzero integer digit, or
// from the point if there is none: "007.5" at 2 keeps {7, 5}, and "-0.05" at 2 keeps {0, 5}.
TEST(ReadToDigitCount, ReadsSignDigitsAndPoint) {
    static const struct {
        const char* text;
        int digitLimit;
        RadixNumber expected;
    } cases[] = {
        {"12.0", 64, MakeRecord({1, 2, 0}, 2)},
        {"-.5", 64, MakeRecord({5}, 0, '-')},
        {"+3.25", 64, MakeRecord({3, 2, 5}, 1)},
        {".0", 64, MakeRecord({0}, 0)},
        {"-.0", 64, MakeRecord({0}, 0, '-')},
        {"12.345 cut to 4 characters", 4, MakeRecord({1, 2, 3, 4}, 2)},
        {"-12.345 the sign takes no position (it took one: 12.3)", 4,
         MakeRecord({1, 2, 3, 4}, 2, '-')},
        {"007.5 leading zeros take no position (they took two: 007)", 2, MakeRecord({7, 5}, 1)},
        {"0.12345678 below 1 counts from the point (it read .1234567)", 8,
         MakeRecord({1, 2, 3, 4, 5, 6, 7, 8}, 0)},
        {"000.0 is zero below 1", 64, MakeRecord({0}, 0)},
        {"-0.05 zeros after the point still take positions", 2, MakeRecord({0, 5}, 0, '-')},
        {"-0.005 cut to two zeros", 2, MakeRecord({0, 0}, 0, '-')},
        {"1.2.3 a second point is the digit 254", 64, MakeRecord({1, 2, 254, 3}, 1)},
        {"5. ends in its point", 64, MakeRecord({5}, 1)},
        {"-12.", 64, MakeRecord({1, 2}, 2, '-')},
        {"?.8 in radix 16 is fifteen and a half", 64, MakeRecord({15, 8}, 1)},
        {"F.0 reads the digit 22", 64, MakeRecord({22, 0}, 1)},
        {"1234.0 the cut falls at the point", 4, MakeRecord({1, 2, 3, 4}, 4)},
        {"-123.0 the sign takes no position (it cut the 0)", 4, MakeRecord({1, 2, 3, 0}, 3, '-')},
        {"-1234.0 the cut falls at the point", 4, MakeRecord({1, 2, 3, 4}, 4, '-')},
        {". has no digit: zero", 64, MakeRecord({0}, 0)},
        {"-. has no digit: negative zero", 64, MakeRecord({0}, 0, '-')},
        {"+.", 64, MakeRecord({0}, 0)},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        // The input ends at the first blank and the rest is a remark for the trace, so no input in
        // this table can hold a blank. Without a remark find gives npos, and substr keeps the
        // whole text.
        text = text.substr(0, text.find(' '));
        SCOPED_TRACE(c.text);
        const RadixNumber parsed = ReadText(text, c.digitLimit);
        EXPECT_TRUE(SameRecord(parsed, c.expected)) << Describe(parsed);
    }
}

// Fraction digits may be cut, integer digits may not. Neither the sign nor leading zeros count:
// "00123.0" at 2 fails for the three digits 123, and "-12.0" at 1 for its two. "7" fails even at
// 64, because it has no point.
TEST(ReadToDigitCount, AnOperandWhoseIntegerDigitIsCutDoesNotFit) {
    static const struct {
        const char* text;
        int digitLimit;
    } cases[] = {
        {"12345.0", 4}, {"-12345.0", 4}, {"-12.0", 1}, {"00123.0", 2}, {"7", 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RadixNumber parsed = ReadText(c.text, c.digitLimit);
        EXPECT_EQ(parsed.overflow, kOperandDoesNotFit);
        // A refused operand leaves none of its digits behind: the expected record is a zero with
        // its point at 1 and the overflow code set, built without a minus for the negative texts
        // too.
        EXPECT_TRUE(SameRecord(parsed, [] {
            RadixNumber zero = MakeRecord({0}, 1);
            zero.overflow = kOperandDoesNotFit;
            return zero;
        }()));
    }
}

TEST(ReadToDigitCount, TakesAtMostTheLargestLimitIn) {
    const std::string text(2000, '1');
    // The limit of 5000 is lowered to kMaxDigitLimit; taken as given, it would have room for these
    // 2000 integer digits.
    const RadixNumber parsed = ReadText(text + ".0", 5000);
    EXPECT_EQ(parsed.overflow, kOperandDoesNotFit);
    const RadixNumber fraction = ReadText("." + text, 5000);
    // last is the index of the last digit, counted from 0, so a fraction cut to kMaxDigitLimit
    // digits ends one below that number.
    EXPECT_EQ(fraction.last, kMaxDigitLimit - 1);
    EXPECT_EQ(fraction.point, 0);
}

// The sign is written even when it is plus, and the point only when a digit follows it. {5} with
// point 3 gives "+500", the missing integer digits being filled with zeros, and {2, 0} with point
// 1 gives "+2" once its last digit is dropped.
TEST(WrittenResult, WritesSignDigitsAndPoint) {
    static const struct {
        const char* name;
        RadixNumber record;
        int digitLimit;
        bool dropLast;
        // Digit 208 is written as the byte 208 + 48 = 256, which wraps to 0, so that expected text
        // needs its explicit length of 4. Its literal is split because \0 followed directly by 2
        // would be read as one octal escape.
        std::string expected;
    } cases[] = {
        {"15.0", MakeRecord({1, 5, 0}, 2), 64, false, "+15.0"},
        {"-2.5", MakeRecord({2, 5}, 1, '-'), 64, false, "-2.5"},
        {".0", MakeRecord({0}, 0), 64, false, "+.0"},
        {".5 shows no zero before the point", MakeRecord({5}, 0), 64, false, "+.5"},
        {"12.34 at 4 digits shows every digit", MakeRecord({1, 2, 3, 4}, 2), 4, false, "+12.34"},
        {"100.1 at 4 digits", MakeRecord({1, 0, 0, 1}, 3), 4, false, "+100.1"},
        {"quotient 2.0 without its last digit", MakeRecord({2, 0}, 1), 64, true, "+2"},
        {"a single-digit quotient shows its sign", MakeRecord({5}, 0), 64, true, "+"},
        {"500 with implied zeros", MakeRecord({5}, 3), 64, false, "+500"},
        {"500 as 5 0 point 3", MakeRecord({5, 0}, 3), 64, false, "+500"},
        {"digit 208 is the byte 0, kept", MakeRecord({1, 208, 2}, 3), 64, false,
         std::string("+1\0"
                     "2",
                     4)},
        {"radix 16 digits", MakeRecord({15, 10}, 1), 64, false, "+?.:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResultText(c.record, c.dropLast), c.expected);
    }
}

TEST(WrittenResult, TheLongestResultHasDigitLimitPlusTwoCharacters) {
    std::vector<int> digits(1024, 9);
    const std::string text = ResultText(MakeRecord(digits, 512, '-'), false);
    // The 1024 digits, the sign and the point make 1026 characters. The sign is at index 0 and the
    // 512 integer digits at 1 to 512, which puts the point at 513.
    EXPECT_EQ(text.size(), 1026u);
    EXPECT_EQ(text[513], '.');
}

// A quotient hides its last digit only where it is cut or that digit is 0, and a text left
// without a digit reads as the zero it is.
TEST(WrittenQuotient, HidesACutOrZeroLastDigit) {
    // {3} with point 0 loses its only digit when cut and is written "-0", where WrittenResult with
    // dropLast leaves a bare sign. The zero record gets there uncut, since its last digit is 0.
    static const struct {
        const char* name;
        RadixNumber record;
        bool cut;
        const char* expected;
    } cases[] = {
        {"3.5 exact", MakeRecord({3, 5}, 1), false, "+3.5"},
        {"3.5 cut", MakeRecord({3, 5}, 1), true, "+3"},
        {".50 exact hides its 0", MakeRecord({5, 0}, 0), false, "+.5"},
        {"2.0 exact hides its 0", MakeRecord({2, 0}, 1), false, "+2"},
        {".0 cut: no digit left", MakeRecord({0}, 0), true, "+0"},
        {"-.3 cut: no digit left", MakeRecord({3}, 0, '-'), true, "-0"},
        {"the zero record exact", MakeRecord({0}, 1, '-'), false, "-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotientText(c.record, c.cut), c.expected) << c.name;
    }
}

// A character fails when its digit value is not below the radix. In radix 200 a blank fails as 240
// (32 - 48 modulo 256), and in radix 10 a late minus fails as 253, whereas a leading sign is not
// read as a digit and a lone "-" passes.
TEST(ReadRawNumberInto, FindsTheFirstCharacterOutsideTheRadix) {
    static const struct {
        const char* text;
        int radix;
        // Counts characters from 0, the first point included: in "1.2.3" the second point is at 3.
        // The reading reports columns from 1, hence the added 1 in the check.
        int position;  // -1: every character is a digit
    } cases[] = {
        {"-12.5", 10, -1},
        {"+?.8", 16, -1},
        {"1A.0", 16, 1},
        {"1.2.3", 10, 3},  // the second point
                           // is the digit 254
        {"12-", 10, 2},
        {"-", 10, -1},
        {"9.0", 9, 0},
        {"8.0", 9, -1},
        {"0.0", 1, -1},
        {"1 2", 200, 1},  // a blank is the digit 240
        // The reading sweeps the first point with the digits and looks for a later one on its
        // own: 254 is a digit of radix 255 alone, wherever the later point stands.
        {"1.2.3", 255, -1},
        {"1.2.3", 254, 3},
        {".25.", 200, 3},
        {"7..", 254, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " radix " + std::to_string(c.radix));
        NumberReading read;
        ReadRawNumberInto(c.text, static_cast<std::uint8_t>(c.radix), read);
        if (c.position < 0) {
            EXPECT_FALSE(read.problem.has_value());
        } else {
            // An ASSERT rather than an EXPECT, since the lines below dereference the optional.
            ASSERT_TRUE(read.problem.has_value());
            EXPECT_EQ(read.problem->column, static_cast<std::size_t>(c.position) + 1);
            EXPECT_EQ(read.problem->complaint,
                      "is not a digit of radix " + std::to_string(c.radix));
        }
    }
}

// Texts with and without a point, sign or digits, cut at small digit counts.
const char* const kReadTexts[] = {
    "",     "+",        "-",     ".",      "-.",       "7",       "-7",  "12",       "12.", "12.5",
    "-.05", "+003.140", "1.2.3", "123456", "-99999.9", ".000001", "5.0", "-0012.50", "000", "0.00",
};

// The expression reader's short way from a token to a record must read every text as the long
// way through a written number does, at every digit count.
TEST(ParseOperandTextInRadix, ReadsAsTheWrittenNumberDoes) {
    for (const char* text : kReadTexts) {
        for (int digitLimit : {1, 2, 3, 4, 6, 8, 1024}) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(digitLimit));
            RadixNumber read;
            // Radix 255 admits the values 0 to 254, so a second point passes too. True says only
            // that the characters are digits of the radix: "123456" at 1 digit must also return
            // true, and its failure to fit is left to the record.
            ASSERT_TRUE(ParseOperandTextInRadix(text, digitLimit, 255, read));
            EXPECT_TRUE(SameRecord(
                read,
                ReadToDigitCount(CompleteWrittenNumber(WrittenNumberOfTextForm(text)), digitLimit)
                    .record))
                << Describe(read);
        }
    }
    RadixNumber read;
    // Radix 3 has the digits 0 to 2, so the last 3 of "12.3" is refused, while "12.2" below is
    // read.
    EXPECT_FALSE(ParseOperandTextInRadix("12.3", 64, 3, read));
    EXPECT_FALSE(ParseOperandTextInRadix("1.2.3", 64, 200, read));  // the second point is 254
    EXPECT_TRUE(ParseOperandTextInRadix("12.2", 64, 3, read));
}

}  // namespace

}  // namespace ravune
