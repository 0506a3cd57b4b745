/*
 * Runs dialogs and message boxes without a user, by installing a modal driver that answers in
 * place of one. DoModal builds the window, loads members into controls and hands the dialog to the
 * driver; a callback inspects it, enters input and clicks a button, and OK copies the controls
 * back before the run ends. Expectations after DoModal then look at the members. A scope inside a
 * test puts a console driver in front of the fixture's callback driver, and that one works from
 * lines of text instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/mfc/TestResources.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "host/mfc/controls/CButton.h"
#include "host/mfc/modal/CCallbackModalDriver.h"
#include "host/mfc/controls/CComboBox.h"
#include "host/mfc/modal/CConsoleModalDriver.h"
#include "host/mfc/core/CDataExchange.h"
#include "host/mfc/windows/CDialog.h"
#include "host/mfc/controls/CEdit.h"
#include "host/mfc/controls/CListBox.h"

namespace {

using namespace test_ids;

// The test template: an id edit, a radix radio pair, a check box, a list,
// a drop-down list, OK and Cancel.
class FindDialog : public CDialog {
public:
    FindDialog() : CDialog(kDialog) {}
    std::string m_text = "1F";
    // Position in the radio group that starts at kDecimal: 0 is Decimal and 1 is Hexadecimal, so
    // the dialog opens with Hexadecimal on.
    int m_radix = 1;
    int m_case = 0;
    int m_number = 0;
    // Adds a second transfer on the same edit, so OK then needs text that reads as an integer.
    bool m_wantNumber = false;
    CListBox m_list;
    CComboBox m_combo;
    std::vector<std::string> m_log;

    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, kList, m_list);
        DDX_Control(dx, kCombo, m_combo);
        DDX_Text(dx, kEdit, m_text);
        DDX_Radio(dx, kDecimal, m_radix);
        DDX_Check(dx, kCheck, m_case);
        if (m_wantNumber) DDX_Text(dx, kEdit, m_number);
    }
    BOOL OnInitDialog() override {
        // The base call comes first because its data exchange binds m_list and m_combo to their
        // windows; strings added before it would have no control to go to.
        CDialog::OnInitDialog();
        m_list.AddString("first");
        m_list.AddString("second");
        m_combo.AddString("Hexadecimal");
        m_combo.AddString("Decimal");
        m_combo.SetCurSel(0);
        m_log.push_back("init");
        return TRUE;
    }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override {
        // A non-null info only asks about a handler, so nothing is logged for it. Other commands
        // go on to the base class, which has to see the OK and Cancel clicks.
        if (id == kList && code == static_cast<int>(LBN_SELCHANGE) && !info) {
            m_log.push_back("list " + std::to_string(m_list.GetCurSel()));
            return TRUE;
        }
        return CDialog::OnCmdMsg(id, code, extra, info);
    }
};

class DialogTest : public ::testing::Test {
protected:
    ScopedTestResources resources;
    CCallbackModalDriver driver;
    // Declared after driver, so it is destroyed first and its reference never outlives the driver.
    CModalDriver::Scope scope{driver};
};

TEST_F(DialogTest, DriverSeesTheInitialisedDialogAndOkSavesTheControls) {
    FindDialog dialog;
    driver.onDialog = [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Find object");
        EXPECT_EQ(d.GetDlgItem(kEdit)->GetWindowText(), "1F");
        EXPECT_EQ(d.IsDlgButtonChecked(kHex), static_cast<UINT>(BST_CHECKED));
        EXPECT_EQ(d.GetCheckedRadioButton(kDecimal, kHex), static_cast<int>(kHex));
        auto* list = DYNAMIC_DOWNCAST(CListBox, d.GetDlgItem(kList));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 2);
        // The user types, clicks and chooses.
        EXPECT_TRUE(CModalDriver::input(*d.GetDlgItem(kEdit), "2748"));
        EXPECT_TRUE(CModalDriver::input(*d.GetDlgItem(kDecimal), ""));
        EXPECT_TRUE(CModalDriver::input(*d.GetDlgItem(kCheck), "on"));
        // The # form picks a line by index and notifies the dialog as a user's choice would, which
        // puts "list 1" in the log.
        EXPECT_TRUE(CModalDriver::input(*list, "#1"));
        EXPECT_TRUE(CModalDriver::click(d, IDOK));
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_text, "2748");
    EXPECT_EQ(dialog.m_radix, 0);  // clicking Decimal cleared Hexadecimal
    EXPECT_EQ(dialog.m_case, 1);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"init", "list 1"}));
    // The window is gone once DoModal returns, and the member control is detached with it.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_list.m_hWnd, nullptr);
}

TEST_F(DialogTest, CancelAndUnendedRunsLeaveTheMembers) {
    FindDialog dialog;
    driver.onDialog = [](CDialog& d) {
        CModalDriver::input(*d.GetDlgItem(kEdit), "changed");
        CModalDriver::click(d, IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_text, "1F");
    driver.onDialog = [](CDialog&) {};  // returns without ending the dialog
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    driver.onDialog = nullptr;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, FailedValidationTellsTheUserAndKeepsTheDialogOpen) {
    FindDialog dialog;
    dialog.m_wantNumber = true;
    std::vector<std::string> messages;
    // The validation message goes through the same driver, while the click on OK inside onDialog
    // is still under way.
    driver.onMessageBox = [&](const CMessageBoxRequest& r) {
        messages.push_back(r.text);
        return IDOK;
    };
    driver.onDialog = [&](CDialog& d) {
        CModalDriver::input(*d.GetDlgItem(kEdit), "12abc");
        CModalDriver::click(d, IDOK);
        EXPECT_TRUE(d.ContinueModal());
        EXPECT_EQ(messages.size(), 1u);
        CModalDriver::input(*d.GetDlgItem(kEdit), " 12");
        CModalDriver::click(d, IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_number, 12);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Please enter an integer.");
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
    CDialog dialog(999);
    driver.onDialog = [](CDialog&) { ADD_FAILURE() << "no dialog should run"; };
    EXPECT_EQ(dialog.DoModal(), -1);
    AfxSetResourceHandle(nullptr);
    FindDialog again;
    EXPECT_EQ(again.DoModal(), -1);
}

TEST_F(DialogTest, MessageBoxRequestsCarryButtonsIconsAndDefaults) {
    CMessageBoxRequest seen;
    driver.onMessageBox = [&](const CMessageBoxRequest& r) {
        seen = r;
        return IDNO;
    };
    // MB_DEFBUTTON2 makes the second of Yes and No the default, hence IDNO below.
    EXPECT_EQ(AfxMessageBox("Erase it?", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(seen.text, "Erase it?");
    EXPECT_EQ(seen.caption, AfxGetAppName());
    EXPECT_EQ(seen.buttons(), (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(seen.defaultButton(), IDNO);
    EXPECT_EQ(seen.cancelButton(), 0);  // Yes/No has no way out
    EXPECT_EQ(seen.type & MB_ICONMASK, MB_ICONEXCLAMATION);
    AfxMessageBox(kGreeting);
    EXPECT_EQ(seen.text, "Hello from the resources");
    driver.onMessageBox = nullptr;
    // With no callback the driver takes the cancel button where there is one; a box with OK alone
    // gives IDOK.
    EXPECT_EQ(AfxMessageBox("Go?", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Done"), IDOK);
}

TEST_F(DialogTest, ConsoleDriverPrintsTheDialogAndTakesScriptedAnswers) {
    std::vector<std::string> answers = {"185=77", "187", "?", "bogus", "191#0", ""};
    size_t next = 0;
    std::string printed;
    // Hands out one answer per question and an empty line once the script is used up. Both answers
    // and next are captured by reference, so resetting them later feeds the same driver.
    CConsoleModalDriver console([&](const std::string&) { return next < answers.size() ? answers[next++] : ""; },
                                [&](const std::string& text) { printed += text + "\n"; });
    CModalDriver::Scope consoleScope(console);
    FindDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);  // the empty answer pressed the default button, OK
    EXPECT_EQ(dialog.m_text, "77");
    EXPECT_EQ(dialog.m_radix, 0);
    // The whole script was read: "?" and "bogus" used up an answer each without ending the dialog.
    EXPECT_EQ(next, answers.size());
    EXPECT_NE(printed.find("Dialog \"Find object\""), std::string::npos);
    EXPECT_NE(printed.find("[185] edit \"1F\""), std::string::npos);
    EXPECT_NE(printed.find("[189] radio button \"&Hexadecimal\": on"), std::string::npos);
    EXPECT_NE(printed.find("#1 second"), std::string::npos);
    EXPECT_NE(printed.find("Answer with"), std::string::npos);

    // A yes/no box asks; an OK box only prints.
    answers = {"n"};
    next = 0;
    EXPECT_EQ(AfxMessageBox("Replace?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("Done."), IDOK);
    EXPECT_EQ(next, 1u);
}

TEST_F(DialogTest, ConsoleDriverNeverWaitsForever) {
    // A dialog whose OK refuses to close gives up after the answer limit.
    struct Stubborn : FindDialog {
        int refusals = 0;
        // Leaving out the base call keeps the dialog open, so each empty answer presses OK once
        // more and raises the count by one.
        void OnOK() override { ++refusals; }
    } dialog;
    CConsoleModalDriver console([](const std::string&) { return std::string(); }, [](const std::string&) {});
    CModalDriver::Scope consoleScope(console);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.refusals, CConsoleModalDriver::kMaxAnswers);
    // Without a callback nothing is asked at all.
    CConsoleModalDriver silent(nullptr, [](const std::string&) {});
    CModalDriver::Scope silentScope(silent);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Save?", MB_YESNOCANCEL), IDCANCEL);
}

}  // namespace
