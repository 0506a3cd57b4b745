#pragma once
#include "core/RixAcRxClassUiHandler.h"

// The user-interface handler of the framework's relations. It has no menu
// of its own; registering it registers the relations view and the
// incoming-reference view.
class RixAecDbObjectUiHandler : public RixAcRxClassUiHandler {
public:
    ~RixAecDbObjectUiHandler() override;
    void registerViews() override;
};
