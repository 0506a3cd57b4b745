// English resources of the inspector module: texts, the object menu and the
// version record.
#include "host/win32/ResourceData.h"

namespace {

// Menu item flags of the window layer.
constexpr unsigned kPopup = 0x0010;
constexpr unsigned kString = 0x0000;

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

const RixMenuResource kMenus[] = {
    {112, kObjectMenu, sizeof kObjectMenu / sizeof kObjectMenu[0]},
    {125, kEventLogMenu, sizeof kEventLogMenu / sizeof kEventLogMenu[0]},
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
    nullptr, 0,
    &kVersion,
};

}  // namespace

extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
