/*
 * Answers class questions at run time by walking CRuntimeClass records linked through
 * m_pBaseClass, and finds them by name in one list that the registration objects fill and empty.
 */
#include "host/mfc/core/CObject.h"

#include <cstring>
#include <vector>

namespace {

// Built on first use, because registrations run during the static initialization of other source
// files; it therefore also outlives them.
std::vector<const CRuntimeClass*>& registeredClasses() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

}  // namespace

// The null base ends the chain; this record is not registered, so FromName matches it separately.
const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                             nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// A class counts as derived from itself.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    if (!base) return FALSE;
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base) return TRUE;
    return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
    if (!className) return nullptr;
    if (std::strcmp(className, "CObject") == 0) return &CObject::classCObject;
    // Latest registration first: a module loaded again replaces its classes.
    auto& classes = registeredClasses();
    for (auto it = classes.rbegin(); it != classes.rend(); ++it)
        if (std::strcmp((*it)->m_lpszClassName, className) == 0) return *it;
    return nullptr;
}

CRuntimeClassRegistration::CRuntimeClassRegistration(const CRuntimeClass* cls) : m_class(cls) {
    registeredClasses().push_back(cls);
}

// Removes by address, not by name, so an equally named class from another module stays findable.
CRuntimeClassRegistration::~CRuntimeClassRegistration() {
    auto& classes = registeredClasses();
    for (auto it = classes.begin(); it != classes.end(); ++it)
        if (*it == m_class) {
            classes.erase(it);
            break;
        }
}

CObject* AfxDynamicDownCast(CRuntimeClass* cls, CObject* object) {
    return object && object->IsKindOf(cls) ? object : nullptr;
}
