/*
 * Reads a clip boundary and its switches from the kept tags, building a new point list at each
 * call.
 */
#include "host/db/objects/AcDbSpatialFilter.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSpatialFilter, AcDbObject, "SPATIAL_FILTER")
ACDB_DEFINE_FIELD_TAGS(AcDbSpatialFilter)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kPointCount{"AcDbSpatialFilter", 70};
constexpr AcDbDxfField kBoundary{"AcDbSpatialFilter", 10};
constexpr AcDbDxfField kIsClipped{"AcDbSpatialFilter", 71};
}  // namespace

Adesk::Int32 AcDbSpatialFilter::pointCount() const {
    // This is the count the record states, not the number of points found; use the size of
    // boundary() as the limit when indexing its result.
    return static_cast<Adesk::Int32>(m_fields.integer(kPointCount));
}

std::vector<AcGePoint3d> AcDbSpatialFilter::boundary() const {
    std::vector<AcGePoint3d> out;
    for (const AcDbTagList::Tag& t : m_fields.all(kBoundary)) out.push_back(t.point);
    return out;
}

Adesk::Int32 AcDbSpatialFilter::isClipped() const {
    return static_cast<Adesk::Int32>(m_fields.integer(kIsClipped));
}
