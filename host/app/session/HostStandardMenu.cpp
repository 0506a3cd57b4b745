/*
 * Reads a menu text built into the program, loads it as a menu group and puts its pull-down menus
 * on the bar in the order of the text. If the text cannot be read or the group is not loaded, the
 * bar gets none of them.
 */
#include "host/app/session/HostStandardMenu.h"

#include <string>

#include "host/app/menu/MenuBar.h"
#include "host/app/menu/MenuFileReader.h"

namespace {
// The ^C^C of an entry cancels a running command before the new one starts. ID_Erase2 and
// ID_Close2 repeat a command under a second tag, which keeps the tags distinct.
const char* const kMenu = R"(***MENUGROUP=RIXHOST
***POP1
**FILE
ID_MnFile      [&File]
ID_New         [&New...]^C^C_NEW
ID_Open        [&Open...]^C^C_OPEN
ID_Close       [&Close]^C^C_CLOSE
ID_Save        [&Save]^C^C_QSAVE
ID_SaveAs      [Save &As...]^C^C_SAVEAS
ID_DxfOut      [&Export DXF...]^C^C_DXFOUT
               [--]
ID_Exit        [E&xit]^C^C_QUIT
***POP2
**EDIT
ID_MnEdit      [&Edit]
ID_Undo        [&Undo]^C^C_U
ID_Redo        [&Redo]^C^C_REDO
               [--]
ID_Erase       [&Delete]^C^C_ERASE
ID_Select      [Select &Objects]^C^C_SELECT
***POP3
**VIEW
ID_MnView      [&View]
ID_Layout      [&Layout]^C^C_LAYOUT
***POP4
**DRAW
ID_MnDraw      [&Draw]
ID_Line        [&Line]^C^C_LINE
ID_Arc         [&Arc]^C^C_ARC
ID_Circle      [&Circle]^C^C_CIRCLE
***POP5
**MODIFY
ID_MnModify    [&Modify]
ID_Copy        [&Copy]^C^C_COPY
ID_Move        [&Move]^C^C_MOVE
ID_Erase2      [&Erase]^C^C_ERASE
***POP6
**TOOLS
ID_MnTools     [&Tools]
ID_List        [&List]^C^C_LIST
ID_Audit       [&Audit]^C^C_AUDIT
ID_Script      [Run &Script...]^C^C_SCRIPT
ID_ArxLoad     [Load &Application...]^C^C_ARXLOAD
ID_MenuLoad    [Load &Menu...]^C^C_MENULOAD
***POP7
**WINDOW
ID_MnWindow    [&Window]
ID_Close2      [&Close]^C^C_CLOSE
***POP8
**HELP
ID_MnHelp      [&Help]
ID_MenuBar     [&Menu Bar]^C^C_MENUBAR
)";
}  // namespace

void HostStandardMenu::install(MenuBar& bar) {
    MenuGroup group;
    std::string error;
    if (!MenuFileReader::parse(kMenu, group, error)) return;
    // The section names are copied now because the group is moved into the bar below.
    std::vector<std::string> pops;
    for (const MenuPop& pop : group.pops) pops.push_back(pop.section);
    if (!bar.loadGroup(std::move(group))) return;
    // Count + 1 is the place after the last menu, so menus already there stay in front.
    for (const std::string& pop : pops) bar.insertMenu(bar.menuCount() + 1, "RIXHOST", pop);
}
