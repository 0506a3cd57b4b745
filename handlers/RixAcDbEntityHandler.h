#pragma once
#include "core/RixAcRxClassDbHandler.h"

// Any entity: colour, layer, linetype, lineweight, visibility and extents;
// for block references also the block and the insertion parameters.
class RixAcDbEntityHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
    bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const override;
};
