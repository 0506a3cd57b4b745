#pragma once
#include <cstdint>
#include <string>

#include "host/rx/AcRxObject.h"

using AcRxPseudoConstructor = AcRxObject* (*)();

// A run-time class descriptor: name, parent and DXF identity of a class.
class AcRxClass : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcRxClass)
public:
    AcRxClass(const char* name, AcRxClass* parent, int dwgVersion = 0, int maintenanceVersion = 0,
              int proxyFlags = 0, AcRxPseudoConstructor constructor = nullptr,
              const char* dxfName = nullptr, const char* appName = nullptr);

    ~AcRxClass() override;

    // How many class descriptors were deleted so far. A new descriptor may
    // be made where a deleted one was, so what is kept by descriptor address
    // is stale once this changes.
    static std::uint64_t deletionCount();

    const char* name() const { return m_name.c_str(); }
    const char* appName() const { return m_appName.c_str(); }
    const char* dxfName() const { return m_dxfName.c_str(); }
    AcRxClass* myParent() const { return m_parent; }
    bool isDerivedFrom(const AcRxClass* other) const;
    Acad::ErrorStatus getClassVersion(int& dwgVersion, int& maintenanceVersion) const;
    int proxyFlags() const { return m_proxyFlags; }
    AcRxObject* create() const { return m_constructor ? m_constructor() : nullptr; }

private:
    std::string m_name;
    std::string m_dxfName;
    std::string m_appName;
    AcRxClass* m_parent;
    int m_dwgVersion;
    int m_maintenanceVersion;
    int m_proxyFlags;
    AcRxPseudoConstructor m_constructor;
};

// Creates a class, enters it in the class dictionary and returns it. A class of
// the same name already registered is returned instead when it has the same
// parent; otherwise nothing is entered and null is returned.
AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int dwgVersion = 0,
                        int maintenanceVersion = 0, int proxyFlags = 0,
                        AcRxPseudoConstructor constructor = nullptr, const char* dxfName = nullptr,
                        const char* appName = nullptr);
// Removes a class from the class dictionary and deletes it (module unload).
void deleteAcRxClass(AcRxClass* cls);

// Stops the process with a message, as the host does on a fatal module error.
[[noreturn]] void acrx_abort(const char* format, ...);

// Defines the members declared by ACRX_DECLARE_MEMBERS for a host class.
#define ACRX_DEFINE_MEMBERS_EX(CLASS, PARENT, DXFNAME, APPNAME, CONSTRUCTOR)                    \
    AcRxClass* CLASS::desc() {                                                                  \
        static AcRxClass* s_desc = newAcRxClass(#CLASS, PARENT::desc()->name(), 0, 0, 0,         \
                                                CONSTRUCTOR, DXFNAME, APPNAME);                  \
        return s_desc;                                                                          \
    }                                                                                           \
    CLASS* CLASS::cast(const AcRxObject* object) {                                              \
        return (object && object->isKindOf(CLASS::desc()))                                      \
                   ? static_cast<CLASS*>(const_cast<AcRxObject*>(object))                       \
                   : nullptr;                                                                   \
    }                                                                                           \
    AcRxClass* CLASS::isA() const { return CLASS::desc(); }                                     \
    static AcRxClass* const s_register_##CLASS = CLASS::desc();

#define ACRX_DEFINE_MEMBERS(CLASS, PARENT) \
    ACRX_DEFINE_MEMBERS_EX(CLASS, PARENT, nullptr, nullptr, nullptr)

#define ACRX_CONS_DEFINE_MEMBERS(CLASS, PARENT, DXFNAME)                                        \
    static AcRxObject* rxMake_##CLASS() { return new CLASS(); }                                 \
    ACRX_DEFINE_MEMBERS_EX(CLASS, PARENT, DXFNAME, "ObjectDBX Classes", rxMake_##CLASS)
