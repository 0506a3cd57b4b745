/*
 * Declares the link between the host editor's notifications and the editor event log. The host
 * calls the overridden methods; each of them sends one line with one Category bit through log() to
 * the view given to setView(). The same bits make up the flags of a display's filter, so the enum
 * is shared by the code that writes lines and the code that selects them. To handle another
 * notification, override it here, choose its bit, and log it only while m_view is set.
 */
#pragma once
#include <cstdint>

#include "host/ap/AcEditorReactor.h"

class CListBox;
class RixAcDbObjectViewEditorReactor;

// Writes one line per editor notification into the displays of the editor
// event log, for the displays whose filter has the notification's category.
// It also tells the main window, whether or not a log is open, when the
// pick-first set changes and when a drawing begins to close. It adds itself
// to the host editor while it lives.
class RixAcEditorReactor : public AcEditorReactor {
    // Declares the runtime class members that AEC_RX_DEFINE_MEMBERS defines in the .cpp file.
    ACRX_DECLARE_MEMBERS(RixAcEditorReactor)
public:
    // The categories of the editor log, one bit each.
    enum Category : std::uint32_t {
        // Each value must stay a single bit, as logLine() tests it against the filter's flags with
        // a bitwise and. Filters combine them with or: commands and Lisp together are 0x0001 |
        // 0x0002 = 0x0003.
        kCommandEvents = 0x0001,
        kLispEvents = 0x0002,
        kDxfEvents = 0x0004,
        // Also covers partial opening and lazily loaded objects.
        kDrawingOpenClose = 0x0008,
        // Covers saving and dwgFileOpened() besides the creation and destruction of databases.
        kDatabaseLife = 0x0010,
        kInsertEvents = 0x0020,
        kWblockEvents = 0x0040,
        kDeepCloneEvents = 0x0080,
        kSysVarEvents = 0x0100,
        kXrefEvents = 0x0200,
        kUndoEvents = 0x0400,
        kOtherEvents = 0x0800,
        // The highest bit in use. A new category would take 0x2000, so that it overlaps none of
        // the others.
        kDocumentEvents = 0x1000
    };

    // Registers the object with the editor, so creating one is enough to start receiving
    // notifications.
    RixAcEditorReactor();
    ~RixAcEditorReactor() override;
    // A copy would skip the addReactor() call of the constructor, yet its destructor would still
    // call removeReactor(). So the object cannot be copied or assigned.
    RixAcEditorReactor(const RixAcEditorReactor&) = delete;
    RixAcEditorReactor& operator=(const RixAcEditorReactor&) = delete;

    // The log whose displays get the lines; null while none is open.
    RixAcDbObjectViewEditorReactor* view() const { return m_view; }
    // The view is not owned and is not deleted here. Pass null before the view is destroyed, as
    // the next notification would otherwise use a dead pointer.
    void setView(RixAcDbObjectViewEditorReactor* view) { m_view = view; }

    // Adds `text` to every list-box display of `view` whose filter has
    // `category`, and scrolls it into sight.
    static void logLine(RixAcDbObjectViewEditorReactor* view, const char* text, std::uint32_t category);
    // Scrolls line `index` into the middle of the list unless it is in sight.
    static void ensureVisible(CListBox* list, int index);

    void dwgFileOpened(AcDbDatabase* db, char* fileName) override;
    void initialDwgFileOpenComplete(AcDbDatabase* db) override;
    void databaseConstructed(AcDbDatabase* db) override;
    void databaseToBeDestroyed(AcDbDatabase* db) override;
    void beginSave(AcDbDatabase* db, const char* intendedName) override;
    void saveComplete(AcDbDatabase* db, const char* actualName) override;
    void abortSave(AcDbDatabase* db) override;
    void beginDxfIn(AcDbDatabase* db) override;
    void abortDxfIn(AcDbDatabase* db) override;
    void dxfInComplete(AcDbDatabase* db) override;
    void beginDxfOut(AcDbDatabase* db) override;
    void abortDxfOut(AcDbDatabase* db) override;
    void dxfOutComplete(AcDbDatabase* db) override;
    // The two overloads differ in their second parameter, a transform or a block name, and both
    // log under kInsertEvents.
    void beginInsert(AcDbDatabase* to, const AcGeMatrix3d& xform, AcDbDatabase* from) override;
    void beginInsert(AcDbDatabase* to, const char* blockName, AcDbDatabase* from) override;
    void otherInsert(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from) override;
    void abortInsert(AcDbDatabase* to) override;
    void endInsert(AcDbDatabase* to) override;
    void wblockNotice(AcDbDatabase* db) override;
    // Three overloads, for a call without further data, with a block id, and with an insertion
    // point that may be null. All log under kWblockEvents.
    void beginWblock(AcDbDatabase* to, AcDbDatabase* from) override;
    void beginWblock(AcDbDatabase* to, AcDbDatabase* from, AcDbObjectId blockId) override;
    void beginWblock(AcDbDatabase* to, AcDbDatabase* from, const AcGePoint3d*& insertionPoint) override;
    void otherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from) override;
    void abortWblock(AcDbDatabase* to) override;
    void endWblock(AcDbDatabase* to) override;
    void beginWblockObjects(AcDbDatabase* from, AcDbIdMapping& idMap) override;
    void beginDeepClone(AcDbDatabase* to, AcDbIdMapping& idMap) override;
    void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) override;
    void abortDeepClone(AcDbIdMapping& idMap) override;
    void endDeepClone(AcDbIdMapping& idMap) override;
    void partialOpenNotice(AcDbDatabase* db) override;

    void unknownCommand(const char* cmdStr, AcDbVoidPtrArray* al) override;
    void commandWillStart(const char* cmdStr) override;
    void commandEnded(const char* cmdStr) override;
    void commandCancelled(const char* cmdStr) override;
    void commandFailed(const char* cmdStr) override;
    void lispWillStart(const char* firstLine) override;
    void lispEnded() override;
    void lispCancelled() override;
    // Does more than log: it also passes the database to the main window's closing hook, as
    // pickfirstModified() passes on its own event.
    void beginClose(AcDbDatabase* db) override;
    void beginDwgOpen(char* fileName) override;
    void endDwgOpen(const char* fileName) override;
    void sysVarChanged(const char* varName, Adesk::Boolean success) override;
    void sysVarWillChange(const char* varName) override;
    void beginAttach(AcDbDatabase* to, const char* name, AcDbDatabase* from) override;
    void otherAttach(AcDbDatabase* to, AcDbDatabase* from) override;
    void abortAttach(AcDbDatabase* from) override;
    void endAttach(AcDbDatabase* to) override;
    void redirected(AcDbObjectId newId, AcDbObjectId oldId) override;
    void comandeered(AcDbDatabase* to, AcDbObjectId id, AcDbDatabase* from) override;
    void beginRestore(AcDbDatabase* to, const char* name, AcDbDatabase* from) override;
    void abortRestore(AcDbDatabase* to) override;
    void endRestore(AcDbDatabase* to) override;
    void xrefSubcommandPathItem(int activity, AcDbObjectId blockId, const char* newPath) override;
    void undoSubcommandAuto(int activity, Adesk::Boolean state) override;
    void undoSubcommandControl(int activity, int option) override;
    void undoSubcommandBegin(int activity) override;
    void undoSubcommandEnd(int activity) override;
    void undoSubcommandMark(int activity) override;
    void undoSubcommandBack(int activity) override;
    void undoSubcommandNumber(int activity, int num) override;
    void pickfirstModified() override;
    void layoutSwitched(const char* newLayoutName) override;
    void docFrameMovedOrResized(long hwndDocFrame, bool moved) override;
    void mainFrameMovedOrResized(long hwndMainFrame, bool moved) override;
    void beginDoubleClick(const AcGePoint3d& clickPoint) override;
    void beginRightClick(const AcGePoint3d& clickPoint) override;
    void toolbarBitmapSizeWillChange(Adesk::Boolean large) override;
    void toolbarBitmapSizeChanged(Adesk::Boolean large) override;
    void objectsLazyLoaded(const AcDbObjectIdArray& idArray) override;
    void beginQuit() override;
    void quitAborted() override;
    void quitWillStart() override;
    void modelessOperationWillStart(const char* contextStr) override;
    void modelessOperationEnded(const char* contextStr) override;
    // The variants that name the host database keep the base behaviour.
    using AcEditorReactor::xrefSubcommandAttachItem;
    using AcEditorReactor::xrefSubcommandBindItem;
    using AcEditorReactor::xrefSubcommandDetachItem;
    using AcEditorReactor::xrefSubcommandOverlayItem;
    using AcEditorReactor::xrefSubcommandReloadItem;
    using AcEditorReactor::xrefSubcommandUnloadItem;
    // Overriding one overload hides the base class's other overloads of that name. The using lines
    // above keep those callable through this class, so a further override of this kind needs its
    // own using line.
    void xrefSubcommandBindItem(int activity, AcDbObjectId blockId) override;
    void xrefSubcommandAttachItem(int activity, const char* path) override;
    void xrefSubcommandOverlayItem(int activity, const char* path) override;
    void xrefSubcommandDetachItem(int activity, AcDbObjectId blockId) override;
    void xrefSubcommandReloadItem(int activity, AcDbObjectId blockId) override;
    void xrefSubcommandUnloadItem(int activity, AcDbObjectId blockId) override;

private:
    // The attribute lets the compiler check the arguments against the format. The hidden this
    // pointer counts as the first parameter, so the format is number 3 and the variable arguments
    // start at 4.
    void log(std::uint32_t category, const char* format, ...) const __attribute__((format(printf, 3, 4)));

    // Starts out null, so until setView() is called notifications write no lines, though the main
    // window's hooks still run.
    RixAcDbObjectViewEditorReactor* m_view = nullptr;
};
