/*
 * Reads a tree control purely by window messages, so no wrapper object is needed.
 */
#include "host/app/automation/HostTreeItems.h"

#include <vector>

#include "host/mfc/windows/CWnd.h"

HTREEITEM HostTreeItems::next(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(::SendMessage(m_tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

std::string HostTreeItems::text(HTREEITEM item) const {
    // Grow the buffer until the text fits.
    std::vector<char> buffer(256);
    for (;;) {
        TVITEM tv;
        tv.mask = TVIF_TEXT;
        tv.hItem = item;
        tv.pszText = buffer.data();
        tv.cchTextMax = static_cast<int>(buffer.size());
        buffer[0] = '\0';
        if (!::SendMessage(m_tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&tv))) return std::string();
        std::string text(buffer.data());
        // A text that fills the buffer may have been cut: 254 characters pass at 256 bytes, while
        // 255 cause another try with 1024. The size bound ends the growth.
        if (text.size() + 1 < buffer.size() || buffer.size() > (1u << 26)) return text;
        buffer.resize(buffer.size() * 4);
    }
}
