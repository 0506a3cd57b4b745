#pragma once

// The inspector's menus in its resource modules and the ids of their
// commands.
namespace RixMenu {
enum Id : unsigned {
    kTree = 105,      // the drawing tree's context menu
    kObject = 112,    // the object menu the framework offers for drawing objects
    kEventLog = 125,  // the event logs' context menu
    kFrame = 133,     // the inspector window's menu bar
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
    // The drawing tree's context menu.
    kTreeErase = 257,
    kTreeRelationsSecond = 262,
    kTreeRelationsFirst = 263,
    kTreeRelationsThird = 264,
    kTreeFindObject = 269,
    // The event logs' context menu.
    kObjectActivityClear = 265,
    kObjectActivityFilter = 266,
    kEditorActivityClear = 267,
    kEditorActivityFilter = 268,
    // The inspector window's menu bar.
    kFrameAbout = 270,
    kFrameOptions = 272,
    kFrameClose = 273,
    kFrameObjectActivityClear = 279,
    kFrameObjectActivityFilter = 280,
    kFrameEditorActivityClear = 281,
    kFrameEditorActivityFilter = 282,
    kFrameWriteTree = 283,
    // The window's menu bar offers the tree's find command too.
    kFrameFindObject = kTreeFindObject,
};
}  // namespace RixMenu
