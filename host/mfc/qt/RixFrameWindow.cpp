/*
 * Shows an HMENU as the menu bar of a Qt main window and turns its use into window messages.
 * setMenu hooks the menu's changed callback to rebuildMenuBar, which makes the bar anew from the
 * items. Opening a pull-down sends WM_INITMENUPOPUP, and choosing an item sends WM_COMMAND.
 */
#include "host/mfc/qt/RixFrameWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "host/mfc/windows/CMenu.h"
#include "host/mfc/qt/RixMenu.h"
#include "host/win32/WindowMessages.h"

RixFrameWindow::RixFrameWindow() : RixWindow("RixFrame") {}

RixFrameWindow::~RixFrameWindow() {
    // The callback captures this window, so it is unhooked first. The local CMenu then takes the
    // handle and destroys the menu when it goes out of scope.
    if (rixIsMenu(m_menu)) {
        m_menu->changed = nullptr;
        CMenu menu;
        menu.Attach(m_menu);
    }
}

QWidget* RixFrameWindow::createWidget(QWidget* parent, const CREATESTRUCT& cs) {
    m_main = new QMainWindow(parent);
    m_client = new QWidget(m_main);
    m_main->setCentralWidget(m_client);
    if (cs.hMenu) setMenu(cs.hMenu);
    return m_main;
}

void RixFrameWindow::setMenu(HMENU menu) {
    // The former menu is only unhooked, not destroyed. A handle that is no menu counts as none.
    if (rixIsMenu(m_menu) && m_menu != menu) m_menu->changed = nullptr;
    m_menu = rixIsMenu(menu) ? menu : nullptr;
    if (m_menu) m_menu->changed = [this] { rebuildMenuBar(); };
    rebuildMenuBar();
}

void RixFrameWindow::rebuildMenuBar() {
    if (!m_main) return;
    QMenuBar* bar = m_main->menuBar();
    bar->clear();
    if (!m_menu) return;
    // The lambdas keep the handle, not this, and look the window up at each use, so they do
    // nothing once it is gone.
    HWND self = handle();
    auto beforeShow = [self](HMENU popup, int position) {
        if (RixWindow* w = RixWindow::fromHandle(self)) {
            RixDispatchScope scope;
            w->send(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(static_cast<WORD>(position), FALSE));
        }
    };
    for (size_t pos = 0; pos < m_menu->items.size(); ++pos) {
        const RixMenuItem& item = m_menu->items[pos];
        QString text = QString::fromUtf8(item.text.c_str());
        if (item.flags & MF_SEPARATOR) continue;
        if (item.popup) {
            QMenu* sub = bar->addMenu(text);
            HMENU popup = item.popup;
            // Separators are skipped but still counted: in popup, separator, popup the positions
            // are 0 and 2.
            int position = static_cast<int>(pos);
            QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, popup, position, beforeShow] {
                // The message goes first and the refill second, so changes the handler makes to
                // the popup show at once.
                beforeShow(popup, position);
                rixFillQMenu(sub, popup, beforeShow);
            });
            rixFillQMenu(sub, popup, beforeShow);
            // Qt also emits triggered on a parent menu for its submenus, so this one connection
            // serves nested popups too.
            QObject::connect(sub, &QMenu::triggered, sub, [self](QAction* action) {
                if (RixWindow* w = RixWindow::fromHandle(self)) {
                    RixDispatchScope scope;
                    w->send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(action->data().toUInt()), 0), 0);
                }
            });
            continue;
        }
        QAction* action = bar->addAction(text);
        UINT id = item.id;
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        QObject::connect(action, &QAction::triggered, action, [self, id] {
            if (RixWindow* w = RixWindow::fromHandle(self)) {
                RixDispatchScope scope;
                w->send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
            }
        });
    }
}
