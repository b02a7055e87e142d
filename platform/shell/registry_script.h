// The registrar's script language: keys under a root, each with an optional flag, an optional
// default value, named values ("val") and subkeys, applied in register or unregister mode.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/registry_tree.h"

// How a key of the script treats an existing key.
enum class ScriptKeyFlag {
    kNone,         // created when registering, removed with its subkeys when unregistering
    kNoRemove,     // created when registering, kept when unregistering
    kForceRemove,  // removed with its subkeys and created anew when registering
    kDelete,       // removed with its subkeys when registering, left alone when unregistering
};

struct ScriptValue {
    std::string name;
    std::string data;
};

struct ScriptKey {
    ScriptKeyFlag flag = ScriptKeyFlag::kNone;
    std::string name;
    std::optional<std::string> defaultValue;
    std::vector<ScriptValue> values;
    std::vector<ScriptKey> subkeys;
};

// A parsed script: the keys it names under the classes root, the only root there is here.
struct RegistryScript {
    std::vector<ScriptKey> classesRootKeys;
};

// A "%NAME%" of the script and the text that stands for it.
struct ScriptReplacement {
    std::string name;
    std::string value;
};

// Replaces each "%NAME%" by its value (names compared without regard to case, "%%" for one
// '%'). Returns false with a message naming the line when a name is unknown or not closed.
bool ExpandScriptReplacements(std::string_view script,
                              const std::vector<ScriptReplacement>& replacements,
                              std::string& expanded, std::string& error);

// Parses an expanded script: tokens separated by white space, names bare or in apostrophes
// (two apostrophes for one), string values only ("= s ..."), roots HKCR or HKEY_CLASSES_ROOT.
// Returns false with a message naming the line on anything else; script is then unchanged.
bool ParseRegistryScript(std::string_view text, RegistryScript& script, std::string& error);

enum class ScriptMode { kRegister, kUnregister };

// Applies a parsed script to the classes root. Registering creates the keys and sets the
// values; unregistering removes the named values and every key not marked NoRemove.
void ApplyRegistryScript(const RegistryScript& script, ScriptMode mode, RegistryKey& classesRoot);
