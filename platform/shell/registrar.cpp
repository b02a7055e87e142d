// Applying registrar scripts to the classes-root file.
#include "platform/shell/registrar.h"

#include "platform/shell/classes_root_store.h"

// Turns a script resource into changes of the classes-root file. Replacements are gathered first
// and stay for later scripts until cleared; both Resource calls then go through Apply, which
// expands and parses the script, loads the tree, changes it in memory and saves it. A failure in
// an earlier step returns before the save.
HRESULT CRegistrar::AddReplacement(const char* key, const char* item) {
    for (ScriptReplacement& replacement : replacements_) {
        if (SameRegistryName(replacement.name, key)) {
            replacement.value = item;
            return S_OK;
        }
    }
    replacements_.push_back({key, item});
    return S_OK;
}

HRESULT CRegistrar::ClearReplacements() {
    replacements_.clear();
    return S_OK;
}

HRESULT CRegistrar::ResourceRegister(HINSTANCE module, UINT id, const char* type) {
    return Apply(module, id, type, ScriptMode::kRegister);
}

HRESULT CRegistrar::ResourceUnregister(HINSTANCE module, UINT id, const char* type) {
    return Apply(module, id, type, ScriptMode::kUnregister);
}

HRESULT CRegistrar::Apply(HINSTANCE module, UINT id, const char* type, ScriptMode mode) {
    const std::string name = std::string(type) + " resource " + std::to_string(id);
    const RawResource* resource = FindRawResource(module, type, id);
    if (resource == nullptr) {
        lastError_ = "the " + name + " is missing";
        return E_FAIL;
    }
    std::string expanded;
    std::string error;
    RegistryScript script;
    // Parsing runs only after a successful expansion, so error holds the message of whichever step
    // failed.
    if (!ExpandScriptReplacements(resource->data, replacements_, expanded, error) ||
        !ParseRegistryScript(expanded, script, error)) {
        lastError_ = "the " + name + " is malformed: " + error;
        return E_FAIL;
    }
    RegistryKey classesRoot;
    QString fileError;
    if (!LoadClassesRoot(classesRoot, fileError)) {
        lastError_ = fileError.toStdString();
        return E_FAIL;
    }
    ApplyRegistryScript(script, mode, classesRoot);
    if (!SaveClassesRoot(classesRoot, fileError)) {
        lastError_ = fileError.toStdString();
        return E_FAIL;
    }
    // lastError_ is not cleared on success, so it means something only after E_FAIL.
    return S_OK;
}
