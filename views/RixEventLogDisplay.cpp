/*
 * Gives the event logs a common list-box display, its clear and filter commands, its menu, and
 * storage for its filter flags. The functions keep no state of their own; flags live in the
 * application's settings under the caller's section, so two displays using different sections do
 * not disturb each other.
 */
#include "views/RixEventLogDisplay.h"

#include "host/aec/AecResourceManager.h"
#include "host/aec/AecSettingsStore.h"
#include "core/RixResourceString.h"
#include "resources/RixMenu.h"
#include "ui/controls/RixUiCrtlHListBox.h"

namespace {
const char kFlagsKey[] = "Flags";
// Without LBS_SORT, appended lines stay in the order the events came.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                             LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL;
}  // namespace

namespace RixEventLogDisplay {

CWnd* create(CWnd* parent, unsigned int id) {
    auto* list = new RixUiCrtlHListBox;
    list->CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", "listbox", kListStyle, CRect(0, 0, 50, 50), parent, id);
    return list;
}

bool runCommand(CWnd* display, int command, int clearCommand, int filterCommand) {
    auto* list = dynamic_cast<RixUiCrtlHListBox*>(display);
    // A null display or another kind of window also ends here, so even the filter command then
    // returns false.
    if (!list) return false;
    if (command == clearCommand) list->ResetContent();
    return command == filterCommand;
}

CMenu* contextMenu(int popup, int& subMenuIndex) {
    subMenuIndex = popup;
    return AecResourceManager::instance().newMenu(resourceModuleName(), RixMenu::kEventLog);
}

std::uint32_t savedFlags(const char* section, std::uint32_t defaults) {
    // Preloaded so that the defaults come back when there is no settings store. The cast to int
    // and back keeps all 32 bits.
    int flags = static_cast<int>(defaults);
    if (AecSettingsStore* store = AecSettingsStore::application(resourceModuleName()))
        store->getInt(section, kFlagsKey, flags);
    return static_cast<std::uint32_t>(flags);
}

void saveFlags(const char* section, std::uint32_t flags) {
    if (AecSettingsStore* store = AecSettingsStore::application(resourceModuleName()))
        store->setInt(section, kFlagsKey, static_cast<int>(flags));
}

}  // namespace RixEventLogDisplay
