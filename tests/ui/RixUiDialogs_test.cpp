// The inspector's dialogs in process, with the module loaded as the host
// loads it: the class browser over the host's class tree, the find-string
// picker, find object, the options, the report and the about box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RixDwgProbix.h"
#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbCurve.h"
#include "host/db/entities/AcDbLine.h"
#include "host/mfc/controls/CComboBox.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/gdi/CFont.h"
#include "host/win32/GdiObjects.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"
#include "host/win32/ShellExecute.h"
#include "resources/RixDialog.h"
#include "shell/ResourceScope.h"
#include "tests/ui/InspectorWindowTest.h"
#include "ui/RixUiDlgAbout.h"
#include "ui/RixUiDlgAcRxClass.h"
#include "ui/RixUiDlgDisplayReport.h"
#include "ui/RixUiDlgFindObject.h"
#include "ui/RixUiDlgFindString.h"
#include "ui/RixUiDlgOptions.h"
#include "ui/RixUiDlgShowRelations.h"
#include "ui/RixUiDwgProbixFrame.h"
#include "ui/controls/RixUiCtrlDwgTree.h"

namespace {

// Dialogs here are modal but never wait for a user: the driver calls onDialog while the dialog is
// up, and that handler has to fill it in and end it. Code after the command or DoModal therefore
// sees the finished result.
class DialogTest : public InspectorWindowTest {
protected:
    // Runs `command` and hands the dialog it shows to `inspect`, which
    // answers it; the test fails when none is shown.
    template <class Dialog, class Inspect>
    void withDialog(const std::string& typed, Inspect inspect) {
        bool shown = false;
        m_driver.onDialog = [&](CDialog& dialog) {
            auto* typedDialog = dynamic_cast<Dialog*>(&dialog);
            // Leaves only the handler, not the test. `shown` stays false, so a dialog of the wrong
            // type is also reported by the check at the end.
            ASSERT_NE(typedDialog, nullptr);
            shown = true;
            inspect(*typedDialog);
        };
        command(typed);
        // The handler refers to locals of this call, so it must not stay installed after they are
        // gone.
        m_driver.onDialog = nullptr;
        EXPECT_TRUE(shown) << typed;
    }
    // The marker keeps a missing control apart from one whose text is empty.
    static std::string text(CWnd& dialog, int id) {
        CWnd* control = dialog.GetDlgItem(id);
        return control ? control->GetWindowText() : std::string("(no control)");
    }
    static std::vector<std::string> listLines(CWnd& dialog, int id) {
        // The cast is unchecked, so `id` must name a list box. A missing control gives an empty
        // list.
        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(id));
        std::vector<std::string> lines;
        for (int i = 0; list && i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
        return lines;
    }
};

// The picked line decides where the browser opens, so the test runs the command twice: with the
// line in the pickfirst set, and with an empty set, where nothing is selected and the description
// stays blank.
TEST_F(DialogTest, TheClassBrowserShowsTheHostsClassTreeAndOpensOnThePickedObjectsClass) {
    AcApDocument* doc = openDrawing("a.dxf", 1);
    doc->setPickfirstSet(modelSpaceIds(doc->database()));
    withDialog<RixUiDlgAcRxClass>("rix_classhierarchy", [&](RixUiDlgAcRxClass& dialog) {
        RixUiCtrlAcRxClassTree& tree = dialog.classTree();
        HTREEITEM root = tree.GetRootItem();
        EXPECT_EQ(tree.GetItemText(root), "AcRxObject");
        EXPECT_EQ(tree.GetNextSiblingItem(root), nullptr) << "one root";
        // Every class of the class dictionary has its item, below its real parent.
        for (AcRxClass* cls : tree.classes()) {
            HTREEITEM item = tree.itemOf(cls);
            ASSERT_NE(item, nullptr) << cls->name();
            // The root class has no parent, so only its item is checked.
            if (cls->myParent()) {
                EXPECT_EQ(tree.GetParentItem(item), tree.itemOf(cls->myParent())) << cls->name();
            }
        }
        EXPECT_EQ(tree.GetItemText(tree.GetParentItem(tree.itemOf(AcDbLine::desc()))), "AcDbCurve");
        EXPECT_EQ(tree.GetItemText(tree.GetParentItem(tree.itemOf(AcDbEntity::desc()))), "AcDbObject");
        // The framework's and the module's classes are there too.
        EXPECT_NE(tree.itemOf(AcRxClass::cast(acrxClassDictionary()->at("AecDbGeo"))), nullptr);
        EXPECT_NE(tree.itemOf(AcRxClass::cast(acrxClassDictionary()->at("RixDesc"))), nullptr);

        EXPECT_EQ(tree.GetSelectedItem(), tree.itemOf(AcDbLine::desc()));
        const std::string description = text(dialog, RixDialog::kDescriptionText);
        // rfind with position 0 matches at the start only, so the description has to begin with
        // these lines.
        EXPECT_EQ(description.rfind("\r\nClass name: AcDbLine\r\nApplication name: ", 0), 0u) << description;
        EXPECT_NE(description.find("\r\nDXF name: LINE\r\n"), std::string::npos) << description;
        EXPECT_NE(description.find("\r\nDrawing version: "), std::string::npos);

        // The find button: the picker lists every class; OK selects the one chosen.
        m_driver.onDialog = [&](CDialog& picker) {
            // Before a pattern is typed the list is unfiltered, so its length equals the number of
            // classes in the tree.
            EXPECT_EQ(listLines(picker, RixDialog::kFindStringMatches).size(), tree.classes().size());
            ASSERT_TRUE(CModalDriver::input(*picker.GetDlgItem(RixDialog::kFindStringPattern), "acdbcir"));
            EXPECT_EQ(listLines(picker, RixDialog::kFindStringMatches), (std::vector<std::string>{"AcDbCircle"}));
            ASSERT_TRUE(CModalDriver::input(*picker.GetDlgItem(RixDialog::kFindStringMatches), "#0"));
            EXPECT_TRUE(CModalDriver::click(picker, IDOK));
        };
        // The picker opens and closes inside this click, so its handler has to be installed
        // beforehand and the tree's selection can be read straight after.
        ASSERT_TRUE(CModalDriver::click(dialog, RixDialog::kFindClass));
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "AcDbCircle");
        dialog.EndDialog(IDOK);
    });

    doc->setPickfirstSet(AcDbObjectIdArray());
    withDialog<RixUiDlgAcRxClass>("rix_classhierarchy", [&](RixUiDlgAcRxClass& dialog) {
        EXPECT_EQ(dialog.classTree().GetSelectedItem(), nullptr);
        EXPECT_EQ(text(dialog, RixDialog::kDescriptionText), "");
        dialog.EndDialog(IDOK);
    });
}

// Takes the two extremes: no flag set, and 0x1FF, which sets nine bits. Eight of those, 0x01 to
// 0x80, get a line each, and the ninth must leave no trace.
TEST_F(DialogTest, AClassDescriptionListsTheLowEightProxyFlags) {
    AcRxClass none("RixTestNoFlags", AcDbObject::desc(), 0, 0, 0);
    AcRxClass all("RixTestAllFlags", AcDbObject::desc(), 0, 0, 0x1FF);
    const std::string noFlags = RixUiCtrlAcRxClassTree::classDescription(&none).GetString();
    // The heading is written even with no flags and ends the text: two characters of line break
    // and eleven of words make the 13 compared.
    EXPECT_EQ(noFlags.substr(noFlags.size() - 13), "\r\nProxy flags");
    const std::string allFlags = RixUiCtrlAcRxClassTree::classDescription(&all).GetString();
    EXPECT_NE(allFlags.find("\r\nProxy flags\r\n\tErase allowed\r\n\tTransform allowed\r\n"), std::string::npos);
    EXPECT_EQ(allFlags.substr(allFlags.size() - 16), "\tCloning allowed") << "bit 0x100 is not shown";
    int lines = 0;
    // Each flag line starts with a line break and a tab, so counting that sequence counts the
    // flags. The heading has no tab and is not counted.
    for (std::size_t at = allFlags.find("\r\n\t"); at != std::string::npos; at = allFlags.find("\r\n\t", at + 1)) ++lines;
    EXPECT_EQ(lines, 8);
}

// A star is legal at the front, where it turns a prefix match into a match anywhere: "ac" finds
// AcDbLine only, while "*ac" also finds RixAcDb through its middle. The empty pattern keeps every
// candidate, and a star inside the pattern is refused.
TEST_F(DialogTest, TheStringFilterMatchesPrefixesOrAnywhereIgnoringCase) {
    struct Case {
        const char* pattern;
        bool legal;
        std::vector<std::string> matches;
    };
    const Case cases[] = {
        {"", true, {"AcDbLine", "RixAcDb", "xyz"}},
        {"ac", true, {"AcDbLine"}},
        {"*ac", true, {"AcDbLine", "RixAcDb"}},
        {"ACDBL", true, {"AcDbLine"}},
        {"a*c", false, {}},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so no pattern is judged by what an earlier one left behind.
        RixStringFilter filter;
        for (const char* candidate : {"AcDbLine", "RixAcDb", "xyz"}) filter.addCandidate(candidate);
        EXPECT_EQ(filter.setPattern(c.pattern), c.legal) << c.pattern;
        // After a refused pattern only the return value is checked, not what the filter would
        // list.
        if (c.legal) {
            EXPECT_EQ(filter.filter(), c.matches) << c.pattern;
        }
    }
}

// Follows the picker from the full list through a refused pattern to a usable one. No OK button is
// clicked: the double click alone has to end DoModal with IDOK.
TEST_F(DialogTest, TheFindStringPickerKeepsOkDisabledUntilALineIsChosen) {
    RixUiDlgFindString picker;
    for (const char* candidate : {"AcDbLine", "RixAcDb", "xyz"}) picker.addCandidate(candidate);
    m_driver.onDialog = [&](CDialog& dialog) {
        EXPECT_EQ(listLines(dialog, RixDialog::kFindStringMatches).size(), 3u);
        EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        ASSERT_TRUE(CModalDriver::input(*dialog.GetDlgItem(RixDialog::kFindStringPattern), "a*c"));
        EXPECT_EQ(m_messages.back(), "Illegal expression");
        // Both AcDbLine and RixAcDb contain "acdb" and keep the order they were added in, so index
        // 1 in the double click below means RixAcDb.
        ASSERT_TRUE(CModalDriver::input(*dialog.GetDlgItem(RixDialog::kFindStringPattern), "*acdb"));
        EXPECT_EQ(listLines(dialog, RixDialog::kFindStringMatches), (std::vector<std::string>{"AcDbLine", "RixAcDb"}));
        // A double click chooses the line and closes as OK does.
        ASSERT_TRUE(CModalDriver::input(*dialog.GetDlgItem(RixDialog::kFindStringMatches), "!#1"));
    };
    EXPECT_EQ(picker.DoModal(), IDOK);
    EXPECT_EQ(picker.result(), "RixAcDb");
}

// Checks the lookup first as a plain function, over a table of inputs, and then through the tree's
// command, where a failed lookup has to show its message and leave the dialog open.
TEST_F(DialogTest, FindObjectLooksNumbersUpAndNeverTakesThemForObjects) {
    AcApDocument* doc = openDrawing("a.dxf", 2);
    // Thirty lines against two, so that the last handle in this drawing lies beyond those used in
    // the first.
    AcApDocument* other = openDrawing("b.dxf", 30);
    // openDrawing made b.dxf current. lookUp is given no database, so both the current document
    // and the working database go back to a.dxf before the cases run.
    acDocManagerPtr()->setCurDocument(doc);
    acdbHostApplicationServices()->setWorkingDatabase(doc->database());
    // Both ids are taken before the erase: [1] is the line to find and [0] the one that must no
    // longer be found.
    const AcDbObjectId line = modelSpaceIds(doc->database())[1];
    const AcDbObjectId erased = modelSpaceIds(doc->database())[0];
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, erased, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
    // Room for the 16 hexadecimal digits of a 64-bit handle and the terminating null.
    char handle[17], erasedHandle[17], otherHandle[17];
    line.handle().getIntoAsciiBuffer(handle);
    erased.handle().getIntoAsciiBuffer(erasedHandle);
    modelSpaceIds(other->database()).last().handle().getIntoAsciiBuffer(otherHandle);
    const std::string id = std::to_string(line.asOldId());

    using L = RixUiDlgFindObject::Lookup;
    struct Case {
        std::string text;
        bool hex, byHandle;
        L expected;
    };
    // Text that does not start with a number is an invalid value. A decimal number that is no id
    // of the drawing is an invalid id, as with 0 and -5, and 99999999999999999999 is too large
    // even for 64 bits. A well-formed handle that leads to no live object is not found.
    const Case cases[] = {
        {handle, true, true, L::kFound},
        {std::string("0x") + handle, true, true, L::kFound},
        {id, false, false, L::kFound},
        {id + "abc", false, false, L::kFound},          // the number ends where the digits do
        {"abc", false, false, L::kInvalidValue},
        {"", true, true, L::kInvalidValue},
        {"0", false, false, L::kInvalidId},
        {"-5", false, false, L::kInvalidId},
        {"99999999999999999999", false, false, L::kInvalidId},
        {"4000000000", false, false, L::kInvalidId},   // no id that far; never cut to 32 bits
        {erasedHandle, true, true, L::kNotFound},
        {otherHandle, true, true, L::kNotFound},        // a handle only the other drawing has
        {"7FFFFFFF", true, true, L::kNotFound},
    };
    for (const Case& c : cases) {
        AcDbObjectId found;
        EXPECT_EQ(RixUiDlgFindObject::lookUp(c.text.c_str(), c.hex, c.byHandle, found), c.expected) << c.text;
        // The id handed back is compared only on success; the failing cases make no demand on it.
        if (c.expected == L::kFound) {
            EXPECT_EQ(found, line) << c.text;
        }
    }
    EXPECT_STREQ(RixUiDlgFindObject::lookupMessage(L::kInvalidValue), "Error: Input of an invalid value");
    EXPECT_STREQ(RixUiDlgFindObject::lookupMessage(L::kInvalidId), "Error: The entered Id is invalid");
    EXPECT_STREQ(RixUiDlgFindObject::lookupMessage(L::kNotFound),
                 "Error: Could not find an object with the specified Id");

    // The tree's find command: a wrong number keeps the dialog open with
    // its message; the handle then selects the line's node.
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    m_driver.onDialog = [&](CDialog& dialog) {
        EXPECT_EQ(dialog.IsDlgButtonChecked(RixDialog::kFindObjectHexadecimal), BST_CHECKED);
        EXPECT_EQ(dialog.IsDlgButtonChecked(RixDialog::kFindObjectByHandle), BST_CHECKED);
        ASSERT_TRUE(CModalDriver::input(*dialog.GetDlgItem(RixDialog::kFindObjectValue), "zz"));
        EXPECT_TRUE(CModalDriver::click(dialog, IDOK));
        // The refused "zz" must leave the dialog running, or the second entry would have nothing
        // to type into.
        EXPECT_TRUE(dialog.ContinueModal());
        ASSERT_TRUE(CModalDriver::input(*dialog.GetDlgItem(RixDialog::kFindObjectValue), handle));
        EXPECT_TRUE(CModalDriver::click(dialog, IDOK));
    };
    // SendMessage returns only after the dialog has closed, so the messages and the selection
    // below are final.
    tree()->SendMessage(WM_COMMAND, RixUiCtrlDwgTree::kCmdFindObject, 0);
    m_driver.onDialog = nullptr;
    // Exactly one message: the wrong entry caused it, and the handle that followed added none.
    EXPECT_EQ(m_messages, (std::vector<std::string>{"Error: Input of an invalid value"}));
    EXPECT_EQ(tree()->currentObjectId(), line);
    EXPECT_EQ(tree()->GetSelectedItem(), tree()->itemOf(line));
}

// The radix outlives the dialog object, so each step builds a new dialog and looks at what it
// starts with.
TEST_F(DialogTest, FindObjectKeepsItsRadixOnOkButNotOnCancel) {
    openDrawing("a.dxf", 1);
    ResourceScope scope;
    auto run = [&](bool decimal, int button) {
        RixUiDlgFindObject dialog;
        m_driver.onDialog = [&](CDialog& d) {
            if (decimal) {
                ASSERT_TRUE(CModalDriver::click(d, RixDialog::kFindObjectDecimal));
            }
            ASSERT_TRUE(CModalDriver::input(*d.GetDlgItem(RixDialog::kFindObjectValue), "1"));
            // Ends the dialog with the given result instead of clicking a button, so the number
            // typed above need not name an object.
            d.EndDialog(button);
        };
        dialog.DoModal();
        m_driver.onDialog = nullptr;
    };
    // Reads the stored radix by opening a dialog and cancelling it, which is meant to store
    // nothing, so looking does not disturb what is measured.
    auto hexChecked = [&] {
        RixUiDlgFindObject dialog;
        bool hex = false;
        m_driver.onDialog = [&](CDialog& d) {
            hex = d.IsDlgButtonChecked(RixDialog::kFindObjectHexadecimal) == BST_CHECKED;
            d.EndDialog(IDCANCEL);
        };
        dialog.DoModal();
        m_driver.onDialog = nullptr;
        return hex;
    };
    // Cancel has to come first, while hexadecimal is still stored. After the OK run decimal is
    // stored, and a cancelled switch to decimal could no longer be told from a kept one.
    run(true, IDCANCEL);
    EXPECT_TRUE(hexChecked()) << "cancel stores nothing";
    run(true, IDOK);
    EXPECT_FALSE(hexChecked());
}

TEST_F(DialogTest, OptionsSwitchIdsToHexadecimalAndEveryPaneShowsIt) {
    AcApDocument* doc = openDrawing("a.dxf", 1);
    const AcDbObjectId line = modelSpaceIds(doc->database())[0];
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    frame->selectObject(line);
    // Confirms that the pane starts with handles; without this the change to ids at the end would
    // prove nothing.
    ASSERT_NE(summaryText().find("(Handle = "), std::string::npos);
    RixDwgProbix* registry = RixDwgProbix::instance();
    // Sets a known start for the integer display, because the dialog handler below expects to find
    // "Decimal" chosen.
    registry->setIntDisplay(RixDwgProbix::kDecimal);

    // Each call expects the dialog to open on "Name and handle" and "Decimal". The cancelled call
    // must therefore come before the accepted one, and the second opening also shows that cancel
    // left the settings alone.
    auto options = [&](const char* objects, const char* integers, int button) {
        m_driver.onDialog = [&](CDialog& dialog) {
            auto* refs = static_cast<CComboBox*>(dialog.GetDlgItem(RixDialog::kOptionsObjects));
            auto* ints = static_cast<CComboBox*>(dialog.GetDlgItem(RixDialog::kOptionsIntegers));
            ASSERT_EQ(refs->GetCount(), 3);
            ASSERT_EQ(ints->GetCount(), 2);
            EXPECT_EQ(refs->GetLBText(refs->GetCurSel()), "Name and handle");
            EXPECT_EQ(ints->GetLBText(ints->GetCurSel()), "Decimal");
            ASSERT_TRUE(CModalDriver::input(*refs, objects));
            ASSERT_TRUE(CModalDriver::input(*ints, integers));
            EXPECT_TRUE(CModalDriver::click(dialog, button));
        };
        frame->SendMessage(WM_COMMAND, RixUiDwgProbixFrame::kCmdOptions, 0);
        m_driver.onDialog = nullptr;
    };
    options("Name and id", "Hexadecimal", IDCANCEL);
    EXPECT_EQ(registry->objectDisplay(), RixDwgProbix::kNameAndHandle);
    EXPECT_EQ(registry->intDisplay(), RixDwgProbix::kDecimal);

    options("Name and id", "Hexadecimal", IDOK);
    EXPECT_EQ(registry->objectDisplay(), RixDwgProbix::kNameAndId);
    EXPECT_EQ(registry->intDisplay(), RixDwgProbix::kHexadecimal);
    char id[32];
    // The id is padded to eight lowercase digits: an id of 0x1a2b reads "(Id = 0x00001a2b)".
    // Nothing is selected again after OK, so the pane must have been refreshed by the options
    // themselves.
    std::snprintf(id, sizeof id, "(Id = 0x%08x)", line.asOldId());
    EXPECT_NE(summaryText().find(id), std::string::npos) << summaryText();
}

// Four lines are drawn, so the report must count four entities. The second half shrinks the dialog
// and expects the text control to lose the same 40 by 30 pixels.
TEST_F(DialogTest, TheReportDialogShowsTheReportAndItsTextFollowsTheDialogsSize) {
    openDrawing("a.dxf", 4);
    withDialog<RixUiDlgDisplayReport>("rix_databasereport", [&](RixUiDlgDisplayReport& dialog) {
        const std::string report = text(dialog, RixDialog::kReportText);
        EXPECT_NE(report.find("\r\nStatistics \t: a.dxf"), std::string::npos) << report;
        EXPECT_NE(report.find("\r\nScanned symbol tables \t: 9"), std::string::npos) << report;
        EXPECT_NE(report.find("\r\nScanned entities \t: 4"), std::string::npos) << report;
        CWnd* edit = dialog.GetDlgItem(RixDialog::kReportText);
        CRect before, window;
        // Both rectangles are taken before the move; the text control's later size is compared
        // with its own earlier one, not with the dialog's.
        edit->GetWindowRect(&before);
        dialog.GetWindowRect(&window);
        dialog.MoveWindow(window.left, window.top, window.Width() - 40, window.Height() - 30);
        CRect after;
        edit->GetWindowRect(&after);
        EXPECT_EQ(after.Width(), before.Width() - 40);
        EXPECT_EQ(after.Height(), before.Height() - 30);
        dialog.EndDialog(IDOK);
    });
}

// Follows the link through its states: at rest, hovered, clicked without success, and visited. A
// shell handler of the test stands in for the system's opener, so no browser starts and every
// request is recorded.
TEST_F(DialogTest, TheAboutBoxShowsTheVersionAndItsLinkOpensThePageOrSaysWhyNot) {
    openDrawing("a.dxf");
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> opened;
    // ShellExecute reports success with a value above 32, so 42 means the page was opened.
    int answer = 42;
    RixShellHandler previous = rixSetShellHandler([&](const char* operation, const char* target) {
        opened.push_back(std::string(operation) + " " + target);
        return answer;
    });
    m_driver.onDialog = [&](CDialog& dialog) {
        // A cast to a reference throws if another dialog turns up, so the checks below cannot run
        // on the wrong type.
        auto& about = dynamic_cast<RixUiDlgAbout&>(dialog);
        EXPECT_NE(text(dialog, RixDialog::kAboutVersion).find("Fileversion: 4.5.0\r\n"), std::string::npos);
        RixHyperlink& link = about.link();
        EXPECT_EQ(link.target(), RixUiDlgAbout::kWebPage);
        EXPECT_EQ(link.toolTip().GetText(&link, 1), RixUiDlgAbout::kWebPage);
        EXPECT_TRUE(link.GetStyle() & SS_NOTIFY);
        EXPECT_EQ(link.textColor(), RGB(0, 0, 238));
        // Underlined while the mouse is over it, in the hover colour.
        auto underlined = [&] {
            // The zeroed font makes a link without a font of its own count as not underlined.
            LOGFONTA font{};
            if (link.GetFont()) link.GetFont()->GetLogFont(&font);
            return font.lfUnderline != 0;
        };
        EXPECT_FALSE(underlined());
        link.SendMessage(WM_MOUSEMOVE, 0, 0);
        // The second move arrives while the link is already hovered and must leave it so.
        link.SendMessage(WM_MOUSEMOVE, 0, 0);
        EXPECT_TRUE(link.hovering());
        EXPECT_TRUE(underlined());
        EXPECT_EQ(link.textColor(), RGB(255, 0, 0));
        // An error code of 32 or below: the click has to show a message and must not mark the link
        // as visited.
        answer = SE_ERR_NOASSOC;
        link.SendMessage(WM_LBUTTONDOWN, 0, 0);
        EXPECT_FALSE(link.hovering()) << "a click ends hovering";
        EXPECT_FALSE(link.visited());
        answer = 42;
        link.SendMessage(WM_LBUTTONDOWN, 0, 0);
        EXPECT_TRUE(link.visited());
        EXPECT_EQ(link.textColor(), RGB(85, 26, 139));
        dialog.EndDialog(IDOK);
    };
    frame->SendMessage(WM_COMMAND, RixUiDwgProbixFrame::kCmdAbout, 0);
    m_driver.onDialog = nullptr;
    // The handler refers to `opened` and `answer`, which end with this test, so the previous one
    // goes back before that.
    rixSetShellHandler(previous);
    // The address as it stands, one argument of the opener.
    EXPECT_EQ(opened, (std::vector<std::string>{std::string("open ") + RixUiDlgAbout::kWebPage,
                                                std::string("open ") + RixUiDlgAbout::kWebPage}));
    // Two clicks but one message: both reached the opener, and only the one answered with
    // SE_ERR_NOASSOC was reported.
    EXPECT_EQ(m_messages, (std::vector<std::string>{"Unable to open hyperlink:\n\nThere is no application associated\n"
                                                    "with the given filename extension."}));
}

// Codes without a text of their own, negative ones included, fall back to a message that carries
// the number. Zero is not success here but has its own text, and the blank that ends the sharing
// text is part of what is expected.
TEST_F(DialogTest, TheHyperlinksErrorTextsFollowTheOpenersCode) {
    const std::pair<int, const char*> cases[] = {
        {1, "Unknown Error (1) occurred."},
        {4, "Unknown Error (4) occurred."},
        {12, "Unknown Error (12) occurred."},
        {26, "A sharing violation occurred. "},
        {2, "The specified file was not found."},
        {0, "The operating system is out\nof memory or resources."},
        {-3, "Unknown Error (-3) occurred."},
    };
    for (const auto& [code, textOf] : cases) EXPECT_EQ(RixHyperlink::errorText(code), textOf) << code;
}

// Three ids meet two kinds, so two lines are written and the third id is left out. Kind 2 has a
// name and is followed by a comma; kind 7 has none and appears as its number, without the comma.
TEST_F(DialogTest, TheRelationsTextTakesTheShorterListAndNamesEachKind) {
    AcApDocument* doc = openDrawing("a.dxf", 3);
    const AcDbObjectIdArray ids = modelSpaceIds(doc->database());
    RixUiDlgShowRelations dialog;
    dialog.setIds(ids);
    AcArray<Adesk::Int32> kinds;
    kinds.append(2);
    kinds.append(7);
    dialog.setKinds(kinds);
    char hex[17];
    ids[0].handle().getIntoAsciiBuffer(hex);
    const std::string first = "\r\nRelation: hard pointer, AcDbLine (Handle = " + std::string(hex) + ")";
    // The buffer is used again for the second handle; `first` already holds its own copy of the
    // digits.
    ids[1].handle().getIntoAsciiBuffer(hex);
    const std::string second = "\r\nRelation: kind 7 AcDbLine (Handle = " + std::string(hex) + ")";
    // The text can be had before the dialog is shown, and the window must then display the same.
    EXPECT_EQ(std::string(dialog.relationsText()), first + second);
    m_driver.onDialog = [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Relations");
        EXPECT_EQ(text(d, RixDialog::kDescriptionText), first + second);
        d.EndDialog(IDOK);
    };
    dialog.DoModal();
}

// Sends the tree's own menu commands and collects the title and text of every dialog that appears,
// so a command that shows nothing leaves both lists empty.
TEST_F(DialogTest, TheTreesRelationsCommandsShowTheQueriesInTheRelationsDialog) {
    AcApDocument* doc = openDrawing("a.dxf", 1);
    const AcDbObjectId line = modelSpaceIds(doc->database())[0];
    RixUiDwgProbixFrame* frame = openInspector();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> titles, texts;
    m_driver.onDialog = [&](CDialog& dialog) {
        titles.push_back(dialog.GetWindowText());
        texts.push_back(text(dialog, RixDialog::kDescriptionText));
        dialog.EndDialog(IDOK);
    };
    // A document node has no relations to show.
    tree()->SelectItem(findItem(tree(), "a.dxf"));
    // With the document node selected the command has to do nothing at all: no dialog and no
    // message box.
    tree()->SendMessage(WM_COMMAND, RixUiCtrlDwgTree::kCmdRelationsFirst, 0);
    EXPECT_TRUE(titles.empty());
    EXPECT_TRUE(m_messages.empty());
    frame->selectObject(line);
    tree()->SendMessage(WM_COMMAND, RixUiCtrlDwgTree::kCmdRelationsFirst, 0);
    tree()->SendMessage(WM_COMMAND, RixUiCtrlDwgTree::kCmdRelationsThird, 0);
    m_driver.onDialog = nullptr;
    // Fatal on purpose, since the lines below index both lists.
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Relations: the objects it refers to");
    // Searched for anywhere in the text, because other references may be listed before the layer.
    EXPECT_NE(texts[0].find("\r\nRelation: hard pointer, AcDbLayerTableRecord"), std::string::npos) << texts[0];
    EXPECT_EQ(titles[1], "Relations: its owner and what it owns");
    // The owner has to come first in this list, so the match is tied to the start of the text.
    EXPECT_EQ(texts[1].rfind("\r\nRelation: owner, AcDbBlockTableRecord", 0), 0u) << texts[1];
}

}  // namespace
