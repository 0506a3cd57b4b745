/*
 * Turns the host editor's notifications into text lines for the open event log. A notification
 * method tests m_view, turns databases, ids and strings into text with the helpers below, and
 * passes a category bit and a printf format to log(). That builds the line and hands it to
 * logLine(), which adds it to the displays whose filter has the bit and scrolls it into sight.
 * beginClose() and pickfirstModified() first call the main window's hooks, whether or not a log is
 * open. The object is registered with acedEditor from its constructor to its destructor.
 */
#include "views/RixAcEditorReactor.h"

#include <cstdarg>

#include "host/ap/AcEditor.h"
#include "host/ge/AcGePoint3d.h"
#include "host/aec/AecRxClassDecorator.h"
#include "views/RixAcDbObjectViewEditorReactor.h"
#include "tools/RixDatabaseTools.h"
#include "core/RixDwgProbix.h"
#include "ui/controls/RixUiCrtlHListBox.h"

// Pairs with ACRX_DECLARE_MEMBERS in the header. The second argument names the direct base class
// and must change with it.
AEC_RX_DEFINE_MEMBERS(RixAcEditorReactor, AcEditorReactor)

namespace {

// A database as the integer display preference writes it.
AecRmCString dbText(const AcDbDatabase* db) {
    // Only the address is formatted and the database itself is not read here, so a database that
    // is closing or about to be destroyed can be written too. A null pointer is formatted as the
    // number 0.
    AecRmCString text;
    RixDatabaseTools::formatInt(reinterpret_cast<long>(db), text, RixDwgProbix::kAsPreferred);
    return text;
}

// Ids are always written in decimal.
AecRmCString idText(const AcDbObjectId& id) {
    // Unlike dbText() this does not follow the display preference, so an id reads the same in
    // lines written before and after the preference changes.
    AecRmCString text;
    RixDatabaseTools::formatIdDecimal(id, text);
    return text;
}

// The host may hand a null name; it is written as an empty one.
const char* str(const char* text) { return text ? text : ""; }

}  // namespace

// From here on the editor can call this object, so acedEditor must be usable when it is created.
// m_view is already null when the body runs, so a notification that comes at once logs nothing.
RixAcEditorReactor::RixAcEditorReactor() { acedEditor->addReactor(this); }

// Without this the editor would go on calling a destroyed object. acedEditor must still be usable
// at this point.
RixAcEditorReactor::~RixAcEditorReactor() { acedEditor->removeReactor(this); }

// Works on the view it is given and not on m_view, as it is static. The text is added as it
// stands, so a percent sign in it has no special meaning here.
void RixAcEditorReactor::logLine(RixAcDbObjectViewEditorReactor* view, const char* text, std::uint32_t category) {
    if (!view) return;
    // A display may close while a line is added, so the count is read anew.
    for (int i = 0; i < view->wndDisplayCount(); ++i) {
        // The cast gives null for a null pointer and for a display of another class. Both are
        // skipped, and so is a list whose window does not exist, as AddString() needs a window.
        auto* list = dynamic_cast<RixUiCrtlHListBox*>(view->wndDisplay(i));
        if (!list || !list->GetSafeHwnd()) continue;
        const RixEditorReactorFilter* filter = view->filterOf(list);
        // The line passes when the filter and the category share a bit: flags 0x0011 let 0x0010
        // through (the result is 0x0010) and hold back 0x0008 (the result is 0). A display without
        // a filter gets no lines.
        if (!filter || !(filter->flags & category)) continue;
        list->AddString(text);
        // The count is taken after the addition: with 12 lines in the list the index is 11. If the
        // list is still empty because the addition failed, the index is -1, which ensureVisible()
        // ignores.
        ensureVisible(list, list->GetCount() - 1);
    }
}

// A null list or an index outside 0 to GetCount() - 1 leaves the list as it is, so callers need
// not check the index themselves.
void RixAcEditorReactor::ensureVisible(CListBox* list, int index) {
    if (!list || index < 0 || index >= list->GetCount()) return;
    const int itemHeight = list->GetItemHeight(index);
    CRect client;
    list->GetClientRect(&client);
    // Without a line height nothing is known to be in sight.
    const int visible = itemHeight > 0 ? client.Height() / itemHeight - 1 : 0;
    if (list->GetTopIndex() + visible < index) {
        int top = index - visible / 2;
        // Keeps the new top between 0 and the line itself. Without a line height visible is 0, so
        // the line becomes the top one.
        if (top < 0 || top > index) top = index;
        list->SetTopIndex(top);
    }
}

// The notification methods test m_view before they call this, so no text is built while no log is
// open; logLine() tests it once more. The arguments must match the format as in printf, so an
// AecRmCString goes in through GetString() and a flag as an int.
void RixAcEditorReactor::log(std::uint32_t category, const char* format, ...) const {
    AecRmCString line;
    va_list args;
    // The second argument must be the last named parameter. va_end() has to run before the
    // function returns, so put no early return between the two.
    va_start(args, format);
    line.FormatV(format, args);
    va_end(args);
    logLine(m_view, line, category);
}

void RixAcEditorReactor::dwgFileOpened(AcDbDatabase* db, char* fileName) {
    // The string that dbText() returns lives until the whole call expression ends, so the pointer
    // from GetString() holds until log() has returned. Keeping that pointer in a variable before
    // the call would leave it dangling.
    if (m_view) log(kDatabaseLife, "dwgFileOpened %s, '%s'", dbText(db).GetString(), str(fileName));
}

void RixAcEditorReactor::initialDwgFileOpenComplete(AcDbDatabase* db) {
    // Goes under kDrawingOpenClose while dwgFileOpened() goes under kDatabaseLife, so a display
    // that has only one of these bits shows only one of the two lines.
    if (m_view) log(kDrawingOpenClose, "initialDwgFileOpenComplete %s", dbText(db).GetString());
}

void RixAcEditorReactor::databaseConstructed(AcDbDatabase* db) {
    if (m_view) log(kDatabaseLife, "databaseConstructed %s", dbText(db).GetString());
}

void RixAcEditorReactor::databaseToBeDestroyed(AcDbDatabase* db) {
    if (m_view) log(kDatabaseLife, "databaseToBeDestroyed %s", dbText(db).GetString());
}

void RixAcEditorReactor::beginSave(AcDbDatabase* db, const char* intendedName) {
    if (m_view) log(kDatabaseLife, "beginSave %s, '%s'", dbText(db).GetString(), str(intendedName));
}

void RixAcEditorReactor::saveComplete(AcDbDatabase* db, const char* actualName) {
    if (m_view) log(kDatabaseLife, "saveComplete %s, '%s'", dbText(db).GetString(), str(actualName));
}

void RixAcEditorReactor::abortSave(AcDbDatabase* db) {
    if (m_view) log(kDatabaseLife, "abortSave %s", dbText(db).GetString());
}

void RixAcEditorReactor::beginDxfIn(AcDbDatabase* db) {
    if (m_view) log(kDxfEvents, "beginDxfIn %s", dbText(db).GetString());
}

void RixAcEditorReactor::abortDxfIn(AcDbDatabase* db) {
    if (m_view) log(kDxfEvents, "abortDxfIn %s", dbText(db).GetString());
}

void RixAcEditorReactor::dxfInComplete(AcDbDatabase* db) {
    if (m_view) log(kDxfEvents, "dxfInComplete %s", dbText(db).GetString());
}

void RixAcEditorReactor::beginDxfOut(AcDbDatabase* db) {
    if (m_view) log(kDxfEvents, "beginDxfOut %s", dbText(db).GetString());
}

void RixAcEditorReactor::abortDxfOut(AcDbDatabase* db) {
    if (m_view) log(kDxfEvents, "abortDxfOut %s", dbText(db).GetString());
}

void RixAcEditorReactor::dxfOutComplete(AcDbDatabase* db) {
    if (m_view) log(kDxfEvents, "dxfOutComplete %s", dbText(db).GetString());
}

void RixAcEditorReactor::beginInsert(AcDbDatabase* to, const AcGeMatrix3d&, AcDbDatabase* from) {
    // The transform is not written out; the dots are literal text in the line. The id mappings in
    // otherInsert() and otherWblock() are treated the same way.
    if (m_view)
        log(kInsertEvents, "beginInsert (dest = %s, xform = '...', from = %s)", dbText(to).GetString(),
            dbText(from).GetString());
}

void RixAcEditorReactor::beginInsert(AcDbDatabase* to, const char* blockName, AcDbDatabase* from) {
    // Both overloads start their line with the same name; the xform or blockName part tells them
    // apart.
    if (m_view)
        log(kInsertEvents, "beginInsert (dest = %s, blockName = '%s', from = %s)", dbText(to).GetString(),
            str(blockName), dbText(from).GetString());
}

void RixAcEditorReactor::otherInsert(AcDbDatabase* to, AcDbIdMapping&, AcDbDatabase* from) {
    if (m_view)
        log(kInsertEvents, "otherInsert (dest = %s, idMap = '...', from = %s)", dbText(to).GetString(),
            dbText(from).GetString());
}

void RixAcEditorReactor::abortInsert(AcDbDatabase* to) {
    if (m_view) log(kInsertEvents, "abortInsert (dest = %s)", dbText(to).GetString());
}

void RixAcEditorReactor::endInsert(AcDbDatabase* to) {
    if (m_view) log(kInsertEvents, "endInsert (dest = %s)", dbText(to).GetString());
}

void RixAcEditorReactor::wblockNotice(AcDbDatabase* db) {
    if (m_view) log(kWblockEvents, "wblockNotice (database = %s)", dbText(db).GetString());
}

void RixAcEditorReactor::beginWblock(AcDbDatabase* to, AcDbDatabase* from) {
    if (m_view)
        log(kWblockEvents, "beginWblock (dest = %s, src = %s)", dbText(to).GetString(), dbText(from).GetString());
}

void RixAcEditorReactor::beginWblock(AcDbDatabase* to, AcDbDatabase* from, AcDbObjectId blockId) {
    if (m_view)
        log(kWblockEvents, "beginWblock (dest = %s, src = %s, blockId = %s)", dbText(to).GetString(),
            dbText(from).GetString(), idText(blockId).GetString());
}

void RixAcEditorReactor::beginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcGePoint3d*& insertionPoint) {
    // The point arrives as a reference to a pointer that can be null, so it is tested before its
    // coordinates are read. The format %12.6lg keeps six significant digits in a field at least 12
    // wide: 1234567 is written as 1.23457e+06.
    if (!m_view) return;
    if (insertionPoint)
        log(kWblockEvents, "beginWblock (dest = %s, src = %s, pt = (%12.6lg, %12.6lg, %12.6lg))",
            dbText(to).GetString(), dbText(from).GetString(), insertionPoint->x, insertionPoint->y,
            insertionPoint->z);
    else
        log(kWblockEvents, "beginWblock (dest = %s, src = %s, pt = (NULL))", dbText(to).GetString(),
            dbText(from).GetString());
}

void RixAcEditorReactor::otherWblock(AcDbDatabase* to, AcDbIdMapping&, AcDbDatabase* from) {
    if (m_view)
        log(kWblockEvents, "otherWblock (dest = %s, idMapping = '...', src = %s)", dbText(to).GetString(),
            dbText(from).GetString());
}

void RixAcEditorReactor::abortWblock(AcDbDatabase* to) {
    if (m_view) log(kWblockEvents, "abortWblock (dest = %s)", dbText(to).GetString());
}

void RixAcEditorReactor::endWblock(AcDbDatabase* to) {
    if (m_view) log(kWblockEvents, "endWblock (dest = %s)", dbText(to).GetString());
}

void RixAcEditorReactor::beginWblockObjects(AcDbDatabase* from, AcDbIdMapping&) {
    if (m_view) log(kWblockEvents, "beginWblockObjects (from = %s)", dbText(from).GetString());
}

void RixAcEditorReactor::beginDeepClone(AcDbDatabase* to, AcDbIdMapping&) {
    if (m_view) log(kDeepCloneEvents, "beginDeepClone (dest = %s)", dbText(to).GetString());
}

void RixAcEditorReactor::beginDeepCloneXlation(AcDbIdMapping&, Acad::ErrorStatus*) {
    // Neither the mapping nor the status is touched, so logging does not alter what the host
    // passed in. The line has no database, as the host names none in this call.
    if (m_view) log(kDeepCloneEvents, "beginDeepCloneXlation");
}

void RixAcEditorReactor::abortDeepClone(AcDbIdMapping&) {
    if (m_view) log(kDeepCloneEvents, "abortDeepClone");
}

void RixAcEditorReactor::endDeepClone(AcDbIdMapping&) {
    if (m_view) log(kDeepCloneEvents, "endDeepClone");
}

void RixAcEditorReactor::partialOpenNotice(AcDbDatabase* db) {
    if (m_view) log(kDrawingOpenClose, "partialOpenNotice (database = %s)", dbText(db).GetString());
}

void RixAcEditorReactor::unknownCommand(const char* cmdStr, AcDbVoidPtrArray*) {
    // The argument array is left out of the line. The command name goes through str() because a
    // null pointer for %s is undefined in C.
    if (m_view) log(kCommandEvents, "unknownCommand '%s'", str(cmdStr));
}

void RixAcEditorReactor::commandWillStart(const char* cmdStr) {
    if (m_view) log(kCommandEvents, "commandWillStart '%s'", str(cmdStr));
}

void RixAcEditorReactor::commandEnded(const char* cmdStr) {
    if (m_view) log(kCommandEvents, "commandEnded '%s'", str(cmdStr));
}

void RixAcEditorReactor::commandCancelled(const char* cmdStr) {
    if (m_view) log(kCommandEvents, "commandCancelled '%s'", str(cmdStr));
}

void RixAcEditorReactor::commandFailed(const char* cmdStr) {
    if (m_view) log(kCommandEvents, "commandFailed '%s'", str(cmdStr));
}

void RixAcEditorReactor::lispWillStart(const char* firstLine) {
    if (m_view) log(kLispEvents, "lispWillStart '%s'", str(firstLine));
}

void RixAcEditorReactor::lispEnded() {
    if (m_view) log(kLispEvents, "lispEnded");
}

void RixAcEditorReactor::lispCancelled() {
    if (m_view) log(kLispEvents, "lispCancelled");
}

void RixAcEditorReactor::beginClose(AcDbDatabase* db) {
    const RixDwgProbix::FrameHooks& frame = RixDwgProbix::frameHooks();
    // The tests run from left to right: is there a hook to ask about the frame, does the frame
    // exist, is there a hook for closing. The order matters, as calling an empty hook would crash.
    // This runs with no log open too, because the main window has to hear of the closing drawing
    // either way.
    if (frame.frameExists && frame.frameExists() && frame.dwgFileClosing) frame.dwgFileClosing(db);
    // m_view is read after the hook has returned, so if the hook leads to setView(nullptr), no
    // line is written.
    if (m_view) log(kDrawingOpenClose, "beginClose %s", dbText(db).GetString());
}

void RixAcEditorReactor::beginDwgOpen(char* fileName) {
    if (m_view) log(kDrawingOpenClose, "beginDwgOpen '%s'", str(fileName));
}

void RixAcEditorReactor::endDwgOpen(const char* fileName) {
    if (m_view) log(kDrawingOpenClose, "endDwgOpen '%s'", str(fileName));
}

void RixAcEditorReactor::sysVarChanged(const char* varName, Adesk::Boolean success) {
    // The conversion to 1 or 0 gives %d a plain int and writes any nonzero value as 1.
    if (m_view) log(kSysVarEvents, "sysVarChanged (varName = '%s', success = %d)", str(varName), success ? 1 : 0);
}

void RixAcEditorReactor::sysVarWillChange(const char* varName) {
    if (m_view) log(kSysVarEvents, "sysVarWillChange (varName = '%s'", str(varName));
}

void RixAcEditorReactor::beginAttach(AcDbDatabase* to, const char* name, AcDbDatabase* from) {
    if (m_view)
        log(kXrefEvents, "beginAttach (dest = %s, name = '%s', from = %s", dbText(to).GetString(), str(name),
            dbText(from).GetString());
}

void RixAcEditorReactor::otherAttach(AcDbDatabase* to, AcDbDatabase* from) {
    if (m_view)
        log(kXrefEvents, "otherAttach (dest = %s, from = %s", dbText(to).GetString(), dbText(from).GetString());
}

void RixAcEditorReactor::abortAttach(AcDbDatabase* from) {
    if (m_view) log(kXrefEvents, "abortAttach (from = %s)", dbText(from).GetString());
}

void RixAcEditorReactor::endAttach(AcDbDatabase* to) {
    if (m_view) log(kXrefEvents, "endAttach (dest = %s)", dbText(to).GetString());
}

void RixAcEditorReactor::redirected(AcDbObjectId newId, AcDbObjectId oldId) {
    if (m_view)
        log(kXrefEvents, "redirected (newId = %s, oldId = %s", idText(newId).GetString(), idText(oldId).GetString());
}

void RixAcEditorReactor::comandeered(AcDbDatabase* to, AcDbObjectId id, AcDbDatabase* from) {
    if (m_view)
        log(kXrefEvents, "comandeered (dest = %s, id = %s, from = %s", dbText(to).GetString(),
            idText(id).GetString(), dbText(from).GetString());
}

void RixAcEditorReactor::beginRestore(AcDbDatabase* to, const char*, AcDbDatabase* from) {
    // The name the host passes is not part of this line, unlike in beginAttach().
    if (m_view)
        log(kXrefEvents, "beginRestore (dest = %s, from = %s", dbText(to).GetString(), dbText(from).GetString());
}

void RixAcEditorReactor::abortRestore(AcDbDatabase* to) {
    if (m_view) log(kXrefEvents, "abortRestore (dest = %s)", dbText(to).GetString());
}

void RixAcEditorReactor::endRestore(AcDbDatabase* to) {
    if (m_view) log(kXrefEvents, "endRestore (dest = %s)", dbText(to).GetString());
}

void RixAcEditorReactor::xrefSubcommandPathItem(int activity, AcDbObjectId blockId, const char* newPath) {
    // The activity code is written as the bare number the host passes, here and in the other xref
    // and undo subcommand methods.
    if (m_view)
        log(kXrefEvents, "xrefSubcommandPathItem (activity = %d, blockId = %s, newPath = '%s')", activity,
            idText(blockId).GetString(), str(newPath));
}

void RixAcEditorReactor::undoSubcommandAuto(int activity, Adesk::Boolean state) {
    if (m_view) log(kUndoEvents, "undoSubcommandAuto (activity = %d, state = %d)", activity, state ? 1 : 0);
}

void RixAcEditorReactor::undoSubcommandControl(int activity, int option) {
    if (m_view) log(kUndoEvents, "undoSubcommandControl (activity = %d, option = %d)", activity, option);
}

void RixAcEditorReactor::undoSubcommandBegin(int activity) {
    if (m_view) log(kUndoEvents, "undoSubcommandBegin (activity = %d)", activity);
}

void RixAcEditorReactor::undoSubcommandEnd(int activity) {
    if (m_view) log(kUndoEvents, "undoSubcommandEnd (activity = %d)", activity);
}

void RixAcEditorReactor::undoSubcommandMark(int activity) {
    if (m_view) log(kUndoEvents, "undoSubcommandMark (activity = %d)", activity);
}

void RixAcEditorReactor::undoSubcommandBack(int activity) {
    if (m_view) log(kUndoEvents, "undoSubcommandBack (activity = %d)", activity);
}

void RixAcEditorReactor::undoSubcommandNumber(int activity, int num) {
    if (m_view) log(kUndoEvents, "undoSubcommandNumber (activity = %d, num = %d)", activity, num);
}

void RixAcEditorReactor::pickfirstModified() {
    const RixDwgProbix::FrameHooks& frame = RixDwgProbix::frameHooks();
    // The same guarded call as in beginClose(): the main window hears of the changed selection
    // before the line is logged, and also when no log is open.
    if (frame.frameExists && frame.frameExists() && frame.pickfirstModified) frame.pickfirstModified();
    if (m_view) log(kOtherEvents, "pickfirstModified");
}

void RixAcEditorReactor::layoutSwitched(const char* newLayoutName) {
    if (m_view) log(kOtherEvents, "layoutSwitched (new layout = '%s'", str(newLayoutName));
}

void RixAcEditorReactor::docFrameMovedOrResized(long hwndDocFrame, bool moved) {
    // The cast matches %08x, which reads an unsigned int. The handle is padded with zeros to eight
    // hexadecimal digits: 0x1A2B4 is written as 0001a2b4.
    if (m_view)
        log(kOtherEvents, "docFrameMovedOrResized (hwndDocFrame = %08x, moved = %d",
            static_cast<unsigned>(hwndDocFrame), moved ? 1 : 0);
}

void RixAcEditorReactor::mainFrameMovedOrResized(long hwndMainFrame, bool moved) {
    if (m_view)
        log(kOtherEvents, "mainFrameMovedOrResized (hwndMainFrame = %08x, moved = %d",
            static_cast<unsigned>(hwndMainFrame), moved ? 1 : 0);
}

void RixAcEditorReactor::beginDoubleClick(const AcGePoint3d& clickPoint) {
    // Eight significant digits here against six in beginWblock(), so 1234567 is written in full
    // and not in exponent form.
    if (m_view)
        log(kOtherEvents, "beginDoubleClick (clickPoint = (%12.8lg, %12.8lg, %12.8lg))", clickPoint.x, clickPoint.y,
            clickPoint.z);
}

void RixAcEditorReactor::beginRightClick(const AcGePoint3d& clickPoint) {
    if (m_view)
        log(kOtherEvents, "beginRightClick (clickPoint = (%12.8lg, %12.8lg, %12.8lg))", clickPoint.x, clickPoint.y,
            clickPoint.z);
}

void RixAcEditorReactor::toolbarBitmapSizeWillChange(Adesk::Boolean large) {
    if (m_view) log(kOtherEvents, "toolbarBitmapSizeWillChange (large = %d)", large ? 1 : 0);
}

void RixAcEditorReactor::toolbarBitmapSizeChanged(Adesk::Boolean large) {
    if (m_view) log(kOtherEvents, "toolbarBitmapSizeChanged (large = %d)", large ? 1 : 0);
}

void RixAcEditorReactor::objectsLazyLoaded(const AcDbObjectIdArray&) {
    // Filed with opening and closing drawings, so a display without kDrawingOpenClose does not
    // show it. The ids are not listed, which keeps the line short however many objects were
    // loaded.
    if (m_view) log(kDrawingOpenClose, "objectsLazyLoaded (...)");
}

void RixAcEditorReactor::beginQuit() {
    if (m_view) log(kOtherEvents, "beginQuit");
}

void RixAcEditorReactor::quitAborted() {
    if (m_view) log(kOtherEvents, "quitAborted");
}

void RixAcEditorReactor::quitWillStart() {
    if (m_view) log(kOtherEvents, "quitWillStart");
}

void RixAcEditorReactor::modelessOperationWillStart(const char* contextStr) {
    if (m_view) log(kOtherEvents, "modelessOperationWillStart (context = '%s'", str(contextStr));
}

void RixAcEditorReactor::modelessOperationEnded(const char* contextStr) {
    if (m_view) log(kOtherEvents, "modelessOperationEnded (context = '%s'", str(contextStr));
}

void RixAcEditorReactor::xrefSubcommandBindItem(int activity, AcDbObjectId blockId) {
    // The bind, detach, reload and unload lines name their item by block id; the attach and
    // overlay lines name it by path.
    if (m_view)
        log(kXrefEvents, "xrefSubcommandBindItem (activity = %d, blockId = %s)", activity, idText(blockId).GetString());
}

void RixAcEditorReactor::xrefSubcommandAttachItem(int activity, const char* path) {
    if (m_view) log(kXrefEvents, "xrefSubcommandAttachItem (activity = %d, path = '%s')", activity, str(path));
}

void RixAcEditorReactor::xrefSubcommandOverlayItem(int activity, const char* path) {
    if (m_view) log(kXrefEvents, "xrefSubcommandOverlayItem (activity = %d, path = '%s')", activity, str(path));
}

void RixAcEditorReactor::xrefSubcommandDetachItem(int activity, AcDbObjectId blockId) {
    if (m_view)
        log(kXrefEvents, "xrefSubcommandDetachItem (activity = %d, blockId = %s)", activity,
            idText(blockId).GetString());
}

void RixAcEditorReactor::xrefSubcommandReloadItem(int activity, AcDbObjectId blockId) {
    if (m_view)
        log(kXrefEvents, "xrefSubcommandReloadItem (activity = %d, blockId = %s)", activity,
            idText(blockId).GetString());
}

void RixAcEditorReactor::xrefSubcommandUnloadItem(int activity, AcDbObjectId blockId) {
    if (m_view)
        log(kXrefEvents, "xrefSubcommandUnloadItem (activity = %d, blockId = %s)", activity,
            idText(blockId).GetString());
}
