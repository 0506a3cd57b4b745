#pragma once
// The frame window class: a Qt main window with the frame's menu bar (built
// from its HMENU, refreshed before each pull-down opens) and a client area
// for the frame's children. Internal.
#include "host/mfc/qt/RixWindow.h"

class QMainWindow;

class RixFrameWindow : public RixWindow {
public:
    RixFrameWindow();
    ~RixFrameWindow() override;
    QWidget* clientWidget() const override { return m_client; }
    HMENU menu() const { return m_menu; }
    // Shows `menu` as the menu bar (null: none); the window destroys the
    // menu it shows when it goes.
    void setMenu(HMENU menu);
    void rebuildMenuBar();

protected:
    QWidget* createWidget(QWidget* parent, const CREATESTRUCT& cs) override;

private:
    QMainWindow* m_main = nullptr;
    QWidget* m_client = nullptr;
    HMENU m_menu = nullptr;
};
