#pragma once
#include <cstdint>
#include <vector>

#include "host/gi/AcGiStreamSink.h"

class AcGiLineStream;

// One world line as the drawing view shows it: its ends in the XY plane and
// its resolved colour (0x00RRGGBB).
struct HostViewLine {
    double x1, y1, x2, y2;
    std::uint32_t rgb;
};

// Collects what a drawing stream delivers as view lines in their resolved
// colours (palette indices through the host's palette).
class HostLineCollector : public AcGiStreamSink {
public:
    HostLineCollector() = default;
    // The stream whose resolved traits give the colours; set before drawing.
    void setStream(const AcGiLineStream* stream) { m_stream = stream; }
    // Where the lines go until the next call.
    void setTarget(std::vector<HostViewLine>* lines) { m_lines = lines; }
    void wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) override;

private:
    const AcGiLineStream* m_stream = nullptr;
    std::vector<HostViewLine>* m_lines = nullptr;
};
