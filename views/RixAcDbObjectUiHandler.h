#pragma once
#include "core/RixAcRxClassUiHandler.h"

// The user-interface handler of database objects. It has no menu of its
// own; registering it registers the information views of this module.
class RixAcDbObjectUiHandler : public RixAcRxClassUiHandler {
public:
    ~RixAcDbObjectUiHandler() override;
    // Summary, pick set, DWG filer, object activity and editor activity, in
    // this order.
    void registerViews() override;
};
