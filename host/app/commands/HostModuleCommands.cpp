#include "host/app/commands/HostModuleCommands.h"

#include "host/db/resbuf/AcDbResbuf.h"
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
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

void arxload() {
    std::string name;
    if (!S::askFileName("Enter name of application to load", "", "arx", false, name)) return;
    HostModuleCommands::loadModule(name);
}

void arxunload() {
    std::string name;
    if (!S::askFileName("Enter name of application to unload", "", "", false, name)) return;
    std::string error;
    if (acrxDynamicLinker()->unloadModule(name, error)) S::print(fileNameOf(name) + " unloaded.\n");
    else S::print(error + "\n");
}

void menuload(MenuBar& bar) {
    std::string name;
    if (!S::askFileName("Enter name of menu file to load", "", "mnu", false, name)) return;
    MenuGroup group;
    std::string error;
    if (!MenuFileReader::readFile(name, group, error)) {
        S::print("Cannot load menu file " + name + ": " + error + "\n");
        return;
    }
    for (const std::string& w : group.warnings) S::print(name + ": " + w + "\n");
    std::string groupName = group.name;
    if (!bar.loadGroup(std::move(group))) {
        S::print("Menu group " + groupName + " is already loaded.\n");
        return;
    }
    S::print("Menu loaded successfully. MENUGROUP: " + groupName + "\n");
}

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

bool HostModuleCommands::loadModule(const std::string& path) {
    std::string error;
    if (!acrxDynamicLinker()->loadModule(path, error)) {
        S::print(error + "\n");
        return false;
    }
    S::print(fileNameOf(path) + " loaded.\n");
    return true;
}

void HostModuleCommands::registerCommands(MenuBar& menuBar) {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    MenuBar* bar = &menuBar;
    p.addHostCommand("ARXLOAD", ACRX_CMD::kSession, arxload, false);
    p.addHostCommand("ARXUNLOAD", ACRX_CMD::kSession, arxunload, false);
    p.addHostCommand("MENULOAD", ACRX_CMD::kSession, [bar] { menuload(*bar); }, false);
    p.addHostCommand("MENUUNLOAD", ACRX_CMD::kSession, [bar] { menuunload(*bar); }, false);
    p.addHostCommand("MENUBAR", ACRX_CMD::kSession | ACRX_CMD::kTransparent,
                     [bar] { S::print(bar->listing(false)); }, false);
}
