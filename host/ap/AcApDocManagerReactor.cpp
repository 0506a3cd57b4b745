/*
 * Gives the notifications empty default bodies, so a reactor class overrides just those it needs,
 * and passes a veto on to the document manager. The notifications return nothing, so a refusal
 * travels through a flag in the manager.
 */
#include "host/ap/AcApDocManagerReactor.h"

#include "host/ap/AcApDocManager.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcApDocManagerReactor, AcRxObject)

void AcApDocManagerReactor::documentCreateStarted(AcApDocument*) {}
void AcApDocManagerReactor::documentCreated(AcApDocument*) {}
void AcApDocManagerReactor::documentToBeDestroyed(AcApDocument*) {}
void AcApDocManagerReactor::documentDestroyed(const char*) {}
void AcApDocManagerReactor::documentCreateCanceled(AcApDocument*) {}
void AcApDocManagerReactor::documentLockModeWillChange(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode,
                                                       AcAp::DocLockMode, const char*) {}
void AcApDocManagerReactor::documentLockModeChangeVetoed(AcApDocument*, const char*) {}
void AcApDocManagerReactor::documentLockModeChanged(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode,
                                                    AcAp::DocLockMode, const char*) {}
void AcApDocManagerReactor::documentBecameCurrent(AcApDocument*) {}
void AcApDocManagerReactor::documentToBeActivated(AcApDocument*) {}
void AcApDocManagerReactor::documentToBeDeactivated(AcApDocument*) {}
void AcApDocManagerReactor::documentActivationModified(bool) {}
void AcApDocManagerReactor::documentActivated(AcApDocument*) {}

// The flag names neither the reactor nor the document, so it has meaning just for the lock request
// being announced. A second veto in the same round changes nothing.
Acad::ErrorStatus AcApDocManagerReactor::veto() {
    acDocManagerPtr()->setLockVetoed();
    return Acad::eOk;
}
