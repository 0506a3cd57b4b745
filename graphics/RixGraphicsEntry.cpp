#include "graphics/RixGraphicsEntry.h"

#include <cstring>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObjectCloser.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLinetypeTable.h"
#include "host/db/core/AcDbNameLess.h"
#include "host/aec/AecDbUtil.h"

namespace {
// Equal within the tolerance, or the very same bits: a coordinate that is
// no number is the same as itself.
bool samePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    return a == b || std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

RixGraphicsEntry::RixGraphicsEntry() = default;
RixGraphicsEntry::~RixGraphicsEntry() = default;

bool RixGraphicsEntry::compare(const RixGraphicsEntry& other, int& mask) const {
    mask = 0;
    if (!acdbNamesEqual(m_layer, other.m_layer)) mask |= 0x1;
    if (!acdbNamesEqual(m_linetype, other.m_linetype)) mask |= 0x2;
    if (m_color != other.m_color) mask |= 0x4;
    const bool same = (samePoint(m_start, other.m_start) && samePoint(m_end, other.m_end)) ||
                      (samePoint(m_start, other.m_end) && samePoint(m_end, other.m_start));
    if (!same) mask |= 0x8;
    return mask != 0;
}

namespace {
// The record of that name in db's table; null when db has none. Looked up in
// db itself, which need not be the working drawing.
template <typename Table>
AcDbObjectId recordOf(AcDbDatabase* db, const char* name) {
    AcDbObjectId id;
    Table* table = nullptr;
    if (db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return id;
    AcDbObjectCloser closes(table);
    if (table->getAt(name, id) != Acad::eOk) id.setNull();
    return id;
}
}  // namespace

void RixGraphicsEntry::draw(AcDbDatabase* db) const {
    if (!db) return;
    auto* line = new AcDbLine();
    line->setDatabaseDefaults(db);
    // A layer or linetype the drawing does not have leaves the default.
    if (AcDbObjectId layer = recordOf<AcDbLayerTable>(db, m_layer); !layer.isNull()) line->setLayer(layer, true);
    if (AcDbObjectId linetype = recordOf<AcDbLinetypeTable>(db, m_linetype); !linetype.isNull())
        line->setLinetype(linetype, true);
    line->setColorIndex(static_cast<Adesk::UInt16>(m_color & 0xFFFF), true);
    line->setStartPoint(m_start);
    line->setEndPoint(m_end);
    AecDbUtil::addToDatabase(line, db);
}
