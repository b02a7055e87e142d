// Reading registrar scripts and applying them to the classes root.
#include "platform/shell/registry_script.h"

#include <strings.h>

#include <vector>

namespace {

std::string AtLine(int line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

struct Token {
    std::string text;
    bool quoted = false;
    int line = 0;
    bool end = false;  // stands after the last token, for the end of the script
};

// Splits the script at white space; a quoted token keeps blanks and braces as text, and two
// apostrophes in it stand for one. "%MODULE%" becomes modulePath and "%%" one '%'.
bool Tokenize(std::string_view text, std::string_view modulePath, std::vector<Token>& tokens,
              std::string& error) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    int line = 1;
    const auto fail = [&](int at, std::string_view what) {
        error = AtLine(at, what);
        return false;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (blank(text[i])) {
            if (text[i++] == '\n') ++line;
            continue;
        }
        Token token{{}, text[i] == '\'', line};
        if (token.quoted) ++i;
        while (token.quoted || (i < text.size() && !blank(text[i]))) {
            if (i == text.size()) return fail(token.line, "a quoted name or value is not closed");
            if (token.quoted && text[i] == '\'' && text.substr(i, 2) != "''") {
                ++i;
                break;
            }
            if (text[i] == '%') {
                const std::size_t close = text.find('%', i + 1);
                if (close == std::string_view::npos) return fail(line, "a '%' is not closed");
                const std::string_view name = text.substr(i + 1, close - i - 1);
                if (!name.empty() && !SameName(name, "MODULE"))
                    return fail(line, "the replacement %" + std::string(name) + "% is unknown");
                token.text += name.empty() ? std::string_view("%") : modulePath;
                i = close + 1;
                continue;
            }
            if (token.quoted && text[i] == '\'') ++i;
            if (text[i] == '\n') ++line;
            token.text += text[i++];
        }
        tokens.push_back(std::move(token));
    }
    tokens.push_back({{}, false, tokens.empty() ? 1 : tokens.back().line, true});
    return true;
}

// Reads the keys of a script and applies each as it is read. A key that is not to be changed
// is still read in full, into a scratch key, so that a malformed script is refused whole.
class ScriptReader {
public:
    ScriptReader(std::vector<Token> tokens, bool bRegister)
        : tokens_(std::move(tokens)), register_(bRegister) {}

    // (HKCR { key... })...
    bool ReadRoots(RegistryKey& root) {
        while (!Current().end) {
            if (!Accept("HKCR") && !Accept("HKEY_CLASSES_ROOT")) return Refuse("the root key HKCR");
            if (!ReadBody(root, false)) return false;
        }
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    // { (key | val name = s value)... }, named values only where values is true.
    bool ReadBody(RegistryKey& key, bool values) {
        if (!Accept("{")) return Refuse("'{'");
        while (!Accept("}")) {
            if (Current().end) return Refuse("'}'");
            if (!(values && Accept("val") ? ReadNamedValue(key) : ReadKey(key))) return false;
        }
        return true;
    }

    // [NoRemove] name [= s value] [body], applied under parent.
    bool ReadKey(RegistryKey& parent) {
        if (IsWord(Current(), "ForceRemove") || IsWord(Current(), "Delete"))
            return Fail(Current(),
                        "the flag '" + Current().text + "' is not supported (only NoRemove)");
        const bool noRemove = Accept("NoRemove");
        const Token& nameToken = Current();
        std::string name;
        if (!ReadText(name, "a name")) return false;
        if (name.find('\\') != std::string::npos)
            return Fail(nameToken, "the key name '" + name + "' holds a backslash");

        RegistryKey scratch;
        RegistryKey* key = &scratch;
        const auto found = parent.subkeys.find(name);
        if (register_)
            key = &parent.subkeys[name];
        else if (noRemove && found != parent.subkeys.end())
            key = &found->second;
        std::string value;
        if (Accept("=")) {
            if (!ReadStringValue(value)) return false;
            if (register_) key->defaultValue = std::move(value);
        }
        if (IsWord(Current(), "{") && !ReadBody(*key, true)) return false;
        if (!register_ && !noRemove) parent.subkeys.erase(name);
        return true;
    }

    // (after val) name = s value
    bool ReadNamedValue(RegistryKey& key) {
        std::string name;
        std::string value;
        if (!ReadText(name, "a name")) return false;
        if (!Accept("=")) return Refuse("'='");
        if (!ReadStringValue(value)) return false;
        // The script's spelling of the name replaces an older one.
        key.values.erase(name);
        if (register_) key.values.emplace(name, std::move(value));
        return true;
    }

    // (after =) s value
    bool ReadStringValue(std::string& value) {
        return Accept("s") ? ReadText(value, "a value") : Refuse("the value type s");
    }

    // The current token as a name or a value; a name is neither empty nor spans lines.
    bool ReadText(std::string& text, std::string_view what) {
        const Token& token = Current();
        if (token.end || IsWord(token, "{") || IsWord(token, "}") || IsWord(token, "="))
            return Refuse(what);
        if (what == "a name" && token.text.empty()) return Fail(token, "a name is empty");
        if (what == "a name" && token.text.find_first_of("\r\n") != std::string::npos)
            return Fail(token, "a name spans lines");
        text = token.text;
        ++position_;
        return true;
    }

    const Token& Current() const { return tokens_[position_]; }
    // Moves past the current token when it is word, unquoted, in any case.
    bool Accept(std::string_view word) {
        if (!IsWord(Current(), word)) return false;
        ++position_;
        return true;
    }
    static bool IsWord(const Token& token, std::string_view word) {
        return !token.quoted && !token.end && SameName(token.text, word);
    }
    bool Refuse(std::string_view expected) {
        const Token& token = Current();
        return Fail(token, (token.end ? "the end of the script" : "'" + token.text + "'") +
                               " stands where " + std::string(expected) + " belongs");
    }
    bool Fail(const Token& at, std::string_view what) {
        error_ = AtLine(at.line, what);
        return false;
    }

    std::vector<Token> tokens_;  // the last one the end
    std::size_t position_ = 0;
    bool register_;
    std::string error_;
};

}  // namespace

bool ApplyRegistryScript(std::string_view script, bool bRegister, std::string_view modulePath,
                         RegistryKey& root, std::string& error) {
    std::vector<Token> tokens;
    if (!Tokenize(script, modulePath, tokens, error)) return false;
    ScriptReader reader(std::move(tokens), bRegister);
    RegistryKey applied = root;
    if (!reader.ReadRoots(applied)) {
        error = reader.Error();
        return false;
    }
    root = std::move(applied);
    return true;
}
