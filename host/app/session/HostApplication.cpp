/*
 * Starts rixhost, runs it and takes it down again. run() reads the options, installs the front
 * end, the services and the drawing I/O as process-wide hooks, and registers the commands; then it
 * opens the drawings, stacks the input sources, loads the modules and hands control to the front
 * end. The hooks point at members of the application object, so shutDown() has to withdraw them
 * before that object goes. The sample and alias helpers are static and work without a running
 * application.
 */
#include "host/app/session/HostApplication.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcRxDynamicLinker.h"
#include "host/aec/AecSettingsFile.h"
#include "host/mfc/modal/CConsoleModalDriver.h"
#include "host/app/commands/HostBlockCommands.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/app/frontend/HostConsoleFrontEnd.h"
#include "host/app/window/HostMainWindow.h"
#include "host/app/window/HostViewCommands.h"
#include "host/app/commands/HostDrawCommands.h"
#include "host/app/commands/HostEditCommands.h"
#include "host/app/commands/HostFileCommands.h"
#include "host/app/commands/HostHelpCommands.h"
#include "host/app/commands/HostAuditCommands.h"
#include "host/app/commands/HostInfoCommands.h"
#include "host/app/commands/HostModuleCommands.h"
#include "host/app/frontend/HostScriptInput.h"
#include "host/app/commands/HostTableCommands.h"
#include "host/app/commands/HostTextCommands.h"
#include "host/app/commands/HostUndoCommands.h"
#include "host/app/commands/HostVariableCommands.h"
#include "host/app/automation/HostWindowCommand.h"
#include "host/app/window/HostWindowFrontEnd.h"

#ifndef RIX_VERSION
// The build may define the version; without that the version option prints "rixhost 0".
#define RIX_VERSION "0"
#endif

namespace {
// stat follows links, so a link to a regular file counts, while a folder or a device does not.
bool isFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

// The constructor and destructor are defined here because the header only forward declares
// HostFrontEnd and CModalDriver, and unique_ptr needs the complete types to delete them.
HostApplication::HostApplication() = default;

HostApplication::~HostApplication() = default;

std::string HostApplication::executableDirectory() {
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    // "/usr/bin/rixhost" gives "/usr/bin"; when the link cannot be read the current directory
    // stands in.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<std::size_t>(n));
    std::size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? "." : path.substr(0, cut);
}

std::vector<std::string> HostApplication::sampleFolders() {
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("RIXHOST_SAMPLES")) {
        dirs.push_back(env);  // the samples folder chosen: looked in alone
    } else {
        std::string exe = executableDirectory();
        dirs.push_back(exe + "/../../samples");               // a build tree
        dirs.push_back(exe + "/../share/rixprobix/samples");  // an installation
        dirs.push_back(exe + "/samples");
    }
    std::vector<std::string> found;
    for (const std::string& d : dirs) {
        char resolved[PATH_MAX];
        // realpath fails for a path that does not exist, which drops the candidates that are
        // missing on this machine. It also removes the ".." parts, so the folders can be compared
        // and shown as plain absolute paths.
        if (realpath(d.c_str(), resolved)) found.push_back(resolved);
    }
    return found;
}

std::string HostApplication::samplePath(const std::string& name) {
    // The folders are tried in order, and the first one that holds the file wins.
    for (const std::string& d : sampleFolders())
        if (isFile(d + "/" + name)) {
            char resolved[PATH_MAX];
            std::string path = d + "/" + name;
            return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
        }
    return std::string();
}

std::string HostApplication::userSampleCopy(const std::string& sample, std::string& error) {
    std::string base;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative value is passed over as if it were unset, since the copy would otherwise land
    // wherever the program was started.
    if (data && data[0] == '/') base = data;
    else if (home && home[0] == '/') base = std::string(home) + "/.local/share";
    else {
        error = "no data folder (neither XDG_DATA_HOME nor HOME is set)";
        return std::string();
    }
    std::string dir = base + "/rixprobix/samples";
    // For "/opt/samples/rich.dxf" this adds "rich.dxf". Without a slash find_last_of gives npos,
    // and npos + 1 wraps to 0, so the whole name is used.
    std::string target = dir + "/" + sample.substr(sample.find_last_of('/') + 1);
    std::error_code ec;
    // A copy made before is the user's: kept, changes and all.
    if (std::filesystem::exists(target, ec)) return target;
    std::filesystem::create_directories(dir, ec);
    // copy_file does not overwrite by default: a target that appeared since the test above makes
    // it fail and is left as it was.
    if (ec || !std::filesystem::copy_file(sample, target, ec) || ec) {
        error = "cannot copy it to " + dir + ": " + (ec ? ec.message() : std::string("unknown error"));
        return std::string();
    }
    return target;
}

// Without drawings on the command line it tries the user's copy of the sample, then the sample
// itself, then a new drawing, and returns true in each case. Named drawings are stricter: the
// first that fails ends the loop with false, which makes run() shut down and return 1.
bool HostApplication::openDrawings() {
    AcApDocManager* docs = acDocManagerPtr();
    if (m_options.drawings.empty()) {
        std::string sample = samplePath("rich.dxf");
        std::string error;
        if (!sample.empty()) {
            // The bundled samples are never saved onto: the user works on a
            // copy in their data folder, or on the sample read-only.
            std::string copyError;
            std::string copy = userSampleCopy(sample, copyError);
            if (!copy.empty() && docs->openDocument(copy.c_str(), error)) {
                HostCommandSupport::print("Opened " + copy + ", your copy of the sample drawing.\n");
                return true;
            }
            if (docs->openDocument(sample.c_str(), error)) {
                HostCommandSupport::print("The sample drawing is open read-only (" +
                                          (copyError.empty() ? error : copyError) + "); SAVEAS saves it elsewhere.\n");
                return true;
            }
        }
        HostCommandSupport::print(sample.empty() ? "The sample drawing samples/rich.dxf was not found; "
                                                   "starting with a new drawing.\n"
                                                 : "Cannot open the sample drawing: " + error +
                                                       "\nStarting with a new drawing.\n");
        docs->newDocument(nullptr, error);
        return true;
    }
    for (const std::string& path : m_options.drawings) {
        if (m_options.recover) {
            if (!HostAuditCommands::recoverDrawing(path)) return false;
            continue;
        }
        std::string error;
        if (!docs->openDocument(path.c_str(), error)) {
            // The reader's message names the file already.
            std::string lead = path + ": ";
            // With path "a.dxf" the message "a.dxf: bad header" becomes "bad header", so the line
            // below does not name the file twice.
            if (error.compare(0, lead.size(), lead) == 0) error.erase(0, lead.size());
            std::fprintf(stderr, "rixhost: cannot open drawing %s: %s\n", path.c_str(), error.c_str());
            return false;
        }
    }
    return true;
}

void HostApplication::loadAliases() {
    // The host's table beside the executable, then the user's beside the
    // settings, whose lines win.
    std::vector<std::string> warnings;
    m_aliases.readFile(executableDirectory() + "/rixhost.pgp", warnings);
    m_aliases.readFile(userAliasPath(), warnings);
    // Warnings about alias lines are printed and do not stop the start.
    for (const std::string& w : warnings) HostCommandSupport::print(w + "\n");
    const HostAliasTable* table = &m_aliases;
    // The resolver keeps a pointer to m_aliases and not a copy, so shutDown() has to remove it
    // while this object still exists.
    AcEdCommandProcessor::instance().setAliasResolver(
        [table](const std::string& name) { return table->commandOf(name); });
}

std::string HostApplication::userAliasPath() {
    std::string settings = AecSettingsFile::instance().path();
    std::size_t cut = settings.find_last_of('/');
    // "/home/u/cfg/settings" gives "/home/u/cfg/aliases.pgp"; a settings path without a folder
    // gives "./aliases.pgp".
    return (cut == std::string::npos ? std::string(".") : settings.substr(0, cut)) + "/aliases.pgp";
}

void HostApplication::loadModules() {
    if (m_options.noModule) return;
    // Modules named in the options replace the standard one and do not add to it. A missing
    // standard module is reported, and the host runs on without it.
    std::vector<std::string> modules = m_options.modules;
    if (modules.empty()) {
        std::string standard = executableDirectory() + "/RixProbix45.arx";
        if (!isFile(standard)) {
            HostCommandSupport::print("RixProbix45.arx was not found beside rixhost; no module loaded.\n");
            return;
        }
        modules.push_back(standard);
    }
    for (const std::string& m : modules) HostModuleCommands::loadModule(m);
}

bool HostApplication::feedInput() {
    AcEdCommandLine& line = AcEdCommandLine::instance();
    // The user's input at the bottom, then the script, then the --command
    // texts on top: they run first.
    line.pushSource(m_frontEnd->interactiveInput());
    if (!m_options.script.empty()) {
        std::ifstream in(m_options.script, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "rixhost: cannot open script %s\n", m_options.script.c_str());
            return false;
        }
        std::stringstream text;
        // Inserting an empty file sets the fail bit of the string stream, but str() still gives
        // "", so an empty script is simply a source without text.
        text << in.rdbuf();
        line.pushSource(std::make_unique<HostScriptInput>(HostScriptInput::Origin::kScript, text.str(),
                                                          "'" + m_options.script + "'"));
    }
    // The source pushed last is read first, so the texts go on in reverse: for A and B, B is
    // pushed and then A, and A runs before B.
    for (auto it = m_options.commands.rbegin(); it != m_options.commands.rend(); ++it)
        // An empty text is Enter, as an empty line of a script is.
        line.pushSource(std::make_unique<HostScriptInput>(HostScriptInput::Origin::kText,
                                                          it->empty() ? std::string("\n") : *it, "--command"));
    return true;
}

// Takes down what run() set up. The modules are unloaded while the drawings, the host services and
// the drawing I/O are still in place, so unload code that uses them still finds them. The hooks
// are cleared last. It also serves the failed start, when no module has been loaded and perhaps
// not all the input pushed.
void HostApplication::shutDown() {
    AcEdCommandProcessor::instance().setAliasResolver(nullptr);
    acrxDynamicLinker()->unloadAll();
    acDocManagerPtr()->closeAll();
    AcEdCommandLine::instance().clearSources();
    acedSetHost(nullptr);
    acapSetDrawingIo(nullptr);
    // Batch runs alone install a driver, so a window run leaves the modal driver untouched.
    if (m_modalDriver) CModalDriver::install(nullptr);
}

int HostApplication::run(int argc, char** argv) {
    std::string error;
    // The returns for bad usage, help and version come before anything is installed, so they need
    // no shutDown().
    if (!m_options.parse(argc, argv, error)) {
        std::fprintf(stderr, "rixhost: %s\nTry 'rixhost --help'.\n", error.c_str());
        return 2;
    }
    if (m_options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    if (m_options.version) {
        std::printf("rixhost %s\n", RIX_VERSION);
        return 0;
    }
    // Comes before loadAliases(), because the user's alias file is looked for beside the settings
    // file.
    if (!m_options.settings.empty()) AecSettingsFile::instance().setPath(m_options.settings);

    if (m_options.batch) {
        m_frontEnd = std::make_unique<HostConsoleFrontEnd>();
        // A cancelled or missing answer cancels the dialog. An answer with a
        // leading apostrophe runs a command while the dialog waits, as a
        // transparent command does ('-WINDOW reads the dialog), and asks again.
        m_modalDriver = std::make_unique<CConsoleModalDriver>(
            [](const std::string& prompt) {
                for (;;) {
                    std::string answer;
                    // The command line takes these answers from the same stack of sources as
                    // commands do, so a script can answer a dialog in its next line. Text mode
                    // keeps blanks within the answer.
                    if (AcEdCommandLine::instance().ask(prompt, AcEdInputSource::Mode::kText, answer) != RTNORM)
                        return std::string("cancel");
                    // A lone apostrophe is an answer like any other, as there is no command name
                    // behind it.
                    if (answer.size() < 2 || answer[0] != '\'') return answer;
                    AcEdCommandProcessor::instance().executeCommand(answer.substr(1));
                }
            },
            // The driver hands over whole lines without their line end.
            [](const std::string& text) { HostCommandSupport::print(text + "\n"); });
        CModalDriver::install(m_modalDriver.get());
    }
    else m_frontEnd = std::make_unique<HostWindowFrontEnd>(m_services.menuBar(), m_options.screenshot);
    // The services get their front end before they become the host, so code that reaches them
    // through acedSetHost finds it set.
    m_services.setFrontEnd(m_frontEnd.get());
    acedSetHost(&m_services);
    acapSetDrawingIo(&m_io);
    HostVariableCommands::defineSystemVariables();
    // Done before openDrawings(), which may open a sample straight from one of these folders.
    for (const std::string& dir : sampleFolders()) HostCommandSupport::protectFolder(dir);
    HostFileCommands::registerCommands();
    HostModuleCommands::registerCommands(m_services.menuBar());
    HostVariableCommands::registerCommands();
    HostUndoCommands::registerCommands();
    HostEditCommands::registerCommands();
    HostDrawCommands::registerCommands();
    HostTextCommands::registerCommands();
    HostBlockCommands::registerCommands();
    HostTableCommands::registerCommands();
    HostInfoCommands::registerCommands();
    HostAuditCommands::registerCommands();
    HostHelpCommands::registerCommands(m_aliases);
    // Null in a batch run, where the view commands then get no view.
    auto* window = dynamic_cast<HostWindowFrontEnd*>(m_frontEnd.get());
    // The window is looked up at each call and not kept, because it may not exist yet when the
    // commands are registered. The captured pointer belongs to m_frontEnd and holds as long as
    // that does.
    HostViewCommands::registerCommands([window]() -> HostDrawingView* {
        return window && window->mainWindow() ? window->mainWindow()->currentView() : nullptr;
    });
    loadAliases();
    HostWindowCommand::registerCommands();

    // When a drawing fails, feedInput() is not called at all.
    if (!openDrawings() || !feedInput()) {
        shutDown();
        return 1;
    }
    // Loaded after the drawings are open and the input is stacked, and before the front end starts
    // to run.
    loadModules();
    int status = m_frontEnd->run();
    shutDown();
    return status;
}
