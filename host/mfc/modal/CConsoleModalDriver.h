#pragma once
// The modal driver of batch runs: prints a dialog's title, texts and
// controls and reads the user's answers through a callback (the host's
// command line or script). Answers to a dialog or sheet, one per prompt:
//   <id>=<text>   type into an edit, or choose the line with that text
//   <id>#<n>      choose line n of a list or combo; <id>!<n> double-clicks it
//   <id>          click button <id> (check boxes toggle)
//   ok, cancel, apply   press that button; page <n> shows page n of a sheet
//   ?             print the dialog again
//   (empty)       press the default button
// A message box asks for one of its buttons by name or first letter (empty:
// the default button); a box with one button only prints. A file dialog asks
// for the path (empty: the proposed name, else cancel). A popup menu asks
// for a command id or item text (empty: none). Without a callback, and after
// too many answers, a run is cancelled.
#include <functional>
#include <string>

#include "host/mfc/modal/CModalDriver.h"

class CConsoleModalDriver : public CModalDriver {
public:
    using Ask = std::function<std::string(const std::string& prompt)>;
    using Print = std::function<void(const std::string& text)>;
    // Without `print` the texts go to standard output.
    explicit CConsoleModalDriver(Ask ask, Print print = Print());

    static constexpr int kMaxAnswers = 100;

    void runDialog(CDialog& dialog) override;
    void runPropertySheet(CPropertySheet& sheet) override;
    int runMessageBox(const CMessageBoxRequest& request) override;
    int runFileDialog(CFileDialog& dialog) override;
    UINT runPopupMenu(CMenu& popup, UINT flags, CPoint screenPos, CWnd* owner) override;

private:
    void print(const std::string& text) const;
    void printControls(CWnd& window) const;
    // Applies one answer to a dialog or sheet page; false when it was not understood.
    bool answerControl(CWnd& window, const std::string& answer);

    Ask m_ask;
    Print m_print;
};
