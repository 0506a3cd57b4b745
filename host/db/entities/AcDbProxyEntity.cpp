/*
 * Reading fills one tag list, replays its AcDbEntity part into the entity's live properties and
 * then takes a snapshot of them. DXF output compares the live properties with that snapshot to
 * choose between copying the tags and writing the entity part anew. Drawing scans the same tags
 * for a block placement and falls back to the saved graphics. The DWG path files the class and the
 * tags after the entity's own fields.
 */
#include "host/db/entities/AcDbProxyEntity.h"

#include <cmath>
#include <cstring>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbProxyGraphics.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/objects/AcDbProxyClass.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, "ACAD_PROXY_ENTITY")

AcDbProxyEntity::AcDbProxyEntity() = default;
AcDbProxyEntity::AcDbProxyEntity(const AcDbProxyClass* originalClass) : m_class(originalClass) {}

// The class is borrowed, so the returned text lives only as long as the class does; without one, a
// fallback is given.
const char* AcDbProxyEntity::originalDxfName() const { return m_class ? m_class->dxfName.c_str() : "ACAD_PROXY_ENTITY"; }
const char* AcDbProxyEntity::applicationName() const { return m_class ? m_class->appName.c_str() : ""; }
const char* AcDbProxyEntity::originalClassName() const { return m_class ? m_class->className.c_str() : ""; }
std::int32_t AcDbProxyEntity::proxyFlags() const { return m_class ? m_class->proxyFlags : 0; }

// Exact comparison of the scale works because both sides come from the same getter with no
// arithmetic between.
bool AcDbProxyEntity::Common::operator==(const Common& o) const {
    return layer == o.layer && linetype == o.linetype && color == o.color && lineWeight == o.lineWeight &&
           linetypeScale == o.linetypeScale && visibility == o.visibility;
}

AcDbProxyEntity::Common AcDbProxyEntity::common() const {
    Common c;
    c.layer = layerId();
    c.linetype = linetypeId();
    c.color = colorIndex();
    c.lineWeight = lineWeight();
    c.linetypeScale = linetypeScale();
    c.visibility = visibility();
    return c;
}

// Returns 0 when the list does not open with the AcDbEntity marker, which callers take as having
// no such part. Tags 100 AcDbEntity, 8, 62, 100 AcDbBlockReference give 3; with no second marker
// the result is the tag count.
std::size_t AcDbProxyEntity::afterEntityPart() const {
    std::size_t i = 0;
    const std::size_t n = m_tags.size();
    if (i < n && m_tags.at(i).code == 100 && m_tags.at(i).text == "AcDbEntity") {
        ++i;
        while (i < n && m_tags.at(i).code != 100) ++i;
    }
    return i;
}

Acad::ErrorStatus AcDbProxyEntity::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

// The graphics the class saved: the binary chunks (310) after their size (92, or 160 in later files).
void AcDbProxyEntity::drawSavedGraphics(AcGiWorldDraw* wd) const {
    std::string bytes;
    // A size tag counts only when a 310 follows directly; the first such run is joined in order
    // and ends the search. The size value itself is not used.
    for (std::size_t i = 0; i + 1 < m_tags.size() && bytes.empty(); ++i) {
        const int code = m_tags.at(i).code;
        if ((code != 92 && code != 160) || m_tags.at(i + 1).code != 310) continue;
        for (std::size_t k = i + 1; k < m_tags.size() && m_tags.at(k).code == 310; ++k) bytes += m_tags.at(k).text;
    }
    AcDbProxyGraphics(std::move(bytes)).draw(wd);
}

bool AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* wd) {
    // The block reference part: block name, insertion point, scales, rotation, normal.
    std::string name;
    AcGePoint3d position;
    AcGeScale3d scale(1.0, 1.0, 1.0);
    double rotation = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    bool inReference = false;
    for (std::size_t i = 0; i < m_tags.size(); ++i) {
        AcDbTagList::Tag t = m_tags.at(i);
        if (t.code == 100) {
            // The next marker ends the part, so a 10 or 41 of a derived class cannot overwrite the
            // placement.
            if (inReference) break;
            inReference = t.text == "AcDbBlockReference";
            continue;
        }
        if (!inReference) continue;
        switch (t.code) {
            case 2: name = std::string(t.text); break;
            case 10: position = t.point; break;
            case 41: scale.sx = t.real; break;
            case 42: scale.sy = t.real; break;
            case 43: scale.sz = t.real; break;
            case 50: rotation = t.real * M_PI / 180.0; break;
            case 210: normal = AcGeVector3d(t.point.x, t.point.y, t.point.z); break;
            default: break;
        }
    }
    AcDbDatabase* db = database();
    // The name also stays empty when the tags hold no AcDbBlockReference part.
    if (name.empty() || !db) {
        drawSavedGraphics(wd);
        return true;
    }
    AcDbBlockTable* table = nullptr;
    if (db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return true;
    AcDbObjectId blockId;
    Acad::ErrorStatus found = table->getAt(name.c_str(), blockId);
    // Closed before the result is looked at, so both outcomes release the table.
    table->close();
    if (found != Acad::eOk) {
        drawSavedGraphics(wd);
        return true;
    }
    // The placement a reference with these values has.
    AcDbBlockReference placed;
    // This local reference is never added to the database; it only computes the block transform.
    if (placed.setBlockTableRecord(blockId) != Acad::eOk || placed.setPosition(position) != Acad::eOk ||
        placed.setScaleFactors(scale) != Acad::eOk || placed.setRotation(rotation) != Acad::eOk ||
        placed.setNormal(normal) != Acad::eOk)
        return true;
    AcGiWorldGeometry& g = wd->geometry();
    g.pushModelTransform(placed.blockTransform());
    AcDbBlockTableRecordIterator it(blockId);
    // An abort ends the loop but still reaches the pop below, which keeps the transform stack
    // balanced.
    for (it.start(); !it.done() && !wd->regenAbort(); it.step()) {
        AcDbEntity* entity = nullptr;
        if (it.getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        g.draw(entity);
        entity->close();
    }
    g.popModelTransform();
    return true;
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbProxyClass::dwgOut(m_class, originalDxfName(), filer);
    m_tags.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Class, then tags: the order dwgOutFields writes them in.
    m_class = AcDbProxyClass::dwgIn(filer);
    m_tags.dwgIn(filer);
    m_read = common();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    if (common() != m_read) {
        Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
        if (es != Acad::eOk) return es;
        // Starting after the entity part keeps the AcDbEntity section from being written twice.
        return m_tags.dxfOut(filer, afterEntityPart());
    }
    // Among the entities of the two spaces only its 67 says which one it is
    // in; read from a space's block it has none, and as read it would move.
    const AcDbDatabase* db = database();
    const bool spaced = db && (ownerId() == db->modelSpaceId() || ownerId() == db->paperSpaceId());
    const std::size_t part = afterEntityPart();
    // Skips the marker; without an entity part the search for 67 covers the whole list.
    const std::size_t first = part > 0 ? 1 : 0, end = part > 0 ? part : m_tags.size();
    std::size_t flag = end;
    for (std::size_t i = first; i < end && flag == end; ++i)
        if (m_tags.at(i).code == 67) flag = i;
    const bool paper = db && ownerId() == db->paperSpaceId();
    // A missing 67 counts as model space. An entity in model space without one is copied as it is;
    // in paper space, true differs from false and the part is rewritten.
    if (!spaced || paper == (flag < end && m_tags.at(flag).integer != 0)) return m_tags.dxfOut(filer);
    // Written anew: a later 67 would be the first on the next load.
    m_tags.dxfOut(filer, 0, first);
    // Tags 100, 8, 62 in paper space become 100, 67 with 1, 8, 62. In model space the old 67 is
    // just left out.
    if (paper) filer->writeInt16(67, 1);
    for (std::size_t i = first; i < end; ++i)
        if (m_tags.at(i).code != 67) m_tags.dxfOut(filer, i, i + 1);
    return m_tags.dxfOut(filer, end);
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer) {
    // Calls AcDbObject rather than AcDbEntity, so the entity's own tags are still unread and end
    // up in the list.
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    m_tags.clear();
    m_tags.readRest(filer);
    // The AcDbEntity part gives the properties every entity has.
    const std::size_t end = afterEntityPart();
    // Index 0 is the marker; when there is no entity part the end is 0 and nothing is replayed.
    for (std::size_t i = 1; i < end; ++i) {
        AcDbDxfTag tag = m_tags.at(i).asDxfTag();
        dxfInCommon(filer, tag);
    }
    // Must follow the replay: a snapshot taken earlier would make an untouched entity look changed
    // and lose its exact tags on output.
    m_read = common();
    return Acad::eOk;
}
