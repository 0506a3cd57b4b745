#pragma once
#include "host/aec/AecDbNamedObject.h"

// A display set: a named choice of how objects show in one kind of view
// (plan, model, reflected). Kept in the named-object dictionary's
// "AEC_DISP_SETS" dictionary.
class AecDbDispSet : public AecDbNamedObject {
    ACDB_DECLARE_MEMBERS(AecDbDispSet)
public:
    AecDbDispSet() = default;
    explicit AecDbDispSet(const char* name) : AecDbNamedObject(name) {}

    // Adds a new set (not yet in any database) to db; it stays open for write.
    static Acad::ErrorStatus addToDatabase(AcDbDatabase* db, AecDbDispSet* set, AcDbObjectId& id);
    static AcDbObjectId lookUp(AcDbDatabase* db, const char* name);
};
