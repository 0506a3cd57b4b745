#pragma once
#include "host/aec/AecDbEntity.h"

// A framework entity that can be anchored to another object: it keeps its
// place relative to that object (a door to its wall). The anchor is filed as
// a hard pointer, so the drawing's relations show it.
class AecDbGeo : public AecDbEntity {
    ACDB_DECLARE_MEMBERS(AecDbGeo)
public:
    AecDbGeo();
    ~AecDbGeo() override;

    // The anchor's id; null when the object is not anchored.
    virtual Acad::ErrorStatus getAnchorId(AcDbObjectId& anchorId) const;
    // Anchors the object (null: releases it). The anchor must be another
    // object of the same drawing.
    virtual Acad::ErrorStatus setAnchorId(AcDbObjectId anchorId);
    // Whether the anchor still holds: it names a live object of the drawing.
    // False for an object without anchor.
    virtual bool checkAnchor() const;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    AcDbObjectId m_anchor;
};
