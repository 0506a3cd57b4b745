#pragma once
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/aecsample/RixAecInstanceCount.h"
#include "host/aec/AecDbGeo.h"

class RixAecDbWall;

// A door anchored to a wall: it sits in its wall at an offset along it (from
// the wall's start to the door's middle) and moves with the wall. Without a
// wall it has no place, and draws nothing.
class RixAecDbDoor : public AecDbGeo {
    ACDB_DECLARE_MEMBERS(RixAecDbDoor)
public:
    RixAecDbDoor();
    RixAecDbDoor(double offset, double width, double height);
    ~RixAecDbDoor() override;

    double offset() const { return m_offset; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    // eInvalidInput (nothing changed) for a non-finite offset, or a width or
    // height that is not positive.
    Acad::ErrorStatus setSize(double offset, double width, double height);

    // Only a wall of the door's drawing anchors a door (eWrongObjectType for
    // anything else); null releases it.
    Acad::ErrorStatus setAnchorId(AcDbObjectId anchorId) override;

    // Where the door stands: its middle on the wall's axis, the wall's
    // direction and width. False when the wall does not open.
    bool placement(AcGePoint3d& middle, AcGeVector3d& along, double& wallWidth) const;

    void describe(AecDesc& desc) const override;
    const char* getDescriptiveText(AecRmCString& text) const override;

    bool subWorldDraw(AcGiWorldDraw* wd) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    // The hinge on the wall's face, the leaf's open end and the far jamb.
    bool leaf(AcGePoint3d& hinge, AcGePoint3d& open, AcGePoint3d& jamb) const;
    template <class F>
    void fileFields(F& f);

    double m_offset = 0.0;
    double m_width = 1.0;
    double m_height = 1.0;
    RixAecInstanceCount m_instance;
};
