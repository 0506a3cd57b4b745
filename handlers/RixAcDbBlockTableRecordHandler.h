#pragma once
#include "core/RixAcRxClassDbHandler.h"

// A block: its block begin, block end and entities in the tree.
class RixAcDbBlockTableRecordHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
    bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const override;
};
