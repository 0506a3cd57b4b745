#pragma once
#include <vector>

#include "core/RixAcRxClassView.h"
#include "host/db/core/AcDbReference.h"

class AcDbObject;

// The objects of the drawing that refer to the selected object, from the
// drawing's reference index: one line each with the referrer's DXF name
// and reference, the kind of reference and the DXF field it stands in. A
// double click makes the referrer the inspector's selection.
class RixAcDbObjectViewReferencedBy : public RixAcRxClassView {
public:
    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;
    bool notify(EventType type, const char* viewName, CWnd* display, int value) override;

    // The references to `object` as the view lists them; empty for a null
    // object or one in no drawing.
    static std::vector<AcDbReference> referencesTo(const AcDbObject* object);
};
