// The settings of ravune-calc, read and checked.
#include "cli/settings_check.h"

#include "calc/digit_count.h"
#include "calc/number_entry.h"
#include "calc/radix_range.h"

namespace ravune {

namespace {

// Builds one CalculationSettings from the option texts, first taking each value by itself and then
// checking the combinations. ReadRadix handles a single radix text and adds its refusal to the
// SettingsCheck that CheckSettings is filling, so the caller only has to return it. The order
// matters: the alphabet and mode checks at the end compare radixes already known to be in range. A
// refusal leaves settings empty, since they are handed over only after the last check.
std::optional<std::uint8_t> ReadRadix(std::string_view option, const std::string& text,
                                      SettingsCheck& check) {
    const auto radix = ReadUnsignedDecimal(text);
    // The upper bound is tested before the cast to int, so that a huge count cannot turn negative,
    // and the cast to std::uint8_t below loses nothing.
    if (!radix || *radix > static_cast<std::uint32_t>(kLargestRadix) ||
        !IsCalculatorRadix(static_cast<int>(*radix))) {
        check.messages.push_back(std::string(option) + " " + text + ": the radix must be 2 to 255");
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*radix);
}

}  // namespace

SettingsCheck CheckSettings(const CalcToolOptions& options) {
    SettingsCheck check;
    const std::int32_t most = options.exact ? kLargestExactDigitCount : kLargestDigitCount;
    const auto digits = ReadDigitCount(options.digitsText, most);
    // Only a count that is too large gets past this point: "0" ends the check here, while "2000"
    // without --exact goes on and is taken as 1024.
    if (!digits && digits.error() != DigitCountProblem::kAboveLargest) {
        check.messages.push_back("--digits " + options.digitsText +
                                 ": the digit count must be 1 to " + std::to_string(most));
        return check;
    }
    if (!digits) {
        check.messages.push_back("--digits " + options.digitsText + " is more than " +
                                 std::to_string(most) + "; using " + std::to_string(most));
    }
    // Radix 10 and the table alphabet hold only until the option texts below replace them. The
    // output radix stays empty without --to-radix.
    CalculationSettings settings{digits ? *digits : most, 10, Alphabet::kTable, std::nullopt,
                                 options.exact};
    settings.raw = options.raw;

    const auto radix = ReadRadix("--radix", options.radixText, check);
    if (!radix) return check;
    settings.radix = *radix;
    if (options.toRadixText) {
        settings.toRadix = ReadRadix("--to-radix", *options.toRadixText, check);
        if (!settings.toRadix) return check;
    }

    const auto alphabet = AlphabetNamed(options.alphabetText);
    if (!alphabet) {
        check.messages.push_back("--alphabet " + options.alphabetText +
                                 ": the alphabets are table, letters and values");
        return check;
    }
    settings.alphabet = *alphabet;
    const int largest = LargestRadixOf(*alphabet);
    // Without an output radix the input radix is simply tested twice. With letters, --radix 16
    // passes and --to-radix 40 is then refused.
    for (const std::uint8_t used : {settings.radix, settings.toRadix.value_or(settings.radix)}) {
        if (used > largest) {
            check.messages.push_back("--alphabet " + options.alphabetText + ": radix " +
                                     std::to_string(used) + " has digits past Z (35); use " +
                                     "--alphabet values");
            return check;
        }
    }
    // Either radix can bring in the digits that clash, so --radix 10 with --to-radix 250 is
    // refused too.
    if (options.exact && settings.alphabet == Alphabet::kTable) {
        for (const std::uint8_t used :
             {settings.radix, settings.toRadix.value_or(settings.radix)}) {
            if (used > kLargestTableRepeatingRadix) {
                check.messages.push_back(
                    "--exact: radix " + std::to_string(used) +
                    " in the table alphabet has ( and ) as digits (from radix 249 on), so no "
                    "repeating part can be written; --alphabet values works in every radix");
                return check;
            }
        }
    }
    // Only the input radix counts here, because expressions are read in it; the output radix
    // serves the result alone.
    const bool expressions = !options.expressions.empty() || options.expressionLines;
    if (expressions && settings.alphabet == Alphabet::kTable &&
        settings.radix > kLargestTableExpressionRadix) {
        check.messages.push_back(
            "--radix " + options.radixText +
            ": expressions in the table alphabet need radix 240 or less (above it the blank and "
            "( ) * + - / are digits); --alphabet values works in every radix");
        return check;
    }
    check.settings = settings;
    return check;
}

}  // namespace ravune
