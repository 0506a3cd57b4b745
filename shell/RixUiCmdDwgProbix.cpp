/*
 * Connects the module's commands and its object menu to the host's command framework. Registration
 * ties each command name and number to a function, and a menu pick runs a command by that same
 * number instead of calling the function directly. Menu and typed command therefore end in the
 * same code.
 */
#include "shell/RixUiCmdDwgProbix.h"

#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbObject.h"
#include "shell/RixCommandRixProbix.h"
#include "shell/RixCompareCommands.h"
#include "shell/RixGraphicsCommands.h"
#include "shell/RixToolCommands.h"

RixUiCmdDwgProbix::~RixUiCmdDwgProbix() = default;

CMenu* RixUiCmdDwgProbix::getObjectMenu(const AcRxObject* object, void*) {
    if (!object || !object->isKindOf(AcDbObject::desc())) return nullptr;
    return loadMenu(kObjectMenu);
}

// Each command has two menu ids that lead to it. An id not listed returns 0 and runs nothing.
int RixUiCmdDwgProbix::onObjectMenuCommand(unsigned commandId) {
    switch (commandId) {
        case RixMenu::kInspect:
        case RixMenu::kInspectAlso:
            return runCommand(kCmdDwgProbix, kRunAsHost);
        case RixMenu::kClassHierarchy:
        case RixMenu::kClassHierarchyAlso:
            return runCommand(kCmdClassHierarchy, kRunAsHost);
        default:
            return 0;
    }
}

// Names the entity class only, while getObjectMenu accepts every database object.
void RixUiCmdDwgProbix::getObjectClasses(AcArray<AcRxClass*>& classes) const {
    classes.append(AcDbEntity::desc());
}

void RixUiCmdDwgProbix::registerCommands() {
    // Every command takes the pick-first selection.
    constexpr int kFlags = 2;
    addCommand("rix_rixprobix", kCmdDwgProbix, &rixCommandRixProbix, kFlags);
    // This number and the inspector's are the ones onObjectMenuCommand runs, so both sides must
    // keep using the same constants.
    addCommand("rix_classhierarchy", kCmdClassHierarchy, RixToolCommands::classHierarchy, kFlags);
    addCommand("rix_databasereport", RixToolCommands::kCmdDatabaseReport, RixToolCommands::databaseReport, kFlags);
    addCommand("rix_grdump", RixGraphicsCommands::kCmdGrDump, RixGraphicsCommands::grDump, kFlags);
    addCommand("rix_drawdump", RixGraphicsCommands::kCmdDrawDump, RixGraphicsCommands::drawDump, kFlags);
    addCommand("rix_comparegraphics", RixGraphicsCommands::kCmdCompareGraphics, RixGraphicsCommands::compareGraphics,
               kFlags);
    // The module's own commands follow the table's.
    addCommand("rix_comparedrawings", RixCompareCommands::kCmdCompareDrawings, RixCompareCommands::compareDrawings,
               kFlags);
}
