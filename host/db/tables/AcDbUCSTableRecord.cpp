/*
 * Implements a named coordinate system's setters, its per-view origins and its DWG and DXF forms.
 * The per-view origins live in a small list of view number and point, which setUcsBaseOrigin
 * fills, ucsBaseOrigin searches and the filer methods store after the fixed fields. DWG precedes
 * the list with a count, whereas DXF repeats a pair of tags, 71 for the view and 13 for its point,
 * and depends on that order. Both readers clear the list before filling it.
 */
#include "host/db/tables/AcDbUCSTableRecord.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, "UCS")

AcDbUCSTableRecord::AcDbUCSTableRecord() = default;

// Takes a whole statement, not a member and a value. A comma outside parentheses in that statement
// would split it into two macro arguments and fail to compile.
#define RIX_SET(STATEMENT)                                                   \
    do {                                                                     \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es; \
        STATEMENT;                                                           \
        return Acad::eOk;                                                    \
    } while (0)

namespace {
// An exact comparison without tolerance: (1e-30, 0, 0) does not count as zero.
bool isZero(const AcGeVector3d& v) { return v.x == 0.0 && v.y == 0.0 && v.z == 0.0; }
// The axes travel through DXF as points, so these two convert component by component and leave the
// length unchanged.
AcGePoint3d asPoint(const AcGeVector3d& v) { return AcGePoint3d(v.x, v.y, v.z); }
AcGeVector3d asVector(const AcGePoint3d& p) { return AcGeVector3d(p.x, p.y, p.z); }
}  // namespace

Acad::ErrorStatus AcDbUCSTableRecord::setOrigin(const AcGePoint3d& origin) { RIX_SET(m_origin = origin); }
Acad::ErrorStatus AcDbUCSTableRecord::setXAxis(const AcGeVector3d& axis) {
    // A zero vector has no direction and cannot be an axis. Other vectors are stored as given,
    // neither normalized nor checked against the other axis.
    if (isZero(axis)) return Acad::eInvalidInput;
    RIX_SET(m_xAxis = axis);
}
Acad::ErrorStatus AcDbUCSTableRecord::setYAxis(const AcGeVector3d& axis) {
    if (isZero(axis)) return Acad::eInvalidInput;
    RIX_SET(m_yAxis = axis);
}
Acad::ErrorStatus AcDbUCSTableRecord::setElevation(double elevation) { RIX_SET(m_elevation = elevation); }
Acad::ErrorStatus AcDbUCSTableRecord::setBaseUcs(AcDbObjectId ucsId) { RIX_SET(m_baseUcsId = ucsId); }

AcGePoint3d AcDbUCSTableRecord::ucsBaseOrigin(int view) const {
    for (const OrthoOrigin& o : m_orthoOrigins)
        if (o.view == view) return o.origin;
    // Also the answer for a view number outside 1 to 6, since the search simply finds no match.
    return m_origin;
}

Acad::ErrorStatus AcDbUCSTableRecord::setUcsBaseOrigin(const AcGePoint3d& origin, int view) {
    if (view < 1 || view > 6) return Acad::eInvalidInput;
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Replacing an existing entry keeps this setter from adding a second one for the same view.
    // Setting view 3 twice leaves one entry holding the later point.
    for (OrthoOrigin& o : m_orthoOrigins)
        if (o.view == view) {
            o.origin = origin;
            return Acad::eOk;
        }
    m_orthoOrigins.push_back({view, origin});
    return Acad::eOk;
}
#undef RIX_SET

Acad::ErrorStatus AcDbUCSTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(m_origin);
    filer->writeVector3d(m_xAxis);
    filer->writeVector3d(m_yAxis);
    filer->writeDouble(m_elevation);
    filer->writeHardPointerId(m_baseUcsId);
    // The count has to come before the entries, because dwgInFields uses it to know how many to
    // read.
    filer->writeInt16(static_cast<Adesk::Int16>(m_orthoOrigins.size()));
    for (const OrthoOrigin& o : m_orthoOrigins) {
        filer->writeInt16(static_cast<Adesk::Int16>(o.view));
        filer->writePoint3d(o.origin);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&m_origin);
    filer->readVector3d(&m_xAxis);
    filer->readVector3d(&m_yAxis);
    filer->readDouble(&m_elevation);
    filer->readHardPointerId(&m_baseUcsId);
    Adesk::Int16 count = 0;
    filer->readInt16(&count);
    // Without this, reading into a record that already has origins would append to them.
    m_orthoOrigins.clear();
    // The status test stops the loop once the filer fails, so a large count in a truncated stream
    // does not run to its end. A zero or negative count reads no entries.
    for (int i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 view = 0;
        AcGePoint3d origin;
        filer->readInt16(&view);
        filer->readPoint3d(&origin);
        m_orthoOrigins.push_back({view, origin});
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbUCSTableRecord");
    dxfOutNameAndFlags(filer);
    filer->writePoint3d(10, m_origin);
    filer->writePoint3d(11, asPoint(m_xAxis));
    filer->writePoint3d(12, asPoint(m_yAxis));
    // R12 output ends here with the origin and two axes; elevation, base UCS, per-view origins and
    // kept tags are left out.
    if (filer->isR12()) return Acad::eOk;
    filer->writeInt16(79, 0);
    filer->writeDouble(146, m_elevation);
    // The tag is omitted when there is no base UCS, and the reader then leaves its member
    // unchanged.
    if (!m_baseUcsId.isNull()) filer->writeObjectId(346, m_baseUcsId);
    for (const OrthoOrigin& o : m_orthoOrigins) {
        // The view must precede its point, since the reader remembers the last 71 and applies it
        // to the next 13.
        filer->writeInt16(71, o.view);
        filer->writePoint3d(13, o.origin);
    }
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    dxfInMarker(filer, "AcDbUCSTableRecord");
    m_orthoOrigins.clear();
    // Holds the view from the latest tag 71 until its point arrives; 0 means that none is waiting.
    int pendingView = 0;
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        switch (tag.code) {
            case 10: m_origin = tag.point; break;
            case 11: m_xAxis = asVector(tag.point); break;
            case 12: m_yAxis = asVector(tag.point); break;
            case 79: break;  // always 0
            case 146: m_elevation = tag.real; break;
            case 346: m_baseUcsId = filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); break;
            case 71: pendingView = static_cast<int>(tag.integer); break;
            case 13:
                // For example, 71 with 3 followed by 13 with (5, 0, 0) adds an entry for view 3. A
                // point with no view before it, or with one such as 9, is dropped with a warning.
                if (pendingView >= 1 && pendingView <= 6) m_orthoOrigins.push_back({pendingView, tag.point});
                else filer->warn("orthographic UCS origin without its kind");
                // Each view number serves one point only, so a second 13 without a new 71 is
                // reported instead of reusing the old view.
                pendingView = 0;
                break;
            default:
                if (!dxfInNameOrFlags(tag)) dxfInUnknown(filer, tag);
        }
    }
    return Acad::eOk;
}
