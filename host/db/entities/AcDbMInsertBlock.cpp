/*
 * Repeats a block reference over a grid and files the grid beside the reference's own data. Each
 * copy is the first one moved by copyOffset, so drawing needs the block transform once and then
 * one shift per copy. Constructor, setters and both readers keep the row and column counts at one
 * or more, which guarantees that the first copy exists. The spacings are distances in the
 * reference's plane and are rescaled when the whole entity is transformed.
 */
#include "host/db/entities/AcDbMInsertBlock.h"

#include <cmath>

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/db/filers/AcDbDxfFiler.h"
#include "host/db/entities/AcDbPlanarGeometry.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbMInsertBlock, AcDbBlockReference, "INSERT")

AcDbMInsertBlock::AcDbMInsertBlock() = default;
// A constructor has no status to return, so a zero count becomes 1 here, where the setters refuse
// it instead.
AcDbMInsertBlock::AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRecord, Adesk::UInt16 columns,
                                   Adesk::UInt16 rows, double columnSpacing, double rowSpacing)
    : AcDbBlockReference(position, blockTableRecord), m_columns(columns ? columns : 1), m_rows(rows ? rows : 1),
      m_columnSpacing(columnSpacing), m_rowSpacing(rowSpacing) {}

Acad::ErrorStatus AcDbMInsertBlock::setColumns(Adesk::UInt16 columns) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    // Zero would leave a grid without copies, so it is refused and the old count stays.
    if (columns == 0) return Acad::eInvalidInput;
    m_columns = columns;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::setRows(Adesk::UInt16 rows) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (rows == 0) return Acad::eInvalidInput;
    m_rows = rows;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::setColumnSpacing(double spacing) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_columnSpacing = spacing;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::setRowSpacing(double spacing) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    m_rowSpacing = spacing;
    return Acad::eOk;
}

// The array lies in the reference's plane, turned by its rotation; the
// spacings are not scaled.
AcGeVector3d AcDbMInsertBlock::copyOffset(Adesk::UInt16 row, Adesk::UInt16 column) const {
    AcGeVector3d x, y;
    AcDbPlanar::axes(normal(), x, y);
    AcGeVector3d along = x * std::cos(rotation()) + y * std::sin(rotation());
    // Rows run at right angles to columns, counter-clockwise about the normal. With plane axes on
    // world x and y, rotation 90 degrees, column spacing 10 and row spacing 5, copy (row 1, column
    // 2) lies at 20 along y and -5 along x.
    AcGeVector3d across = AcDbPlanar::unitNormal(normal()).crossProduct(along);
    return along * (m_columnSpacing * column) + across * (m_rowSpacing * row);
}

Acad::ErrorStatus AcDbMInsertBlock::transformBy(const AcGeMatrix3d& transform) {
    double scale = 1.0;
    // One factor has to serve both spacings, so a non-uniform transform is refused before the base
    // class changes anything.
    if (!AcDbPlanar::isUniform(transform, scale)) return Acad::eNotApplicable;
    Acad::ErrorStatus es = AcDbBlockReference::transformBy(transform);
    if (es != Acad::eOk) return es;
    // The spacings follow once the base has succeeded; a scale of 2 turns a spacing of 10 into 20.
    m_columnSpacing *= scale;
    m_rowSpacing *= scale;
    return Acad::eOk;
}

bool AcDbMInsertBlock::subWorldDraw(AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    const AcGeMatrix3d first = blockTransform();
    for (Adesk::UInt16 r = 0; r < m_rows; ++r)
        for (Adesk::UInt16 c = 0; c < m_columns; ++c) {
            // Checked before a copy pushes its transforms, so stopping here leaves the transform
            // stack balanced.
            if (wd->regenAbort()) return true;
            AcGeMatrix3d shift = AcGeMatrix3d::translation(copyOffset(r, c));
            // The block's own transform applies first and the shift second, since the offset is in
            // world coordinates.
            g.pushModelTransform(shift * first);
            drawBlockEntities(wd);
            g.popModelTransform();
            // Attributes get the shift alone: the block transform is popped before they are drawn.
            g.pushModelTransform(shift);
            drawAttributes(wd);
            g.popModelTransform();
        }
    return true;
}

Acad::ErrorStatus AcDbMInsertBlock::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbBlockReference::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // Same order as in dwgInFields; the two have to change together.
    filer->writeUInt16(m_columns);
    filer->writeUInt16(m_rows);
    filer->writeDouble(m_columnSpacing);
    filer->writeDouble(m_rowSpacing);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMInsertBlock::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbBlockReference::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readUInt16(&m_columns);
    filer->readUInt16(&m_rows);
    filer->readDouble(&m_columnSpacing);
    filer->readDouble(&m_rowSpacing);
    // A zero count from a file is raised to 1 to keep the rule the setters enforce.
    if (m_columns == 0) m_columns = 1;
    if (m_rows == 0) m_rows = 1;
    return filer->filerStatus();
}

// Filed under its own marker instead of the reference's.
Acad::ErrorStatus AcDbMInsertBlock::dxfOutFields(AcDbDxfFiler* filer) const {
    // Calls the entity level directly, passing over the block reference's own DXF output and thus
    // its marker.
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeSubclassMarker("AcDbMInsertBlock");
    dxfOutReferenceFields(filer);
    // A count of 1 and a spacing of zero are the member defaults, so they are left out.
    if (m_columns != 1) filer->writeInt16(70, m_columns);
    if (m_rows != 1) filer->writeInt16(71, m_rows);
    if (m_columnSpacing != 0.0) filer->writeDouble(44, m_columnSpacing);
    if (m_rowSpacing != 0.0) filer->writeDouble(45, m_rowSpacing);
    AcGeVector3d n = normal();
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) filer->writePoint3d(210, AcGePoint3d(n.x, n.y, n.z));
    dxfOutKept(filer);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Takes the four grid codes itself and hands the rest to the reference's field reader, so one
    // handler covers both sets.
    auto array = [](AcDbEntity* e, AcDbDxfFiler* filer, const AcDbDxfTag& tag) {
        auto* m = static_cast<AcDbMInsertBlock*>(e);
        auto count = [&](std::int64_t v) -> Adesk::UInt16 {
            // Counts are held to 1 through 32767, the positive range of a signed 16-bit value. A
            // file's 0 or 40000 is taken as 1 with a warning.
            if (v >= 1 && v <= 32767) return static_cast<Adesk::UInt16>(v);
            filer->warn("minsert row or column count out of range; 1 taken");
            return 1;
        };
        switch (tag.code) {
            case 70: m->m_columns = count(tag.integer); return true;
            case 71: m->m_rows = count(tag.integer); return true;
            case 44: m->m_columnSpacing = tag.real; return true;
            case 45: m->m_rowSpacing = tag.real; return true;
            default: return dxfInReferenceField(e, filer, tag);
        }
    };
    // Files write the minsert under its own marker; older ones as a plain reference.
    if (filer->isR12() || filer->atSubclassData("AcDbMInsertBlock")) {
        // Both branches use the same handler; just the section name to look for differs.
        es = dxfInSections(filer, {{nullptr, array}});
    } else {
        es = dxfInSections(filer, {{"AcDbBlockReference", array}});
    }
    // Runs even when the sections reported an error, and that error is still what the caller gets.
    dxfInReferenceDone(filer);
    return es;
}
