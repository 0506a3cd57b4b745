#pragma once
#include "core/RixAcRxClassDbHandler.h"

// A drawing database: its document, object count and file history; in the
// tree its named-object dictionary and the nine symbol tables.
class RixAcDbDatabaseHandler : public RixAcRxClassDbHandler {
public:
    bool summaryInfo(const AcRxObject* object, AecDesc& desc) const override;
    bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const override;
};
