/*
 * Runs a top-level frame from creation to self-deletion. Create loads the menu and makes the
 * window; OnCreate then makes the client view from the creation context and lays it out, and
 * OnSize repeats the layout. The active view is remembered as a pointer together with its window
 * handle, and command routing uses it only after GetActiveView has checked both.
 */
#include "host/mfc/windows/CFrameWnd.h"

#include "host/mfc/core/CCreateContext.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/windows/CView.h"
#include "host/mfc/qt/RixFrameWindow.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(0, 0, 640, 480);

RixWindow* CFrameWnd::CreateWindowObject(const char*) { return new RixFrameWindow; }

BOOL CFrameWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                       const char* menuName, DWORD exStyle, CCreateContext* context) {
    HMENU menu = nullptr;
    if (menuName) {
        CMenu loaded;
        if (IS_INTRESOURCE(menuName) && !loaded.LoadMenu(static_cast<UINT>(reinterpret_cast<UINT_PTR>(menuName)))) {
            // Deletes the frame, so the caller must not use its pointer after this FALSE.
            PostNcDestroy();
            return FALSE;
        }
        // Detached so that the destructor of `loaded` does not destroy the menu the window is
        // about to take.
        menu = loaded.Detach();
    }
    if (!CreateEx(exStyle, className, windowName, style & ~WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, menu, context)) {
        // The window never took the menu.
        CMenu orphan;
        // Ownership passes to `orphan`, whose destructor destroys the menu. With a null menu
        // Attach fails and nothing is destroyed.
        orphan.Attach(menu);
        return FALSE;
    }
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    if (!OnCreateClient(cs, static_cast<CCreateContext*>(cs->lpCreateParams))) return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    if (!context || !context->m_pNewViewClass) return TRUE;
    auto* view = dynamic_cast<CWnd*>(context->m_pNewViewClass->CreateObject());
    if (!view) return FALSE;
    // The empty rectangle is enough because OnCreate calls RecalcLayout next, which finds the pane
    // by this id and sizes it.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST, context))
        return FALSE;  // the view deleted itself
    if (auto* v = dynamic_cast<CView*>(view)) SetActiveView(v, FALSE);
    return TRUE;
}

void CFrameWnd::RecalcLayout(BOOL) {
    CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (!pane) return;
    CRect client;
    GetClientRect(&client);
    pane->MoveWindow(&client);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnClose() { DestroyWindow(); }

void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    std::vector<HWND> level;
    // Handles are collected, not object pointers, because a handler may destroy windows further
    // down the list; IsWindow then skips them. With a splitter holding two views, the first level
    // is the splitter and the second level is the views.
    for (int i = 0, n = GetChildCount(); i < n; ++i) level.push_back(GetChildAt(i)->m_hWnd);
    while (!level.empty()) {
        std::vector<HWND> next;
        for (HWND h : level) {
            if (!IsWindow(h)) continue;
            ::SendMessage(h, message, wParam, lParam);
            if (!deep) continue;
            // Children are read after the message was handled, so those the handler has just
            // created get it too.
            if (CWnd* w = FromHandle(h))
                for (int i = 0, n = w->GetChildCount(); i < n; ++i) next.push_back(w->GetChildAt(i)->m_hWnd);
        }
        level.swap(next);
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible) {
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    if (makeVisible) ShowWindow(SW_SHOW);
}

CView* CFrameWnd::GetActiveView() const {
    // The stored pointer is only compared, not followed, so a view that has since been deleted
    // yields null.
    if (m_pViewActive && IsWindow(m_activeViewWindow) && FromHandlePermanent(m_activeViewWindow) == m_pViewActive)
        return m_pViewActive;
    return nullptr;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
    m_pViewActive = view;
    m_activeViewWindow = view ? view->m_hWnd : nullptr;
    if (view && notify) view->SetFocus();
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}
