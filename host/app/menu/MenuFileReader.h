#pragma once
#include "host/app/menu/MenuGroup.h"

#include <string>
#include <string_view>

// Reads a .mnu menu file: the ***MENUGROUP name, the ***POPn pull-downs
// ("**alias" lines, a title line, then items "ID_tag [label]macro" with
// "[--]" separators and "[->sub]" ... "[<-last]" cascades, "~" grayed and
// "!." checked labels, "+" at a line end continuing the macro) and the
// ***HELPSTRINGS. Other sections are skipped. Lines that cannot be read are
// left out with a warning in the group.
class MenuFileReader {
public:
    // False, with the reason in `error`, when the text names no menu group.
    static bool parse(std::string_view text, MenuGroup& group, std::string& error);
    // As parse, for a file; also false when the file cannot be read.
    static bool readFile(const std::string& path, MenuGroup& group, std::string& error);
};
