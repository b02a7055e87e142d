// COM's start and stop, the module object, and registration through the registry script.
#include "platform/shell/com_module.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cassert>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/shell/config_store.h"
#include "platform/shell/registry_script.h"

namespace {

int initializationCount = 0;

void ReportError(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), text.c_str());
}

// No type-library format is read here, and a program file never holds one: a library found
// beside the program is said aloud, none found (the normal case) is not.
HRESULT ReportUnreadableTypeLibrary() {
    const std::string beside =
        std::filesystem::path(ModuleFileName()).replace_extension(".tlb").string();
    std::error_code ignored;
    if (std::filesystem::exists(beside, ignored))
        ReportError("the type library \"" + beside +
                    "\" is not read: type libraries are not supported here");
    return S_OK;
}

}  // namespace

HRESULT CoInitialize(void* reserved) {
    assert(reserved == nullptr);
    (void)reserved;
    return initializationCount++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    assert(initializationCount > 0 && "CoUninitialize without a matching CoInitialize");
    if (initializationCount > 0) --initializationCount;
}

DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }

std::string ModuleFileName() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

HRESULT CComModule::Init(const ComClassEntry* classTable, HINSTANCE instance) {
    if (classTable && classTable->name) return E_NOTIMPL;
    m_hInst = instance;
    return S_OK;
}

HRESULT CComModule::UpdateRegistryFromResource(UINT resourceId, BOOL bRegister) {
    std::string quoted;
    for (const char c : ModuleFileName())
        quoted += (c == '\'') ? std::string("''") : std::string(1, c);
    const std::string name = "REGISTRY resource " + std::to_string(resourceId);
    const RawResource* script = FindRawResource(m_hInst, "REGISTRY", resourceId);
    RegistryKey root;
    std::string error;
    if (script == nullptr) {
        error = "the " + name + " is missing";
    } else if (LoadClassesRoot(root, error)) {
        std::string scriptError;
        if (!ApplyRegistryScript(script->data, bRegister != FALSE, quoted, root, scriptError))
            error = "the " + name + " is malformed: " + scriptError;
        else if (SaveClassesRoot(root, error))
            return S_OK;
    }
    ReportError(error);
    return E_FAIL;
}

HRESULT CComModule::RegisterServer(BOOL bRegTypeLib) {
    return bRegTypeLib ? ReportUnreadableTypeLibrary() : S_OK;
}

HRESULT CComModule::UnregisterServer(BOOL bUnRegTypeLib) {
    return bUnRegTypeLib ? ReportUnreadableTypeLibrary() : S_OK;
}
