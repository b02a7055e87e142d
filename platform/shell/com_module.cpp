// The module object, the registrar's use and the type-library look-up.
#include "platform/shell/com_module.h"

#include <QCoreApplication>
#include <cassert>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/shell/registrar.h"

namespace {

bool TableHasEntries(const ComClassEntry* table) { return table && table->name != nullptr; }

// The type library's second place: the program's path with ".tlb" as its extension.
std::string TypeLibraryFileBesideModule(const std::string& module) {
    return std::filesystem::path(module).replace_extension(".tlb").string();
}

// No type-library format is read here, and a program file never holds one: a library found
// beside the program is said aloud, none found (the normal case) is not.
void ReportUnreadableTypeLibrary(const std::string& module) {
    const std::string beside = TypeLibraryFileBesideModule(module);
    std::error_code ignored;
    if (std::filesystem::exists(beside, ignored))
        std::fprintf(stderr,
                     "%s: the type library \"%s\" is not read: type libraries are not "
                     "supported here\n",
                     qPrintable(QCoreApplication::applicationName()), beside.c_str());
}

}  // namespace

std::string ModuleFileName() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

HRESULT CComModule::Init(const ComClassEntry* classTable, HINSTANCE instance) {
    if (TableHasEntries(classTable)) return E_NOTIMPL;
    m_pObjMap = classTable;
    m_hInst = instance;
    m_bInitialized = true;
    return S_OK;
}

void CComModule::Term() {
    m_pObjMap = nullptr;
    m_bInitialized = false;
}

HRESULT CComModule::RegisterClassObjects(DWORD context, DWORD flags) {
    (void)context;
    (void)flags;
    return TableHasEntries(m_pObjMap) ? E_NOTIMPL : S_OK;
}

HRESULT CComModule::RevokeClassObjects() { return S_OK; }

HRESULT CComModule::UpdateRegistryFromResource(UINT resourceId, BOOL bRegister) {
    const std::string module = ModuleFileName();
    std::string quoted;
    for (const char c : module) quoted += (c == '\'') ? std::string("''") : std::string(1, c);
    CRegistrar registrar;
    registrar.AddReplacement("Module", quoted.c_str());
    const HRESULT result = bRegister
                               ? registrar.ResourceRegister(m_hInst, resourceId, "REGISTRY")
                               : registrar.ResourceUnregister(m_hInst, resourceId, "REGISTRY");
    if (FAILED(result))
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     registrar.LastError().c_str());
    return result;
}

HRESULT CComModule::RegisterServer(BOOL bRegTypeLib) {
    assert(!TableHasEntries(m_pObjMap));
    if (bRegTypeLib) ReportUnreadableTypeLibrary(ModuleFileName());
    return S_OK;
}

HRESULT CComModule::UnregisterServer(BOOL bUnRegTypeLib) {
    assert(!TableHasEntries(m_pObjMap));
    if (bUnRegTypeLib) ReportUnreadableTypeLibrary(ModuleFileName());
    return S_OK;
}
