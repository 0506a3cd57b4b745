#pragma once
// A module window for the automation tests: a frame with a menu bar and a
// splitter of two panes, a tree control on the left; a list box, combo box,
// edit fields, a static text and a check box on the right. What the user
// does to it (tree selections and clicks, menu commands, closing) is told
// to a report function and shown in its static text.
#include <functional>
#include <string>

#include "host/mfc/windows/CFrameWnd.h"
#include "host/mfc/windows/CSplitterWnd.h"

class RixTestWindowFrame : public CFrameWnd {
    DECLARE_DYNAMIC(RixTestWindowFrame)
public:
    enum : UINT {
        kWriteTree = 201,
        kRefresh = 211,
        kGrayed = 212,
        kShowHide = 213,
        kDeep = 214,
        kHelp = 220,
        kTree = 301,
        kList = 302,
        kCombo = 303,
        kEdit = 304,
        kStatus = 305,
        kCheck = 306,
        kPassword = 307,
    };
    // A new window with the title; null when it could not be made.
    static RixTestWindowFrame* open(const std::string& title);
    // Destroys every window open() made that is still open.
    static void closeAll();
    static std::function<void(const std::string&)>& report();

    // Whether WM_CLOSE is refused (the window stays).
    bool m_refuseClose = false;

    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnClose() override;
    void PostNcDestroy() override;
    // Shown in the static text of the right pane and reported.
    void tell(const std::string& text);

private:
    RixTestWindowFrame() = default;
    CSplitterWnd m_splitter;
};
