#pragma once
// The view of a tree control: rows of one height over a RixTreeModel, which
// knows the node of every shown row. Only the rows in sight are looked at,
// so opening a node of a million children or selecting its last costs what
// a node of ten does. Opening and closing belong to the model; what the
// user does to open or close a node is handed to `onToggle`, and the
// control decides. Internal to the window layer.
#include <functional>

#include "host/mfc/qt/RixUniformRowView.h"

class RixTreeModel;

class RixUniformTreeView : public RixUniformRowView {
public:
    RixUniformTreeView(QWidget* parent, RixTreeModel* model);
    ~RixUniformTreeView() override;

    void setRootIsDecorated(bool decorated);
    int indentation() const { return m_indentation; }
    // The user asks to open (true) or close a node.
    std::function<void(int node, bool open)> onToggle;

    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the node's text starts, before scrolling.
    int textLeft(int node) const;
    // Whether `x` falls on the node's open/close button.
    bool onButton(int node, int x) const;
    void toggle(int node);
    // The model's rows changed: the scroll ranges follow before the next
    // event, or at once when asked.
    void rowsChanged();
    void syncGeometry();
    void measureFont();

    RixTreeModel* m_model;
    int m_indentation = 20;
    bool m_rootDecorated = true;
    int m_contentWidth = 0;  // the widest row seen so far
    bool m_geometryDirty = true;
    bool m_syncQueued = false;
};
