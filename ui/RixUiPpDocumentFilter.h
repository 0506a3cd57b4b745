#pragma once
#include "host/aec/AecRmCString.h"
#include "ui/RixUiPpListFilter.h"
#include "views/RixAcDbDocumentFilter.h"

// The drawings page of the list filters: whether the filter applies, the
// open drawings in it and the others, and the buttons that move drawings
// between the two lists. It works on its own copy of the filter.
class RixUiPpDocumentFilter : public RixUiPpListFilter {
    DECLARE_DYNAMIC(RixUiPpDocumentFilter)
public:
    RixUiPpDocumentFilter();

    void setFilter(const RixAcDbDocumentFilter& filter) { m_filter = filter; }
    const RixAcDbDocumentFilter& filter() const { return m_filter; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void refillLists() override;

protected:
    RixAcDbFilter& listFilter() override { return m_filter; }

private:
    // The title of the line selected in list `id`; false without a selection.
    bool selectedTitle(UINT id, AecRmCString& title);

    RixAcDbDocumentFilter m_filter;
};
