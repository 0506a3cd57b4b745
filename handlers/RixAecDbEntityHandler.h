#pragma once
#include "core/RixAcRxClassDbHandler.h"

// A framework entity: the lines it gives of itself.
class RixAecDbEntityHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
};
