// English resources of the inspector module: texts, menus, the window's
// pane templates and the version record.
#include "host/win32/ResourceData.h"
#include "host/win32/WindowStyles.h"

namespace {

// Menu item flags of the window layer.
constexpr unsigned kPopup = 0x0010;
constexpr unsigned kString = 0x0000;
constexpr unsigned kGrayed = 0x0001;
constexpr unsigned kSeparator = 0x0800;

// Sorted by id.
const RixStringResource kStrings[] = {
    {6, "Database"},
    {7, "Color"},
    {8, "ByBlock"},
    {9, "ByLayer"},
    {10, "Layer"},
    {11, "Linetype"},
    {12, "Linetype scale"},
    {13, "Lineweight"},
    {14, "Default"},
    {15, "Visibility"},
    {16, "Visible"},
    {17, "Invisible"},
    {18, "Extents"},
    {19, "No valid extents"},
    {20, "Minimum extents"},
    {21, "Maximum extents"},
    {23, "Owner"},
    {38, "There is nothing to erase."},
    {40, "Named object dictionary"},
    {45, "Block table"},
    {46, "Layer table"},
    {47, "Text style table"},
    {48, "Linetype table"},
    {49, "View table"},
    {50, "UCS table"},
    {51, "Viewport table"},
    {52, "Registered application table"},
    {53, "Dimension style table"},
    {54, "Extension dictionary"},
    {55, "Document"},
    {70, "Summary"},
    {71, "Relations (first query)"},
    {72, "Relations (second query)"},
    {75, "RixProbix Drawing Inspector"},
    {78, "Pick set"},
    {99, "Class"},
    {101, "Persistent reactors"},
    {103, "Object"},
    {104, "Transient reactors"},
    {107, "Object activity"},
    {131, "Editor activity"},
    {132, "Document title"},
    {134, "Document file"},
    {136, "Document context"},
    {138, "Save format"},
    {140, "Lock mode"},
    {141, "Own lock mode"},
    {142, "Approximate object count"},
    {143, "Saved by the original software"},
    {144, "File name"},
    {145, "Number of saves"},
    {146, "Maintenance release"},
    {147, "Last saved as version"},
    {148, "Last saved as maintenance version"},
    {149, "File name as read"},
    {150, "File version as read"},
    {151, "File maintenance version as read"},
    {152, "Saved by version"},
    {153, "Saved by maintenance version"},
    {154, "Block table record"},
    {155, "Block name"},
    {156, "Position"},
    {157, "Rotation"},
    {158, "Normal"},
    {159, "Scale factors"},
    {168, "Yes"},
    {169, "No"},
    {279, "Draw viewports first"},
    {280, "Plot settings name"},
    {281, "Canonical media name"},
    {282, "Current style sheet"},
    {283, "Custom print scale"},
    {284, "Plot origin"},
    {285, "Paper size"},
    {286, "Paper margins"},
    {287, "Layout name"},
    {288, "Tab order"},
    {289, "Tab selected"},
    {293, "Other objects refer to this object. Erase it anyway?"},
};

// The object menu the framework offers for a drawing object.
const RixMenuItemResource kObjectMenu[] = {
    {0, "Inspector", 0, kPopup},
    {256, "Inspect...", 1, kString},
    {259, "Class hierarchy...", 1, kString},
};

// The context menu of the event logs: popup 0 for the object activity
// log, popup 1 for the editor activity log.
const RixMenuItemResource kEventLogMenu[] = {
    {0, "Object activity", 0, kPopup},
    {265, "Clear list", 1, kString},
    {266, "Filter...", 1, kString},
    {0, "Editor activity", 0, kPopup},
    {267, "Clear list", 1, kString},
    {268, "Filter...", 1, kString},
};

// The drawing tree's context menu (popup 0). The relations and the find
// commands wait for their dialogs and are grayed until then.
const RixMenuItemResource kTreeMenu[] = {
    {0, "Tree", 0, kPopup},
    {257, "Erase", 1, kString},
    {0, nullptr, 1, kSeparator},
    {263, "Relations (first query)...", 1, kGrayed},
    {262, "Relations (second query)...", 1, kGrayed},
    {264, "Relations (third query)...", 1, kGrayed},
    {0, nullptr, 1, kSeparator},
    {269, "Find object...", 1, kGrayed},
};

// The inspector window's menu bar. Options and About wait for their dialogs.
const RixMenuItemResource kFrameMenu[] = {
    {0, "File", 0, kPopup},
    {283, "Write Tree...", 1, kString},
    {272, "Options...", 1, kGrayed},
    {0, nullptr, 1, kSeparator},
    {273, "Close", 1, kString},
    {0, "Tracking", 0, kPopup},
    {279, "Clear object activity list", 1, kString},
    {280, "Object activity filter...", 1, kString},
    {0, nullptr, 1, kSeparator},
    {281, "Clear editor activity list", 1, kString},
    {282, "Editor activity filter...", 1, kString},
    {0, "Help", 0, kPopup},
    {270, "About...", 1, kGrayed},
};

const RixMenuResource kMenus[] = {
    {105, kTreeMenu, sizeof kTreeMenu / sizeof kTreeMenu[0]},
    {112, kObjectMenu, sizeof kObjectMenu / sizeof kObjectMenu[0]},
    {125, kEventLogMenu, sizeof kEventLogMenu / sizeof kEventLogMenu[0]},
    {133, kFrameMenu, sizeof kFrameMenu / sizeof kFrameMenu[0]},
};

// The panes of the inspector window: an information pane (116) with its
// view selector above the view's window, and the tree pane (118).
constexpr unsigned kPaneStyle = DS_SETFONT | WS_CHILD;
const RixDialogControlResource kInformationPane[] = {
    {"COMBOBOX", "", 175, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 0, 150, 100},
};
const RixDialogControlResource kTreePane[] = {
    {"SysTreeView32", "", 181,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
         TVS_SHOWSELALWAYS,
     0, 0, 0, 150, 150},
};
const RixDialogResource kDialogs[] = {
    {116, "", kPaneStyle, 0, 0, 150, 150, "MS Shell Dlg", 8, kInformationPane, 1},
    {118, "", kPaneStyle, 0, 0, 150, 150, "MS Shell Dlg", 8, kTreePane, 1},
};

const RixVersionResource kVersion = {
    "RixProbix",
    "RixProbix drawing inspector",
    "4.5.0",
    "Copyright (C) 2026 RixProbix",
    "RixProbix",
    "4.5",
};

const RixResourceModule kModule = {
    kRixResourceMagic, kRixResourceFormat, "ENU",
    kStrings, sizeof kStrings / sizeof kStrings[0],
    kMenus, sizeof kMenus / sizeof kMenus[0],
    kDialogs, sizeof kDialogs / sizeof kDialogs[0],
    &kVersion,
};

}  // namespace

extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
