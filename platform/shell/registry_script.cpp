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

// Replaces "%MODULE%" by modulePath and "%%" by '%'.
bool Expand(std::string_view script, std::string_view modulePath, std::string& expanded,
            std::string& error) {
    int line = 1;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '\n') ++line;
        if (script[i] != '%') {
            expanded += script[i];
            continue;
        }
        const std::size_t close = script.find('%', i + 1);
        if (close == std::string_view::npos) {
            error = AtLine(line, "a '%' is not closed");
            return false;
        }
        const std::string_view name = script.substr(i + 1, close - i - 1);
        if (!name.empty() && !SameName(name, "MODULE")) {
            error = AtLine(line, "the replacement %" + std::string(name) + "% is unknown");
            return false;
        }
        expanded += name.empty() ? std::string_view("%") : modulePath;
        i = close;
    }
    return true;
}

struct Token {
    std::string text;
    bool quoted = false;
    int line = 0;
};

// Splits the script at white space; a quoted token keeps blanks and braces as text.
bool Tokenize(std::string_view text, std::vector<Token>& tokens, std::string& error) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        if (blank(text[i])) {
            if (text[i++] == '\n') ++line;
            continue;
        }
        Token token{{}, text[i] == '\'', line};
        if (!token.quoted) {
            while (i < text.size() && !blank(text[i])) token.text += text[i++];
        } else {
            for (++i;; ++i) {
                if (i == text.size()) {
                    error = AtLine(token.line, "a quoted name or value is not closed");
                    return false;
                }
                if (text[i] == '\'' && (i + 1 == text.size() || text[i + 1] != '\'')) break;
                if (text[i] == '\'') ++i;  // two apostrophes stand for one
                if (text[i] == '\n') ++line;
                token.text += text[i];
            }
            ++i;
        }
        tokens.push_back(std::move(token));
    }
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
        while (!AtEnd()) {
            const Token& name = Next();
            if (name.quoted ||
                !(SameName(name.text, "HKCR") || SameName(name.text, "HKEY_CLASSES_ROOT")))
                return Fail(name.line, "'" + name.text + "' is not a root key here (only HKCR)");
            if (!Expect("{")) return false;
            while (!Peek("}")) {
                if (AtEnd()) return Fail(LastLine(), "the root key's '{' is not closed");
                if (!ReadKey(root)) return false;
            }
            Next();
        }
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    // [NoRemove] name [= s value] [{ (val name = s value | key)... }], applied under parent.
    bool ReadKey(RegistryKey& parent) {
        const Token* name = &Next();
        if (IsWord(*name, "ForceRemove") || IsWord(*name, "Delete"))
            return Fail(name->line,
                        "the flag '" + name->text + "' is not supported (only NoRemove)");
        const bool noRemove = IsWord(*name, "NoRemove");
        if (noRemove) {
            if (AtEnd()) return Fail(name->line, "a key flag is not followed by a name");
            name = &Next();
        }
        if (!ValidName(*name)) return false;
        if (name->text.find('\\') != std::string::npos)
            return Fail(name->line, "the key name '" + name->text + "' holds a backslash");

        RegistryKey scratch;
        RegistryKey* key = &scratch;
        const auto found = parent.subkeys.find(name->text);
        if (register_)
            key = &parent.subkeys[name->text];
        else if (noRemove && found != parent.subkeys.end())
            key = &found->second;
        if (Peek("=")) {
            Next();
            std::string value;
            if (!ReadStringValue(value)) return false;
            if (register_) key->defaultValue = std::move(value);
        }
        if (Peek("{")) {
            Next();
            while (!Peek("}")) {
                if (AtEnd())
                    return Fail(LastLine(), "the '{' of key '" + name->text + "' is not closed");
                if (!(Peek("val") ? ReadNamedValue(*key) : ReadKey(*key))) return false;
            }
            Next();
        }
        if (!register_ && !noRemove) parent.subkeys.erase(name->text);
        return true;
    }

    // val name = s value
    bool ReadNamedValue(RegistryKey& key) {
        const int line = Next().line;
        if (AtEnd()) return Fail(line, "'val' is not followed by a name");
        const Token& name = Next();
        std::string value;
        if (!ValidName(name) || !Expect("=") || !ReadStringValue(value)) return false;
        // The script's spelling of the name replaces an older one.
        key.values.erase(name.text);
        if (register_) key.values.emplace(name.text, std::move(value));
        return true;
    }

    // After '=': the type letter, which must be s, and the value.
    bool ReadStringValue(std::string& value) {
        if (AtEnd()) return Fail(LastLine(), "'=' is not followed by a value type");
        const Token& type = Next();
        if (!IsWord(type, "s"))
            return Fail(type.line,
                        "the value type '" + type.text + "' is not supported (only s, a string)");
        if (AtEnd()) return Fail(type.line, "a value type is not followed by its value");
        const Token& data = Next();
        if (IsPunctuation(data))
            return Fail(data.line, "'" + data.text + "' stands where a value belongs");
        value = data.text;
        return true;
    }

    bool ValidName(const Token& token) {
        if (IsPunctuation(token))
            return Fail(token.line, "'" + token.text + "' stands where a name belongs");
        if (token.text.empty()) return Fail(token.line, "a name is empty");
        if (token.text.find_first_of("\r\n") != std::string::npos)
            return Fail(token.line, "a name spans lines");
        return true;
    }

    bool Expect(std::string_view punctuation) {
        if (Peek(punctuation)) {
            Next();
            return true;
        }
        return Fail(AtEnd() ? LastLine() : tokens_[position_].line,
                    "'" + std::string(punctuation) + "' is missing");
    }

    // True when token is word unquoted, in any case.
    static bool IsWord(const Token& token, std::string_view word) {
        return !token.quoted && SameName(token.text, word);
    }
    static bool IsPunctuation(const Token& token) {
        return IsWord(token, "{") || IsWord(token, "}") || IsWord(token, "=");
    }
    bool Peek(std::string_view word) const { return !AtEnd() && IsWord(tokens_[position_], word); }
    bool AtEnd() const { return position_ == tokens_.size(); }
    const Token& Next() { return tokens_[position_++]; }
    int LastLine() const { return tokens_.empty() ? 1 : tokens_.back().line; }
    bool Fail(int line, std::string_view what) {
        error_ = AtLine(line, what);
        return false;
    }

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
    bool register_;
    std::string error_;
};

}  // namespace

bool ApplyRegistryScript(std::string_view script, bool bRegister, std::string_view modulePath,
                         RegistryKey& root, std::string& error) {
    std::string expanded;
    std::vector<Token> tokens;
    if (!Expand(script, modulePath, expanded, error) || !Tokenize(expanded, tokens, error))
        return false;
    ScriptReader reader(std::move(tokens), bRegister);
    RegistryKey applied = root;
    if (!reader.ReadRoots(applied)) {
        error = reader.Error();
        return false;
    }
    root = std::move(applied);
    return true;
}
