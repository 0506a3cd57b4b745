#pragma once
// The base of the window layer's item views whose rows are all one height:
// the vertical scroll bar counts rows (its value is the top row), the
// horizontal one pixels, and a row's place follows from its number, so the
// views lay nothing out. Internal to the window layer.
#include <QAbstractItemView>

class RixUniformRowView : public QAbstractItemView {
public:
    explicit RixUniformRowView(QWidget* parent);

    int rowHeight() const { return m_rowHeight; }
    int topRow() const;
    void setTopRow(int row);
    // Rows that fit the viewport whole; at least one.
    int visibleRows() const;

protected:
    void setRowHeight(int height);
    // The row at viewport height `y` (rows above the top are negative).
    int rowAtY(int y) const { return topRow() + (y >= 0 ? y / m_rowHeight : -1); }
    // Scrolls `row` into sight as `hint` asks.
    void scrollToRow(int row, ScrollHint hint);
    // The row a cursor move goes to from `row` (-1: none yet) among rows 0 to
    // `last`; -1 for the moves that stay (left and right).
    int cursorRow(CursorAction action, int row, int last) const;
    // Paints one row's item with the delegate, selected and focused as it is.
    void paintItem(QPainter& painter, QStyleOptionViewItem& option, const QModelIndex& index, const QRect& rect);
    // The scroll ranges for `rows` rows `width` pixels wide, the bars shown
    // or hidden at once as they ask.
    void setScrollRanges(int rows, int width);

    int horizontalOffset() const override;
    int verticalOffset() const override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void showOrHideScrollBars();

    int m_rowHeight = 16;
    bool m_layingOut = false;
};
