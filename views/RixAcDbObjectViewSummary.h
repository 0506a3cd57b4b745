#pragma once
#include "core/RixAcRxClassView.h"

// The summary view: the selected object's description list, as every
// handler of its class and base classes describes it, in a read-only edit
// window.
class RixAcDbObjectViewSummary : public RixAcRxClassView {
public:
    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    // Replaces the display's whole text; `object` is open, never null.
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;
};
