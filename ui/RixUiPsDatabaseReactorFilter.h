#pragma once
#include "host/aec/AecUiPs.h"
#include "ui/RixUiPpDocumentFilter.h"
#include "ui/RixUiPpObjectFilter.h"

// The list filters of an object activity display: the drawings page, then
// the objects page, each on its own copy of its filter.
class RixUiPsDatabaseReactorFilter : public AecUiPs {
    DECLARE_DYNAMIC(RixUiPsDatabaseReactorFilter)
public:
    explicit RixUiPsDatabaseReactorFilter(CWnd* parent = nullptr);

    RixUiPpDocumentFilter& documentPage() { return m_documentPage; }
    RixUiPpObjectFilter& objectPage() { return m_objectPage; }

private:
    RixUiPpDocumentFilter m_documentPage;
    RixUiPpObjectFilter m_objectPage;
};
