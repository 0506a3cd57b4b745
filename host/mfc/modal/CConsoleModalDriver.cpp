/*
 * Runs dialogs, sheets, message boxes, file dialogs and popup menus as text, printing through one
 * callback or standard output and reading answers through another. Dialog and sheet runs print
 * their controls, then loop: an answer is first matched against words such as ok or page, and what
 * remains goes to answerControl, which finds a control by id. The loops end when the window stops
 * being modal, the ask callback is missing or the answers run out. Menus are listed and searched
 * by two helpers that walk the items the same way.
 */
#include "host/mfc/modal/CConsoleModalDriver.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/mfc/windows/CDialog.h"
#include "host/mfc/modal/CFileDialog.h"
#include "host/mfc/windows/CMenu.h"
#include "host/mfc/windows/CPropertyPage.h"
#include "host/mfc/windows/CPropertySheet.h"

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    // All-blank text must leave here, since the subtraction below needs real positions.
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Gives the text as a user would type it: "&Open\tCtrl+O" becomes "Open" and "Save && Close"
// becomes "Save & Close". A tab starts the shortcut text, so copying stops there.
std::string withoutMnemonics(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') out += '&', ++i;
            continue;
        }
        if (s[i] == '\t') break;
        out += s[i];
    }
    return out;
}

const char* buttonName(int id) {
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
    default: return "?";
    }
}

// Appends a line to out for each item that is not a separator, walking submenus by recursion with
// two more spaces of indent. Items are addressed by position, which also reaches those without a
// command id.
void listMenu(const CMenu& menu, const std::string& indent, std::string& out) {
    for (int i = 0, n = menu.GetMenuItemCount(); i < n; ++i) {
        UINT id = menu.GetMenuItemID(i);
        UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        std::string text = withoutMnemonics(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
        if (state & MF_SEPARATOR) continue;
        // An id of -1 marks an item that opens a submenu; it gets a heading without a number, as
        // it cannot be chosen.
        if (id == static_cast<UINT>(-1)) {
            out += indent + text + ":\n";
            if (CMenu* sub = menu.GetSubMenu(i)) listMenu(*sub, indent + "  ", out);
            continue;
        }
        out += indent + "[" + std::to_string(id) + "] " + text;
        if (state & (MF_GRAYED | MF_DISABLED)) out += " (disabled)";
        if (state & MF_CHECKED) out += " (checked)";
        out += "\n";
    }
}

// The enabled command of `menu` with that id or text; 0 for none.
UINT findCommand(const CMenu& menu, const std::string& answer) {
    char* end = nullptr;
    unsigned long number = std::strtoul(answer.c_str(), &end, 10);
    // The whole answer must parse as a number to count as an id: "12" does, while "12 pages" is
    // compared as text.
    bool byNumber = end && *end == '\0' && !answer.empty();
    for (int i = 0, n = menu.GetMenuItemCount(); i < n; ++i) {
        UINT id = menu.GetMenuItemID(i);
        UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR) continue;
        if (id == static_cast<UINT>(-1)) {
            if (CMenu* sub = menu.GetSubMenu(i))
                if (UINT found = findCommand(*sub, answer)) return found;
            continue;
        }
        // Disabled items are passed over, so a later enabled item with the same text can still
        // match.
        if (state & (MF_GRAYED | MF_DISABLED)) continue;
        std::string text = withoutMnemonics(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
        if ((byNumber && id == number) || (!byNumber && lower(text) == lower(answer))) return id;
    }
    return 0;
}

}  // namespace

CConsoleModalDriver::CConsoleModalDriver(Ask ask, Print print) : m_ask(std::move(ask)), m_print(std::move(print)) {}

void CConsoleModalDriver::print(const std::string& text) const {
    if (m_print) {
        m_print(text);
    } else {
        std::fputs(text.c_str(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
    }
}

void CConsoleModalDriver::printControls(CWnd& window) const {
    for (int i = 0, n = window.GetChildCount(); i < n; ++i) {
        CWnd* control = window.GetChildAt(i);
        if (!control || !(control->GetStyle() & WS_VISIBLE)) continue;
        std::string line = describe(*control);
        if (line.empty()) continue;
        std::string indented;
        for (char c : line) {
            indented += c;
            if (c == '\n') indented += "  ";
        }
        print("  [" + std::to_string(control->GetDlgCtrlID()) + "] " + indented);
    }
}

bool CConsoleModalDriver::answerControl(CWnd& window, const std::string& answer) {
    // The first of the three signs ends the id: "12=a#b" splits into id 12 and value "a#b", so
    // later signs stay part of the text. Without a sign the whole answer is the id and the value
    // stays empty.
    size_t split = answer.find_first_of("=#!");
    std::string idText = trim(answer.substr(0, split));
    char* end = nullptr;
    long id = std::strtol(idText.c_str(), &end, 10);
    if (idText.empty() || !end || *end != '\0') return false;
    CWnd* control = window.GetDlgItem(static_cast<int>(id));
    if (!control) {
        print("There is no control " + idText + ".");
        // True although nothing was found: the form was understood, so the caller need not print
        // its help line.
        return true;
    }
    std::string value;
    if (split != std::string::npos) {
        char kind = answer[split];
        value = answer.substr(split + 1);
        // The list forms are encoded into the value: "12#3" passes "#3" to input and "12!3" passes
        // "!#3".
        if (kind == '#') value = "#" + trim(value);
        if (kind == '!') value = "!#" + trim(value);
    }
    if (!input(*control, value)) print("Control " + idText + " does not take \"" + value + "\".");
    return true;
}

void CConsoleModalDriver::runDialog(CDialog& dialog) {
    // Shown (on the offscreen platform nothing appears), so that the
    // window automation finds the dialog while it waits for its answers.
    dialog.ShowWindow(SW_SHOW);
    print("Dialog \"" + dialog.GetWindowText() + "\"");
    printControls(dialog);
    // Modality is tested before each prompt because the previous answer may have ended the dialog.
    for (int round = 0; m_ask && round < kMaxAnswers && dialog.ContinueModal(); ++round) {
        std::string answer = trim(m_ask("Dialog> "));
        std::string word = lower(answer);
        if (answer.empty()) {
            int id = LOWORD(dialog.GetDefID());
            // If click reports failure, the command is sent directly, so the dialog still receives
            // it without such a button.
            if (!click(dialog, id)) dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
        } else if (word == "ok" || word == "cancel") {
            int id = word == "ok" ? IDOK : IDCANCEL;
            if (!click(dialog, id)) dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
        } else if (word == "?") {
            print("Dialog \"" + dialog.GetWindowText() + "\"");
            printControls(dialog);
        } else if (!answerControl(dialog, answer)) {
            print("Answer with <id>=<text>, <id>#<n>, <id>, ok, cancel or ?.");
        }
    }
    // Still modal here means that there was no ask callback or that kMaxAnswers answers did not
    // end the dialog.
    if (dialog.ContinueModal()) print("Dialog cancelled.");
}

void CConsoleModalDriver::runPropertySheet(CPropertySheet& sheet) {
    auto show = [&] {
        print("Property sheet \"" + sheet.GetTitle() + "\"");
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            print(std::string(i == sheet.GetActiveIndex() ? "* " : "  ") + "page " + std::to_string(i + 1) + " \"" +
                  sheet.GetPage(i)->GetCaption() + "\"");
        if (CPropertyPage* page = sheet.GetActivePage()) printControls(*page);
    };
    show();
    for (int round = 0; m_ask && round < kMaxAnswers && sheet.ContinueModal(); ++round) {
        std::string answer = trim(m_ask("Sheet> "));
        std::string word = lower(answer);
        if (answer.empty() || word == "ok") {
            sheet.PressButton(PSBTN_OK);
        } else if (word == "cancel") {
            sheet.PressButton(PSBTN_CANCEL);
        } else if (word == "apply") {
            sheet.PressButton(PSBTN_APPLYNOW);
        } else if (word == "?") {
            show();
        } else if (word.rfind("page ", 0) == 0) {
            // Pages count from 1 for the user and from 0 in the sheet, so "page 2" asks for index
            // 1; text that is no number gives -1.
            int page = std::atoi(word.c_str() + 5) - 1;
            if (sheet.SetActivePage(page))
                show();
            else
                print("Page " + trim(answer.substr(5)) + " cannot be shown.");
        } else if (!sheet.GetActivePage() || !answerControl(*sheet.GetActivePage(), answer)) {
            print("Answer with <id>=<text>, <id>#<n>, <id>, page <n>, ok, cancel, apply or ?.");
        }
    }
    if (sheet.ContinueModal()) print("Property sheet cancelled.");
}

int CConsoleModalDriver::runMessageBox(const CMessageBoxRequest& request) {
    print((request.caption.empty() ? std::string() : "** " + request.caption + " **\n") + request.text);
    std::vector<int> buttons = request.buttons();
    int fallback = request.defaultButton();
    if (buttons.size() == 1) return buttons.front();
    // Nobody can be asked, so cancel if the box offers it, otherwise take the default.
    if (!m_ask) return request.cancelButton() ? request.cancelButton() : fallback;
    std::string prompt = "[";
    for (size_t i = 0; i < buttons.size(); ++i) prompt += (i ? "/" : "") + std::string(buttonName(buttons[i]));
    prompt += "] <" + std::string(buttonName(fallback)) + ">: ";
    for (int round = 0; round < 3; ++round) {
        std::string answer = lower(trim(m_ask(prompt)));
        if (answer.empty()) return fallback;
        for (int id : buttons) {
            std::string name = lower(buttonName(id));
            // One letter is enough because the button names start with different letters: "y"
            // picks Yes.
            if (answer == name || (answer.size() == 1 && answer[0] == name[0])) return id;
        }
    }
    return fallback;
}

int CConsoleModalDriver::runFileDialog(CFileDialog& dialog) {
    if (!m_ask) return IDCANCEL;
    std::string proposed = dialog.GetInitialPath();
    std::string prompt = std::string(dialog.IsOpenDialog() ? "File to open" : "Save as");
    if (!dialog.GetTitle().empty()) prompt = dialog.GetTitle();
    prompt += proposed.empty() ? ": " : " <" + proposed + ">: ";
    std::string answer = trim(m_ask(prompt));
    // One pair of enclosing quotes is removed; the length check keeps a lone quote from matching
    // as both ends.
    if (answer.size() >= 2 && answer.front() == '"' && answer.back() == '"') answer = answer.substr(1, answer.size() - 2);
    if (answer.empty()) answer = proposed;
    if (answer.empty()) return IDCANCEL;
    std::string error;
    // SetResult may add an extension or reject the path; a rejection ends the dialog as cancelled,
    // without another prompt.
    if (!dialog.SetResult({answer}, &error)) {
        print(error);
        return IDCANCEL;
    }
    return IDOK;
}

UINT CConsoleModalDriver::runPopupMenu(CMenu& popup, UINT, CPoint, CWnd*) {
    std::string items;
    listMenu(popup, "  ", items);
    // The last newline is cut because print adds its own on standard output; the empty check keeps
    // size() - 1 from wrapping around.
    print("Menu:\n" + items.substr(0, items.empty() ? 0 : items.size() - 1));
    if (!m_ask) return 0;
    for (int round = 0; round < 3; ++round) {
        std::string answer = trim(m_ask("Menu> "));
        if (answer.empty()) return 0;
        if (UINT id = findCommand(popup, answer)) return id;
        print("No enabled item \"" + answer + "\".");
    }
    return 0;
}
