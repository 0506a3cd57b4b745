/*
 * Supplies the root class descriptor and the behaviour a run-time class inherits when it overrides
 * nothing: no clone, no copying, equality by identity and no ordering.
 */
#include "host/rx/AcRxObject.h"

#include "host/rx/AcRxClass.h"

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc() {
    // The null parent name makes this the root of the class tree.
    static AcRxClass* s_desc = newAcRxClass("AcRxObject", nullptr);
    return s_desc;
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

AcRxObject* AcRxObject::clone() const { return nullptr; }

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }

bool AcRxObject::isEqualTo(const AcRxObject* other) const { return other == this; }

AcRx::Ordering AcRxObject::comparedTo(const AcRxObject*) const { return AcRx::kNotOrderable; }

// isA() is virtual, so the climb starts at the descriptor of the object's own class; an object
// without a descriptor is of no kind.
bool AcRxObject::isKindOf(const AcRxClass* cls) const {
    const AcRxClass* mine = isA();
    return mine && mine->isDerivedFrom(cls);
}
