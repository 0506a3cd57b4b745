#pragma once
#include <vector>

#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"

// A named user coordinate system.
class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbUCSTableRecord)
public:
    AcDbUCSTableRecord();

    AcGePoint3d origin() const { return m_origin; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
    AcGeVector3d xAxis() const { return m_xAxis; }
    Acad::ErrorStatus setXAxis(const AcGeVector3d& axis);
    AcGeVector3d yAxis() const { return m_yAxis; }
    Acad::ErrorStatus setYAxis(const AcGeVector3d& axis);
    double elevation() const { return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation);
    AcDbObjectId baseUcs() const { return m_baseUcsId; }
    Acad::ErrorStatus setBaseUcs(AcDbObjectId ucsId);
    // The origin of one of the six orthographic views of this UCS
    // (1 top .. 6 right); the UCS origin when none was set.
    AcGePoint3d ucsBaseOrigin(int view) const;
    Acad::ErrorStatus setUcsBaseOrigin(const AcGePoint3d& origin, int view);

    // Own fields: origin, axes, elevation, base UCS, then the orthographic
    // origins (count, then kind and point of each).
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    struct OrthoOrigin {
        int view;
        AcGePoint3d origin;
    };
    AcGePoint3d m_origin;
    AcGeVector3d m_xAxis{1.0, 0.0, 0.0};
    AcGeVector3d m_yAxis{0.0, 1.0, 0.0};
    double m_elevation = 0.0;
    AcDbObjectId m_baseUcsId;
    std::vector<OrthoOrigin> m_orthoOrigins;
};
