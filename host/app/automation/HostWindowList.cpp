/*
 * Finds the open top-level windows other than the main frame and names them for listing and
 * lookup. windows() takes a fresh snapshot from Qt at each call, and find() matches the user's
 * answer against the titles in it. Handles are not kept here, so a caller that lets events run in
 * between must check that its window still exists.
 */
#include "host/app/automation/HostWindowList.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "host/ap/AcEdPrompts.h"
#include "host/mfc/windows/CWnd.h"
#include "host/mfc/qt/RixWindow.h"

namespace {

// Folds ASCII letters only; other bytes, UTF-8 sequences included, must be identical.
bool startsWithIgnoringCase(const std::string& text, const std::string& start) {
    if (start.size() > text.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(start[i]);
        if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

}  // namespace

std::vector<HWND> HostWindowList::windows() {
    std::vector<HWND> list;
    if (!QApplication::instance()) return list;
    CWnd* main = acedGetAcadFrame();
    HWND mainWindow = main ? main->GetSafeHwnd() : nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        RixWindow* w = RixWindow::fromWidget(widget);
        if (!w || w->widget() != widget || !w->isTopLevel() || w->handle() == mainWindow) continue;
        Qt::WindowType type = widget->windowType();
        // Qt counts popups and tool tips among the top-level widgets too.
        if (!widget->isVisible() || type == Qt::Popup || type == Qt::ToolTip) continue;
        list.push_back(w->handle());
    }
    // Qt promises no order for its top-level widgets; sorting by title, then class, keeps listings
    // repeatable.
    std::sort(list.begin(), list.end(), [](HWND a, HWND b) {
        std::string ta = title(a), tb = title(b);
        return ta != tb ? ta < tb : className(a) < className(b);
    });
    return list;
}

std::string HostWindowList::title(HWND window) {
    CWnd* w = CWnd::FromHandle(window);
    return w ? w->GetWindowText() : std::string();
}

std::string HostWindowList::className(HWND window) {
    CWnd* w = CWnd::FromHandle(window);
    if (!w) return std::string();
    const CRuntimeClass* cls = w->GetRuntimeClass();
    return cls && cls->m_lpszClassName ? cls->m_lpszClassName : "CWnd";
}

HWND HostWindowList::find(const std::string& answer, std::string& error) {
    std::vector<HWND> all = windows();
    if (all.empty()) {
        error = "No module window is open.";
        return nullptr;
    }
    std::vector<HWND> exact, prefixed;
    for (HWND h : all) {
        std::string t = title(h);
        if (t.size() == answer.size() && startsWithIgnoringCase(t, answer)) exact.push_back(h);
        else if (startsWithIgnoringCase(t, answer)) prefixed.push_back(h);
    }
    // A full match beats longer titles: "Plot" picks "Plot" even beside "Plot Preview", while "Pl"
    // is ambiguous. An empty answer is the start of every title, so it picks the only open window,
    // the default that askWindow offers.
    const std::vector<HWND>& found = exact.empty() ? prefixed : exact;
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        error = "No window is titled \"" + printable(answer, 200) + "\".";
        return nullptr;
    }
    error = "\"" + printable(answer, 200) + "\" is ambiguous:";
    for (HWND h : found) error += " \"" + printable(title(h), 200) + "\"";
    error += ".";
    return nullptr;
}

std::string HostWindowList::printable(const std::string& text, std::size_t limit) {
    std::string out;
    out.reserve(std::min(text.size(), limit) + 3);
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 intact.
        out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    if (text.size() > limit) {
        // Cut at a character boundary of UTF-8.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
        // The lead byte goes as well, so a multi-byte character at the cut is dropped even if
        // complete. With limit 4, "abcéd" becomes "abc...".
        if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
        out += "...";
    }
    return out;
}
