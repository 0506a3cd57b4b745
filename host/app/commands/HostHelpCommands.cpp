/*
 * Answers help requests on the command line and prints the program's version. HELP with an empty
 * answer leads to a full listing, while a name leads to a lookup among host commands, registered
 * commands, aliases and variables. Both ask the command processor at run time which host commands
 * exist and take the descriptions from the table below, so a command can be registered without
 * having a line there. The alias table stays with the caller and is reached through a pointer, so
 * it has to outlive the registered command.
 */
#include "host/app/commands/HostHelpCommands.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdSystemVariables.h"
#include "host/app/commands/HostAliasTable.h"
#include "host/ap/AcEdHost.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/mfc/modal/AfxMessageBox.h"

namespace {
using S = HostCommandSupport;

// A row of the description table. The name is compared with an upper-cased command name, so it
// must be written in capitals to be found.
struct Line {
    const char* name;
    const char* text;
};

// The host's own commands, one line each.
const Line kLines[] = {
    {"-LAYER", "layers on the command line: ?, Make, Set, New, ON, OFF, Color, Freeze, Thaw, LOck, Unlock"},
    {"ABOUT", "tells the version of rixhost and of the libraries it runs on"},
    {"ARC", "draws an arc through three points"},
    {"ARXLOAD", "loads an application module (a path, or a name found beside rixhost or the drawing)"},
    {"ARXUNLOAD", "unloads an application module and the menu groups it loaded"},
    {"AUDIT", "lists the load warnings and checks tables, owners, dictionaries, pointers, blocks, names and layers; fixes them when asked"},
    {"CIRCLE", "draws a circle from its centre and radius"},
    {"CLOSE", "closes the current drawing, offering to save changes"},
    {"COPY", "copies objects by a displacement"},
    {"DBLIST", "lists every object: handle, DXF name, class and owner, tab separated, in handle order"},
    {"DXFIN", "reads a DXF file into the current drawing"},
    {"DXFOUT", "writes the drawing to a DXF file, keeping its own name"},
    {"ERASE", "erases objects"},
    {"EXIT", "ends the session, offering to save changed drawings"},
    {"HELP", "lists the commands, or describes one: HELP name"},
    {"INSERT", "inserts a block of the drawing, or a drawing file as a block"},
    {"LAYER", "layers on the command line: ?, Make, Set, New, ON, OFF, Color, Freeze, Thaw, LOck, Unlock"},
    {"LAYOUT", "lists the layouts or makes one current"},
    {"LINE", "draws lines from point to point"},
    {"LIST", "lists the data of the selected objects by DXF group code"},
    {"MENUBAR", "prints the pull-down menu bar"},
    {"MENULOAD", "loads a menu file"},
    {"MENUUNLOAD", "unloads a menu group"},
    {"MOVE", "moves objects by a displacement"},
    {"NEW", "starts a new drawing"},
    {"OOPS", "restores what the last ERASE erased"},
    {"OPEN", "opens a DXF drawing"},
    {"PAN", "moves the view by a displacement between two points"},
    {"QSAVE", "saves the drawing under its name"},
    {"QUIT", "ends the session, offering to save changed drawings"},
    {"RECOVER", "opens a damaged drawing that OPEN refuses, lists what was repaired and audits it with fixing"},
    {"REDO", "redoes what the last U or UNDO undid"},
    {"REFERENCES", "lists the objects that refer to the object of a handle: handle, DXF name, kind of reference and field, tab separated"},
    {"REGEN", "draws the drawing again from its entities"},
    {"SAVE", "saves the drawing under a name asked for"},
    {"SAVEAS", "saves the drawing under a new name"},
    {"SCRIPT", "runs a script file"},
    {"SELECT", "selects objects into the previous selection set"},
    {"SETVAR", "shows or changes a system or header variable; ? lists them"},
    {"TEXT", "writes a line of text"},
    {"U", "undoes the last command"},
    {"UNDO", "undoes commands; Mark, Back, BEgin, End, Control, Auto and a count"},
    {"WBLOCK", "writes objects or a block to a new drawing file"},
    {"ZOOM", "changes the view: Extents, All, Window, Previous or a scale factor (2, 0.5X)"},
};

#ifndef RIX_VERSION
// Used when the build defines no version. The macro is appended to a std::string, so a definition
// from the build has to carry its own quotes.
#define RIX_VERSION "0"
#endif

// The message box needs a host with a main frame; without one the command still answers on the
// command line. qVersion() gives the Qt library loaded at run time and QT_VERSION_STR the one
// compiled against, and the two can differ.
void about() {
    std::string text = std::string("rixhost ") + RIX_VERSION +
                       ": a CAD host for DXF drawings and the RixProbix drawing-database inspector.\n"
                       "Qt " + qVersion() + " (built with " QT_VERSION_STR ").";
    S::print(text + "\n");
    // In the window the About box says it too.
    if (acedHost() && acedHost()->mainFrame()) AfxMessageBox(text.c_str(), MB_OK | MB_ICONINFORMATION);
}

// Works on its own copy. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char can hold for bytes above 127.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Fills up to width but keeps at least two blanks after the name, so a long name pushes its
// description right instead of running into it. With width 12, "LINE" and "REFERENCES" both become
// 12 characters, while an 11-letter name becomes 13.
std::string padded(const std::string& name, std::size_t width) {
    std::string out = name;
    out.resize(std::max(width, name.size() + 2), ' ');
    return out;
}

void listAll(const HostAliasTable& aliases) {
    std::vector<std::string> names = AcEdCommandProcessor::instance().hostCommandNames();
    S::print("Commands of rixhost:\n");
    for (const std::string& n : names) {
        std::string line = HostHelpCommands::lineOf(n);
        S::print("  " + padded(n, 12) + (line.empty() ? std::string("a command of the host") : line) + "\n");
    }
    AcEdCommandStack* stack = acedRegCmds();
    for (const std::string& group : stack->groupNames()) {
        std::vector<const AcEdCommand*> commands = stack->commandsOfGroup(group.c_str());
        // Skipped before the heading is printed, so a group without commands leaves no bare
        // heading.
        if (commands.empty()) continue;
        S::print("Commands of the group " + group + ":\n");
        for (const AcEdCommand* c : commands) S::print("  " + c->globalName + "\n");
    }
    // Aliases in lines of a readable width.
    std::string line;
    // Items collect in line until the next one would not fit. The 2 counts the separator: with 70
    // characters in line, an item of 6 gives 78 and stays, while one of 7 gives 79, so the line is
    // printed with a trailing comma and the item starts the next.
    for (const auto& [alias, command] : aliases.all()) {
        std::string item = alias + " " + command;
        if (!line.empty() && line.size() + item.size() + 2 > 78) {
            S::print(line + ",\n");
            // These blanks indent a continued line. The test below compares with the same blanks
            // to see that no item has been added yet and leaves out the comma, so both strings
            // must change together.
            line = "        ";
        } else if (!line.empty() && line != "        ") {
            line += ", ";
        }
        // The line is empty here just for the first alias, so the heading appears once, and not at
        // all when there are no aliases.
        if (line.empty()) line = "Aliases: ";
        line += item;
    }
    // Prints the last, partly filled line, which the loop leaves behind.
    if (!line.empty()) S::print(line + "\n");
    S::print("Any variable's name shows or changes it; (expressions) are evaluated; HELP name describes one.\n");
}

// The lookups do not exclude each other: a name that is both a command and a variable gets a line
// for each. Leading _ and . are stripped, so "_.line" is looked up as "LINE", but the message for
// an unknown name quotes what was typed.
void describe(const std::string& typed, const HostAliasTable& aliases) {
    std::string name = upper(typed);
    while (!name.empty() && (name[0] == '_' || name[0] == '.')) name.erase(0, 1);
    bool found = false;
    if (AcEdCommandProcessor::instance().isHostCommand(name)) {
        std::string line = HostHelpCommands::lineOf(name);
        S::print(name + ": " + (line.empty() ? std::string("a command of the host") : line) + "\n");
        found = true;
    }
    if (const AcEdCommand* c = acedRegCmds()->lookupCmd(name.c_str())) {
        S::print(c->globalName + ": a command of the group " + c->groupName + "\n");
        found = true;
    }
    std::string command = aliases.commandOf(name);
    if (!command.empty()) {
        S::print(name + " is an alias of " + command + "\n");
        found = true;
    }
    AcEdSystemVariables& vars = AcEdSystemVariables::instance();
    if (vars.exists(name)) {
        AcEdSystemVariables::Value v;
        // Reading can fail for a variable that exists; the fixed text is then shown instead of
        // formatting a value that was not filled in.
        std::string value = vars.get(name, v) == RTNORM ? AcEdSystemVariables::format(v) : std::string("(no drawing)");
        S::print(name + ": a variable, now " + value + (vars.isReadOnly(name) ? " (read only)" : "") + "\n");
        found = true;
    }
    if (!found) AcEdCommandLine::instance().printError("No help for \"" + typed + "\": no such command, alias or variable.\n");
}
}  // namespace

// Letter case in the argument does not matter, but prefixes such as _ are not removed here;
// describe() does that before it calls.
std::string HostHelpCommands::lineOf(const std::string& command) {
    std::string name = upper(command);
    for (const Line& l : kLines)
        if (name == l.name) return l.text;
    return std::string();
}

// HELP captures the table's address and not a copy, so aliases added to the table after
// registration are found too.
void HostHelpCommands::registerCommands(const HostAliasTable& aliases) {
    const HostAliasTable* table = &aliases;
    AcEdCommandProcessor::instance().addHostCommand("ABOUT", ACRX_CMD::kTransparent, about, false);
    AcEdCommandProcessor::instance().addHostCommand(
        "HELP", ACRX_CMD::kTransparent,
        [table] {
            std::string name;
            if (AcEdCommandLine::instance().ask("Enter a command or variable name, or Enter for all: ",
                                                AcEdInputSource::Mode::kAnswer, name) != RTNORM)
                return;
            // A cancelled prompt has already returned without printing, so an empty name here
            // means that Enter was pressed.
            if (name.empty()) listAll(*table);
            else describe(name, *table);
        },
        false);
}
