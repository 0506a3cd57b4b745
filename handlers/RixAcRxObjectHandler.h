#pragma once
#include "core/RixAcRxClassDbHandler.h"

// Any run-time object: the name of its class.
class RixAcRxObjectHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
};
