// Writing and reading the file form of a registry hive.
#include "platform/shell/registry_text.h"

#include <optional>

namespace {

// Turns a tree of keys into text and back, with one section per key and one line per value.
// WriteRegistryText walks the tree through AppendKey; ReadRegistryText goes line by line and
// remembers the key whose section it is in. AppendQuoted and ReadQuoted mirror each other: line
// feeds, carriage returns, quotes and backslashes are escaped, so a value stays on one line, and
// an escape added to one must be added to the other.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    out += '"';
}

void AppendKey(std::string& out, const std::string& path, const RegistryKey& key) {
    // The section is written even for a key without values or subkeys, so that the key is there
    // again after reading.
    out += '[';
    out += path;
    out += "]\n";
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
    for (const auto& [name, subkey] : key.subkeys) AppendKey(out, path + '\\' + name, subkey);
}

// Reads a quoted string at the start of text; returns its contents and sets rest to what
// follows the closing quote, or nothing when the string is not well formed.
std::optional<std::string> ReadQuoted(std::string_view text, std::string_view& rest) {
    if (text.empty() || text.front() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            rest = text.substr(i + 1);
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps to the escaped character; a backslash at the very end has none, and the string is
        // refused.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// Follows path from root and creates the keys that are missing: for A\B it enters or makes A, cuts
// off the first two characters, then does the same for B and returns it. Existing keys are reused,
// so two sections with the same path fill one key.
RegistryKey& CreateKeyPath(RegistryKey& root, std::string_view path) {
    RegistryKey* key = &root;
    while (true) {
        const std::size_t separator = path.find('\\');
        const std::string_view name = path.substr(0, separator);
        auto found = key->subkeys.find(name);
        if (found == key->subkeys.end())
            found = key->subkeys.emplace(std::string(name), RegistryKey{}).first;
        key = &found->second;
        if (separator == std::string_view::npos) return *key;
        path.remove_prefix(separator + 1);
    }
}

bool ValidKeyPath(std::string_view path) {
    // CreateKeyPath would make a key with an empty name out of a leading, trailing or doubled
    // backslash, so such paths are refused beforehand.
    if (path.empty() || path.front() == '\\' || path.back() == '\\') return false;
    return path.find("\\\\") == std::string_view::npos;
}

}  // namespace

std::string WriteRegistryText(const RegistryKey& root, std::string_view comment) {
    std::string out;
    while (!comment.empty()) {
        const std::size_t end = comment.find('\n');
        // The semicolon is what makes ReadRegistryText skip the line, so each line of the comment
        // needs its own.
        out += "; ";
        out += comment.substr(0, end);
        out += '\n';
        // npos + 1 wraps to 0, which would start the same text again without end, hence the
        // separate case for the last line.
        comment = end == std::string_view::npos ? std::string_view{} : comment.substr(end + 1);
    }
    // The root has no name and gets no section of its own; the text begins with its subkeys.
    for (const auto& [name, key] : root.subkeys) AppendKey(out, name, key);
    return out;
}

bool ReadRegistryText(std::string_view text, RegistryKey& root, std::string& error) {
    // Filled in place of root, which is replaced only after the last line was accepted; on failure
    // the caller's tree stays as it was.
    RegistryKey tree;
    RegistryKey* current = nullptr;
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
        // Accepts files with CR LF line ends. No data is lost, as a carriage return inside a value
        // is written as an escape.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;

        if (line.front() == '[') {
            if (line.back() != ']') return fail("a key's section does not end in ']'");
            // The line has at least two characters here, since a lone '[' fails the check for ']',
            // so size() - 2 cannot wrap. For "[]" the path is empty and is refused next.
            const std::string_view path = line.substr(1, line.size() - 2);
            if (!ValidKeyPath(path)) return fail("a key's path is empty or has an empty name");
            current = &CreateKeyPath(tree, path);
            continue;
        }
        if (current == nullptr) return fail("a value stands before the first key");

        std::string_view rest;
        // Stays without a value for '@', the default value; a quoted empty name is a different
        // thing and goes into values.
        std::optional<std::string> name;
        if (line.front() == '@') {
            rest = line.substr(1);
        } else {
            name = ReadQuoted(line, rest);
            if (!name) return fail("a value's name is not a well-formed quoted string");
        }
        if (rest.empty() || rest.front() != '=')
            return fail("a value's name is not followed by '='");
        std::string_view after;
        std::optional<std::string> data = ReadQuoted(rest.substr(1), after);
        // Text after the closing quote is refused, even a blank.
        if (!data || !after.empty()) return fail("a value is not a well-formed quoted string");
        if (name)
            current->values[*name] = std::move(*data);
        else
            current->defaultValue = std::move(*data);
    }
    root = std::move(tree);
    return true;
}
