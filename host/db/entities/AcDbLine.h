/*
 * Declares a line as two world points plus a thickness and a normal kept by the curve base class.
 * The read accessors return copies, and changes go through setters that report a status, so a
 * caller must look at the result to know whether the change was made.
 */
#pragma once
#include "host/db/entities/AcDbCurve.h"

// A straight segment between two points, optionally extruded by a thickness.
class AcDbLine : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbLine)
public:
    AcDbLine();
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);

    AcGePoint3d startPoint() const { return m_start; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    AcGePoint3d endPoint() const { return m_end; }
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
    // Signed: a negative value sweeps the line against the normal.
    double thickness() const { return storedThickness(); }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { return storedNormal(); }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // Thickness is rescaled along with the ends, following the transformed normal.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: start, end, thickness, normal.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    // One body serves both binary directions, chosen by the filer type, so reading and writing
    // cannot drift apart in field order.
    template <class F>
    void fileFields(F& filer);
    // World coordinates, drawn as they stand and not relative to the plane of the normal.
    AcGePoint3d m_start, m_end;
};
