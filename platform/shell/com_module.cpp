// COM's start and stop, and registration through the registry script.
#include "platform/shell/com_module.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cassert>
#include <cstdio>
#include <filesystem>

#include "platform/shell/classes_root.h"
#include "platform/shell/registry_script.h"

namespace {

// Keeps a process-wide count of starts and carries out registration as one load, change and save
// of the classes root. UpdateRegistryFromResource looks up a script in the instance that Init
// stored, applies it to a tree held in memory and saves the tree only when the whole script went
// through. Init must therefore have stored a valid instance before any registration.
int initializationCount = 0;

void ReportError(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), text.c_str());
}

}  // namespace

HRESULT CoInitialize([[maybe_unused]] void* reserved) {
    assert(reserved == nullptr);
    // The old count decides: the first call sees 0 and gives S_OK, the second sees 1 and gives
    // S_FALSE. FAILED is false for both, and both need their own CoUninitialize.
    return initializationCount++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    assert(initializationCount > 0 && "CoUninitialize without a matching CoInitialize");
    --initializationCount;
}

DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }

std::string ModuleFileName() {
    std::error_code error;
    // The overload with an error code reports a failed read through error instead of throwing, and
    // the caller then gets an empty string.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

HRESULT CComModule::Init(const ComClassEntry* classTable, HINSTANCE instance) {
    // The first entry is enough to tell, since a null name ends the table. A null table counts as
    // empty, and a refusal leaves m_hInst as it was.
    if (classTable && classTable->name) return E_NOTIMPL;
    m_hInst = instance;
    return S_OK;
}

HRESULT CComModule::UpdateRegistryFromResource(UINT resourceId, BOOL bRegister) {
    const std::string name = "REGISTRY resource " + std::to_string(resourceId);
    const RegistryScriptResource* script = FindResource(m_hInst->registryScripts, resourceId);
    RegistryKey root;
    std::string error;
    if (script == nullptr) {
        error = "the " + name + " is missing";
    } else if (LoadClassesRoot(root, error)) {
        std::string scriptError;
        // The script changes only the tree in memory, so one that fails halfway leaves the file
        // untouched.
        if (!ApplyRegistryScript(script->text, bRegister, ModuleFileName(), root, scriptError))
            error = "the " + name + " is malformed: " + scriptError;
        else if (SaveClassesRoot(root, error))
            return S_OK;
    }
    ReportError(error);
    return E_FAIL;
}

HRESULT CComModule::FindNoTypeLibrary() {
    // A program "/opt/x/server" is looked up as "/opt/x/server.tlb"; an extension the program has
    // is replaced.
    const std::filesystem::path beside =
        std::filesystem::path(ModuleFileName()).replace_extension(".tlb");
    std::error_code ignored;
    if (std::filesystem::exists(beside, ignored))
        ReportError("the type library \"" + beside.string() +
                    "\" is not read: type libraries are not supported here");
    // A library that was found is only reported, so registration still succeeds.
    return S_OK;
}
