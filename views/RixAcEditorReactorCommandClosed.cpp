/*
 * Registers with the host editor while it lives and calls processPendingAtCommandEnd() whenever a
 * command finishes.
 */
#include "views/RixAcEditorReactorCommandClosed.h"

#include "host/ap/AcEditor.h"
#include "host/aec/AecRxClassDecorator.h"
#include "views/RixTreeFollowUp.h"

AEC_RX_DEFINE_MEMBERS(RixAcEditorReactorCommandClosed, AcEditorReactor)

RixAcEditorReactorCommandClosed::RixAcEditorReactorCommandClosed() { acedEditor->addReactor(this); }

// Unregisters first, so the editor does not call a destroyed object.
RixAcEditorReactorCommandClosed::~RixAcEditorReactorCommandClosed() { acedEditor->removeReactor(this); }

// Cancelled and failed commands must process pending work too.
void RixAcEditorReactorCommandClosed::commandEnded(const char*) { processPendingAtCommandEnd(); }
void RixAcEditorReactorCommandClosed::commandCancelled(const char*) { processPendingAtCommandEnd(); }
void RixAcEditorReactorCommandClosed::commandFailed(const char*) { processPendingAtCommandEnd(); }
