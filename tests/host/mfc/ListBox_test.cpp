/*
 * Drives CListBox and CComboBox through their own calls and through simulated mouse input, and
 * checks return values, notifications and scrolling. The fixture shows a fresh parent window for
 * each test, and the control under test is created as its child. A click starts as a line's
 * rectangle, becomes an event for the Qt widget at that screen point, and comes back as an entry
 * in the parent's `commands`. Some tests look beneath the control at the Qt item view, which
 * learns of added lines later than the control does, so they run processEvents before comparing
 * the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QContextMenuEvent>
#include <QAbstractItemView>

#include "tests/host/mfc/TestInput.h"
#include "host/mfc/gdi/CClientDC.h"
#include "host/mfc/controls/CComboBox.h"
#include "host/mfc/gdi/CFont.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/modal/CModalDriver.h"
#include "host/win32/SystemMetrics.h"

namespace {

// A parent that records the control notifications (id, code) it gets.
class Parent : public CWnd {
public:
    std::vector<std::pair<UINT, UINT>> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // A control's WM_COMMAND carries its window handle in lParam. Commands from menus and
        // accelerators have zero there and are left out of the record.
        if (lParam) commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
};

class ListBoxTest : public ::testing::Test {
protected:
    // The parent is shown because clickLine looks up the widget on the screen, where a hidden
    // window is not found. If an assertion fails here, gtest skips the test body.
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "RixWnd", "parent", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr));
        parent.ShowWindow(SW_SHOW);
    }
    void create(CListBox& list, DWORD style) {
        // 123 is the control id the notification checks expect. The client edge takes part of the
        // 200 pixels, so tests that need the inner height ask GetClientRect.
        ASSERT_TRUE(list.CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style,
                                  CRect(0, 0, 200, 200), &parent, 123));
    }
    // Clicks line `index` as the user would.
    void clickLine(CListBox& list, int index, bool twice = false) {
        // The point goes from list client to screen to the client of whichever widget lies there.
        // That widget may be an inner one of the list, so the list's own coordinates cannot be
        // passed on as they are.
        CRect r;
        ASSERT_NE(list.GetItemRect(index, &r), LB_ERR);
        CPoint p = r.CenterPoint();
        list.ClientToScreen(&p);
        QWidget* target = widgetAtScreen(p);
        ASSERT_NE(target, nullptr);
        QPoint local = target->mapFromGlobal(QPoint(p.x, p.y));
        // A double click begins with a complete single click, so the selection has already moved
        // when the second press arrives.
        if (twice)
            doubleClickMouse(target, local);
        else
            clickMouse(target, Qt::LeftButton, local);
    }
    // Lists are locals of the test bodies, so they are destroyed before this parent.
    Parent parent;
};

TEST_F(ListBoxTest, LinesItemDataAndSortedInsertion) {
    CListBox list;
    create(list, LBS_NOTIFY | LBS_SORT);
    for (const char* t : {"delta", "Alpha", "charlie", "bravo"}) list.AddString(t);
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetText(i));
    EXPECT_EQ(lines, (std::vector<std::string>{"Alpha", "bravo", "charlie", "delta"}));
    // The lines are now Alpha, x, bravo, charlie, delta, which makes index 2 below "bravo".
    EXPECT_EQ(list.InsertString(1, "x"), 1);  // an index puts it there, sorted or not
    // 99 is past the end, so nothing is added. The DeleteString below confirms it: five lines less
    // one leaves 4.
    EXPECT_EQ(list.InsertString(99, "y"), LB_ERR);
    EXPECT_EQ(list.SetItemData(2, 77), 0);
    EXPECT_EQ(list.GetItemData(2), 77u);
    EXPECT_EQ(list.GetTextLen(9), LB_ERR);
    EXPECT_EQ(list.DeleteString(0), 4);
    EXPECT_EQ(list.GetText(0), "x");
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
}

TEST_F(ListBoxTest, SelectionByProgramIsSilentAndByTheUserNotifies) {
    CListBox list;
    create(list, LBS_NOTIFY);
    for (int i = 0; i < 5; ++i) list.AddString(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(list.SetCurSel(3), 3);
    EXPECT_EQ(list.GetCurSel(), 3);
    EXPECT_EQ(list.SetCurSel(-1), LB_ERR);  // clears, and says LB_ERR as Windows does
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.SetCurSel(9), LB_ERR);
    // Covers the three SetCurSel calls above, the one that selects, the one that clears and the
    // refused one.
    EXPECT_TRUE(parent.commands.empty());

    clickLine(list, 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    ASSERT_EQ(parent.commands.size(), 1u);
    EXPECT_EQ(parent.commands[0], std::make_pair(123u, static_cast<UINT>(LBN_SELCHANGE)));
    clickLine(list, 2, true);
    EXPECT_EQ(parent.commands.back(), std::make_pair(123u, static_cast<UINT>(LBN_DBLCLK)));
}

TEST_F(ListBoxTest, WithoutNotifyStyleTheParentHearsNothing) {
    CListBox list;
    // Style 0 leaves out LBS_NOTIFY. The click must still move the selection.
    create(list, 0);
    list.AddString("a");
    list.AddString("b");
    clickLine(list, 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_TRUE(parent.commands.empty());
}

TEST_F(ListBoxTest, ReflectedHandlerKeepsTheNotificationFromTheParent) {
    struct OwnList : CListBox {
        int changes = 0;
        // The comma expression counts the call and then yields TRUE, which marks the notification
        // as handled and ends its way to the parent.
        BOOL OnSelChange() override { return ++changes, TRUE; }
    } list;
    create(list, LBS_NOTIFY);
    list.AddString("a");
    list.AddString("b");
    clickLine(list, 0);
    EXPECT_EQ(list.changes, 1);
    EXPECT_TRUE(parent.commands.empty());
}

TEST_F(ListBoxTest, RightClickAsksTheParentForAMenuWithoutSelecting) {
    struct MenuParent : Parent {
        CWnd* from = nullptr;
        CPoint at;
        void OnContextMenu(CWnd* wnd, CPoint point) override { from = wnd, at = point; }
    } menuParent;
    ASSERT_TRUE(menuParent.CreateEx(0, "RixWnd", "p", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr));
    menuParent.ShowWindow(SW_SHOW);
    CListBox list;
    // The list needs menuParent as its parent, so the fixture's create() does not serve here.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 200, 200), &menuParent, 123));
    list.AddString("a");
    CRect r;
    list.GetItemRect(0, &r);
    CPoint p = r.CenterPoint();
    list.ClientToScreen(&p);
    QWidget* target = widgetAtScreen(p);
    ASSERT_NE(target, nullptr);
    QPoint local = target->mapFromGlobal(QPoint(p.x, p.y));
    clickMouse(target, Qt::RightButton, local);
    // The press and release sent by hand do not make Qt produce a context menu event, so it is
    // sent separately, with the local and the screen point.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, local, QPoint(p.x, p.y));
    QApplication::sendEvent(target, &menu);
    EXPECT_EQ(menuParent.from, &list);
    // The handler gets screen coordinates, so the point equals p and not the list's client point.
    EXPECT_EQ(menuParent.at, p);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_TRUE(menuParent.commands.empty());
}

TEST_F(ListBoxTest, FindStringExactIgnoresCaseAndWrapsAround) {
    CListBox list;
    create(list, 0);
    for (const char* t : {"Summary", "summary view", "SUMMARY", "Pick set"}) list.AddString(t);
    struct Case {
        int start;
        const char* text;
        int exact;
        int prefix;
    };
    for (const Case& c : {Case{-1, "summary", 0, 0}, Case{0, "summary", 2, 1}, Case{2, "Summary", 0, 0},
                          Case{-1, "pick SET", 3, 3}, Case{-1, "nothing", LB_ERR, LB_ERR}}) {
        EXPECT_EQ(list.FindStringExact(c.start, c.text), c.exact) << c.text << " after " << c.start;
        EXPECT_EQ(list.FindString(c.start, c.text), c.prefix) << c.text << " after " << c.start;
    }
}

TEST_F(ListBoxTest, TopIndexItemHeightAndClientHeightAgree) {
    CListBox list;
    // With LBS_NOINTEGRALHEIGHT the box keeps the requested height and is not trimmed to whole
    // lines, so its last line may be cut off.
    create(list, LBS_NOINTEGRALHEIGHT);
    for (int i = 0; i < 200; ++i) list.AddString(("line " + std::to_string(i)).c_str());
    CRect client;
    list.GetClientRect(&client);
    int height = list.GetItemHeight(0);
    ASSERT_GT(height, 0);
    int visible = client.Height() / height;
    EXPECT_EQ(list.GetTopIndex(), 0);
    // Success is reported as 0, not as the new or the former top index.
    EXPECT_EQ(list.SetTopIndex(100), 0);
    EXPECT_EQ(list.GetTopIndex(), 100);
    CRect line;
    list.GetItemRect(100, &line);
    // Item rectangles are relative to the client area and move with scrolling, so the top line
    // starts at 0.
    EXPECT_EQ(line.top, 0);
    EXPECT_EQ(line.Height(), height);
    // Near the end the box cannot scroll further than its last page.
    list.SetTopIndex(199);
    // The bound leaves one line of slack for a partly shown line: with 10 whole lines visible, the
    // top must be at least 189.
    EXPECT_GE(list.GetTopIndex(), 200 - visible - 1);
    EXPECT_LE(list.GetTopIndex(), 199);
    EXPECT_EQ(list.SetTopIndex(500), LB_ERR);
    EXPECT_EQ(list.SetItemHeight(0, 30), 0);
    EXPECT_EQ(list.GetItemHeight(0), 30);
}

TEST_F(ListBoxTest, KeepingTheNewestLineInSightMatchesWhatTheViewShows) {
    CListBox list;
    create(list, LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL);
    CRect client;
    list.GetClientRect(&client);
    for (int i = 0; i < 300; ++i) {
        list.AddString(("event " + std::to_string(i)).c_str());
        int index = list.GetCount() - 1;
        // One line fewer than fits, as the distance from the top line to the last whole one. With
        // room for 12 lines it is 11.
        int visible = client.Height() / list.GetItemHeight(index) - 1;
        if (list.GetTopIndex() + visible < index) list.SetTopIndex(index - visible / 2);
    }
    // Read before the view has its rows, so that the check after processEvents shows that the late
    // insertion did not move the list.
    int top = list.GetTopIndex();
    EXPECT_GT(top, 250);
    QApplication::processEvents();  // the view is told of its rows now
    EXPECT_EQ(list.GetTopIndex(), top);
    CPoint corner(2, 2);
    list.ClientToScreen(&corner);
    // The widget at the corner is the view's viewport, so its parent is the item view itself. The
    // cast gives null if that is not so.
    auto* view = qobject_cast<QAbstractItemView*>(widgetAtScreen(corner)->parentWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->indexAt(QPoint(2, 2)).row(), top);
    CRect last;
    list.GetItemRect(299, &last);
    EXPECT_LE(last.bottom, client.bottom);
    // The control's rectangle and the view's must agree on where the last line is drawn.
    EXPECT_EQ(view->visualRect(view->model()->index(299, 0)).top(), last.top);
}

TEST_F(ListBoxTest, HorizontalExtentFollowsTheMeasuredText) {
    CListBox list;
    create(list, WS_HSCROLL);
    EXPECT_EQ(list.GetHorizontalExtent(), 0);
    std::string text(80, 'W');
    list.AddString(text.c_str());
    CClientDC dc(&list);
    // The device context has to measure with the list's own font, or the width would not be that
    // of the drawn text. The font selected before is put back afterwards.
    CFont* previous = dc.SelectObject(list.GetFont());
    CSize size = dc.GetTextExtent(text.c_str());
    if (previous) dc.SelectObject(previous);
    // The text must be wider than the 200 pixel box, so that the extent and not the box decides
    // the line's width below.
    ASSERT_GT(size.cx, 200);
    list.SetHorizontalExtent(size.cx + 3 * GetSystemMetrics(SM_CXBORDER));
    // The expected 3 is three borders of one pixel each, so it relies on SM_CXBORDER being 1.
    EXPECT_EQ(list.GetHorizontalExtent(), size.cx + 3);
    CRect line;
    list.GetItemRect(0, &line);
    EXPECT_EQ(line.Width(), size.cx + 3);
}

TEST_F(ListBoxTest, ALogsLinesReachTheViewInOneBatchAndKeepTheirPlaces) {
    CListBox list;
    create(list, LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL);
    CPoint corner(2, 2);
    list.ClientToScreen(&corner);
    auto* view = qobject_cast<QAbstractItemView*>(widgetAtScreen(corner)->parentWidget());
    ASSERT_NE(view, nullptr);
    int insertions = 0;
    // Connected before the first line is added, so that an early insertion would be counted too.
    QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, view, [&] { ++insertions; });
    for (int i = 0; i < 1000; ++i) list.AddString(("event " + std::to_string(i)).c_str());
    // The list has every line at once; the view learns of them in one go.
    EXPECT_EQ(list.GetCount(), 1000);
    EXPECT_EQ(list.GetText(999), "event 999");
    QApplication::processEvents();
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(view->model()->rowCount(), 1000);

    // What needs the view's rows has them before the event loop runs.
    list.AddString("event 1000");
    EXPECT_EQ(list.SetSel(1000, TRUE), 0);
    EXPECT_EQ(list.GetSel(1000), 1);
    // Lines put in the middle or taken out while others wait keep the order.
    list.AddString("last");
    EXPECT_EQ(list.InsertString(1, "second"), 1);
    // There were 1000 lines, then "event 1000", "last" and "second" made 1003, so 1002 are left.
    // "event 0" is the one that goes.
    EXPECT_EQ(list.DeleteString(0), 1002);
    QApplication::processEvents();
    EXPECT_EQ(view->model()->rowCount(), list.GetCount());
    EXPECT_EQ(list.GetText(0), "second");
    EXPECT_EQ(list.GetText(1), "event 1");
    EXPECT_EQ(list.GetText(list.GetCount() - 1), "last");
    EXPECT_EQ(view->model()->data(view->model()->index(list.GetCount() - 1, 0)).toString(), "last");

    // Long lines taken out leave their room to be reclaimed; the rest read the same.
    list.ResetContent();
    const std::string filler(4096, 'x');
    for (int i = 0; i < 600; ++i) list.AddString((std::to_string(i) + filler).c_str());
    // Going backwards keeps the indices still to be visited unchanged by the deletions. The
    // multiples of 3 stay, 200 of the 600.
    for (int i = 599; i >= 0; --i)
        if (i % 3) list.DeleteString(i);
    ASSERT_EQ(list.GetCount(), 200);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(list.GetText(i), std::to_string(3 * i) + filler);
}

TEST_F(ListBoxTest, ExtendedSelectionKeepsSeveralLines) {
    CListBox list;
    create(list, LBS_EXTENDEDSEL | LBS_NOTIFY);
    for (int i = 0; i < 4; ++i) list.AddString(std::to_string(i).c_str());
    EXPECT_EQ(list.SetCurSel(1), LB_ERR);  // not for multiple selection
    list.SetSel(1);
    list.SetSel(3);
    int items[4] = {};
    EXPECT_EQ(list.GetSelCount(), 2);
    // The 4 is the room in the array, and the result is the number of indices written, in
    // ascending order.
    EXPECT_EQ(list.GetSelItems(4, items), 2);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 3);
    // Index -1 addresses the whole list, so one call clears both lines.
    list.SetSel(-1, FALSE);
    EXPECT_EQ(list.GetSelCount(), 0);
}

TEST_F(ListBoxTest, ComboFindsExactlyIgnoringCaseAndReportsTheUsersChoice) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 150, 200), &parent, 175));
    for (const char* t : {"Summary", "Relations 1", "relations 1"}) combo.AddString(t);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);  // filling selects nothing
    EXPECT_EQ(combo.FindStringExact(-1, "RELATIONS 1"), 1);
    EXPECT_EQ(combo.FindStringExact(1, "relations 1"), 2);
    EXPECT_EQ(combo.FindStringExact(2, "relations 1"), 1);  // wraps to the top
    // The exact search needs the whole text, so a mere beginning fails here, while the prefix
    // search below accepts one.
    EXPECT_EQ(combo.FindStringExact(-1, "Relations"), CB_ERR);
    EXPECT_EQ(combo.FindString(-1, "rel"), 1);
    EXPECT_EQ(combo.SetCurSel(2), 2);
    EXPECT_EQ(combo.GetWindowText(), "relations 1");
    EXPECT_TRUE(parent.commands.empty());
    // A window text that names no entry changes nothing in a drop-down list.
    combo.SetWindowText("none");
    EXPECT_EQ(combo.GetCurSel(), 2);
    // A height from a dialog template covers the dropped list; the window is the field.
    CRect r;
    // The combo was created 200 high, so a window under 100 shows that the drop-down part was not
    // counted.
    combo.GetWindowRect(&r);
    EXPECT_LT(r.Height(), 100);

    // Unlike SetCurSel above, this plays the user. The entry is matched without regard to case,
    // and the parent is told twice, in the order checked below.
    ASSERT_TRUE(CModalDriver::input(combo, "summary"));
    EXPECT_EQ(combo.GetCurSel(), 0);
    ASSERT_EQ(parent.commands.size(), 2u);
    EXPECT_EQ(parent.commands[0].second, static_cast<UINT>(CBN_SELCHANGE));
    EXPECT_EQ(parent.commands[1].second, static_cast<UINT>(CBN_SELENDOK));
}

}  // namespace
