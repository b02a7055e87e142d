// Reading, checking, merging and replacing the history file.
#include "gui/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "gui/file_opening.h"
#include "gui/file_replacement.h"

namespace ravune {
namespace {

// The history tells what was calculated: the user's alone.
constexpr mode_t kNewFileMode = 0600;
// The limit for a piece of the file quoted in a damage message, so that a long number does not
// fill the message.
constexpr std::size_t kShownCharacters = 40;
// The message in readEntryLine spells this limit out as 1000000, so the two have to change
// together.
constexpr std::uint32_t kLargestDigitCount = 1'000'000;
// Upper case matters: hexValue reads A to F and refuses a to f.
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isUtf8(std::string_view text) {
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

// Tabs and line feeds separate fields and entries, so neither may stand raw in a value, and a raw
// backslash would be read back as the start of an escape. Bytes from 0x80 up pass unchanged, which
// keeps UTF-8 whole.
void appendEscaped(std::string& out, std::string_view value) {
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Byte 0x1B becomes \x1B: its upper half is 1, its lower half 11, the B of kHexDigits.
            out += "\\x";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 15];
        } else {
            out += c;
        }
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value with its escapes undone; nullopt for an escape the writer does not make.
std::optional<std::string> unescaped(std::string_view value) {
    // Raw control characters count as special too, so that the check below refuses them;
    // appendEscaped would have escaped them.
    const auto isSpecial = [](char c) {
        return c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    };
    std::string out;
    out.reserve(value.size());
    // The runs between escapes are copied whole: most values (every number) are one run.
    for (auto at = value.begin();;) {
        const auto special = std::find_if(at, value.end(), isSpecial);
        out.append(at, special);
        if (special == value.end()) return out;
        // Refuses a raw control character and a backslash with nothing after it. Past this line
        // special[1] exists.
        if (*special != '\\' || special + 1 == value.end()) return std::nullopt;
        // Moves past the backslash and its letter before the switch, so the x case finds its two
        // digits at at[0] and at[1].
        at = special + 2;
        switch (special[1]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // With fewer than two characters left, or a bad first digit, high is -1 and low
                // becomes -1 as well, so one test of low covers every failure. "1B" gives 1 * 16 +
                // 11 = 27.
                const int high = value.end() - at >= 2 ? hexValue(at[0]) : -1;
                const int low = high >= 0 ? hexValue(at[1]) : -1;
                if (low < 0) return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                at += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
}

std::optional<std::uint32_t> numberIn(std::string_view text, std::uint32_t smallest,
                                      std::uint32_t largest) {
    // from_chars takes no leading blank or plus sign, and end has to reach the end of the text, so
    // " 12" and "12x" are both refused. A number too large for 32 bits sets error instead of
    // wrapping round.
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < smallest || value > largest)
        return std::nullopt;
    return value;
}

// The tab goes in front of a field when the line already holds one, so no line ends in a tab,
// which readEntryLine would refuse as an empty field. The name is written as it is and must hold
// no tab or "=".
void appendField(std::string& line, std::string_view name, std::string_view value) {
    if (!line.empty()) line += '\t';
    line += name;
    line += '=';
    appendEscaped(line, value);
}

std::string entryLine(const HistoryEntry& entry) {
    std::string line;
    appendField(line, "digits", std::to_string(entry.digits));
    appendField(line, "radix", std::to_string(entry.radix));
    appendField(line, "alphabet", entry.alphabet);
    if (entry.resultsRadix) appendField(line, "results-radix", std::to_string(*entry.resultsRadix));
    if (entry.exact) appendField(line, "exact", "yes");
    appendField(line, "A", entry.a);
    appendField(line, "B", entry.b);
    for (const HistoryResult& result : entry.results) {
        appendField(line, result.operation, result.text);
        // An empty reason is not written; readEntryLine turns the missing field back into an empty
        // string.
        if (!result.reason.empty()) appendField(line, result.operation + " reason", result.reason);
    }
    return line + '\n';
}

std::string shown(std::string_view text) { return '"' + cutText(text, kShownCharacters) + '"'; }

// The entry a line holds, or what is wrong with it.
struct LineReading {
    // Half filled when damage is set, and then not to be used.
    HistoryEntry entry;
    std::optional<std::string> damage;
};

// checkText: the line's bytes are not known to be UTF-8 yet.
LineReading readEntryLine(std::string_view line, bool checkText) {
    LineReading read;
    // Sets the reason and returns a copy of read, so each failure below leaves at once and the
    // first one found is the one reported.
    const auto fail = [&read](std::string why) {
        read.damage = std::move(why);
        return read;
    };
    if (checkText && !isUtf8(line)) return fail("bytes that are not text");
    HistoryEntry& entry = read.entry;
    // Results and reasons are gathered by their index in kHistoryOperations, so the fields may
    // come in another order and the entry still keeps the order its invariant asks for.
    std::optional<std::string> results[std::size(kHistoryOperations)];
    std::optional<std::string> reasons[std::size(kHistoryOperations)];
    bool seen[5] = {};  // digits, radix, alphabet, A, B
    bool seenResultsRadix = false;
    bool seenExact = false;
    // start may equal line.size(), so an empty line or a final tab yields one empty field, which
    // fails for want of a "=". After the last field start is one past the size and the loop ends.
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find('\t', start), line.size());
        const std::string_view field = line.substr(start, end - start);
        start = end + 1;
        // The first "=" ends the name; later ones belong to the value.
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) return fail(shown(field) + " is not a name=value");
        const std::string_view name = field.substr(0, equals);
        std::optional<std::string> value = unescaped(field.substr(equals + 1));
        if (!value) return fail("the value of " + shown(name) + " has a stray backslash");
        // Sets the flag and tells whether it was clear before. The flags are separate from the
        // entry because its default values could not show whether a field was given.
        const auto once = [&](bool& flag) {
            const bool first = !flag;
            flag = true;
            return first;
        };
        bool known = true;
        bool repeated = false;
        std::optional<std::uint32_t> number;
        if (name == "digits") {
            repeated = !once(seen[0]);
            if (!(number = numberIn(*value, 1, kLargestDigitCount)))
                return fail("the digit count " + shown(*value) + " is not 1 to 1000000");
            entry.digits = *number;
        } else if (name == "radix") {
            repeated = !once(seen[1]);
            if (!(number = numberIn(*value, 1, 255)))
                return fail("the radix " + shown(*value) + " is not 1 to 255");
            entry.radix = *number;
        } else if (name == "alphabet") {
            repeated = !once(seen[2]);
            if (*value != "table" && *value != "letters" && *value != "values")
                return fail("the alphabet " + shown(*value) + " is none of table, letters, values");
            entry.alphabet = *value;
        } else if (name == "results-radix") {
            repeated = !once(seenResultsRadix);
            if (!(number = numberIn(*value, 2, 255)))
                return fail("the results radix " + shown(*value) + " is not 2 to 255");
            entry.resultsRadix = *number;
        } else if (name == "exact") {
            repeated = !once(seenExact);
            if (*value != "yes") return fail("exact is " + shown(*value) + ", not \"yes\"");
            entry.exact = true;
        } else if (name == "A" || name == "B") {
            repeated = !once(seen[name == "A" ? 3 : 4]);
            (name == "A" ? entry.a : entry.b) = std::move(*value);
        } else if (const auto index = historyOperationIndex(name)) {
            // The optional itself records that the field came before, since even an empty value
            // sets it.
            repeated = results[*index].has_value();
            results[*index] = std::move(*value);
        } else if (name.ends_with(" reason") &&
                   historyOperationIndex(name.substr(0, name.size() - 7))) {
            // 7 is the length of " reason": "A*B reason" leaves "A*B". The lookup in the condition
            // has succeeded, so the index can be taken without another test.
            const std::size_t index = *historyOperationIndex(name.substr(0, name.size() - 7));
            repeated = reasons[index].has_value();
            reasons[index] = std::move(*value);
        } else {
            known = false;
        }
        if (!known) return fail(shown(name) + " is no field of an entry");
        if (repeated) return fail(shown(name) + " is given twice");
    }
    static const char* const kRequired[] = {"digits", "radix", "alphabet", "A", "B"};
    for (std::size_t i = 0; i < std::size(seen); ++i)
        if (!seen[i]) return fail(std::string("the entry has no ") + kRequired[i]);
    for (std::size_t i = 0; i < std::size(kHistoryOperations); ++i) {
        const std::string label(kHistoryOperations[i].label);
        // Checked after the whole line is read, because a reason may stand before its result.
        if (reasons[i] && !results[i]) return fail("a reason for " + label + " without its result");
        if (results[i])
            entry.results.push_back({label, std::move(*results[i]), reasons[i].value_or("")});
    }
    if (entry.results.empty()) return fail("the entry has no result");
    return read;
}

// Makes the folders above path that are missing, each readable by the user alone, as the base
// directory rules ask of a state folder; nullopt when they are there, else the system's reason.
std::optional<std::string> makePrivateFolderOf(const QString& path) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    QString made;
    // Makes one level at a time: for a folder a/b/c below the root, first /a, then /a/b, then
    // /a/b/c. EEXIST is the usual answer for the upper ones, and a folder already there keeps its
    // mode.
    for (const QString& part : folder.split('/', Qt::SkipEmptyParts)) {
        made += '/' + part;
        if (::mkdir(QFile::encodeName(made).constData(), 0700) != 0 && errno != EEXIST)
            return std::strerror(errno);
    }
    // mkdir answers EEXIST for a plain file of that name too, so the last part is checked to be a
    // folder.
    if (!QFileInfo(folder).isDir()) return std::strerror(ENOTDIR);
    return std::nullopt;
}

}  // namespace

HistoryText readHistoryText(std::string_view text) {
    HistoryText read;
    // An empty file stays Own with no entries, so saveHistory may fill it.
    if (text.empty()) return read;
    const std::size_t headerEnd = text.find('\n');
    // Without any line feed headerEnd is npos and substr gives the whole text, so a file holding
    // just the header is Own and empty.
    if (text.substr(0, headerEnd) != kHistoryHeader) {
        read.kind = HistoryText::Foreign;
        return read;
    }
    text.remove_prefix(headerEnd == std::string_view::npos ? text.size() : headerEnd + 1);
    // One check of the whole text; only a text that fails it is checked line by line, for the
    // line to name.
    const bool checkLines = !isUtf8(text);
    for (int lineNumber = 2; !text.empty(); ++lineNumber) {
        const std::size_t end = text.find('\n');
        const std::string number = "line " + std::to_string(lineNumber) + ": ";
        if (end == std::string_view::npos) {
            // A last line without its line feed counts as damage even if its fields would read
            // well: a number cut off in the middle still looks like a number.
            read.damage = number + "cut short, with no line end";
        } else {
            LineReading line = readEntryLine(text.substr(0, end), checkLines);
            if (line.damage) read.damage = number + *line.damage;
            read.entries.push_back(std::move(line.entry));
            text.remove_prefix(end + 1);
        }
        if (read.damage) {
            // The good entries before the damaged line are dropped as well, so a caller gets the
            // whole history or none of it.
            read.entries.clear();
            return read;
        }
    }
    // The newest stand last, so the surplus goes from the front: of 1003 entries the first 3 are
    // erased.
    if (read.entries.size() > kMaxHistoryEntries)
        read.entries.erase(read.entries.begin(),
                           read.entries.end() - static_cast<std::ptrdiff_t>(kMaxHistoryEntries));
    return read;
}

std::string writeHistoryText(const std::vector<HistoryEntry>& entries) {
    std::vector<std::string> lines;
    // The header and its line feed count towards the byte limit too.
    std::size_t bytes = kHistoryHeader.size() + 1;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (lines.size() == kMaxHistoryEntries) break;
        std::string line = entryLine(*entry);
        // Stops here instead of trying older, shorter entries, so what is kept is an unbroken run
        // of the newest. If even the newest does not fit, the text is the header alone.
        if (bytes + line.size() > kMaxHistoryBytes) break;
        bytes += line.size();
        lines.push_back(std::move(line));
    }
    std::string text;
    text.reserve(bytes);
    text += kHistoryHeader;
    text += '\n';
    // The lines were gathered newest first, so they are turned round to put the newest last again.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) text += *line;
    return text;
}

std::vector<HistoryEntry> loadHistory(const QString& path) {
    const FoundFile found = findFile(path, static_cast<qint64>(kMaxHistoryBytes));
    if (found.kind != FoundFile::Readable) return {};
    HistoryText read = readHistoryText(found.text);
    // The kind is test enough: a damaged text comes back with its entries already cleared.
    return read.kind == HistoryText::Own ? std::move(read.entries) : std::vector<HistoryEntry>{};
}

// decide does the choosing: replaceMerged hands it the file as found, and it returns the
// replacement, or nullopt with refusal set. The messages are put together afterwards from refusal,
// keptAside and error.
HistorySave saveHistory(const QString& path, const std::vector<HistoryEntry>& added, bool clear) {
    HistorySave save;
    const std::string file = quotedName(path);
    const std::string leftAlone = "; it is left as it is";
    const std::string cannotWrite = "cannot write the history to " + file + ": ";
    // Has to come before replaceMerged, since the lock and the new file need the folder to be
    // there.
    if (const std::optional<std::string> error = makePrivateFolderOf(path)) {
        save.messages.push_back(cannotWrite + "its folder cannot be created (" + *error + ")");
        return save;
    }
    // Why the file is left as it is, or that a copy of it was kept; of the last file read.
    std::optional<std::string> refusal;
    std::optional<std::string> keptAside;
    const auto decide = [&](const FoundFile& found) -> std::optional<Replacement> {
        // decide may run more than once, and a note from an earlier reading must not outlive it.
        keptAside.reset();
        refusal = whyLeftAlone(found, "the history file " + file);
        if (refusal) return std::nullopt;
        // An absent file has no mode to take over, so the replacement then gets kNewFileMode.
        const bool isFile = found.kind != FoundFile::Absent;
        const HistoryText read = readHistoryText(found.text);
        if (found.kind == FoundFile::Readable && read.kind == HistoryText::Foreign) {
            refusal = "the history file " + file + " was not written by ravune (its first line " +
                      "is not \"" + std::string(kHistoryHeader) + "\")";
            return std::nullopt;
        }
        const QString copyPath = path + QStringLiteral(".damaged");
        const std::string copy = quotedName(copyPath);
        const std::optional<std::string> damage =
            found.kind == FoundFile::TooLarge
                ? found.detail + " bytes, more than the 32 MiB a history file may have"
                : read.damage;
        // The copy is made before the replacement is returned. If it fails, refusal is set and the
        // damaged original stays in place. The mask 07777 keeps the permission bits of st_mode and
        // drops the file type.
        std::string error;
        if (damage && !replaceFile(copyPath, found.info.st_mode & 07777, found.fd.get(), error)) {
            refusal = "the history file " + file + " is damaged (" + *damage +
                      ") and cannot be kept as " + copy + " (" + error + ")";
            return std::nullopt;
        }
        if (damage)
            keptAside = "the history file " + file + " was damaged (" + *damage +
                        "); it is kept as " + copy;
        // read.entries is empty for a damaged file, so the clean file then holds just what was
        // added.
        std::vector<HistoryEntry> written = clear ? std::vector<HistoryEntry>{} : read.entries;
        written.insert(written.end(), added.begin(), added.end());
        const QString target = fileBehind(path);
        return Replacement{target,
                           isFile ? found.info.st_mode & 07777 : kNewFileMode,
                           writeHistoryText(written),
                           {target, copyPath}};
    };
    // Read and merged again when another run (a second window) replaced the file meanwhile, so
    // that both keep their entries.
    const std::optional<std::string> error =
        replaceMerged(path, static_cast<qint64>(kMaxHistoryBytes), decide);
    if (refusal) {
        save.messages.push_back(*refusal + leftAlone);
        return save;
    }
    // The copy exists even when the later write failed, so it is reported either way; the ending
    // about a clean file is added on success alone.
    if (keptAside)
        save.messages.push_back(*keptAside + (error ? "" : " and a clean one is written"));
    if (error) save.messages.push_back(cannotWrite + *error);
    save.written = !error;
    return save;
}

}  // namespace ravune
