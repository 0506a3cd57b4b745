#pragma once
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/rx/AcadErrorStatus.h"

// An axis-aligned box in world coordinates. A new box is empty: its minimum
// lies above its maximum until a point is added.
class AcDbExtents {
public:
    AcDbExtents();
    AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);

    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }
    // eInvalidExtents (and nothing changed) unless min <= max on every axis.
    Acad::ErrorStatus set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);
    bool isEmpty() const;
    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& other);
    void expandBy(const AcGeVector3d& vector);
    // The box around the transformed box.
    void transformBy(const AcGeMatrix3d& transform);

private:
    AcGePoint3d m_min, m_max;
};
