#pragma once
#include "host/rx/AcRxClass.h"

// Registers one run-time class of a module in the host's class dictionary.
// A module keeps one static decorator per class of its own: it registers the
// class when the module's library opens, before the host's first message,
// and deletes it again when the library closes, so that the module can be
// loaded anew in the same process.
//
// A name that another class already holds (a different module's, or one
// that replaced ours) stops the host with "Class mismatch": two classes under
// one name would make every class test of either module wrong.
//
// A class whose parent is not registered yet waits; each later registration
// retries the waiting ones, and the application base reports any still
// waiting when the module initialises.
class AecRxClassDecorator {
public:
    AecRxClassDecorator(const char* className, const char* parentClassName,
                        AcRxPseudoConstructor constructor = nullptr, const char* dxfName = nullptr,
                        const char* appName = nullptr, int proxyFlags = 0);
    ~AecRxClassDecorator();
    AecRxClassDecorator(const AecRxClassDecorator&) = delete;
    AecRxClassDecorator& operator=(const AecRxClassDecorator&) = delete;

    // The class descriptor; registers the class first when that has not
    // happened yet. Null only while the parent is missing.
    AcRxClass* desc();
    // Registers the class: nothing when the dictionary holds ours already,
    // acrx_abort("Class mismatch") when it holds another class under the name.
    AcRxClass* rxInit();

    const char* className() const;
    const char* parentClassName() const;

    // Retries every decorator of the process that is still waiting for its
    // parent; returns how many still wait and, when `first` is given, the
    // first of them.
    static int registerWaiting(AecRxClassDecorator** first = nullptr);

private:
    struct Data;
    Data* m_data;
};

// Defines desc(), cast() and isA() of a class declared with
// ACRX_DECLARE_MEMBERS, registered through a decorator of its own. The
// parent's desc() runs first, so a parent of the same module is registered
// before its children whatever the order of the module's files.
#define AEC_RX_DEFINE_MEMBERS_FLAGS(CLASS, PARENT, CONSTRUCTOR, DXFNAME, APPNAME, PROXYFLAGS)   \
    static AecRxClassDecorator& aecDecorator_##CLASS() {                                        \
        static AecRxClassDecorator decorator(#CLASS,                                            \
                                             PARENT::desc() ? PARENT::desc()->name() : #PARENT, \
                                             CONSTRUCTOR, DXFNAME, APPNAME, PROXYFLAGS);        \
        return decorator;                                                                       \
    }                                                                                           \
    [[maybe_unused]] static AecRxClassDecorator& aecDecoratorAtOpen_##CLASS = aecDecorator_##CLASS(); \
    AcRxClass* CLASS::desc() { return aecDecorator_##CLASS().desc(); }                          \
    CLASS* CLASS::cast(const AcRxObject* object) {                                              \
        return (object && object->isKindOf(CLASS::desc()))                                      \
                   ? static_cast<CLASS*>(const_cast<AcRxObject*>(object))                       \
                   : nullptr;                                                                   \
    }                                                                                           \
    AcRxClass* CLASS::isA() const { return CLASS::desc(); }

#define AEC_RX_DEFINE_MEMBERS_EX(CLASS, PARENT, CONSTRUCTOR, DXFNAME, APPNAME) \
    AEC_RX_DEFINE_MEMBERS_FLAGS(CLASS, PARENT, CONSTRUCTOR, DXFNAME, APPNAME, 0)

#define AEC_RX_DEFINE_MEMBERS(CLASS, PARENT) \
    AEC_RX_DEFINE_MEMBERS_EX(CLASS, PARENT, nullptr, nullptr, nullptr)

// The members of a module's database class declared with
// ACDB_DECLARE_MEMBERS: desc(), cast(), isA() and clone(), made by its
// default constructor and filed in drawing files under DXFNAME, with the
// application name and proxy flags its CLASSES entry carries.
#define AEC_DB_DEFINE_MEMBERS(CLASS, PARENT, DXFNAME, APPNAME, PROXYFLAGS)                 \
    static AcRxObject* aecMake_##CLASS() { return new CLASS(); }                           \
    AEC_RX_DEFINE_MEMBERS_FLAGS(CLASS, PARENT, aecMake_##CLASS, DXFNAME, APPNAME, PROXYFLAGS) \
    AcRxObject* CLASS::clone() const { return new CLASS(*this); }
