// Quoting of arguments in the one-text command line.
#include "platform/shell/command_line_text.h"

namespace {

// Turns a list of arguments into one line of text. JoinCommandLine copies plain arguments
// unchanged, backslashes included, and passes those that NeedsQuotes picks to AppendQuoted.
bool NeedsQuotes(const std::string& argument) {
    return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string::npos;
}

void AppendQuoted(std::string& line, const std::string& argument) {
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            // Held back until the next character shows whether they must be doubled; before a
            // quote, one backslash becomes 1 * 2 + 1 = 3.
            ++backslashes;
            continue;
        }
        // Backslashes count literally unless a quote follows them.
        line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    // Backslashes at the end stand before the closing quote, which would otherwise read as an
    // escaped one.
    line.append(backslashes * 2, '\\');
    line += '"';
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (i > 0) line += ' ';
        if (NeedsQuotes(argument))
            AppendQuoted(line, argument);
        else
            line += argument;
    }
    return line;
}
