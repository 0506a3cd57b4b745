/*
 * Implements an open drawing as a thin front over its context structure, which owns the database,
 * the undo history, the names and the locks. The history refers to the database and the database
 * is given the history as its recorder, so the two are set up and torn down in a fixed order. Lock
 * queries compare each lock's owner with the context the document manager says is running.
 */
#include "host/ap/AcApDocument.h"

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocumentContext.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcApDocument, AcRxObject)

namespace {
std::string titleOf(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The strongest of a set of locks: write beats read beats none.
AcAp::DocLockMode strongest(const std::vector<AcApDocumentContext::Lock>& locks, bool include,
                            void* self, bool onlySelf) {
    int best = AcAp::kNotLocked;
    // The explicit ranking keeps the result free of the enum's numeric values. A mode not listed
    // ranks 0 and cannot displace kNotLocked.
    auto rank = [](int m) {
        switch (m) {
        case AcAp::kXWrite: return 5;
        case AcAp::kWrite: return 4;
        case AcAp::kProtectedAutoWrite: return 3;
        case AcAp::kAutoWrite: return 2;
        case AcAp::kRead: return 1;
        default: return 0;
        }
    };
    for (const auto& l : locks) {
        bool mine = l.owner == self;
        // With kWrite held by self and kRead by another context, onlySelf gives kWrite, include
        // false gives kRead and include true gives kWrite.
        if (onlySelf ? !mine : (!include && mine)) continue;
        if (rank(l.mode) > rank(best)) best = l.mode;
    }
    return static_cast<AcAp::DocLockMode>(best);
}
}  // namespace

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> db, const std::string& fileName, bool named)
    : m_context(std::make_unique<AcApDocumentContext>()) {
    m_context->database = std::move(db);
    // db is empty after the move above, so the pointer has to come from the context.
    m_context->undo = std::make_unique<AcApUndoHistory>(m_context->database.get());
    setFileName(fileName, named);
}

// The new database gets a fresh history but no recorder; startUndoRecording has to be called again
// for it.
void AcApDocument::attachDatabase(std::unique_ptr<AcDbDatabase> db) {
    releaseDatabase();
    m_context->database = std::move(db);
    m_context->undo = std::make_unique<AcApUndoHistory>(m_context->database.get());
}

void AcApDocument::startUndoRecording() {
    if (m_context->database) m_context->database->setUndoRecorder(m_context->undo.get());
}

const std::vector<std::string>& AcApDocument::loadWarnings() const { return m_context->loadWarnings; }
std::vector<std::string>& AcApDocument::mutableLoadWarnings() { return m_context->loadWarnings; }

AcApDocument::~AcApDocument() { releaseDatabase(); }

void AcApDocument::releaseDatabase() {
    // The database holds a plain pointer to the history, so it is detached before the history is
    // destroyed.
    if (m_context->database) m_context->database->setUndoRecorder(nullptr);
    m_context->undo.reset();
    m_context->database.reset();
}

AcDbDatabase* AcApDocument::database() const { return m_context->database.get(); }
// The pointer lasts until setFileName replaces the string.
const char* AcApDocument::fileName() const { return m_context->fileName.c_str(); }
const char* AcApDocument::docTitle() const { return m_context->title.c_str(); }
void* AcApDocument::contextPtr() const { return m_context.get(); }

AcApDocument::SaveFormat AcApDocument::formatForSave() const {
    const AcDbDatabase* db = database();
    // Without a database the newest version is assumed.
    AcDb::AcDbDwgVersion v = db ? db->originalFileVersion() : AcDb::kDHL_CURRENT;
    // The bounds rise, so the first that holds wins: a version above kDHL_1015 and up to kDHL_1800
    // gives kR18_dxf.
    if (v <= AcDb::kDHL_1009) return kR12_dxf;
    if (v <= AcDb::kDHL_1012) return kR13_dxf;
    if (v <= AcDb::kDHL_1014) return kR14_dxf;
    if (v <= AcDb::kDHL_1015) return kR15_dxf;
    if (v <= AcDb::kDHL_1800) return kR18_dxf;
    if (v <= AcDb::kDHL_1021) return kR21_dxf;
    if (v <= AcDb::kDHL_1024) return kR24_dxf;
    if (v <= AcDb::kDHL_1027) return kR27_dxf;
    if (v <= AcDb::kDHL_1032) return kR32_dxf;
    return kUnknown;
}

// In the application context the current owner is null, which matches the locks taken there.
AcAp::DocLockMode AcApDocument::lockMode(bool bIncludeMyLocks) const {
    return strongest(m_context->locks, bIncludeMyLocks, acDocManagerPtr()->currentContext(), false);
}

AcAp::DocLockMode AcApDocument::myLockMode() const {
    return strongest(m_context->locks, true, acDocManagerPtr()->currentContext(), true);
}

bool AcApDocument::isQuiescent() const { return m_context->locks.empty(); }

// attachDatabase replaces the history, so a reference should not be kept across it.
AcApUndoHistory& AcApDocument::undoHistory() const { return *m_context->undo; }
bool AcApDocument::isNamed() const { return m_context->named; }

void AcApDocument::setFileName(const std::string& path, bool named) {
    m_context->fileName = path;
    m_context->title = titleOf(path);
    m_context->named = named;
}

bool AcApDocument::isModified() const {
    // Either source is enough: the flag set by hand, or an edit seen by the history.
    return m_context->modified || (m_context->undo && m_context->undo->changedSinceSave());
}

void AcApDocument::setModified(bool modified) {
    m_context->modified = modified;
    // Both sources must be cleared, or isModified would stay true after a save. Setting true
    // leaves the history alone.
    if (!modified && m_context->undo) m_context->undo->clearChangedSinceSave();
}

const AcDbObjectIdArray& AcApDocument::pickfirstSet() const { return m_context->pickfirst; }

void AcApDocument::setPickfirstSet(const AcDbObjectIdArray& ids) {
    // Order counts: the same two ids the other way round are a change.
    bool same = ids.length() == m_context->pickfirst.length();
    for (int i = 0; same && i < ids.length(); ++i) same = ids[i] == m_context->pickfirst[i];
    if (same) return;
    // Stored before the reactors are told, so one that reads pickfirstSet sees the new set.
    m_context->pickfirst = ids;
    acedEditor->send([](AcEditorReactor* r) { r->pickfirstModified(); });
}
