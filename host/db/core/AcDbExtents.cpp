/*
 * Grows a box point by point. An empty box has its corners inverted at the largest double, so the
 * first point added becomes both corners with no special case. Adding, expanding and transforming
 * return early on an empty box, so those huge values never enter the arithmetic.
 */
#include "host/db/core/AcDbExtents.h"

#include <algorithm>
#include <limits>

namespace {
constexpr double kBig = std::numeric_limits<double>::max();
}

AcDbExtents::AcDbExtents() : m_min(kBig, kBig, kBig), m_max(-kBig, -kBig, -kBig) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) : AcDbExtents() {
    addPoint(minPoint);
    addPoint(maxPoint);
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) {
    // The negated test refuses NaN coordinates too.
    if (!(minPoint.x <= maxPoint.x && minPoint.y <= maxPoint.y && minPoint.z <= maxPoint.z))
        return Acad::eInvalidExtents;
    m_min = minPoint;
    m_max = maxPoint;
    return Acad::eOk;
}

bool AcDbExtents::isEmpty() const { return !(m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z); }

void AcDbExtents::addPoint(const AcGePoint3d& p) {
    m_min = AcGePoint3d(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
    m_max = AcGePoint3d(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& other) {
    if (other.isEmpty()) return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

void AcDbExtents::expandBy(const AcGeVector3d& v) {
    if (isEmpty()) return;
    // The old box stays covered: x from 0 to 2 moved by 1 gives 0 to 3.
    const AcGePoint3d lo = m_min + v, hi = m_max + v;
    addPoint(lo);
    addPoint(hi);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& m) {
    if (isEmpty()) return;
    AcGePoint3d lo = m_min, hi = m_max;
    *this = AcDbExtents();
    // After a rotation any corner may be the outermost, so all eight are moved. The bits of i
    // choose the side: 5 takes high x, low y, high z.
    for (int i = 0; i < 8; ++i) {
        AcGePoint3d corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        addPoint(corner.transformBy(m));
    }
}
