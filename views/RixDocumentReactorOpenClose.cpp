/*
 * Attaches the shared append/erase reactor to a database when its document is created and detaches
 * it before the document is destroyed, calling purgePendingLists both times. A document without a
 * database is ignored.
 */
#include "views/RixDocumentReactorOpenClose.h"

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/aec/AecRxClassDecorator.h"
#include "views/RixDatabaseReactorAppendDelete.h"
#include "core/RixDwgProbix.h"
#include "views/RixTreeFollowUp.h"

AEC_RX_DEFINE_MEMBERS(RixDocumentReactorOpenClose, AcApDocManagerReactor)

RixDocumentReactorOpenClose::RixDocumentReactorOpenClose() { acDocManagerPtr()->addReactor(this); }

RixDocumentReactorOpenClose::~RixDocumentReactorOpenClose() { acDocManagerPtr()->removeReactor(this); }

void RixDocumentReactorOpenClose::documentCreated(AcApDocument* doc) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    if (!db) return;
    const RixDwgProbix::FrameHooks& frame = RixDwgProbix::frameHooks();
    // Each hook may be unset and is tested before use. The pending lists are cleared only when a
    // frame exists, but the reactor is attached either way.
    if (frame.frameExists && frame.frameExists()) {
        clearPendingLists();
        if (frame.dwgFileOpened) frame.dwgFileOpened(db);
    }
    db->addReactor(appendDeleteReactor());
    purgePendingLists();
}

void RixDocumentReactorOpenClose::documentToBeDestroyed(AcApDocument* doc) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    if (!db) return;
    db->removeReactor(appendDeleteReactor());
    purgePendingLists();
}
