// Run-time classes: how the document template creates a program's document, frame and view
// without knowing their types.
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
    CObject* (*CreateObject)();  // a new object of the class on the heap, owned by the caller
};

template <typename T>
inline constexpr CRuntimeClass kRuntimeClassOf = {[]() -> CObject* { return new T; }};

#define RUNTIME_CLASS(className) (&kRuntimeClassOf<className>)

// The run-time class is made where RUNTIME_CLASS names it, so the class declares nothing.
#define DECLARE_DYNCREATE(className)
#define IMPLEMENT_DYNCREATE(className, baseClassName) \
    static_assert(std::is_base_of_v<baseClassName, className>);
