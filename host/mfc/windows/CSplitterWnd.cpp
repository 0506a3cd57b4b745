/*
 * Lays out a fixed grid of child windows and lets the user drag the bars between them.
 * CreateStatic sets the grid size and must come before CreateView, which fills one cell. Sizes
 * flow one way: SetRowInfo, SetColumnInfo, CreateView and dragging write ideal sizes, then
 * RecalcLayout turns them into start and current values and moves the panes. The Set calls do not
 * lay out by themselves, so RecalcLayout has to follow them. Mouse handling finds bars from the
 * laid-out values through barAt.
 */
#include "host/mfc/windows/CSplitterWnd.h"

#include <algorithm>

#include "host/mfc/core/CCreateContext.h"
#include "host/mfc/windows/CView.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id) {
    // The limit of 16 comes from IdFromRowCol: column 16 of row 0 would get the same id as column
    // 0 of row 1.
    if (!parent || rows < 1 || columns < 1 || rows > 16 || columns > 16) return FALSE;
    m_rows.assign(static_cast<size_t>(rows), Info{});
    m_columns.assign(static_cast<size_t>(columns), Info{});
    CRect client;
    parent->GetClientRect(&client);
    return CreateEx(0, "RixSplitter", nullptr, style | WS_CHILD, client, parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int column, CRuntimeClass* viewClass, SIZE initialSize,
                              CCreateContext* context) {
    if (!m_hWnd || row < 0 || column < 0 || row >= GetRowCount() || column >= GetColumnCount() || !viewClass)
        return FALSE;
    // A cell holds one pane, since two would share an id.
    if (GetPane(row, column)) return FALSE;
    m_columns[static_cast<size_t>(column)].ideal = initialSize.cx;
    m_rows[static_cast<size_t>(row)].ideal = initialSize.cy;
    CObject* object = viewClass->CreateObject();
    auto* pane = dynamic_cast<CWnd*>(object);
    if (!pane) {
        delete object;
        return FALSE;
    }
    CCreateContext local;
    // A caller that passes its own context has to send WM_INITIALUPDATE itself.
    bool initialUpdate = context == nullptr;
    if (!context) context = &local;
    // A pane that fails to be created deletes itself (PostNcDestroy).
    if (!pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, initialSize.cx, initialSize.cy), this,
                      static_cast<UINT>(IdFromRowCol(row, column)), context))
        return FALSE;
    if (initialUpdate) pane->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

// Panes are found by id and not stored, so a cell whose window is gone simply gives null.
CWnd* CSplitterWnd::GetPane(int row, int column) const { return GetDlgItem(IdFromRowCol(row, column)); }

BOOL CSplitterWnd::IsChildPane(CWnd* wnd, int* row, int* column) const {
    if (!wnd || wnd->GetParent() != this) return FALSE;
    // Undoes IdFromRowCol: pane (2, 3) has offset 35, and 35 / 16 = 2, 35 % 16 = 3.
    int id = wnd->GetDlgCtrlID() - static_cast<int>(AFX_IDW_PANE_FIRST);
    int r = id / 16, c = id % 16;
    // The sign needs its own test: offset -5 would give row 0 and column -5, which pass the upper
    // limits.
    if (id < 0 || r >= GetRowCount() || c >= GetColumnCount()) return FALSE;
    if (row) *row = r;
    if (column) *column = c;
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const {
    if (row < 0 || row >= GetRowCount()) return;
    current = m_rows[static_cast<size_t>(row)].current;
    minimum = m_rows[static_cast<size_t>(row)].minimum;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum) {
    if (row < 0 || row >= GetRowCount()) return;
    m_rows[static_cast<size_t>(row)].ideal = std::max(ideal, 0);
    m_rows[static_cast<size_t>(row)].minimum = std::max(minimum, 0);
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const {
    if (column < 0 || column >= GetColumnCount()) return;
    current = m_columns[static_cast<size_t>(column)].current;
    minimum = m_columns[static_cast<size_t>(column)].minimum;
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum) {
    if (column < 0 || column >= GetColumnCount()) return;
    m_columns[static_cast<size_t>(column)].ideal = std::max(ideal, 0);
    m_columns[static_cast<size_t>(column)].minimum = std::max(minimum, 0);
}

// Shares total pixels out from first to last. With total 300 and ideals 100 and 50 before a last
// pane, the starts are 0, 106 and 162 and the sizes 100, 50 and 138, with 6 pixels for each bar.
void CSplitterWnd::layout(std::vector<Info>& infos, int total) {
    int remaining = std::max(total, 0);
    int position = 0;
    const size_t last = infos.size() - 1;
    for (size_t i = 0; i < infos.size(); ++i) {
        Info& info = infos[i];
        info.start = position;
        // An ideal below the minimum hides the pane; it is not raised to the minimum. The last
        // pane ignores its ideal and takes the rest.
        int wanted = i == last ? remaining : (info.ideal < info.minimum ? 0 : info.ideal);
        if (remaining == 0 || wanted == 0) {
            info.current = 0;
            if (i == last && i > 0 && remaining > 0) infos[i - 1].current += remaining;
            continue;
        }
        // The first pane has no neighbour before it and stays. Example: total 100, first ideal 80,
        // last minimum 30. After the bar 14 remain, so the first grows to 94 and its bar stays at
        // the edge.
        if (i > 0 && remaining < info.minimum) {
            // Too small to show: the room goes to the pane before.
            info.current = 0;
            infos[i - 1].current += remaining;
            remaining = 0;
            continue;
        }
        info.current = std::min(wanted, remaining);
        remaining -= info.current;
        position += info.current;
        if (i != last) {
            // If no more than a bar's width is left, no further pane would fit, so this one takes
            // it: with 4 left it grows by 4 and the later ones get 0.
            if (remaining > kBarSize) {
                remaining -= kBarSize;
                position += kBarSize;
            } else {
                info.current += remaining;
                position += remaining;
                remaining = 0;
            }
        }
    }
}

void CSplitterWnd::RecalcLayout() {
    if (!m_hWnd || m_rows.empty()) return;
    CRect client;
    GetClientRect(&client);
    layout(m_columns, client.Width());
    layout(m_rows, client.Height());
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColumnCount(); ++c)
            if (CWnd* pane = GetPane(r, c)) {
                const Info& col = m_columns[static_cast<size_t>(c)];
                const Info& row = m_rows[static_cast<size_t>(r)];
                pane->SetWindowPos(nullptr, col.start, row.start, col.current, row.current, SWP_NOZORDER);
            }
}

void CSplitterWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void CSplitterWnd::barAt(CPoint point, int& columnBar, int& rowBar) const {
    columnBar = rowBar = -1;
    // The last column has no bar after it, and a hidden one (current 0) has none either. A column
    // from 0 to 100 has its bar at x 100 to 105.
    for (size_t c = 0; c + 1 < m_columns.size(); ++c) {
        int begin = m_columns[c].start + m_columns[c].current;
        if (m_columns[c].current > 0 && point.x >= begin && point.x < begin + kBarSize) columnBar = static_cast<int>(c);
    }
    for (size_t r = 0; r + 1 < m_rows.size(); ++r) {
        int begin = m_rows[r].start + m_rows[r].current;
        if (m_rows[r].current > 0 && point.y >= begin && point.y < begin + kBarSize) rowBar = static_cast<int>(r);
    }
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
    // Where two bars cross both indexes are set, and the drag then moves a row and a column
    // together.
    barAt(point, m_dragColumn, m_dragRow);
    if (m_dragColumn < 0 && m_dragRow < 0) Default();
}

void CSplitterWnd::OnMouseMove(UINT flags, CPoint point) {
    if (!(flags & MK_LBUTTON) || (m_dragColumn < 0 && m_dragRow < 0)) {
        Default();
        return;
    }
    if (m_dragColumn >= 0) {
        Info& c = m_columns[static_cast<size_t>(m_dragColumn)];
        // Half a bar is taken off to keep the bar centred on the pointer: x 153 in a column
        // starting at 0 gives 150, so the bar covers 150 to 155. The minimum is applied later by
        // layout, so dragging below it hides the column.
        c.ideal = std::max(0, static_cast<int>(point.x) - c.start - kBarSize / 2);
    }
    if (m_dragRow >= 0) {
        Info& r = m_rows[static_cast<size_t>(m_dragRow)];
        r.ideal = std::max(0, static_cast<int>(point.y) - r.start - kBarSize / 2);
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint) {
    // Clearing both indexes ends the drag; until then mouse moves keep changing the ideals.
    m_dragColumn = m_dragRow = -1;
    Default();
}

BOOL CSplitterWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    // With the pointer over a pane, wnd is that pane, and the base class handles the cursor.
    if (wnd == this) {
        const MSG* current = GetCurrentMessage();
        // GetCurrentMessage gives the mouse in screen coordinates, while barAt needs client ones.
        CPoint point(current->pt);
        ScreenToClient(&point);
        int column, row;
        barAt(point, column, row);
        if (column >= 0 || row >= 0) {
            ::SetCursor(LoadCursor(nullptr, column >= 0 && row >= 0 ? IDC_CROSS : column >= 0 ? IDC_SIZEWE : IDC_SIZENS));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}
