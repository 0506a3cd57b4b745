/*
 * Declares the root of the run-time class system, the enumerations that go with it and the macro
 * that gives a subclass its descriptor functions. ACRX_DECLARE_MEMBERS only declares them, so each
 * class using it also needs their definitions in one source file. A type test runs from isKindOf
 * through the virtual isA to the chain of class descriptors.
 */
#pragma once
#include "host/rx/AcadErrorStatus.h"

// AcRxClass itself derives from AcRxObject, so its header includes this one; the forward
// declaration breaks that cycle and is enough for the pointers used here.
class AcRxClass;

namespace AcRx {
// kNotOrderable is 2, so a plain "greater than zero" test would take it for kGreaterThan; compare
// against the named values.
enum Ordering { kLessThan = -1, kEqual = 0, kGreaterThan = 1, kNotOrderable = 2 };
enum DictIterType { kDictSorted = 0, kDictCollated = 1 };
enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
    kSuspendMsg = 16
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

// Declares the run-time class members of a class: its descriptor, isA and cast.
#define ACRX_DECLARE_MEMBERS(CLASS)                      \
public:                                                  \
    static AcRxClass* desc();                            \
    static CLASS* cast(const AcRxObject* object);        \
    AcRxClass* isA() const override;                     \
                                                         \
private:

// The root of every run-time class.
class AcRxObject {
public:
    AcRxObject() = default;
    AcRxObject(const AcRxObject&) = default;
    AcRxObject& operator=(const AcRxObject&) = default;
    // Virtual because dictionaries may delete their entries through AcRxObject pointers.
    virtual ~AcRxObject();

    static AcRxClass* desc();
    // Any run-time object is an AcRxObject, so no kind test is needed; null stays null and const
    // is dropped, as in the casts of the subclasses.
    static AcRxObject* cast(const AcRxObject* object) { return const_cast<AcRxObject*>(object); }
    virtual AcRxClass* isA() const;

    virtual AcRxObject* clone() const;
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
    virtual bool isEqualTo(const AcRxObject* other) const;
    virtual AcRx::Ordering comparedTo(const AcRxObject* other) const;

    bool isKindOf(const AcRxClass* cls) const;
};
