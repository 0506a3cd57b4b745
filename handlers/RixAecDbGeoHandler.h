#pragma once
#include "core/RixAcRxClassDbHandler.h"

// A framework entity that can be anchored: its anchor in the tree.
class RixAecDbGeoHandler : public RixAcRxClassDbHandler {
public:
    bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const override;
};
