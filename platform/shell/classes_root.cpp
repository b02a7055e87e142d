// The classes-root file: its text and its reading and writing.
#include "platform/shell/classes_root.h"

#include <strings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The characters a quoted string escapes, and the letters that stand for them after a
// backslash.
constexpr std::string_view kEscaped = "\\\"\n\r";
// Paired with kEscaped by position: index 2 is the line feed there and 'n' here. Writing searches
// the first string and reading the second, so both need the same length and order.
constexpr std::string_view kEscapeLetters = "\\\"nr";

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const std::size_t escape = kEscaped.find(c);
        if (escape != std::string_view::npos) out += '\\';
        // A text of a"b thus comes out as "a\"b", and a line feed as a backslash and 'n', which
        // keeps each value on a single line of the file.
        out += escape == std::string_view::npos ? c : kEscapeLetters[escape];
    }
    out += '"';
}

void AppendKey(std::string& out, const std::string& path, const RegistryKey& key) {
    out += "[" + path + "]\n";
    if (key.defaultValue) {
        out += "@=";
        AppendQuoted(out, *key.defaultValue);
        out += '\n';
    }
    for (const auto& [name, data] : key.values) {
        AppendQuoted(out, name);
        out += '=';
        AppendQuoted(out, data);
        out += '\n';
    }
    // Subkeys follow the key's own values, because the reader gives a value to the section last
    // opened. Key b below a gets the section [a\b].
    for (const auto& [name, subkey] : key.subkeys) AppendKey(out, path + '\\' + name, subkey);
}

// The quoted string at the start of text, with rest set to what follows it; nothing when it is
// not well formed.
std::optional<std::string> ReadQuoted(std::string_view text, std::string_view& rest) {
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
        // Steps onto the letter after the backslash; a text that ends in the backslash is refused,
        // as is a letter outside kEscapeLetters.
        if (++i == text.size()) return std::nullopt;
        const std::size_t escape = kEscapeLetters.find(text[i]);
        if (escape == std::string_view::npos) return std::nullopt;
        out += kEscaped[escape];
    }
    return std::nullopt;
}

// The key at path, made with every key on the way when absent; nullptr for a path with an
// empty name.
RegistryKey* CreateKeyPath(RegistryKey& root, std::string_view path) {
    // For A\B the first pass finds or makes A and cuts the path to B, the second returns B. Two
    // separators in a row leave an empty name and give nullptr; keys made up to there stay in
    // root, so the caller has to discard the tree.
    RegistryKey* key = &root;
    while (true) {
        const std::size_t separator = path.find('\\');
        const std::string_view name = path.substr(0, separator);
        if (name.empty()) return nullptr;
        auto found = key->subkeys.find(name);
        // The map ignores case, so [Foo] and a later [foo] are one key, which keeps its first
        // spelling. Map nodes do not move, so pointers to keys found earlier stay valid.
        if (found == key->subkeys.end()) found = key->subkeys.emplace(name, RegistryKey{}).first;
        key = &found->second;
        if (separator == std::string_view::npos) return key;
        path.remove_prefix(separator + 1);
    }
}

QString FilePath() {
    // Depends on the application name, which must be set before the file is loaded or saved.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           QCoreApplication::applicationName() + QStringLiteral("/classes-root.ini");
}

}  // namespace

bool RegistryNameLess::operator()(std::string_view a, std::string_view b) const {
    // Compares only the shorter length, as a string_view need not end in a null character. On a
    // tie the shorter name comes first: "ab" is less than "ABC", while "ab" and "AB" are equal.
    const int order = strncasecmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return order < 0 || (order == 0 && a.size() < b.size());
}

std::string WriteClassesRootText(const RegistryKey& root, std::string_view applicationName) {
    std::string out = "; The classes root of " + std::string(applicationName) +
                      ": keys written by its registration switches.\n";
    // The root has no path and therefore no section; its subkeys start the paths.
    for (const auto& [name, key] : root.subkeys) AppendKey(out, name, key);
    return out;
}

bool ReadClassesRootText(std::string_view text, RegistryKey& root, std::string& error) {
    // Filled aside and moved to root only after the last line, so a failure halfway leaves root as
    // it was.
    RegistryKey tree;
    RegistryKey* current = nullptr;
    int lineNumber = 0;
    const auto fail = [&](const char* what) {
        error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (!text.empty()) {
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // place in the file.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;

        if (line.front() == '[') {
            // Also refuses a lone "[", so the line has at least two characters when the brackets
            // are taken off below. "[]" passes here and fails on its empty path.
            if (line.back() != ']') return fail("a key's section does not end in ']'");
            current = CreateKeyPath(tree, line.substr(1, line.size() - 2));
            if (current == nullptr) return fail("a key's path is empty or has an empty name");
            continue;
        }
        if (current == nullptr) return fail("a value stands before the first key");
        // Right for '@', which is one character long; for a quoted name ReadQuoted sets rest anew.
        // From "a"="b" it leaves ="b", and the data is read after the '='.
        std::string_view rest = line.substr(1);
        std::optional<std::string> name;
        if (line.front() != '@') {
            name = ReadQuoted(line, rest);
            if (!name) return fail("a value's name is not a well-formed quoted string");
        }
        if (rest.empty() || rest.front() != '=')
            return fail("a value's name is not followed by '='");
        std::string_view after;
        std::optional<std::string> data = ReadQuoted(rest.substr(1), after);
        // Nothing may follow the closing quote, not even a blank.
        if (!data || !after.empty()) return fail("a value is not a well-formed quoted string");
        // A name that appears again in the same key replaces the earlier data.
        if (name)
            current->values[*name] = std::move(*data);
        else
            current->defaultValue = std::move(*data);
    }
    root = std::move(tree);
    return true;
}

bool LoadClassesRoot(RegistryKey& root, std::string& error) {
    QFile file(FilePath());
    if (!file.exists()) {
        root = RegistryKey{};
        return true;
    }
    const std::string path = file.fileName().toStdString();
    if (!file.open(QIODevice::ReadOnly)) {
        error = "Cannot read \"" + path + "\": " + file.errorString().toStdString() + ".";
        return false;
    }
    const QByteArray text = file.readAll();
    std::string message;
    if (!ReadClassesRootText(std::string_view(text.constData(), text.size()), root, message)) {
        error = "\"" + path + "\" is malformed: " + message + ".";
        return false;
    }
    return true;
}

bool SaveClassesRoot(const RegistryKey& root, std::string& error) {
    QSaveFile file(FilePath());
    const std::string path = file.fileName().toStdString();
    // Comes before the open, since QSaveFile creates its temporary file in the target's folder,
    // which must exist.
    if (!QDir().mkpath(QFileInfo(file.fileName()).absolutePath())) {
        error = "Cannot create the folder of \"" + path + "\".";
        return false;
    }
    const std::string text =
        WriteClassesRootText(root, QCoreApplication::applicationName().toStdString());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.data(), static_cast<qint64>(text.size()));
        // A failed write needs no check of its own: QSaveFile remembers the error and commit then
        // returns false, leaving the old file in place.
        if (file.commit()) return true;
    }
    error = "Cannot write \"" + path + "\": " + file.errorString().toStdString() + ".";
    return false;
}
