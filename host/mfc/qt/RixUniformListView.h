#pragma once
// A flat view of rows of one height: row r is at (r - top row) times the
// height, so rows told to it cost nothing per row and a list of millions
// scrolls as one of ten. Internal to the window layer.
#include <functional>

#include "host/mfc/qt/RixUniformRowView.h"

class RixUniformListView : public RixUniformRowView {
public:
    explicit RixUniformListView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    void setItemHeight(int height);
    // Zero: as wide as the viewport.
    void setRowWidth(int width);
    // Called whenever the rows told to the view have changed in number.
    std::function<void()> afterRowsChanged;

    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;

private:
    int rows() const;
    void rowsChanged();

    int m_rowWidth = 0;
};
