/*
 * Checks CTreeCtrl's item structure, selection, expansion and geometry, both by direct calls and
 * by simulated mouse and key input. The fixture gives each test an empty tree inside a recording
 * parent. Notifications reach the parent's OnNotify, which stores them in `events` and can refuse
 * a selection. The last test uses a tree that handles some notifications itself, to show which
 * ones still reach the parent. Geometry tests compare item rectangles with HitTest, so that the
 * place where an item is drawn and the place where it is found cannot drift apart.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "tests/host/mfc/TestInput.h"
#include "host/mfc/controls/CTreeCtrl.h"

namespace {

// A parent that records the tree notifications it gets.
class Parent : public CWnd {
public:
    // The item fields stay null and zero unless the notification is about a selection change.
    struct Event {
        UINT code;
        HTREEITEM oldItem;
        HTREEITEM newItem;
        LPARAM newData;
    };
    std::vector<Event> events;
    std::vector<CPoint> menus;
    // Handed back as the result of TVN_SELCHANGING, where a nonzero value refuses the change.
    BOOL vetoSelection = FALSE;

    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        // NMHDR is the first member of NMTREEVIEW, so the code can be read first. Only the
        // selection codes tested below justify the wider cast.
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Event e{header->code, nullptr, nullptr, 0};
        if (header->code == TVN_SELCHANGED || header->code == TVN_SELCHANGING) {
            auto* nm = reinterpret_cast<NMTREEVIEW*>(lParam);
            e.oldItem = nm->itemOld.hItem;
            e.newItem = nm->itemNew.hItem;
            e.newData = nm->itemNew.lParam;
            // The result is written for this code alone and otherwise stays as the caller set it.
            // The right click test depends on that.
            if (header->code == TVN_SELCHANGING) *result = vetoSelection;
        }
        events.push_back(e);
        return TRUE;
    }
    void OnContextMenu(CWnd*, CPoint point) override { menus.push_back(point); }
    int count(UINT code) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Event& e : events) n += e.code == code;
        return n;
    }
};

// A tree that handles its own selection changes and right clicks.
class OwnTree : public CTreeCtrl {
public:
    std::vector<HTREEITEM> selected;
    int rightClicks = 0;
    BOOL handleRightClick = TRUE;
    // Returning TRUE keeps the notification from the parent, which therefore records no
    // TVN_SELCHANGED for this tree.
    BOOL OnSelChanged(NMHDR* notify, LRESULT* result) override {
        selected.push_back(reinterpret_cast<NMTREEVIEW*>(notify)->itemNew.hItem);
        *result = 0;
        return TRUE;
    }
    // The flag serves as both the result and the return value. With FALSE the notification goes on
    // to the parent and a context menu may follow.
    BOOL OnRClick(NMHDR*, LRESULT* result) override {
        ++rightClicks;
        *result = handleRightClick;
        return handleRightClick;
    }
};

class TreeCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, "RixWnd", "parent", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr));
        // TVS_LINESATROOT together with TVS_HASBUTTONS gives top-level items a button too, which
        // the mouse test below clicks.
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_LINESATROOT,
                                CRect(0, 0, 280, 280), &parent, 7));
        parent.ShowWindow(SW_SHOW);
    }
    Parent parent;
    // Declared after the parent, so it is destroyed before it.
    CTreeCtrl tree;
};

std::vector<std::string> childTexts(const CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<std::string> texts;
    // Follows the first child and then its siblings, one level deep. A leaf gives an empty list.
    for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i)) texts.push_back(tree.GetItemText(i));
    return texts;
}

TEST_F(TreeCtrlTest, ItemsFormATreeInTheRequestedOrder) {
    HTREEITEM root = tree.InsertItem("root");
    HTREEITEM b = tree.InsertItem("b", root);
    HTREEITEM a = tree.InsertItem("a", root, TVI_FIRST);
    tree.InsertItem("c", root, b);          // after b
    tree.InsertItem("B2", root, TVI_SORT);  // sorted among a, b, c, letter case ignored
    // The steps give b, then a b, then a b c, and TVI_SORT puts B2 between b and c. A comparison
    // by character code would have put B2 before a.
    EXPECT_EQ(childTexts(tree, root), (std::vector<std::string>{"a", "b", "B2", "c"}));
    EXPECT_EQ(tree.GetRootItem(), root);
    EXPECT_EQ(tree.GetParentItem(a), root);
    EXPECT_EQ(tree.GetParentItem(root), nullptr);
    EXPECT_EQ(tree.GetPrevSiblingItem(b), a);
    EXPECT_TRUE(tree.ItemHasChildren(root));
    EXPECT_FALSE(tree.ItemHasChildren(a));
    // Items on every level count: the root and its four children.
    EXPECT_EQ(tree.GetCount(), 5u);
    // 999 is not a handle this tree gave out, so the insertion is refused with null and adds
    // nothing.
    EXPECT_EQ(tree.InsertItem("orphan", reinterpret_cast<HTREEITEM>(999)), nullptr);
}

TEST_F(TreeCtrlTest, TextAndDataRoundTrip) {
    HTREEITEM item = tree.InsertItem("first");
    std::string longText(1000, 'x');
    EXPECT_TRUE(tree.SetItemText(item, longText.c_str()));
    EXPECT_EQ(tree.GetItemText(item), longText);
    // The value needs more than 32 bits, so it comes back whole only if item data is kept at
    // pointer width.
    EXPECT_TRUE(tree.SetItemData(item, 0x123456789ABCull));
    EXPECT_EQ(tree.GetItemData(item), 0x123456789ABCull);
    // Replaces the 1000 characters with a short text beyond ASCII. Nothing of the longer one may
    // be left behind.
    EXPECT_TRUE(tree.SetItemText(item, "Ünïcode"));
    EXPECT_EQ(tree.GetItemText(item), "Ünïcode");
}

TEST_F(TreeCtrlTest, ALeafThatGetsAChildOpensAndTextsOutliveRemovals) {
    HTREEITEM root = tree.InsertItem("root");
    HTREEITEM leaf = tree.InsertItem("leaf", root);
    tree.Expand(root, TVE_EXPAND);
    // Lets the view take in the leaf while it has no child, which is the state the next steps
    // start from.
    QApplication::processEvents();
    // Shown while it had no child, then given one: it opens and shows it.
    HTREEITEM child = tree.InsertItem("child", leaf);
    EXPECT_TRUE(tree.Expand(leaf, TVE_EXPAND));
    EXPECT_TRUE(tree.EnsureVisible(child));
    EXPECT_TRUE(tree.GetItemState(leaf, TVIS_EXPANDED) & TVIS_EXPANDED);
    CRect rect;
    // A rectangle is available only for an item whose ancestors are open, so this confirms that
    // the child is really shown.
    EXPECT_TRUE(tree.GetItemRect(child, &rect, TRUE));

    // Many long texts removed: what stays reads the same.
    const std::string filler(4096, 'y');
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 600; ++i) items.push_back(tree.InsertItem((std::to_string(i) + filler).c_str(), root));
    // Deletes 400 of the 600 items and keeps the multiples of 3. The handles kept must stay valid
    // while their neighbours go.
    for (int i = 0; i < 600; ++i)
        if (i % 3) tree.DeleteItem(items[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 600; i += 3) ASSERT_EQ(tree.GetItemText(items[static_cast<std::size_t>(i)]), std::to_string(i) + filler);
    EXPECT_EQ(tree.GetItemText(child), "child");
}

TEST_F(TreeCtrlTest, DeletingASubtreeInvalidatesItsHandles) {
    HTREEITEM root = tree.InsertItem("root");
    HTREEITEM child = tree.InsertItem("child", root);
    HTREEITEM grandchild = tree.InsertItem("grandchild", child);
    HTREEITEM other = tree.InsertItem("other", root);
    EXPECT_TRUE(tree.DeleteItem(child));
    // The grandchild goes with its parent, so root and other remain of the four.
    EXPECT_EQ(tree.GetCount(), 2u);
    // A handle of a removed item gives empty text or FALSE, and a second deletion fails instead of
    // touching another item.
    EXPECT_EQ(tree.GetItemText(grandchild), "");
    EXPECT_FALSE(tree.SetItemData(grandchild, 1));
    EXPECT_FALSE(tree.DeleteItem(child));
    EXPECT_EQ(tree.GetChildItem(root), other);
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrlTest, SortChildrenIgnoresCaseKeepsEqualOrderAndDoesNotRecurse) {
    HTREEITEM root = tree.InsertItem("root");
    for (const char* t : {"delta", "Alpha", "charlie", "alpha", "Bravo"}) tree.InsertItem(t, root);
    // The first child is "delta", which sorting moves to the end. Its handle must still lead to
    // the same item and to its children.
    HTREEITEM nested = tree.GetChildItem(root);
    tree.InsertItem("z", nested);
    tree.InsertItem("y", nested);
    tree.Expand(root, TVE_EXPAND);  // the view shows the children while they are sorted
    EXPECT_TRUE(tree.SortChildren(root));
    // "Alpha" was inserted before "alpha". They compare equal without case, so they keep that
    // order.
    EXPECT_EQ(childTexts(tree, root), (std::vector<std::string>{"Alpha", "alpha", "Bravo", "charlie", "delta"}));
    // The children of "delta" stay as z, y, because only the direct children of root are sorted.
    EXPECT_EQ(childTexts(tree, nested), (std::vector<std::string>{"z", "y"}));
}

TEST_F(TreeCtrlTest, SelectItemNotifiesOldAndNewOnceAndCanBeVetoed) {
    HTREEITEM root = tree.InsertItem("root");
    // The mask says that only the text and the item data, here 42, are given. The image and state
    // arguments are not used.
    HTREEITEM a = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "a", 0, 0, 0, 0, 42, root, TVI_LAST);
    HTREEITEM b = tree.InsertItem("b", root);
    EXPECT_TRUE(tree.SelectItem(a));
    EXPECT_TRUE(tree.SelectItem(a));  // the same item again: no notification
    // The two calls above give one notification, because the second does not change the selection.
    ASSERT_EQ(parent.count(TVN_SELCHANGED), 1);
    EXPECT_EQ(parent.events.back().newItem, a);
    EXPECT_EQ(parent.events.back().newData, 42);
    EXPECT_EQ(parent.events.back().oldItem, nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), a);
    // Selecting a collapsed child expands its parent.
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);

    parent.vetoSelection = TRUE;
    // The parent answers TVN_SELCHANGING with TRUE, so the call fails, the selection stays on a,
    // and no second TVN_SELCHANGED follows.
    EXPECT_FALSE(tree.SelectItem(b));
    EXPECT_EQ(tree.GetSelectedItem(), a);
    EXPECT_EQ(parent.count(TVN_SELCHANGED), 1);
}

TEST_F(TreeCtrlTest, DeletingTheSelectedItemSelectsANeighbour) {
    HTREEITEM root = tree.InsertItem("root");
    HTREEITEM a = tree.InsertItem("a", root);
    HTREEITEM b = tree.InsertItem("b", root);
    tree.SelectItem(b);
    tree.DeleteItem(b);
    // b was the last child and has no next sibling, so the selection falls back to the one before
    // it.
    EXPECT_EQ(tree.GetSelectedItem(), a);
    EXPECT_EQ(parent.events.back().code, TVN_SELCHANGED);
    EXPECT_EQ(parent.events.back().newItem, a);
    // Takes the selected a along with the root. With no item left, the final notification names
    // null as the new one.
    tree.DeleteItem(root);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(parent.events.back().newItem, nullptr);
}

TEST_F(TreeCtrlTest, EnsureVisibleExpandsAncestorsAndHitTestFindsTheItem) {
    HTREEITEM root = tree.InsertItem("root");
    HTREEITEM mid = tree.InsertItem("mid", root);
    HTREEITEM leaf = tree.InsertItem("leaf", mid);
    CRect rect;
    EXPECT_FALSE(tree.GetItemRect(leaf, &rect, TRUE));  // inside collapsed parents
    // Opens both root and mid, since the leaf shows only when its whole chain of ancestors is
    // open.
    EXPECT_TRUE(tree.EnsureVisible(leaf));
    EXPECT_TRUE(tree.GetItemState(mid, TVIS_EXPANDED) & TVIS_EXPANDED);
    ASSERT_TRUE(tree.GetItemRect(leaf, &rect, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(rect.CenterPoint(), &flags), leaf);
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
    // The three rows end well above y = 270, so this point lies in the empty part of the client
    // area.
    EXPECT_EQ(tree.HitTest(CPoint(5, 270), &flags), nullptr);
    EXPECT_EQ(flags, TVHT_NOWHERE);
    EXPECT_EQ(tree.GetNextVisibleItem(root), mid);
}

// The shown items from the first, as GetNextVisibleItem walks them.
std::vector<std::string> shownTexts(const CTreeCtrl& tree) {
    std::vector<std::string> texts;
    // Goes down into open items and passes over the children of closed ones.
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextVisibleItem(i)) texts.push_back(tree.GetItemText(i));
    return texts;
}

TEST_F(TreeCtrlTest, RowsFollowWhatIsOpenAndEveryShownItemIsWhereHitTestFindsIt) {
    HTREEITEM root = tree.InsertItem("root");
    HTREEITEM a = tree.InsertItem("a", root);
    HTREEITEM b = tree.InsertItem("b", root);
    HTREEITEM b1 = tree.InsertItem("b1", b);
    tree.InsertItem("b1x", b1);
    HTREEITEM b2 = tree.InsertItem("b2", b);
    HTREEITEM c = tree.InsertItem("c", root);
    tree.Expand(root, TVE_EXPAND);
    tree.Expand(b, TVE_EXPAND);
    // b1 was never opened, so its child b1x is missing from the walk.
    EXPECT_EQ(shownTexts(tree), (std::vector<std::string>{"root", "a", "b", "b1", "b2", "c"}));
    // The row above c is the last one shown inside b, not b itself.
    EXPECT_EQ(tree.GetPrevVisibleItem(c), b2);
    EXPECT_EQ(tree.GetPrevVisibleItem(b1), b);
    // One row under another, each found where it is drawn.
    CRect previous;
    for (HTREEITEM item : {root, a, b, b1, b2, c}) {
        CRect rect;
        ASSERT_TRUE(tree.GetItemRect(item, &rect, TRUE)) << tree.GetItemText(item);
        // Rows must touch without a gap or overlap. The root has no row above it to compare with.
        if (item != root) EXPECT_EQ(rect.top, previous.bottom) << tree.GetItemText(item);
        EXPECT_EQ(tree.HitTest(rect.CenterPoint()), item) << tree.GetItemText(item);
        previous = rect;
    }
    // An item added under an open node shows at once; a closed one hides its rows.
    HTREEITEM b3 = tree.InsertItem("b3", b);
    // b3 becomes the last child of the open b, so the next row is c.
    EXPECT_EQ(tree.GetNextVisibleItem(b3), c);
    tree.Expand(b, TVE_COLLAPSE);
    EXPECT_EQ(shownTexts(tree), (std::vector<std::string>{"root", "a", "b", "c"}));
    CRect rect;
    EXPECT_FALSE(tree.GetItemRect(b1, &rect, TRUE));
    // Removing a moves c up one row, to the third after root and b. The rectangle and HitTest must
    // both use the new place.
    tree.DeleteItem(a);
    ASSERT_TRUE(tree.GetItemRect(c, &rect, TRUE));
    EXPECT_EQ(tree.HitTest(rect.CenterPoint()), c);
}

TEST_F(TreeCtrlTest, TheLastOfManyChildrenBeyondAnOpenSiblingIsSelectedAndShown) {
    HTREEITEM root = tree.InsertItem("root");
    std::vector<HTREEITEM> children;
    // The root is still closed, so these 20000 items are added without being shown.
    for (int i = 0; i < 20000; ++i) children.push_back(tree.InsertItem(("child " + std::to_string(i)).c_str(), root));
    HTREEITEM grandchild = nullptr;
    // The variable ends up holding the last of the five, which is used as the row above child 101
    // at the end.
    for (int i = 0; i < 5; ++i) grandchild = tree.InsertItem(("grandchild " + std::to_string(i)).c_str(), children[100]);
    // Child 100 is opened inside the closed root. The setting has to be kept until the root opens,
    // and its five rows then count.
    tree.Expand(children[100], TVE_EXPAND);
    ASSERT_TRUE(tree.SelectItem(children.back()));  // opens root and scrolls to the item
    QApplication::processEvents();
    CRect rect, client;
    ASSERT_TRUE(tree.GetItemRect(children.back(), &rect, TRUE));
    tree.GetClientRect(&client);
    // Counting from 0 at the root, the last child is in row 20005: 20000 children and five
    // grandchildren. Leaving out the five would put the rectangle off by as many rows.
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.bottom, client.bottom);
    EXPECT_EQ(tree.HitTest(rect.CenterPoint()), children.back());
    // The rows above: the open child's five more are counted.
    HTREEITEM first = tree.GetFirstVisibleItem();
    ASSERT_NE(first, nullptr);
    const int rows = static_cast<int>(tree.GetVisibleCount());
    int steps = 0;
    // Counts the rows from the first one in view to the selected item. Fewer steps than rows that
    // fit means both are on the same page.
    for (HTREEITEM i = first; i && i != children.back(); i = tree.GetNextVisibleItem(i)) ++steps;
    EXPECT_LT(steps, rows);
    EXPECT_EQ(tree.GetNextVisibleItem(children[100]), tree.GetChildItem(children[100]));
    EXPECT_EQ(tree.GetPrevVisibleItem(children[101]), grandchild);
}

TEST_F(TreeCtrlTest, TheUsersButtonAndKeysOpenAndCloseWithoutSelecting) {
    HTREEITEM root = tree.InsertItem("root");
    HTREEITEM child = tree.InsertItem("child", root);
    tree.InsertItem("grandchild", child);
    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(root, &rect, TRUE));
    // Five pixels left of the label lies on the expand button. The HitTest below confirms it
    // before the click relies on it.
    CPoint button(rect.left - 5, rect.CenterPoint().y);
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(button, &flags), root);
    EXPECT_EQ(flags, TVHT_ONITEMBUTTON);
    tree.ClientToScreen(&button);
    QWidget* target = widgetAtScreen(button);
    ASSERT_NE(target, nullptr);
    clickMouse(target, Qt::LeftButton, target->mapFromGlobal(QPoint(button.x, button.y)));
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(parent.count(TVN_ITEMEXPANDED), 1);
    // The button opens the item but leaves the tree without a selection.
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(tree.GetNextVisibleItem(root), child);

    // Right opens the selected node, Left closes it, and Left again goes up.
    tree.SelectItem(child);
    // The widget found at the point is the viewport, so keys go to its parent, the view that
    // handles them.
    auto key = [&](int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target->parentWidget(), &press);
    };
    key(Qt::Key_Right);
    EXPECT_TRUE(tree.GetItemState(child, TVIS_EXPANDED) & TVIS_EXPANDED);
    key(Qt::Key_Left);
    EXPECT_FALSE(tree.GetItemState(child, TVIS_EXPANDED) & TVIS_EXPANDED);
    key(Qt::Key_Left);
    EXPECT_EQ(tree.GetSelectedItem(), root);
    // The button opening root, Right opening child and Left closing it make three. The last Left
    // only moves the selection and adds none.
    EXPECT_EQ(parent.count(TVN_ITEMEXPANDED), 3);
}

TEST(TreeCtrlReflection, RightClickGoesToTheControlAndUnhandledOnesOpenTheContextMenu) {
    Parent parent;
    OwnTree tree;
    ASSERT_TRUE(parent.CreateEx(0, "RixWnd", "parent", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr));
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 280), &parent, 7));
    parent.ShowWindow(SW_SHOW);
    HTREEITEM first = tree.InsertItem("first");
    HTREEITEM second = tree.InsertItem("second");
    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(second, &rect, TRUE));
    // Find the tree's client widget: the child under the item's point.
    CPoint screen = rect.CenterPoint();
    tree.ClientToScreen(&screen);
    QWidget* target = widgetAtScreen(screen);
    ASSERT_NE(target, nullptr);
    QPoint local = target->mapFromGlobal(QPoint(screen.x, screen.y));

    // The tree returns TRUE here, so the click ends with it: the parent gets neither the
    // notification nor a menu.
    clickMouse(target, Qt::RightButton, local);
    EXPECT_EQ(tree.rightClicks, 1);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);  // a right click does not select
    EXPECT_EQ(parent.count(NM_RCLICK), 0);       // the control handled it
    EXPECT_TRUE(parent.menus.empty());

    tree.handleRightClick = FALSE;
    clickMouse(target, Qt::RightButton, local);
    // Now the parent hears of the click. Its OnNotify returns TRUE but leaves the result at 0, so
    // the context menu still follows.
    EXPECT_EQ(parent.count(NM_RCLICK), 1);
    ASSERT_EQ(parent.menus.size(), 1u);  // WM_CONTEXTMENU went up to the parent
    // The menu point arrives in screen coordinates, the same point that was clicked.
    EXPECT_EQ(parent.menus[0], screen);

    clickMouse(target, Qt::LeftButton, local);
    ASSERT_EQ(tree.selected.size(), 1u);
    EXPECT_EQ(tree.selected[0], second);
    EXPECT_EQ(parent.count(TVN_SELCHANGED), 0);  // handled by the control
    // OwnTree has no handler for a plain click, so this one goes on to the parent, while the
    // selection change it causes does not.
    EXPECT_EQ(parent.count(NM_CLICK), 1);
    (void)first;
}

}  // namespace
