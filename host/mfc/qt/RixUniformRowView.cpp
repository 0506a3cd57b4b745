/*
 * Turns row numbers into pixels and back for item views with rows of one height, using the
 * vertical scroll bar's value as the sole record of the top row. A derived view sets the row
 * height, then passes its row count and width to setScrollRanges. The scrolling calls rely on
 * those ranges, because the bar clamps the values given to it. Scrolling repaints the viewport
 * from the new top row and moves no child widgets.
 */
#include "host/mfc/qt/RixUniformRowView.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

RixUniformRowView::RixUniformRowView(QWidget* parent) : QAbstractItemView(parent) {
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

// At least 1, because visibleRows and rowAtY divide by the height.
void RixUniformRowView::setRowHeight(int height) { m_rowHeight = std::max(1, height); }

int RixUniformRowView::topRow() const { return verticalScrollBar()->value(); }

void RixUniformRowView::setTopRow(int row) { verticalScrollBar()->setValue(row); }

int RixUniformRowView::visibleRows() const { return std::max(1, viewport()->height() / m_rowHeight); }

int RixUniformRowView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int RixUniformRowView::verticalOffset() const { return topRow() * m_rowHeight; }

void RixUniformRowView::scrollContentsBy(int, int) { viewport()->update(); }

// Targets may lie outside the range, as the scroll bar clamps them. With top row 5 and 10 visible
// rows, EnsureVisible for row 20 sets the top to 11, so row 20 is the last whole row.
void RixUniformRowView::scrollToRow(int row, ScrollHint hint) {
    const int top = topRow(), page = visibleRows();
    switch (hint) {
    case PositionAtTop:
        setTopRow(row);
        break;
    case PositionAtBottom:
        setTopRow(row - page + 1);
        break;
    case PositionAtCenter:
        setTopRow(row - page / 2);
        break;
    case EnsureVisible:
        if (row < top)
            setTopRow(row);
        else if (row >= top + page)
            setTopRow(row - page + 1);
        break;
    }
}

// `last` must not be negative, or the clamp has no valid range. With no current row and a page of
// 10, page down goes to row 9 and page up ends at row 0.
int RixUniformRowView::cursorRow(CursorAction action, int row, int last) const {
    const int page = visibleRows();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = row < 0 ? 0 : row - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = row + 1;
        break;
    case MovePageUp:
        row = row - page;
        break;
    case MovePageDown:
        row = row < 0 ? page - 1 : row + page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = last;
        break;
    case MoveLeft:
    case MoveRight:
        return -1;
    }
    return std::clamp(row, 0, last);
}

void RixUniformRowView::paintItem(QPainter& painter, QStyleOptionViewItem& option, const QModelIndex& index,
                                  const QRect& rect) {
    option.rect = rect;
    // The caller reuses one option for many rows, so the state is rebuilt from nothing.
    option.state = QStyle::State_None;
    if (isEnabled()) option.state |= QStyle::State_Enabled;
    if (isActiveWindow()) option.state |= QStyle::State_Active;
    if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (hasFocus() && index == currentIndex()) option.state |= QStyle::State_HasFocus;
    itemDelegateForIndex(index)->paint(&painter, option, index);
}

void RixUniformRowView::setScrollRanges(int rows, int width) {
    const int page = visibleRows();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(page);
    // The last page stays full: 100 rows with 10 visible give a maximum top row of 90.
    verticalScrollBar()->setRange(0, std::max(0, rows - page));
    const int shown = viewport()->width();
    horizontalScrollBar()->setSingleStep(std::max(1, m_rowHeight));
    horizontalScrollBar()->setPageStep(std::max(1, shown));
    horizontalScrollBar()->setRange(0, std::max(0, width - shown));
    showOrHideScrollBars();
}

void RixUniformRowView::showOrHideScrollBars() {
    // Qt shows a bar that became needed only on its next event-loop pass;
    // until then the viewport, and so the rows in sight, would be wrong. The
    // same policy set again lays the bars out at once.
    if (m_layingOut || !isVisible()) return;
    auto wrong = [this](const QScrollBar* bar, Qt::ScrollBarPolicy policy) {
        return policy == Qt::ScrollBarAsNeeded && bar->isVisibleTo(this) != (bar->maximum() > bar->minimum());
    };
    if (!wrong(verticalScrollBar(), verticalScrollBarPolicy()) &&
        !wrong(horizontalScrollBar(), horizontalScrollBarPolicy()))
        return;
    // Laying out the bars can resize the viewport and lead back here through setScrollRanges; the
    // flag ends that recursion.
    m_layingOut = true;
    setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    setHorizontalScrollBarPolicy(horizontalScrollBarPolicy());
    m_layingOut = false;
}
