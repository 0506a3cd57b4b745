// The editor event log: the line of every editor notification, the category
// filters of its displays, and the main window told of what it follows.
#include <cstdio>
#include <functional>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcDbIdMapping.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcEditor.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/aec/AecSettingsStore.h"
#include "host/mfc/windows/CMenu.h"
#include "views/RixAcDbObjectViewEditorReactor.h"
#include "views/RixAcEditorReactor.h"
#include "views/RixDocumentReactor.h"
#include "views/RixReactors.h"
#include "core/RixResourceString.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "tests/views/ViewsTestSupport.h"

namespace {

std::string hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)));
    return text;
}

// Zeros fill the number up to eight places and a minus sign counts as one of them: 42 gives
// 00000042 and -42 gives -0000042.
std::string dec(long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%08ld", value);
    return text;
}

// The call goes through the host's editor rather than straight to RixReactors::editor, so a line
// appears only if the reactor can be reached from there.
void send(const std::function<void(AcEditorReactor*)>& fn) { acedEditor->send(fn); }

class EditorReactorLogTest : public ReactorTest {};

}  // namespace

TEST_F(EditorReactorLogTest, EveryNotificationWritesItsLineUnderItsCategory) {
    // Two different databases are used so that a line with destination and source swapped would
    // not match.
    AcDbDatabase* a = m_docA->database();
    AcDbDatabase* b = m_docB->database();
    const std::string A = hex(a), B = hex(b);
    const AcDbObjectId id = a->modelSpaceId();
    // Object ids are written as the decimal value of asOldId(), not as an address. Two distinct
    // ids let the redirected case tell newId from oldId.
    const std::string I = dec(static_cast<long>(id.asOldId()));
    const AcDbObjectId other = a->blockTableId();
    const std::string O = dec(static_cast<long>(other.asOldId()));
    // These two only fill the parameter lists. Where a line mentions them it writes '...', so
    // their contents don't matter.
    AcGeMatrix3d xform;
    AcDbIdMapping mapping;
    // The coordinates are chosen for their formatting, each right-aligned to twelve characters.
    // The third one separates two precisions: beginWblock writes six significant digits and so
    // 1e+07, while beginDoubleClick keeps eight and writes 10000000.
    const AcGePoint3d point(1.5, -2.25, 1e7);
    // The pointer type selects the point overload of beginWblock, next to the one taking a block
    // id. A null point has to be written as (NULL) without being read.
    const AcGePoint3d* noPoint = nullptr;
    const AcGePoint3d* somePoint = &point;
    // An array rather than a literal, so that it can also be passed where the parameter is a plain
    // char pointer. Each doubled backslash is a single character in the path and in the expected
    // line.
    char file[] = "C:\\drawings\\plan.dwg";

    // The category is the single filter bit under which the line must be let through. The closures
    // capture locals by reference and are run before the test returns.
    struct Case {
        std::function<void(AcEditorReactor*)> send;
        std::string line;
        std::uint32_t category;
    };
    // The rows use the twelve bits from 0x0001 to 0x0800; the document bit 0x1000 is missing
    // because no editor event belongs to it. The category can't be told from the name:
    // dwgFileOpened is under 0x0010, but initialDwgFileOpenComplete is under 0x0008. A new
    // notification needs a row with its exact text and its bit.
    const Case cases[] = {
        {[&](AcEditorReactor* r) { r->dwgFileOpened(a, file); }, "dwgFileOpened " + A + ", 'C:\\drawings\\plan.dwg'", 0x0010},
        {[&](AcEditorReactor* r) { r->initialDwgFileOpenComplete(a); }, "initialDwgFileOpenComplete " + A, 0x0008},
        {[&](AcEditorReactor* r) { r->databaseConstructed(b); }, "databaseConstructed " + B, 0x0010},
        {[&](AcEditorReactor* r) { r->databaseToBeDestroyed(b); }, "databaseToBeDestroyed " + B, 0x0010},
        {[&](AcEditorReactor* r) { r->beginSave(a, "x.dxf"); }, "beginSave " + A + ", 'x.dxf'", 0x0010},
        {[&](AcEditorReactor* r) { r->saveComplete(a, "y.dxf"); }, "saveComplete " + A + ", 'y.dxf'", 0x0010},
        {[&](AcEditorReactor* r) { r->abortSave(a); }, "abortSave " + A, 0x0010},
        {[&](AcEditorReactor* r) { r->beginDxfIn(a); }, "beginDxfIn " + A, 0x0004},
        {[&](AcEditorReactor* r) { r->abortDxfIn(a); }, "abortDxfIn " + A, 0x0004},
        {[&](AcEditorReactor* r) { r->dxfInComplete(a); }, "dxfInComplete " + A, 0x0004},
        {[&](AcEditorReactor* r) { r->beginDxfOut(a); }, "beginDxfOut " + A, 0x0004},
        {[&](AcEditorReactor* r) { r->abortDxfOut(a); }, "abortDxfOut " + A, 0x0004},
        {[&](AcEditorReactor* r) { r->dxfOutComplete(a); }, "dxfOutComplete " + A, 0x0004},
        {[&](AcEditorReactor* r) { r->beginInsert(a, xform, b); }, "beginInsert (dest = " + A + ", xform = '...', from = " + B + ")", 0x0020},
        {[&](AcEditorReactor* r) { r->beginInsert(a, "DOOR", b); }, "beginInsert (dest = " + A + ", blockName = 'DOOR', from = " + B + ")", 0x0020},
        {[&](AcEditorReactor* r) { r->otherInsert(a, mapping, b); }, "otherInsert (dest = " + A + ", idMap = '...', from = " + B + ")", 0x0020},
        {[&](AcEditorReactor* r) { r->abortInsert(a); }, "abortInsert (dest = " + A + ")", 0x0020},
        {[&](AcEditorReactor* r) { r->endInsert(a); }, "endInsert (dest = " + A + ")", 0x0020},
        {[&](AcEditorReactor* r) { r->wblockNotice(a); }, "wblockNotice (database = " + A + ")", 0x0040},
        {[&](AcEditorReactor* r) { r->beginWblock(b, a); }, "beginWblock (dest = " + B + ", src = " + A + ")", 0x0040},
        {[&](AcEditorReactor* r) { r->beginWblock(b, a, id); }, "beginWblock (dest = " + B + ", src = " + A + ", blockId = " + I + ")", 0x0040},
        {[&](AcEditorReactor* r) { r->beginWblock(b, a, noPoint); }, "beginWblock (dest = " + B + ", src = " + A + ", pt = (NULL))", 0x0040},
        {[&](AcEditorReactor* r) { r->beginWblock(b, a, somePoint); }, "beginWblock (dest = " + B + ", src = " + A + ", pt = (         1.5,        -2.25,        1e+07))", 0x0040},
        {[&](AcEditorReactor* r) { r->otherWblock(b, mapping, a); }, "otherWblock (dest = " + B + ", idMapping = '...', src = " + A + ")", 0x0040},
        {[&](AcEditorReactor* r) { r->abortWblock(b); }, "abortWblock (dest = " + B + ")", 0x0040},
        {[&](AcEditorReactor* r) { r->endWblock(b); }, "endWblock (dest = " + B + ")", 0x0040},
        {[&](AcEditorReactor* r) { r->beginWblockObjects(a, mapping); }, "beginWblockObjects (from = " + A + ")", 0x0040},
        {[&](AcEditorReactor* r) { r->beginDeepClone(a, mapping); }, "beginDeepClone (dest = " + A + ")", 0x0080},
        {[&](AcEditorReactor* r) { r->beginDeepCloneXlation(mapping, nullptr); }, "beginDeepCloneXlation", 0x0080},
        {[&](AcEditorReactor* r) { r->abortDeepClone(mapping); }, "abortDeepClone", 0x0080},
        {[&](AcEditorReactor* r) { r->endDeepClone(mapping); }, "endDeepClone", 0x0080},
        {[&](AcEditorReactor* r) { r->partialOpenNotice(a); }, "partialOpenNotice (database = " + A + ")", 0x0008},
        {[&](AcEditorReactor* r) { r->unknownCommand("FOO", nullptr); }, "unknownCommand 'FOO'", 0x0001},
        {[&](AcEditorReactor* r) { r->commandWillStart("LINE"); }, "commandWillStart 'LINE'", 0x0001},
        {[&](AcEditorReactor* r) { r->commandEnded("LINE"); }, "commandEnded 'LINE'", 0x0001},
        {[&](AcEditorReactor* r) { r->commandCancelled("MOVE"); }, "commandCancelled 'MOVE'", 0x0001},
        {[&](AcEditorReactor* r) { r->commandFailed("COPY"); }, "commandFailed 'COPY'", 0x0001},
        {[&](AcEditorReactor* r) { r->lispWillStart("(princ)"); }, "lispWillStart '(princ)'", 0x0002},
        {[&](AcEditorReactor* r) { r->lispEnded(); }, "lispEnded", 0x0002},
        {[&](AcEditorReactor* r) { r->lispCancelled(); }, "lispCancelled", 0x0002},
        {[&](AcEditorReactor* r) { r->beginClose(a); }, "beginClose " + A, 0x0008},
        {[&](AcEditorReactor* r) { r->beginDwgOpen(file); }, "beginDwgOpen 'C:\\drawings\\plan.dwg'", 0x0008},
        {[&](AcEditorReactor* r) { r->endDwgOpen("plan.dwg"); }, "endDwgOpen 'plan.dwg'", 0x0008},
        {[&](AcEditorReactor* r) { r->sysVarChanged("OSMODE", true); }, "sysVarChanged (varName = 'OSMODE', success = 1)", 0x0100},
        {[&](AcEditorReactor* r) { r->sysVarWillChange("OSMODE"); }, "sysVarWillChange (varName = 'OSMODE'", 0x0100},
        {[&](AcEditorReactor* r) { r->beginAttach(a, "REF", b); }, "beginAttach (dest = " + A + ", name = 'REF', from = " + B, 0x0200},
        {[&](AcEditorReactor* r) { r->otherAttach(a, b); }, "otherAttach (dest = " + A + ", from = " + B, 0x0200},
        {[&](AcEditorReactor* r) { r->abortAttach(b); }, "abortAttach (from = " + B + ")", 0x0200},
        {[&](AcEditorReactor* r) { r->endAttach(a); }, "endAttach (dest = " + A + ")", 0x0200},
        {[&](AcEditorReactor* r) { r->redirected(id, other); }, "redirected (newId = " + I + ", oldId = " + O, 0x0200},
        {[&](AcEditorReactor* r) { r->comandeered(a, id, b); }, "comandeered (dest = " + A + ", id = " + I + ", from = " + B, 0x0200},
        {[&](AcEditorReactor* r) { r->beginRestore(a, "REF", b); }, "beginRestore (dest = " + A + ", from = " + B, 0x0200},
        {[&](AcEditorReactor* r) { r->abortRestore(a); }, "abortRestore (dest = " + A + ")", 0x0200},
        {[&](AcEditorReactor* r) { r->endRestore(a); }, "endRestore (dest = " + A + ")", 0x0200},
        {[&](AcEditorReactor* r) { r->xrefSubcommandPathItem(1, id, "new/path.dwg"); }, "xrefSubcommandPathItem (activity = 1, blockId = " + I + ", newPath = 'new/path.dwg')", 0x0200},
        {[&](AcEditorReactor* r) { r->undoSubcommandAuto(0, true); }, "undoSubcommandAuto (activity = 0, state = 1)", 0x0400},
        {[&](AcEditorReactor* r) { r->undoSubcommandControl(1, 2); }, "undoSubcommandControl (activity = 1, option = 2)", 0x0400},
        {[&](AcEditorReactor* r) { r->undoSubcommandBegin(0); }, "undoSubcommandBegin (activity = 0)", 0x0400},
        {[&](AcEditorReactor* r) { r->undoSubcommandEnd(1); }, "undoSubcommandEnd (activity = 1)", 0x0400},
        {[&](AcEditorReactor* r) { r->undoSubcommandMark(0); }, "undoSubcommandMark (activity = 0)", 0x0400},
        {[&](AcEditorReactor* r) { r->undoSubcommandBack(1); }, "undoSubcommandBack (activity = 1)", 0x0400},
        {[&](AcEditorReactor* r) { r->undoSubcommandNumber(0, 7); }, "undoSubcommandNumber (activity = 0, num = 7)", 0x0400},
        {[&](AcEditorReactor* r) { r->pickfirstModified(); }, "pickfirstModified", 0x0800},
        {[&](AcEditorReactor* r) { r->layoutSwitched("Layout1"); }, "layoutSwitched (new layout = 'Layout1'", 0x0800},
        {[&](AcEditorReactor* r) { r->docFrameMovedOrResized(0x1234ab, true); }, "docFrameMovedOrResized (hwndDocFrame = 001234ab, moved = 1", 0x0800},
        {[&](AcEditorReactor* r) { r->mainFrameMovedOrResized(0x42, false); }, "mainFrameMovedOrResized (hwndMainFrame = 00000042, moved = 0", 0x0800},
        {[&](AcEditorReactor* r) { r->beginDoubleClick(point); }, "beginDoubleClick (clickPoint = (         1.5,        -2.25,     10000000))", 0x0800},
        {[&](AcEditorReactor* r) { r->beginRightClick(AcGePoint3d(0.125, 1.0 / 3, -4)); }, "beginRightClick (clickPoint = (       0.125,   0.33333333,           -4))", 0x0800},
        {[&](AcEditorReactor* r) { r->toolbarBitmapSizeWillChange(true); }, "toolbarBitmapSizeWillChange (large = 1)", 0x0800},
        {[&](AcEditorReactor* r) { r->toolbarBitmapSizeChanged(false); }, "toolbarBitmapSizeChanged (large = 0)", 0x0800},
        {[&](AcEditorReactor* r) { r->objectsLazyLoaded(AcDbObjectIdArray()); }, "objectsLazyLoaded (...)", 0x0008},
        {[&](AcEditorReactor* r) { r->beginQuit(); }, "beginQuit", 0x0800},
        {[&](AcEditorReactor* r) { r->quitAborted(); }, "quitAborted", 0x0800},
        {[&](AcEditorReactor* r) { r->quitWillStart(); }, "quitWillStart", 0x0800},
        {[&](AcEditorReactor* r) { r->modelessOperationWillStart("dialog"); }, "modelessOperationWillStart (context = 'dialog'", 0x0800},
        {[&](AcEditorReactor* r) { r->modelessOperationEnded("dialog"); }, "modelessOperationEnded (context = 'dialog'", 0x0800},
        {[&](AcEditorReactor* r) { r->xrefSubcommandBindItem(0, id); }, "xrefSubcommandBindItem (activity = 0, blockId = " + I + ")", 0x0200},
        {[&](AcEditorReactor* r) { r->xrefSubcommandAttachItem(1, "a.dwg"); }, "xrefSubcommandAttachItem (activity = 1, path = 'a.dwg')", 0x0200},
        {[&](AcEditorReactor* r) { r->xrefSubcommandOverlayItem(0, "o.dwg"); }, "xrefSubcommandOverlayItem (activity = 0, path = 'o.dwg')", 0x0200},
        {[&](AcEditorReactor* r) { r->xrefSubcommandDetachItem(1, id); }, "xrefSubcommandDetachItem (activity = 1, blockId = " + I + ")", 0x0200},
        {[&](AcEditorReactor* r) { r->xrefSubcommandReloadItem(0, id); }, "xrefSubcommandReloadItem (activity = 0, blockId = " + I + ")", 0x0200},
        {[&](AcEditorReactor* r) { r->xrefSubcommandUnloadItem(1, id); }, "xrefSubcommandUnloadItem (activity = 1, blockId = " + I + ")", 0x0200},
    };

    // One display with every category, one with only the case's, one with
    // every other.
    RixUiCrtlHListBox* all = openDisplay();
    // All three are open together, so a single event tests acceptance and rejection at once. The
    // first keeps the flags it was opened with.
    RixUiCrtlHListBox* only = openDisplay();
    RixUiCrtlHListBox* others = openDisplay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The lists are emptied for every case because the comparisons below are for the complete
        // contents.
        for (RixUiCrtlHListBox* list : {all, only, others}) list->ResetContent();
        // The flags are changed in the live filter of an open display and apply from the next
        // event on.
        m_view->filterOf(only)->flags = c.category;
        // The mask 0x1FFF holds all thirteen category bits, and the case's own is taken out. For
        // 0x0010 this leaves 0x1FEF.
        m_view->filterOf(others)->flags = 0x1FFF & ~c.category;
        send(c.send);
        EXPECT_EQ(linesOf(all), std::vector<std::string>{c.line});
        EXPECT_EQ(linesOf(only), std::vector<std::string>{c.line});
        // A line filed under the wrong category would show up here and be missing from the list
        // above, so both failures point to the bit rather than to the text.
        EXPECT_EQ(linesOf(others), std::vector<std::string>{});
    }
}

// These overloads take the host database as an additional first argument. Their counterparts
// without it do write a line, as the table above shows, so logging both would report a subcommand
// twice if the host sends both.
TEST_F(EditorReactorLogTest, VariantsNamingTheHostDatabaseWriteNothing) {
    RixUiCrtlHListBox* display = openDisplay();
    AcDbDatabase* a = m_docA->database();
    // All seven calls are made in one go, with the display's filter fully open, so the single
    // count below covers them and no filter can be the reason for the silence.
    send([&](AcEditorReactor* r) {
        r->xrefSubcommandBindItem(a, 0, a->modelSpaceId());
        r->xrefSubcommandAttachItem(a, 0, "a.dwg");
        r->xrefSubcommandOverlayItem(a, 0, "o.dwg");
        r->xrefSubcommandDetachItem(a, 0, a->modelSpaceId());
        r->xrefSubcommandReloadItem(a, 0, a->modelSpaceId());
        r->xrefSubcommandUnloadItem(a, 0, a->modelSpaceId());
        r->cmdIUnkModified("LINE");
    });
    EXPECT_EQ(display->GetCount(), 0);
}

TEST_F(EditorReactorLogTest, DatabasesFollowTheIntegerPreferenceIdsStayDecimal) {
    RixUiCrtlHListBox* display = openDisplay();
    AcDbDatabase* a = m_docA->database();
    const AcDbObjectId id = a->modelSpaceId();
    // The preference is switched between two otherwise equal events. The first line must stay
    // decimal afterwards, which shows that lines already written aren't formatted again.
    RixDwgProbix::instance()->setIntDisplay(RixDwgProbix::kDecimal);
    send([&](AcEditorReactor* r) { r->beginWblock(a, a, id); });
    RixDwgProbix::instance()->setIntDisplay(RixDwgProbix::kHexadecimal);
    send([&](AcEditorReactor* r) { r->beginWblock(a, a, id); });
    const std::string D = dec(reinterpret_cast<long>(a)), H = hex(a), I = dec(static_cast<long>(id.asOldId()));
    EXPECT_EQ(linesOf(display),
              (std::vector<std::string>{"beginWblock (dest = " + D + ", src = " + D + ", blockId = " + I + ")",
                                        "beginWblock (dest = " + H + ", src = " + H + ", blockId = " + I + ")"}));
}

TEST_F(EditorReactorLogTest, EachDisplayShowsWhatItsFilterLetsThrough) {
    RixUiCrtlHListBox* commands = openDisplay();
    RixUiCrtlHListBox* documents = openDisplay();
    // One display takes command events only, the other document events only. The filters belong to
    // the displays, not to the view, so neither setting affects the other list.
    m_view->filterOf(commands)->flags = 0x0001;
    m_view->filterOf(documents)->flags = 0x1000;
    send([](AcEditorReactor* r) { r->commandWillStart("LINE"); });
    // A document event as the host's document manager sends it.
    acDocManagerPtr()->disableDocumentActivation();
    // Disabling writes activation 0 and enabling writes 1. Ending on the enabled state also leaves
    // the host as it was found.
    acDocManagerPtr()->enableDocumentActivation();
    EXPECT_EQ(linesOf(commands), std::vector<std::string>{"commandWillStart 'LINE'"});
    EXPECT_EQ(linesOf(documents), (std::vector<std::string>{"documentActivationModified (activation = 0)",
                                                             "documentActivationModified (activation = 1)"}));
}

TEST_F(EditorReactorLogTest, LoggingLastsUntilTheLastDisplayCloses) {
    RixUiCrtlHListBox* first = openDisplay();
    RixUiCrtlHListBox* second = openDisplay();
    // While at least one display is open, both reactors point to the same view, although they
    // listen to different parts of the host.
    EXPECT_EQ(RixReactors::editor->view(), m_view);
    EXPECT_EQ(RixReactors::document->view(), m_view);
    // Closing one of two displays must not detach the reactors, or the second list would miss the
    // next line.
    closeDisplay(first);
    send([](AcEditorReactor* r) { r->commandWillStart("LINE"); });
    EXPECT_EQ(linesOf(second), std::vector<std::string>{"commandWillStart 'LINE'"});
    // The filter goes with its display, so a pointer obtained from filterOf must not be kept
    // beyond the closing.
    EXPECT_EQ(m_view->filterOf(first), nullptr);

    closeDisplay(second);
    // Only when the last display has closed do the reactors let go of the view, and both must do
    // so.
    EXPECT_EQ(RixReactors::editor->view(), nullptr);
    EXPECT_EQ(RixReactors::document->view(), nullptr);
    // A display opened again gets the lines from then on.
    RixUiCrtlHListBox* third = openDisplay();
    // Only this event is in the new list; the earlier commandWillStart isn't replayed from any
    // store.
    send([](AcEditorReactor* r) { r->commandEnded("LINE"); });
    EXPECT_EQ(linesOf(third), std::vector<std::string>{"commandEnded 'LINE'"});
}

TEST_F(EditorReactorLogTest, ClearEmptiesOneDisplayAndTheFilterCommandChangesNothingYet) {
    RixUiCrtlHListBox* first = openDisplay();
    RixUiCrtlHListBox* second = openDisplay();
    send([](AcEditorReactor* r) { r->lispEnded(); });
    // 267 and 268 are the entries of the context menu's second submenu. The command acts on the
    // window passed along, so 267 empties the first list and leaves the second alone.
    EXPECT_TRUE(m_view->notify(RixAcRxClassView::kMenuCommand, "Editor activity", first, 267));
    EXPECT_EQ(first->GetCount(), 0);
    EXPECT_EQ(linesOf(second), std::vector<std::string>{"lispEnded"});
    // The command counts as handled, since notify returns true, but neither the flags nor the
    // lines may change.
    EXPECT_TRUE(m_view->notify(RixAcRxClassView::kMenuCommand, "Editor activity", second, 268));
    EXPECT_EQ(m_view->filterOf(second)->flags, 0x1FFFu);
    EXPECT_EQ(linesOf(second), std::vector<std::string>{"lispEnded"});
}

TEST_F(EditorReactorLogTest, NewDisplaysStartWithTheSavedFlags) {
    // With nothing saved yet a display starts with 8191, which is 0x1FFF or all thirteen
    // categories. This has to be checked before the setting is written below.
    EXPECT_EQ(m_view->filterOf(openDisplay())->flags, 8191u);
    // The flags are read when a display is opened, so the value must be stored before openDisplay.
    // 0x0101 combines 0x0001 for commands with 0x0100 for system variables.
    AecSettingsStore::application(resourceModuleName())->setInt("EditorReactorFilter", "Flags", 0x0101);
    RixUiCrtlHListBox* display = openDisplay();
    EXPECT_EQ(m_view->filterOf(display)->flags, 0x0101u);
    // The middle event is the one to be held back: lispEnded has category 0x0002, and 0x0002 &
    // 0x0101 is 0.
    send([](AcEditorReactor* r) {
        r->commandWillStart("LINE");
        r->lispEnded();
        r->sysVarWillChange("CLAYER");
    });
    EXPECT_EQ(linesOf(display),
              (std::vector<std::string>{"commandWillStart 'LINE'", "sysVarWillChange (varName = 'CLAYER'"}));
}

TEST_F(EditorReactorLogTest, WindowsThatAreNoListBoxOrGoneGetNothing) {
    CWnd plain;
    // A real window, so it can be added as a display, but not of the list box class that lines are
    // written to.
    ASSERT_TRUE(plain.CreateEx(0, "RixWnd", "plain", WS_CHILD, 0, 0, 10, 10, m_parent.GetSafeHwnd(), nullptr));
    m_view->addWndDisplay(&plain);
    RixUiCrtlHListBox* display = openDisplay();
    // A list box of the view that has no window any more.
    RixUiCrtlHListBox* gone = openDisplay();
    // The object still exists and stays among the view's displays; only its window is gone. The
    // event has to pass over it and still arrive at the display opened before.
    gone->DestroyWindow();
    send([](AcEditorReactor* r) { r->quitAborted(); });
    EXPECT_EQ(linesOf(display), std::vector<std::string>{"quitAborted"});
    // The window object is local to this test, so it must be taken off the view before it goes out
    // of scope, or the view would keep a dangling pointer.
    m_view->removeWndDisplay(&plain);
}

TEST_F(EditorReactorLogTest, NewLinesAreScrolledIntoSight) {
    RixUiCrtlHListBox* display = openDisplay();
    // The list is made small enough that sixty lines can't fit, otherwise nothing would need to
    // scroll.
    display->MoveWindow(0, 0, 200, 100);
    // The counter is captured by value and gives lines with the indexes 0 to 59.
    for (int i = 0; i < 60; ++i) send([i](AcEditorReactor* r) { r->undoSubcommandBegin(i); });
    const int height = display->GetItemHeight(0);
    // The height is a divisor below, so the test has to stop here if it is zero.
    ASSERT_GT(height, 0);
    CRect client;
    display->GetClientRect(&client);
    // Integer division counts only rows that fit completely: a height of 100 with rows of 16 gives
    // 6.
    const int visible = client.Height() / height;
    const int top = display->GetTopIndex();
    EXPECT_GT(top, 0);
    EXPECT_LE(top, 59);
    // Rows top to top + visible - 1 are shown whole, and the row after them may be cut off at the
    // lower edge. With 6 visible rows, a top of 53 is therefore the smallest that passes, since 53
    // + 6 = 59.
    EXPECT_GE(top + visible, 59) << "the last line is below the visible rows";
    // A line in sight does not scroll.
    RixAcEditorReactor::ensureVisible(display, top + 1);
    EXPECT_EQ(display->GetTopIndex(), top);
    // The valid indexes end at 59, so 60 and -1 lie just outside on either side. Both must be
    // ignored and leave the position as it is.
    RixAcEditorReactor::ensureVisible(display, 60);
    RixAcEditorReactor::ensureVisible(display, -1);
    EXPECT_EQ(display->GetTopIndex(), top);
}

TEST_F(EditorReactorLogTest, TheMainWindowHearsOfPickFirstAndClosingWithoutADisplay) {
    // No main window: nothing to tell, nothing written.
    m_docA->setPickfirstSet(AcDbObjectIdArray());
    AcDbObjectIdArray ids;
    ids.append(m_docA->database()->modelSpaceId());
    // The selection goes from empty to one id, so there is a real change to report, yet the
    // counter stays at 0 while no main window is installed.
    m_docA->setPickfirstSet(ids);
    EXPECT_EQ(frame.pickfirstModified, 0);

    installFrame(false);
    // Another id is added so that the set differs from the previous one and the host has a change
    // to announce.
    ids.append(m_docA->database()->blockTableId());
    m_docA->setPickfirstSet(ids);
    EXPECT_EQ(frame.pickfirstModified, 1);
    // No display has been opened in this test, so the main window is told independently of
    // logging. The closing drawing is B while the selection was changed in A, which shows that the
    // database passed on comes from the event.
    send([&](AcEditorReactor* r) { r->beginClose(m_docB->database()); });
    EXPECT_EQ(frame.closing, std::vector<AcDbDatabase*>{m_docB->database()});

    // The frame stays installed but reports that it doesn't exist. The next change of selection
    // must then not be passed on, so the count remains 1.
    frame.exists = false;
    m_docA->setPickfirstSet(AcDbObjectIdArray());
    EXPECT_EQ(frame.pickfirstModified, 1);
}

TEST_F(EditorReactorLogTest, NameTypeAndContextMenu) {
    RixStringArray names;
    EXPECT_TRUE(m_view->getViewNames(names));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_STREQ(names[0].GetString(), "Editor activity");
    EXPECT_EQ(m_view->getViewType(), kEditorActivityView);
    // The number is checked beside the enumerator, so that inserting a value ahead of it in the
    // enumeration doesn't shift the type unnoticed.
    EXPECT_EQ(m_view->getViewType(), 19);

    // The index is an output: it goes in as 0 and must come back as 1.
    int index = 0;
    CMenu* menu = m_view->getContextMenu("Editor activity", index);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(index, 1);
    // A null popup gives an empty vector, so a missing submenu fails the comparison instead of
    // being dereferenced.
    auto ids = [](CMenu* popup) {
        std::vector<UINT> out;
        for (int i = 0; popup && i < popup->GetMenuItemCount(); ++i) out.push_back(popup->GetMenuItemID(i));
        return out;
    };
    EXPECT_EQ(ids(menu->GetSubMenu(0)), (std::vector<UINT>{265, 266}));
    // These are the two ids that the view handles as menu commands for a display, so menu and
    // handler have to be changed together.
    EXPECT_EQ(ids(menu->GetSubMenu(1)), (std::vector<UINT>{267, 268}));
    // getContextMenu hands the menu over to the caller, who has to delete it.
    delete menu;
}

TEST_F(EditorReactorLogTest, AViewThatGoesIsNoLongerDeliveredTo) {
    RixUiCrtlHListBox* display = openDisplay();
    // The display is detached first, so that it outlives the view and can still be inspected
    // afterwards.
    m_view->removeWndDisplay(display);
    // The fixture's members are cleared because this test deletes both objects itself; otherwise
    // they would be left pointing to freed memory.
    m_displays.clear();
    delete m_view;
    m_view = nullptr;
    // Deleting the view must clear it from both reactors, since they remain registered with the
    // host and would otherwise deliver to a deleted object.
    EXPECT_EQ(RixReactors::editor->view(), nullptr);
    EXPECT_EQ(RixReactors::document->view(), nullptr);
    // One event for each reactor, the first through the host's editor and the second directly.
    // Neither may crash, and the surviving list must stay empty.
    send([](AcEditorReactor* r) { r->commandWillStart("LINE"); });
    RixReactors::document->documentActivationModified(true);
    EXPECT_EQ(display->GetCount(), 0);
    delete display;
}

TEST_F(EditorReactorLogTest, NamesTheHostLeavesOutAreWrittenEmpty) {
    RixUiCrtlHListBox* display = openDisplay();
    send([](AcEditorReactor* r) {
        // A null name has to be turned into an empty string before formatting, because building a
        // std::string from null or printing it with %s is undefined.
        r->commandWillStart(nullptr);
        r->sysVarWillChange(nullptr);
    });
    RixReactors::document->documentDestroyed(nullptr);
    // The quotes stay with nothing between them. The lines of both reactors share this list and
    // appear in the order the events were sent.
    EXPECT_EQ(linesOf(display), (std::vector<std::string>{"commandWillStart ''", "sysVarWillChange (varName = ''",
                                                           "documentDestroyed (name = '')"}));
}
