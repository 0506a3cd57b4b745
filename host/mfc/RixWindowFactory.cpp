/*
 * Picks the window object for a Win32 class name and returns a new instance, which is kept nowhere
 * here.
 */
#include <QtGlobal>

#include "RixButtonWindow.h"
#include "RixComboBoxWindow.h"
#include "RixDialogWindow.h"
#include "RixEditWindow.h"
#include "RixListBoxWindow.h"
#include "RixStaticWindow.h"
#include "RixTreeWindow.h"

RixWindow* rixMakeWindow(const char* className) {
    // Letter case is ignored. A null name matches no entry, so it falls through to the plain
    // RixWindow.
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
