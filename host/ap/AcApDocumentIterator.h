#pragma once
#include <vector>

#include "host/rx/AcRxObject.h"

class AcApDocument;

// Walks the documents open when it was made, in the order they opened.
class AcApDocumentIterator : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcApDocumentIterator)
public:
    explicit AcApDocumentIterator(std::vector<AcApDocument*> documents);
    bool done() const;
    void step();
    // Null once done, and for a document closed since.
    AcApDocument* document() const;

private:
    std::vector<AcApDocument*> m_documents;
    std::size_t m_index = 0;
};
