// Run-time classes and dynamic creation: a class record with the class's name, size, schema
// and creation function, and a registry that finds the record of a creatable class by name.
//
//     class CMainFrame : public CFrameWnd { DECLARE_DYNCREATE(CMainFrame) ... };
//     IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
//     CObject* frame = RUNTIME_CLASS(CMainFrame)->CreateObject();
#pragma once

#include "platform/dialog/framework_types.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                     // 0xFFFF: not serialisable by schema
    CObject* (*m_pfnCreateObject)();    // nullptr for a class that is not creatable
    const CRuntimeClass* m_pBaseClass;  // nullptr for CObject

    // A new object of the class on the heap, owned by the caller; nullptr for a class without
    // a creation function.
    CObject* CreateObject() const;
    // TRUE when this class is base or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    // The creatable class registered under that name; nullptr when there is none.
    static const CRuntimeClass* FromName(const char* className);
};

// The root of the classes that carry run-time class information.
class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;
};

// Enters a creatable class into the registry that FromName searches.
struct RuntimeClassRegistration {
    explicit RuntimeClassRegistration(const CRuntimeClass* runtimeClass);
};

inline constexpr UINT kNoSchema = 0xFFFF;

#define RUNTIME_CLASS(className) (&className::class##className)

#define DECLARE_DYNAMIC(className)               \
public:                                          \
    static const CRuntimeClass class##className; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(className) \
    DECLARE_DYNAMIC(className)       \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(className, baseClassName, createFunction)                         \
    const CRuntimeClass className::class##className = {                                          \
        #className, sizeof(className), kNoSchema, createFunction, RUNTIME_CLASS(baseClassName)}; \
    const CRuntimeClass* className::GetRuntimeClass() const { return RUNTIME_CLASS(className); }

#define IMPLEMENT_DYNAMIC(className, baseClassName) \
    IMPLEMENT_RUNTIMECLASS(className, baseClassName, nullptr)

#define IMPLEMENT_DYNCREATE(className, baseClassName)                         \
    CObject* className::CreateObject() { return new className; }              \
    IMPLEMENT_RUNTIMECLASS(className, baseClassName, className::CreateObject) \
    static const RuntimeClassRegistration registration##className(RUNTIME_CLASS(className));
