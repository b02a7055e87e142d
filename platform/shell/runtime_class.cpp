// The class records' operations and the registry of creatable classes.
#include "platform/shell/runtime_class.h"

#include <cstring>
#include <vector>

namespace {

// A function-local static is constructed on first use, so registration objects in other source
// files can add to it during static initialization, whatever order those files are initialized in.
std::vector<const CRuntimeClass*>& CreatableClasses() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), kNoSchema, nullptr,
                                             nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

// Records are compared by address, not by name. A class counts as derived from itself, and a null
// base gives FALSE because the walk stops before comparing null.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
        if (c == base) return TRUE;
    return FALSE;
}

// The match is case-sensitive; of two classes registered under one name, the earlier is found.
const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
    for (const CRuntimeClass* c : CreatableClasses())
        if (std::strcmp(c->m_lpszClassName, className) == 0) return c;
    return nullptr;
}

RuntimeClassRegistration::RuntimeClassRegistration(const CRuntimeClass* runtimeClass) {
    CreatableClasses().push_back(runtimeClass);
}
