/*
 * Answers the tree view messages from a RixTreeModel and reports the user's actions as tree
 * notifications. Messages enter at classProc(), which hands them to insert(), remove(), expand(),
 * select() and the queries; user input enters through translateEvent(), the view's current-index
 * signal and its toggle callback. m_selected is the selection the program sees, and the view's
 * current index is made to follow it. Changes made by code run inside a RixProgrammaticChange on
 * m_programmatic, so the signals they cause are not taken for the user's.
 */
#include "host/mfc/qt/RixTreeWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstring>

#include "host/mfc/qt/RixProgrammaticChange.h"
#include "host/mfc/qt/RixTreeModel.h"
#include "host/mfc/qt/RixUniformTreeView.h"
#include "host/win32/WindowMessages.h"
#include "host/win32/WindowStyles.h"

RixTreeWindow::RixTreeWindow() : RixWindow("SysTreeView32") {}

RixTreeWindow::~RixTreeWindow() = default;

QWidget* RixTreeWindow::createWidget(QWidget* parent, const CREATESTRUCT&) {
    m_model = new RixTreeModel;
    m_view = new RixUniformTreeView(parent, m_model);
    // The view becomes the model's Qt parent, so the model is deleted along with it and must not
    // be deleted here.
    m_model->setParent(m_view);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTextElideMode(Qt::ElideNone);
    // The signal belongs to the selection model, which exists because the view got its model in
    // the constructor; giving the view another model later would lose this connection.
    QObject::connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this] { onCurrentChanged(); });
    // The user opened or closed a node (button, double click, keys).
    m_view->onToggle = [this](int node, bool open) {
        // A toggle to the state the node already has ends here, so it sends no second
        // TVN_ITEMEXPANDED.
        if (!m_model->isAlive(node) || m_model->isExpanded(node) == open) return;
        m_model->setExpanded(node, open);
        if (m_programmatic) return;
        RixDispatchScope scope;
        // The model has changed by now and the reply is ignored, so a handler learns of the change
        // but cannot refuse it.
        notifyTree(TVN_ITEMEXPANDED, -1, node, open ? TVE_EXPAND : TVE_COLLAPSE);
    };
    return m_view;
}

// The client area is the viewport, not the view around it: translateEvent() compares its target
// with this widget. Null until createWidget() has run.
QWidget* RixTreeWindow::clientWidget() const { return m_view ? m_view->viewport() : nullptr; }

void RixTreeWindow::applyStyle() {
    RixWindow::applyStyle();
    DWORD s = style();
    // Top-level items get their decoration when TVS_LINESATROOT comes together with buttons or
    // lines; TVS_HASBUTTONS alone leaves them plain.
    m_view->setRootIsDecorated((s & TVS_LINESATROOT) && (s & (TVS_HASBUTTONS | TVS_HASLINES)));
    m_view->setFrameShape((s & WS_BORDER) || (exStyle() & WS_EX_CLIENTEDGE) ? QFrame::StyledPanel : QFrame::NoFrame);
}

// A handle is the node index plus one, so handle 5 is node 4 and a null handle becomes -1, which
// isAlive() rejects.
bool RixTreeWindow::valid(HTREEITEM item) const { return m_model->isAlive(nodeOf(item)); }

// Fills and sends one NMTREEVIEW. A node below 0 means there is no item on that side, and
// fillItem() is skipped for it. The reply goes back to the caller: select() reads non-zero as a
// refusal of TVN_SELCHANGING.
LRESULT RixTreeWindow::notifyTree(UINT code, int oldNode, int newNode, UINT action) {
    NMTREEVIEW nm;
    nm.hdr.code = code;
    nm.action = action;
    if (oldNode >= 0) fillItem(oldNode, nm.itemOld);
    if (newNode >= 0) fillItem(newNode, nm.itemNew);
    QPoint p = rixMousePosition();
    nm.ptDrag = POINT{p.x(), p.y()};
    return notify(nm.hdr);
}

void RixTreeWindow::fillItem(int node, TVITEM& item) const {
    item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    item.hItem = handleOf(node);
    // The node may be gone already: remove() reports the old selection after deleting it. Its
    // handle is still passed on, but its data and state are not read.
    if (!m_model->isAlive(node)) return;
    item.lParam = m_model->dataOf(node);
    item.state = m_model->stateOf(node) | (node == m_selected ? TVIS_SELECTED : 0);
    item.stateMask = 0xFFFF;
}

HTREEITEM RixTreeWindow::insert(const TVINSERTSTRUCT& ins) {
    int parent = RixTreeModel::kNone;
    // Null and TVI_ROOT both mean the top level. Another handle must name a live node, or nothing
    // is inserted and the caller gets null.
    if (ins.hParent && ins.hParent != TVI_ROOT) {
        if (!valid(ins.hParent)) return nullptr;
        parent = nodeOf(ins.hParent);
    }
    // Appending is the fallback: a null or dead hInsertAfter ends up as kLast as well.
    int after = RixTreeModel::kLast;
    if (ins.hInsertAfter == TVI_FIRST)
        after = RixTreeModel::kFirst;
    else if (ins.hInsertAfter == TVI_SORT)
        after = RixTreeModel::kSort;
    else if (ins.hInsertAfter && ins.hInsertAfter != TVI_LAST && valid(ins.hInsertAfter))
        after = nodeOf(ins.hInsertAfter);
    const TVITEM& item = ins.item;
    // Fields whose mask bit is not set may hold garbage, so they are replaced by defaults: empty
    // text, data 0, state 0.
    const char* text = (item.mask & TVIF_TEXT) && item.pszText ? item.pszText : "";
    LPARAM data = (item.mask & TVIF_PARAM) ? item.lParam : 0;
    // stateMask picks the bits that count: state 0x30 with stateMask 0x20 stores 0x20.
    UINT state = (item.mask & TVIF_STATE) ? (item.state & item.stateMask) : 0;
    int node = -1;
    {
        const RixProgrammaticChange change(m_programmatic);
        node = m_model->insert(parent, after, std::string_view(text, std::strlen(text)), data, state);
    }
    return handleOf(node);
}

BOOL RixTreeWindow::remove(HTREEITEM item) {
    // A null item empties the whole tree just as TVI_ROOT does. m_selected is reset directly
    // instead of through select(), so no selection notification goes out on this path.
    if (!item || item == TVI_ROOT) {
        const RixProgrammaticChange change(m_programmatic);
        m_model->clear();
        m_selected = -1;
        return TRUE;
    }
    if (!valid(item)) return FALSE;
    int node = nodeOf(item);
    // When the selection goes with the subtree it moves to a neighbour.
    bool selectionGoes = false;
    // Climbs from the selection to the top level, looking for the node to be deleted. With node 7
    // selected below 4 below 2, deleting 4 is noticed at the second step. Without a selection the
    // loop does not run.
    for (int n = m_selected; n >= 0; n = m_model->parentOf(n))
        if (n == node) selectionGoes = true;
    // The successor has to be chosen before the removal, while rows and siblings can still be
    // read. The next sibling comes first, then the previous one, then the parent: among children
    // 3, 5, 8, deleting 5 picks 8 and deleting 8 picks 5. For a lone top-level item the parent is
    // kNone, so the successor stays negative.
    int successor = -1;
    if (selectionGoes) {
        int parent = m_model->parentOf(node);
        const auto& siblings = m_model->childrenOf(parent);
        int row = m_model->rowOf(node);
        if (row + 1 < static_cast<int>(siblings.size()))
            successor = siblings[static_cast<size_t>(row + 1)];
        else if (row > 0)
            successor = siblings[static_cast<size_t>(row - 1)];
        else
            successor = parent;
    }
    int oldSelected = m_selected;
    {
        // Qt may move the current index itself while rows disappear; the guard keeps
        // onCurrentChanged() from reporting that move. m_selected is cleared before select() runs,
        // so the removed node is not passed on as the old item.
        const RixProgrammaticChange change(m_programmatic);
        m_model->remove(node);
        if (selectionGoes) m_selected = -1;
    }
    if (selectionGoes) {
        if (successor >= 0) {
            select(successor, TVC_UNKNOWN);
        } else {
            {
                const RixProgrammaticChange change(m_programmatic);
                m_view->selectionModel()->clearCurrentIndex();
                m_view->selectionModel()->clearSelection();
            }
            // Nothing is left to select, so there is no TVN_SELCHANGING to refuse; the change is
            // just reported, with the removed node's handle as the old item.
            notifyTree(TVN_SELCHANGED, oldSelected, -1, TVC_UNKNOWN);
        }
    }
    return TRUE;
}

// Opens the closed ancestors of a node from the outermost inwards. For node 9 below 6 below 2 the
// chain is collected as 6, 2 and walked backwards, so 2 opens before 6. Goes through expand(),
// which sends no TVN_ITEMEXPANDED.
void RixTreeWindow::expandParents(int node) {
    std::vector<int> chain;
    for (int p = m_model->parentOf(node); p != RixTreeModel::kNone; p = m_model->parentOf(p)) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!(m_model->stateOf(*it) & TVIS_EXPANDED)) expand(handleOf(*it), TVE_EXPAND);
}

BOOL RixTreeWindow::expand(HTREEITEM item, UINT code) {
    if (!valid(item)) return FALSE;
    int node = nodeOf(item);
    bool expanded = (m_model->stateOf(node) & TVIS_EXPANDED) != 0;
    // TVE_TOGGLE consists of the collapse and expand bits together, so both must be tested first;
    // a test for TVE_EXPAND alone would take a toggle for an expand.
    bool want = (code & TVE_TOGGLE) == TVE_TOGGLE ? !expanded : (code & TVE_EXPAND) != 0;
    // An item without children cannot be opened or closed, and the caller is told so with FALSE.
    if (m_model->childrenOf(node).empty()) return FALSE;
    {
        const RixProgrammaticChange change(m_programmatic);
        m_model->setExpanded(node, want);
    }
    return TRUE;
}

bool RixTreeWindow::select(int node, UINT action) {
    // Selecting the selected node again succeeds without notifications.
    if (node == m_selected) return true;
    // The TVN_SELCHANGING handler runs program code that may destroy this window or delete the
    // node. The QPointer turns null in the first case, and both are checked before a member or the
    // node is used again.
    QPointer<RixTreeWindow> self(this);
    if (notifyTree(TVN_SELCHANGING, m_selected, node, action)) return false;
    if (!self || !widget()) return false;
    if (node >= 0 && !m_model->isAlive(node)) return false;
    // Read after the notification, not before, because the handler may itself have changed the
    // selection.
    int old = m_selected;
    m_selected = node;
    {
        // The guard's block ends before TVN_SELCHANGED goes out. Its handler then runs with the
        // flag restored, and the guard no longer touches m_programmatic should the handler destroy
        // the window.
        const RixProgrammaticChange change(m_programmatic);
        if (node >= 0) {
            // Closed ancestors are opened first, since a hidden row has no place to scroll to.
            expandParents(node);
            QModelIndex index = m_model->indexOf(node);
            m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            m_view->scrollTo(index);
        } else {
            m_view->selectionModel()->clearCurrentIndex();
            m_view->selectionModel()->clearSelection();
        }
    }
    notifyTree(TVN_SELCHANGED, old, node, action);
    return true;
}

// Runs after the view has moved its current index on the user's behalf. m_selected still holds the
// old node, so select() can offer the change to the program and the view can be put back if it is
// refused.
void RixTreeWindow::onCurrentChanged() {
    if (m_programmatic || !widget()) return;
    RixDispatchScope scope;
    int node = RixTreeModel::nodeOf(m_view->selectionModel()->currentIndex());
    if (!m_model->isAlive(node)) node = -1;
    // The signal does not tell what caused it, so a mouse button held down at this moment counts
    // as a mouse selection and everything else as the keyboard.
    UINT action = QApplication::mouseButtons() != Qt::NoButton ? TVC_BYMOUSE : TVC_BYKEYBOARD;
    if (!select(node, action) && widget()) {
        // Vetoed: the view goes back to the old selection.
        {
            // Without the guard, putting the old index back would enter this method again as a new
            // choice by the user.
            const RixProgrammaticChange change(m_programmatic);
            if (m_selected >= 0)
                m_view->selectionModel()->setCurrentIndex(m_model->indexOf(m_selected), QItemSelectionModel::ClearAndSelect);
            else
                m_view->selectionModel()->clearCurrentIndex();
        }
    }
}

HTREEITEM RixTreeWindow::nextItem(HTREEITEM item, UINT code) const {
    int node = nodeOf(item);
    auto handle = [](int n) { return n >= 0 ? handleOf(n) : nullptr; };
    // These codes do not depend on the item, so they are answered before it is checked and work
    // with a null handle.
    switch (code) {
    case TVGN_ROOT:
        return m_model->childrenOf(RixTreeModel::kNone).empty() ? nullptr
                                                                : handleOf(m_model->childrenOf(RixTreeModel::kNone)[0]);
    case TVGN_CARET:
        return handle(m_selected);
    case TVGN_FIRSTVISIBLE: {
        // The item under a point just inside the top left corner; null when no row lies there.
        QModelIndex i = m_view->indexAt(QPoint(1, 1));
        return handle(RixTreeModel::nodeOf(i));
    }
    default: break;
    }
    if (!valid(item)) return nullptr;
    switch (code) {
    case TVGN_PARENT:
        // A top-level node has the parent kNone, which is negative and so comes out as a null
        // handle.
        return handle(m_model->parentOf(node));
    case TVGN_CHILD:
        return m_model->childrenOf(node).empty() ? nullptr : handleOf(m_model->childrenOf(node)[0]);
    case TVGN_NEXT: {
        const auto& siblings = m_model->childrenOf(m_model->parentOf(node));
        size_t row = static_cast<size_t>(m_model->rowOf(node));
        return row + 1 < siblings.size() ? handleOf(siblings[row + 1]) : nullptr;
    }
    case TVGN_PREVIOUS: {
        const auto& siblings = m_model->childrenOf(m_model->parentOf(node));
        size_t row = static_cast<size_t>(m_model->rowOf(node));
        return row > 0 ? handleOf(siblings[row - 1]) : nullptr;
    }
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE:
        // A node below a closed ancestor has no row, hence no shown neighbours either.
        if (m_model->rowOfNode(node) < 0) return nullptr;
        return handle(code == TVGN_NEXTVISIBLE ? m_model->nextShown(node) : m_model->previousShown(node));
    default:
        return nullptr;
    }
}

HTREEITEM RixTreeWindow::hitTest(TVHITTESTINFO& info) const {
    QPoint p(info.pt.x, info.pt.y);
    QRect client = m_view->viewport()->rect();
    info.flags = 0;
    info.hItem = nullptr;
    // Outside the client area the flags can combine, as for a point both above and left of it.
    // QRect's bottom and right are the last pixels inside: in a client 200 high, y 199 is inside
    // and y 200 is below.
    if (!client.contains(p)) {
        if (p.y() < client.top()) info.flags |= TVHT_ABOVE;
        if (p.y() > client.bottom()) info.flags |= TVHT_BELOW;
        if (p.x() < client.left()) info.flags |= TVHT_TOLEFT;
        if (p.x() > client.right()) info.flags |= TVHT_TORIGHT;
        return nullptr;
    }
    QModelIndex index = m_view->indexAt(p);
    int node = RixTreeModel::nodeOf(index);
    if (!m_model->isAlive(node)) {
        info.flags = TVHT_NOWHERE;
        return nullptr;
    }
    QRect r = m_view->visualRect(index);
    std::string_view t = m_model->textOf(node);
    // The 6 extra pixels match the text rectangle of TVM_GETITEMRECT, so a hit on the label and
    // the reported rectangle agree. With the item at x 40 and text 50 wide, the label covers x 40
    // to 95.
    int textWidth = m_view->fontMetrics().horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))) + 6;
    // The button takes one indentation left of the item, and only for an item with children: with
    // the item at x 40 and an indentation of 20 that is x 20 to 39. Further left is indent.
    if (p.x() < r.left())
        info.flags = (!m_model->childrenOf(node).empty() && p.x() >= r.left() - m_view->indentation())
                         ? TVHT_ONITEMBUTTON
                         : TVHT_ONITEMINDENT;
    else if (p.x() < r.left() + textWidth)
        info.flags = TVHT_ONITEMLABEL;
    else
        info.flags = TVHT_ONITEMRIGHT;
    info.hItem = handleOf(node);
    return info.hItem;
}

LRESULT RixTreeWindow::classProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The model and the view come into being with the widget, so without one the messages must not
    // reach the cases below.
    if (!widget()) return RixWindow::classProc(message, wParam, lParam);
    switch (message) {
    case TVM_INSERTITEM:
        return lParam ? reinterpret_cast<LRESULT>(insert(*reinterpret_cast<const TVINSERTSTRUCT*>(lParam))) : 0;
    case TVM_DELETEITEM:
        return remove(reinterpret_cast<HTREEITEM>(lParam));
    case TVM_EXPAND:
        return expand(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam));
    case TVM_GETCOUNT:
        return m_model->count();
    case TVM_GETVISIBLECOUNT: {
        // Whole rows only: the division drops a row that is cut off, so height 205 with rows of 20
        // gives 10.
        return m_view->viewport()->height() / m_view->rowHeight();
    }
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(nextItem(reinterpret_cast<HTREEITEM>(lParam), static_cast<UINT>(wParam)));
    case TVM_SELECTITEM: {
        auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (wParam == TVGN_CARET) {
            // A null item clears the selection, while a handle that names no live node is refused.
            if (item && !valid(item)) return FALSE;
            return select(item ? nodeOf(item) : -1, TVC_UNKNOWN) ? TRUE : FALSE;
        }
        if (wParam == TVGN_FIRSTVISIBLE && valid(item)) {
            // The item must be shown before it can be scrolled to, so its ancestors are opened
            // first.
            expandParents(nodeOf(item));
            m_view->scrollTo(m_model->indexOf(nodeOf(item)), QAbstractItemView::PositionAtTop);
            return TRUE;
        }
        return FALSE;
    }
    case TVM_ENSUREVISIBLE: {
        auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (!valid(item)) return FALSE;
        expandParents(nodeOf(item));
        m_view->scrollTo(m_model->indexOf(nodeOf(item)));
        return TRUE;
    }
    case TVM_GETITEM: {
        auto* item = reinterpret_cast<TVITEM*>(lParam);
        if (!item || !valid(item->hItem)) return FALSE;
        int node = nodeOf(item->hItem);
        if (item->mask & TVIF_TEXT) {
            if (item->pszText && item->cchTextMax > 0) {
                std::string_view t = m_model->textOf(node);
                // One byte is kept for the terminator: "Folder" with cchTextMax 5 is copied as
                // "Fold".
                size_t n = std::min(t.size(), static_cast<size_t>(item->cchTextMax - 1));
                std::memcpy(item->pszText, t.data(), n);
                item->pszText[n] = '\0';
            }
        }
        if (item->mask & TVIF_PARAM) item->lParam = m_model->dataOf(node);
        if (item->mask & TVIF_STATE)
            item->state = (m_model->stateOf(node) | (node == m_selected ? TVIS_SELECTED : 0)) & item->stateMask;
        if (item->mask & TVIF_CHILDREN) item->cChildren = m_model->childrenOf(node).empty() ? 0 : 1;
        if (item->mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) item->iImage = item->iSelectedImage = 0;
        return TRUE;
    }
    case TVM_SETITEM: {
        auto* item = reinterpret_cast<const TVITEM*>(lParam);
        if (!item || !valid(item->hItem)) return FALSE;
        int node = nodeOf(item->hItem);
        if ((item->mask & TVIF_TEXT) && item->pszText)
            m_model->setText(node, std::string_view(item->pszText, std::strlen(item->pszText)));
        if (item->mask & TVIF_PARAM) m_model->setData(node, item->lParam);
        if (item->mask & TVIF_STATE) {
            // The selected bit is dropped, since the selection lives in m_selected and changes
            // through select(). The expanded bit is taken out as well and goes through expand(),
            // which leaves items without children alone.
            UINT mask = item->stateMask & ~(TVIS_SELECTED | TVIS_EXPANDED);
            m_model->setState(node, item->state, mask);
            if (item->stateMask & TVIS_EXPANDED) expand(item->hItem, (item->state & TVIS_EXPANDED) ? TVE_EXPAND : TVE_COLLAPSE);
        }
        return TRUE;
    }
    case TVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect) return FALSE;
        // The caller passes the item handle in the first bytes of the rectangle, so it has to be
        // read before the result overwrites it.
        HTREEITEM item = *reinterpret_cast<HTREEITEM*>(lParam);
        if (!valid(item)) return FALSE;
        int node = nodeOf(item);
        // An item below a closed ancestor has no rectangle. This is settled before indexOf() is
        // asked for an index.
        for (int p = m_model->parentOf(node); p != RixTreeModel::kNone; p = m_model->parentOf(p))
            if (!(m_model->stateOf(p) & TVIS_EXPANDED)) return FALSE;
        QRect r = m_view->visualRect(m_model->indexOf(node));
        if (!r.isValid()) return FALSE;
        if (wParam) {
            std::string_view t = m_model->textOf(node);
            r.setWidth(m_view->fontMetrics().horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))) + 6);
        } else {
            r.setLeft(0);
            // QRect's right is the last pixel inside and RECT's is one past it: for a viewport 200
            // wide, 199 here becomes 200 below through left plus width.
            r.setRight(m_view->viewport()->width() - 1);
        }
        *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return TRUE;
    }
    case TVM_HITTEST:
        return lParam ? reinterpret_cast<LRESULT>(hitTest(*reinterpret_cast<TVHITTESTINFO*>(lParam))) : 0;
    case TVM_SORTCHILDREN: {
        auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (item && item != TVI_ROOT && !valid(item)) return FALSE;
        {
            const RixProgrammaticChange change(m_programmatic);
            // A non-zero wParam sorts the levels below as well.
            m_model->sortChildren(item && item != TVI_ROOT ? nodeOf(item) : RixTreeModel::kNone, wParam != 0);
        }
        return TRUE;
    }
    default:
        return RixWindow::classProc(message, wParam, lParam);
    }
}

bool RixTreeWindow::translateEvent(QWidget* target, QEvent* event) {
    if (target == clientWidget()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                // A right click does not select: it reports NM_RCLICK on release.
                RixWindow::translateEvent(target, event);
                // The release counts as a right click only if the press was seen here too.
                m_rightPressed = true;
                return true;
            }
            if (event->type() == QEvent::MouseButtonDblClick &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                if (RixWindow::translateEvent(target, event)) return true;
                NMHDR header;
                header.code = NM_DBLCLK;
                // A non-zero reply consumes the double click, so the view does not open or close
                // the node with it.
                return notify(header) != 0;
            }
            break;
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::RightButton && m_rightPressed) {
                m_rightPressed = false;
                RixWindow::translateEvent(target, event);
                QPointer<RixTreeWindow> self(this);
                NMHDR header;
                header.code = NM_RCLICK;
                // A non-zero reply to NM_RCLICK means the program has dealt with the click, and no
                // context menu is asked for. The handler may also have destroyed the window, so
                // that is checked before sending.
                if (!notify(header) && self && widget()) {
                    QPoint global = me->globalPosition().toPoint();
                    // Screen coordinates travel as two 16-bit halves, x in the low word. Left of
                    // or above the main screen they are negative: -5 is packed as 0xFFFB, which a
                    // signed 16-bit read turns back into -5.
                    send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle()),
                         MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y())));
                }
                return true;
            }
            if (me->button() == Qt::LeftButton) {
                bool swallowed = RixWindow::translateEvent(target, event);
                NMHDR header;
                header.code = NM_CLICK;
                if (widget()) notify(header);
                return swallowed;
            }
            break;
        }
        case QEvent::ContextMenu:
            // Mouse menus come from NM_RCLICK; the keyboard's go on as usual.
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse) return true;
            break;
        default: break;
        }
    }
    return RixWindow::translateEvent(target, event);
}

// Gives, for example: tree, 3 items, selected "Readme".
std::string RixTreeWindow::describe() const {
    std::string s = "tree, " + std::to_string(m_model->count()) + " items";
    if (m_selected >= 0) s += ", selected \"" + std::string(m_model->textOf(m_selected)) + "\"";
    return s;
}

bool RixTreeWindow::clickItem(HTREEITEM item) {
    if (!valid(item)) return false;
    QPointer<RixTreeWindow> self(this);
    // For an item that is selected already, select() returns true at once, so NM_CLICK is the one
    // notification sent.
    if (!select(nodeOf(item), TVC_BYMOUSE)) return false;
    if (self && widget()) {
        NMHDR header;
        header.code = NM_CLICK;
        notify(header);
    }
    return true;
}

bool RixTreeWindow::userInput(const std::string& answer) {
    // The first item with that text, breadth first.
    std::vector<int32_t> level = m_model->childrenOf(RixTreeModel::kNone);
    while (!level.empty()) {
        std::vector<int32_t> next;
        for (int32_t n : level) {
            // The text must match exactly. The search ends at the first match even if the program
            // refuses the selection. Items in closed branches are found as well, and select()
            // opens their ancestors.
            if (m_model->textOf(n) == answer) return select(n, TVC_BYMOUSE);
            const auto& kids = m_model->childrenOf(n);
            next.insert(next.end(), kids.begin(), kids.end());
        }
        level.swap(next);
    }
    return false;
}
