/*
 * Loads and unloads application modules and menu groups, and prints the menu bar. The two sides
 * meet in one shared map from menu group to the module that loaded it: menuload fills it, and
 * arxunload uses it to take a module's menus down with the module. ARXLOAD passes the typed name
 * through findModule before the linker sees it. The registered handlers keep a pointer to the menu
 * bar, which must outlive them.
 */
#include "host/app/commands/HostModuleCommands.h"

#include <cctype>
#include <climits>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "host/db/resbuf/AcDbResbuf.h"
#include "host/ap/AcApDocument.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcRxDynamicLinker.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/app/menu/MenuBar.h"
#include "host/app/menu/MenuFileReader.h"

namespace {
using S = HostCommandSupport;

std::string fileNameOf(const std::string& path) {
    // Cuts at either kind of slash, so "a/b.arx" and "a\b.arx" both give "b.arx". Used for
    // messages only.
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The menu groups the modules loaded, by group name: unloading a module
// unloads its menus too.
std::map<std::string, std::string>& menuOwners() {
    // The value is the module's path as the linker records it. A group loaded while no module is
    // running has no entry.
    static std::map<std::string, std::string> s_owners;
    return s_owners;
}

bool isFile(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts; a directory or a missing
    // path does not.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string directoryOf(const std::string& path) {
    std::size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// A module named without a directory is looked for beside rixhost (where
// the host's modules are built) and beside the current drawing; without an
// extension ".arx" is tried too.
std::string findModule(const std::string& name) {
    // An existing file is taken as it stands, so a match in the working directory wins over the
    // search below. A name with a '/' is not searched for at all.
    if (name.empty() || isFile(name) || name.find('/') != std::string::npos) return name;
    std::vector<std::string> names{name};
    // "demo" is tried as demo and demo.arx, "demo.arx" only as itself.
    if (name.find('.') == std::string::npos) names.push_back(name + ".arx");
    std::vector<std::string> dirs;
    char exe[PATH_MAX];
    // readlink writes no closing zero, so the string is built from the returned length. On failure
    // the length is -1 and this directory is just not searched.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) dirs.push_back(directoryOf(std::string(exe, static_cast<std::size_t>(n))));
    if (AcApDocument* doc = S::document())
        if (doc->isNamed()) dirs.push_back(directoryOf(S::absolutePath(doc->fileName())));
    // Both names are tried in one directory before the next, so rixhost's directory comes before
    // the drawing's.
    for (const std::string& d : dirs)
        for (const std::string& f : names)
            if (!d.empty() && isFile(d + "/" + f)) return d + "/" + f;
    // Last comes the working directory. The bare name was already tested there at the top, so this
    // is for the form with ".arx".
    for (const std::string& f : names)
        if (isFile(f)) return f;
    // Nothing was found: the name goes on as typed, and the linker's own error is what the user
    // sees.
    return name;
}

void arxload() {
    std::string name;
    if (!S::askFileName("Enter name of application to load", "", "arx", false, name)) return;
    HostModuleCommands::loadModule(findModule(name));
}

void arxunload(MenuBar& bar) {
    std::string name;
    if (!S::askFileName("Enter name of application to unload", "", "", false, name)) return;
    const AcRxDynamicLinker::Module* module = acrxDynamicLinker()->module(name);
    // Copied before the unload, after which the module record may be gone. The menu map is matched
    // by this path and not by the typed name.
    std::string path = module ? module->path : std::string();
    std::string error;
    if (!acrxDynamicLinker()->unloadModule(name, error)) {
        AcEdCommandLine::instance().printError(error + "\n");
        return;
    }
    S::print(fileNameOf(name) + " unloaded.\n");
    // erase returns the following entry, which allows removal during the walk. The entry goes even
    // if the group was no longer in the bar; only the message depends on unloadGroup.
    for (auto it = menuOwners().begin(); it != menuOwners().end();) {
        if (it->second == path && bar.unloadGroup(it->first)) S::print("Menu group " + it->first + " unloaded.\n");
        it = it->second == path ? menuOwners().erase(it) : std::next(it);
    }
}

void menuload(MenuBar& bar) {
    std::string name;
    if (!S::askFileName("Enter name of menu file to load", "", "mnu", false, name)) return;
    MenuGroup group;
    std::string error;
    if (!MenuFileReader::readFile(name, group, error)) {
        // The reader's message may name the file itself.
        std::string text = error.find(name) != std::string::npos ? error : "cannot load menu file " + name + ": " + error;
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        AcEdCommandLine::instance().printError(text + "\n");
        return;
    }
    for (const std::string& w : group.warnings) S::print(name + ": " + w + "\n");
    // Copied because the group is moved into the bar on the next line, and the messages and the
    // owner map still need its name.
    std::string groupName = group.name;
    if (!bar.loadGroup(std::move(group))) {
        S::print("Menu group " + groupName + " is already loaded.\n");
        return;
    }
    // A module's queued MENULOAD runs with the module as the running one.
    if (const AcRxDynamicLinker::Module* owner = acrxDynamicLinker()->moduleOfApp(acrxDynamicLinker()->currentAppId()))
        menuOwners()[groupName] = owner->path;
    else
        menuOwners().erase(groupName);
    S::print("Menu loaded successfully. MENUGROUP: " + groupName + "\n");
}

// Leaves the owner entry in place. arxunload prints nothing for a group that is already gone, and
// loading the group again sets or erases the entry.
void menuunload(MenuBar& bar) {
    std::string name;
    if (AcEdCommandLine::instance().ask("Enter the name of the menu group to unload: ",
                                        AcEdInputSource::Mode::kAnswer, name) != RTNORM ||
        name.empty())
        return;
    if (bar.unloadGroup(name)) S::print("Menu group " + name + " unloaded.\n");
    else S::print("Menu group " + name + " is not loaded.\n");
}
}  // namespace

// Takes the path as given, without a search. The linker's error is printed here, so a caller needs
// the result only to decide what to do next.
bool HostModuleCommands::loadModule(const std::string& path) {
    std::string error;
    if (!acrxDynamicLinker()->loadModule(path, error)) {
        AcEdCommandLine::instance().printError(error + "\n");
        return false;
    }
    S::print(fileNameOf(path) + " loaded.\n");
    return true;
}

void HostModuleCommands::registerCommands(MenuBar& menuBar) {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    MenuBar* bar = &menuBar;
    p.addHostCommand("ARXLOAD", ACRX_CMD::kSession, arxload, false);
    p.addHostCommand("ARXUNLOAD", ACRX_CMD::kSession, [bar] { arxunload(*bar); }, false);
    p.addHostCommand("MENULOAD", ACRX_CMD::kSession, [bar] { menuload(*bar); }, false);
    p.addHostCommand("MENUUNLOAD", ACRX_CMD::kSession, [bar] { menuunload(*bar); }, false);
    p.addHostCommand("MENUBAR", ACRX_CMD::kSession | ACRX_CMD::kTransparent,
                     [bar] { S::print(bar->listing(false)); }, false);
}
