// The event filter dialogs, run by the logs' filter commands with the
// module loaded: their control states, the record following the clicks,
// OK adopting the edited copy and Cancel discarding it, and the list-filter
// sheet's pages.
#include <gtest/gtest.h>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/mfc/controls/CButton.h"
#include "host/mfc/controls/CListBox.h"
#include "host/mfc/windows/CDialog.h"
#include "host/mfc/windows/CPropertySheet.h"
#include "host/mfc/windows/CPropertyPage.h"
#include "host/win32/ControlMessages.h"
#include "core/RixResourceString.h"
#include "resources/RixDialog.h"
#include "tests/ui/InspectorWindowTest.h"
#include "ui/RixUiDlgDatabaseReactorFilter.h"
#include "ui/RixUiDlgEditorReactorFilter.h"
#include "views/RixDatabaseReactorFilter.h"
#include "views/RixEditorReactorFilter.h"
#include "views/RixFilterDialogs.h"

namespace {

// A control that the window does not have reads as unchecked, and in enabled() as disabled,
// instead of crashing on a null pointer.
bool checked(CWnd& window, UINT id) {
    CWnd* box = window.GetDlgItem(id);
    return box && box->SendMessage(BM_GETCHECK) == BST_CHECKED;
}

bool enabled(CWnd& window, UINT id) {
    CWnd* control = window.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

// The cast is not checked, so the id has to be that of a list box. A missing control gives an
// empty list.
std::vector<std::string> lines(CWnd& window, UINT id) {
    std::vector<std::string> out;
    auto* list = static_cast<CListBox*>(window.GetDlgItem(id));
    for (int i = 0; list && i < list->GetCount(); ++i) out.push_back(list->GetText(i));
    return out;
}

class EventFilterDialogs : public InspectorWindowTest {};

}  // namespace

TEST_F(EventFilterDialogs, TheEditorFilterFollowsEveryClickAndKeepsBitsAboveItsBoxes) {
    ASSERT_NE(RixFilterDialogs::editEditorFilter, nullptr) << "the module sets the dialogs";
    RixEditorReactorFilter filter;
    // Bit 0x0001 is the commands box and 0x1000 the documents box; 0x2000 belongs to no box and
    // has to come through the edit unchanged.
    filter.flags = 0x2000 | 0x0001 | 0x1000;
    bool ok = false;
    // The handler is called while the dialog is open and holds `filter` and `ok` by reference, so
    // it sees the record as it stands at that moment, and one handler serves both the cancelled
    // and the accepted run.
    m_driver.onDialog = [&](CDialog& dialog) {
        EXPECT_TRUE(checked(dialog, RixDialog::kEditorCommands));
        EXPECT_FALSE(checked(dialog, RixDialog::kEditorLisp));
        EXPECT_TRUE(checked(dialog, RixDialog::kEditorDocuments));
        ASSERT_TRUE(CModalDriver::click(dialog, RixDialog::kEditorLisp));
        ASSERT_TRUE(CModalDriver::click(dialog, RixDialog::kEditorCommands));
        // Read before the dialog closes, so the clicks themselves write the record: 0x3001 gains
        // 0x0002 from the Lisp box, giving 0x3003, then loses 0x0001 from the commands box, giving
        // 0x3002.
        EXPECT_EQ(filter.flags, 0x2000u | 0x0002 | 0x1000);
        CModalDriver::click(dialog, ok ? IDOK : IDCANCEL);
    };
    EXPECT_FALSE(RixFilterDialogs::editEditorFilter(filter));
    ok = true;
    // Both runs have to start from the same bits, as the handler expects commands checked and Lisp
    // unchecked when the dialog opens; whatever the cancelled run left is overwritten.
    filter.flags = 0x2000 | 0x0001 | 0x1000;
    EXPECT_TRUE(RixFilterDialogs::editEditorFilter(filter));
    EXPECT_EQ(filter.flags, 0x2000u | 0x0002 | 0x1000);
    // No record: the boxes start unchecked and clicks change nothing.
    RixUiDlgEditorReactorFilter none(nullptr);
    m_driver.onDialog = [](CDialog& dialog) {
        for (int bit = 0; bit < RixUiDlgEditorReactorFilter::kCategories; ++bit)
            EXPECT_FALSE(checked(dialog, RixUiDlgEditorReactorFilter::checkBoxOf(bit)));
        CModalDriver::click(dialog, RixDialog::kEditorLisp);
        CModalDriver::click(dialog, IDOK);
    };
    // Run directly, since the function used above takes a filter by reference and cannot be given
    // a null one.
    EXPECT_EQ(none.DoModal(), IDOK);
}

TEST_F(EventFilterDialogs, AMessageBoxIsOfferedOnlyForAListedEvent) {
    RixDatabaseReactorFilter filter;
    // Only bit 0, the appended event, asks for a message box. The log flags are left as the
    // constructor sets them, with that event listed.
    filter.setMessageFlags(0x001);
    m_driver.onDialog = [&](CDialog& dialog) {
        EXPECT_TRUE(checked(dialog, RixDialog::kLogAppended));
        EXPECT_TRUE(checked(dialog, RixDialog::kMessageAppended));
        EXPECT_TRUE(enabled(dialog, RixDialog::kMessageAppended));
        EXPECT_EQ(dialog.GetDlgItem(RixDialog::kListFilterSummary)->GetWindowText(),
                  std::string(rixResourceString(RixString::kNoListFilter)));
        ASSERT_TRUE(CModalDriver::click(dialog, RixDialog::kLogAppended));
        // Disabled, its check and its bit stay.
        EXPECT_FALSE(enabled(dialog, RixDialog::kMessageAppended));
        EXPECT_TRUE(checked(dialog, RixDialog::kMessageAppended));
        // Unchecking the log box clears bit 0 alone, 0x7FF becoming 0x7FE. The message flags are a
        // separate word, which this click leaves as it was.
        EXPECT_EQ(filter.flags(), 0x7FEu);
        EXPECT_EQ(filter.messageFlags(), 0x001u);
        ASSERT_TRUE(CModalDriver::click(dialog, RixDialog::kMessageErased));
        // The erased event is bit 0x020, added to the 0x001 that the disabled box still holds.
        EXPECT_EQ(filter.messageFlags(), 0x021u);
        CModalDriver::click(dialog, IDOK);
    };
    EXPECT_TRUE(RixFilterDialogs::editDatabaseFilter(filter));
    EXPECT_EQ(filter.flags(), 0x7FEu);  // bit 0x400, of no event, kept
}

TEST_F(EventFilterDialogs, TheListFilterSheetIsTakenOverOnlyOnItsOk) {
    AcApDocument* first = openDrawing("first.dxf", 2);
    openDrawing("second.dxf", 0);
    // The title differs from the first drawing's in letter case only, so a search that ignores
    // case has two candidates and the order of opening decides.
    AcApDocument* twin = openDrawing("FIRST.dxf", 0);
    // The other drawings were opened later, so the first is made current again before its two
    // objects become the pickfirst set that the sheet's object page adds from.
    acDocManagerPtr()->setCurDocument(first);
    first->setPickfirstSet(modelSpaceIds(first->database()));

    RixDatabaseReactorFilter filter;
    bool sheetOk = false;
    // Runs once for each opening of the sheet and makes the same edits both times; only the
    // closing button differs, by `sheetOk`.
    m_driver.onPropertySheet = [&](CPropertySheet& sheet) {
        ASSERT_EQ(sheet.GetPageCount(), 2);
        ASSERT_TRUE(sheet.SetActivePage(0));
        CPropertyPage& docs = *sheet.GetPage(0);
        EXPECT_FALSE(enabled(docs, RixDialog::kDocumentAdd));
        ASSERT_TRUE(CModalDriver::click(docs, RixDialog::kDocumentFilterActive));
        EXPECT_TRUE(enabled(docs, RixDialog::kDocumentAdd));
        EXPECT_TRUE(lines(docs, RixDialog::kDocumentsChosen).empty());
        ASSERT_TRUE(CModalDriver::input(*docs.GetDlgItem(RixDialog::kDocumentsOther), "first.dxf"));
        ASSERT_TRUE(CModalDriver::click(docs, RixDialog::kDocumentAdd));
        // The first drawing of that title, letter case ignored.
        EXPECT_EQ(lines(docs, RixDialog::kDocumentsChosen), (std::vector<std::string>{"first.dxf"}));
        // The chosen drawing has left the other list, which is one shorter than the number of open
        // documents; its namesake is still there.
        EXPECT_EQ(lines(docs, RixDialog::kDocumentsOther).size(), acDocManagerPtr()->documentCount() - 1u);
        CModalDriver::click(docs, RixDialog::kDocumentRemove);  // nothing selected there: nothing happens
        EXPECT_EQ(lines(docs, RixDialog::kDocumentsChosen).size(), 1u);

        ASSERT_TRUE(sheet.SetActivePage(1));
        CPropertyPage& objects = *sheet.GetPage(1);
        EXPECT_FALSE(enabled(objects, RixDialog::kObjectSelect));
        ASSERT_TRUE(CModalDriver::click(objects, RixDialog::kObjectFilterActive));
        EXPECT_FALSE(enabled(objects, RixDialog::kObjectSelect));
        ASSERT_TRUE(CModalDriver::click(objects, RixDialog::kObjectAddPickSet));
        // The second click offers the same two objects again, so the count stays at two rather
        // than going to four.
        ASSERT_TRUE(CModalDriver::click(objects, RixDialog::kObjectAddPickSet));
        EXPECT_EQ(lines(objects, RixDialog::kObjectsChosen).size(), 2u) << "each object once";
        // Remove works on the selected entry, so one is selected first; one of the two objects
        // then remains.
        ASSERT_TRUE(CModalDriver::input(*objects.GetDlgItem(RixDialog::kObjectsChosen), "#0"));
        ASSERT_TRUE(CModalDriver::click(objects, RixDialog::kObjectRemove));
        EXPECT_EQ(lines(objects, RixDialog::kObjectsChosen).size(), 1u);
        sheet.PressButton(sheetOk ? PSBTN_OK : PSBTN_CANCEL);
    };
    std::string summary;
    m_driver.onDialog = [&](CDialog& dialog) {
        // The click opens the sheet modally, so the sheet's handler has run to its end before the
        // summary is read on the next line. The outer dialog is closed with OK in both runs, which
        // leaves the sheet's own button as the only difference.
        ASSERT_TRUE(CModalDriver::click(dialog, RixDialog::kListFilters));
        summary = dialog.GetDlgItem(RixDialog::kListFilterSummary)->GetWindowText();
        CModalDriver::click(dialog, IDOK);
    };
    // True because the outer dialog was accepted, yet both list filters are as before: the edits
    // made in the cancelled sheet went no further.
    EXPECT_TRUE(RixFilterDialogs::editDatabaseFilter(filter));
    EXPECT_FALSE(filter.documentFilter().isActive());
    EXPECT_EQ(filter.objectFilter().count(), 0);
    EXPECT_EQ(summary, std::string(rixResourceString(RixString::kNoListFilter)));

    sheetOk = true;
    // The same filter can be used again only because the cancelled sheet left it alone; the
    // handler expects an inactive filter and an empty list of chosen drawings at the start.
    EXPECT_TRUE(RixFilterDialogs::editDatabaseFilter(filter));
    EXPECT_TRUE(filter.documentFilter().isActive());
    EXPECT_TRUE(filter.documentFilter().contains(first));
    // The filter holds the drawing itself, not its title, or the namesake would match too.
    EXPECT_FALSE(filter.documentFilter().contains(twin));
    EXPECT_TRUE(filter.objectFilter().isActive());
    EXPECT_EQ(filter.objectFilter().count(), 1);
    EXPECT_EQ(summary, "Only objects of 1 drawing(s)\r\nOnly 1 chosen object(s)");
}
