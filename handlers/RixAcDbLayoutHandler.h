#pragma once
#include "core/RixAcRxClassDbHandler.h"

// A layout: its name, tab and plot settings.
class RixAcDbLayoutHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
};
