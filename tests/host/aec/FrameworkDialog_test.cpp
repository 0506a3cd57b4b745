// The framework's dialog, property page and property sheet bases, run
// through a test modal driver.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "host/aec/AecResourceOverride.h"
#include "host/aec/AecSettingsStore.h"
#include "tests/host/aec/AecTestSupport.h"
#include "host/aec/AecUiDlgBase.h"
#include "host/aec/AecUiPp.h"
#include "host/aec/AecUiPs.h"
#include "host/mfc/core/AfxResourceHandle.h"
#include "host/mfc/controls/CEdit.h"
#include "host/mfc/modal/CModalDriver.h"
#include "host/win32/ModuleInstance.h"
#include "host/win32/WindowStyles.h"

namespace {
// Resources of a test module, in memory.
const RixDialogControlResource kControls[] = {
    {"EDIT", "", 1001, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 10, 10, 100, 14},
    {"BUTTON", "OK", 1, WS_CHILD | WS_VISIBLE, 0, 10, 40, 50, 14},
    {"BUTTON", "Cancel", 2, WS_CHILD | WS_VISIBLE, 0, 70, 40, 50, 14},
};
// Both pages use this array. It has no OK or Cancel button, since those belong to the sheet.
const RixDialogControlResource kPageControls[] = {
    {"EDIT", "", 1002, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 10, 10, 100, 14},
};
// The last two fields are a control array and its length, which must be kept in step with the
// arrays above by hand.
const RixDialogResource kDialogs[] = {
    {300, "Find thing", WS_POPUP | WS_CAPTION, 0, 0, 150, 70, "Sans", 8, kControls, 3},
    {301, "First", WS_CHILD, 0, 0, 150, 50, "Sans", 8, kPageControls, 1},
    {302, "Second", WS_CHILD, 0, 0, 150, 50, "Sans", 8, kPageControls, 1},
};
const RixStringResource kStrings[] = {{274, "Filters"}};
// The counts 1 and 3 are the lengths of kStrings and kDialogs, and a new entry there needs its
// count raised here.
const RixResourceModule kTables = {kRixResourceMagic, kRixResourceFormat, "ENU", kStrings, 1,
                                   nullptr, 0, kDialogs, 3, nullptr};

// The handle is made from the address of kTables, which has static storage and so outlives every
// dialog that uses it.
HINSTANCE resources() { return rixResourceInstance(&kTables); }

// A dialog that keeps one number in its settings.
class FindThingDialog : public AecUiDlgBase {
public:
    FindThingDialog() : AecUiDlgBase(300, nullptr, resources()) {}
    const char* settingsSection() const override { return "FindThing"; }
    // Runs before the controls are filled. The result of getInt is not checked: when nothing is
    // stored, value keeps its default of 7.
    void settingsLoad(AecSettingsStore& store, const char* section) override {
        loads += section;
        store.getInt(section, "Value", value);
    }
    // Results are appended as digits, IDOK as 1 and IDCANCEL as 2, so the string records how many
    // runs ended and in which way.
    void settingsSave(AecSettingsStore& store, const char* section, int result) override {
        results += std::to_string(result);
        if (result != IDCANCEL) store.setInt(section, "Value", value);
    }
    // The base call comes first, and value has been loaded by then, so the edit box shows the kept
    // number.
    BOOL OnInitDialog() override {
        AecUiDlgBase::OnInitDialog();
        SetDlgItemInt(1001, static_cast<UINT>(value));
        return TRUE;
    }
    // The number is read while the edit box still exists, before the base call ends the dialog;
    // settingsSave then stores it. Cancel does not pass through here, so a typed number is
    // dropped.
    void OnOK() override {
        value = static_cast<int>(GetDlgItemInt(1001));
        AecUiDlgBase::OnOK();
    }
    int value = 7;
    std::string loads, results;
};

class CountingPage : public AecUiPp {
public:
    explicit CountingPage(UINT id) : AecUiPp(id, resources()) {}
    // Only counts the call; the base is not called.
    void OnOK() override { ++applied; }
    int applied = 0;
};

// The number 274 is a string id, and its text becomes the sheet's title.
class FilterSheet : public AecUiPs {
public:
    FilterSheet() : AecUiPs(274, nullptr, resources()) {}
    const char* settingsSection() const override { return "Filters"; }
    void settingsSave(AecSettingsStore&, const char*, int result) override { results += std::to_string(result); }
    std::string results;
};

// Runs each dialog or sheet through a function given by the test.
class ScriptedDriver : public CModalDriver {
public:
    std::function<void(CDialog&)> onDialog;
    std::function<void(CPropertySheet&)> onSheet;
    // Noted inside the modal run, so a test can tell that the dialog's own resources were current
    // then and the earlier ones afterwards.
    HINSTANCE resourcesWhileRunning = nullptr;
    void runDialog(CDialog& d) override {
        resourcesWhileRunning = AfxGetResourceHandle();
        if (onDialog) onDialog(d);
    }
    void runPropertySheet(CPropertySheet& s) override {
        resourcesWhileRunning = AfxGetResourceHandle();
        if (onSheet) onSheet(s);
    }
    // A message box, file dialog or menu that opens unexpectedly is dismissed at once, so no test
    // waits for a user.
    int runMessageBox(const CMessageBoxRequest& r) override { return r.cancelButton(); }
    int runFileDialog(CFileDialog&) override { return IDCANCEL; }
    UINT runPopupMenu(CMenu&, UINT, CPoint, CWnd*) override { return 0; }
};

class FrameworkDialogs : public ::testing::Test {
protected:
    // Qt allows one application object per process, so an existing one is reused. It keeps
    // references to argc and argv for its whole life, which is why these are static. A platform
    // already chosen in the environment is respected.
    static void SetUpTestSuite() {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "framework_dialog_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    // Each test has its own directory and so starts without stored settings.
    void SetUp() override { AecSettingsStore::setFilePath(m_dir.file("settings.ini").c_str()); }
    void TearDown() override { AecSettingsStore::setFilePath(nullptr); }
    AecSettingsStore* store() { return AecSettingsStore::application("FrameworkDialogs"); }

    // The order of these members matters, as they are destroyed in reverse: the scope ends before
    // the driver it refers to, and the directory goes last, after TearDown has moved the store off
    // its file.
    AecTestDir m_dir;
    AecWarningCollector m_warnings;
    AecResourceOverride m_module{"FrameworkDialogs"};
    ScriptedDriver m_driver;
    CModalDriver::Scope m_scope{m_driver};
};
}  // namespace

// Four dialogs run one after another on the same settings file, each starting from what the one
// before left there.
TEST_F(FrameworkDialogs, ADialogRunsWithItsSettingsAndComesBackWhereItWasLeft) {
    HINSTANCE before = AfxGetResourceHandle();
    FindThingDialog first;
    std::string shown;
    m_driver.onDialog = [&](CDialog& d) {
        shown = CModalDriver::describe(*d.GetDlgItem(1001));
        CModalDriver::input(*d.GetDlgItem(1001), "42");
        // The arguments are left, top, width and height; the next dialog is expected at 120, 90.
        d.MoveWindow(120, 90, 300, 140);
        CModalDriver::click(d, IDOK);
    };
    EXPECT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.loads, "FindThing");
    EXPECT_EQ(first.results, "1");
    EXPECT_NE(shown.find('7'), std::string::npos) << shown;  // the default, as nothing was kept
    EXPECT_EQ(m_driver.resourcesWhileRunning, resources());
    EXPECT_EQ(AfxGetResourceHandle(), before);
    int kept = 0;
    ASSERT_TRUE(store()->getInt("FindThing", "Value", kept));
    EXPECT_EQ(kept, 42);

    // Cancelled: the value is not stored, the placement is.
    FindThingDialog second;
    RECT seen{};
    // The rectangle is taken before the move, so it holds the restored placement and not the new
    // one.
    m_driver.onDialog = [&](CDialog& d) {
        d.GetWindowRect(&seen);
        CModalDriver::input(*d.GetDlgItem(1001), "99");
        d.MoveWindow(200, 150, 300, 140);
        CModalDriver::click(d, IDCANCEL);
    };
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    // 42 was loaded from the store; the 99 stayed in the edit box because OnOK did not run.
    EXPECT_EQ(second.value, 42);
    EXPECT_EQ(second.results, "2");
    EXPECT_EQ(seen.left, 120);
    EXPECT_EQ(seen.top, 90);
    ASSERT_TRUE(store()->getInt("FindThing", "Value", kept));
    EXPECT_EQ(kept, 42);

    FindThingDialog third;
    m_driver.onDialog = [&](CDialog& d) { d.GetWindowRect(&seen); };  // returns without ending: cancelled
    EXPECT_EQ(third.DoModal(), IDCANCEL);
    EXPECT_EQ(third.results, "2");
    // The position left by the cancelled second run, which shows that placement is kept whatever
    // the result.
    EXPECT_EQ(seen.left, 200);
    EXPECT_EQ(seen.top, 150);
    // Running again without moving it leaves it where it is: no drift.
    RECT again{};
    FindThingDialog fourth;
    m_driver.onDialog = [&](CDialog& d) { d.GetWindowRect(&again); };
    fourth.DoModal();
    // All four sides are compared, so a window that grew or shrank between saving and restoring
    // would fail too.
    EXPECT_EQ(again.left, seen.left);
    EXPECT_EQ(again.top, seen.top);
    EXPECT_EQ(again.right, seen.right);
    EXPECT_EQ(again.bottom, seen.bottom);
}

TEST_F(FrameworkDialogs, ADialogWithoutSectionKeepsNothing) {
    class Plain : public AecUiDlgBase {
    public:
        Plain() : AecUiDlgBase(300, nullptr, resources()) {}
    } plain;
    m_driver.onDialog = [](CDialog& d) { CModalDriver::click(d, IDOK); };
    EXPECT_EQ(plain.DoModal(), IDOK);
    // The settings file is new for this test, so a placement in it could only come from the dialog
    // just run.
    EXPECT_FALSE(store()->hasValue("FindThing", "Placement"));
    // A template the resources lack: the dialog cannot be made.
    class Missing : public AecUiDlgBase {
    public:
        Missing() : AecUiDlgBase(999, nullptr, resources()) {}
    } missing;
    // -1 means the dialog was not created, which differs from both IDOK and IDCANCEL.
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(FrameworkDialogs, ASheetAppliesItsShownPagesOnOk) {
    // The sheet keeps pointers to its pages. They are declared first and so are destroyed after
    // it.
    CountingPage firstPage(301), secondPage(302);
    FilterSheet sheet;
    sheet.AddPage(&firstPage);
    sheet.AddPage(&secondPage);
    EXPECT_EQ(sheet.GetTitle(), "Filters");
    m_driver.onSheet = [](CPropertySheet& s) {
        // Index 1 is the second page. A page is created when it is first shown, and OK reaches
        // only created pages; without this step secondPage.applied would stay 0.
        s.SetActivePage(1);
        s.PressButton(PSBTN_OK);
    };
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(m_driver.resourcesWhileRunning, resources());
    EXPECT_EQ(firstPage.applied, 1);
    EXPECT_EQ(secondPage.applied, 1);
    EXPECT_EQ(sheet.results, "1");
    EXPECT_TRUE(store()->hasValue("Filters", "Placement"));

    // The same sheet runs again. Cancel applies no page, so the count stays at 1, and results
    // grows from "1" to "12".
    m_driver.onSheet = [](CPropertySheet& s) { s.PressButton(PSBTN_CANCEL); };
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(firstPage.applied, 1);
    EXPECT_EQ(sheet.results, "12");
}
