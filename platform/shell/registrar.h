// The system registrar: applies a program's registrar script (a raw resource) to the
// classes-root file, in register or unregister mode, with "%NAME%" replacements.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/com_runtime.h"
#include "platform/shell/module_resources.h"
#include "platform/shell/registry_script.h"

class CRegistrar {
public:
    // item stands for "%key%" in the scripts applied afterwards; a later item for the same key
    // replaces the earlier one.
    HRESULT AddReplacement(const char* key, const char* item);
    HRESULT ClearReplacements();

    // Finds the resource of that type and id in module, expands, parses and applies it. The
    // classes-root file is written only after the whole script and the old file were read
    // without error. Returns S_OK, or E_FAIL with the reason in LastError().
    HRESULT ResourceRegister(HINSTANCE module, UINT id, const char* type);
    HRESULT ResourceUnregister(HINSTANCE module, UINT id, const char* type);

    // What the last failed call found wrong, naming the resource or file.
    const std::string& LastError() const { return lastError_; }

private:
    HRESULT Apply(HINSTANCE module, UINT id, const char* type, ScriptMode mode);

    std::vector<ScriptReplacement> replacements_;
    std::string lastError_;
};
