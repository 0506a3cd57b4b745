#pragma once
// What the class handlers share: the class guard and their labels.
#include "host/rx/AcRxClass.h"
#include "host/aec/AecRmCString.h"
#include "core/RixResourceString.h"
#include "resources/RixString.h"

// The class guard every handler starts with: a real object of the class or
// a class derived from it. An object whose class cannot be read does not
// pass, since nothing of that class could safely be called on it.
inline bool rixIsKindOf(const AcRxObject* object, const AcRxClass* cls) {
    if (!object) return false;
    const AcRxClass* own = object->isA();
    return own && own->isDerivedFrom(cls);
}
