#include "RixGraphicsEntry.h"

#include "AcDbLine.h"
#include "AcDbNameLess.h"
#include "AecDbUtil.h"

RixGraphicsEntry::RixGraphicsEntry() = default;
RixGraphicsEntry::~RixGraphicsEntry() = default;

bool RixGraphicsEntry::compare(const RixGraphicsEntry& other, int& mask) const {
    mask = 0;
    if (!acdbNamesEqual(m_layer, other.m_layer)) mask |= 0x1;
    if (!acdbNamesEqual(m_linetype, other.m_linetype)) mask |= 0x2;
    if (m_color != other.m_color) mask |= 0x4;
    const bool same = (m_start == other.m_start && m_end == other.m_end) ||
                      (m_start == other.m_end && m_end == other.m_start);
    if (!same) mask |= 0x8;
    return mask != 0;
}

void RixGraphicsEntry::draw(AcDbDatabase* db) const {
    if (!db) return;
    auto* line = new AcDbLine();
    line->setDatabaseDefaults(db);
    // A layer or linetype the drawing does not have leaves the default.
    line->setLayer(m_layer, true);
    line->setLinetype(m_linetype, true);
    line->setColorIndex(static_cast<Adesk::UInt16>(m_color & 0xFFFF), true);
    line->setStartPoint(m_start);
    line->setEndPoint(m_end);
    AecDbUtil::addToDatabase(line, db);
}
