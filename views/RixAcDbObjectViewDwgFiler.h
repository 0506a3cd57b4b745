#pragma once
#include "host/db/types/AcDb.h"
#include "core/RixAcRxClassView.h"

// The DWG filer view: what the selected object files out, one line per
// value, recorded through a RixDwgFiler. It is registered under five names,
// one per filer type the recording reports to the object.
class RixAcDbObjectViewDwgFiler : public RixAcRxClassView {
public:
    bool getViewNames(RixStringArray& names) const override;
    RixFrameViewType getViewType() const override;
    CWnd* createWndDisplay(const char* viewName, CWnd* parent, unsigned int id) override;
    // Records `object` anew and replaces the display's text; "-" for no
    // object or one that is not a database object.
    bool updateView(const AcRxObject* object, const char* viewName, CWnd* display) const override;

    // The filer type a view name stands for; the copy filer for any other name.
    static AcDb::FilerType filerTypeOf(const char* viewName);
};
