#include "RixDocumentReactorOpenClose.h"

#include "AcApDocManager.h"
#include "AcApDocument.h"
#include "AcDbDatabase.h"
#include "AecRxClassDecorator.h"
#include "RixDatabaseReactorAppendDelete.h"
#include "RixDwgProbix.h"
#include "RixTreeFollowUp.h"

AEC_RX_DEFINE_MEMBERS(RixDocumentReactorOpenClose, AcApDocManagerReactor)

RixDocumentReactorOpenClose::RixDocumentReactorOpenClose() { acDocManagerPtr()->addReactor(this); }

RixDocumentReactorOpenClose::~RixDocumentReactorOpenClose() { acDocManagerPtr()->removeReactor(this); }

void RixDocumentReactorOpenClose::documentCreated(AcApDocument* doc) {
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    if (!db) return;
    const RixDwgProbix::FrameHooks& frame = RixDwgProbix::frameHooks();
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
