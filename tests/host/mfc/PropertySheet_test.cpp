/*
 * Runs property sheets modally and checks when their pages are created, validated, applied and
 * cancelled. DoModal hands control to the installed driver, which works the controls and buttons
 * from inside the call, by callback or by scripted console answers. The two page classes record
 * what the sheet does to them, and the tests read those records after DoModal has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/mfc/TestResources.h"
#include "host/mfc/modal/CCallbackModalDriver.h"
#include "host/mfc/modal/CConsoleModalDriver.h"
#include "host/mfc/core/CDataExchange.h"
#include "host/mfc/windows/CPropertyPage.h"
#include "host/mfc/windows/CPropertySheet.h"

namespace {

using namespace test_ids;

class CheckPage : public CPropertyPage {
public:
    CheckPage() : CPropertyPage(kPage1) {}
    int m_active = 0;
    bool m_applied = false;
    int m_cancelled = 0;
    void DoDataExchange(CDataExchange* dx) override { DDX_Check(dx, kPageCheck, m_active); }
    // Does not call the base class, so a value found in m_active after OK was saved by the data
    // exchange before this call.
    void OnOK() override { m_applied = true; }
    void OnCancel() override { ++m_cancelled; }
};

class TextPage : public CPropertyPage {
public:
    TextPage() : CPropertyPage(kPage2) {}
    std::string m_text;
    bool m_applied = false;
    int m_initialised = 0;
    bool m_refuseToLeave = false;
    BOOL OnInitDialog() override {
        // Counts window creations: it stays 0 for a page that was never shown and must not pass 1
        // when a page is shown again.
        ++m_initialised;
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kPageEdit, m_text); }
    // A refusal returns before the base class runs, so the sheet has to stay on this page.
    BOOL OnKillActive() override { return m_refuseToLeave ? FALSE : CPropertyPage::OnKillActive(); }
    void OnOK() override { m_applied = true; }
};

class PropertySheetTest : public ::testing::Test {
protected:
    ScopedTestResources resources;
    CCallbackModalDriver driver;
    CModalDriver::Scope scope{driver};
    // The pages belong to the fixture and the sheets are locals of the tests, so the pages outlive
    // each sheet and can be inspected after it closes.
    CheckPage first;
    TextPage second;
};

TEST_F(PropertySheetTest, OkAppliesOnlyThePagesThatWereShown) {
    CPropertySheet sheet(kSheetCaption);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    driver.onPropertySheet = [&](CPropertySheet& s) {
        EXPECT_EQ(s.GetWindowText(), "Filters");
        EXPECT_EQ(s.GetActiveIndex(), 0);
        EXPECT_EQ(second.m_hWnd, nullptr);  // made when first shown
        EXPECT_TRUE(CModalDriver::input(*first.GetDlgItem(kPageCheck), "on"));
        EXPECT_TRUE(CModalDriver::click(s, IDOK));
    };
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(first.m_active, 1);
    EXPECT_TRUE(first.m_applied);
    EXPECT_FALSE(second.m_applied);
    EXPECT_EQ(second.m_initialised, 0);
}

TEST_F(PropertySheetTest, PagesValidateWhenLeftAndCancelCancelsThem) {
    // The last argument is the zero-based start page, so the sheet opens on second and first has
    // no window until SetActivePage(0).
    CPropertySheet sheet("Sheet", nullptr, 1);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    second.m_refuseToLeave = true;
    driver.onPropertySheet = [&](CPropertySheet& s) {
        EXPECT_EQ(s.GetActiveIndex(), 1);
        CModalDriver::input(*second.GetDlgItem(kPageEdit), "typed");
        EXPECT_FALSE(s.SetActivePage(0));
        second.m_refuseToLeave = false;
        EXPECT_TRUE(s.SetActivePage(0));
        EXPECT_EQ(second.m_text, "typed");  // leaving saved the page
        EXPECT_TRUE(s.PressButton(PSBTN_CANCEL));
    };
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Cancel reaches first because the switch to page 0 had created it.
    EXPECT_EQ(first.m_cancelled, 1);
    EXPECT_FALSE(first.m_applied);
    EXPECT_EQ(second.m_initialised, 1);
    // Closing the sheet destroys the page windows, while the page objects live on.
    EXPECT_EQ(first.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, ConsoleDriverMovesBetweenPages) {
    // The script goes to the second page, counted from 1, sets control 242 to "abc" and presses
    // OK. The first page is applied too, since it was shown at the start.
    std::vector<std::string> answers = {"page 2", "242=abc", "ok"};
    size_t next = 0;
    std::string printed;
    CConsoleModalDriver console([&](const std::string&) { return answers[next++]; },
                                [&](const std::string& t) { printed += t + "\n"; });
    CModalDriver::Scope consoleScope(console);
    CPropertySheet sheet(kSheetCaption);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(second.m_text, "abc");
    EXPECT_TRUE(first.m_applied);
    EXPECT_TRUE(second.m_applied);
    EXPECT_NE(printed.find("page 2 \"Objects\""), std::string::npos);
}

}  // namespace
