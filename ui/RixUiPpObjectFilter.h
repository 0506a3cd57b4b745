#pragma once
#include "host/aec/AecUiPp.h"
#include "views/RixAcDbObjectFilter.h"

// The objects page of the list filters: whether the filter applies, the
// objects in it, and the buttons that add the drawing's pick-first set and
// remove objects. It works on its own copy of the filter.
class RixUiPpObjectFilter : public AecUiPp {
    DECLARE_DYNAMIC(RixUiPpObjectFilter)
public:
    RixUiPpObjectFilter();

    void setFilter(const RixAcDbObjectFilter& filter) { m_filter = filter; }
    const RixAcDbObjectFilter& filter() const { return m_filter; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    void refillLists();
    void updateEnabling();

private:
    int m_activeCheck = 0;
    RixAcDbObjectFilter m_filter;
};
