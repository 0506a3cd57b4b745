#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/gi/AcGiStreamSink.h"

class AcDbHatch;
class AcGiLineStream;

// One world line as the drawing view shows it: its ends in the XY plane,
// its resolved colour (0x00RRGGBB) and lineweight (hundredths of a
// millimetre, or -3 for the default).
struct HostViewLine {
    double x1, y1, x2, y2;
    std::uint32_t rgb;
    std::int16_t weight = -3;
};

// How a gradient hatch shades its area, from its first colour (the fill's)
// to `rgb2`: along `direction` (a unit vector in the XY plane) for linear
// and cylinder kinds, round the centre for the others; inverted kinds run
// from the second colour to the first. `shift` (0 to 1) moves the middle
// of the blend across the area.
struct HostViewGradient {
    enum Kind { kLinear, kCylinder, kSpherical, kHemispherical, kCurved };
    Kind kind = kLinear;
    bool inverted = false;
    std::uint32_t rgb2 = 0;
    double direction[2] = {1.0, 0.0};
    double shift = 0.0;
};

// One filled area as the drawing view shows it: its loops' corners in the
// XY plane (x, y, x, y, ...) loop after loop, and its resolved colour (or
// its gradient's first). A mask (a wipeout's) is filled with the view's
// background instead.
struct HostViewFill {
    std::vector<double> xy;
    std::vector<std::uint32_t> loopSizes;
    std::uint32_t rgb = 0;
    bool mask = false;
    std::optional<HostViewGradient> gradient;
};

// Collects what a drawing stream delivers as view lines and fills in their
// resolved colours (palette indices through the host's palette), within a
// budget: past `lineLimit` lines or `workLimit` steps (lines, fill corners,
// nested drawables, transforms) for one target, the stream is stopped, so
// that no entity (blocks nested to billions of copies, a text of millions of
// letters) can hold up the window or use up its memory.
class HostLineCollector : public AcGiStreamSink {
public:
    HostLineCollector() = default;
    // The stream whose resolved traits give the colours and which the budget
    // stops; set before drawing.
    void setStream(AcGiLineStream* stream) { m_stream = stream; }
    // Where the lines go until the next call, and the budget for them.
    void setTarget(std::vector<HostViewLine>* lines, std::size_t lineLimit = SIZE_MAX,
                   std::uint64_t workLimit = UINT64_MAX);
    // Whether the budget stopped the drawing since setTarget, and the work done.
    bool stopped() const { return m_stopped; }
    std::uint64_t work() const { return m_work; }
    // Where the fills go until the next call; none are kept without one.
    void setFillTarget(std::vector<HostViewFill>* fills) { m_fills = fills; }
    // Off ($FILLMODE 0): areas are shown by their outlines only, masks still hide.
    void setFillMode(bool on) { m_fillMode = on; }
    void wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) override;
    void wcsFill(const AcGePoint3d* points, const std::uint32_t* loopSizes, std::uint32_t loopCount) override;
    void pushEntity(const AcGiDrawable* entity, const AcGiEntityTraits* traits) override;
    void pushXform(const AcGeMatrix3d& transform) override;

private:
    std::uint32_t color() const;
    // A gradient hatch's shading, onto the fill it draws.
    void gradientOf(const AcDbHatch& hatch, HostViewFill& fill) const;
    // Counts `steps`; false (and the stream stopped) past the budget.
    bool step(std::uint64_t steps = 1);

    AcGiLineStream* m_stream = nullptr;
    std::vector<HostViewLine>* m_lines = nullptr;
    std::vector<HostViewFill>* m_fills = nullptr;
    bool m_fillMode = true;
    std::size_t m_lineLimit = SIZE_MAX;
    std::uint64_t m_workLimit = UINT64_MAX;
    std::uint64_t m_work = 0;
    bool m_stopped = false;
};
