#pragma once
#include <vector>

#include "host/db/entities/AcDbCurve.h"

// A leader: a path of vertices (straight or a spline through them) from an
// arrowhead at the first vertex to an annotation.
class AcDbLeader : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDbLeader)
public:
    AcDbLeader();

    int numVertices() const { return static_cast<int>(m_vertices.size()); }
    AcGePoint3d vertexAt(int index) const;
    Acad::ErrorStatus appendVertex(const AcGePoint3d& point);
    Acad::ErrorStatus setVertexAt(int index, const AcGePoint3d& point);
    Acad::ErrorStatus removeLastVertex();
    bool hasArrowHead() const { return m_arrowHead; }
    Acad::ErrorStatus enableArrowHead(bool on);
    bool isSplined() const { return m_pathType == 1; }
    Acad::ErrorStatus setToSplineLeader(bool splined);
    AcDbObjectId dimensionStyle() const { return m_style; }
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);
    AcDbObjectId annotationObjId() const { return m_annotation; }
    Acad::ErrorStatus attachAnnotation(AcDbObjectId annotation);
    AcGeVector3d normal() const { return storedNormal(); }

    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    // Own fields: style, arrowhead, path type, creation, hook line direction
    // and flag, text height and width, vertices, line colour, annotation,
    // normal, horizontal direction, block and annotation offsets.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // The path, and the arrowhead as a closed triangle as long as the style's arrow size.
    bool subWorldDraw(AcGiWorldDraw* wd) override;

private:
    template <class F>
    void fileFields(F& filer);
    double arrowSize() const;

    std::vector<AcGePoint3d> m_vertices;
    AcGeVector3d m_horizontal{1.0, 0.0, 0.0};
    AcGeVector3d m_blockOffset, m_annotationOffset;
    AcDbObjectId m_style;
    AcDbObjectId m_annotation;
    double m_textHeight = 0.0, m_textWidth = 0.0;
    Adesk::Int16 m_pathType = 0;
    Adesk::Int16 m_creation = 3;
    Adesk::Int16 m_hookDirection = 0;
    Adesk::Int16 m_hookFlag = 0;
    Adesk::Int16 m_lineColor = 0;
    Adesk::UInt16 m_given = 0;  // which optional codes the file gave
    bool m_arrowHead = true;
};
