/*
 * Declares the callbacks through which the document manager reports on documents, with one way for
 * a listener to answer back. A lock request is announced first, may be refused from inside that
 * callback with veto(), and then ends in either the vetoed or the changed notification.
 */
#pragma once
#include "host/ap/AcAp.h"
#include "host/rx/AcRxObject.h"

class AcApDocument;

// Told of the life of documents: creation, locking, activation, destruction.
class AcApDocManagerReactor : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcApDocManagerReactor)
public:
    virtual void documentCreateStarted(AcApDocument* doc);
    virtual void documentCreated(AcApDocument* doc);
    virtual void documentToBeDestroyed(AcApDocument* doc);
    // Brings the file name, not the document, so data kept per document pointer is best dropped in
    // documentToBeDestroyed.
    virtual void documentDestroyed(const char* fileName);
    virtual void documentCreateCanceled(AcApDocument* doc);
    // A command name with a leading "#" announces a release, not a new lock.
    virtual void documentLockModeWillChange(AcApDocument* doc, AcAp::DocLockMode myCurrentMode,
                                            AcAp::DocLockMode myNewMode, AcAp::DocLockMode currentMode,
                                            const char* globalCmdName);
    virtual void documentLockModeChangeVetoed(AcApDocument* doc, const char* globalCmdName);
    virtual void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                         AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                         const char* globalCmdName);
    virtual void documentBecameCurrent(AcApDocument* doc);
    virtual void documentToBeActivated(AcApDocument* doc);
    virtual void documentToBeDeactivated(AcApDocument* doc);
    virtual void documentActivationModified(bool activation);
    virtual void documentActivated(AcApDocument* doc);

protected:
    // Called from documentLockModeWillChange: the lock is refused and the
    // command that asked for it does not run.
    Acad::ErrorStatus veto();
};
