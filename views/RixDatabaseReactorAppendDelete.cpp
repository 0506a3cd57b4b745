#include "views/RixDatabaseReactorAppendDelete.h"

#include "host/db/core/AcDbObject.h"
#include "host/aec/AecRxClassDecorator.h"
#include "views/RixTreeFollowUp.h"

AEC_RX_DEFINE_MEMBERS(RixDatabaseReactorAppendDelete, AcDbDatabaseReactor)

void RixDatabaseReactorAppendDelete::objectAppended(const AcDbDatabase* db, const AcDbObject* obj) {
    if (obj && isOpenDocumentDatabase(db)) notePendingAppended(obj->id());
}

void RixDatabaseReactorAppendDelete::objectModified(const AcDbDatabase* db, const AcDbObject* obj) {
    // Erasing an object modifies it too, after the erase was noted; it must
    // stay pending as erased, or its node would never leave the tree.
    if (obj && !obj->isErased() && isOpenDocumentDatabase(db)) notePendingAppended(obj->id());
}

void RixDatabaseReactorAppendDelete::objectErased(const AcDbDatabase* db, const AcDbObject* obj, bool erased) {
    if (!obj || !isOpenDocumentDatabase(db)) return;
    // An unerased object is back in the drawing.
    if (erased)
        notePendingErased(obj->id());
    else
        notePendingAppended(obj->id());
}
