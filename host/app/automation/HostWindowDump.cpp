/*
 * Writes a window's visible contents as text by walking its child windows depth first. After the
 * title line, Dumper::children and Dumper::window call each other down the hierarchy, and
 * Dumper::control hands each recognised control to the helper that formats it. Everything is
 * appended to one string, so the order of the walk is the order of the output. Contents are
 * fetched at the time of the call through messages and the window objects, and nothing is kept
 * between dumps.
 */
#include "host/app/automation/HostWindowDump.h"

#include <QWidget>
#include <strings.h>
#include <utility>
#include <vector>

#include "host/app/automation/HostTreeItems.h"
#include "host/app/automation/HostWindowList.h"
#include "host/mfc/windows/CSplitterWnd.h"
#include "host/mfc/windows/CView.h"
#include "host/mfc/windows/CWnd.h"
#include "host/mfc/qt/RixWindow.h"
#include "host/win32/ControlMessages.h"
#include "host/win32/WindowStyles.h"

namespace {

LRESULT send(HWND h, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { return ::SendMessage(h, message, wParam, lParam); }

// Without a length limit, but with line breaks turned into blanks, so a text cannot spill over
// into a second output line.
std::string line(const std::string& text) { return HostWindowList::printable(text, std::string::npos); }

// "Tree 181:" or "Tree:" for a control without an id of its own.
std::string heading(const char* kind, HWND h) {
    CWnd* w = CWnd::FromHandle(h);
    int id = w ? w->GetDlgCtrlID() : 0;
    std::string text = kind;
    // 0, -1 and 0xFFFF (-1 cut to 16 bits) all count as having no id.
    if (id != 0 && id != 0xFFFF && id != -1) text += " " + std::to_string(id);
    return text + ":";
}

void dumpTree(HWND h, std::string& out) {
    out += heading("Tree", h) + "\n";
    HostTreeItems items(h);
    HTREEITEM selected = items.selected();
    // Pre-order without recursion: trees may be deep.
    std::vector<std::pair<HTREEITEM, int>> stack;
    if (HTREEITEM root = items.root()) stack.emplace_back(root, 0);
    while (!stack.empty()) {
        auto [item, depth] = stack.back();
        stack.pop_back();
        // The sibling goes on the stack before the child, so the child is popped first. For A with
        // child B and sibling C, popping A pushes C and then B, giving A, B, C. A level never has
        // more than one sibling waiting.
        if (HTREEITEM next = items.next(item, TVGN_NEXT)) stack.emplace_back(next, depth);
        if (HTREEITEM child = items.next(item, TVGN_CHILD)) stack.emplace_back(child, depth + 1);
        // The mark comes before the indentation, so marks line up at every depth: an item at depth
        // 2 has its two mark columns, then four blanks, then its text.
        out += item == selected ? "* " : "  ";
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
        out += line(items.text(item)) + "\n";
    }
}

void dumpList(HWND h, DWORD style, std::string& out) {
    out += heading("List", h) + "\n";
    bool multiple = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    int count = static_cast<int>(send(h, LB_GETCOUNT));
    int current = static_cast<int>(send(h, LB_GETCURSEL));
    for (int i = 0; i < count; ++i) {
        LRESULT length = send(h, LB_GETTEXTLEN, static_cast<WPARAM>(i));
        // The length leaves out the terminating zero, hence the extra byte: 3 characters get 4
        // bytes, and the count from LB_GETTEXT trims the string back to 3. An error value, being
        // negative, ends as an empty text.
        std::string text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
        LRESULT n = send(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        // In a multiple-selection list LB_GETCURSEL tells the focused line, not the selected ones,
        // so there each line is asked for its own state.
        bool marked = multiple ? send(h, LB_GETSEL, static_cast<WPARAM>(i)) > 0 : i == current;
        out += (marked ? "* " : "  ") + line(text) + "\n";
    }
}

void dumpText(const char* kind, HWND h, const std::string& text, std::string& out) {
    if (text.find('\n') == std::string::npos) {
        out += heading(kind, h) + " " + line(text) + "\n";
        return;
    }
    out += heading(kind, h) + "\n";
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        if (!part.empty() && part.back() == '\r') part.pop_back();
        // An empty line in the middle is kept, but the empty rest after a final line break is not:
        // "a\r\nb\n" gives the two lines "a" and "b". The next start then lies past the end and
        // stops the loop.
        if (end < text.size() || !part.empty()) out += "  " + line(part) + "\n";
        start = end + 1;
    }
}

void dumpButton(HWND h, DWORD style, const std::string& text, std::string& out) {
    // The button type is a number in the low style bits, not a set of flags, so it is masked out
    // and compared as a whole.
    DWORD type = style & BS_TYPEMASK;
    if (type == BS_GROUPBOX) {
        out += heading("Group", h) + " " + line(text) + "\n";
        return;
    }
    std::string state;
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
        type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON) {
        LRESULT check = send(h, BM_GETCHECK);
        // 2 is the undetermined state of a three-state box. Buttons of other types keep an empty
        // state and print no brackets.
        state = check == 1 ? " [x]" : check == 2 ? " [-]" : " [ ]";
    }
    out += heading("Button", h) + " " + line(text) + state + "\n";
}

// Visibility is judged relative to the top widget, so the contents are still written when the top
// widget itself is not showing.
bool visible(RixWindow* w, QWidget* top) { return w->widget() && (w->widget() == top || w->widget()->isVisibleTo(top)); }

class Dumper {
public:
    explicit Dumper(QWidget* top) : m_top(top) {}

    void children(HWND h, const std::string& pane, std::string& out) {
        RixWindow* w = RixWindow::fromHandle(h);
        if (!w) return;
        for (RixWindow* child : w->childWindows()) {
            if (!visible(child, m_top)) continue;
            window(child->handle(), pane, out);
        }
    }

    void window(HWND h, const std::string& pane, std::string& out) {
        // The permanent object has the window's real class, which the casts below depend on; in
        // MFC a temporary one would be a plain CWnd.
        CWnd* object = CWnd::FromHandlePermanent(h);
        if (auto* splitter = dynamic_cast<CSplitterWnd*>(object)) {
            for (int r = 0; r < splitter->GetRowCount(); ++r)
                for (int c = 0; c < splitter->GetColumnCount(); ++c) {
                    CWnd* cell = splitter->GetPane(r, c);
                    RixWindow* cw = cell ? RixWindow::fromHandle(cell->GetSafeHwnd()) : nullptr;
                    if (!cw || !visible(cw, m_top)) continue;
                    // A splitter found below pane "0,1" names its own cell in row 1, column 0
                    // "0,1/1,0".
                    std::string name = (pane.empty() ? "" : pane + "/") + std::to_string(r) + "," + std::to_string(c);
                    out += "Pane " + name + " (" + HostWindowList::className(cw->handle()) + ")\n";
                    control(cw->handle(), out);
                    children(cw->handle(), name, out);
                }
            // The panes were reached by row and column, so the splitter's child windows are not
            // walked a second time.
            return;
        }
        if (dynamic_cast<CView*>(object)) out += "Pane (" + HostWindowList::className(h) + ")\n";
        // A recognised control is written as a whole; windows inside it are not listed separately.
        if (!control(h, out)) children(h, pane, out);
    }

private:
    // The text of a control; false for a window that is none.
    bool control(HWND h, std::string& out) {
        RixWindow* w = RixWindow::fromHandle(h);
        if (!w) return true;
        const std::string& cls = w->className();
        DWORD style = w->style();
        auto is = [&cls](const char* name) { return strcasecmp(cls.c_str(), name) == 0; };
        CWnd* object = CWnd::FromHandle(h);
        // Class names are compared without regard to case. An edit field with the password style
        // prints "(hidden)" in place of its text.
        if (is("SysTreeView32")) dumpTree(h, out);
        else if (is("LISTBOX")) dumpList(h, style, out);
        else if (is("COMBOBOX")) out += heading("Combo", h) + " " + line(object->GetWindowText()) + "\n";
        else if (is("EDIT"))
            dumpText("Edit", h, (style & ES_PASSWORD) ? std::string("(hidden)") : object->GetWindowText(), out);
        else if (is("STATIC")) {
            std::string text = object->GetWindowText();
            // An empty label prints nothing but still counts as handled.
            if (!text.empty()) dumpText("Static", h, text, out);
        } else if (is("BUTTON")) dumpButton(h, style, object->GetWindowText(), out);
        else return false;
        return true;
    }

    QWidget* m_top;
};

}  // namespace

std::string HostWindowDump::dump(HWND window) {
    RixWindow* w = RixWindow::fromHandle(window);
    if (!w || !w->widget()) return std::string();
    std::string out = "Window \"" + line(HostWindowList::title(window)) + "\" (" + HostWindowList::className(window) +
                      ")\n";
    Dumper(w->widget()).children(window, std::string(), out);
    return out;
}
