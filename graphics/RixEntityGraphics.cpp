/*
 * Compares the recorded lines of two dumped entities by index, so one line inserted early shifts
 * all later pairs and can make them differ too.
 */
#include "graphics/RixEntityGraphics.h"

#include <algorithm>
#include <cstdlib>

#include "host/mfc/files/CStdioFile.h"
#include "graphics/RixHtmlText.h"

RixEntityGraphics::RixEntityGraphics() = default;
RixEntityGraphics::~RixEntityGraphics() = default;

bool RixEntityGraphics::compare(const RixEntityGraphics& other, int& mask, int& percent, CStdioFile& log) const {
    mask = 0;
    percent = 0;
    const std::size_t mine = m_entries.size(), theirs = other.m_entries.size();
    if (mine == 0 && theirs == 0) return false;
    // Surplus lines count as differing from the start. With 4 lines against 3 and one differing
    // pair, differing becomes 2, and 2 * 100 / 4 gives 50 percent.
    std::size_t differing = mine > theirs ? mine - theirs : theirs - mine;
    if (differing) mask |= 0x8;
    const std::size_t common = std::min(mine, theirs);
    for (std::size_t i = 0; i < common; ++i) {
        int lineMask = 0;
        if (m_entries[i].compare(other.m_entries[i], lineMask)) {
            mask |= lineMask;
            ++differing;
        }
    }
    // The division truncates: one differing line in 300 gives 0 percent, so the mask decides the
    // result.
    percent = static_cast<int>(std::min<std::size_t>(differing * 100 / std::max(mine, theirs), 100));
    if (mask) {
        AecRmCString line;
        line.Format("Difference in '%s', '%s': %d %%<BR>\n", rixHtmlText(m_className).GetString(),
                    rixHtmlText(m_handle).GetString(), percent);
        log.WriteString(line);
    }
    return mask != 0;
}
