#include "host/app/window/HostLineCollector.h"

#include "host/gi/AcGiLineStream.h"
#include "host/app/window/HostAciPalette.h"

void HostLineCollector::wcsLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    if (!m_lines) return;
    std::uint32_t rgb = 0xFFFFFF;
    if (m_stream) {
        const AcGiEffectiveTraits& t = m_stream->effectiveTraits();
        rgb = t.hasTrueColor ? t.rgb : HostAciPalette::rgb(t.colorIndex);
    }
    m_lines->push_back({start.x, start.y, end.x, end.y, rgb});
}
