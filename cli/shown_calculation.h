// One calculation or conversion of ravune-calc: the numbers as given in, the results as shown
// out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/alphabet.h"
#include "calc/calculation.h"
#include "cli/options.h"
#include "cli/settings_check.h"

namespace ravune {

// A repeating part that exact mode's digit count cut, and what to say of it when that was asked
// for: "the repeating part of A/B has 96 digits; --digits 96 or more writes it whole".
struct CutPeriod {
    std::optional<std::string> note;
};

struct ShownResult {
    std::string_view label;  // "A+B", "A-B", "A*B" or "A/B"
    std::string text;        // as the dialog's field shows it, in the chosen alphabet and radix
    // For an OVERFLOW when asked for: why, "A+B does not fit 4 digits: ...; --digits 5 or more".
    std::optional<std::string> overflow = std::nullopt;
    std::optional<CutPeriod> cutPeriod = std::nullopt;
};

struct ShownCalculation {
    std::vector<ShownResult> results;    // the chosen operations, in the fixed order
    std::optional<std::string> problem;  // set: an operand could not be used, no results
    // One sentence for each operand that the digit count cut: "A has 9 digits; the digit count
    // is 8, so it is read as -1234.5678".
    std::vector<std::string> cuts;
    bool Overflow() const;  // a result shows OVERFLOW
};

// What a cut says of a number: "A has 9 digits; the digit count is 8, so it is read as
// -1234.5678", the number read as the settings' alphabet writes it (the text form with raw).
std::string CutSentence(std::string_view name, const OperandCut& cut,
                        const CalculationSettings& settings, bool raw);

// Reads A and B (ReadGivenNumber, A first), completes them and reads them to the digit count as
// the dialog does (ReadToDigitCount), runs the chosen operations (CalculateWritten) and shows
// each result (ShowResult); with explainOverflow, each OVERFLOW with its reason. In exact mode
// CalculateExactShown does the work.
ShownCalculation CalculateShown(std::string_view a, std::string_view b,
                                const CalculationSettings& settings,
                                const OperationChoice& operations, bool raw,
                                bool explainOverflow = false);

// What one calculation after the next reuses: the numbers' digits and the result texts keep
// their storage, so that a batch asks for no memory per line once its numbers have their length.
struct CalculationBuffers {
    ShownCalculation shown;
    NumberReading a;
    NumberReading b;
    WrittenNumber result;
};

// CalculateShown into buffers.shown.
void CalculateShownInto(std::string_view a, std::string_view b, const CalculationSettings& settings,
                        const OperationChoice& operations, bool raw, bool explainOverflow,
                        CalculationBuffers& buffers);

// The most digits a number to convert may have: the largest digit count.
inline constexpr std::size_t kMostDigitsToConvert = 1024;

struct ShownConversion {
    std::string text;                    // the number in the output radix and the alphabet
    std::optional<std::string> problem;  // set: the number could not be used
    std::optional<CutPeriod> cutPeriod = std::nullopt;
};

// Reads X in the radix (every digit it is written with, at most kMostDigitsToConvert) and
// writes it in the output radix, or in the same radix when none is set (ConvertRadix). In exact
// mode ConvertExactShown does the work.
ShownConversion ConvertShown(std::string_view x, const CalculationSettings& settings, bool raw);

}  // namespace ravune
