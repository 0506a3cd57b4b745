/*
 * Keeps one application's numbered commands and mirrors them in the host's command stack while the
 * group is attached. attach rebuilds the list through registerCommands, and addCommand hands each
 * entry to toHost, which wraps the handler so that the application's resources are current while
 * it runs. runCommand starts a listed command directly or through the host, and detach takes out
 * what toHost put in. The static objectMenuFor stands apart: it searches the groups of the loaded
 * applications for an object menu.
 */
#include "host/aec/AecUiCmd.h"

#include <strings.h>

#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/rx/AcRxClass.h"
#include "host/aec/AecResourceManager.h"
#include "host/mfc/windows/CMenu.h"
#include "host/aec/AecAppArx.h"
#include "host/aec/AecResourceOverride.h"

AecUiCmd::AecUiCmd() = default;

// detach calls no virtual method, so it works the same here, when the derived part is already
// gone.
AecUiCmd::~AecUiCmd() { detach(); }

CMenu* AecUiCmd::getObjectMenu(const AcRxObject*, void*) { return nullptr; }

int AecUiCmd::onObjectMenuCommand(unsigned) { return 0; }

void AecUiCmd::registerCommands() {}

const char* AecUiCmd::groupName() const { return m_app ? m_app->moduleName() : ""; }

void AecUiCmd::getObjectClasses(AcArray<AcRxClass*>&) const {}

bool AecUiCmd::addCommand(const char* globalName, int number, Handler handler, int flags) {
    if (!globalName || !*globalName || !handler) return false;
    // Names are compared without case, so WALL is refused once Wall is listed. Such a refusal does
    // not count in m_refused; only one by the host does.
    for (const Command& c : m_commands)
        if (c.number == number || strcasecmp(c.name.c_str(), globalName) == 0) return false;
    m_commands.push_back(Command{globalName, number, handler, flags, false});
    if (!m_app || toHost(m_commands.back())) return true;
    m_commands.pop_back();
    ++m_refused;
    return false;
}

bool AecUiCmd::toHost(Command& command) {
    AcEdCommandStack* stack = acedRegCmds();
    if (!stack || !m_app) return false;
    AecAppArx* app = m_app;
    // The closure copies the handler and keeps no reference to command, whose address can change
    // as m_commands grows.
    Handler handler = command.handler;
    // The application's resources are current while its commands run.
    auto run = [app, handler]() {
        AecResourceOverride scope(app->moduleName());
        handler();
    };
    // The framework's flag 2 keeps the pick-first set selected after the
    // command too, where the host alone would clear it.
    int flags = command.flags;
    if (flags & ACRX_CMD::kUsePickSet) flags |= ACRX_CMD::kRedraw;
    // The registering application is switched for this one addCommand and then put back, whether
    // or not the host took the command.
    void* previous = stack->registeringApp();
    stack->setRegisteringApp(app->appId());
    Acad::ErrorStatus es = stack->addCommand(m_registeredGroup.GetString(), command.name.c_str(),
                                             command.name.c_str(), flags, run);
    stack->setRegisteringApp(previous);
    command.inHost = es == Acad::eOk;
    return command.inHost;
}

const AecUiCmd::Command* AecUiCmd::find(int number) const {
    for (const Command& c : m_commands)
        if (c.number == number) return &c;
    return nullptr;
}

const char* AecUiCmd::commandName(int number) const {
    const Command* c = find(number);
    return c ? c->name.c_str() : nullptr;
}

int AecUiCmd::runCommand(int number, int mode) {
    const Command* c = find(number);
    if (!c) return 0;
    // The direct way needs no host entry, so it still runs a command after detach, when kRunAsHost
    // gives 0.
    if (mode == kRunDirect) {
        AecResourceOverride scope(m_app ? m_app->moduleName() : "");
        c->handler();
        return 1;
    }
    // As a typed command: with the host's lock, notifications, undo group
    // and, by the command's flags, the pick-first set.
    if (!c->inHost) return 0;
    return AcEdCommandProcessor::instance().executeCommand("_" + c->name) ? 1 : 0;
}

int AecUiCmd::attach(AecAppArx* app) {
    if (m_app) detach();
    m_app = app;
    if (!app) return 0;
    // Needs m_app set, as the base groupName reads it. detach removes by this copy, even if
    // groupName would answer otherwise by then.
    m_registeredGroup = groupName();
    m_commands.clear();
    m_refused = 0;
    registerCommands();
    return m_refused == 0 ? 1 : 0;
}

void AecUiCmd::detach() {
    if (!m_app) return;
    // Groups of one application share its module name by default, so another group's commands may
    // still be under it and then keep the host's group in place.
    if (AcEdCommandStack* stack = acedRegCmds()) {
        for (Command& c : m_commands)
            if (c.inHost) stack->removeCmd(m_registeredGroup.GetString(), c.name.c_str());
        // The group leaves the table once it is empty.
        if (stack->commandsOfGroup(m_registeredGroup.GetString()).empty())
            stack->removeGroup(m_registeredGroup.GetString());
    }
    for (Command& c : m_commands) c.inHost = false;
    m_app = nullptr;
}

CMenu* AecUiCmd::loadMenu(unsigned menuId) const {
    return AecResourceManager::instance().newMenu(m_app ? m_app->moduleName() : nullptr, menuId);
}

CMenu* AecUiCmd::objectMenuFor(const AcRxObject* object, AecUiCmd*& group) {
    group = nullptr;
    if (!object) return nullptr;
    for (int a = 0; a < AecAppArx::numLoadedApps(); ++a) {
        AecAppArx* app = AecAppArx::loadedApp(a);
        for (int g = 0; g < app->numCmdGroups(); ++g) {
            AecUiCmd* candidate = app->cmdGroup(g);
            AcArray<AcRxClass*> classes;
            candidate->getObjectClasses(classes);
            bool listed = false;
            for (AcRxClass* cls : classes) listed = listed || object->isKindOf(cls);
            if (!listed) continue;
            // A listed group that returns no menu for this object does not end the search; the
            // next group is asked.
            if (CMenu* menu = candidate->getObjectMenu(object, nullptr)) {
                group = candidate;
                return menu;
            }
        }
    }
    return nullptr;
}
