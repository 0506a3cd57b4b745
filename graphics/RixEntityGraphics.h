#pragma once
#include <vector>

#include "host/aec/AecRmCString.h"
#include "graphics/RixGraphicsEntry.h"

class CStdioFile;

// What one entity of a dump drew: its class name and handle as its begin
// record gives them, and its lines in drawing order.
class RixEntityGraphics {
public:
    RixEntityGraphics();
    virtual ~RixEntityGraphics();
    RixEntityGraphics(RixEntityGraphics&&) noexcept = default;
    RixEntityGraphics& operator=(RixEntityGraphics&&) noexcept = default;

    // Compares the lines position by position: the difference bits of all
    // of them, and the share of lines that differ (lines one entity has and
    // the other lacks count as differing) in percent. An entity that
    // differs writes its line to the log. True when a difference was found.
    bool compare(const RixEntityGraphics& other, int& mask, int& percent, CStdioFile& log) const;

    AecRmCString m_className;
    AecRmCString m_handle;
    std::vector<RixGraphicsEntry> m_entries;
};
