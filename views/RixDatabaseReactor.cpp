/*
 * Turns database notifications into lines for the displays of the object activity log. Object
 * notifications are formatted by objectEvent and header variable ones by headerEvent, while
 * proxyResurrectionCompleted and goodbye format their own; all end in deliver, which asks the
 * filter of each display whether it takes the event. The category bit travels with the line and is
 * tested there against the filter's words. The view is set at construction, and a reactor built
 * without one does no formatting.
 */
#include "views/RixDatabaseReactor.h"

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbObject.h"
#include "host/aec/AecRxClassDecorator.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceFormat.h"
#include "tools/RixDatabaseTools.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAcDbObjectViewReactor.h"
#include "views/RixAcEditorReactor.h"
#include "views/RixDatabaseReactorFilter.h"

AEC_RX_DEFINE_MEMBERS(RixDatabaseReactor, AcDbDatabaseReactor)

AecRmCString RixDatabaseReactor::databaseText(const AcDbDatabase* db) {
    if (AcApDocument* doc = db ? acDocManagerPtr()->document(db) : nullptr)
        return AecRmCString(doc->docTitle() ? doc->docTitle() : "");
    AecRmCString text;
    RixDatabaseTools::formatInt(reinterpret_cast<long>(db), text, RixDwgProbix::kAsPreferred);
    return text;
}

// The line is built once, however many displays there are. The optional extra text is the third
// format argument, which objectErased alone fills.
void RixDatabaseReactor::objectEvent(std::uint32_t bit, unsigned formatId, const AcDbDatabase* db,
                                     const AcDbObject* obj, const char* extra) const {
    if (!m_view) return;
    AecRmCString objectText;
    RixDatabaseTools::formatObjectRef(obj, objectText);
    const AecRmCString line = rixFormatResource(static_cast<RixString::Id>(formatId),
                                                {databaseText(db).GetString(), objectText.GetString(), extra});
    deliver(line, bit, db, obj, true);
}

void RixDatabaseReactor::headerEvent(std::uint32_t bit, unsigned formatId, const AcDbDatabase* db,
                                     const char* name) const {
    if (!m_view) return;
    // The value is read during the notification, so the will-change line shows the value still in
    // force and the changed line the one after it.
    const AecRmCString value =
        RixDatabaseTools::headerVariableText(const_cast<AcDbDatabase*>(db), name ? name : "");
    const AecRmCString line = rixFormatResource(static_cast<RixString::Id>(formatId),
                                                {databaseText(db).GetString(), name, value.GetString()});
    deliver(line, bit, db, nullptr, false);
}

void RixDatabaseReactor::deliver(const char* line, std::uint32_t bit, const AcDbDatabase* db, const AcDbObject* obj,
                                 bool objectEvent) const {
    // A message box may close a display, so the count is read anew.
    for (int i = 0; m_view && i < m_view->wndDisplayCount(); ++i) {
        // Displays of another class, without a window or without a filter are passed over, and the
        // loop goes on with the next.
        auto* list = dynamic_cast<RixUiCrtlHListBox*>(m_view->wndDisplay(i));
        if (!list || !list->GetSafeHwnd()) continue;
        const RixDatabaseReactorFilter* filter = m_view->filterOf(list);
        if (!filter) continue;
        // Header, proxy and goodbye events carry no object, so they are judged by category and
        // drawing alone; object events must pass the object filter as well.
        if (objectEvent ? !filter->acceptsObjectEvent(bit, obj) : !filter->acceptsDatabaseEvent(bit, db)) continue;
        list->AddString(line);
        RixAcEditorReactor::ensureVisible(list, list->GetCount() - 1);
        // The box comes last because displays can close while it is up: the line is already
        // listed, and neither list nor filter is used afterwards. The message word adds to the log
        // word and does not replace it. With log word 0x010 and message word 0x030, an erase
        // (0x020) is refused by the filter above and shows no box.
        if (filter->messageFlags() & bit) AfxMessageBox(line, MB_OK);
    }
}

void RixDatabaseReactor::objectAppended(const AcDbDatabase* db, const AcDbObject* obj) {
    objectEvent(kObjectAppended, RixString::kLogObjectAppended, db, obj);
}

void RixDatabaseReactor::objectUnAppended(const AcDbDatabase* db, const AcDbObject* obj) {
    objectEvent(kObjectUnAppended, RixString::kLogObjectUnAppended, db, obj);
}

void RixDatabaseReactor::objectReAppended(const AcDbDatabase* db, const AcDbObject* obj) {
    objectEvent(kObjectReAppended, RixString::kLogObjectReAppended, db, obj);
}

void RixDatabaseReactor::objectOpenedForModify(const AcDbDatabase* db, const AcDbObject* obj) {
    objectEvent(kObjectOpenedForModify, RixString::kLogObjectOpenedForModify, db, obj);
}

void RixDatabaseReactor::objectModified(const AcDbDatabase* db, const AcDbObject* obj) {
    objectEvent(kObjectModified, RixString::kLogObjectModified, db, obj);
}

void RixDatabaseReactor::objectErased(const AcDbDatabase* db, const AcDbObject* obj, bool erased) {
    objectEvent(kObjectErased, RixString::kLogObjectErased, db, obj, erased ? "true" : "false");
}

void RixDatabaseReactor::headerSysVarWillChange(const AcDbDatabase* db, const char* name) {
    headerEvent(kHeaderSysVarWillChange, RixString::kLogHeaderSysVarWillChange, db, name);
}

// The success flag is not logged, so a refused change gives the same kind of line, with the value
// as it then stands.
void RixDatabaseReactor::headerSysVarChanged(const AcDbDatabase* db, const char* name, bool) {
    headerEvent(kHeaderSysVarChanged, RixString::kLogHeaderSysVarChanged, db, name);
}

void RixDatabaseReactor::proxyResurrectionCompleted(const AcDbDatabase* db, const char* appName, AcDbObjectIdArray&) {
    if (!m_view) return;
    const AecRmCString line =
        rixFormatResource(RixString::kLogProxyResurrectionCompleted, {databaseText(db).GetString(), appName});
    deliver(line, kProxyResurrectionCompleted, db, nullptr, false);
}

void RixDatabaseReactor::goodbye(const AcDbDatabase* db) {
    if (!m_view) return;
    const AecRmCString line = rixFormatResource(RixString::kLogGoodbye, {databaseText(db).GetString()});
    deliver(line, kGoodbye, db, nullptr, false);
    // The view hears that the database is going only after the last line about it has been
    // delivered.
    if (m_view) m_view->databaseGone(db);
}
