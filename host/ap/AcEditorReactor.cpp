/*
 * Gives the notifications of two reactor classes their empty default bodies, so a derived reactor
 * overrides just the events it cares about and ignores the others. AcEditor::send reaches these
 * functions by virtual call through an AcEditorReactor pointer, which serves for the database
 * events of the base class as well as for the editor's own. The one function here with an effect
 * is veto, which raises a flag in the editor that sendBeginQuit reads once its round of beginQuit
 * calls is over.
 */
#include "host/ap/AcEditorReactor.h"

#include "host/ap/AcEditor.h"
#include "host/rx/AcRxClass.h"

// The second argument names the parent class, so the run-time class chain follows the C++ one:
// AcEditorReactor, then AcRxEventReactor, then AcRxObject. Keep it in step if a base class
// changes.
ACRX_DEFINE_MEMBERS(AcRxEventReactor, AcRxObject)
ACRX_DEFINE_MEMBERS(AcEditorReactor, AcRxEventReactor)

void AcRxEventReactor::dwgFileOpened(AcDbDatabase*, char*) {}
void AcRxEventReactor::initialDwgFileOpenComplete(AcDbDatabase*) {}
void AcRxEventReactor::databaseConstructed(AcDbDatabase*) {}
void AcRxEventReactor::databaseToBeDestroyed(AcDbDatabase*) {}
void AcRxEventReactor::beginSave(AcDbDatabase*, const char*) {}
void AcRxEventReactor::saveComplete(AcDbDatabase*, const char*) {}
void AcRxEventReactor::abortSave(AcDbDatabase*) {}
void AcRxEventReactor::beginDxfIn(AcDbDatabase*) {}
void AcRxEventReactor::abortDxfIn(AcDbDatabase*) {}
void AcRxEventReactor::dxfInComplete(AcDbDatabase*) {}
void AcRxEventReactor::beginDxfOut(AcDbDatabase*) {}
void AcRxEventReactor::abortDxfOut(AcDbDatabase*) {}
void AcRxEventReactor::dxfOutComplete(AcDbDatabase*) {}
// The two beginInsert overloads differ in the middle argument alone, a matrix or a name. A class
// that overrides one hides the other from calls made through its own type, though a call through
// the base class still reaches both.
void AcRxEventReactor::beginInsert(AcDbDatabase*, const AcGeMatrix3d&, AcDbDatabase*) {}
void AcRxEventReactor::beginInsert(AcDbDatabase*, const char*, AcDbDatabase*) {}
void AcRxEventReactor::otherInsert(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) {}
void AcRxEventReactor::abortInsert(AcDbDatabase*) {}
void AcRxEventReactor::endInsert(AcDbDatabase*) {}
void AcRxEventReactor::wblockNotice(AcDbDatabase*) {}
void AcRxEventReactor::beginWblock(AcDbDatabase*, AcDbDatabase*) {}
void AcRxEventReactor::beginWblock(AcDbDatabase*, AcDbDatabase*, AcDbObjectId) {}
// The point comes as a reference to a pointer, and an override has to repeat that type exactly;
// with a plain const AcGePoint3d* it would be a new function that the notification never reaches.
void AcRxEventReactor::beginWblock(AcDbDatabase*, AcDbDatabase*, const AcGePoint3d*&) {}
void AcRxEventReactor::otherWblock(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) {}
void AcRxEventReactor::abortWblock(AcDbDatabase*) {}
void AcRxEventReactor::endWblock(AcDbDatabase*) {}
void AcRxEventReactor::beginWblockObjects(AcDbDatabase*, AcDbIdMapping&) {}
void AcRxEventReactor::beginDeepClone(AcDbDatabase*, AcDbIdMapping&) {}
// The status is passed by pointer, so an override can write to it; this default leaves it as the
// caller set it.
void AcRxEventReactor::beginDeepCloneXlation(AcDbIdMapping&, Acad::ErrorStatus*) {}
void AcRxEventReactor::abortDeepClone(AcDbIdMapping&) {}
void AcRxEventReactor::endDeepClone(AcDbIdMapping&) {}
void AcRxEventReactor::partialOpenNotice(AcDbDatabase*) {}

void AcEditorReactor::unknownCommand(const char*, AcDbVoidPtrArray*) {}
void AcEditorReactor::commandWillStart(const char*) {}
void AcEditorReactor::commandEnded(const char*) {}
void AcEditorReactor::commandCancelled(const char*) {}
void AcEditorReactor::commandFailed(const char*) {}
void AcEditorReactor::lispWillStart(const char*) {}
void AcEditorReactor::lispEnded() {}
void AcEditorReactor::lispCancelled() {}
void AcEditorReactor::beginClose(AcDbDatabase*) {}
void AcEditorReactor::beginDwgOpen(char*) {}
void AcEditorReactor::endDwgOpen(const char*) {}
void AcEditorReactor::sysVarChanged(const char*, Adesk::Boolean) {}
void AcEditorReactor::sysVarWillChange(const char*) {}
void AcEditorReactor::beginAttach(AcDbDatabase*, const char*, AcDbDatabase*) {}
void AcEditorReactor::otherAttach(AcDbDatabase*, AcDbDatabase*) {}
void AcEditorReactor::abortAttach(AcDbDatabase*) {}
void AcEditorReactor::endAttach(AcDbDatabase*) {}
void AcEditorReactor::redirected(AcDbObjectId, AcDbObjectId) {}
void AcEditorReactor::comandeered(AcDbDatabase*, AcDbObjectId, AcDbDatabase*) {}
void AcEditorReactor::beginRestore(AcDbDatabase*, const char*, AcDbDatabase*) {}
void AcEditorReactor::abortRestore(AcDbDatabase*) {}
void AcEditorReactor::endRestore(AcDbDatabase*) {}
// This form and the shorter one without a database are separate virtual functions, and neither
// default forwards to the other. A reactor that overrides one hears nothing when the other is
// called.
void AcEditorReactor::xrefSubcommandBindItem(AcDbDatabase*, int, AcDbObjectId) {}
void AcEditorReactor::xrefSubcommandAttachItem(AcDbDatabase*, int, const char*) {}
void AcEditorReactor::xrefSubcommandOverlayItem(AcDbDatabase*, int, const char*) {}
void AcEditorReactor::xrefSubcommandDetachItem(AcDbDatabase*, int, AcDbObjectId) {}
void AcEditorReactor::xrefSubcommandPathItem(int, AcDbObjectId, const char*) {}
void AcEditorReactor::xrefSubcommandReloadItem(AcDbDatabase*, int, AcDbObjectId) {}
void AcEditorReactor::xrefSubcommandUnloadItem(AcDbDatabase*, int, AcDbObjectId) {}
void AcEditorReactor::undoSubcommandAuto(int, Adesk::Boolean) {}
void AcEditorReactor::undoSubcommandControl(int, int) {}
void AcEditorReactor::undoSubcommandBegin(int) {}
void AcEditorReactor::undoSubcommandEnd(int) {}
void AcEditorReactor::undoSubcommandMark(int) {}
void AcEditorReactor::undoSubcommandBack(int) {}
void AcEditorReactor::undoSubcommandNumber(int, int) {}
void AcEditorReactor::pickfirstModified() {}
void AcEditorReactor::layoutSwitched(const char*) {}
void AcEditorReactor::docFrameMovedOrResized(long, bool) {}
void AcEditorReactor::mainFrameMovedOrResized(long, bool) {}
void AcEditorReactor::beginDoubleClick(const AcGePoint3d&) {}
void AcEditorReactor::beginRightClick(const AcGePoint3d&) {}
void AcEditorReactor::toolbarBitmapSizeWillChange(Adesk::Boolean) {}
void AcEditorReactor::toolbarBitmapSizeChanged(Adesk::Boolean) {}
void AcEditorReactor::objectsLazyLoaded(const AcDbObjectIdArray&) {}
// Because this default does not call veto, a reactor that leaves beginQuit alone agrees to the
// quit.
void AcEditorReactor::beginQuit() {}
void AcEditorReactor::quitAborted() {}
void AcEditorReactor::quitWillStart() {}
void AcEditorReactor::modelessOperationWillStart(const char*) {}
void AcEditorReactor::modelessOperationEnded(const char*) {}
void AcEditorReactor::cmdIUnkModified(const char*) {}
void AcEditorReactor::xrefSubcommandBindItem(int, AcDbObjectId) {}
void AcEditorReactor::xrefSubcommandAttachItem(int, const char*) {}
void AcEditorReactor::xrefSubcommandOverlayItem(int, const char*) {}
void AcEditorReactor::xrefSubcommandDetachItem(int, AcDbObjectId) {}
void AcEditorReactor::xrefSubcommandReloadItem(int, AcDbObjectId) {}
void AcEditorReactor::xrefSubcommandUnloadItem(int, AcDbObjectId) {}

// Sets the flag and returns, so the round goes on: if the second of three reactors vetoes, the
// third is still asked, and sendBeginQuit then returns false. The flag is cleared before each
// round, so a veto made earlier, outside beginQuit, does not count.
void AcEditorReactor::veto() { acedEditor->setQuitVetoed(); }
