/*
 * Maps a Windows class name to the Qt window type that stands for it, and falls back to a plain
 * RixWindow.
 */
#include <QtGlobal>

#include "host/mfc/qt/RixButtonWindow.h"
#include "host/mfc/qt/RixComboBoxWindow.h"
#include "host/mfc/qt/RixDialogWindow.h"
#include "host/mfc/qt/RixEditWindow.h"
#include "host/mfc/qt/RixListBoxWindow.h"
#include "host/mfc/qt/RixStaticWindow.h"
#include "host/mfc/qt/RixTreeWindow.h"

RixWindow* rixMakeWindow(const char* className) {
    // Case does not matter, so "button" matches "BUTTON". A null name matches nothing and is
    // passed on to the fallback.
    auto is = [className](const char* name) { return className && qstricmp(className, name) == 0; };
    if (is("BUTTON")) return new RixButtonWindow;
    if (is("EDIT")) return new RixEditWindow;
    if (is("STATIC")) return new RixStaticWindow;
    if (is("LISTBOX")) return new RixListBoxWindow;
    if (is("COMBOBOX")) return new RixComboBoxWindow;
    if (is("SysTreeView32")) return new RixTreeWindow;
    if (is("#32770")) return new RixDialogWindow;
    return new RixWindow(className);
}
