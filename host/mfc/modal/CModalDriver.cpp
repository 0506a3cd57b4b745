/*
 * Chooses which driver runs modal interface and translates message box flags into button ids. An
 * installed driver wins; otherwise each call to current() checks again for a display and picks the
 * Qt or the console driver. The static control helpers work through a CWnd's handle or by message,
 * so a driver need not know the control's class.
 */
#include "host/mfc/modal/CModalDriver.h"

#include <QGuiApplication>

#include "host/mfc/modal/CConsoleModalDriver.h"
#include "host/mfc/modal/CGuiModalDriver.h"
#include "host/mfc/windows/CWnd.h"
#include "host/mfc/qt/RixWindow.h"
#include "host/win32/MessageBoxFlags.h"

namespace {

// Not owned: whoever installs a driver keeps it alive until it is replaced.
CModalDriver* g_installed = nullptr;

bool haveDisplay() {
    // The cast gives null for a plain QCoreApplication and also when no application object exists
    // yet.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

std::vector<int> CMessageBoxRequest::buttons() const {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int CMessageBoxRequest::defaultButton() const {
    std::vector<int> b = buttons();
    // The default button field starts at bit 8: MB_YESNO with MB_DEFBUTTON2 gives index 1, so
    // IDNO. An index past the last button falls back to the first.
    size_t index = (type & MB_DEFMASK) >> 8;
    return index < b.size() ? b[index] : b.front();
}

int CMessageBoxRequest::cancelButton() const {
    std::vector<int> b = buttons();
    for (int id : b)
        if (id == IDCANCEL) return id;
    return b.size() == 1 ? b.front() : 0;
}

CModalDriver& CModalDriver::current() {
    if (g_installed) return *g_installed;
    if (haveDisplay()) {
        static CGuiModalDriver gui;
        return gui;
    }
    static CConsoleModalDriver console{CConsoleModalDriver::Ask(), CConsoleModalDriver::Print()};
    return console;
}

CModalDriver* CModalDriver::install(CModalDriver* driver) {
    CModalDriver* previous = g_installed;
    g_installed = driver;
    return previous;
}

std::string CModalDriver::describe(CWnd& control) {
    RixWindow* w = RixWindow::fromHandle(control.m_hWnd);
    return w ? w->describe() : std::string();
}

bool CModalDriver::input(CWnd& control, const std::string& answer) {
    RixWindow* w = RixWindow::fromHandle(control.m_hWnd);
    return w && w->userInput(answer);
}

bool CModalDriver::click(CWnd& window, int id) {
    CWnd* button = window.GetDlgItem(id);
    if (!button || !button->IsWindowEnabled()) return false;
    // The click handler may destroy the button, so it is not used afterwards.
    button->SendMessage(BM_CLICK);
    return true;
}
