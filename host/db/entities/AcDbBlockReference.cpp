#include "host/db/entities/AcDbBlockReference.h"

#include <cmath>

#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDxfAngle.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/core/AcDbObjectIterator.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/gi/AcGiDrawable.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, "INSERT")

namespace {
const AcDbBlockTableRecord* blockOf(AcDbObjectId id) { return AcDbBlockTableRecord::cast(acdbLiveStubObject(id)); }
}  // namespace

AcDbBlockReference::AcDbBlockReference() = default;
AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_position(position), m_block(blockTableRecord) {}

// A name read before its block existed is looked up once the block is there.
AcDbObjectId AcDbBlockReference::blockTableRecord() const {
    if (m_block.isNull() && !m_unresolvedBlock.empty())
        if (AcDbDatabase* db = database()) {
            m_block = AcDbSymbolTableRecord::idInTable(db->blockTableId(), m_unresolvedBlock.c_str());
            if (!m_block.isNull()) m_unresolvedBlock.clear();
        }
    return m_block;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId blockId) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (!blockOf(blockId)) return Acad::eWrongObjectType;
    m_block = blockId;
    // The explicit choice replaces a name still waiting for its block, which would otherwise go on
    // being filed with the reference.
    m_unresolvedBlock.clear();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double rotation) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_rotation = rotation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    storeNormal(AcDbPlanar::unitNormal(normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // A zero factor would flatten the block and leave a transform without an inverse. Negative
    // factors are accepted and mirror the block.
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0) return Acad::eInvalidInput;
    m_scale = scale;
    return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    // Without a block the base point stays at the origin and the transform is still built.
    AcGePoint3d base;
    if (const AcDbBlockTableRecord* block = blockOf(blockTableRecord())) base = block->origin();
    // The columns: the plane's axes turned by the rotation and scaled; the
    // base point lands on the position, a world point.
    AcGeVector3d n = AcDbPlanar::unitNormal(normal()), ox, oy;
    AcDbPlanar::axes(n, ox, oy);
    const double c = std::cos(m_rotation), s = std::sin(m_rotation);
    const AcGeVector3d x = (ox * c + oy * s) * m_scale.sx;
    const AcGeVector3d y = (oy * c - ox * s) * m_scale.sy;
    const AcGeVector3d z = n * m_scale.sz;
    // With base (2,0,0), position (10,5,0), scale 3, no rotation and the plane's x along world x,
    // the origin is (4,5,0); the base point then lands on 4 + 2 * 3 = 10, the position's x.
    const AcGePoint3d origin = m_position - (x * base.x + y * base.y + z * base.z);
    return AcGeMatrix3d().setCoordSystem(origin, x, y, z);
}

// The inverse of blockTransform: a transform whose axes stay at right angles.
Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeVector3d x(transform(0, 0), transform(1, 0), transform(2, 0));
    AcGeVector3d y(transform(0, 1), transform(1, 1), transform(2, 1));
    AcGeVector3d z(transform(0, 2), transform(1, 2), transform(2, 2));
    double sx = x.length(), sy = y.length(), sz = z.length();
    // The comparisons are negated so that a NaN length fails too. An axis of no length has no
    // direction to take the rotation or normal from.
    if (!(sx > 0.0) || !(sy > 0.0) || !(sz > 0.0) || !std::isfinite(sx * sy * sz)) return Acad::eInvalidInput;
    const double tol = 1e-9;
    // Scaling the tolerance by both lengths bounds the cosine between the axes, whatever the
    // block's size. Columns (1,0,0) and (1,1,0) have a dot product of 1 against a limit of about
    // 1.4e-9, so this shear is refused.
    if (std::fabs(x.dotProduct(y)) > tol * sx * sy || std::fabs(x.dotProduct(z)) > tol * sx * sz ||
        std::fabs(y.dotProduct(z)) > tol * sy * sz)
        return Acad::eNotApplicable;
    AcGeVector3d xu = x / sx, yu = y / sy, zu = z / sz;
    // The normal is the z axis; a left-handed frame keeps it and mirrors x.
    AcGeVector3d n = zu;
    // Lengths are positive, so a mirror has to be put back as a negative factor. Columns (-1,0,0),
    // (0,1,0), (0,0,1) give a triple product of -1, hence sx = -1 and rotation 0. The factors are
    // not unique: -1 and -1 in x and y come back as 1 and 1 with half a turn added.
    if (xu.crossProduct(yu).dotProduct(zu) < 0.0) sx = -sx, xu = -xu;
    AcGeVector3d ox, oy;
    AcDbPlanar::axes(n, ox, oy);
    AcGePoint3d base;
    // The base point has to be the one blockTransform uses, or the two methods would not undo each
    // other.
    if (const AcDbBlockTableRecord* block = blockOf(blockTableRecord())) base = block->origin();
    // Stored values change only from here on, after the checks, so a refused matrix leaves the
    // placement as it was. The angle is that of the block's x axis measured in the plane's own
    // axes.
    m_rotation = AcDbPlanar::normalizeAngle(std::atan2(xu.dotProduct(oy), xu.dotProduct(ox)));
    m_scale = AcGeScale3d(sx, sy, sz);
    storeNormal(n);
    // The base point goes where the transform takes it.
    AcGePoint3d moved = base;
    m_position = moved.transformBy(transform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
    AcDbObjectId id;
    return appendAttribute(id, attribute);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& attributeId, AcDbAttribute* attribute) {
    return m_attributes.append(this, attribute, &attributeId);
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const {
    return new AcDbObjectIterator(m_attributes.ids());
}

unsigned AcDbBlockReference::setAttributes(AcGiDrawableTraits* traits) {
    // The flag is added because drawing a reference draws other drawables inside it.
    return AcDbEntity::setAttributes(traits) | kDrawableUsesNesting;
}

Acad::ErrorStatus AcDbBlockReference::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    AcGeMatrix3d before = blockTransform();
    // The new transform stands on the left because it acts in world space, on the block as already
    // placed.
    Acad::ErrorStatus es = setBlockTransform(transform * before);
    // A matrix that collapses an axis is reported in the same way as one that shears.
    if (es != Acad::eOk) return es == Acad::eInvalidInput ? Acad::eNotApplicable : es;
    for (AcDbObjectId id : m_attributes.ids()) {
        AcDbAttribute* a = nullptr;
        if (acdbOpenObject(a, id, AcDb::kForWrite) != Acad::eOk) continue;
        // Attributes are held in world coordinates and not in the block's, so moving the reference
        // alone would leave them behind.
        a->transformBy(transform);
        a->close();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subErase(bool erasing) {
    Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
    if (es != Acad::eOk) return es;
    // The flag is handed on, so the attributes are erased and restored together with the
    // reference.
    return m_attributes.eraseAll(erasing);
}

void AcDbBlockReference::drawBlockEntities(AcGiWorldDraw* wd) const {
    const AcDbBlockTableRecord* block = blockOf(blockTableRecord());
    if (!block) return;
    AcGiWorldGeometry& g = wd->geometry();
    AcDbIdTable& table = AcDbIdTable::instance();
    // Drawing changes no block, so its list stands while it is walked.
    const std::vector<AcDbObjectId>& ids = block->entityIds();
    for (AcDbObjectId id : ids) {
        AcDbStub* s = table.stub(id);
        if (!s || !s->object || s->has(AcDbStub::kErased)) continue;
        // Definitions show in references only when constant.
        if (s->object->isA() == AcDbAttributeDefinition::desc() &&
            !static_cast<const AcDbAttributeDefinition*>(s->object)->isConstant())
            continue;
        // A true result from draw ends the walk, as does an aborted regeneration. This is a plain
        // return, so subWorldDraw still pops its transform.
        if (g.draw(s->object) || wd->regenAbort()) return;
    }
}

void AcDbBlockReference::drawAttributes(AcGiWorldDraw* wd) const {
    AcGiWorldGeometry& g = wd->geometry();
    for (AcDbEntity* attribute : m_attributes.liveEntities())
        if (g.draw(attribute)) return;
}

bool AcDbBlockReference::subWorldDraw(AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    // Push and pop must stay paired around the block's entities. Attributes are drawn after the
    // pop, since the block's transform would displace their world coordinates.
    g.pushModelTransform(blockTransform());
    drawBlockEntities(wd);
    g.popModelTransform();
    drawAttributes(wd);
    return true;
}

// One list serves reading and writing, so the order cannot drift apart. The writing side casts
// const away to share it and relies on its filer leaving the fields alone; the normal passes
// through a local copy and is stored only when reading.
template <class F>
void AcDbBlockReference::fileFields(F& f) {
    AcGeVector3d n = normal();
    // The id is filed as it stands, without a lookup, and the pending name goes with it so that an
    // unresolved block survives a save.
    f.hardPointer(m_block);
    f.string(m_unresolvedBlock);
    f.point(m_position);
    f.scale(m_scale);
    f.real(m_rotation);
    f.vector(n);
    if constexpr (F::kReading) storeNormal(n);
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    const_cast<AcDbBlockReference*>(this)->fileFields(out);
    m_attributes.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    m_attributes.dwgIn(filer);
    return filer->filerStatus();
}

void AcDbBlockReference::dxfOutReferenceFields(AcDbDxfFiler* filer) const {
    if (!m_attributes.isEmpty()) filer->writeInt16(66, 1);
    std::string name = AcDbSymbolTableRecord::nameOf(blockTableRecord());
    // The record's present name comes first, so a renamed block is written under its new name; the
    // name from the file serves when the id gives none.
    filer->writeString(2, name.empty() ? m_unresolvedBlock : name);
    AcGeVector3d n = normal();
    // DXF wants the point in the coordinates of the normal's plane, while m_position is in world
    // coordinates.
    filer->writePoint3d(10, AcDbPlanar::toOcs(m_position, n));
    if (m_scale.sx != 1.0) filer->writeDouble(41, m_scale.sx);
    if (m_scale.sy != 1.0) filer->writeDouble(42, m_scale.sy);
    if (m_scale.sz != 1.0) filer->writeDouble(43, m_scale.sz);
    if (m_rotation != 0.0) filer->writeDouble(50, acdbDxfRadiansToDegrees(m_rotation));
}

bool AcDbBlockReference::dxfInReferenceField(AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
    auto* r = static_cast<AcDbBlockReference*>(e);
    switch (tag.code) {
        case 66: return true;  // whether attributes follow: the reader knows from the records
        case 2: {
            AcDbDatabase* db = filer->database();
            r->m_block = db ? dxfLookUp(filer, db->blockTableId(), tag.text) : AcDbObjectId::kNull;
            // The block may not have been read yet, so its name is kept for blockTableRecord to
            // look up later.
            if (r->m_block.isNull()) r->m_unresolvedBlock.assign(tag.text);
            return true;
        }
        // Still in plane coordinates at this point: the normal in group 210 may come later, so
        // conversion waits for dxfInReferenceDone.
        case 10: r->m_position = tag.point; return true;
        case 41: r->m_scale.sx = tag.real; return true;
        case 42: r->m_scale.sy = tag.real; return true;
        case 43: r->m_scale.sz = tag.real; return true;
        case 50: r->m_rotation = acdbDxfDegreesToRadians(tag.real); return true;
        case 210: r->storeNormal(tag.point.asVector()); return true;
        default: return false;
    }
}

void AcDbBlockReference::dxfInReferenceDone(AcDbDxfFiler* filer) {
    // Must run once per read, after the last group, as a second call would convert the point
    // again. By the DXF axis rule a normal of (0,0,-1) has its plane's x along world -x, so
    // (5,2,0) in the file becomes (-5,2,0).
    m_position = AcDbPlanar::toWorld(m_position, normal());
    if (m_scale.sx == 0.0 || m_scale.sy == 0.0 || m_scale.sz == 0.0) {
        // A zero from a file is replaced and reported, where setScaleFactors would refuse it.
        // Nonzero factors are kept: 0, 2, 2 becomes 1, 2, 2.
        filer->warn("block reference scale factor 0; 1 taken");
        if (m_scale.sx == 0.0) m_scale.sx = 1.0;
        if (m_scale.sy == 0.0) m_scale.sy = 1.0;
        if (m_scale.sz == 0.0) m_scale.sz = 1.0;
    }
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbBlockReference");
    dxfOutReferenceFields(filer);
    AcGeVector3d n = normal();
    // The normal is not part of dxfOutReferenceFields, so another caller of that helper has to
    // write it itself. The comparison is exact, and even a slight tilt is written.
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // A minsert of one copy may be filed as an INSERT under either marker.
    if (!filer->isR12() && filer->atSubclassData("AcDbMInsertBlock")) {
        es = dxfInSections(filer, {{nullptr, [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
                                        // The reference's own codes are tried first, so only what
                                        // they leave can count as an array value.
                                        if (dxfInReferenceField(e, filer, tag)) return true;
                                        // A single copy's array values: kept as they are.
                                        if (tag.code != 70 && tag.code != 71 && tag.code != 44 && tag.code != 45) return false;
                                        static_cast<AcDbBlockReference*>(e)->dxfInKeep(filer, tag);
                                        return true;
                                    }}});
    } else {
        es = dxfInSections(filer, {{"AcDbBlockReference", dxfInReferenceField}});
    }
    // Done even after a failed section, so that the position does not stay in plane coordinates.
    dxfInReferenceDone(filer);
    return es;
}
