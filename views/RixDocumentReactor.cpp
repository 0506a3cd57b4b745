/*
 * Reports document manager notifications as lines of the editor event log. logDocument serves the
 * notifications that bring just a document, logLock the two that bring a lock mode, and the others
 * format their own line. Each line goes to RixAcEditorReactor::logLine under the document
 * category, and without a view the notification is dropped before any formatting. Notifications
 * can arrive from construction on, before setView has been called.
 */
#include "views/RixDocumentReactor.h"

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/aec/AecRxClassDecorator.h"
#include "views/RixAcEditorReactor.h"
#include "tools/RixDatabaseTools.h"
#include "core/RixDwgProbix.h"

AEC_RX_DEFINE_MEMBERS(RixDocumentReactor, AcApDocManagerReactor)

namespace {

// The %s conversions below need a real string, so a null name is logged as ''.
const char* str(const char* text) { return text ? text : ""; }

// The result is the document's own title or a literal, so use it at once and do not keep it beyond
// the document.
const char* titleOf(const AcApDocument* doc) { return doc ? str(doc->docTitle()) : ""; }

// The document's database as the integer display preference writes it.
AecRmCString databaseOf(const AcApDocument* doc) {
    AecRmCString text;
    // A null document is written as the integer 0 in the preferred format.
    RixDatabaseTools::formatInt(reinterpret_cast<long>(doc ? doc->database() : nullptr), text,
                                RixDwgProbix::kAsPreferred);
    return text;
}

}  // namespace

RixDocumentReactor::RixDocumentReactor() { acDocManagerPtr()->addReactor(this); }

// The document manager holds a plain pointer to this object; left registered, it would call into a
// destroyed reactor.
RixDocumentReactor::~RixDocumentReactor() { acDocManagerPtr()->removeReactor(this); }

void RixDocumentReactor::logDocument(const char* event, const AcApDocument* doc) const {
    if (!m_view) return;
    AecRmCString line;
    // The temporary from databaseOf lives until the end of this statement, which keeps its
    // GetString pointer valid during the call. Storing that pointer first and formatting later
    // would leave it dangling.
    line.Format("%s (doc = '%s', database = %s)", event, titleOf(doc), databaseOf(doc).GetString());
    RixAcEditorReactor::logLine(m_view, line, RixAcEditorReactor::kDocumentEvents);
}

void RixDocumentReactor::logLock(const char* event, const AcApDocument* doc, int mode, const char* cmdName) const {
    if (!m_view) return;
    AecRmCString modeText, line;
    RixDatabaseTools::lockModeName(mode, modeText);
    line.Format("%s (doc = '%s', database = %s, curMode = (%s), cmdName = '%s')", event, titleOf(doc),
                databaseOf(doc).GetString(), modeText.GetString(), str(cmdName));
    RixAcEditorReactor::logLine(m_view, line, RixAcEditorReactor::kDocumentEvents);
}

void RixDocumentReactor::documentCreateStarted(AcApDocument* doc) { logDocument("documentCreateStarted", doc); }
void RixDocumentReactor::documentCreated(AcApDocument* doc) { logDocument("documentCreated", doc); }
void RixDocumentReactor::documentToBeDestroyed(AcApDocument* doc) { logDocument("documentToBeDestroyed", doc); }

// Here just the file name is passed, so the line can name neither title nor database.
void RixDocumentReactor::documentDestroyed(const char* fileName) {
    if (!m_view) return;
    AecRmCString line;
    line.Format("documentDestroyed (name = '%s')", str(fileName));
    RixAcEditorReactor::logLine(m_view, line, RixAcEditorReactor::kDocumentEvents);
}

void RixDocumentReactor::documentCreateCanceled(AcApDocument* doc) { logDocument("documentCreateCanceled", doc); }

// Of the three modes passed, the last one is logged; the other two, unnamed here, are dropped.
void RixDocumentReactor::documentLockModeWillChange(AcApDocument* doc, AcAp::DocLockMode, AcAp::DocLockMode,
                                                    AcAp::DocLockMode currentMode, const char* globalCmdName) {
    logLock("documentLockModeWillChange", doc, currentMode, globalCmdName);
}

// A veto brings no lock mode, so logLock does not fit and the line is built here without curMode.
void RixDocumentReactor::documentLockModeChangeVetoed(AcApDocument* doc, const char* globalCmdName) {
    if (!m_view) return;
    AecRmCString line;
    line.Format("documentLockModeChangeVetoed (doc = '%s', database = %s, cmdName = '%s')", titleOf(doc),
                databaseOf(doc).GetString(), str(globalCmdName));
    RixAcEditorReactor::logLine(m_view, line, RixAcEditorReactor::kDocumentEvents);
}

void RixDocumentReactor::documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode, AcAp::DocLockMode,
                                                 AcAp::DocLockMode currentMode, const char* globalCmdName) {
    logLock("documentLockModeChanged", doc, currentMode, globalCmdName);
}

void RixDocumentReactor::documentBecameCurrent(AcApDocument* doc) { logDocument("documentBecameCurrent", doc); }
void RixDocumentReactor::documentToBeActivated(AcApDocument* doc) { logDocument("documentToBeActivated", doc); }
void RixDocumentReactor::documentToBeDeactivated(AcApDocument* doc) { logDocument("documentToBeDeactivated", doc); }

void RixDocumentReactor::documentActivationModified(bool activation) {
    if (!m_view) return;
    AecRmCString line;
    line.Format("documentActivationModified (activation = %d)", activation ? 1 : 0);
    RixAcEditorReactor::logLine(m_view, line, RixAcEditorReactor::kDocumentEvents);
}

void RixDocumentReactor::documentActivated(AcApDocument* doc) { logDocument("documentActivated", doc); }
