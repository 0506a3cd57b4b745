#include "host/app/commands/HostModuleCommands.h"

#include <cctype>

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
    else AcEdCommandLine::instance().printError(error + "\n");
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
    p.addHostCommand("ARXUNLOAD", ACRX_CMD::kSession, arxunload, false);
    p.addHostCommand("MENULOAD", ACRX_CMD::kSession, [bar] { menuload(*bar); }, false);
    p.addHostCommand("MENUUNLOAD", ACRX_CMD::kSession, [bar] { menuunload(*bar); }, false);
    p.addHostCommand("MENUBAR", ACRX_CMD::kSession | ACRX_CMD::kTransparent,
                     [bar] { S::print(bar->listing(false)); }, false);
}
