#pragma once
#include <functional>
#include <vector>

#include "host/rx/AcRxObject.h"

class AcEditorReactor;

// The host's editor: the list of editor reactors and the sending of their
// notifications.
class AcEditor : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcEditor)
public:
    AcEditor() = default;
    AcEditor(const AcEditor&) = delete;
    AcEditor& operator=(const AcEditor&) = delete;

    // A reactor is added once; adding it again does nothing.
    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);
    bool hasReactor(const AcEditorReactor* reactor) const;

    // Host side: calls fn for each reactor in the order they were added. A
    // reactor removed while others are told is not told any more; one added
    // meanwhile hears only from the next notification on.
    void send(const std::function<void(AcEditorReactor*)>& fn);

    // Host side: asks the reactors whether to quit (beginQuit); false when
    // one of them vetoed.
    bool sendBeginQuit();
    void setQuitVetoed() { m_quitVetoed = true; }

private:
    std::vector<AcEditorReactor*> m_reactors;
    bool m_quitVetoed = false;
};

AcEditor* acedEditorPtr();
#define acedEditor (acedEditorPtr())
