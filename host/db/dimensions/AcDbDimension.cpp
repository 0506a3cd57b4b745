/*
 * Keeps what the kinds of dimension share, files it as DWG and DXF, and draws a dimension by
 * drawing its block. Points 1 and 2 are stored in the plane of the normal and the rest in world
 * coordinates, so code that changes the normal must convert those two again. m_given remembers
 * which optional fields were set or read, and the DXF writer consults it so that a zero or empty
 * value that was given still goes out. Derived kinds join the DXF filing through ownMarker and
 * dxfOutOwnSections.
 */
#include "host/db/dimensions/AcDbDimension.h"

#include <cmath>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/filers/AcDbDxfAngle.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/filers/AcDbFieldFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/tables/AcDbSymbolTableRecord.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS_EX(AcDbDimension, AcDbEntity, "DIMENSION", "ObjectDBX Classes", nullptr)

namespace {
// 11 and 12 lie in the normal's plane; the other points are world points.
bool isPlanePoint(int index) { return index == 1 || index == 2; }

// An erased block gives a null object here, so the callers' null checks cover erased blocks too.
const AcDbBlockTableRecord* blockOf(AcDbObjectId id) { return AcDbBlockTableRecord::cast(acdbLiveStubObject(id)); }
}  // namespace

AcDbDimension::AcDbDimension(DimensionType type) : m_flags(static_cast<Adesk::Int16>(type)) {}

AcDbObjectId AcDbDimension::dimBlockId() const {
    // A block name that DXF reading could not find is looked up again on each call until the table
    // has it; only then is the name dropped. This is why a const getter changes members.
    if (m_block.isNull() && !m_unresolvedBlock.empty())
        if (AcDbDatabase* db = database()) {
            m_block = AcDbSymbolTableRecord::idInTable(db->blockTableId(), m_unresolvedBlock.c_str());
            if (!m_block.isNull()) m_unresolvedBlock.clear();
        }
    return m_block;
}

Acad::ErrorStatus AcDbDimension::setDimBlockId(AcDbObjectId blockId) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // A null id is accepted and takes the block away. The check comes before the assignment, so a
    // refused id leaves the old block in place.
    if (!blockId.isNull() && !blockOf(blockId)) return Acad::eWrongObjectType;
    m_block = blockId;
    // If the old name stayed, setting a null id would not last: the next dimBlockId would look the
    // name up and bring that block back.
    m_unresolvedBlock.clear();
    return Acad::eOk;
}

// Falls back on the unresolved name, so a block that was never found is still written to DXF under
// the name it was read with.
std::string AcDbDimension::dimBlockName() const {
    std::string name = AcDbSymbolTableRecord::nameOf(dimBlockId());
    return name.empty() ? m_unresolvedBlock : name;
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId style) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_style = style;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const char* text) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_text = text ? text : "";
    // Marks even an empty text as given, so group 1 is written for it.
    m_given |= kTextGiven;
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::point(int index) const {
    if (index < 0 || index > 6) return AcGePoint3d();
    // Callers get world coordinates for every index; only 1 and 2 need converting from the plane
    // of the normal.
    return isPlanePoint(index) ? AcDbPlanar::toWorld(m_points[index], normal()) : m_points[index];
}

Acad::ErrorStatus AcDbDimension::setPoint(int index, const AcGePoint3d& p) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (index < 0 || index > 6) return Acad::eInvalidIndex;
    m_points[index] = isPlanePoint(index) ? AcDbPlanar::toOcs(p, normal()) : p;
    // Bit i stands for point i, which is DXF group 10 + i: setting point 3 sets the bit of value
    // 8, and dxfOutPoint then lets group 13 out.
    m_given |= Adesk::UInt32(1) << index;
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::textPosition() const { return point(1); }
Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& position) { return setPoint(1, position); }

bool AcDbDimension::measurement(double& value) const {
    // The value is filled in even when the result is false, so callers must test the result to
    // know whether a measurement was given.
    value = m_measurement;
    return (m_given & kMeasurementGiven) != 0;
}

Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Both points are read in world coordinates while the old normal still holds; below they are
    // expressed in the new plane, so they stay where they were in the world.
    AcGePoint3d text = point(1), clones = point(2);
    storeNormal(AcDbPlanar::unitNormal(normal));
    m_points[1] = AcDbPlanar::toOcs(text, storedNormal());
    m_points[2] = AcDbPlanar::toOcs(clones, storedNormal());
    return Acad::eOk;
}

#define RIX_SETTER(NAME, MEMBER, GIVEN)                                          \
    Acad::ErrorStatus AcDbDimension::NAME(double value) {                       \
        if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;    \
        MEMBER = value;                                                          \
        m_given |= GIVEN;                                                        \
        return Acad::eOk;                                                        \
    }
// Rotation passes 0 because dxfOutRotation writes group 50 without asking m_given; the other two
// are written at zero only when their bit is set.
RIX_SETTER(setLeaderLengthValue, m_leaderLength, kLeaderGiven)
RIX_SETTER(setRotationValue, m_rotation, 0)
RIX_SETTER(setObliqueValue, m_oblique, kObliqueGiven)
#undef RIX_SETTER

// The points move; the block's graphics are the dimension's, made again by
// the host that edits it, so only what the dimension itself holds moves here.
Acad::ErrorStatus AcDbDimension::transformBy(const AcGeMatrix3d& transform) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    double scale = 1.0;
    // A transform that is not uniform is refused before any member changes.
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    AcGePoint3d world[7];
    // All seven points must be taken to world and transformed before storeNormal, since point()
    // converts 1 and 2 with the current normal.
    for (int i = 0; i < 7; ++i) world[i] = point(i).transformBy(transform);
    storeNormal(AcDbPlanar::transformedNormal(transform, normal()));
    for (int i = 0; i < 7; ++i) m_points[i] = isPlanePoint(i) ? AcDbPlanar::toOcs(world[i], normal()) : world[i];
    // The one length scaled here: with a scale of 2, a leader length of 3 becomes 6.
    m_leaderLength *= scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subErase(bool erasing) { return AcDbEntity::subErase(erasing); }

// The block is drawn where it stands: its entities are in the dimension's place already.
bool AcDbDimension::subWorldDraw(AcGiWorldDraw* wd) {
    const AcDbBlockTableRecord* block = blockOf(dimBlockId());
    // Without a block there is nothing to draw, which counts as done.
    if (!block) return true;
    AcGiWorldGeometry& g = wd->geometry();
    // Point 2 shifts the whole block: given as (5,0,0) with the normal along Z, it draws the block
    // 5 units along X. A point that is absent or at the origin pushes no transform.
    const bool moved = (m_given & (1 << 2)) != 0 && !m_points[2].isEqualTo(AcGePoint3d::kOrigin);
    if (moved) g.pushModelTransform(AcGeMatrix3d::translation(point(2).asVector()));
    AcDbIdTable& table = AcDbIdTable::instance();
    const std::vector<AcDbObjectId>& ids = block->entityIds();
    for (AcDbObjectId id : ids) {
        AcDbStub* s = table.stub(id);
        if (!s || !s->object || s->has(AcDbStub::kErased)) continue;
        // Leaves the loop, not the method, so that the transform pushed above is still popped.
        if (g.draw(s->object) || wd->regenAbort()) break;
    }
    if (moved) g.popModelTransform();
    return true;
}

// One list of fields serves both reading and writing, so the two cannot drift apart. Its order is
// the order of the data in the filer; moving, adding or dropping a line changes what earlier data
// is read as.
template <class F>
void AcDbDimension::fileFields(F& f) {
    AcGeVector3d n = normal();
    f.hardPointer(m_block);
    // Filed beside the block id so that a name still waiting for its block is not lost on the way
    // through DWG.
    f.string(m_unresolvedBlock);
    f.hardPointer(m_style);
    f.string(m_text);
    Adesk::UInt32 given = m_given;
    f.uint32(given);
    m_given = given;
    for (AcGePoint3d& p : m_points) f.point(p);
    f.real(m_leaderLength);
    f.real(m_rotation);
    f.real(m_oblique);
    f.real(m_textRotation);
    f.real(m_horizontalRotation);
    f.real(m_measurement);
    f.int16(m_flags);
    f.int16(m_attachment);
    f.int16(m_lineSpacingStyle);
    f.real(m_lineSpacingFactor);
    f.vector(n);
    f.int16(m_version);
    // The normal travels through a local copy and is stored only when reading; the test is made at
    // compile time, so writing never reaches storeNormal.
    if constexpr (F::kReading) storeNormal(n);
}

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldOut out(filer);
    // fileFields is not const because it also reads; the cast lets the writer share it.
    const_cast<AcDbDimension*>(this)->fileFields(out);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbDwgFieldIn in(filer);
    fileFields(in);
    return filer->filerStatus();
}

// Writes the stored coordinates without converting them, just as DXF reading stores them, so group
// 12 stays in plane coordinates. Index 4 goes out as group 14.
void AcDbDimension::dxfOutPoint(AcDbDxfFiler* filer, int index) const {
    if (m_given & (1 << index)) filer->writePoint3d(10 + index, m_points[index]);
}
void AcDbDimension::dxfOutClonePoint(AcDbDxfFiler* filer) const {
    // The opposite of the test in dxfOutFields, so for a given type group 12 is offered in one of
    // the two places, not both.
    if (dimensionType() == kAligned || dimensionType() == kRotated) dxfOutPoint(filer, 2);
}
void AcDbDimension::dxfOutLeaderLength(AcDbDxfFiler* filer) const {
    // A leader length of zero is written only if it was given; any other value is written
    // regardless.
    if ((m_given & kLeaderGiven) || m_leaderLength != 0.0) filer->writeDouble(40, m_leaderLength);
}
void AcDbDimension::dxfOutRotation(AcDbDxfFiler* filer) const {
    filer->writeDouble(50, acdbDxfRadiansToDegrees(m_rotation));
}
void AcDbDimension::dxfOutOblique(AcDbDxfFiler* filer) const {
    if ((m_given & kObliqueGiven) || m_oblique != 0.0) filer->writeDouble(52, acdbDxfRadiansToDegrees(m_oblique));
}

bool AcDbDimension::dxfInOwnField(AcDbEntity* e, AcDbDxfFiler*, const AcDbDxfTag& tag) {
    auto* d = static_cast<AcDbDimension*>(e);
    // Codes 12 to 16 map to points 2 to 6: code 15 fills m_points[5] and sets the bit of value 32.
    // False at the end tells the caller that the tag was not taken here.
    if (tag.code >= 12 && tag.code <= 16) {
        d->m_points[tag.code - 10] = tag.point;
        d->m_given |= Adesk::UInt32(1) << (tag.code - 10);
        return true;
    }
    switch (tag.code) {
        case 40: d->m_leaderLength = tag.real; d->m_given |= kLeaderGiven; return true;
        case 50: d->m_rotation = acdbDxfDegreesToRadians(tag.real); return true;
        case 52: d->m_oblique = acdbDxfDegreesToRadians(tag.real); d->m_given |= kObliqueGiven; return true;
        default: return false;
    }
}

Acad::ErrorStatus AcDbDimension::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    const bool r12 = filer->isR12();
    filer->writeSubclassMarker("AcDbDimension");
    if ((m_given & kVersionGiven) && filer->dwgVersion() >= AcDb::kDHL_1024) filer->writeInt16(280, m_version);
    const std::string blockName = dimBlockName();
    // An empty name is written too, unless the dimension was read from DXF without a group 2; a
    // new dimension does not carry that flag.
    if (!blockName.empty() || !(m_given & kBlockNotGiven)) filer->writeString(2, blockName);
    filer->writePoint3d(10, m_points[0]);
    filer->writePoint3d(11, m_points[1]);
    const DimensionType type = dimensionType();
    if (type != kAligned && type != kRotated) dxfOutPoint(filer, 2);
    filer->writeInt16(70, m_flags);
    if (!r12) {
        filer->writeInt16(71, m_attachment);
        if (m_given & kSpacingStyleGiven) filer->writeInt16(72, m_lineSpacingStyle);
        if (m_given & kSpacingFactorGiven) filer->writeDouble(41, m_lineSpacingFactor);
        if (m_given & kMeasurementGiven) filer->writeDouble(42, m_measurement);
    }
    if ((m_given & kTextGiven) || !m_text.empty()) filer->writeString(1, m_text);
    if ((m_given & kTextRotationGiven) || m_textRotation != 0.0)
        filer->writeDouble(53, acdbDxfRadiansToDegrees(m_textRotation));
    if ((m_given & kHorizontalGiven) || m_horizontalRotation != 0.0)
        filer->writeDouble(51, acdbDxfRadiansToDegrees(m_horizontalRotation));
    AcGeVector3d n = normal();
    // The Z axis is the default normal and is left out; the comparison is exact, so the slightest
    // tilt is written.
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    std::string style = AcDbSymbolTableRecord::nameOf(m_style);
    filer->writeString(3, style.empty() ? "Standard" : style);
    // Own sections must follow the whole common part, because each begins a new subclass section.
    dxfOutOwnSections(filer);
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Assumes there is no block name until group 2 clears the flag, which keeps a missing name
    // apart from an empty one when writing.
    m_given |= kBlockNotGiven;
    auto common = [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
        auto* d = static_cast<AcDbDimension*>(e);
        switch (tag.code) {
            case 280: d->m_version = static_cast<Adesk::Int16>(tag.integer); d->m_given |= kVersionGiven; return true;
            case 2: {
                d->m_given &= ~Adesk::UInt32(kBlockNotGiven);
                AcDbDatabase* db = filer->database();
                d->m_block = db ? dxfLookUp(filer, db->blockTableId(), tag.text) : AcDbObjectId::kNull;
                // The block may not be in the table yet, so its name is kept for dimBlockId to try
                // later.
                if (d->m_block.isNull()) d->m_unresolvedBlock.assign(tag.text);
                return true;
            }
            case 3: {
                AcDbDatabase* db = filer->database();
                d->m_style = db ? dxfLookUp(filer, db->dimStyleTableId(), tag.text) : AcDbObjectId::kNull;
                // Unlike a block name, a style name that is not found is not kept: the id stays
                // null, and dxfOutFields writes "Standard" for it.
                if (d->m_style.isNull()) {
                    std::string message = "dimension style " + std::string(tag.text) + " is not in the style table";
                    filer->warn(message.c_str());
                }
                return true;
            }
            // Sets no bit, since dxfOutFields writes group 10 unconditionally.
            case 10: d->m_points[0] = tag.point; return true;
            // The 2 is the bit of point 1, the same one setPoint(1) sets.
            case 11: d->m_points[1] = tag.point; d->m_given |= 2; return true;
            case 70: d->m_flags = static_cast<Adesk::Int16>(tag.integer); return true;
            case 71: d->m_attachment = static_cast<Adesk::Int16>(tag.integer); return true;
            case 72: d->m_lineSpacingStyle = static_cast<Adesk::Int16>(tag.integer); d->m_given |= kSpacingStyleGiven; return true;
            case 41: d->m_lineSpacingFactor = tag.real; d->m_given |= kSpacingFactorGiven; return true;
            case 42: d->m_measurement = tag.real; d->m_given |= kMeasurementGiven; return true;
            case 1: d->m_text.assign(tag.text); d->m_given |= kTextGiven; return true;
            case 53: d->m_textRotation = acdbDxfDegreesToRadians(tag.real); d->m_given |= kTextRotationGiven; return true;
            case 51: d->m_horizontalRotation = acdbDxfDegreesToRadians(tag.real); d->m_given |= kHorizontalGiven; return true;
            case 210: d->storeNormal(tag.point.asVector()); return true;
            default: return false;
        }
    };
    // A kind may have two sections of its own; both go to dxfInOwnField, which tells fields apart
    // by code alone.
    const char* second = ownMarker(1);
    if (second)
        return dxfInSections(filer, {{"AcDbDimension", common}, {ownMarker(0), dxfInOwnField}, {second, dxfInOwnField}});
    return dxfInSections(filer, {{"AcDbDimension", common}, {ownMarker(0), dxfInOwnField}});
}
