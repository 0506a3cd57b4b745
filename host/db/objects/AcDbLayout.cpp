#include "host/db/objects/AcDbLayout.h"

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbLayout, AcDbPlotSettings, "LAYOUT")

AcDbLayout::AcDbLayout() = default;

// Lends a pointer into m_name, good only until the name changes or the layout is destroyed. An
// unset name comes back as "", not null.
Acad::ErrorStatus AcDbLayout::getLayoutName(const char*& name) const {
    name = m_name.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setLayoutName(const char* name) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Null is tested before the first character is read. Unlike the plot settings names, a layout
    // name cannot be cleared with null.
    if (!name || !*name) return Acad::eInvalidInput;
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setTabOrder(int order) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // 0 is accepted and -1 refused. The filers assign m_tabOrder directly, so this range holds for
    // callers of the setter only.
    if (order < 0) return Acad::eInvalidInput;
    m_tabOrder = order;
    return Acad::eOk;
}

// Works without write access, unlike the other setters here, because no filer method touches this
// flag.
Acad::ErrorStatus AcDbLayout::setTabSelected(bool selected) {
    m_tabSelected = selected;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::setBlockTableRecordId(AcDbObjectId blockId) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!blockId.isNull() && !AcDbBlockTableRecord::cast(acdbStubObject(blockId))) return Acad::eWrongObjectType;
    m_block = blockId;
    return Acad::eOk;
}

AcDbObjectIdArray AcDbLayout::getViewportArray() const {
    AcDbObjectIdArray ids;
    AcDbIdTable& table = AcDbIdTable::instance();
    AcDbStub* s = table.stub(m_block);
    const AcDbBlockTableRecord* block = s ? AcDbBlockTableRecord::cast(s->object) : nullptr;
    // A null or unresolved block gives an empty array, so callers cannot tell that case from a
    // block without viewports.
    if (!block) return ids;
    for (AcDbObjectId id : block->entityIds()) {
        AcDbStub* e = table.stub(id);
        if (e && !e->has(AcDbStub::kErased) && AcDbViewport::cast(e->object)) ids.append(id);
    }
    return ids;
}

Acad::ErrorStatus AcDbLayout::setLimits(const AcGePoint2d& min, const AcGePoint2d& max) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_limMin = min;
    m_limMax = max;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::getUcs(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis) const {
    origin = m_ucsOrigin;
    xAxis = m_ucsX;
    yAxis = m_ucsY;
    return Acad::eOk;
}

// One field list serves both directions, so its order is the DWG record's layout. Moving or
// inserting a field shifts everything read after it.
template <class F>
void AcDbLayout::fileFields(F& f) {
    f.string(m_name);
    f.int16(m_layoutFlags);
    // The value passes through an Adesk::Int32 local. Reading needs the assignment back; writing
    // just stores the same number again.
    Adesk::Int32 tab = m_tabOrder;
    f.int32(tab);
    m_tabOrder = tab;
    f.point(m_limMin);
    f.point(m_limMax);
    f.point(m_insertionBase);
    f.point(m_extMin);
    f.point(m_extMax);
    f.real(m_elevation);
    f.point(m_ucsOrigin);
    f.vector(m_ucsX);
    f.vector(m_ucsY);
    f.int16(m_orthoType);
    f.softPointer(m_block);
    f.softPointer(m_lastViewport);
    f.hardPointer(m_namedUcs);
    f.hardPointer(m_baseUcs);
    f.hardPointer(m_shadePlot);
}

Acad::ErrorStatus AcDbLayout::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbPlotSettings::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // fileFields is non-const because reading assigns to the members; the cast lets the const
    // writer share it.
    const_cast<AcDbLayout*>(this)->fileFields(out);
    m_kept.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbPlotSettings::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    // Kept tags follow the fields in the stream, so they are read only if the fields were read
    // without error.
    if (filer->filerStatus() == Acad::eOk) m_kept.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayout::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    // Widens a 2D limit to a point with z 0, since the filer's point call takes 3D points.
    auto p2 = [&](int code, const AcGePoint2d& p) { filer->writePoint3d(code, AcGePoint3d(p.x, p.y, 0.0), false); };
    auto v3 = [&](int code, const AcGeVector3d& v) { filer->writePoint3d(code, AcGePoint3d(v.x, v.y, v.z)); };
    dxfOutPlotSettings(filer);
    filer->writeSubclassMarker("AcDbLayout");
    filer->writeString(1, m_name);
    filer->writeInt16(70, m_layoutFlags);
    filer->writeInt16(71, m_tabOrder);
    p2(10, m_limMin);
    p2(11, m_limMax);
    filer->writePoint3d(12, m_insertionBase);
    // Extents that were never set go out as their defaults, 1e20 for the minimum and -1e20 for the
    // maximum: an inverted box.
    filer->writePoint3d(14, m_extMin);
    filer->writePoint3d(15, m_extMax);
    filer->writeDouble(146, m_elevation);
    filer->writePoint3d(13, m_ucsOrigin);
    v3(16, m_ucsX);
    v3(17, m_ucsY);
    filer->writeInt16(76, m_orthoType);
    filer->writeObjectId(330, m_block);
    // The block id above is written even when null; these four are left out when null.
    if (!m_lastViewport.isNull()) filer->writeObjectId(331, m_lastViewport);
    if (!m_namedUcs.isNull()) filer->writeObjectId(345, m_namedUcs);
    if (!m_baseUcs.isNull()) filer->writeObjectId(346, m_baseUcs);
    if (!m_shadePlot.isNull()) filer->writeObjectId(333, m_shadePlot);
    m_kept.dxfOut(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayout::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Stops in front of the next subclass marker and leaves it unread, so the check for AcDbLayout
    // below can find it.
    es = dxfInPlotSettings(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData("AcDbLayout")) filer->warn("missing subclass marker AcDbLayout");
    // Drops tags from an earlier read, which would otherwise be written twice. The base keeps its
    // own separate list.
    m_kept.clear();
    AcDbDxfTag tag;
    while (filer->readItem(tag) == Acad::eOk) {
        const AcGePoint3d& p = tag.point;
        auto id = [&]() { return filer->idFromHandle(static_cast<std::uint64_t>(tag.integer)); };
        switch (tag.code) {
            // Codes have this section's meaning here: 1, 70 and 333 also occur in the plot
            // settings, for other members.
            case 1: m_name.assign(tag.text); break;
            case 70: m_layoutFlags = static_cast<Adesk::Int16>(tag.integer); break;
            case 71: m_tabOrder = static_cast<int>(tag.integer); break;
            case 10: m_limMin = AcGePoint2d(p.x, p.y); break;
            case 11: m_limMax = AcGePoint2d(p.x, p.y); break;
            case 12: m_insertionBase = p; break;
            case 14: m_extMin = p; break;
            case 15: m_extMax = p; break;
            case 146: m_elevation = tag.real; break;
            case 13: m_ucsOrigin = p; break;
            case 16: m_ucsX = p.asVector(); break;
            case 17: m_ucsY = p.asVector(); break;
            case 76: m_orthoType = static_cast<Adesk::Int16>(tag.integer); break;
            case 330: m_block = id(); break;
            case 331: m_lastViewport = id(); break;
            case 345: m_namedUcs = id(); break;
            case 346: m_baseUcs = id(); break;
            case 333: m_shadePlot = id(); break;
            default: {
                // This break leaves the switch, not the loop: a later marker is skipped without a
                // warning and reading goes on.
                if (tag.code == 100) break;
                std::string message = "unknown group code " + std::to_string(tag.code) + " in LAYOUT";
                filer->warn(message.c_str());
                m_kept.append(tag, filer);
            }
        }
    }
    return Acad::eOk;
}
