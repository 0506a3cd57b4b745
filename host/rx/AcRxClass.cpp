/*
 * Builds, registers and destroys run-time class descriptors. newAcRxClass looks up the parent by
 * name in the class dictionary, makes a descriptor that points to it and stores it under its own
 * name; deleteAcRxClass undoes this. The parent pointers form the chain that isDerivedFrom climbs,
 * so a parent has to be registered before its children and must outlive them.
 */
#include "host/rx/AcRxClass.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/rx/AcRxDictionary.h"

ACRX_DEFINE_MEMBERS(AcRxClass, AcRxObject)

AcRxClass::AcRxClass(const char* name, AcRxClass* parent, int dwgVersion, int maintenanceVersion,
                     int proxyFlags, AcRxPseudoConstructor constructor, const char* dxfName,
                     const char* appName)
    : m_name(name ? name : ""),
      m_dxfName(dxfName ? dxfName : ""),
      m_appName(appName ? appName : ""),
      m_parent(parent),
      m_dwgVersion(dwgVersion),
      m_maintenanceVersion(maintenanceVersion),
      m_proxyFlags(proxyFlags),
      m_constructor(constructor) {}

// Climbs from this class to the root comparing addresses, so a class counts as derived from
// itself.
bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
    if (!other) return false;
    for (const AcRxClass* c = this; c; c = c->m_parent)
        if (c == other) return true;
    return false;
}

Acad::ErrorStatus AcRxClass::getClassVersion(int& dwgVersion, int& maintenanceVersion) const {
    dwgVersion = m_dwgVersion;
    maintenanceVersion = m_maintenanceVersion;
    return Acad::eOk;
}

namespace {
// The constant initialiser makes the counter ready before any static constructor runs.
std::uint64_t s_deletions = 0;
}

AcRxClass::~AcRxClass() { ++s_deletions; }

std::uint64_t AcRxClass::deletionCount() { return s_deletions; }

AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor constructor,
                        const char* dxfName, const char* appName) {
    if (!className || !*className) return nullptr;
    AcRxDictionary* classes = acrxClassDictionary();
    AcRxClass* parent = nullptr;
    // A null or empty parent name makes a root class; a parent that is not registered fails before
    // anything is allocated.
    if (parentClassName && *parentClassName) {
        parent = static_cast<AcRxClass*>(classes->at(parentClassName));
        if (!parent) return nullptr;
    }
    // Registering a name again hands back the first descriptor and ignores the new versions,
    // flags, constructor and DXF name.
    if (auto* existing = static_cast<AcRxClass*>(classes->at(className)))
        return existing->myParent() == parent ? existing : nullptr;
    auto* cls = new AcRxClass(className, parent, dwgVersion, maintenanceVersion, proxyFlags,
                              constructor, dxfName, appName);
    classes->atPut(className, cls);
    return cls;
}

void deleteAcRxClass(AcRxClass* cls) {
    if (!cls) return;
    AcRxDictionary* classes = acrxClassDictionary();
    // The entry goes only if it holds this very descriptor, so one that was never entered cannot
    // remove another class of the same name. This has to precede the delete, since name() points
    // into the descriptor.
    if (classes->at(cls->name()) == cls) classes->remove(cls->name());
    delete cls;
}

void acrx_abort(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::fputs("\nFatal error: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputs("\n", stderr);
    va_end(args);
    // abort() need not flush stdio buffers, so pending output of all streams is written first.
    std::fflush(nullptr);
    std::abort();
}
