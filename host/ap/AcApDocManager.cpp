/*
 * Owns the open documents and tells two sets of reactors what happens to them: its own through
 * send, the editor's through sendEditor. A document enters the list before it has a database, is
 * announced, and then becomes current. On closing, reactors hear of it while it still exists and
 * get only its name afterwards. m_current and the host's working database are changed together.
 * Locks form a stack in the document's context, and m_lockVetoed, when set during the notice ahead
 * of a lock, refuses it.
 */
#include "host/ap/AcApDocManager.h"

#include <algorithm>

#include "host/ap/AcApDocManagerReactor.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcApDocumentContext.h"
#include "host/ap/AcApDocumentIterator.h"
#include "host/ap/AcApDrawingIo.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcApDocManager, AcRxObject)

namespace {
void sendEditor(const std::function<void(AcEditorReactor*)>& fn) { acedEditor->send(fn); }
}  // namespace

AcApDocManager::AcApDocManager() = default;

AcApDocManager::~AcApDocManager() = default;

void AcApDocManager::send(const std::function<void(AcApDocManagerReactor*)>& fn) {
    // Reactors may add or remove reactors while being called, so the loop runs over a copy. The
    // search in the live list skips one removed in the meantime, which may already be deleted; one
    // added meanwhile hears of the next event.
    const std::vector<AcApDocManagerReactor*> copy = m_reactors;
    for (AcApDocManagerReactor* r : copy)
        if (std::find(m_reactors.begin(), m_reactors.end(), r) != m_reactors.end()) fn(r);
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
    // Null and repeated entries are ignored, so a single removal undoes any number of additions.
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* db) const {
    // Null is turned away first, since a document still being created has no database and could
    // match it.
    if (!db) return nullptr;
    for (const auto& d : m_documents)
        if (d->database() == db) return d.get();
    return nullptr;
}

bool AcApDocManager::isOpen(const AcApDocument* doc) const {
    // Only addresses are compared and doc is not followed, so callers can ask about null or a
    // document already closed.
    for (const auto& d : m_documents)
        if (d.get() == doc) return true;
    return false;
}

// The caller owns the iterator. It holds a copy of the list as it is now, so documents opened
// later are missing from it and ones closed later are still in it.
AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
    std::vector<AcApDocument*> list;
    for (const auto& d : m_documents) list.push_back(d.get());
    return new AcApDocumentIterator(std::move(list));
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode,
                                               const char* globalCmdName, const char*, bool) {
    if (!isOpen(doc)) return Acad::eInvalidInput;
    const char* cmd = globalCmdName ? globalCmdName : "";
    // Both modes are read before the push, because the notices report the state before and after.
    AcAp::DocLockMode myCurrent = doc->myLockMode();
    AcAp::DocLockMode current = doc->lockMode(true);
    // Cleared first, so only a veto made during this notice counts.
    m_lockVetoed = false;
    send([&](AcApDocManagerReactor* r) { r->documentLockModeWillChange(doc, myCurrent, mode, current, cmd); });
    if (m_lockVetoed) {
        m_lockVetoed = false;
        send([&](AcApDocManagerReactor* r) { r->documentLockModeChangeVetoed(doc, cmd); });
        return Acad::eLockViolation;
    }
    // Pushed only after the veto check; a refused lock leaves the stack as it was.
    static_cast<AcApDocumentContext*>(doc->contextPtr())->locks.push_back({mode, m_currentContext, cmd});
    AcAp::DocLockMode myNow = doc->myLockMode();
    AcAp::DocLockMode now = doc->lockMode(true);
    send([&](AcApDocManagerReactor* r) { r->documentLockModeChanged(doc, myCurrent, myNow, now, cmd); });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
    if (!isOpen(doc)) return Acad::eInvalidInput;
    auto& locks = static_cast<AcApDocumentContext*>(doc->contextPtr())->locks;
    if (locks.empty()) return Acad::eNotApplicable;
    // A release is reported under the command's name with "#" in front, so a lock taken by LINE
    // ends as "#LINE". The text is a copy, because pop_back destroys the record it comes from.
    std::string cmd = "#" + locks.back().command;
    AcAp::DocLockMode myCurrent = doc->myLockMode();
    AcAp::DocLockMode current = doc->lockMode(true);
    // The mode that will hold after the release is that of the lock below the top: with kRead
    // under kWrite it is kRead, and with a single lock kNotLocked.
    AcAp::DocLockMode myNew = locks.size() > 1 ? locks[locks.size() - 2].mode : AcAp::kNotLocked;
    m_lockVetoed = false;
    send([&](AcApDocManagerReactor* r) {
        r->documentLockModeWillChange(doc, myCurrent, myNew, current, cmd.c_str());
    });
    m_lockVetoed = false;  // a release cannot be refused
    locks.pop_back();
    AcAp::DocLockMode myNow = doc->myLockMode();
    AcAp::DocLockMode now = doc->lockMode(true);
    send([&](AcApDocManagerReactor* r) { r->documentLockModeChanged(doc, myCurrent, myNow, now, cmd.c_str()); });
    return Acad::eOk;
}

// Null leaves no document current. Whether switching is allowed is not asked here;
// activateDocument does that for its callers.
void AcApDocManager::makeCurrent(AcApDocument* doc) {
    if (doc == m_current) return;
    AcApDocument* old = m_current;
    if (old) send([&](AcApDocManagerReactor* r) { r->documentToBeDeactivated(old); });
    if (doc) send([&](AcApDocManagerReactor* r) { r->documentToBeActivated(doc); });
    // The two notices above go out while the old document is still current, the two below once the
    // new one and its database are in place. Reactors that ask for the current document depend on
    // this order.
    m_current = doc;
    acdbHostApplicationServices()->setWorkingDatabase(doc ? doc->database() : nullptr);
    if (doc) {
        send([&](AcApDocManagerReactor* r) { r->documentBecameCurrent(doc); });
        send([&](AcApDocManagerReactor* r) { r->documentActivated(doc); });
    }
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* doc, AcAp::DocLockMode, bool activate) {
    if (!isOpen(doc)) return Acad::eInvalidInput;
    if (activate) return activateDocument(doc);
    // Without activation the document becomes current quietly: only documentBecameCurrent is sent,
    // and disabled switching does not prevent it.
    if (doc != m_current) {
        m_current = doc;
        acdbHostApplicationServices()->setWorkingDatabase(doc->database());
        send([&](AcApDocManagerReactor* r) { r->documentBecameCurrent(doc); });
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* doc, bool) {
    if (!isOpen(doc)) return Acad::eInvalidInput;
    if (!m_activationEnabled) return Acad::eDocumentSwitchDisabled;
    makeCurrent(doc);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::disableDocumentActivation() {
    // Disabling is a switch and not a count: repeated calls send nothing, and one enable undoes
    // them all.
    if (!m_activationEnabled) return Acad::eOk;
    m_activationEnabled = false;
    send([](AcApDocManagerReactor* r) { r->documentActivationModified(false); });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::enableDocumentActivation() {
    if (m_activationEnabled) return Acad::eOk;
    m_activationEnabled = true;
    send([](AcApDocManagerReactor* r) { r->documentActivationModified(true); });
    return Acad::eOk;
}

std::string AcApDocManager::nextDrawingName() {
    return "Drawing" + std::to_string(++m_drawingCounter) + ".dwg";
}

AcApDocument* AcApDocManager::finishCreation(AcApDocument* doc) {
    // The database must be attached by now. Recording starts before the notices, so changes
    // reactors make in documentCreated come after its start.
    doc->startUndoRecording();
    send([&](AcApDocManagerReactor* r) { r->documentCreated(doc); });
    // A new document becomes current even while switching is disabled: it
    // has nowhere else to go.
    makeCurrent(doc);
    AcDbDatabase* db = doc->database();
    sendEditor([&](AcEditorReactor* r) { r->initialDwgFileOpenComplete(db); });
    return doc;
}

AcApDocument* AcApDocManager::addDocument(std::unique_ptr<AcDbDatabase> db, const std::string& fileName,
                                          bool named) {
    if (!db) return nullptr;
    // Kept because db is empty once the document has taken it over, and the notice below still
    // needs the address.
    AcDbDatabase* raw = db.get();
    std::string name = fileName.empty() ? nextDrawingName() : fileName;
    m_documents.push_back(std::unique_ptr<AcApDocument>(new AcApDocument(nullptr, name, named)));
    // The address of the document itself, which stays the same when the vector grows during the
    // notices.
    AcApDocument* doc = m_documents.back().get();
    send([&](AcApDocManagerReactor* r) { r->documentCreateStarted(doc); });
    doc->attachDatabase(std::move(db));
    sendEditor([&](AcEditorReactor* r) { r->databaseConstructed(raw); });
    return finishCreation(doc);
}

AcApDocument* AcApDocManager::openDocument(const char* fileName, std::string& error, bool recover) {
    error.clear();
    if (!fileName || !*fileName) {
        error = "No file name given.";
        return nullptr;
    }
    AcApDrawingIo* io = acapDrawingIo();
    if (!io) {
        error = "No drawing reader is installed.";
        return nullptr;
    }
    std::string path = fileName;
    // Reactors get a writable, terminated copy. The file is read from path, so changes they make
    // to the copy do not redirect the open.
    std::vector<char> writable(path.begin(), path.end());
    writable.push_back('\0');
    sendEditor([&](AcEditorReactor* r) { r->beginDwgOpen(writable.data()); });

    // The document exists from the start of its creation; its database
    // joins it once the file is read.
    m_documents.push_back(std::unique_ptr<AcApDocument>(new AcApDocument(nullptr, path, true)));
    AcApDocument* doc = m_documents.back().get();
    send([&](AcApDocManagerReactor* r) { r->documentCreateStarted(doc); });
    std::vector<std::string> warnings;
    std::unique_ptr<AcDbDatabase> db = io->readDrawing(path.c_str(), warnings, error, recover);
    // The cancel notice goes out while the document still exists, and only then is it removed. It
    // was never made current here, so there is no current document to restore.
    if (!db) {
        if (error.empty()) error = "Cannot read " + path + ".";
        send([&](AcApDocManagerReactor* r) { r->documentCreateCanceled(doc); });
        // Found again by address, since reactors may have opened or closed other documents during
        // the notices.
        m_documents.erase(std::find_if(m_documents.begin(), m_documents.end(),
                                       [&](const std::unique_ptr<AcApDocument>& d) { return d.get() == doc; }));
        return nullptr;
    }
    AcDbDatabase* raw = db.get();
    raw->setFilename(path);
    doc->attachDatabase(std::move(db));
    doc->mutableLoadWarnings() = std::move(warnings);
    sendEditor([&](AcEditorReactor* r) { r->databaseConstructed(raw); });
    sendEditor([&](AcEditorReactor* r) { r->dwgFileOpened(raw, writable.data()); });
    sendEditor([&](AcEditorReactor* r) { r->endDwgOpen(path.c_str()); });
    finishCreation(doc);
    // Gathered after finishCreation, so objects that reactors added to the database up to then are
    // included.
    AcDbObjectIdArray ids;
    for (std::size_t i = 0; i < raw->numIds(); ++i) ids.append(raw->idAt(i));
    sendEditor([&](AcEditorReactor* r) { r->objectsLazyLoaded(ids); });
    return doc;
}

AcApDocument* AcApDocManager::newDocument(const char* templateName, std::string& error) {
    error.clear();
    // No name, an empty one or "." means no template. The empty file name passed on makes
    // addDocument pick the next drawing name.
    if (!templateName || !*templateName || std::string(templateName) == ".")
        return addDocument(std::make_unique<AcDbDatabase>(true, false), std::string(), false);
    AcApDocument* doc = openDocument(templateName, error);
    // The template is opened like any drawing, so the notices up to here carry its own path; only
    // now does the document get a fresh drawing name.
    if (doc) doc->setFileName(nextDrawingName(), false);
    return doc;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const char* fileName) {
    std::string error;
    // Every failure comes out as eFileNotFound, also an empty name or a missing reader; the error
    // text is dropped.
    return openDocument(fileName, error) ? Acad::eOk : Acad::eFileNotFound;
}

Acad::ErrorStatus AcApDocManager::appContextNewDocument(const char* templateName) {
    std::string error;
    return newDocument(templateName, error) ? Acad::eOk : Acad::eFileNotFound;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* doc) {
    auto it = std::find_if(m_documents.begin(), m_documents.end(),
                           [&](const std::unique_ptr<AcApDocument>& d) { return d.get() == doc; });
    if (it == m_documents.end()) return Acad::eInvalidInput;
    // Database and name are fetched while the document exists; the name is copied because
    // documentDestroyed is sent after it is gone.
    AcDbDatabase* db = doc->database();
    std::string fileName = doc->fileName();
    sendEditor([&](AcEditorReactor* r) { r->beginClose(db); });
    send([&](AcApDocManagerReactor* r) { r->documentToBeDestroyed(doc); });
    sendEditor([&](AcEditorReactor* r) { r->databaseToBeDestroyed(db); });
    bool wasCurrent = doc == m_current;
    // Let go before the document is freed, so neither m_current nor the working database is left
    // pointing at it.
    if (wasCurrent) {
        m_current = nullptr;
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    // Taken out of the list before it is destroyed, so a lookup made during its destruction no
    // longer finds it.
    std::unique_ptr<AcApDocument> gone = std::move(*it);
    m_documents.erase(it);
    gone.reset();
    send([&](AcApDocManagerReactor* r) { r->documentDestroyed(fileName.c_str()); });
    // The last document in the list takes over, even while switching is disabled. As m_current is
    // already null, no deactivation notice is sent for the closed one.
    if (wasCurrent && !m_documents.empty()) makeCurrent(m_documents.back().get());
    return Acad::eOk;
}

// Goes from the last document to the first. Each close of the current one makes its neighbour
// current in passing, so reactors see those activations too.
void AcApDocManager::closeAll() {
    while (!m_documents.empty()) closeDocument(m_documents.back().get());
}

AcApDocManager* acDocManagerPtr() {
    // Created on the first call and not deleted here, so it can still be used while other static
    // objects are being destroyed.
    static AcApDocManager* s_manager = new AcApDocManager();
    return s_manager;
}
