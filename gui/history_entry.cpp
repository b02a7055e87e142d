// The forms of a history entry.
#include "gui/history_entry.h"

#include <algorithm>

namespace ravune {
namespace {

constexpr std::string_view kEllipsis = "…";

// The index past the UTF-8 character that begins at byte i (i < text.size()).
std::size_t characterEnd(std::string_view text, std::size_t i) {
    // The byte at i is stepped over unread, so the result lies past i even when that byte is a
    // stray continuation byte. Bytes of the form 10xxxxxx are then skipped: in "é+" (C3 A9 2B), i
    // = 0 gives 2.
    do {
        ++i;
    } while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80);
    return i;
}

// historyEntryWords searches this line for ", radix" and rewrites it, so a new wording here has to
// keep that piece.
std::string settingsLine(const HistoryEntry& entry) {
    std::string line = std::to_string(entry.digits) + " digits, radix " +
                       std::to_string(entry.radix) + ", " +
                       std::string(alphabetTitle(entry.alphabet));
    if (entry.resultsRadix) line += ", results in radix " + std::to_string(*entry.resultsRadix);
    if (entry.exact) line += ", exact";
    return line;
}

// "A*B=OVERFLOW (the reason)" or "A+B=+15.0", each text cut to `characters` when given.
std::string resultLine(const HistoryResult& result, std::optional<std::size_t> characters) {
    const auto shown = [characters](std::string_view text) {
        return characters ? cutText(text, *characters) : std::string(text);
    };
    std::string line = result.operation + '=' + shown(result.text);
    // A reason is a sentence, which the list cuts where its line ends.
    if (!result.reason.empty()) line += " (" + result.reason + ')';
    return line;
}

// With nullopt nothing is cut, so the list's short lines and the pasted text come from one place.
// The count, three lines and one a result, is repeated in HistoryModel::rowOf.
std::vector<std::string> lines(const HistoryEntry& entry, std::optional<std::size_t> characters) {
    const auto shown = [characters](std::string_view text) {
        return characters ? cutText(text, *characters) : std::string(text);
    };
    std::vector<std::string> out = {settingsLine(entry), "A=" + shown(entry.a),
                                    "B=" + shown(entry.b)};
    for (const HistoryResult& result : entry.results) out.push_back(resultLine(result, characters));
    return out;
}

// Letters are compared by range, so the locale plays no part and UTF-8 bytes above 0x7F make
// shellQuoted add quotes.
bool isPlainShellCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("+-./:=_,@%").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::size_t> historyOperationIndex(std::string_view label) {
    for (std::size_t i = 0; i < std::size(kHistoryOperations); ++i)
        if (kHistoryOperations[i].label == label) return i;
    return std::nullopt;
}

std::string_view alphabetTitle(std::string_view alphabet) {
    if (alphabet == "letters") return "letters";
    if (alphabet == "values") return "digit values";
    return "digit table";
}

std::string cutText(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    // end moves by whole characters, so a cut never splits one. For "12345" and 3 characters it
    // stops at 3 and "123…" comes back; for 5 it reaches the size and no "…" is added.
    for (std::size_t counted = 0; end < text.size() && counted < characters; ++counted)
        end = characterEnd(text, end);
    if (end == text.size()) return std::string(text);
    return std::string(text.substr(0, end)) + std::string(kEllipsis);
}

std::vector<std::string> historyEntryLines(const HistoryEntry& entry, std::size_t characters) {
    return lines(entry, characters);
}

std::string historyEntryText(const HistoryEntry& entry) {
    std::string text;
    for (const std::string& line : lines(entry, std::nullopt)) text += line + '\n';
    // Takes off the line feed after the last line. There are at least three lines, so text is not
    // empty here.
    text.pop_back();
    return text;
}

std::string historyEntryWords(const HistoryEntry& entry) {
    std::string words = settingsLine(entry) + ". A is " + entry.a + ", B is " + entry.b + '.';
    // 7 is the length of ", radix". settingsLine writes it right after the digit count, so the
    // search finds that place first; "results in radix" does not match.
    words.replace(words.find(", radix"), 7, " in radix");
    for (const HistoryResult& result : entry.results) {
        const std::optional<std::size_t> index = historyOperationIndex(result.operation);
        words += " A " + std::string(index ? kHistoryOperations[*index].words : result.operation) +
                 " B is " + result.text;
        words += result.reason.empty() ? "." : ": " + result.reason + '.';
    }
    return words;
}

std::string shellQuoted(std::string_view argument) {
    // An empty argument has to reach the quotes and become '', or it would vanish from the command
    // line.
    if (!argument.empty() && std::all_of(argument.begin(), argument.end(), isPlainShellCharacter))
        return std::string(argument);
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: a'b becomes 'a'\''b'.
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + '\'';
}

std::string historyCommandLine(const HistoryEntry& entry) {
    // The symbols follow the order of the results: a sum and a product give "+*", which
    // shellQuoted puts in quotes because of the star.
    std::string operations;
    for (const HistoryResult& result : entry.results)
        if (const std::optional<std::size_t> index = historyOperationIndex(result.operation))
            operations += kHistoryOperations[*index].symbol;
    std::string line = "ravune-calc --digits " + std::to_string(entry.digits) + " --radix " +
                       std::to_string(entry.radix);
    if (entry.alphabet != "table") line += " --alphabet " + shellQuoted(entry.alphabet);
    if (entry.resultsRadix) line += " --to-radix " + std::to_string(*entry.resultsRadix);
    if (entry.exact) line += " --exact";
    // The "--" ends the options, so that an operand such as -5.0 is not taken for one.
    return line + " --ops " + shellQuoted(operations) + " -- " + shellQuoted(entry.a) + ' ' +
           shellQuoted(entry.b);
}

}  // namespace ravune
