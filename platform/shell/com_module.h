// COM on this platform, which has none: a balanced start and stop, and the module object of a
// server that offers no classes, whose registration applies its registrar script to the
// classes-root file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/shell/module_resources.h"

using HRESULT = std::int32_t;
using DWORD = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 0x1;

// S_OK on the first call, S_FALSE on every further one before the matching CoUninitialize.
HRESULT CoInitialize(void* reserved);
// More calls than CoInitialize had are a programming error (asserted).
void CoUninitialize();

DWORD GetCurrentThreadId();

// The running program's full path; empty when the system does not tell it.
std::string ModuleFileName();

// One class a server offers; a table ends in an entry with a null name.
struct ComClassEntry {
    const char* name;
};

#define BEGIN_OBJECT_MAP(table) static const ComClassEntry table[] = {
#define END_OBJECT_MAP() \
    { nullptr }          \
    }                    \
    ;

class CComModule {
public:
    // No class object can be served here: a table with entries is refused with E_NOTIMPL.
    HRESULT Init(const ComClassEntry* classTable, HINSTANCE instance);
    // Without class objects, locks or heaps there is nothing to register or free.
    void Term() {}
    HRESULT RegisterClassObjects(DWORD, DWORD) { return S_OK; }
    HRESULT RevokeClassObjects() { return S_OK; }

    // Applies the registrar script of that id to the classes-root file, registering (TRUE) or
    // unregistering, with "%MODULE%" standing for the program's path. On failure writes the
    // reason to standard error and returns E_FAIL.
    HRESULT UpdateRegistryFromResource(UINT resourceId, BOOL bRegister);

    // The server's classes (none) and, with the flag, its type library, which none ships.
    HRESULT RegisterServer(BOOL bRegTypeLib) { return bRegTypeLib ? FindNoTypeLibrary() : S_OK; }
    HRESULT UnregisterServer(BOOL bUnRegTypeLib) {
        return bUnRegTypeLib ? FindNoTypeLibrary() : S_OK;
    }

    HINSTANCE m_hInst = nullptr;
    DWORD m_dwMainThreadID = 0;

private:
    // No type-library format is read here: a library found beside the program, with the
    // extension ".tlb", is said aloud.
    static HRESULT FindNoTypeLibrary();
};
