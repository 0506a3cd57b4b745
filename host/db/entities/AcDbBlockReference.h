#pragma once
#include <string>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/AcDbSubEntityList.h"
#include "host/ge/AcGeScale3d.h"

class AcDbAttribute;
class AcDbObjectIterator;

// An insert of a block: the block's entities drawn through the reference's
// transform (position, normal, rotation, scale factors, about the block's
// base point), with the attributes it owns (closed by a sequence end).
class AcDbBlockReference : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbBlockReference)
public:
    AcDbBlockReference();
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);

    AcDbObjectId blockTableRecord() const;
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId blockId);
    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    // Radians, about the normal.
    double rotation() const { return m_rotation; }
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcGeScale3d scaleFactors() const { return m_scale; }
    // Zero factors are refused.
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
    // Block coordinates to world: translation to the position, the normal's
    // plane, the rotation and the scale, about the block's base point.
    AcGeMatrix3d blockTransform() const;
    Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& transform);

    // Attributes: a new one joins the reference's database (the reference
    // must be in one) owned by it, and stays open for write for the caller.
    Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
    Acad::ErrorStatus appendAttribute(AcDbObjectId& attributeId, AcDbAttribute* attribute);
    const std::vector<AcDbObjectId>& attributeIds() const { return m_attributes.ids(); }
    // A new iterator over the attributes; the caller deletes it.
    AcDbObjectIterator* attributeIterator() const;
    AcDbObjectId sequenceEndId() const { return m_attributes.sequenceEndId(); }
    void appendAttributeDirect(AcDbObjectId id) { m_attributes.appendDirect(id); }
    void setSequenceEndDirect(AcDbObjectId id) { m_attributes.setSequenceEndDirect(id); }

    unsigned setAttributes(AcGiDrawableTraits* traits) override;
    // Moves the attributes too (each opened for write); eNotApplicable for a
    // transform that would shear the block.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subErase(bool erasing) override;

    // Own fields: block, position, scale factors, rotation, normal, then the
    // attribute count, the attributes and the sequence end.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;
    // Draws the block's entities in the current transform: all but the
    // definitions of attributes that are not constant.
    void drawBlockEntities(AcGiWorldDraw* wd) const;
    void drawAttributes(AcGiWorldDraw* wd) const;
    // The codes of the reference's section (minsert adds its own).
    static bool dxfInReferenceField(AcDbEntity* entity, AcDbDxfFiler* filer, const AcDbDxfTag& tag);
    void dxfOutReferenceFields(AcDbDxfFiler* filer) const;
    void dxfInReferenceDone(AcDbDxfFiler* filer);

private:
    template <class F>
    void fileFields(F& filer);

    AcGePoint3d m_position;
    AcGeScale3d m_scale;
    double m_rotation = 0.0;
    mutable AcDbObjectId m_block;
    mutable std::string m_unresolvedBlock;  // a name read before its block was known
    AcDbSubEntityList m_attributes;
};
