#pragma once
// The tree control window class: items in a RixTreeModel, shown by a view
// of uniform rows that looks only at the rows in sight. Selection, expansion and clicks become the tree
// notifications (TVN_SELCHANGING, TVN_SELCHANGED, NM_CLICK, NM_DBLCLK,
// NM_RCLICK, TVN_ITEMEXPANDED). Internal.
#include "host/mfc/qt/RixWindow.h"
#include "host/win32/TreeViewMessages.h"

class RixUniformTreeView;
class RixTreeModel;

class RixTreeWindow : public RixWindow {
public:
    RixTreeWindow();
    ~RixTreeWindow() override;
    LRESULT classProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* clientWidget() const override;
    std::string describe() const override;
    bool userInput(const std::string& answer) override;
    // What a left click on the item does: it is selected by mouse
    // (TVN_SELCHANGING, TVN_SELCHANGED with TVC_BYMOUSE), then NM_CLICK.
    // False when the item is not one of the tree's or the selection was
    // refused.
    bool clickItem(HTREEITEM item);

    static HTREEITEM handleOf(int node) { return reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(node + 1)); }
    static int nodeOf(HTREEITEM item) { return static_cast<int>(reinterpret_cast<UINT_PTR>(item)) - 1; }

protected:
    QWidget* createWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void applyStyle() override;
    bool translateEvent(QWidget* target, QEvent* event) override;

private:
    bool valid(HTREEITEM item) const;
    HTREEITEM insert(const TVINSERTSTRUCT& insert);
    BOOL remove(HTREEITEM item);
    BOOL expand(HTREEITEM item, UINT code);
    // Selects `node` (kNone for none) as TVGN_CARET does; false when vetoed.
    bool select(int node, UINT action);
    void expandParents(int node);
    void fillItem(int node, TVITEM& item) const;
    HTREEITEM nextItem(HTREEITEM item, UINT code) const;
    HTREEITEM hitTest(TVHITTESTINFO& info) const;
    LRESULT notifyTree(UINT code, int oldNode, int newNode, UINT action);
    void onCurrentChanged();

    RixUniformTreeView* m_view = nullptr;
    RixTreeModel* m_model = nullptr;
    int m_selected = -1;
    int m_programmatic = 0;
    bool m_rightPressed = false;
};
