#pragma once
#include "core/RixAcRxClassDbHandler.h"

// Any database object: its database, itself and its owner; in the tree its
// extension dictionary, reactors and extended data.
class RixAcDbObjectHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
    bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const override;
};
