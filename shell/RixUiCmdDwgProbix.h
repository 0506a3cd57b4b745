#pragma once
#include "host/aec/AecUiCmd.h"
#include "resources/RixMenu.h"
#include "shell/RixToolCommands.h"

// The inspector's command group: its host commands and the object menu the
// framework offers for drawing objects.
class RixUiCmdDwgProbix : public AecUiCmd {
public:
    // Ids of the object menu (menu resource 112) and of the command group.
    enum {
        kObjectMenu = RixMenu::kObject,
        kCmdDwgProbix = 4,
        kCmdClassHierarchy = RixToolCommands::kCmdClassHierarchy,
    };

    ~RixUiCmdDwgProbix() override;

    // Menu 112 for database objects; null for anything else.
    CMenu* getObjectMenu(const AcRxObject* object, void* context) override;
    // 256 and 260 open the inspector, 259 and 261 the class hierarchy.
    int onObjectMenuCommand(unsigned commandId) override;
    // The module's commands, in the order of its command table.
    void registerCommands() override;
    void getObjectClasses(AcArray<AcRxClass*>& classes) const override;
};
