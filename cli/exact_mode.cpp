// ravune-calc's exact mode, from the numbers as given to the results as shown.
#include "cli/exact_mode.h"

#include <optional>

#include "calc/calculation.h"
#include "calc/exact/exact_expression.h"
#include "calc/exact/exact_value.h"

namespace ravune {

namespace {

// Exact mode takes each input through the same three steps: read the text into a rational, compute
// on the rationals with GMP, and write the value through ShowExact. A problem in reading ends the
// call before any arithmetic, and is returned in place of results. ShowExact alone applies the
// output radix and the digit count, and it reports a value it cannot write as kOverflowText, which
// the conversion and expression paths then recognise by comparing text. Nothing is kept between
// calls: settings and operands come in as arguments.
struct ExactOperand {
    BigRational value;
    std::optional<std::string> problem;
};

// A number named `name` ("A", "B", "the number"), with the problems ReadGivenNumber names and a
// refusal past the digits exact mode reads.
ExactOperand ReadExactOperand(std::string_view given, std::string_view name,
                              const CalculationSettings& settings) {
    const RepeatingReading reading = ReadRepeatingNumber(given, settings.alphabet, settings.radix);
    if (reading.problem) {
        // The place is put into words here, for example "position 3 of A", because the reader
        // knows a column but not which operand it was given.
        std::string problem = reading.problem->Describe(
            "position " + std::to_string(reading.problem->column) + " of " + std::string(name));
        // This matches the wording of the complaint, so rewording it where it is produced would
        // silently drop the list of valid digits.
        if (reading.problem->complaint.starts_with("is not a digit of radix")) {
            problem += " The digits of radix " + std::to_string(settings.radix) + " are " +
                       DigitsOfRadixText(settings.radix, settings.alphabet);
        }
        // The value is left at its default here, so callers must test problem before they use it.
        return {{}, std::move(problem)};
    }
    // Counted before ValueOf, so that an overlong number is refused without the cost of building
    // its rational.
    const std::size_t count = DigitCountOf(reading.number);
    if (count > kMostExactDigits) {
        // The literal must stay equal to the name ConvertExactShown passes; another name gives
        // "Operand A has ...".
        const std::string subject =
            name == "the number" ? "The number" : "Operand " + std::string(name);
        return {{},
                subject + " has " + std::to_string(count) + " digits; exact mode reads at most " +
                    std::to_string(kMostExactDigits) + "."};
    }
    return {ValueOf(reading.number, settings.radix), std::nullopt};
}

// Digits are written in toRadix when it is set, otherwise in the input radix. An empty expansion
// becomes OVERFLOW.
std::string ShowExact(const BigRational& value, const CalculationSettings& settings) {
    const std::optional<RepeatingNumber> written =
        ExpansionOf(value, settings.toRadix.value_or(settings.radix),
                    static_cast<std::size_t>(settings.digitLimit));
    if (!written) return kOverflowText;
    return WriteRepeatingNumber(*written, settings.alphabet);
}

}  // namespace

ShownCalculation CalculateExactShown(std::string_view a, std::string_view b,
                                     const CalculationSettings& settings,
                                     const OperationChoice& operations) {
    ShownCalculation shown;
    // A is checked completely before B is read, so when both are bad only A's problem is reported.
    ExactOperand operandA = ReadExactOperand(a, "A", settings);
    if (operandA.problem) {
        shown.problem = std::move(operandA.problem);
        return shown;
    }
    ExactOperand operandB = ReadExactOperand(b, "B", settings);
    if (operandB.problem) {
        shown.problem = std::move(operandB.problem);
        return shown;
    }
    // These pointers borrow from operandA and operandB, which must outlive the arithmetic below.
    const mpq_srcptr x = operandA.value.get();
    const mpq_srcptr y = operandB.value.get();
    // One rational is reused: each operation overwrites it, and its text is taken before the next
    // one starts. The order of the blocks fixes the order of the results.
    BigRational result;
    if (operations.sum) {
        mpq_add(result.get(), x, y);
        shown.results.push_back({EntryOf(Operation::kSum).label, ShowExact(result, settings)});
    }
    if (operations.difference) {
        mpq_sub(result.get(), x, y);
        shown.results.push_back(
            {EntryOf(Operation::kDifference).label, ShowExact(result, settings)});
    }
    if (operations.product) {
        mpq_mul(result.get(), x, y);
        shown.results.push_back({EntryOf(Operation::kProduct).label, ShowExact(result, settings)});
    }
    if (operations.quotient) {
        const std::string_view quotient = EntryOf(Operation::kQuotient).label;
        // Tested first, because a zero numerator in y would become the denominator of the result.
        if (mpq_sgn(y) == 0) {
            shown.results.push_back(
                {quotient, kOverflowText, std::string(quotient) + ": division by zero"});
        } else {
            // Written straight from (a/b) / (c/d) = ad/bc: the expansion needs no lowest terms.
            mpz_mul(mpq_numref(result.get()), mpq_numref(x), mpq_denref(y));
            // For 1/2 divided by 3/4 this gives 4/6, left unreduced. GMP's mpq arithmetic expects
            // canonical inputs, so result would need mpq_canonicalize before serving as an
            // operand.
            mpz_mul(mpq_denref(result.get()), mpq_denref(x), mpq_numref(y));
            // A negative divisor makes the denominator negative, and GMP keeps the sign in the
            // numerator: 1/2 divided by -3/4 gives 4/-6, turned here into -4/6.
            if (mpz_sgn(mpq_denref(result.get())) < 0) {
                mpz_neg(mpq_numref(result.get()), mpq_numref(result.get()));
                mpz_neg(mpq_denref(result.get()), mpq_denref(result.get()));
            }
            shown.results.push_back({quotient, ShowExact(result, settings)});
        }
    }
    return shown;
}

ShownConversion ConvertExactShown(std::string_view x, const CalculationSettings& settings) {
    ExactOperand number = ReadExactOperand(x, "the number", settings);
    if (number.problem) return {{}, std::move(number.problem)};
    const std::string text = ShowExact(number.value, settings);
    // A conversion has no OVERFLOW result: the refusal becomes a problem with an empty text.
    if (text == kOverflowText) {
        return {{},
                "The number has more than " + std::to_string(kMostExactDigits) +
                    " digits in radix " +
                    std::to_string(settings.toRadix.value_or(settings.radix)) + "."};
    }
    return {text, std::nullopt};
}

ShownExpression EvaluateExactShown(std::string_view expression,
                                   const CalculationSettings& settings) {
    const ExactExpressionOutcome outcome =
        EvaluateExactExpression(expression, {settings.radix, settings.alphabet});
    // A refused evaluation shows OVERFLOW, while other failures leave the text empty; the problem
    // is passed on in both cases.
    if (!outcome.value) return {outcome.Refused() ? kOverflowText : "", outcome.problem};
    const std::string text = ShowExact(*outcome.value, settings);
    if (text == kOverflowText) {
        // Column 1 stands for the whole expression, since it is the finished value that cannot be
        // written, not one operation in it.
        return {text, ExpressionProblem{ExpressionProblem::Kind::kRefused, 1,
                                        "the result has more than " +
                                            std::to_string(kMostExactDigits) + " digits"}};
    }
    return {text, std::nullopt};
}

}  // namespace ravune
