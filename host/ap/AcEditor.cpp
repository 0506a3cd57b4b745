/*
 * Keeps a list of reactor pointers, which it never deletes, and passes notifications to them; a
 * quit is put to them the same way, with a flag that any of them may raise.
 */
#include "host/ap/AcEditor.h"

#include <algorithm>

#include "host/ap/AcEditorReactor.h"
#include "host/rx/AcRxClass.h"

ACRX_DEFINE_MEMBERS(AcEditor, AcRxObject)

void AcEditor::addReactor(AcEditorReactor* reactor) {
    if (reactor && !hasReactor(reactor)) m_reactors.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor) {
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

bool AcEditor::hasReactor(const AcEditorReactor* reactor) const {
    return std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end();
}

void AcEditor::send(const std::function<void(AcEditorReactor*)>& fn) {
    // The copy keeps the loop valid when a callback changes m_reactors; hasReactor then skips a
    // pointer removed meanwhile, which may already be deleted.
    const std::vector<AcEditorReactor*> copy = m_reactors;
    for (AcEditorReactor* r : copy)
        if (hasReactor(r)) fn(r);
}

bool AcEditor::sendBeginQuit() {
    m_quitVetoed = false;
    send([](AcEditorReactor* r) { r->beginQuit(); });
    bool vetoed = m_quitVetoed;
    m_quitVetoed = false;
    return !vetoed;
}

AcEditor* acedEditorPtr() {
    static AcEditor* s_editor = new AcEditor();
    return s_editor;
}
