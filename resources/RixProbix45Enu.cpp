// English resources of the inspector module: texts, menus, dialog
// templates, icon and the version record.
#include "host/win32/ResourceData.h"
#include "resources/RixDialog.h"
#include "resources/RixMenu.h"
#include "host/win32/WindowStyles.h"
#include "resources/RixProbixIcon.h"

namespace {

// Menu item flags of the window layer.
constexpr unsigned kPopup = 0x0010;
constexpr unsigned kString = 0x0000;
constexpr unsigned kSeparator = 0x0800;

// The texts of the dialog templates, by the names of the string list.
namespace text {
#define RIX_STRING(name, id, use, english, german) [[maybe_unused]] constexpr const char name[] = english;
#include "resources/RixStrings.inc"
#undef RIX_STRING
}  // namespace text

#include "resources/RixDialogTemplates.inc"

const RixStringResource kStrings[] = {
#define RIX_STRING(name, id, use, english, german) {id, english},
#include "resources/RixStrings.inc"
#undef RIX_STRING
};

// The object menu the framework offers for a drawing object.
const RixMenuItemResource kObjectMenu[] = {
    {0, "Inspector", 0, kPopup},
    {RixMenu::kInspect, "Inspect...", 1, kString},
    {RixMenu::kClassHierarchy, "Class hierarchy...", 1, kString},
};

// The context menu of the event logs: popup 0 for the object activity
// log, popup 1 for the editor activity log.
const RixMenuItemResource kEventLogMenu[] = {
    {0, "Object activity", 0, kPopup},
    {RixMenu::kObjectActivityClear, "Clear list", 1, kString},
    {RixMenu::kObjectActivityFilter, "Filter...", 1, kString},
    {0, "Editor activity", 0, kPopup},
    {RixMenu::kEditorActivityClear, "Clear list", 1, kString},
    {RixMenu::kEditorActivityFilter, "Filter...", 1, kString},
};

// The drawing tree's context menu (popup 0).
const RixMenuItemResource kTreeMenu[] = {
    {0, "Tree", 0, kPopup},
    {RixMenu::kTreeErase, "Erase", 1, kString},
    {0, nullptr, 1, kSeparator},
    {RixMenu::kTreeRelationsFirst, "Relations (first query)...", 1, kString},
    {RixMenu::kTreeRelationsSecond, "Relations (second query)...", 1, kString},
    {RixMenu::kTreeRelationsThird, "Relations (third query)...", 1, kString},
    {0, nullptr, 1, kSeparator},
    {RixMenu::kTreeFindObject, "Find object...", 1, kString},
};

// The inspector window's menu bar.
const RixMenuItemResource kFrameMenu[] = {
    {0, "File", 0, kPopup},
    {RixMenu::kFrameWriteTree, "Write Tree...", 1, kString},
    {RixMenu::kFrameFindObject, "Find Object...", 1, kString},
    {RixMenu::kFrameOptions, "Options...", 1, kString},
    {0, nullptr, 1, kSeparator},
    {RixMenu::kFrameClose, "Close", 1, kString},
    {0, "Tracking", 0, kPopup},
    {RixMenu::kFrameObjectActivityClear, "Clear object activity list", 1, kString},
    {RixMenu::kFrameObjectActivityFilter, "Object activity filter...", 1, kString},
    {0, nullptr, 1, kSeparator},
    {RixMenu::kFrameEditorActivityClear, "Clear editor activity list", 1, kString},
    {RixMenu::kFrameEditorActivityFilter, "Editor activity filter...", 1, kString},
    {0, "Help", 0, kPopup},
    {RixMenu::kFrameAbout, "About...", 1, kString},
};

const RixMenuResource kMenus[] = {
    {RixMenu::kTree, kTreeMenu, sizeof kTreeMenu / sizeof kTreeMenu[0]},
    {RixMenu::kObject, kObjectMenu, sizeof kObjectMenu / sizeof kObjectMenu[0]},
    {RixMenu::kEventLog, kEventLogMenu, sizeof kEventLogMenu / sizeof kEventLogMenu[0]},
    {RixMenu::kFrame, kFrameMenu, sizeof kFrameMenu / sizeof kFrameMenu[0]},
};

const RixVersionResource kVersion = {
    "RixProbix",
    "RixProbix drawing inspector",
    "4.5.0",
    "Copyright (C) 2026 RixProbix",
    "RixProbix",
    "4.5",
};

// The inspector window's icon.
const RixIconResource kIcons[] = {
    {135, rix_icon::kSize, rix_icon::kSize, rix_icon::kPixels.data()},
};

const RixResourceModule kModule = {
    kRixResourceMagic, kRixResourceFormat, "ENU",
    kStrings, sizeof kStrings / sizeof kStrings[0],
    kMenus, sizeof kMenus / sizeof kMenus[0],
    templates::kDialogs, sizeof templates::kDialogs / sizeof templates::kDialogs[0],
    &kVersion,
    kIcons, sizeof kIcons / sizeof kIcons[0],
};

}  // namespace

extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
