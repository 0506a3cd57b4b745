#pragma once
#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"

class AcApDocument;

// The framework's user-interface record of one open document. Made on first
// request, deleted when the document is destroyed.
class AecUiDocRecord {
public:
    // The record of doc, made when needed; null for a null or closed document.
    static AecUiDocRecord* forDocument(AcApDocument* doc);
    // The record of the host's current document; null when there is none.
    static AecUiDocRecord* current();

    AcApDocument* document() const { return m_doc; }
    // The document's pick-first selection as it is now, erased objects left
    // out; null when nothing is selected. Valid until the next call.
    const AcDbObjectIdArray* pickfirstSet();

    AecUiDocRecord(const AecUiDocRecord&) = delete;
    AecUiDocRecord& operator=(const AecUiDocRecord&) = delete;

private:
    explicit AecUiDocRecord(AcApDocument* doc) : m_doc(doc) {}
    friend class AecUiDocRecordWatcher;

    AcApDocument* m_doc;
    AcDbObjectIdArray m_pickfirst;
};
