/*
 * Registers the display set class and ties the base's add and look-up functions to one dictionary
 * name, so both work on the same dictionary.
 */
#include "host/aec/AecDbDispSet.h"

#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS_OF_APP(AecDbDispSet, AecDbNamedObject, "AEC_DISP_SET", kAecFrameworkAppName)

namespace {
constexpr const char* kDictionary = "AEC_DISP_SETS";
}

Acad::ErrorStatus AecDbDispSet::addToDatabase(AcDbDatabase* db, AecDbDispSet* set, AcDbObjectId& id) {
    return addToNamedDictionary(db, kDictionary, set, id);
}

AcDbObjectId AecDbDispSet::lookUp(AcDbDatabase* db, const char* name) {
    return AecDbNamedObject::lookUp(db, kDictionary, name);
}
