#pragma once
// Every modal run of the window layer (dialog, property sheet, message box,
// file dialog, popup menu) goes through the current modal driver. The GUI
// driver runs it with Qt; the console driver prints it and reads answers
// through a callback; tests install a driver that inspects and answers.
// Without an installed driver the GUI driver serves when there is a visible
// display, else a console driver without input, which cancels everything:
// nothing waits for a user who is not there.
#include <string>
#include <vector>

#include "host/mfc/gdi/CPoint.h"

class CDialog;
class CFileDialog;
class CMenu;
class CPropertySheet;
class CWnd;

// A message box to show.
struct CMessageBoxRequest {
    std::string text;
    std::string caption;
    UINT type = 0;  // MB_ buttons, icon and default button
    CWnd* owner = nullptr;

    // The button ids in display order (IDOK, IDYES, ...).
    std::vector<int> buttons() const;
    int defaultButton() const;
    // What closing the box answers: Cancel (or OK, alone), else 0 (no way out).
    int cancelButton() const;
};

class CModalDriver {
public:
    virtual ~CModalDriver() = default;

    // The dialog's window and controls exist and OnInitDialog ran. Returns
    // once the dialog ended (EndDialog); returning earlier cancels it.
    virtual void runDialog(CDialog& dialog) = 0;
    // The same for a property sheet (its first page is shown).
    virtual void runPropertySheet(CPropertySheet& sheet) = 0;
    // The id of the button pressed.
    virtual int runMessageBox(const CMessageBoxRequest& request) = 0;
    // IDOK after giving the dialog its result (CFileDialog::SetResult), or IDCANCEL.
    virtual int runFileDialog(CFileDialog& dialog) = 0;
    // The chosen command id; 0 for none.
    virtual UINT runPopupMenu(CMenu& popup, UINT flags, CPoint screenPos, CWnd* owner) = 0;

    static CModalDriver& current();
    // Installs `driver` (null: back to the default) and returns the one it replaces.
    static CModalDriver* install(CModalDriver* driver);

    // Installs a driver for a scope.
    class Scope {
    public:
        explicit Scope(CModalDriver& driver) : m_previous(install(&driver)) {}
        ~Scope() { install(m_previous); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CModalDriver* m_previous;
    };

    // What drivers do to controls. describe gives the control's kind, text
    // and state (a list's lines on further lines). input applies an answer
    // as the user would: an edit takes it as its text, a button is clicked
    // (a check box takes "on"/"off" too), a list or combo selects the line
    // with that text (letter case ignored) or "#n" (a list: "!#n" double-
    // clicks line n); the control notifies as for the user. False when the
    // control cannot take the answer.
    static std::string describe(CWnd& control);
    static bool input(CWnd& control, const std::string& answer);
    // Clicks the button with `id` of a dialog or sheet; false when it has no
    // enabled button with that id.
    static bool click(CWnd& window, int id);
};
