#pragma once
// A top-level frame window with a menu bar and a client area. OnCreate
// creates the client (OnCreateClient); the child with id AFX_IDW_PANE_FIRST
// (a splitter or a view) fills the client area. Commands go to the active
// view first, then to the frame. A frame deletes itself with its window.
#include "host/mfc/windows/CWnd.h"

class CDocument;
class CView;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;
    static const CRect rectDefault;

    // `menuName` is MAKEINTRESOURCE(id) of a menu in the current resources.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* parent = nullptr, const char* menuName = nullptr,
                        DWORD exStyle = 0, CCreateContext* context = nullptr);
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    // Lays the client out again (the pane child fills it).
    virtual void RecalcLayout(BOOL notify = TRUE);
    // Sends WM_INITIALUPDATE to every view below the frame.
    void InitialUpdateFrame(CDocument* document = nullptr, BOOL makeVisible = TRUE);
    CView* GetActiveView() const;
    void SetActiveView(CView* view, BOOL notify = TRUE);
    // Sends a message to every descendant window (children first level first).
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    void PostNcDestroy() override;
    BOOL m_bAutoMenuEnable = FALSE;

protected:
    RixWindow* CreateWindowObject(const char* className) override;

private:
    CView* m_pViewActive = nullptr;
    HWND m_activeViewWindow = nullptr;
};
