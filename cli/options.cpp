// The command line of ravune-calc.
#include "cli/options.h"

#include <algorithm>
#include <optional>

namespace ravune {

namespace {

// Turns the argument list into an action, a set of options and, when something does not fit, one
// usage message. ParseCommandLine walks the arguments once: LooksLikeOption separates options from
// operands, FindOption looks names up in a table, and a switch stores what was given. Checks on
// combinations wait until the walk is over, because options may come in any order and after
// operands. Digit counts, radixes and alphabet names are stored as text without being checked
// here.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The letter test keeps negative numbers usable as operands: "-7", "-.5" and a lone "-" are
// operands, while "-A" is taken for an option unless it follows "--".
bool LooksLikeOption(std::string_view argument) {
    if (argument.starts_with("--")) return true;
    return argument.size() >= 2 && argument[0] == '-' && IsAsciiLetter(argument[1]);
}

enum class OptionKind {
    kDigits,
    kRadix,
    kToRadix,
    kAlphabet,
    kOps,
    kRaw,
    kExact,
    kConvert,
    kFile,
    kExpression,
    kExpressionLines,
    kLineBuffered,
    kExplain,
    kHelp,
    kVersion
};

// takesValue decides both ways: an option with it must get a value, from "=" or the next argument,
// and one without it refuses "=".
struct OptionName {
    std::string_view name;
    OptionKind kind;
    bool takesValue;
};

// Spellings that share a kind are synonyms. Names must match in full, so "--dig" is unknown, and
// so is "-e1/3" with its value attached.
constexpr OptionName kOptionNames[] = {
    {"--digits", OptionKind::kDigits, true},
    {"--radix", OptionKind::kRadix, true},
    {"--to-radix", OptionKind::kToRadix, true},
    {"--alphabet", OptionKind::kAlphabet, true},
    {"--ops", OptionKind::kOps, true},
    {"--raw", OptionKind::kRaw, false},
    {"--exact", OptionKind::kExact, false},
    {"--convert", OptionKind::kConvert, false},
    {"-f", OptionKind::kFile, true},
    {"--file", OptionKind::kFile, true},
    {"-e", OptionKind::kExpression, true},
    {"--expression", OptionKind::kExpression, true},
    {"--expressions", OptionKind::kExpressionLines, false},
    {"--line-buffered", OptionKind::kLineBuffered, false},
    {"--explain", OptionKind::kExplain, false},
    {"--help", OptionKind::kHelp, false},
    {"-h", OptionKind::kHelp, false},
    {"--version", OptionKind::kVersion, false},
};

std::optional<OptionName> FindOption(std::string_view name) {
    for (const OptionName& option : kOptionNames) {
        if (option.name == name) return option;
    }
    return std::nullopt;
}

// Starts from a fresh result, so options already read are dropped along with the rest of the line.
ParsedCommandLine UsageError(std::string message) {
    ParsedCommandLine parsed;
    parsed.action = CalcToolAction::kUsageError;
    parsed.usageError = std::move(message);
    return parsed;
}

}  // namespace

// Order and repeats do not matter: "/+" and "+/+" both choose the sum and the quotient. On failure
// choice keeps its old value, since the flags are gathered in a separate copy.
bool ReadOperationChoice(std::string_view text, OperationChoice& choice) {
    // Starts with nothing chosen, so a later --ops replaces an earlier one: "--ops + --ops /"
    // leaves the quotient alone.
    OperationChoice read{false, false, false, false};
    for (char c : text) {
        const auto entry = std::find_if(kOperations.begin(), kOperations.end(),
                                        [c](const OperationEntry& e) { return e.symbol == c; });
        if (entry == kOperations.end()) return false;
        ChosenFlag(read, entry->operation) = true;
    }
    // The loop accepts an empty text, as from "--ops=", so it is refused here; otherwise no
    // operation would be chosen.
    if (text.empty()) return false;
    choice = read;
    return true;
}

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    ParsedCommandLine parsed;
    CalcToolOptions& options = parsed.options;
    bool helpAsked = false;
    bool versionAsked = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // optionsEnded is tested first, so a second "--" is an operand and not another marker.
        if (optionsEnded || !LooksLikeOption(argument)) {
            options.operands.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Splits at the first "=", so later ones belong to the value. Without one, find gives npos
        // and substr keeps the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto option = FindOption(name);
        if (!option) return UsageError("unknown option '" + std::string(name) + "'");

        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            if (!option->takesValue)
                return UsageError("option '" + std::string(name) + "' takes no value");
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size())
                return UsageError("option '" + std::string(name) + "' needs a value");
            // Stepping i here keeps the loop from reading the value again as an argument. It is
            // taken whatever it looks like, which is what lets "--ops -" and "-e -22/7" work.
            value = arguments[++i];
        }

        switch (option->kind) {
            case OptionKind::kDigits:
                // Given twice, the last value counts; -f and -e add to a list instead and keep
                // their order.
                options.digitsText = *value;
                break;
            case OptionKind::kRadix:
                options.radixText = *value;
                break;
            case OptionKind::kToRadix:
                options.toRadixText = std::string(*value);
                break;
            case OptionKind::kAlphabet:
                options.alphabetText = *value;
                break;
            case OptionKind::kConvert:
                options.convert = true;
                break;
            case OptionKind::kFile:
                options.files.emplace_back(*value);
                break;
            case OptionKind::kExpression:
                options.expressions.emplace_back(*value);
                break;
            case OptionKind::kExpressionLines:
                options.expressionLines = true;
                break;
            case OptionKind::kLineBuffered:
                options.lineBuffered = true;
                break;
            case OptionKind::kExplain:
                options.explain = true;
                break;
            case OptionKind::kOps:
                if (!ReadOperationChoice(*value, options.operations))
                    return UsageError("--ops takes any of + - * /, not '" + std::string(*value) +
                                      "'");
                break;
            case OptionKind::kRaw:
                options.raw = true;
                break;
            case OptionKind::kExact:
                options.exact = true;
                break;
            case OptionKind::kHelp:
                helpAsked = true;
                break;
            case OptionKind::kVersion:
                versionAsked = true;
                break;
        }
    }
    // Help and version win over whatever else the line holds, as users expect of them.
    if (helpAsked) {
        // Reached before the combination checks, so "--help 5" shows the help despite the single
        // operand. Errors found during the walk, such as an unknown option, have already returned
        // by now.
        parsed.action = CalcToolAction::kShowHelp;
        return parsed;
    }
    if (versionAsked) {
        parsed.action = CalcToolAction::kShowVersion;
        return parsed;
    }
    // Compares the text, so naming "--alphabet table" next to --raw is accepted. It also relies on
    // "table" being the default of alphabetText, or --raw alone would be refused.
    if (options.raw && options.alphabetText != "table")
        return UsageError("--raw writes the table's bytes; it takes no --alphabet " +
                          options.alphabetText);
    if (options.raw && options.exact)
        return UsageError("--exact writes repeating parts in an alphabet; it takes no --raw");
    const std::size_t count = options.operands.size();
    const bool expressions = !options.expressions.empty() || options.expressionLines;
    // Past this check, a run with expressions has no operands and neither converts nor uses raw
    // bytes, so the checks on operand counts below can leave it out.
    if (expressions && (count != 0 || options.convert || options.raw))
        return UsageError("-e and --expressions take no operands, --convert or --raw");
    if (!options.expressions.empty() && options.expressionLines)
        return UsageError("-e evaluates its own expressions; --expressions reads them from lines");
    if (!options.files.empty() && count != 0)
        return UsageError("-f reads lines to calculate; give no operands with it");
    // One operand is the number to convert and none means reading lines, which is why --convert
    // also goes together with -f.
    if (options.convert && count > 1)
        return UsageError("--convert takes one number, or none to read one a line; got " +
                          std::to_string(count));
    // Without expressions or --convert, the counts that pass are 0, for batch lines, and 2, for A
    // and B.
    if (!expressions && !options.convert && (count == 1 || count > 2))
        return UsageError("expected two operands A and B, or none to read lines; got " +
                          std::to_string(count));
    return parsed;
}

}  // namespace ravune
