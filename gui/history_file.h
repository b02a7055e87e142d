// The history file (historyFilePath in gui/program_paths.h): the calculations of earlier runs,
// newest last.
//
// Its text: the line "# ravune history 1", then one line an entry, each ending in a line feed:
// fields "name=value" separated by tabs, in this order: digits, radix, alphabet,
// results-radix (only when set), exact (only when set, as "exact=yes"), A, B, then each result
// under its operation's label ("A+B=+15.0") with, for an OVERFLOW, its reason under the label
// and " reason" ("A*B reason=..."). In a value a backslash, tab, line feed and carriage return
// are written \\, \t, \n and \r, other control characters \xHH. At most kMaxHistoryEntries
// entries and kMaxHistoryBytes bytes are kept; the oldest go first.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/history_entry.h"

namespace ravune {

inline constexpr std::size_t kMaxHistoryEntries = 1000;
// Room for a full history of 1024-digit calculations in every alphabet; a larger file was not
// written by the program and is not read.
inline constexpr std::size_t kMaxHistoryBytes = std::size_t{32} << 20;
inline constexpr std::string_view kHistoryHeader = "# ravune history 1";

struct HistoryText {
    enum Kind {
        Own,      // the program's: the header line, or no byte at all
        Foreign,  // no header: another program's, or a person's; never replaced
    };
    Kind kind = Own;
    std::vector<HistoryEntry> entries;  // the last kMaxHistoryEntries of an Own text
    // For an Own text, the first line that is no entry, as "line N: ..."; entries is then empty.
    std::optional<std::string> damage;
};
HistoryText readHistoryText(std::string_view text);

// The header and one line an entry, for the newest entries that keep within both limits.
std::string writeHistoryText(const std::vector<HistoryEntry>& entries);

// The entries of the file at path; none when it is not the program's, is damaged, cannot be
// read, is not a regular file or is over kMaxHistoryBytes (found before anything is read).
std::vector<HistoryEntry> loadHistory(const QString& path);

struct HistorySave {
    bool written = false;               // the file now holds the entries
    std::vector<std::string> messages;  // each a line to show, without the program's name
};

// Under a lock beside the file, so that programs writing at once keep each other's entries:
// reads the file again and replaces it (or a link's target) with what it held followed by
// added, within the limits; with clear, with added alone. A damaged file is first kept whole as
// <path>.damaged (with its mode) and a clean one written; one that is not the program's, cannot
// be read, is read-only, is not a regular file or is a link to nothing is left alone and said
// so. Leftovers of an interrupted write are removed first.
HistorySave saveHistory(const QString& path, const std::vector<HistoryEntry>& added, bool clear);

}  // namespace ravune
