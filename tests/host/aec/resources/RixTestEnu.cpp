// English test resources.
#include "host/win32/ResourceData.h"

namespace {

const RixStringResource kStrings[] = {
    {1, "Yes"},
    {2, "No"},
    {75, "Drawing inspector"},
    {109, "Object %s appended to %s"},
};

const RixMenuItemResource kContextMenu[] = {
    {0, "Object", 0, 0x10},
    {265, "Clear", 1, 0},
    {266, "Filter...", 1, 0},
};

// The 3 is the length of kContextMenu and must change with it.
const RixMenuResource kMenus[] = {
    {125, kContextMenu, 3},
};

const RixDialogControlResource kPaneControls[] = {
    {"COMBOBOX", "", 175, 0x50010003, 0, 0, 0, 120, 100},
};

const RixDialogResource kDialogs[] = {
    {116, "Pane", 0x40000000, 0, 0, 200, 120, "Sans", 8, kPaneControls, 1},
};

const RixVersionResource kVersion = {"Test Makers", "Test resources", "1.2.3.4", "(c) tests",
                                     "Test product", "1.2"};

// Each table goes with its length, counted by hand: 4 strings, 1 menu, 1 dialog. A row added above
// needs its number raised here.
const RixResourceModule kModule = {kRixResourceMagic, kRixResourceFormat, "ENU",
                                   kStrings, 4, kMenus, 1, kDialogs, 1, &kVersion};

}  // namespace

// Returns the address of static data, so the caller must not free it.
extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
