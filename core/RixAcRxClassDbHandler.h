#pragma once

class AcRxObject;
class AecDesc;
class RixDbTree;

// Describes and expands the objects of one host class. Handlers are
// stateless; the registry owns them.
class RixAcRxClassDbHandler {
public:
    virtual ~RixAcRxClassDbHandler();
    virtual bool summaryInfo(const AcRxObject* object, AecDesc& desc) const;
    virtual bool expand(AcRxObject* object, void* parentItem, RixDbTree* tree) const;
};
