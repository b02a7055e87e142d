// One calculation or conversion of ravune-calc, from the numbers as given to the results as
// shown.
#include "cli/shown_calculation.h"

#include <algorithm>
#include <iterator>

#include "calc/alphabet.h"
#include "calc/calculation.h"
#include "calc/conversion.h"
#include "cli/exact_mode.h"
#include "cli/operand_input.h"
#include "engine/radix_arithmetic.h"

namespace ravune {

bool ShownCalculation::Overflow() const {
    return std::any_of(results.begin(), results.end(),
                       [](const ShownResult& result) { return result.text == kOverflowText; });
}

std::string CutSentence(std::string_view name, const OperandCut& cut,
                        const CalculationSettings& settings, bool raw) {
    return std::string(name) + " has " + std::to_string(cut.digits) +
           " digits; the digit count is " + std::to_string(settings.digitLimit) +
           ", so it is read as " +
           (raw ? TextFormOf(cut.readAs) : WriteNumber(cut.readAs, settings.alphabet));
}

ShownCalculation CalculateShown(std::string_view a, std::string_view b,
                                const CalculationSettings& settings,
                                const OperationChoice& operations, bool raw, bool explainOverflow) {
    if (settings.exact) return CalculateExactShown(a, b, settings, operations);
    ShownCalculation shown;
    OperandReading operandA = ReadGivenNumber(a, "A", settings, raw);
    if (operandA.problem) {
        shown.problem = std::move(operandA.problem);
        return shown;
    }
    OperandReading operandB = ReadGivenNumber(b, "B", settings, raw);
    if (operandB.problem) {
        shown.problem = std::move(operandB.problem);
        return shown;
    }
    const RadixArithmetic engine(settings.digitLimit, settings.radix);
    const WrittenNumber writtenA = CompleteWrittenNumber(std::move(operandA.number));
    const WrittenNumber writtenB = CompleteWrittenNumber(std::move(operandB.number));
    const OperandRecord recordA = ReadToDigitCount(writtenA, settings.digitLimit);
    const OperandRecord recordB = ReadToDigitCount(writtenB, settings.digitLimit);
    if (const auto cut = CutOf(recordA, writtenA.sign)) {
        shown.cuts.push_back(CutSentence("A", *cut, settings, raw));
    }
    if (const auto cut = CutOf(recordB, writtenB.sign)) {
        shown.cuts.push_back(CutSentence("B", *cut, settings, raw));
    }
    shown.results.reserve(std::size(kOperations));
    for (const OperationEntry& entry : kOperations) {
        if (!IsChosen(operations, entry.operation)) continue;
        const auto written =
            CalculateWritten(engine, entry.operation, recordA.record, recordB.record);
        ShownResult& result =
            shown.results.emplace_back(entry.label, ShowResult(written, settings, raw));
        if (!written && explainOverflow) {
            result.overflow = ExplainOverflow(entry.operation, writtenA, writtenB,
                                              settings.digitLimit, settings.radix)
                                  .Sentence("--digits ");
        }
    }
    return shown;
}

ShownConversion ConvertShown(std::string_view x, const CalculationSettings& settings, bool raw) {
    if (settings.exact) return ConvertExactShown(x, settings);
    OperandReading number = ReadGivenNumber(x, "the number", settings, raw);
    if (number.problem) return {{}, std::move(number.problem)};
    if (number.number.digits.size() > kMostDigitsToConvert) {
        return {{},
                "The number has " + std::to_string(number.number.digits.size()) +
                    " digits; at most " + std::to_string(kMostDigitsToConvert) + " are converted."};
    }
    const std::uint8_t to = settings.toRadix.value_or(settings.radix);
    const WrittenNumber converted =
        ConvertRadix(number.number, settings.radix, to, settings.digitLimit);
    return {raw ? TextFormOf(converted) : WriteNumber(converted, settings.alphabet), std::nullopt};
}

}  // namespace ravune
