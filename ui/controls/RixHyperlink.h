#pragma once
#include <string>

#include "host/mfc/controls/CStatic.h"
#include "host/mfc/controls/CToolTipCtrl.h"
#include "host/mfc/gdi/CFont.h"

// A static text that is a link: link colours, underlined while the mouse
// is over it (or always, or never), a hand cursor, a tooltip with the
// address, and a click opens the address with the desktop's opener. A
// failed open says why and leaves the link unvisited.
class RixHyperlink : public CStatic {
    DECLARE_DYNAMIC(RixHyperlink)
public:
    RixHyperlink();
    ~RixHyperlink() override;

    void setTarget(const char* address);
    const std::string& target() const { return m_target; }
    void markVisited(bool visited);
    bool visited() const { return m_wasVisited; }
    bool hovering() const { return m_hovering; }
    // -1 underlined while hovering, 0 never, 1 always.
    void setUnderlineMode(int mode);
    // Opens the address (the desktop's result: above 32 is success).
    static int openTarget(const char* address, int showCommand);
    // The text of an open failure, by the opener's result code.
    static std::string errorText(int code);
    const CToolTipCtrl& toolTip() const { return m_tip; }
    COLORREF textColor() const;

    void PreSubclassWindow() override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnClicked() override;

private:
    void fitToText();
    void loadHandCursor();
    void showOpenError(int code);

    COLORREF m_colorNormal = RGB(0, 0, 238);
    COLORREF m_colorVisited = RGB(85, 26, 139);
    COLORREF m_colorHover = RGB(255, 0, 0);
    bool m_hovering = false;
    bool m_wasVisited = false;
    int m_underlineMode = -1;
    bool m_fitToText = true;
    std::string m_target;
    CFont m_fontUnderlined;
    CFont m_fontPlain;
    HCURSOR m_handCursor = nullptr;
    CToolTipCtrl m_tip;
    UINT_PTR m_hoverTimerId = 100;
};
