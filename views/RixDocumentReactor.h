#pragma once
#include "host/ap/AcApDocManagerReactor.h"

class RixAcDbObjectViewEditorReactor;

// Writes one line per document manager notification into the editor event
// log, under the log's document category. It adds itself to the document
// manager while it lives.
class RixDocumentReactor : public AcApDocManagerReactor {
    ACRX_DECLARE_MEMBERS(RixDocumentReactor)
public:
    RixDocumentReactor();
    ~RixDocumentReactor() override;
    RixDocumentReactor(const RixDocumentReactor&) = delete;
    RixDocumentReactor& operator=(const RixDocumentReactor&) = delete;

    // The log whose displays get the lines; null while none is open.
    RixAcDbObjectViewEditorReactor* view() const { return m_view; }
    void setView(RixAcDbObjectViewEditorReactor* view) { m_view = view; }

    void documentCreateStarted(AcApDocument* doc) override;
    void documentCreated(AcApDocument* doc) override;
    void documentToBeDestroyed(AcApDocument* doc) override;
    void documentDestroyed(const char* fileName) override;
    void documentCreateCanceled(AcApDocument* doc) override;
    void documentLockModeWillChange(AcApDocument* doc, AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode myNewMode,
                                    AcAp::DocLockMode currentMode, const char* globalCmdName) override;
    void documentLockModeChangeVetoed(AcApDocument* doc, const char* globalCmdName) override;
    void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                 AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                 const char* globalCmdName) override;
    void documentBecameCurrent(AcApDocument* doc) override;
    void documentToBeActivated(AcApDocument* doc) override;
    void documentToBeDeactivated(AcApDocument* doc) override;
    void documentActivationModified(bool activation) override;
    void documentActivated(AcApDocument* doc) override;

private:
    // "<event> (doc = '<title>', database = <database>)".
    void logDocument(const char* event, const AcApDocument* doc) const;
    // The same with the lock mode and the command name.
    void logLock(const char* event, const AcApDocument* doc, int mode, const char* cmdName) const;

    RixAcDbObjectViewEditorReactor* m_view = nullptr;
};
