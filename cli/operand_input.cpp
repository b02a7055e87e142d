// Numbers in, results out, in the chosen alphabet or as raw bytes.
#include "cli/operand_input.h"

#include <cctype>

#include "calc/alphabet.h"
#include "calc/calculation.h"
#include "calc/conversion.h"

namespace ravune {

// Reads one operand's text into a number, or into a sentence telling a person why it cannot be
// used, and writes one result back as text. Both directions work in the alphabet of the settings
// or, when raw is set, in single bytes. The two functions that fill a caller's object do the work,
// so a batch can reuse its storage; the other two wrap them with fresh storage. What reading
// returns decides: the number is usable only when no problem comes back.
std::optional<std::string> ReadGivenNumberInto(std::string_view given, std::string_view name,
                                               const CalculationSettings& settings, bool raw,
                                               NumberReading& reading) {
    // The window reads an empty field as zero; an empty argument or field is more likely a
    // slip than a zero.
    if (given.empty()) {
        std::string problem = std::string(name) + " is empty; write 0 for zero.";
        // Names such as "the number" now begin the sentence, hence the capital. The cast to
        // unsigned char is needed because toupper is undefined for negative char values.
        problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
        return problem;
    }
    if (raw) {
        ReadRawNumberInto(given, settings.radix, reading);
    } else {
        ReadAlphabetNumberInto(given, settings.alphabet, settings.radix, reading);
    }
    if (!reading.problem) return std::nullopt;
    const std::string where =
        "position " + std::to_string(reading.problem->column) + " of " + std::string(name);
    std::string problem = reading.problem->Describe(where);
    // Recognised by its wording, so a change to the complaint's text would silently drop the list
    // of digits from the message.
    if (reading.problem->complaint.starts_with("is not a digit of radix")) {
        const std::string r = std::to_string(settings.radix);
        const Alphabet shown = raw ? Alphabet::kTable : settings.alphabet;
        problem += " The digits of radix " + r + " are " + DigitsOfRadixText(settings.radix, shown);
    }
    return problem;
}

OperandReading ReadGivenNumber(std::string_view given, std::string_view name,
                               const CalculationSettings& settings, bool raw) {
    NumberReading reading;
    if (auto problem = ReadGivenNumberInto(given, name, settings, raw, reading)) {
        return {{}, std::move(problem)};
    }
    return {std::move(reading.number), std::nullopt};
}

void ShowResultInto(const WrittenNumber* result, const CalculationSettings& settings, bool raw,
                    std::string& text) {
    // Tested before any conversion or alphabet, so a refused result reads the same under all
    // settings; ShownCalculation::Overflow compares against this very text.
    if (result == nullptr) {
        text = kOverflowText;
        return;
    }
    const auto show = [&](const WrittenNumber& shown) {
        if (raw) {
            WriteTextFormInto(shown, text);
        } else {
            WriteNumberInto(shown, settings.alphabet, text);
        }
    };
    // Without a conversion the result is shown as it is, not copied first.
    if (!settings.toRadix) return show(*result);
    show(ConvertRadix(*result, settings.radix, *settings.toRadix, settings.digitLimit));
}

std::string ShowResult(const std::optional<WrittenNumber>& result,
                       const CalculationSettings& settings, bool raw) {
    std::string text;
    ShowResultInto(result ? &*result : nullptr, settings, raw, text);
    return text;
}

}  // namespace ravune
