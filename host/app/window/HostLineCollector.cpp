/*
 * Gathers the lines and filled areas that a graphics stream emits into flat lists of x and y,
 * taking colour and line weight from the stream's effective traits as each one arrives. Entities,
 * transforms, lines and fill corners are charged through step, which aborts the stream when the
 * work or line limit is reached. From then on nothing more is collected until setTarget resets the
 * count and the stopped flag.
 */
#include "host/app/window/HostLineCollector.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "host/db/entities/AcDbHatch.h"
#include "host/db/entities/AcDbWipeout.h"
#include "host/gi/AcGiLineStream.h"
#include "host/app/window/HostAciPalette.h"

namespace {
// The second colour of a one-colour gradient: the first darkened (tint 0)
// or lightened (tint 1) by how far the tint lies from its middle.
std::uint32_t tinted(std::uint32_t rgb, double tint) {
    const double t = std::clamp(tint, 0.0, 1.0);
    // A tint of 0.5 leaves the colour as it is, while 0.75 goes half way to white, so a channel of
    // 100 becomes 178.
    const double towards = t >= 0.5 ? 255.0 : 0.0, amount = std::fabs(t - 0.5) * 2;
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double c = (rgb >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(std::lround(c + (towards - c) * amount)) << shift;
    }
    return out;
}
}  // namespace

void HostLineCollector::gradientOf(const AcDbHatch& hatch, HostViewFill& fill) const {
    AcDbHatch::Gradient g;
    if (!hatch.gradient(g)) return;
    HostViewGradient shade;
    std::string name = g.name;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The prefix is cut off so that both forms share the comparisons below: INVCYLINDER becomes an
    // inverted CYLINDER. A name that matches none keeps the default kind.
    if (name.rfind("INV", 0) == 0) {
        shade.inverted = true;
        name.erase(0, 3);
    }
    if (name == "CYLINDER") shade.kind = HostViewGradient::kCylinder;
    else if (name == "SPHERICAL") shade.kind = HostViewGradient::kSpherical;
    else if (name == "HEMISPHERICAL") shade.kind = HostViewGradient::kHemispherical;
    else if (name == "CURVED") shade.kind = HostViewGradient::kCurved;
    shade.rgb2 = g.oneColor || g.colorCount < 2 ? tinted(g.rgb[0], g.tint) : g.rgb[1];
    // The angle lies in the hatch's plane; the stream's transform takes it into the world.
    AcGeVector3d along(std::cos(g.angle), std::sin(g.angle), 0.0);
    if (m_stream) along.transformBy(m_stream->getModelToWorldTransform());
    const double length = std::hypot(along.x, along.y);
    // Only x and y count in the view, so a direction that the transform turns along z has no
    // usable length; the default direction then stays, and nothing is divided by almost zero.
    if (length > 1e-12) {
        shade.direction[0] = along.x / length;
        shade.direction[1] = along.y / length;
    }
    shade.shift = std::clamp(g.shift, 0.0, 1.0);
    fill.gradient = shade;
}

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

// Returns whether the caller may go on. The line limit is tested before the caller appends, so
// with a limit of 3 the fourth line is refused. The stopped flag makes later calls fail at once
// and keeps abort to one call per run.
bool HostLineCollector::step(std::uint64_t steps) {
    if (m_stopped) return false;
    m_work += steps;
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
    const bool mask = entity && AcDbWipeout::cast(entity);
    // With fill mode off ordinary fills are dropped, but a wipeout still passes because it is a
    // mask.
    if (!m_fillMode && !mask) return;
    HostViewFill fill;
    fill.rgb = color();
    fill.mask = mask;
    if (const AcDbHatch* hatch = entity ? AcDbHatch::cast(entity) : nullptr) gradientOf(*hatch, fill);
    std::size_t total = 0;
    for (std::uint32_t i = 0; i < loopCount; ++i) total += loopSizes[i];
    // The whole fill is charged by its corner count before anything is reserved or copied, so one
    // that exceeds the work limit is left out entirely, never cut short.
    if (!step(total)) return;
    fill.xy.reserve(2 * total);
    for (std::size_t i = 0; i < total; ++i) {
        fill.xy.push_back(points[i].x);
        fill.xy.push_back(points[i].y);
    }
    // The corners of all loops lie end to end in xy, and these sizes are what separates them
    // again.
    fill.loopSizes.assign(loopSizes, loopSizes + loopCount);
    m_fills->push_back(std::move(fill));
}
