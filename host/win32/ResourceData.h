#pragma once
// The data a resource module carries: strings, menus, dialog templates, a
// version record and icons, all looked up by numeric id. A resource module is a shared
// object that exports rixResourceModule() returning one RixResourceModule.

struct RixStringResource {
    unsigned id;
    const char* text;  // UTF-8
};

// Menus are a flat list in display order; `level` gives the nesting (0 = the
// menu bar or the top of a popup), a popup item (MF_POPUP in `flags`) owns the
// items of deeper level that follow it.
struct RixMenuItemResource {
    unsigned id;  // command id; 0 for popups and separators
    const char* text;
    int level;
    unsigned flags;  // MF_* flags of the window layer
};

struct RixMenuResource {
    unsigned id;
    const RixMenuItemResource* items;
    unsigned count;
};

// One control of a dialog template, in dialog units as Win32 templates are.
struct RixDialogControlResource {
    const char* className;  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SysTreeView32", ...
    const char* text;
    unsigned id;
    unsigned style;  // WS_* and the class's own style bits
    unsigned exStyle;
    int x, y, cx, cy;
};

struct RixDialogResource {
    unsigned id;
    const char* caption;
    unsigned style;
    int x, y, cx, cy;
    const char* fontName;
    int fontSize;
    const RixDialogControlResource* controls;
    unsigned count;
};

// An icon: `width` x `height` pixels, each 0xAARRGGBB, the top row first.
struct RixIconResource {
    unsigned id;
    int width, height;
    const unsigned* pixels;
};

// The version record shown by an about box and `versionInfoText`.
struct RixVersionResource {
    const char* companyName;
    const char* fileDescription;
    const char* fileVersion;
    const char* legalCopyright;
    const char* productName;
    const char* productVersion;
};

struct RixResourceModule {
    unsigned magic;    // kRixResourceMagic
    unsigned version;  // kRixResourceFormat
    const char* language;  // "ENU", "DEU", ...
    const RixStringResource* strings;  // sorted by id
    unsigned stringCount;
    const RixMenuResource* menus;
    unsigned menuCount;
    const RixDialogResource* dialogs;
    unsigned dialogCount;
    const RixVersionResource* versionInfo;  // may be null
    // Tables that leave these out carry no icons.
    const RixIconResource* icons = nullptr;
    unsigned iconCount = 0;
};

constexpr unsigned kRixResourceMagic = 0x52495852u;  // "RXIR"
constexpr unsigned kRixResourceFormat = 2;  // 2: with icons

using RixResourceModuleFunc = const RixResourceModule* (*)();
#define RIX_RESOURCE_MODULE_SYMBOL "rixResourceModule"
