#pragma once
#include "core/RixAcRxClassDbHandler.h"

// Any of the nine symbol tables: its records in the tree.
class RixAcDbSymbolTableHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
    bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const override;
};
