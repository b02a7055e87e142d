// ravune-calc's exact mode, from the numbers as given to the results as shown.
#include "cli/exact_mode.h"

#include <optional>

#include "calc/calculation.h"
#include "calc/exact/exact_expression.h"
#include "calc/exact/exact_value.h"
#include "calc/printable_text.h"

namespace ravune {

namespace {

// Turns texts into exact rationals, calculates on them without cutting, and cuts at most when a
// result is written. Operands and numbers to convert pass through ReadExactOperand, which yields a
// value or a message; expressions go to EvaluateExactExpression instead. The three entry points
// then meet in ShowExact, which writes a value in the output radix and reports separately that it
// was too long or that its repeating part was cut. Each entry point turns those two reports into
// its own kind of outcome. Nothing is kept between calls.
struct ExactOperand {
    BigRational value;
    std::optional<std::string> problem;
};

// A number named `name` ("A", "B", "the number"), with the problems ReadGivenNumber names and a
// refusal past the digits exact mode reads.
ExactOperand ReadExactOperand(std::string_view given, std::string_view name,
                              const CalculationSettings& settings) {
    // The input radix applies here even when an output radix is set; ShowExact is where the output
    // radix comes in.
    const RepeatingReading reading = ReadRepeatingNumber(given, settings.alphabet, settings.radix);
    if (reading.problem) {
        std::string problem = reading.problem->Describe(
            "position " + std::to_string(reading.problem->column) + " of " + std::string(name));
        // The case is recognized by the wording of the complaint, so rewording it where it is
        // produced would silently drop the list of digits from the message.
        if (reading.problem->complaint.starts_with("is not a digit of radix")) {
            problem += " The digits of radix " + std::to_string(settings.radix) + " are " +
                       DigitsOfRadixText(settings.radix, settings.alphabet);
        }
        return {{}, std::move(problem)};
    }
    // Counted before ValueOf, so a number past the limit is refused without first being turned
    // into a rational.
    const std::size_t count = DigitCountOf(reading.number);
    if (count > kMostExactDigits) {
        const std::string subject =
            name == "the number" ? "The number" : "Operand " + std::string(name);
        return {{},
                subject + " has " + std::to_string(count) + " digits; exact mode reads at most " +
                    std::to_string(kMostExactDigits) + "."};
    }
    // The value has meaning only when problem is empty; the refusals above return a default one,
    // so callers test problem first.
    return {ValueOf(reading.number, settings.radix), std::nullopt};
}

struct ExactText {
    std::string text;                    // the written value, or OVERFLOW
    bool tooLong = false;                // OVERFLOW: more than kMostExactDigits digits
    std::optional<CutPeriod> cutPeriod;  // the digit count cut a repeating part
};

// "the repeating part of 1/97 has 96 digits; --digits 96 or more writes it whole".
std::string PeriodNote(std::string_view subject, const RepeatingPart& part) {
    const std::string start = "the repeating part of " + std::string(subject) + " has ";
    // No length means the period was not measured to its end. The digits before it use up part of
    // the limit: with a limit of 1000000 and one digit before the period, the note says "more than
    // 999999 digits".
    if (!part.length) {
        return start + "more than " + std::to_string(kMostExactDigits - part.before) +
               " digits; exact mode writes at most " + std::to_string(kMostExactDigits);
    }
    // The singular is for periods such as that of 1/6, written .1(6), which --digits 1 would cut.
    return start + std::to_string(*part.length) + (*part.length == 1 ? " digit" : " digits") +
           "; --digits " + std::to_string(part.WholeAt()) + " or more writes it whole";
}

// The value as exact mode writes it; `subject` names it in the note on a cut repeating part,
// which is worked out only when the settings ask for it.
ExactText ShowExact(const BigRational& value, const CalculationSettings& settings,
                    std::string_view subject) {
    const unsigned radix = settings.toRadix.value_or(settings.radix);
    const std::optional<RepeatingNumber> written =
        ExpansionOf(value, radix, static_cast<std::size_t>(settings.digitLimit));
    if (!written) return {kOverflowText, true, std::nullopt};
    ExactText shown{WriteRepeatingNumber(*written, settings.alphabet), false, std::nullopt};
    // The mark is set even when no note is wanted, so a caller can tell that a cut happened
    // without paying for the search for the period.
    if (written->cut) {
        shown.cutPeriod.emplace();
        if (settings.notePeriods) {
            // The period depends on the radix, so this must be the radix the value was written in:
            // 1/3 repeats in radix 10 but is .1 in radix 3.
            if (const auto part = RepeatingPartOf(value, radix)) {
                shown.cutPeriod->note = PeriodNote(subject, *part);
            }
        }
    }
    return shown;
}

std::string TooManyDigits(std::string_view subject) {
    return std::string(subject) + " has more than " + std::to_string(kMostExactDigits) + " digits";
}

// One result of a calculation, with why it is OVERFLOW when asked.
ShownResult ShownExactResult(std::string_view label, const BigRational& value,
                             const CalculationSettings& settings, bool explainOverflow) {
    ExactText shown = ShowExact(value, settings, label);
    ShownResult result{label, std::move(shown.text)};
    // Only the length refusal depends on explainOverflow; a zero divisor never gets here and
    // carries its reason regardless.
    if (shown.tooLong && explainOverflow) result.overflow = TooManyDigits(label);
    result.cutPeriod = std::move(shown.cutPeriod);
    return result;
}

}  // namespace

// Both operands are read before anything is calculated, and a problem with A hides one with B.
// After that the chosen results are appended in the fixed order sum, difference, product,
// quotient, whatever order they were asked for in.
ShownCalculation CalculateExactShown(std::string_view a, std::string_view b,
                                     const CalculationSettings& settings,
                                     const OperationChoice& operations, bool explainOverflow) {
    ShownCalculation shown;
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
    // These point into operandA and operandB, which must stay alive and unchanged until the last
    // operation is done.
    const mpq_srcptr x = operandA.value.get();
    const mpq_srcptr y = operandB.value.get();
    // One rational serves the four operations in turn. Each result is written as text before the
    // next operation overwrites it.
    BigRational result;
    if (operations.sum) {
        mpq_add(result.get(), x, y);
        shown.results.push_back(
            ShownExactResult(EntryOf(Operation::kSum).label, result, settings, explainOverflow));
    }
    if (operations.difference) {
        mpq_sub(result.get(), x, y);
        shown.results.push_back(ShownExactResult(EntryOf(Operation::kDifference).label, result,
                                                 settings, explainOverflow));
    }
    if (operations.product) {
        mpq_mul(result.get(), x, y);
        shown.results.push_back(ShownExactResult(EntryOf(Operation::kProduct).label, result,
                                                 settings, explainOverflow));
    }
    if (operations.quotient) {
        const std::string_view quotient = EntryOf(Operation::kQuotient).label;
        // Tested first because the cross multiplication below would otherwise put zero in the
        // denominator.
        if (mpq_sgn(y) == 0) {
            shown.results.push_back(
                {quotient, kOverflowText, std::string(quotient) + ": division by zero"});
        } else {
            // Written straight from (a/b) / (c/d) = ad/bc: the expansion needs no lowest terms.
            mpz_mul(mpq_numref(result.get()), mpq_numref(x), mpq_denref(y));
            mpz_mul(mpq_denref(result.get()), mpq_denref(x), mpq_numref(y));
            // The denominator takes the sign of B: 7 / -2 gives 7 over -2, turned here into -7
            // over 2 so that the sign sits in the numerator.
            if (mpz_sgn(mpq_denref(result.get())) < 0) {
                mpz_neg(mpq_numref(result.get()), mpq_numref(result.get()));
                mpz_neg(mpq_denref(result.get()), mpq_denref(result.get()));
            }
            shown.results.push_back(ShownExactResult(quotient, result, settings, explainOverflow));
        }
    }
    return shown;
}

// A result that is too long comes back as a problem with no text, not as OVERFLOW as in a
// calculation.
ShownConversion ConvertExactShown(std::string_view x, const CalculationSettings& settings) {
    ExactOperand number = ReadExactOperand(x, "the number", settings);
    if (number.problem) return {{}, std::move(number.problem)};
    ExactText shown = ShowExact(number.value, settings, "the number");
    // A number short enough to read can still be too long to write, since a smaller radix needs
    // more digits: 254:254 in radix 255 is 65024, which takes 16 digits in radix 2.
    if (shown.tooLong) {
        return {{},
                "The number has more than " + std::to_string(kMostExactDigits) +
                    " digits in radix " +
                    std::to_string(settings.toRadix.value_or(settings.radix)) + "."};
    }
    return {std::move(shown.text), std::nullopt, std::move(shown.cutPeriod)};
}

ShownExpression EvaluateExactShown(std::string_view expression,
                                   const CalculationSettings& settings) {
    const ExactExpressionOutcome outcome =
        EvaluateExactExpression(expression, {settings.radix, settings.alphabet});
    // A refused operation shows as OVERFLOW, while an expression that could not be read leaves the
    // text empty; the problem is passed on in both cases.
    if (!outcome.value) return {outcome.Refused() ? kOverflowText : "", outcome.problem};
    ExactText shown = ShowExact(*outcome.value, settings, QuoteAround(expression, 1).text);
    if (shown.tooLong) {
        // The length belongs to the final result and not to one operator, so the problem is placed
        // at column 1. It is reported without asking for explanations, as there is no
        // explainOverflow here.
        return {std::move(shown.text), ExpressionProblem{ExpressionProblem::Kind::kRefused, 1,
                                                         TooManyDigits("the result")}};
    }
    ShownExpression result{std::move(shown.text), std::nullopt};
    result.cutPeriod = std::move(shown.cutPeriod);
    return result;
}

}  // namespace ravune
