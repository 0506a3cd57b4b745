#pragma once
#include "ui/RixUiPpListFilter.h"
#include "views/RixAcDbObjectFilter.h"

// The objects page of the list filters: whether the filter applies, the
// objects in it, and the buttons that add the drawing's pick-first set and
// remove objects. It works on its own copy of the filter.
class RixUiPpObjectFilter : public RixUiPpListFilter {
    DECLARE_DYNAMIC(RixUiPpObjectFilter)
public:
    RixUiPpObjectFilter();

    void setFilter(const RixAcDbObjectFilter& filter) { m_filter = filter; }
    const RixAcDbObjectFilter& filter() const { return m_filter; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void refillLists() override;
    // The pick button stays off: the pick-first set is what the page adds.
    void updateEnabling() override;

protected:
    RixAcDbFilter& listFilter() override { return m_filter; }

private:
    RixAcDbObjectFilter m_filter;
};
