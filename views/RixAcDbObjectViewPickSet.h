#pragma once
#include "core/RixAcRxClassView.h"

// The pick-set view: the current drawing's pick-first selection, one line
// per object in the selection's order, the selected object's line marked.
// Choosing a line makes that object the inspector's selection.
class RixAcDbObjectViewPickSet : public RixAcRxClassView {
public:
    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    // Rebuilds the list; `object` (may be null) is the one to mark.
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;
    void pickfirstModified(const char* viewName, CWnd* display) override;
    bool notify(EventType type, const char* viewName, CWnd* display, int value) override;
};
