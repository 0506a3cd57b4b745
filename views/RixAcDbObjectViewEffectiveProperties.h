#pragma once
#include <string>
#include <vector>

#include "core/RixAcRxClassView.h"

class AcDbEntity;

// The effective-properties view: for the selected entity, each of colour,
// layer, linetype, linetype scale, lineweight, transparency and visibility
// as the entity declares it and as it is in effect, resolved as the drawing
// view resolves it (AcDbEffectiveProperties), with the state of the layer in
// effect and the viewports that freeze it; for a block reference also one
// line per entity it draws nested, with the insert path and the values in
// effect.
class RixAcDbObjectViewEffectiveProperties : public RixAcRxClassView {
public:
    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;

    // The lines the view shows for `entity` (empty for none).
    static std::vector<std::string> lines(const AcDbEntity* entity);
};
