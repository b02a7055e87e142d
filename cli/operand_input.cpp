// Numbers in, results out, in the chosen alphabet or as raw bytes.
#include "cli/operand_input.h"

#include <cctype>

#include "calc/alphabet.h"
#include "calc/calculation.h"
#include "calc/conversion.h"

namespace ravune {

OperandReading ReadGivenNumber(std::string_view given, std::string_view name,
                               const CalculationSettings& settings, bool raw) {
    // The window reads an empty field as zero; an empty argument or field is more likely a
    // slip than a zero.
    if (given.empty()) {
        std::string problem = std::string(name) + " is empty; write 0 for zero.";
        problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
        return {{}, std::move(problem)};
    }
    NumberReading reading = raw ? ReadRawNumber(given, settings.radix)
                                : ReadAlphabetNumber(given, settings.alphabet, settings.radix);
    if (!reading.problem) return {std::move(reading.number), std::nullopt};
    const std::string where =
        "position " + std::to_string(reading.problem->column) + " of " + std::string(name);
    std::string problem = reading.problem->Describe(where);
    if (reading.problem->complaint.starts_with("is not a digit of radix")) {
        const std::string r = std::to_string(settings.radix);
        const Alphabet shown = raw ? Alphabet::kTable : settings.alphabet;
        problem += " The digits of radix " + r + " are " + DigitsOfRadixText(settings.radix, shown);
    }
    return {{}, std::move(problem)};
}

std::string ShowResult(const std::optional<WrittenNumber>& result,
                       const CalculationSettings& settings, bool raw) {
    if (!result) return kOverflowText;
    const auto show = [&](const WrittenNumber& shown) {
        return raw ? TextFormOf(shown) : WriteNumber(shown, settings.alphabet);
    };
    // Without a conversion the result is shown as it is, not copied first.
    if (!settings.toRadix) return show(*result);
    return show(ConvertRadix(*result, settings.radix, *settings.toRadix, settings.digitLimit));
}

}  // namespace ravune
