#pragma once
#include "core/RixAcRxClassDbHandler.h"

// An xrecord: one line per value it holds.
class RixAcDbXRecordHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
};
