#pragma once
#include <array>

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
    // The width of `text` in the list's font. A log adds a great many
    // lines, so plain ASCII text is measured from the widths of its
    // characters, each measured once per font; other text is measured whole.
    int textWidth(const char* text);

    int m_maxExtent = 0;
    bool m_widthsKnown = false;
    WPARAM m_measuredFont = 0;
    std::array<int, 128> m_charWidths{};  // -1: not measured yet
};
