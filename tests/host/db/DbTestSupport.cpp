/*
 * Gives the tests a small entity with its own filing, a helper that puts one into model space, and
 * two reactors that turn notifications into strings. Events about an object end with its handle
 * text, so a test can compare a whole sequence with literal strings. The database reactor keeps
 * its own list, while the object reactor writes to a list it is pointed at, so both can share one
 * list and show their relative order.
 */
#include "tests/host/db/DbTestSupport.h"


#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(RixTestEntity, AcDbEntity, "RIXTESTENTITY")

Acad::ErrorStatus RixTestEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    // The base class files its part first; if that fails, none of this class's values are written.
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeDouble(value);
    filer->writeHardPointerId(reference);
    // The writes above are not checked one by one, so a failure in them reaches the caller only
    // through this status.
    return filer->filerStatus();
}

Acad::ErrorStatus RixTestEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("RixTestEntity");
    filer->writeDouble(40, value);
    // Group 50 carries a fixed 90 and no member; the reference goes to DWG only.
    filer->writeDouble(50, 90.0);
    return Acad::eOk;
}

AcDbObjectId appendTestEntity(AcDbDatabase& db, double value) {
    AcDbBlockTableRecord* model = nullptr;
    // Nothing is allocated yet, so this early return has nothing to free.
    if (acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return {};
    auto* entity = new RixTestEntity();
    entity->value = value;
    AcDbObjectId id;
    // Once appended, the entity belongs to the database and is only closed; if the append fails it
    // is still ours to delete.
    if (model->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
    else delete entity;
    model->close();
    return id;
}

std::string handleText(AcDbObjectId id) {
    // Room for the 16 hex digits of a 64-bit handle and the terminator.
    char text[17];
    id.handle().getIntoAsciiBuffer(text);
    return text;
}

std::string handleText(const AcDbObject* object) { return object ? handleText(object->objectId()) : "null"; }

void RecordingDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("appended " + handleText(o));
}
void RecordingDatabaseReactor::objectUnAppended(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("unappended " + handleText(o));
}
void RecordingDatabaseReactor::objectReAppended(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("reappended " + handleText(o));
}
void RecordingDatabaseReactor::objectOpenedForModify(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("openedForModify " + handleText(o));
}
void RecordingDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* o) {
    events.push_back("modified " + handleText(o));
}
void RecordingDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject* o, bool erased) {
    // One callback reports both directions, and the flag picks the word.
    events.push_back((erased ? "erased " : "unerased ") + handleText(o));
}
void RecordingDatabaseReactor::headerSysVarWillChange(const AcDbDatabase*, const char* name) {
    events.push_back(std::string("willChange ") + name);
}
void RecordingDatabaseReactor::headerSysVarChanged(const AcDbDatabase*, const char* name, bool success) {
    events.push_back(std::string(success ? "changed " : "failed ") + name);
}
void RecordingDatabaseReactor::goodbye(const AcDbDatabase*) { events.push_back("goodbye"); }

void RecordingObjectReactor::openedForModify(const AcDbObject* o) {
    // Without a log the notification is dropped, so a reactor can be attached before a list is
    // set.
    if (log) log->push_back("obj:openedForModify " + handleText(o));
}
void RecordingObjectReactor::modified(const AcDbObject* o) {
    if (log) log->push_back("obj:modified " + handleText(o));
}
void RecordingObjectReactor::erased(const AcDbObject* o, bool erasing) {
    if (log) log->push_back((erasing ? "obj:erased " : "obj:unerased ") + handleText(o));
}
void RecordingObjectReactor::objectClosed(AcDbObjectId id) {
    // This callback gets an id and no object, so it uses the other handleText overload.
    if (log) log->push_back("obj:closed " + handleText(id));
}
void RecordingObjectReactor::goodbye(const AcDbObject* o) {
    if (log) log->push_back("obj:goodbye " + handleText(o));
}
