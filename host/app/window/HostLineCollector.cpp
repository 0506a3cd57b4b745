/*
 * Turns the world lines and fills delivered by a drawing stream into flat view records: z is
 * dropped, and colour and lineweight are read from the stream's effective traits at the moment of
 * delivery. The callbacks charge their cost through step(), and once the budget is spent they add
 * nothing more until setTarget() starts a new count.
 */
#include "host/app/window/HostLineCollector.h"

#include "host/db/entities/AcDbWipeout.h"
#include "host/gi/AcGiLineStream.h"
#include "host/app/window/HostAciPalette.h"

std::uint32_t HostLineCollector::color() const {
    if (!m_stream) return 0xFFFFFF;
    const AcGiEffectiveTraits& t = m_stream->effectiveTraits();
    return t.hasTrueColor ? t.rgb : HostAciPalette::rgb(t.colorIndex);
}

void HostLineCollector::setTarget(std::vector<HostViewLine>* lines, std::size_t lineLimit, std::uint64_t workLimit) {
    m_lines = lines;
    m_lineLimit = lineLimit;
    m_workLimit = workLimit;
    m_work = 0;
    m_stopped = false;
}

bool HostLineCollector::step(std::uint64_t steps) {
    if (m_stopped) return false;
    m_work += steps;
    // The size is tested before the push: with a line limit of 2 the third line is refused and the
    // list ends with exactly 2. Work equal to its limit still passes.
    if (m_work <= m_workLimit && (!m_lines || m_lines->size() < m_lineLimit)) return true;
    m_stopped = true;
    if (m_stream) m_stream->abort();
    return false;
}

void HostLineCollector::pushEntity(const AcGiDrawable*, const AcGiEntityTraits*) { step(); }

void HostLineCollector::pushXform(const AcGeMatrix3d&) { step(); }

void HostLineCollector::wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    if (!m_lines || !step()) return;
    const std::int16_t weight = m_stream ? m_stream->effectiveTraits().lineWeight : std::int16_t(-3);
    m_lines->push_back({start.x, start.y, end.x, end.y, color(), weight});
}

void HostLineCollector::wcsFill(const AcGePoint3d* points, const std::uint32_t* loopSizes, std::uint32_t loopCount) {
    if (!m_fills || !points || !loopSizes || loopCount == 0) return;
    const AcGiDrawable* entity = m_stream ? m_stream->effectiveTraits().entity : nullptr;
    // A wipeout is kept even with fill mode off, since it hides what lies under it.
    const bool mask = entity && AcDbWipeout::cast(entity);
    if (!m_fillMode && !mask) return;
    HostViewFill fill;
    fill.rgb = color();
    fill.mask = mask;
    std::size_t total = 0;
    for (std::uint32_t i = 0; i < loopCount; ++i) total += loopSizes[i];
    // All corners are charged before memory is reserved, so an oversized fill is refused first.
    // Loops of 4 and 3 corners cost 7 steps and store 14 doubles.
    if (!step(total)) return;
    fill.xy.reserve(2 * total);
    for (std::size_t i = 0; i < total; ++i) {
        fill.xy.push_back(points[i].x);
        fill.xy.push_back(points[i].y);
    }
    fill.loopSizes.assign(loopSizes, loopSizes + loopCount);
    m_fills->push_back(std::move(fill));
}
