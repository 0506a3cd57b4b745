/*
 * Shows a flat item model as rows of one height, so rows and pixels are converted by arithmetic
 * and no layout is stored. Changes of the model arrive at rowsChanged(), which refreshes the
 * scroll ranges, asks for a repaint and then calls afterRowsChanged. Painting, hit testing and
 * selection start from the top row and the row height and touch just the rows they need.
 */
#include "host/mfc/qt/RixUniformListView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

RixUniformListView::RixUniformListView(QWidget* parent) : RixUniformRowView(parent) {}

void RixUniformListView::setModel(QAbstractItemModel* model) {
    // Cuts the old model's connections to this view, or its later changes would still call
    // rowsChanged().
    if (QAbstractItemModel* old = this->model()) disconnect(old, nullptr, this, nullptr);
    QAbstractItemView::setModel(model);
    if (!model) return;
    // The base connects its own handling again; the row count is ours.
    auto changed = [this] { rowsChanged(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    // A model that is already filled sends no signal on being set, so its rows are taken over
    // here.
    rowsChanged();
}

void RixUniformListView::rowsChanged() {
    // The scroll ranges are brought up to date first, so that afterRowsChanged can already scroll
    // to new rows.
    updateGeometries();
    viewport()->update();
    if (afterRowsChanged) afterRowsChanged();
}

void RixUniformListView::setItemHeight(int height) {
    setRowHeight(height);
    updateGeometries();
    viewport()->update();
}

void RixUniformListView::setRowWidth(int width) {
    // A negative width counts as 0, and rows are then as wide as the viewport.
    m_rowWidth = std::max(0, width);
    updateGeometries();
    viewport()->update();
}

// Without a model there are 0 rows, which keeps the callers below from using a null model.
int RixUniformListView::rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

QModelIndex RixUniformListView::indexAt(const QPoint& point) const {
    const int row = rowAtY(point.y());
    if (row < 0 || row >= rows() || point.y() >= viewport()->height()) return {};
    return model()->index(row, 0, rootIndex());
}

QRect RixUniformListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    const int width = std::max(m_rowWidth, viewport()->width());
    // With top row 10 and rows of 20, row 12 lies at y 40; rows above the top one get a negative
    // y.
    return QRect(-horizontalOffset(), (index.row() - topRow()) * rowHeight(), width, rowHeight());
}

void RixUniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.isValid()) scrollToRow(index.row(), hint);
}

QModelIndex RixUniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int n = rows();
    if (n == 0) return {};
    const QModelIndex current = currentIndex();
    // Row -1 stands for no current row. A negative result leaves the current index as it is.
    const int row = cursorRow(action, current.isValid() ? current.row() : -1, n - 1);
    return row < 0 ? current : model()->index(row, 0, rootIndex());
}

void RixUniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const int n = rows();
    if (n == 0) return;
    const QRect r = rect.normalized();
    // Both ends are clamped to existing rows, so a rectangle dragged past the end of the list
    // selects up to the last row.
    const int first = std::clamp(rowAtY(r.top()), 0, n - 1), last = std::clamp(rowAtY(r.bottom()), 0, n - 1);
    selectionModel()->select(
        QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex())), flags);
}

QRegion RixUniformListView::visualRegionForSelection(const QItemSelection& selection) const {
    // Only the rows in sight: a selection of every line stays one rectangle each.
    const int top = topRow(), bottom = top + visibleRows();
    const int width = std::max(m_rowWidth, viewport()->width());
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex()) continue;
        // Cuts the range to the rows in sight: with top row 100 and 30 visible rows, a selection
        // of rows 0 to 9999 becomes 100 to 130, the extra row covering one that is partly shown.
        const int first = std::max(range.top(), top), last = std::min(range.bottom(), bottom);
        if (first > last) continue;
        region += QRect(-horizontalOffset(), (first - top) * rowHeight(), width, (last - first + 1) * rowHeight());
    }
    return region;
}

void RixUniformListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int first = std::max(0, rowAtY(event->rect().top()));
    // In an empty list the last row is -1, so the loop does not run.
    const int last = std::min(rows() - 1, rowAtY(event->rect().bottom()));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        paintItem(painter, option, index, visualRect(index));
    }
}

void RixUniformListView::updateGeometries() {
    setScrollRanges(rows(), m_rowWidth);
    QAbstractItemView::updateGeometries();
}
