#pragma once
// A window's contents as text, pane by pane, for scripts and tests:
//
//   Window "Title" (RunTimeClass)
//   Pane 0,0 (RunTimeClass)          a splitter's pane (row, column); a pane
//                                    of a splitter inside it "0,1/1,0"
//   Tree 181:                        a tree control, one line per item,
//     root                           two blanks deeper per level; the
//   *   selected child               selected item has "*" at the start
//   List 12:                         a list box line by line, the selected
//   * chosen line                    lines marked alike
//   Combo 13: current choice
//   Edit 14: text                    (multi-line text: one line each below)
//   Static: text
//   Button 1: OK [x]                 ([x] / [ ] for check and radio boxes)
//
// Control ids follow the kind unless the control has none. Hidden windows
// are left out; control characters in texts print as blanks.
#include <string>

#include "host/win32/Win32Types.h"

class HostWindowDump {
public:
    static std::string dump(HWND window);
};
