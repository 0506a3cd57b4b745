/*
 * Walks a fixed list of document pointers that it does not own, asking the manager about each
 * before handing it out.
 */
#include "host/ap/AcApDocumentIterator.h"

#include "host/ap/AcApDocManager.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcApDocumentIterator, AcRxObject)

AcApDocumentIterator::AcApDocumentIterator(std::vector<AcApDocument*> documents)
    : m_documents(std::move(documents)) {}

bool AcApDocumentIterator::done() const { return m_index >= m_documents.size(); }

void AcApDocumentIterator::step() {
    if (!done()) ++m_index;
}

// Null can also occur midway, so loops should test done().
AcApDocument* AcApDocumentIterator::document() const {
    if (done()) return nullptr;
    AcApDocument* doc = m_documents[m_index];
    return acDocManagerPtr()->isOpen(doc) ? doc : nullptr;
}
