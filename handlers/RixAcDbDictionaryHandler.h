#pragma once
#include "core/RixAcRxClassDbHandler.h"

// A dictionary: its entries in the tree, named by their keys.
class RixAcDbDictionaryHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
    bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const override;
};
