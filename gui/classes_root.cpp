// The classes-root file: its text, and the program's keys set or removed in it.
#include "gui/classes_root.h"

#include <strings.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>

#include "gui/file_opening.h"
#include "gui/file_replacement.h"
#include "gui/program_paths.h"

namespace ravune {
namespace {

// The file holds a few keys; a larger one is not read at all.
constexpr qint64 kMaxBytes = qint64{1} << 20;

// The same identifier is part of the server key's path below and the data of the program key's
// AppID value, so both constants have to change together.
constexpr char kAppId[] = "{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}";
constexpr char kServerKey[] = "AppID\\{5A0D93C7-2F41-4B8E-A6D2-7E19C40B3F65}";
constexpr char kProgramKey[] = "AppID\\Ravune.EXE";

// The characters a quoted string escapes, and the letters that stand for them after a
// backslash.
constexpr std::string_view kEscaped = "\\\"\n\r";
// Paired with kEscaped by index: position 2 is the line feed there and the letter n here. Both
// strings must keep the same length and order, since an index found in one is used on the other.
constexpr std::string_view kEscapeLetters = "\\\"nr";

// Keeps each string on one line: a line feed becomes a backslash and an n. readClassesRootText
// splits the text at line feeds before it looks at quotes, so a raw one would cut the value in
// two.
std::string quotedText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const std::size_t escape = kEscaped.find(c);
        if (escape != std::string_view::npos) out += '\\';
        out += escape == std::string_view::npos ? c : kEscapeLetters[escape];
    }
    return out + '"';
}

// The quoted string at the start of text, with rest set to what follows it; nothing when it is
// not well formed.
std::optional<std::string> readQuoted(std::string_view text, std::string_view& rest) {
    if (text.empty() || text.front() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            rest = text.substr(i + 1);
            return out;
        }
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, and i has just moved past the last
        // character; going on would read outside text.
        if (++i == text.size()) return std::nullopt;
        const std::size_t escape = kEscapeLetters.find(text[i]);
        if (escape == std::string_view::npos) return std::nullopt;
        out += kEscaped[escape];
    }
    return std::nullopt;
}

// The key at path, made with every key above it when absent; a key already there keeps its
// spelling. nullptr for a path with an empty name.
ClassesRootKey* makeKey(ClassesRoot& root, std::string_view path) {
    // Builds the path name by name: for AppID\Ravune.EXE it makes AppID, then AppID\Ravune.EXE. An
    // empty name found late returns nullptr but leaves the keys already made above it in root.
    std::string spelled;
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find('\\', start);
        const std::string_view name = path.substr(start, end - start);
        if (name.empty()) return nullptr;
        if (!spelled.empty()) spelled += '\\';
        spelled += name;
        const auto key = root.try_emplace(spelled).first;
        if (end == std::string_view::npos) return &key->second;
        // Goes on from the spelling in the map: where appid exists, a new AppID\X is stored as
        // appid\X, so parent and subkey are written alike.
        spelled = key->first;
        start = end + 1;
    }
}

// Removes the key at path and its subkeys, which follow it in the map's order.
void removeKey(ClassesRoot& root, std::string_view path) {
    // Compares whole names: after the prefix must come the end or a backslash, so removing
    // AppID\Ravune.EXE leaves AppID\Ravune.EXE2 in place.
    const auto isRemoved = [path](std::string_view key) {
        return key.size() >= path.size() &&
               strncasecmp(key.data(), path.data(), path.size()) == 0 &&
               (key.size() == path.size() || key[path.size()] == '\\');
    };
    for (auto key = root.lower_bound(path); key != root.end() && isRemoved(key->first);)
        key = root.erase(key);
}

}  // namespace

// The rank -1 is below anything tolower returns, which gives the order A, A\B, A!. By plain
// character codes A! would come between A and A\B, and removeKey, which stops at the first key
// that does not match, would miss the subkey.
bool NameLess::operator()(std::string_view a, std::string_view b) const {
    const auto rank = [](char c) {
        return c == '\\' ? -1 : std::tolower(static_cast<unsigned char>(c));
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return rank(x) < rank(y); });
}

std::string writeClassesRootText(const ClassesRoot& root, std::string_view applicationName) {
    std::string out = "; The classes root of " + std::string(applicationName) +
                      ": keys written by its registration switches.\n";
    // Only keys and values are written, in map order; comments and blank lines of a file read
    // earlier are not held in root and do not come back.
    for (const auto& [path, key] : root) {
        out += "[" + path + "]\n";
        if (key.defaultValue) out += "@=" + quotedText(*key.defaultValue) + '\n';
        for (const auto& [name, data] : key.values)
            out += quotedText(name) + '=' + quotedText(data) + '\n';
    }
    return out;
}

bool readClassesRootText(std::string_view text, ClassesRoot& root, std::string& error) {
    // Filled in place of root and moved there only after the last line, so an error halfway, even
    // inside makeKey, leaves nothing behind in root.
    ClassesRoot read;
    // Stays valid while more keys are added, because inserting into a std::map does not move its
    // elements.
    ClassesRootKey* current = nullptr;
    int lineNumber = 0;
    const auto fail = [&](const char* what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Has to come before the test for an empty line, or a blank line ending in CRLF would be
        // taken for a value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;

        if (line.front() == '[') {
            if (line.back() != ']') return fail("a key's section does not end in ']'");
            // A section that appears twice is no error: makeKey returns the same key again, and a
            // later value replaces an earlier one of the same name.
            current = makeKey(read, line.substr(1, line.size() - 2));
            if (current == nullptr) return fail("a key's path is empty or has an empty name");
            continue;
        }
        if (current == nullptr) return fail("a value stands before the first key");
        // Right for '@', whose '=' comes next; for a named value readQuoted moves rest past the
        // closing quote, so both kinds meet at the '=' test.
        std::string_view rest = line.substr(1);
        std::optional<std::string> name;
        if (line.front() != '@') {
            name = readQuoted(line, rest);
            if (!name) return fail("a value's name is not a well-formed quoted string");
        }
        if (rest.empty() || rest.front() != '=')
            return fail("a value's name is not followed by '='");
        std::string_view after;
        std::optional<std::string> data = readQuoted(rest.substr(1), after);
        // Nothing may follow the closing quote, not even a blank or a comment.
        if (!data || !after.empty()) return fail("a value is not a well-formed quoted string");
        (name ? current->values[*name] : current->defaultValue.emplace()) = std::move(*data);
    }
    root = std::move(read);
    return true;
}

bool updateRegistration(bool registering, std::string& error) {
    const QString path = classesRootFilePath();
    const std::string shown = quotedName(path);
    const std::string leftAlone = "; it is left as it is";
    const auto fail = [&error](const std::string& message) {
        error = message + '.';
        return false;
    };
    if (fileBehind(path).isEmpty())
        return fail("Cannot write " + shown + ": it is a link to nothing");
    if (const std::optional<std::string> reason = makeFolderOf(path))
        return fail("Cannot create the folder of " + shown + ": " + *reason);
    // Why the file is left as it is, of the last one read.
    std::optional<std::string> refusal;
    const auto decide = [&](const FoundFile& found) -> std::optional<Replacement> {
        // A refusal from an earlier call must not outlive a later one that yields a replacement,
        // since refusal is tested first once replaceMerged returns.
        refusal.reset();
        ClassesRoot root;
        switch (found.kind) {
            case FoundFile::Absent:
                break;
            case FoundFile::Readable:
                if (std::string reason; !readClassesRootText(found.text, root, reason)) {
                    refusal = shown + " is malformed: " + reason;
                    return std::nullopt;
                }
                break;
            case FoundFile::TooLarge:
                refusal = "Cannot read " + shown + ": it has " + found.detail +
                          " bytes, more than the 1 MiB a classes-root file may have" + leftAlone;
                return std::nullopt;
            case FoundFile::NotRegular:
                refusal = "Cannot read " + shown + ": it is " + found.notRegularName() +
                          ", not a regular file" + leftAlone;
                return std::nullopt;
            case FoundFile::LinkToNothing:
                refusal = "Cannot write " + shown + ": it is a link to nothing";
                return std::nullopt;
            case FoundFile::Unreadable:
                refusal = "Cannot read " + shown + ": " + found.detail;
                return std::nullopt;
        }
        if (registering) {
            // makeKey returns nullptr only for an empty name, which neither constant has, so its
            // result is used unchecked. Other values already in the two keys stay.
            makeKey(root, kServerKey)->defaultValue = "Ravune";
            ClassesRootKey* program = makeKey(root, kProgramKey);
            // The program's spelling of the name replaces an older one.
            program->values.erase("AppID");
            program->values.emplace("AppID", kAppId);
        } else {
            // The parent key AppID stays, even when nothing is left under it.
            removeKey(root, kServerKey);
            removeKey(root, kProgramKey);
        }
        const QString target = fileBehind(path);
        return Replacement{
            target,
            std::nullopt,
            writeClassesRootText(root, QCoreApplication::applicationName().toStdString()),
            {target}};
    };
    const std::optional<std::string> reason = replaceMerged(path, kMaxBytes, decide);
    // The message composed in decide goes before the reason replaceMerged returned; with neither
    // of them, the update has succeeded.
    if (refusal) return fail(*refusal);
    return !reason || fail("Cannot write " + shown + ": " + *reason);
}

}  // namespace ravune
