/*
 * Holds constant tables of strings, menus and dialog templates and hands them out as one resource
 * module through testResources(). The module refers to the arrays by pointer and count, and
 * everything has static storage, so the returned reference stays valid for the whole run. Ids come
 * from test_ids in the header, so a test and its template name a control the same way. Several
 * counts are plain numbers, so a new row means looking at the count given for its array too.
 */
#include "tests/host/mfc/TestResources.h"

#include "host/win32/MenuFlags.h"
#include "host/win32/WindowStyles.h"

namespace {

using namespace test_ids;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const RixStringResource kStrings[] = {
    {kSheetCaption, "Filters"},
    {kGreeting, "Hello from the resources"},
};

// The third value is the nesting depth. A row belongs to the nearest popup above it that is one
// level shallower: "first.dxf" at depth 2 goes into Recent, and "E&xit" at depth 1 is back in
// &File. Row order is therefore part of the data.
const RixMenuItemResource kMenuItems[] = {
    {0, "&File", 0, MF_POPUP},
    {101, "&Open...\tCtrl+O", 1, 0},
    {0, nullptr, 1, MF_SEPARATOR},
    {0, "Recent", 1, MF_POPUP},
    {102, "first.dxf", 2, 0},
    {103, "E&xit", 1, 0},
    {0, "&Edit", 0, MF_POPUP},
    {201, "&Copy", 1, MF_GRAYED},
    {202, "&Mark", 1, MF_CHECKED},
};

// A child item without a popup above it.
const RixMenuItemResource kBadMenuItems[] = {
    {0, "&File", 0, MF_POPUP},
    {101, "&Open", 2, 0},
};

const RixMenuResource kMenus[] = {
    {kMenu, kMenuItems, sizeof kMenuItems / sizeof kMenuItems[0]},
    {kBadMenu, kBadMenuItems, 2},
};

// WS_GROUP on &Decimal starts the radio group and the next WS_GROUP, on the check box, ends it, so
// just the two radio buttons switch each other off.
const RixDialogControlResource kDialogControls[] = {
    {"STATIC", "&Id:", kLabel, kChild, 0, 7, 9, 30, 8},
    {"EDIT", "", kEdit, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 40, 7, 100, 12},
    {"BUTTON", "&Decimal", kDecimal, kChild | WS_GROUP | BS_AUTORADIOBUTTON, 0, 7, 25, 60, 10},
    {"BUTTON", "&Hexadecimal", kHex, kChild | BS_AUTORADIOBUTTON, 0, 70, 25, 60, 10},
    {"BUTTON", "Match &case", kCheck, kChild | WS_GROUP | BS_AUTOCHECKBOX, 0, 7, 40, 80, 10},
    {"LISTBOX", "", kList, kChild | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0, 7, 55, 120, 50},
    {"COMBOBOX", "", kCombo, kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 7, 110, 120, 60},
    {"BUTTON", "OK", 1, kChild | WS_GROUP | BS_DEFPUSHBUTTON, 0, 140, 7, 50, 14},
    {"BUTTON", "Cancel", 2, kChild | BS_PUSHBUTTON, 0, 140, 24, 50, 14},
};

const RixDialogControlResource kPage1Controls[] = {
    {"BUTTON", "&Active", kPageCheck, kChild | BS_AUTOCHECKBOX, 0, 7, 7, 80, 10},
};

const RixDialogControlResource kPage2Controls[] = {
    {"EDIT", "", kPageEdit, kChild | WS_BORDER, 0, 7, 7, 80, 12},
};

const RixDialogControlResource kFormControls[] = {
    {"COMBOBOX", "", kSelector, kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 0, 100, 80},
};

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_CAPTION;

const RixDialogResource kDialogs[] = {
    {kDialog, "Find object", kDialogStyle, 0, 0, 200, 130, "MS Shell Dlg", 8, kDialogControls,
     sizeof kDialogControls / sizeof kDialogControls[0]},
    {kPage1, "Drawings", kPageStyle, 0, 0, 150, 60, "MS Shell Dlg", 8, kPage1Controls, 1},
    {kPage2, "Objects", kPageStyle, 0, 0, 150, 80, "MS Shell Dlg", 8, kPage2Controls, 1},
    {kForm, "", DS_SETFONT | WS_CHILD, 0, 0, 120, 90, "MS Shell Dlg", 8, kFormControls, 1},
};

const RixResourceModule kModule = {kRixResourceMagic, kRixResourceFormat, "ENU", kStrings, 2, kMenus, 2,
                                   kDialogs, sizeof kDialogs / sizeof kDialogs[0], nullptr};

}  // namespace

const RixResourceModule& testResources() { return kModule; }
