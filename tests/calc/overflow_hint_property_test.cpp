// The digit count an OVERFLOW message names works, and so does every count above it: random
// operands weighted to the edges (zero runs, top digits, lengths about the count), each refused
// operation checked through the real calculation at the named count and the next 20 above it.
// RAVUNE_HINT_SEED in the environment replaces the seed, to look elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "calc/calculation.h"
#include "calc/expression.h"
#include "calc/overflow_reason.h"
#include "calc/sentences.h"
#include "calc/visible_text.h"
#include "run_one.h"

namespace ravune {

namespace {

std::uint64_t Seed() {
    if (const char* given = std::getenv("RAVUNE_HINT_SEED"))
        return std::strtoull(given, nullptr, 10);
    return 20270104;
}

class OperandMaker {
public:
    OperandMaker(std::uint64_t seed) : rng_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // Digit counts about the digit count, where the capacity rules turn.
    int DigitCount() {
        switch (Between(0, 5)) {
            case 0:
                return Between(1024 - 40, 1024);
            case 1:
                return Between(30, 70);
            default:
                return Between(1, 14);
        }
    }

    // A text form in the table alphabet (digit d is the byte 48 + d).
    std::string Operand(int radix, int digits) {
        std::string text;
        if (Between(0, 2) == 0) text += '-';
        const int top = radix - 1;
        // Runs of one kind of digit: zeros, top digits or any digits.
        const auto digitRun = [&](int length) {
            std::string run;
            while (static_cast<int>(run.size()) < length) {
                const int kind = Between(0, 3);
                const int runLength = Between(1, 1 + length / 2);
                for (int i = 0; i < runLength && static_cast<int>(run.size()) < length; ++i) {
                    const int d = kind == 0 ? 0 : kind == 1 ? top : Between(0, top);
                    run += static_cast<char>(48 + d);
                }
            }
            return run;
        };
        const auto lengthNear = [&](int count) {
            switch (Between(0, 5)) {
                case 5:  // far past the count: long stretches that the count cuts
                    return Between(count, 3 * count + 40);
                case 0:
                    return 0;
                case 1:
                    return Between(1, 3);
                case 2:
                    return std::max(0, count + Between(-3, 3));
                default:
                    return Between(0, count + 4);
            }
        };
        if (Between(0, 3) == 0) text += std::string(static_cast<std::size_t>(Between(1, 3)), '0');
        text += digitRun(lengthNear(digits));
        if (Between(0, 4) != 0) text += '.' + digitRun(lengthNear(digits + 2));
        return text;
    }

private:
    std::mt19937_64 rng_;
};

bool GivesValue(std::int32_t digits, std::uint8_t radix, const std::string& a, const std::string& b,
                Operation operation) {
    return RunOne(digits, radix, a, b, operation).Result(operation)->number.has_value();
}

// An operand for a failure message: through the digit table, a long one in part.
std::string Shown(const std::string& text) {
    if (text.size() <= 60) return ToVisibleText(text);
    return ToVisibleText(text.substr(0, 30)) + "…" + ToVisibleText(text.substr(text.size() - 20)) +
           " (" + std::to_string(text.size()) + " bytes)";
}

// The count a sum's rule needs ("it needs 12 (...)").
std::optional<std::int32_t> NeedOfRule(const OverflowRule& rule) {
    if (rule.kind != OverflowRule::Kind::kSumNeeds) return std::nullopt;
    return static_cast<std::int32_t>(rule.needed);
}

TEST(OverflowHintProperty, TheNamedCountAndTheTwentyAboveItGiveAValue) {
    const std::uint64_t seed = Seed();
    OperandMaker maker(seed + 1);
    static const int kRadixes[] = {2, 3, 10, 16, 60, 254, 255};
    int refusals = 0;
    int cutHints = 0;
    for (int round = 0; round < 4000; ++round) {
        const int radix = kRadixes[maker.Between(0, std::size(kRadixes) - 1)];
        const int digits = maker.DigitCount();
        const std::string a = maker.Operand(radix, digits);
        const std::string b = maker.Operand(radix, digits);
        const auto r = static_cast<std::uint8_t>(radix);
        for (const OperationEntry& entry : kOperations) {
            const CalculationOutcome run = RunOne(digits, r, a, b, entry.operation);
            const CalculationResult& result = *run.Result(entry.operation);
            if (result.number) continue;
            ++refusals;
            const OverflowReason& reason = *result.overflow;
            SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) +
                         ": radix " + std::to_string(radix) + ", " + std::to_string(digits) +
                         " digits, " + std::string(entry.label) + " of " + Shown(a) + " and " +
                         Shown(b) + ": " + OverflowSentence(reason, "--digits "));
            if (!reason.enoughDigits) {
                // No count up to the largest gives a value from some count on: the largest
                // gives none.
                EXPECT_FALSE(GivesValue(kMaxDigitLimit, r, a, b, entry.operation));
                continue;
            }
            const std::int32_t enough = *reason.enoughDigits;
            ASSERT_GT(enough, digits);
            for (std::int32_t count = enough; count <= std::min(enough + 20, kMaxDigitLimit);
                 ++count) {
                ASSERT_TRUE(GivesValue(count, r, a, b, entry.operation)) << "at " << count;
            }
            // It names the smallest such count, and a count that gives a value by a cut only
            // where one does.
            if (enough - 1 > digits) {
                EXPECT_FALSE(GivesValue(enough - 1, r, a, b, entry.operation));
            }
            if (reason.byCutDigits) {
                ++cutHints;
                EXPECT_LT(*reason.byCutDigits, enough);
                EXPECT_TRUE(GivesValue(*reason.byCutDigits, r, a, b, entry.operation));
                for (std::int32_t count = digits + 1;
                     count < std::min(*reason.byCutDigits, digits + 40); ++count) {
                    EXPECT_FALSE(GivesValue(count, r, a, b, entry.operation)) << "at " << count;
                }
            }
            // One sentence, no contradiction: the count a sum needs is the count named.
            if (const auto need = NeedOfRule(reason.rule); need && !reason.enoughCuts) {
                EXPECT_EQ(*need, enough);
            }
        }
    }
    std::cout << "checked " << refusals << " refused results (" << cutHints
              << " with a count that gives a value by a cut), seed " << seed << "\n";
    // The operands are drawn so that most pairs meet a capacity rule.
    EXPECT_GT(refusals, 4000);
    EXPECT_GT(cutHints, 10);
}

// The same for expressions: the count named for a refused expression gives the whole
// expression a value there and at the 20 counts above it.
TEST(OverflowHintProperty, AnExpressionsNamedCountAndTheTwentyAboveItGiveAValue) {
    const std::uint64_t seed = Seed();
    OperandMaker maker(seed + 2);
    // Table radixes whose digits leave the operators and the blank alone.
    static const int kRadixes[] = {2, 3, 10, 16, 60, 200};
    static const char kOperators[] = {'+', '-', '*', '/'};
    int refusals = 0;
    int named = 0;
    for (int round = 0; round < 5000; ++round) {
        const int radix = kRadixes[maker.Between(0, std::size(kRadixes) - 1)];
        const int digits = std::min(maker.DigitCount(), 100);
        const auto r = static_cast<std::uint8_t>(radix);
        std::string expression = ToVisibleText(maker.Operand(radix, digits));
        for (int n = maker.Between(1, 3); n > 0; --n) {
            expression += kOperators[maker.Between(0, 3)];
            expression += ToVisibleText(maker.Operand(radix, digits));
        }
        const ExpressionSettings settings{digits, r, Alphabet::kTable};
        const ExpressionOutcome outcome = EvaluateExpression(expression, settings);
        if (!outcome.problem || !outcome.refused) continue;
        ++refusals;
        const OverflowReason reason = ExplainExpressionOverflow(expression, settings, outcome);
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) +
                     ": radix " + std::to_string(radix) + ", " + std::to_string(digits) +
                     " digits: " + expression + ": " +
                     OverflowSentence(reason, "the operation", "--digits "));
        if (reason.countUnknown || reason.zeroDivisor) continue;
        ++named;
        if (!reason.enoughDigits) {
            EXPECT_FALSE(
                EvaluateExpression(expression, {kMaxDigitLimit, r, Alphabet::kTable}).value);
            continue;
        }
        const std::int32_t enough = *reason.enoughDigits;
        ASSERT_GT(enough, digits);
        for (std::int32_t c = enough; c <= std::min(enough + 20, kMaxDigitLimit); ++c) {
            ASSERT_TRUE(EvaluateExpression(expression, {c, r, Alphabet::kTable}).value)
                << "at " << c;
        }
        // No contradiction: a sum's rule needs the count named, or less where another
        // operation needs it or the numbers are read whole there (and that is said).
        if (const auto need = NeedOfRule(reason.rule)) {
            if (!reason.countFor && !reason.countReadsWhole) {
                EXPECT_EQ(*need, enough);
            } else {
                EXPECT_LE(*need, enough);
            }
        }
    }
    std::cout << "checked " << refusals << " refused expressions (" << named
              << " with a count named), seed " << seed << "\n";
    // Many refused expressions cut a product or a quotient on the way, and then no count is
    // named.
    EXPECT_GT(named, 400);
}

}  // namespace

}  // namespace ravune
