// The COM server's module object: its class table, its instance handle, the main thread's
// identifier, and registration through the registrar and the type-library services.
#pragma once

#include <string>

#include "platform/shell/com_runtime.h"
#include "platform/shell/module_resources.h"

// One class a server offers. COM class objects cannot be served on this platform, so a table
// must hold only its terminator (an entry with a null name).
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
    // Takes the class table (terminated by a null name) and the program's resources. A table
    // with entries is refused with E_NOTIMPL, since no class object can be served here.
    HRESULT Init(const ComClassEntry* classTable, HINSTANCE instance);
    // Releases the module's state; Init may follow again.
    void Term();

    // Registers or revokes a class object for every table entry (never any here).
    HRESULT RegisterClassObjects(DWORD context, DWORD flags);
    HRESULT RevokeClassObjects();

    // Has the registrar apply the "REGISTRY" resource of that id in register (TRUE) or
    // unregister (FALSE) mode, with "%MODULE%" standing for the program's path, apostrophes
    // doubled. On failure writes the reason to standard error and returns E_FAIL.
    HRESULT UpdateRegistryFromResource(UINT resourceId, BOOL bRegister);

    // Registers each table entry and, with bRegTypeLib, the type library: from the program's
    // file, otherwise from the same path with ".tlb" for its extension. None ships, so
    // normally nothing is found, and that is not reported.
    HRESULT RegisterServer(BOOL bRegTypeLib);
    HRESULT UnregisterServer(BOOL bUnRegTypeLib);

    const ComClassEntry* m_pObjMap = nullptr;
    HINSTANCE m_hInst = nullptr;
    DWORD m_dwMainThreadID = 0;  // set by the server's start-up from GetCurrentThreadId
    bool m_bInitialized = false;
};

// The running program's full path.
std::string ModuleFileName();

// COM's class-context and registration flags, for the calls above.
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 0x1;
