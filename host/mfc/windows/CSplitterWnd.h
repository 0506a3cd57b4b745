#pragma once
// A static splitter: rows x columns of panes separated by bars the user can
// drag. Each row and column has an ideal size and a minimum; RecalcLayout
// gives every row and column but the last its ideal size, the last ones the
// rest, and hides one that would be smaller than its minimum (its room goes
// to the one before). GetRowInfo / GetColumnInfo report the laid-out sizes.
#include <vector>

#include "host/mfc/windows/CWnd.h"

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd() = default;

    BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    // Creates the pane (row, column) from a run-time class, with the given
    // size as its row's and column's ideal size. Without a context the new
    // view gets its initial update at once.
    virtual BOOL CreateView(int row, int column, CRuntimeClass* viewClass, SIZE initialSize, CCreateContext* context);
    CWnd* GetPane(int row, int column) const;
    int IdFromRowCol(int row, int column) const { return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + column; }
    BOOL IsChildPane(CWnd* wnd, int* row, int* column) const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    void GetRowInfo(int row, int& current, int& minimum) const;
    void SetRowInfo(int row, int ideal, int minimum);
    void GetColumnInfo(int column, int& current, int& minimum) const;
    void SetColumnInfo(int column, int ideal, int minimum);
    virtual void RecalcLayout();

    // Width of the bar between two panes.
    static constexpr int kBarSize = 6;

    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    struct Info {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
        int start = 0;  // position of the pane, laid out
    };
    static void layout(std::vector<Info>& infos, int total);
    // The bar under a point: column bar index and row bar index, -1 for none.
    void barAt(CPoint point, int& columnBar, int& rowBar) const;

    std::vector<Info> m_rows;
    std::vector<Info> m_columns;
    int m_dragColumn = -1;
    int m_dragRow = -1;
};
