#pragma once
#include <memory>
#include <string>

#include "core/RixAcRxClassView.h"
#include "tools/RixDrawingCompare.h"

class AcDbDatabase;

// The differences view: the result of the last drawing compare, one line
// per object (the kind of change, handle, class and the fields that
// differ). A double click selects the object in the drawing tree: in the
// current drawing, or for an added object in the second drawing while it
// is open. The result stays until the next compare or until the module
// unloads.
class RixAcDbObjectViewDifferences : public RixAcRxClassView {
public:
    // The result is dropped with the last view.
    RixAcDbObjectViewDifferences();
    ~RixAcDbObjectViewDifferences() override;
    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;
    bool notify(EventType type, const char* viewName, CWnd* display, int value) override;

    // Keeps a compare's result for the view, with the two drawings (`other`
    // null when it was read only for the compare), and refills every
    // display of the view.
    static void setDifferences(RixDrawingDifferences differences, AcDbDatabase* current, AcDbDatabase* other);
    // The line shown for an object.
    static std::string line(const RixObjectChange& change);

private:
    void fill(CWnd* display) const;
};
