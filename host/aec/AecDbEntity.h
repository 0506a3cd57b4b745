#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/aec/AecRmCString.h"

class AecDesc;

// The base of the framework's entities: objects that describe themselves.
class AecDbEntity : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AecDbEntity)
public:
    AecDbEntity();
    ~AecDbEntity() override;

    // Streams the object's own lines (what its class adds to the common
    // entity properties) into a description; the base adds none.
    virtual void describe(AecDesc& desc) const;
    // A short text that tells this object from others of its class ("Wall
    // 3000 x 240"); empty when the class has none, and then the framework
    // shows the class name.
    virtual const char* getDescriptiveText(AecRmCString& text) const;
};
