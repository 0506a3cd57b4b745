/*
 * Declares the interface through which code listens to the editor: derive from the class, override
 * what is needed and hand the object to AcEditor::addReactor. Many events come as a sequence, with
 * a begin or will-start call and then an ended, cancelled, failed or aborted one, so an override
 * that keeps state between them must handle the unhappy endings too. The order and signatures of
 * the virtual functions fix the binary layout, so a separately built module has to be compiled
 * against the same declarations as the host.
 */
#pragma once
#include "host/db/core/AcArray.h"
#include "host/ap/AcRxEventReactor.h"

// Told of what happens in the editor: commands, LISP, drawings closing,
// system variables, xrefs, undo, clicks, quitting. Every notification does
// nothing unless overridden.
class AcEditorReactor : public AcRxEventReactor {
    ACRX_DECLARE_MEMBERS(AcEditorReactor)
public:
    // The activity argument of the xref and undo subcommand notifications.
    enum SubcommandActivity { kSubcommandWillStart = 0, kSubcommandEnded = 1 };
    // The option of undoSubcommandControl.
    enum UndoControlOption { kUndoControlNone = 0, kUndoControlOne = 1, kUndoControlAll = 2 };

    // Overloads and near matches are easy to get wrong in this long list; marking an override with
    // the override keyword makes the compiler reject a signature that differs.
    virtual void unknownCommand(const char* cmdStr, AcDbVoidPtrArray* al);
    virtual void commandWillStart(const char* cmdStr);
    virtual void commandEnded(const char* cmdStr);
    virtual void commandCancelled(const char* cmdStr);
    virtual void commandFailed(const char* cmdStr);
    virtual void lispWillStart(const char* firstLine);
    virtual void lispEnded();
    virtual void lispCancelled();
    virtual void beginClose(AcDbDatabase* db);
    virtual void beginDwgOpen(char* fileName);
    virtual void endDwgOpen(const char* fileName);
    // Unlike sysVarWillChange, this call carries a success flag, so being called does not by
    // itself mean that the variable has a new value.
    virtual void sysVarChanged(const char* varName, Adesk::Boolean success);
    virtual void sysVarWillChange(const char* varName);
    virtual void beginAttach(AcDbDatabase* to, const char* name, AcDbDatabase* from);
    virtual void otherAttach(AcDbDatabase* to, AcDbDatabase* from);
    // The database handed over here is the one attached from, whereas endAttach gets the one
    // attached to; state kept per database since beginAttach must be looked up accordingly.
    virtual void abortAttach(AcDbDatabase* from);
    virtual void endAttach(AcDbDatabase* to);
    // The new id comes first and the old one second; both have the same type, so the compiler will
    // not notice a swap.
    virtual void redirected(AcDbObjectId newId, AcDbObjectId oldId);
    virtual void comandeered(AcDbDatabase* to, AcDbObjectId id, AcDbDatabase* from);
    virtual void beginRestore(AcDbDatabase* to, const char* name, AcDbDatabase* from);
    virtual void abortRestore(AcDbDatabase* to);
    virtual void endRestore(AcDbDatabase* to);
    virtual void xrefSubcommandBindItem(AcDbDatabase* host, int activity, AcDbObjectId blockId);
    virtual void xrefSubcommandAttachItem(AcDbDatabase* host, int activity, const char* path);
    virtual void xrefSubcommandOverlayItem(AcDbDatabase* host, int activity, const char* path);
    virtual void xrefSubcommandDetachItem(AcDbDatabase* host, int activity, AcDbObjectId blockId);
    // Has no database argument and, unlike the other xref subcommands here, no second overload.
    virtual void xrefSubcommandPathItem(int activity, AcDbObjectId blockId, const char* newPath);
    virtual void xrefSubcommandReloadItem(AcDbDatabase* host, int activity, AcDbObjectId blockId);
    virtual void xrefSubcommandUnloadItem(AcDbDatabase* host, int activity, AcDbObjectId blockId);
    virtual void undoSubcommandAuto(int activity, Adesk::Boolean state);
    // Both arguments are plain ints: activity takes SubcommandActivity values and option takes
    // UndoControlOption values, so 1 means ended in the first and kUndoControlOne in the second.
    virtual void undoSubcommandControl(int activity, int option);
    virtual void undoSubcommandBegin(int activity);
    virtual void undoSubcommandEnd(int activity);
    virtual void undoSubcommandMark(int activity);
    virtual void undoSubcommandBack(int activity);
    virtual void undoSubcommandNumber(int activity, int num);
    virtual void pickfirstModified();
    virtual void layoutSwitched(const char* newLayoutName);
    virtual void docFrameMovedOrResized(long hwndDocFrame, bool moved);
    virtual void mainFrameMovedOrResized(long hwndMainFrame, bool moved);
    virtual void beginDoubleClick(const AcGePoint3d& clickPoint);
    virtual void beginRightClick(const AcGePoint3d& clickPoint);
    virtual void toolbarBitmapSizeWillChange(Adesk::Boolean large);
    virtual void toolbarBitmapSizeChanged(Adesk::Boolean large);
    virtual void objectsLazyLoaded(const AcDbObjectIdArray& idArray);
    virtual void beginQuit();
    virtual void quitAborted();
    virtual void quitWillStart();
    virtual void modelessOperationWillStart(const char* contextStr);
    virtual void modelessOperationEnded(const char* contextStr);
    virtual void cmdIUnkModified(const char* strCommand);
    // From here on come forms of the xref notifications without the host database, told apart from
    // those above by their argument count.
    virtual void xrefSubcommandBindItem(int activity, AcDbObjectId blockId);
    virtual void xrefSubcommandAttachItem(int activity, const char* path);
    virtual void xrefSubcommandOverlayItem(int activity, const char* path);
    virtual void xrefSubcommandDetachItem(int activity, AcDbObjectId blockId);
    virtual void xrefSubcommandReloadItem(int activity, AcDbObjectId blockId);
    virtual void xrefSubcommandUnloadItem(int activity, AcDbObjectId blockId);

protected:
    // Called from beginQuit: the quit is abandoned (quitAborted follows).
    void veto();
};
