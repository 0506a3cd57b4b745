#pragma once
#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbTagList.h"

struct AcDbProxyClass;

// An entity of a class the host does not know. It keeps the class's names
// and its DXF tags from the first subclass marker on, exactly, and writes
// them back as they were; its layer, colour, linetype and lineweight are read
// from its AcDbEntity part. Handle, owner, reactors, extension dictionary
// and extended data are an object's like any other. One that is a block
// reference at heart (a table: its tags name a block after the
// AcDbBlockReference marker) draws that block where the tags place it;
// others draw the graphics their class saved with them, if any.
class AcDbProxyEntity : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbProxyEntity)
public:
    AcDbProxyEntity();
    explicit AcDbProxyEntity(const AcDbProxyClass* originalClass);

    const char* originalDxfName() const;
    const char* applicationName() const;
    const char* originalClassName() const;
    std::int32_t proxyFlags() const;
    void setOriginalClass(const AcDbProxyClass* originalClass) { m_class = originalClass; }
    const AcDbTagList& tags() const { return m_tags; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

public:

    // Own fields after the entity's: DXF name, application name, class
    // name, then the tags (count, then code and value of each).
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // The tags as read (in model or paper space, with the 67 of the space it
    // is in); when the entity's properties were changed since, the
    // AcDbEntity part is written anew and the rest as read.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    // What the AcDbEntity part of the tags gave, to see whether it still holds.
    struct Common {
        AcDbObjectId layer, linetype;
        Adesk::UInt16 color = AcCm::kIndexByLayer;
        AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
        double linetypeScale = 1.0;
        AcDb::Visibility visibility = AcDb::kVisible;
        bool operator==(const Common& o) const;
    };
    Common common() const;
    void drawSavedGraphics(AcGiWorldDraw* wd) const;
    // The index of the first tag after the AcDbEntity part.
    std::size_t afterEntityPart() const;

    const AcDbProxyClass* m_class = nullptr;
    AcDbTagList m_tags;
    Common m_read;
};
