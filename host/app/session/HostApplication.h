#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/app/commands/HostAliasTable.h"
#include "host/app/session/HostDrawingIo.h"
#include "host/app/session/HostOptions.h"
#include "host/app/session/HostServices.h"

class CModalDriver;
class HostFrontEnd;

// rixhost as a whole: reads its options, installs its services, opens the
// drawings, loads the modules, feeds the command line and runs the front
// end; at the end unloads the modules and closes the drawings.
class HostApplication {
public:
    HostApplication();
    ~HostApplication();
    HostApplication(const HostApplication&) = delete;
    HostApplication& operator=(const HostApplication&) = delete;

    // The exit status: 0, 1 when a drawing or the script cannot be opened,
    // 2 for bad usage.
    int run(int argc, char** argv);

    HostServices& services() { return m_services; }
    // The directory of the rixhost executable.
    static std::string executableDirectory();
    // The bundled sample drawing; "" when it cannot be found.
    static std::string samplePath(const std::string& name);
    // The folders that hold the bundled samples (absolute, existing).
    static std::vector<std::string> sampleFolders();
    // The user's copy of a bundled sample in their data folder
    // ($XDG_DATA_HOME/rixprobix/samples), made when there is none yet; ""
    // with error saying why when it cannot be made.
    static std::string userSampleCopy(const std::string& sample, std::string& error);
    // The user's alias file: aliases.pgp beside the settings file.
    static std::string userAliasPath();

private:
    bool openDrawings();
    void loadModules();
    void loadAliases();
    bool feedInput();
    void shutDown();

    HostOptions m_options;
    HostServices m_services;
    HostDrawingIo m_io;
    HostAliasTable m_aliases;
    std::unique_ptr<HostFrontEnd> m_frontEnd;
    // Batch runs answer dialogs and message boxes on the command line.
    std::unique_ptr<CModalDriver> m_modalDriver;
};
