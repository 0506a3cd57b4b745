#pragma once
#include "core/RixAcRxClassDbHandler.h"

// A viewport: every view, snap, grid, clip and UCS property, each under
// the name of its getter.
class RixAcDbViewportHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
};
