/*
 * Gives names to the numbered point slots of AcDbDimension and holds no data of its own. The first
 * line takes slots 3 and 4, the second 5 and 0, and the arc 6.
 */
#pragma once
#include "host/db/dimensions/AcDbDimension.h"

// An angle between two lines.
class AcDb2LineAngularDimension : public AcDbDimension {
    ACDB_DECLARE_MEMBERS(AcDb2LineAngularDimension)
public:
    AcDb2LineAngularDimension();

    AcGePoint3d xLine1Start() const { return point(3); }
    Acad::ErrorStatus setXLine1Start(const AcGePoint3d& p) { return setPoint(3, p); }
    AcGePoint3d xLine1End() const { return point(4); }
    Acad::ErrorStatus setXLine1End(const AcGePoint3d& p) { return setPoint(4, p); }
    AcGePoint3d xLine2Start() const { return point(5); }
    Acad::ErrorStatus setXLine2Start(const AcGePoint3d& p) { return setPoint(5, p); }
    // Slot 0 is group 10, which the base writes in the common section; that is why
    // dxfOutOwnSections leaves it out.
    AcGePoint3d xLine2End() const { return point(0); }
    Acad::ErrorStatus setXLine2End(const AcGePoint3d& p) { return setPoint(0, p); }
    AcGePoint3d arcPoint() const { return point(6); }
    Acad::ErrorStatus setArcPoint(const AcGePoint3d& p) { return setPoint(6, p); }

protected:
    void dxfOutOwnSections(AcDbDxfFiler* filer) const override;
    const char* ownMarker(int index) const override;
};
