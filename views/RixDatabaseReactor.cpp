/*
 * Turns database notifications into lines of the object activity log. Each override passes its
 * category bit and resource format to objectEvent or headerEvent, or builds its line itself, and
 * deliver then offers the line to every display of the view. The line is built once, before the
 * filters are asked, and all displays share it. Its texts are held through TextsInUse for the
 * whole delivery, since a message box shown there can let another notification reach the same
 * reactor. Without a view the reactor does nothing.
 */
#include "views/RixDatabaseReactor.h"

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbObject.h"
#include "host/aec/AecRxClassDecorator.h"
#include "host/mfc/modal/AfxMessageBox.h"
#include "core/RixDwgProbix.h"
#include "core/RixResourceFormat.h"
#include "core/RixResourceString.h"
#include "tools/RixDatabaseTools.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAcDbObjectViewReactor.h"
#include "views/RixAcEditorReactor.h"
#include "views/RixDatabaseReactorFilter.h"

AEC_RX_DEFINE_MEMBERS(RixDatabaseReactor, AcDbDatabaseReactor)

// The reactor's own texts, or a set of the caller's while they are taken.
class RixDatabaseReactor::TextsInUse {
public:
    // Takes the reactor's set when it is free and marks it taken; a nested use finds the mark,
    // leaves m_owner null and works on m_own instead.
    explicit TextsInUse(const RixDatabaseReactor& reactor)
        : m_owner(reactor.m_textsInUse ? nullptr : &reactor.m_textsInUse),
          m_texts(m_owner ? reactor.m_texts : m_own) {
        if (m_owner) *m_owner = true;
    }
    ~TextsInUse() {
        // Only the use that set the mark clears it. A nested use that ends first must leave it, as
        // the outer line is still being delivered.
        if (m_owner) *m_owner = false;
    }
    TextsInUse(const TextsInUse&) = delete;
    TextsInUse& operator=(const TextsInUse&) = delete;
    LineTexts* operator->() { return &m_texts; }

private:
    // m_owner must stay declared before m_texts: members are initialized in this order, and the
    // choice of the set reads m_owner.
    bool* m_owner;
    LineTexts m_own;
    LineTexts& m_texts;
};

// The result points into the document's title or into `address`, so `address` must live as long as
// the result is used. A document without a title gives an empty text.
const char* RixDatabaseReactor::databaseText(const AcDbDatabase* db, AecRmCString& address) {
    if (AcApDocument* doc = db ? acDocManagerPtr()->document(db) : nullptr)
        return doc->docTitle() ? doc->docTitle() : "";
    RixDatabaseTools::formatInt(reinterpret_cast<long>(db), address, RixDwgProbix::kAsPreferred);
    return address.GetString();
}

// The format gets the drawing, the object and `extra`, in that order; `extra` is null except for
// the erase event, which passes "true" or "false".
void RixDatabaseReactor::objectEvent(std::uint32_t bit, unsigned formatId, const AcDbDatabase* db,
                                     const AcDbObject* obj, const char* extra) const {
    if (!m_view) return;
    TextsInUse texts(*this);
    RixDatabaseTools::formatObjectRef(obj, texts->object);
    rixFormatTextInto(texts->line, RixResourceLabels()(static_cast<RixString::Id>(formatId)),
                      {databaseText(db, texts->database), texts->object.GetString(), extra});
    deliver(texts->line, bit, db, obj, true);
}

// The format gets the drawing, the variable's name and its text, for which the object slot of the
// texts is borrowed. The cast is there only because headerVariableText takes a non-const database.
void RixDatabaseReactor::headerEvent(std::uint32_t bit, unsigned formatId, const AcDbDatabase* db,
                                     const char* name) const {
    if (!m_view) return;
    TextsInUse texts(*this);
    texts->object = RixDatabaseTools::headerVariableText(const_cast<AcDbDatabase*>(db), name ? name : "");
    rixFormatTextInto(texts->line, RixResourceLabels()(static_cast<RixString::Id>(formatId)),
                      {databaseText(db, texts->database), name, texts->object.GetString()});
    deliver(texts->line, bit, db, nullptr, false);
}

void RixDatabaseReactor::deliver(const char* line, std::uint32_t bit, const AcDbDatabase* db, const AcDbObject* obj,
                                 bool objectEvent) const {
    // A message box may close a display, so the count is read anew.
    for (int i = 0; m_view && i < m_view->wndDisplayCount(); ++i) {
        auto* list = dynamic_cast<RixUiCrtlHListBox*>(m_view->wndDisplay(i));
        if (!list || !list->GetSafeHwnd()) continue;
        const RixDatabaseReactorFilter* filter = m_view->filterOf(list);
        if (!filter) continue;
        // Object events are filtered by the object, all others by the database, as they have no
        // object to offer.
        if (objectEvent ? !filter->acceptsObjectEvent(bit, obj) : !filter->acceptsDatabaseEvent(bit, db)) continue;
        list->AddString(line);
        RixAcEditorReactor::ensureVisible(list, list->GetCount() - 1);
        // The message word counts only for events the filter has accepted. The box comes last
        // because commands may run while it is open, and the filter is not used after it.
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
    // The flag is written into the line, so erasing and unerasing share one category and one
    // format.
    objectEvent(kObjectErased, RixString::kLogObjectErased, db, obj, erased ? "true" : "false");
}

void RixDatabaseReactor::headerSysVarWillChange(const AcDbDatabase* db, const char* name) {
    headerEvent(kHeaderSysVarWillChange, RixString::kLogHeaderSysVarWillChange, db, name);
}

// The success flag is ignored: a change that failed is logged like one that succeeded.
void RixDatabaseReactor::headerSysVarChanged(const AcDbDatabase* db, const char* name, bool) {
    headerEvent(kHeaderSysVarChanged, RixString::kLogHeaderSysVarChanged, db, name);
}

// The line names the application only; the list of objects is not used.
void RixDatabaseReactor::proxyResurrectionCompleted(const AcDbDatabase* db, const char* appName, AcDbObjectIdArray&) {
    if (!m_view) return;
    TextsInUse texts(*this);
    rixFormatTextInto(texts->line, RixResourceLabels()(RixString::kLogProxyResurrectionCompleted),
                      {databaseText(db, texts->database), appName});
    deliver(texts->line, kProxyResurrectionCompleted, db, nullptr, false);
}

void RixDatabaseReactor::goodbye(const AcDbDatabase* db) {
    if (!m_view) return;
    {
        // The inner block gives the texts back before the view is told to let go of this reactor.
        TextsInUse texts(*this);
        rixFormatTextInto(texts->line, RixResourceLabels()(RixString::kLogGoodbye), {databaseText(db, texts->database)});
        deliver(texts->line, kGoodbye, db, nullptr, false);
    }
    // This comes after the delivery, so the goodbye line is still written while the view has the
    // reactor in its map.
    if (m_view) m_view->databaseGone(db);
}
