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
    const std::size_t count = DigitCountOf(reading.number);
    if (count > kMostExactDigits) {
        OperandProblem problem{OperandProblem::Kind::kTooManyExactDigits, name};
        problem.count = count;
        problem.most = kMostExactDigits;
        return Failure{std::move(problem)};
    }
    return ValueOf(reading.number, settings.radix);
}

// The value as shown, and its number where it has no repeating part and is not cut; nothing
// when it has more digits than exact mode writes.
struct ShownExact {
    std::string text;
    std::optional<WrittenNumber> number;
};

std::optional<ShownExact> ShowExact(const BigRational& value, const CalculationSettings& settings) {
    std::optional<RepeatingNumber> written =
        ExpansionOf(value, settings.toRadix.value_or(settings.radix),
                    static_cast<std::size_t>(settings.digitLimit));
    if (!written) return std::nullopt;
    ShownExact shown{WriteRepeatingNumber(*written, settings.alphabet), std::nullopt};
    if (written->repeating.empty() && !written->cut) shown.number = std::move(written->fixed);
    return shown;
}

void Show(const std::optional<ShownExact>& shown, CalculationResult& result) {
    result.text = shown ? shown->text : kOverflowText;
    result.number = shown ? shown->number : std::nullopt;
}

}  // namespace

void CalculateExactly(std::string_view a, std::string_view b, const OperationChoice& operations,
                      const CalculationSettings& settings, CalculationOutcome& outcome) {
    outcome = CalculationOutcome();
    Result<BigRational, OperandProblem> operandA = ReadExactOperand(a, "A", settings);
    if (!operandA) {
        outcome.problem = operandA.error();
        return;
    }
    Result<BigRational, OperandProblem> operandB = ReadExactOperand(b, "B", settings);
    if (!operandB) {
        outcome.problem = operandB.error();
        return;
    }
    const mpq_srcptr x = operandA.value().get();
    const mpq_srcptr y = operandB.value().get();
    BigRational result;
    const auto add = [&](Operation operation) -> CalculationResult& {
        return outcome.results.emplace_back(CalculationResult{operation, {}, {}, {}});
    };
    if (operations.sum) {
        mpq_add(result.get(), x, y);
        Show(ShowExact(result, settings), add(Operation::kSum));
    }
    if (operations.difference) {
        mpq_sub(result.get(), x, y);
        Show(ShowExact(result, settings), add(Operation::kDifference));
    }
    if (operations.product) {
        mpq_mul(result.get(), x, y);
        Show(ShowExact(result, settings), add(Operation::kProduct));
    }
    if (operations.quotient) {
        CalculationResult& quotient = add(Operation::kQuotient);
        if (mpq_sgn(y) == 0) {
            quotient.text = kOverflowText;
            // Zero at every count: no rule and no count to name.
            quotient.overflow = OverflowReason{
                Operation::kQuotient, settings.digitLimit, true, false, {}, std::nullopt};
        } else {
            // Written straight from (a/b) / (c/d) = ad/bc: the expansion needs no lowest terms.
            mpz_mul(mpq_numref(result.get()), mpq_numref(x), mpq_denref(y));
            mpz_mul(mpq_denref(result.get()), mpq_denref(x), mpq_numref(y));
            if (mpz_sgn(mpq_denref(result.get())) < 0) {
                mpz_neg(mpq_numref(result.get()), mpq_numref(result.get()));
                mpz_neg(mpq_denref(result.get()), mpq_denref(result.get()));
            }
            Show(ShowExact(result, settings), quotient);
        }
    }
}

Result<std::string, OperandProblem> ConvertExactly(std::string_view number,
                                                   const CalculationSettings& settings) {
    Result<BigRational, OperandProblem> value = ReadExactOperand(number, "the number", settings);
    if (!value) return Failure{value.error()};
    std::optional<ShownExact> shown = ShowExact(value.value(), settings);
    if (!shown) {
        OperandProblem problem{OperandProblem::Kind::kExactResultTooLong, "the number"};
        problem.radix = settings.toRadix.value_or(settings.radix);
        problem.most = kMostExactDigits;
        return Failure{std::move(problem)};
    }
    return std::move(shown->text);
}

void EvaluateExactly(std::string_view expression, const CalculationSettings& settings,
                     ExpressionResult& result) {
    result = ExpressionResult();
    ExactExpressionOutcome outcome =
        EvaluateExactExpression(expression, {settings.radix, settings.alphabet});
    if (!outcome.value) {
        result.text = outcome.Refused() ? kOverflowText : "";
        result.problem = std::move(outcome.problem);
        return;
    }
    std::optional<ShownExact> shown = ShowExact(*outcome.value, settings);
    if (!shown) {
        result.text = kOverflowText;
        result.problem = ExpressionProblem{
            ExpressionProblem::Kind::kRefused, 1,
            "the result has more than " + std::to_string(kMostExactDigits) + " digits"};
        return;
    }
    result.text = std::move(shown->text);
}

}  // namespace ravune
