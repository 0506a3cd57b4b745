// The views' list box: its horizontal extent follows the widest line since
// it was last emptied.
#include <gtest/gtest.h>

#include "ui/controls/RixUiCrtlHListBox.h"
#include "host/mfc/gdi/CClientDC.h"
#include "host/mfc/gdi/CFont.h"
#include "host/win32/SystemMetrics.h"

namespace {

// Both windows are made anew for each test, so the extent starts from zero. The list is declared
// after its parent and is thus destroyed before it.
class HListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, "RixWnd", "pane", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_list.CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox",
                                    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY,
                                    CRect(0, 0, 50, 50), &m_parent, 123));
    }
    // The extent a line needs, measured in the list's font.
    int needed(const char* text) {
        CClientDC dc(&m_list);
        // A new device context carries the system font, whose widths differ, so the list's font is
        // selected for measuring and the previous one put back before the context is released.
        CFont* previous = dc.SelectObject(m_list.GetFont());
        const int width = dc.GetTextExtent(text).cx;
        if (previous) dc.SelectObject(previous);
        return width + 3 * GetSystemMetrics(SM_CXBORDER);
    }
    CWnd m_parent;
    RixUiCrtlHListBox m_list;
};

}  // namespace

TEST_F(HListBoxTest, TheExtentGrowsWithTheWidestLineUntilEmptied) {
    EXPECT_EQ(m_list.maxExtent(), 0);
    const char* wide = "a rather long line of the editor event log";
    EXPECT_EQ(m_list.AddString(wide), 0);
    EXPECT_EQ(m_list.maxExtent(), needed(wide));
    EXPECT_EQ(m_list.GetHorizontalExtent(), needed(wide));
    // Makes sure the second line really is narrower; otherwise the unchanged extent below would
    // show nothing.
    ASSERT_GT(needed(wide), needed("short"));

    EXPECT_EQ(m_list.AddString("short"), 1);
    EXPECT_EQ(m_list.maxExtent(), needed(wide));
    EXPECT_EQ(m_list.GetHorizontalExtent(), needed(wide));

    m_list.ResetContent();
    EXPECT_EQ(m_list.GetCount(), 0);
    EXPECT_EQ(m_list.maxExtent(), 0);
    // A short line after emptying must set a smaller extent, which a maximum carried over from
    // before would hide.
    m_list.AddString("short");
    EXPECT_EQ(m_list.maxExtent(), needed("short"));
    EXPECT_EQ(m_list.GetHorizontalExtent(), needed("short"));
}
