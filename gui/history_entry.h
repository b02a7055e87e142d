// One calculation of the history: the calculator's settings, A and B as the run read them and
// each ticked result, and the forms people take it in: the list's lines, its words for a screen
// reader, a text to paste, and the ravune-calc command line that prints the same results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravune {

struct HistoryResult {
    std::string operation;  // its label, "A+B", "A-B", "A*B" or "A/B"
    std::string text;       // as the result field showed it (UTF-8); "OVERFLOW" for a refusal
    std::string reason;     // why it is OVERFLOW, as its tooltip said it; empty otherwise

    bool operator==(const HistoryResult&) const = default;
};

// Invariants: results are in the order sum, difference, product, quotient, each operation at
// most once, and at least one of them; alphabet is "table", "letters" or "values".
struct HistoryEntry {
    std::uint32_t digits = 64;
    std::uint32_t radix = 10;
    std::string alphabet = "table";             // as ravune-calc --alphabet names it
    std::optional<std::uint32_t> resultsRadix;  // set when the results were written in another
    bool exact = false;
    std::string a;  // the operands as the run read them, completed (UTF-8)
    std::string b;
    std::vector<HistoryResult> results;

    bool operator==(const HistoryEntry&) const = default;
};

// The operation labels in the order results come, with the words a screen reader says for them.
struct HistoryOperation {
    std::string_view label;
    std::string_view words;  // "plus", "minus", "times", "divided by"
    char symbol;             // as ravune-calc --ops writes it
};
inline constexpr HistoryOperation kHistoryOperations[] = {
    {"A+B", "plus", '+'}, {"A-B", "minus", '-'}, {"A*B", "times", '*'}, {"A/B", "divided by", '/'}};

// The index of an operation label in kHistoryOperations, or nullopt for none of them.
std::optional<std::size_t> historyOperationIndex(std::string_view label);

// The alphabet's name on screen: "digit table", "letters", "digit values".
std::string_view alphabetTitle(std::string_view alphabet);

// text, or its first `characters` characters and "…" when it is longer.
std::string cutText(std::string_view text, std::size_t characters);

// The lines the list shows: the settings, then A and B, then one line a result (an OVERFLOW with
// its reason); every number longer than `characters` is cut with "…".
std::vector<std::string> historyEntryLines(const HistoryEntry& entry, std::size_t characters);

// The same lines whole, joined by line feeds: the text an entry is copied as.
std::string historyEntryText(const HistoryEntry& entry);

// The calculation in words: "64 digits in radix 10, digit table. A is 12.0, B is 3.0. A plus B
// is +15.0." and so on.
std::string historyEntryWords(const HistoryEntry& entry);

// The argument quoted for a POSIX shell: as it is when it holds only characters no shell
// treats specially, else in single quotes (a quote inside as '\'').
std::string shellQuoted(std::string_view argument);

// The ravune-calc command line that prints the entry's results, for a POSIX shell.
std::string historyCommandLine(const HistoryEntry& entry);

}  // namespace ravune
