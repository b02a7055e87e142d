// Why a result is OVERFLOW, and what the calculation run says an operand's reading cut: the
// sentences both front ends show, and the digit count they name as enough.
#include <gtest/gtest.h>

#include <string>

#include "calc/calculation.h"
#include "calc/number_writing.h"
#include "calc/operand_record.h"
#include "calc/overflow_reason.h"
#include "calc/sentences.h"
#include "engine/radix_arithmetic.h"
#include "run_one.h"

namespace ravune {

namespace {

std::optional<OverflowReason> ReasonOf(const CalculationOutcome& outcome, Operation operation) {
    const CalculationResult* result = outcome.Result(operation);
    return result ? result->overflow : std::nullopt;
}

std::optional<std::string> TextOf(const CalculationOutcome& outcome, Operation operation) {
    const CalculationResult* result = outcome.Result(operation);
    if (!result) return std::nullopt;
    return result->text;
}

RadixNumber ReadText(std::string_view text, std::int32_t digitLimit) {
    return ReadToDigitCount(WrittenNumberOfTextForm(text), digitLimit).record;
}

// Each rule of capacity says its numbers, and the count it names as enough is the smallest
// that gives the result a value: the run at that count has one, the run one below has none.
TEST(OverflowReason, NamesTheRuleItsNumbersAndTheSmallestCountThatWouldDo) {
    const struct {
        int digits;
        int radix;
        std::string a;
        std::string b;
        Operation operation;
        const char* sentence;
    } rows[] = {
        {4, 10, "123", "1", Operation::kSum,
         "A+B does not fit 4 digits: it needs 5 (a carry position, 3 integer digits and 1 "
         "fraction digit); --digits 5 or more"},
        {4, 10, "-123", "1", Operation::kDifference,
         "A-B does not fit 4 digits: it needs 5 (a carry position, 3 integer digits and 1 "
         "fraction digit); --digits 5 or more"},
        {3, 10, ".123", ".5", Operation::kSum,
         "A+B does not fit 3 digits: it needs 4 (a carry position, 0 integer digits and 3 "
         "fraction digits); --digits 4 or more"},
        {8, 10, "1234567", "1", Operation::kProduct,
         "A*B does not fit 8 digits: the integer parts of A and B have 7 and 1 digits, 8 "
         "together, and a product needs fewer than the digit count; --digits 9 or more"},
        {4, 10, "1000", ".01", Operation::kQuotient,
         "A/B does not fit 4 digits: the quotient has 6 integer positions, and a quotient needs "
         "fewer than the digit count; --digits 7 or more"},
        {4, 10, "1", "0", Operation::kQuotient, "A/B: division by zero"},
        {4, 10, "1", "-.0", Operation::kQuotient, "A/B: division by zero"},
        {4, 10, "12345", "1", Operation::kSum,
         "A+B does not fit 4 digits: A has 5 integer digits; --digits 7 or more"},
        {4, 10, "1", "-12345", Operation::kProduct,
         "A*B does not fit 4 digits: B has 5 integer digits; --digits 7 or more"},
        // A cut operand is read with more digits at a larger count, and the count counts them;
        // the rule tells the operands read whole, so that it needs the count it names.
        {4, 10, "123.456", "1", Operation::kSum,
         "A+B does not fit 4 digits: it needs 7 (a carry position, 3 integer digits and 3 "
         "fraction digits); --digits 7 or more"},
        // Found in use: 9 digits give a value by cutting A, 10 and 11 none; it named 9.
        {8, 10, "2.3456789012", "1", Operation::kSum,
         "A+B does not fit 8 digits: it needs 12 (a carry position, 1 integer digit and 10 "
         "fraction digits); --digits 12 or more (9 gives a result only by cutting A)"},
        // Found in use: it said "it needs 9" and then "--digits 10 or more".
        {8, 10, "1.23456789", "0", Operation::kDifference,
         "A-B does not fit 8 digits: it needs 10 (a carry position, 1 integer digit and 8 "
         "fraction digits); --digits 10 or more"},
        // From 6 to 8 digits the cut drops A's last digit and leaves zeros the sum drops.
        {4, 10, "5.50000001", ".0001", Operation::kSum,
         "A+B does not fit 4 digits: it needs 10 (a carry position, 1 integer digit and 8 "
         "fraction digits); --digits 10 or more (6 gives a result only by cutting A)"},
        {3, 10, "1", ".0001", Operation::kQuotient,
         "A/B: division by zero (B is read as 0 at 3 digits); --digits 6 or more"},
        // Read whole, A needs more than 1024; every count from 3 on reads it as 1.0.
        {2, 10, "1." + std::string(1100, '0') + "5", "1", Operation::kSum,
         "A+B does not fit 2 digits: it needs 1103 (a carry position, 1 integer digit and 1101 "
         "fraction digits); --digits 3 or more, which give a result only by cutting A"},
        // Radix 2: 111 + 1 at 4 digits.
        {4, 2, "111", "1", Operation::kSum,
         "A+B does not fit 4 digits: it needs 5 (a carry position, 3 integer digits and 1 "
         "fraction digit); --digits 5 or more"},
        {1024, 10, std::string(1023, '9'), "1", Operation::kSum,
         "A+B does not fit 1024 digits: it needs 1025 (a carry position, 1023 integer digits and "
         "1 fraction digit); no digit count up to 1024 is enough"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        const auto radix = static_cast<std::uint8_t>(row.radix);
        const CalculationOutcome run = RunOne(row.digits, radix, row.a, row.b, row.operation);
        ASSERT_EQ(TextOf(run, row.operation), kOverflowText);
        const std::optional<OverflowReason> reason = ReasonOf(run, row.operation);
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(OverflowSentence(*reason, "--digits "), row.sentence);
        if (!reason->enoughDigits) continue;
        const std::int32_t enough = *reason->enoughDigits;
        EXPECT_NE(TextOf(RunOne(enough, radix, row.a, row.b, row.operation), row.operation),
                  kOverflowText);
        EXPECT_EQ(TextOf(RunOne(enough - 1, radix, row.a, row.b, row.operation), row.operation),
                  kOverflowText);
    }
}

// An expression's operands are records, not written numbers: the same rules, told from them.
TEST(OverflowReason, TellsFromRecordsAsTheEngineTookThem) {
    const RadixArithmetic engine(4, 10);
    const RadixNumber a = ReadText("999.0", 4);
    const RadixNumber b = ReadText("99.0", 4);
    const OverflowReason reason = ExplainOverflow(Operation::kProduct, a, b, engine);
    EXPECT_EQ(OverflowSentence(reason, "the product at column 4", "a digit count of "),
              "the product at column 4 does not fit 4 digits: the integer parts of A and B have 3 "
              "and 2 digits, 5 together, and a product needs fewer than the digit count; a digit "
              "count of 6 or more");
    const OverflowReason unusable = ExplainOverflow(Operation::kSum, a, b, RadixArithmetic(4, 0));
    EXPECT_EQ(OverflowSentence(unusable, "--digits "),
              "A+B: radix 0 is none the calculator computes in (2 to 255)");
}

// The run says which operand its reading cut, and as what it reads it: the sign and the zeros
// before the first nonzero integer digit take no position.
TEST(Calculation, SaysWhatTheDigitCountCut) {
    static const struct {
        const char* a;
        int digits;
        std::optional<std::int64_t> cutDigits;  // nothing: not cut
        const char* readAs;
    } rows[] = {
        {"-1234.5678", 8, std::nullopt, ""},  // the sign took a position: it was cut
        {"0.12345678", 8, std::nullopt, ""},  // the zero took one
        {"007", 1, std::nullopt, ""},
        {"1.5000000000", 2, std::nullopt, ""},  // only zeros are left out: nothing is lost
        {"-1234.56789", 8, 9, "-1234.5678"},
        {"+.000123", 5, 6, "+.00012"},
        {"00.98765", 2, 5, ".98"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " at " + std::to_string(row.digits));
        const CalculationOutcome run = RunOne(row.digits, 10, row.a, "0", Operation::kProduct);
        ASSERT_EQ(run.aCut.has_value(), row.cutDigits.has_value());
        EXPECT_FALSE(run.bCut.has_value());
        if (!run.aCut) continue;
        EXPECT_EQ(run.aCut->digits, *row.cutDigits);
        EXPECT_EQ(TextFormOf(run.aCut->readAs), row.readAs);
    }
}

}  // namespace

}  // namespace ravune
