// German resources of the inspector module: texts, menus, dialog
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
#define RIX_STRING(name, id, use, english, german) [[maybe_unused]] constexpr const char name[] = german;
#include "resources/RixStrings.inc"
#undef RIX_STRING
}  // namespace text

#include "resources/RixDialogTemplates.inc"

const RixStringResource kStrings[] = {
#define RIX_STRING(name, id, use, english, german) {id, german},
#include "resources/RixStrings.inc"
#undef RIX_STRING
};

// The object menu the framework offers for a drawing object.
const RixMenuItemResource kObjectMenu[] = {
    {0, "Inspektor", 0, kPopup},
    {RixMenu::kInspect, "Untersuchen...", 1, kString},
    {RixMenu::kClassHierarchy, "Klassenhierarchie...", 1, kString},
};

// The context menu of the event logs: popup 0 for the object activity
// log, popup 1 for the editor activity log.
const RixMenuItemResource kEventLogMenu[] = {
    {0, "Objektaktivität", 0, kPopup},
    {RixMenu::kObjectActivityClear, "Liste leeren", 1, kString},
    {RixMenu::kObjectActivityFilter, "Filter...", 1, kString},
    {0, "Editoraktivität", 0, kPopup},
    {RixMenu::kEditorActivityClear, "Liste leeren", 1, kString},
    {RixMenu::kEditorActivityFilter, "Filter...", 1, kString},
};

// The drawing tree's context menu (popup 0).
const RixMenuItemResource kTreeMenu[] = {
    {0, "Baum", 0, kPopup},
    {RixMenu::kTreeErase, "Löschen", 1, kString},
    {0, nullptr, 1, kSeparator},
    {RixMenu::kTreeRelationsFirst, "Beziehungen (erste Abfrage)...", 1, kString},
    {RixMenu::kTreeRelationsSecond, "Beziehungen (zweite Abfrage)...", 1, kString},
    {RixMenu::kTreeRelationsThird, "Beziehungen (dritte Abfrage)...", 1, kString},
    {0, nullptr, 1, kSeparator},
    {RixMenu::kTreeFindObject, "Objekt suchen...", 1, kString},
};

// The inspector window's menu bar.
const RixMenuItemResource kFrameMenu[] = {
    {0, "Datei", 0, kPopup},
    {RixMenu::kFrameWriteTree, "Baum schreiben...", 1, kString},
    {RixMenu::kFrameFindObject, "Objekt suchen...", 1, kString},
    {RixMenu::kFrameOptions, "Optionen...", 1, kString},
    {0, nullptr, 1, kSeparator},
    {RixMenu::kFrameClose, "Schließen", 1, kString},
    {0, "Verfolgung", 0, kPopup},
    {RixMenu::kFrameObjectActivityClear, "Objektaktivität leeren", 1, kString},
    {RixMenu::kFrameObjectActivityFilter, "Filter der Objektaktivität...", 1, kString},
    {0, nullptr, 1, kSeparator},
    {RixMenu::kFrameEditorActivityClear, "Editoraktivität leeren", 1, kString},
    {RixMenu::kFrameEditorActivityFilter, "Filter der Editoraktivität...", 1, kString},
    {0, "Hilfe", 0, kPopup},
    {RixMenu::kFrameAbout, "Info...", 1, kString},
};

const RixMenuResource kMenus[] = {
    {RixMenu::kTree, kTreeMenu, sizeof kTreeMenu / sizeof kTreeMenu[0]},
    {RixMenu::kObject, kObjectMenu, sizeof kObjectMenu / sizeof kObjectMenu[0]},
    {RixMenu::kEventLog, kEventLogMenu, sizeof kEventLogMenu / sizeof kEventLogMenu[0]},
    {RixMenu::kFrame, kFrameMenu, sizeof kFrameMenu / sizeof kFrameMenu[0]},
};

const RixVersionResource kVersion = {
    "RixProbix",
    "RixProbix Zeichnungsinspektor",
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
    kRixResourceMagic, kRixResourceFormat, "DEU",
    kStrings, sizeof kStrings / sizeof kStrings[0],
    kMenus, sizeof kMenus / sizeof kMenus[0],
    templates::kDialogs, sizeof templates::kDialogs / sizeof templates::kDialogs[0],
    &kVersion,
    kIcons, sizeof kIcons / sizeof kIcons[0],
};

}  // namespace

extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
