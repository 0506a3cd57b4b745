#pragma once
#include "host/db/entities/AcDbVertex.h"

// A vertex of a 2D polyline, in the polyline's plane coordinates: with the
// bulge and widths of the segment it starts.
class AcDb2dVertex : public AcDbVertex {
    ACDB_DECLARE_MEMBERS(AcDb2dVertex)
public:
    AcDb2dVertex();
    explicit AcDb2dVertex(const AcGePoint3d& position, double bulge = 0.0, double startWidth = 0.0,
                          double endWidth = 0.0);

    AcDb::Vertex2dType vertexType() const;
    // In the polyline's object coordinates (z the elevation).
    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    double bulge() const { return m_bulge; }
    Acad::ErrorStatus setBulge(double bulge);
    double startWidth() const { return m_startWidth; }
    Acad::ErrorStatus setStartWidth(double width);
    double endWidth() const { return m_endWidth; }
    Acad::ErrorStatus setEndWidth(double width);
    // Radians; meaningful when isTangentUsed().
    double tangent() const { return m_tangent; }
    Acad::ErrorStatus setTangent(double tangent);
    bool isTangentUsed() const { return (m_vertexFlags & kTangentUsed) != 0; }
    Adesk::Int32 vertexIdentifier() const { return m_identifier; }

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    // Own fields after the vertex flags: position, bulge, widths, tangent, identifier.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
    template <class F>
    void fileFields(F& filer);
    AcGePoint3d m_position;
    double m_bulge = 0.0;
    double m_startWidth = 0.0;
    double m_endWidth = 0.0;
    double m_tangent = 0.0;
    Adesk::Int32 m_identifier = 0;
    bool m_widthsGiven = false;  // the file gave 40 and 41, written back even when 0
};
