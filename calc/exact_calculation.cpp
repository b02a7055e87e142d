// The calculator's exact mode, from the numbers as given to the results as shown.
#include "calc/exact_calculation.h"

#include <optional>

#include "calc/exact/exact_expression.h"
#include "calc/exact/exact_value.h"

namespace ravune {

namespace {

// A number named `name` ("A", "B", "the number"), or why it cannot be used: a reading problem,
// or more digits than exact mode reads.
Result<BigRational, OperandProblem> ReadExactOperand(std::string_view given, std::string_view name,
                                                     const CalculationSettings& settings) {
    RepeatingReading reading = ReadRepeatingNumber(given, settings.alphabet, settings.radix);
    if (reading.problem) {
        return Failure{OperandProblem{OperandProblem::Kind::kUnreadable, name,
                                      std::move(*reading.problem), settings.radix,
                                      settings.alphabet}};
    }
    // Counted before ValueOf builds the rational, so that a number over the limit costs its
    // reading but no conversion. Exactly kMostExactDigits digits are still taken.
    const std::size_t count = DigitCountOf(reading.number);
    if (count > kMostExactDigits) {
        OperandProblem problem{OperandProblem::Kind::kTooManyExactDigits, name};
        problem.count = count;
        problem.most = kMostExactDigits;
        return Failure{std::move(problem)};
    }
    return ValueOf(reading.number, settings.radix);
}

// The value as shown, its number where it has no repeating part and is not cut, and a
// repeating part that the digit count cut; nothing when it has more digits than exact mode
// writes.
struct ShownExact {
    std::string text;
    std::optional<WrittenNumber> number;
    std::optional<CutRepeatingPart> cutRepeatingPart;
};

std::optional<ShownExact> ShowExact(const BigRational& value, const CalculationSettings& settings) {
    // Without a radix of their own, results are shown in the radix the operands were read in.
    const unsigned radix = settings.toRadix.value_or(settings.radix);
    std::optional<RepeatingNumber> written =
        ExpansionOf(value, radix, static_cast<std::size_t>(settings.digitLimit));
    if (!written) return std::nullopt;
    // The text has to be made first, because the next line moves the fixed part out of written.
    ShownExact shown{WriteRepeatingNumber(*written, settings.alphabet), std::nullopt, std::nullopt};
    // In radix 10, 1/4 gives the text and the number 0.25, while 1/3 gives a text alone, since a
    // WrittenNumber has no place for digits that repeat.
    if (written->repeating.empty() && !written->cut) shown.number = std::move(written->fixed);
    if (written->cut) {
        // Only a repeating part is ever cut: a finite fraction shows every digit it has.
        CutRepeatingPart& cut = shown.cutRepeatingPart.emplace();
        // Measuring is extra work that the settings ask for. Without it, or when RepeatingPartOf
        // gives nothing, cutRepeatingPart is still set, which tells the caller of the cut, but its
        // length is not filled in.
        if (settings.measureCutPeriods) {
            // Measured in the radix of the text, since the period depends on it: 1/3 repeats in
            // radix 10 and is 0.1 in radix 3.
            if (const std::optional<RepeatingPart> part = RepeatingPartOf(value, radix)) {
                cut.length = RepeatingPartLength{part->before, part->length};
            }
        }
    }
    return shown;
}

// Moves what ShowExact gave into a result, or marks the result as an overflow when there was
// nothing to show. The operation of the result must be set already, because the overflow reason
// copies it.
void Show(std::optional<ShownExact>&& shown, const CalculationSettings& settings,
          CalculationResult& result) {
    if (!shown) {
        result.text = kOverflowText;
        result.number = std::nullopt;
        if (settings.explainOverflows) {
            OverflowRule rule{OverflowRule::Kind::kExactResultDigits};
            rule.value = static_cast<std::int64_t>(kMostExactDigits);
            result.overflow =
                OverflowReason{result.operation, settings.digitLimit, false, false, rule, {}};
        }
        return;
    }
    result.text = std::move(shown->text);
    result.number = std::move(shown->number);
    result.cutRepeatingPart = std::move(shown->cutRepeatingPart);
}

}  // namespace

void CalculateExactly(std::string_view a, std::string_view b, const OperationChoice& operations,
                      const CalculationSettings& settings, CalculationOutcome& outcome) {
    // Cleared first, so that an early return leaves a problem and no results from an earlier
    // calculation.
    outcome = CalculationOutcome();
    Result<BigRational, OperandProblem> operandA = ReadExactOperand(a, "A", settings);
    if (!operandA) {
        // B is not read once A has failed, so when both are bad only A's problem is told.
        outcome.problem = operandA.error();
        return;
    }
    Result<BigRational, OperandProblem> operandB = ReadExactOperand(b, "B", settings);
    if (!operandB) {
        outcome.problem = operandB.error();
        return;
    }
    // x and y point into the operands, which therefore have to outlive every operation below;
    // nothing writes through them.
    const mpq_srcptr x = operandA.value().get();
    const mpq_srcptr y = operandB.value().get();
    // Shared by the operations, each of which overwrites it. Being local, it is destroyed by the
    // unwinding when GMP runs out of memory, as the note in gmp_allocation.cpp demands.
    BigRational result;
    // Appends an entry with its operation set, so the results stand in the order of the blocks
    // below. Each reference is used up before the next call, which may move the entries.
    const auto add = [&](Operation operation) -> CalculationResult& {
        return outcome.results.emplace_back(CalculationResult{operation, {}, {}, {}});
    };
    if (operations.sum) {
        mpq_add(result.get(), x, y);
        Show(ShowExact(result, settings), settings, add(Operation::kSum));
    }
    if (operations.difference) {
        mpq_sub(result.get(), x, y);
        Show(ShowExact(result, settings), settings, add(Operation::kDifference));
    }
    if (operations.product) {
        mpq_mul(result.get(), x, y);
        Show(ShowExact(result, settings), settings, add(Operation::kProduct));
    }
    if (operations.quotient) {
        CalculationResult& quotient = add(Operation::kQuotient);
        // A zero divisor spoils only this entry; the results already added stay.
        if (mpq_sgn(y) == 0) {
            quotient.text = kOverflowText;
            // Zero at every count: no rule and no count to name.
            quotient.overflow = OverflowReason{
                Operation::kQuotient, settings.digitLimit, true, false, {}, std::nullopt};
        } else {
            // Written straight from (a/b) / (c/d) = ad/bc: the expansion needs no lowest terms.
            mpz_mul(mpq_numref(result.get()), mpq_numref(x), mpq_denref(y));
            mpz_mul(mpq_denref(result.get()), mpq_denref(x), mpq_numref(y));
            // A rational's denominator must be positive, and this one is negative exactly when y
            // is. For (1/2) / (-3/4) the products are 4 and -6, and negating both gives -4/6, the
            // same value. It is not reduced, so GMP's mpq arithmetic, which expects lowest terms,
            // must not take it as an operand.
            if (mpz_sgn(mpq_denref(result.get())) < 0) {
                mpz_neg(mpq_numref(result.get()), mpq_numref(result.get()));
                mpz_neg(mpq_denref(result.get()), mpq_denref(result.get()));
            }
            Show(ShowExact(result, settings), settings, quotient);
        }
    }
}

Result<ConvertedNumber, OperandProblem> ConvertExactly(std::string_view number,
                                                       const CalculationSettings& settings) {
    Result<BigRational, OperandProblem> value = ReadExactOperand(number, "the number", settings);
    if (!value) return Failure{value.error()};
    std::optional<ShownExact> shown = ShowExact(value.value(), settings);
    if (!shown) {
        OperandProblem problem{OperandProblem::Kind::kExactResultTooLong, "the number"};
        // The length depends on the radix written, so this problem names the results radix, where
        // a reading problem names the radix read.
        problem.radix = settings.toRadix.value_or(settings.radix);
        problem.most = kMostExactDigits;
        return Failure{std::move(problem)};
    }
    return ConvertedNumber{std::move(shown->text), std::move(shown->cutRepeatingPart)};
}

void EvaluateExactly(std::string_view expression, const CalculationSettings& settings,
                     ExpressionResult& result) {
    result = ExpressionResult();
    // The digit count is not passed on: it matters only when ShowExact writes the final value.
    ExactExpressionOutcome outcome =
        EvaluateExactExpression(expression, {settings.radix, settings.alphabet});
    if (!outcome.value) {
        // A refused operation shows the overflow text, any other problem an empty one. This is
        // decided while outcome still holds its problem, which the next line moves away.
        result.text = outcome.Refused() ? kOverflowText : "";
        result.problem = std::move(outcome.problem);
        return;
    }
    std::optional<ShownExact> shown = ShowExact(*outcome.value, settings);
    if (!shown) {
        result.text = kOverflowText;
        // The evaluation itself succeeded, so no operator can be pointed at and the problem is
        // placed at column 1.
        result.problem = ExpressionProblem{
            ExpressionProblem::Kind::kRefused, 1,
            "the result has more than " + std::to_string(kMostExactDigits) + " digits"};
        return;
    }
    result.text = std::move(shown->text);
    result.cutRepeatingPart = std::move(shown->cutRepeatingPart);
}

}  // namespace ravune
