#pragma once

// The inspector's menus in its resource modules and the ids of their
// commands.
namespace RixMenu {
enum Id : unsigned {
    kObject = 112,    // the object menu the framework offers for drawing objects
    kEventLog = 125,  // the event logs' context menu
};
// Popups of the event logs' context menu.
enum Popup : int {
    kObjectActivityPopup = 0,
    kEditorActivityPopup = 1,
};
enum Command : unsigned {
    // Object menu: 260 and 261 do the same as 256 and 259.
    kInspect = 256,
    kClassHierarchy = 259,
    kInspectAlso = 260,
    kClassHierarchyAlso = 261,
    // Event logs' context menu.
    kObjectActivityClear = 265,
    kObjectActivityFilter = 266,
    kEditorActivityClear = 267,
    kEditorActivityFilter = 268,
};
}  // namespace RixMenu
