#pragma once
// Tooltips of a window's controls: each tool is a window (or a window and
// an id) with its text, shown by Qt when the mouse rests on the window.
// RelayEvent is accepted for the callers that relay mouse messages; Qt
// watches the mouse itself.
#include <map>
#include <string>
#include <utility>

#include "host/mfc/windows/CWnd.h"

class CToolTipCtrl : public CObject {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl() override;

    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* wnd, const char* text, LPCRECT rect = nullptr, UINT toolId = 0);
    void DelTool(CWnd* wnd, UINT toolId = 0);
    void UpdateTipText(const char* text, CWnd* wnd, UINT toolId = 0);
    std::string GetText(CWnd* wnd, UINT toolId = 0) const;
    void Activate(BOOL active);
    void RelayEvent(MSG*) {}
    BOOL IsCreated() const { return m_created; }

private:
    void apply(HWND window);
    std::map<std::pair<HWND, UINT>, std::string> m_tools;
    bool m_created = false;
    bool m_active = true;
};
