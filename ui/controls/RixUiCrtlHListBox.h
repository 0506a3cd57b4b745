#pragma once
#include "host/mfc/controls/CListBox.h"

// The list box the views display their lines in. It keeps its horizontal
// scroll extent as wide as the widest line added since it was last emptied,
// so long lines can be scrolled into sight.
class RixUiCrtlHListBox : public CListBox {
    DECLARE_DYNCREATE(RixUiCrtlHListBox)
public:
    RixUiCrtlHListBox() = default;

    // The index of the new line, negative when the list refused it.
    int AddString(const char* text);
    void ResetContent();
    // Widens the horizontal extent for `text`; it never shrinks.
    void updateExtent(const char* text);

    int maxExtent() const { return m_maxExtent; }

private:
    int m_maxExtent = 0;
};
