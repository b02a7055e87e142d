// Expanding, parsing and applying registrar scripts.
#include "platform/shell/registry_script.h"

namespace {

std::string LineMessage(int line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

struct Token {
    std::string text;
    bool quoted = false;
    int line = 0;
};

// Splits the script into tokens. A quoted token keeps blanks and braces as text.
bool Tokenize(std::string_view text, std::vector<Token>& tokens, std::string& error) {
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        Token token;
        token.line = line;
        if (c == '\'') {
            token.quoted = true;
            ++i;
            while (true) {
                if (i == text.size()) {
                    error = LineMessage(token.line, "a quoted name or value is not closed");
                    return false;
                }
                if (text[i] == '\'') {
                    if (i + 1 < text.size() && text[i + 1] == '\'') {
                        token.text += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                token.text += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' &&
                   text[i] != '\n')
                token.text += text[i++];
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

class ScriptParser {
public:
    explicit ScriptParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool Parse(RegistryScript& script, std::string& error) {
        RegistryScript parsed;
        while (!AtEnd()) {
            const Token& root = Next();
            if (root.quoted || !(SameRegistryName(root.text, "HKCR") ||
                                 SameRegistryName(root.text, "HKEY_CLASSES_ROOT")))
                return Fail(root.line, "'" + root.text + "' is not a root key here (only HKCR)",
                            error);
            if (!ExpectPunctuation("{", error)) return false;
            while (!PeekPunctuation("}")) {
                if (AtEnd()) return Fail(LastLine(), "the root key's '{' is not closed", error);
                ScriptKey key;
                if (!ParseKey(key, error)) return false;
                parsed.classesRootKeys.push_back(std::move(key));
            }
            Next();
        }
        script = std::move(parsed);
        return true;
    }

private:
    bool ParseKey(ScriptKey& key, std::string& error) {
        const Token* name = &Next();
        if (!name->quoted) {
            if (SameRegistryName(name->text, "NoRemove"))
                key.flag = ScriptKeyFlag::kNoRemove;
            else if (SameRegistryName(name->text, "ForceRemove"))
                key.flag = ScriptKeyFlag::kForceRemove;
            else if (SameRegistryName(name->text, "Delete"))
                key.flag = ScriptKeyFlag::kDelete;
            if (key.flag != ScriptKeyFlag::kNone) {
                if (AtEnd()) return Fail(name->line, "a key flag is not followed by a name", error);
                name = &Next();
            }
        }
        if (!ValidName(*name, error)) return false;
        if (name->text.find('\\') != std::string::npos)
            return Fail(name->line, "the key name '" + name->text + "' holds a backslash", error);
        key.name = name->text;
        if (PeekPunctuation("=")) {
            Next();
            std::string value;
            if (!ParseStringValue(value, error)) return false;
            key.defaultValue = std::move(value);
        }
        if (!PeekPunctuation("{")) return true;
        Next();
        while (!PeekPunctuation("}")) {
            if (AtEnd())
                return Fail(LastLine(), "the '{' of key '" + key.name + "' is not closed", error);
            if (!Peek().quoted && SameRegistryName(Peek().text, "val")) {
                const int line = Next().line;
                if (AtEnd()) return Fail(line, "'val' is not followed by a name", error);
                ScriptValue value;
                const Token& valueName = Next();
                if (!ValidName(valueName, error)) return false;
                value.name = valueName.text;
                if (!ExpectPunctuation("=", error)) return false;
                if (!ParseStringValue(value.data, error)) return false;
                key.values.push_back(std::move(value));
                continue;
            }
            ScriptKey subkey;
            if (!ParseKey(subkey, error)) return false;
            key.subkeys.push_back(std::move(subkey));
        }
        Next();
        return true;
    }

    // After '=': the type letter and the value.
    bool ParseStringValue(std::string& value, std::string& error) {
        if (AtEnd()) return Fail(LastLine(), "'=' is not followed by a value type", error);
        const Token& type = Next();
        if (type.quoted || !SameRegistryName(type.text, "s"))
            return Fail(type.line,
                        "the value type '" + type.text + "' is not supported (only s, a string)",
                        error);
        if (AtEnd()) return Fail(type.line, "a value type is not followed by its value", error);
        const Token& data = Next();
        if (!data.quoted && IsPunctuation(data.text))
            return Fail(data.line, "'" + data.text + "' stands where a value belongs", error);
        value = data.text;
        return true;
    }

    bool ValidName(const Token& token, std::string& error) {
        if (!token.quoted && IsPunctuation(token.text))
            return Fail(token.line, "'" + token.text + "' stands where a name belongs", error);
        if (token.text.empty()) return Fail(token.line, "a name is empty", error);
        if (token.text.find_first_of("\r\n") != std::string::npos)
            return Fail(token.line, "a name spans lines", error);
        return true;
    }

    bool ExpectPunctuation(std::string_view text, std::string& error) {
        if (PeekPunctuation(text)) {
            Next();
            return true;
        }
        const int line = AtEnd() ? LastLine() : Peek().line;
        return Fail(line, "'" + std::string(text) + "' is missing", error);
    }

    static bool IsPunctuation(std::string_view text) {
        return text == "{" || text == "}" || text == "=";
    }
    bool PeekPunctuation(std::string_view text) const {
        return !AtEnd() && !Peek().quoted && Peek().text == text;
    }
    bool AtEnd() const { return position_ == tokens_.size(); }
    const Token& Peek() const { return tokens_[position_]; }
    const Token& Next() { return tokens_[position_++]; }
    int LastLine() const { return tokens_.empty() ? 1 : tokens_.back().line; }
    static bool Fail(int line, const std::string& what, std::string& error) {
        error = LineMessage(line, what);
        return false;
    }

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
};

void RegisterKey(const ScriptKey& key, RegistryKey& parent) {
    if (key.flag == ScriptKeyFlag::kDelete) {
        parent.subkeys.erase(key.name);
        return;
    }
    if (key.flag == ScriptKeyFlag::kForceRemove) parent.subkeys.erase(key.name);
    auto found = parent.subkeys.find(key.name);
    if (found == parent.subkeys.end())
        found = parent.subkeys.emplace(key.name, RegistryKey{}).first;
    RegistryKey& target = found->second;
    if (key.defaultValue) target.defaultValue = key.defaultValue;
    for (const ScriptValue& value : key.values) {
        const auto existing = target.values.find(value.name);
        if (existing != target.values.end()) target.values.erase(existing);
        target.values.emplace(value.name, value.data);
    }
    for (const ScriptKey& subkey : key.subkeys) RegisterKey(subkey, target);
}

void UnregisterKey(const ScriptKey& key, RegistryKey& parent) {
    if (key.flag == ScriptKeyFlag::kDelete) return;
    const auto found = parent.subkeys.find(key.name);
    if (found == parent.subkeys.end()) return;
    if (key.flag != ScriptKeyFlag::kNoRemove) {
        parent.subkeys.erase(found);
        return;
    }
    RegistryKey& target = found->second;
    for (const ScriptValue& value : key.values) target.values.erase(value.name);
    for (const ScriptKey& subkey : key.subkeys) UnregisterKey(subkey, target);
}

}  // namespace

bool ExpandScriptReplacements(std::string_view script,
                              const std::vector<ScriptReplacement>& replacements,
                              std::string& expanded, std::string& error) {
    std::string out;
    int line = 1;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '\n') ++line;
        if (script[i] != '%') {
            out += script[i];
            continue;
        }
        const std::size_t close = script.find('%', i + 1);
        if (close == std::string_view::npos) {
            error = LineMessage(line, "a '%' is not closed");
            return false;
        }
        const std::string_view name = script.substr(i + 1, close - i - 1);
        if (name.empty()) {
            out += '%';
        } else {
            const ScriptReplacement* match = nullptr;
            for (const ScriptReplacement& replacement : replacements)
                if (SameRegistryName(replacement.name, name)) match = &replacement;
            if (match == nullptr) {
                error = LineMessage(line, "the replacement %" + std::string(name) + "% is unknown");
                return false;
            }
            out += match->value;
        }
        i = close;
    }
    expanded = std::move(out);
    return true;
}

bool ParseRegistryScript(std::string_view text, RegistryScript& script, std::string& error) {
    std::vector<Token> tokens;
    if (!Tokenize(text, tokens, error)) return false;
    return ScriptParser(std::move(tokens)).Parse(script, error);
}

void ApplyRegistryScript(const RegistryScript& script, ScriptMode mode, RegistryKey& classesRoot) {
    for (const ScriptKey& key : script.classesRootKeys) {
        if (mode == ScriptMode::kRegister)
            RegisterKey(key, classesRoot);
        else
            UnregisterKey(key, classesRoot);
    }
}
