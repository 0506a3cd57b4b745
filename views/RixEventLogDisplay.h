#pragma once
#include <cstdint>

class CMenu;
class CWnd;

// What the two event logs' views share: their displays are list boxes that
// take a line per event, their context menu is a popup of the event-log
// menu with "Clear list" and "Filter...", and a display's filter flags are
// remembered in the module's settings for the next display.
namespace RixEventLogDisplay {

// A new list-box display in `parent`.
CWnd* create(CWnd* parent, unsigned int id);
// Clears the display for `clearCommand`; true for `filterCommand`, which
// the view answers with its own dialog.
bool runCommand(CWnd* display, int command, int clearCommand, int filterCommand);
// The event-log menu, with the popup of one log.
CMenu* contextMenu(int popup, int& subMenuIndex);
// The flags remembered under `section`, else `defaults`.
std::uint32_t savedFlags(const char* section, std::uint32_t defaults);
void saveFlags(const char* section, std::uint32_t flags);

}  // namespace RixEventLogDisplay
