// The command line of ravune-calc: options, operands, and what the program is asked to do.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/operation.h"

namespace ravune {

struct CalcToolOptions {
    // The settings as typed; CheckSettings reads and checks them.
    std::string digitsText = "64";
    std::string radixText = "10";
    std::optional<std::string> toRadixText;  // --to-radix: results written in this radix
    std::string alphabetText = "table";
    OperationChoice operations;
    bool raw = false;                // operand and result texts are single bytes, not UTF-8
    bool exact = false;              // --exact: rationals, repeating digits, numbers read whole
    bool convert = false;            // --convert: numbers written in another radix, no calculation
    std::vector<std::string> files;  // -f: batch input, in order ("-" is standard input)
    std::vector<std::string> expressions;  // -e: each evaluated, one result line each
    bool expressionLines = false;          // --expressions: batch lines are expressions
    bool lineBuffered = false;          // --line-buffered: each batch result line out as it is made
    bool explain = false;               // --explain: batch lines tell why each OVERFLOW
    std::vector<std::string> operands;  // none (batch), A and B, or with --convert the number
};

enum class CalcToolAction { kCalculate, kShowHelp, kShowVersion, kUsageError };

struct ParsedCommandLine {
    CalcToolAction action = CalcToolAction::kCalculate;
    CalcToolOptions options;
    std::string usageError;  // set with kUsageError: what is wrong, without the program name
};

// Reads the arguments after the program name. "--" ends the options; an argument that starts
// with "--", or with '-' and an ASCII letter, is an option; any other argument, "-7" and "-"
// included, is an operand. Options take their value as the next argument, whatever it starts
// with, or after '=' ("--digits=N"). Gives kUsageError for an unknown option, a missing or
// unexpected value, an --ops letter that is no operation, --raw with another alphabet than the
// table or with --exact, operands with -f, -e or --expressions with operands, --convert or --raw,
// and any operand count but 0 or 2 (0 or 1 with --convert).
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// Reads an --ops value: any of "+-*/", repeats allowed, at least one. Returns false for an
// empty text or any other character.
bool ReadOperationChoice(std::string_view text, OperationChoice& choice);

}  // namespace ravune
