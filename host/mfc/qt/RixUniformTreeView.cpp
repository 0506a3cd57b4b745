/*
 * Draws and drives a tree by asking the model which node sits at a row and then stepping from one
 * shown node to the next, so work follows the rows in sight. Model changes mark the geometry dirty
 * and queue one update, while painting and scrolling bring it up to date themselves if they come
 * first. Painting also measures text, and a wider row feeds back into the horizontal range. Clicks
 * and keys that would open or close a node go out through onToggle, and the new state returns by
 * way of the model.
 */
#include "host/mfc/qt/RixUniformTreeView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <algorithm>
#include <vector>

#include "host/mfc/qt/RixTreeModel.h"

// The model is not owned but must outlive the view, since the destructor still writes to it. The
// row height is measured before syncGeometry, which needs it to count visible rows.
RixUniformTreeView::RixUniformTreeView(QWidget* parent, RixTreeModel* model)
    : RixUniformRowView(parent), m_model(model) {
    m_indentation = style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this);
    measureFont();
    setModel(model);
    m_model->onRowsChanged = [this] { rowsChanged(); };
    syncGeometry();
}

// The callback captures this view, so it must not stay in the model after the view is gone.
RixUniformTreeView::~RixUniformTreeView() { m_model->onRowsChanged = nullptr; }

void RixUniformTreeView::measureFont() {
    setRowHeight(std::max(fontMetrics().height() + 4, 16));
    m_geometryDirty = true;
}

void RixUniformTreeView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measureFont();
        // The old width was measured with the old font. Painting grows it again from the rows it
        // meets.
        m_contentWidth = 0;
        syncGeometry();
        viewport()->update();
    }
    QAbstractItemView::changeEvent(event);
}

void RixUniformTreeView::setRootIsDecorated(bool decorated) {
    if (m_rootDecorated == decorated) return;
    m_rootDecorated = decorated;
    // Text positions shift by one indentation, so the widest row has to be measured afresh.
    m_contentWidth = 0;
    viewport()->update();
}

void RixUniformTreeView::rowsChanged() {
    // Called for every node a build adds: only noted here.
    m_geometryDirty = true;
    // A thousand nodes added in one go queue one update.
    if (m_syncQueued) return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_syncQueued = false;
            // A paint or scroll may have synced the geometry already; the repaint is still needed
            // for the changed rows.
            if (m_geometryDirty) syncGeometry();
            viewport()->update();
        },
        Qt::QueuedConnection);
}

void RixUniformTreeView::syncGeometry() {
    m_geometryDirty = false;
    setScrollRanges(m_model->shownRows(), m_contentWidth);
}

void RixUniformTreeView::updateGeometries() {
    syncGeometry();
    QAbstractItemView::updateGeometries();
}

int RixUniformTreeView::textLeft(int node) const {
    // With an indentation of 20, a node of depth 2 starts at 60 when roots are decorated and at 40
    // when they are not.
    return (m_model->depthOf(node) + (m_rootDecorated ? 1 : 0)) * m_indentation;
}

// The button fills the one indentation left of the text: for text at 60, x from 40 to 59. Both
// sides are in viewport coordinates, hence the scroll offset.
bool RixUniformTreeView::onButton(int node, int x) const {
    const int left = textLeft(node) - horizontalOffset();
    return !m_model->childrenOf(node).empty() && x < left && x >= left - m_indentation;
}

// Only asks. The expanded state is not touched here, so a control that refuses leaves the tree as
// it is.
void RixUniformTreeView::toggle(int node) {
    if (onToggle && !m_model->childrenOf(node).empty()) onToggle(node, !m_model->isExpanded(node));
}

QModelIndex RixUniformTreeView::indexAt(const QPoint& point) const {
    // A point above the viewport must be refused here, because rowAtY would turn it into the row
    // before the top one, which may exist. The x position plays no part in the hit.
    if (point.y() < 0 || point.y() >= viewport()->height()) return {};
    const int node = m_model->nodeAtRow(rowAtY(point.y()));
    return node == RixTreeModel::kNone ? QModelIndex() : m_model->indexOf(node);
}

// The rectangle runs from the text to the right edge of the content, leaving out the branch
// columns. Dead nodes and nodes under a closed parent give an empty one.
QRect RixUniformTreeView::visualRect(const QModelIndex& index) const {
    const int node = RixTreeModel::nodeOf(index);
    if (!m_model->isAlive(node)) return {};
    const int row = m_model->rowOfNode(node);
    if (row < 0) return {};
    const int left = textLeft(node);
    const int right = std::max(m_contentWidth, viewport()->width());
    return QRect(left - horizontalOffset(), (row - topRow()) * rowHeight(), std::max(1, right - left), rowHeight());
}

bool RixUniformTreeView::isIndexHidden(const QModelIndex& index) const {
    return m_model->rowOfNode(RixTreeModel::nodeOf(index)) < 0;
}

void RixUniformTreeView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int row = m_model->rowOfNode(RixTreeModel::nodeOf(index));
    if (row < 0) return;
    // With an outdated range the scroll bar would clamp a newly added row to the old maximum.
    if (m_geometryDirty) syncGeometry();
    scrollToRow(row, hint);
}

QModelIndex RixUniformTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    if (m_model->shownRows() == 0) return {};
    const int current = RixTreeModel::nodeOf(currentIndex());
    // A current node that is no longer alive counts as none, so the move starts from outside the
    // rows.
    const int from = m_model->isAlive(current) ? m_model->rowOfNode(current) : -1;
    const int row = cursorRow(action, from, m_model->shownRows() - 1);
    return row < 0 ? currentIndex() : m_model->indexOf(m_model->nodeAtRow(row));
}

// Selects the shown rows the rectangle touches, whatever its x range. An empty result is still
// passed on, so flags that clear the selection take effect on a click below the last row.
void RixUniformTreeView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const QRect r = rect.normalized();
    const int last = std::min(rowAtY(r.bottom()), m_model->shownRows() - 1);
    int row = std::max(0, rowAtY(r.top()));
    QItemSelection selection;
    for (int node = m_model->nodeAtRow(row); node != RixTreeModel::kNone && row <= last;
         node = m_model->nextShown(node), ++row) {
        const QModelIndex index = m_model->indexOf(node);
        // One range per node, because neighbouring rows may have different parents and a selection
        // range cannot span parents.
        selection.select(index, index);
        if (selectionMode() == SingleSelection) break;
    }
    selectionModel()->select(selection, flags);
}

QRegion RixUniformTreeView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int width = std::max(m_contentWidth, viewport()->width());
    for (const QItemSelectionRange& range : selection) {
        // Rows between the range's first and last node, clipped to the viewport.
        const int first = m_model->rowOfNode(RixTreeModel::nodeOf(range.topLeft()));
        const int last = m_model->rowOfNode(RixTreeModel::nodeOf(range.bottomRight()));
        if (first < 0 || last < 0) continue;
        // visibleRows counts whole rows, so the bottom limit is one row further to include a row
        // cut off by the viewport's edge.
        const int top = std::max(first, topRow()), bottom = std::min(last, topRow() + visibleRows());
        if (top > bottom) continue;
        region += QRect(-horizontalOffset(), (top - topRow()) * rowHeight(), width, (bottom - top + 1) * rowHeight());
    }
    return region;
}

void RixUniformTreeView::paintEvent(QPaintEvent* event) {
    if (m_geometryDirty) syncGeometry();
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State enabled = isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    const int offset = horizontalOffset();
    const int viewWidth = std::max(m_contentWidth, viewport()->width());
    const QFontMetrics metrics = fontMetrics();
    int widest = m_contentWidth;
    // Only rows touching the exposed rectangle are painted; nodeAtRow finds the first and
    // nextShown steps on from there.
    const int first = std::max(0, rowAtY(event->rect().top())), last = rowAtY(event->rect().bottom());
    std::vector<int> chain;
    int row = first;
    for (int node = m_model->nodeAtRow(first); node != RixTreeModel::kNone && row <= last;
         node = m_model->nextShown(node), ++row) {
        const int y = (row - topRow()) * rowHeight();
        // The branch columns: the node's own, then one per ancestor shown
        // with a button, each with a line down when a sibling follows.
        chain.clear();
        for (int n = node; n != RixTreeModel::kNone; n = m_model->parentOf(n)) chain.push_back(n);
        // Without decorated roots the root's column does not exist, so the last entry goes. For a
        // root node that leaves the chain empty and no branch is drawn.
        if (!m_rootDecorated) chain.pop_back();
        for (size_t level = 0; level < chain.size(); ++level) {
            const int n = chain[level];
            // The chain runs from node to root while columns run from left to right: in a chain of
            // three, level 0 is column 2 and level 2 is column 0.
            const int column = static_cast<int>(chain.size() - 1 - level);
            // For a root the parent is kNone, so this relies on childrenOf(kNone) giving the
            // top-level nodes.
            const auto& siblings = m_model->childrenOf(m_model->parentOf(n));
            const bool sibling = static_cast<size_t>(m_model->rowOf(n)) + 1 < siblings.size();
            // An ancestor without a later sibling has no line passing this row. The node's own
            // column is drawn regardless, for its corner or button.
            if (level > 0 && !sibling) continue;
            QStyleOption branch;
            branch.initFrom(this);
            branch.rect = QRect(column * m_indentation - offset, y, m_indentation, rowHeight());
            branch.state = enabled | (sibling ? QStyle::State_Sibling : QStyle::State_None);
            if (level == 0) {
                branch.state |= QStyle::State_Item;
                if (!m_model->childrenOf(n).empty()) branch.state |= QStyle::State_Children;
                if (m_model->isExpanded(n)) branch.state |= QStyle::State_Open;
            }
            style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &painter, this);
        }
        const int left = textLeft(node);
        paintItem(painter, option, m_model->indexOf(node),
                  QRect(left - offset, y, std::max(1, viewWidth - left), rowHeight()));
        const std::string_view text = m_model->textOf(node);
        widest = std::max(widest, left + metrics.horizontalAdvance(QString::fromUtf8(
                                             text.data(), static_cast<qsizetype>(text.size()))) + 8);
    }
    if (widest > m_contentWidth) {
        // The horizontal range grows to the widest row seen.
        m_contentWidth = widest;
        rowsChanged();
    }
}

void RixUniformTreeView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int node = RixTreeModel::nodeOf(indexAt(p));
    if (event->button() == Qt::LeftButton && m_model->isAlive(node) && onButton(node, p.x())) {
        // The button opens or closes; it does not select.
        toggle(node);
        event->accept();
        return;
    }
    QAbstractItemView::mousePressEvent(event);
}

// The second press of a quick pair arrives as a double click, so the button must toggle here too
// or fast clicking would lose every other click.
void RixUniformTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int node = RixTreeModel::nodeOf(indexAt(p));
    if (m_model->isAlive(node) && onButton(node, p.x())) {
        toggle(node);
        event->accept();
        return;
    }
    QAbstractItemView::mouseDoubleClickEvent(event);
    // The base class emits signals whose handlers may remove the node, so it is checked again
    // before use.
    if (event->button() == Qt::LeftButton && m_model->isAlive(node)) toggle(node);
}

// Right opens a closed node, then steps to its first child; Left closes an open one, otherwise
// steps to the parent. These keys and plus and minus end here even when they change nothing, so
// the base class does not act on them as well.
void RixUniformTreeView::keyPressEvent(QKeyEvent* event) {
    const int node = RixTreeModel::nodeOf(currentIndex());
    if (m_model->isAlive(node)) {
        const bool parent = !m_model->childrenOf(node).empty();
        const bool open = m_model->isExpanded(node);
        auto moveTo = [this](int to) {
            // Left on a closed root arrives with kNone and stays put.
            if (to != RixTreeModel::kNone)
                selectionModel()->setCurrentIndex(m_model->indexOf(to), QItemSelectionModel::ClearAndSelect);
        };
        switch (event->key()) {
        case Qt::Key_Right:
            if (parent && !open)
                toggle(node);
            else if (parent)
                moveTo(m_model->childrenOf(node).front());
            return;
        case Qt::Key_Left:
            if (parent && open)
                toggle(node);
            else
                moveTo(m_model->parentOf(node));
            return;
        case Qt::Key_Plus:
            if (parent && !open) toggle(node);
            return;
        case Qt::Key_Minus:
            if (parent && open) toggle(node);
            return;
        default:
            break;
        }
    }
    QAbstractItemView::keyPressEvent(event);
}
