// Run-time classes: the record through which the framework creates a program's document,
// frame and view without knowing their types.
//
//     class CMainFrame : public CFrameWnd { DECLARE_DYNCREATE(CMainFrame) ... };
//     IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
//     CObject* frame = RUNTIME_CLASS(CMainFrame)->CreateObject();
#pragma once

#include <type_traits>

// The root of the classes the framework creates through their run-time class.
class CObject {
public:
    virtual ~CObject() = default;
};

struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();

    // A new object of the class on the heap, owned by the caller.
    CObject* CreateObject() const { return m_pfnCreateObject(); }
};

#define RUNTIME_CLASS(className) (&className::class##className)

#define DECLARE_DYNCREATE(className)             \
public:                                          \
    static const CRuntimeClass class##className; \
    static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(className, baseClassName)            \
    static_assert(std::is_base_of_v<baseClassName, className>);  \
    CObject* className::CreateObject() { return new className; } \
    const CRuntimeClass className::class##className = {#className, &className::CreateObject};
