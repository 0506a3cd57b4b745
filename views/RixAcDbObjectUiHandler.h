#pragma once
#include "core/RixAcRxClassUiHandler.h"

// The user-interface handler of database objects. It has no menu of its
// own; registering it registers the information views of this module.
class RixAcDbObjectUiHandler : public RixAcRxClassUiHandler {
public:
    ~RixAcDbObjectUiHandler() override;
    // Summary, pick set, DWG filer, object activity, editor activity,
    // effective properties and differences, in this order.
    void registerViews() override;
};
