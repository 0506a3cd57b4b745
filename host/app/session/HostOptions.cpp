/*
 * Turns the program's arguments into the fields of HostOptions in one pass from left to right, and
 * holds the help text. Switches set a flag, options with a value take the next argument, and what
 * is no option is kept as a drawing, in the order given. The pass stops at the first mistake with
 * error set, and fields filled until then keep their values. Help and version only set flags here,
 * so acting on them is left to the caller.
 */
#include "host/app/session/HostOptions.h"

#include <cstring>

bool HostOptions::parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // again. It is taken whatever it looks like: in --script --batch the script is named
        // --batch and batch stays false.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--batch") batch = true;
        else if (arg == "--help" || arg == "-h") help = true;
        else if (arg == "--version") version = true;
        else if (arg == "--no-module") noModule = true;
        else if (arg == "--recover") recover = true;
        else if (arg == "--script") {
            // Given twice, the last value wins; --module and --command collect theirs instead.
            if (!value(script)) return false;
        } else if (arg == "--settings") {
            if (!value(settings)) return false;
        } else if (arg == "--screenshot") {
            if (!value(screenshot)) return false;
        } else if (arg == "--module") {
            std::string m;
            if (!value(m)) return false;
            modules.push_back(m);
        } else if (arg == "--command") {
            std::string c;
            if (!value(c)) return false;
            commands.push_back(c);
        } else if (arg == "--") {
            // After a bare -- the rest are drawings, which lets a file name start with a dash.
            // This loop uses up i, so the outer one ends too.
            for (++i; i < argc; ++i) drawings.push_back(argv[i]);
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A single - is too short for this test and goes to the drawings.
            error = "unknown option " + arg;
            return false;
        } else {
            drawings.push_back(arg);
        }
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (batch && !screenshot.empty()) {
        error = "--screenshot needs the window; it cannot be used with --batch";
        return false;
    }
    return true;
}

const char* HostOptions::usage() {
    return "Usage: rixhost [options] [drawing ...]\n"
           "Opens the drawings (DXF files; without any, the bundled sample samples/rich.dxf)\n"
           "and runs commands on the command line.\n"
           "\n"
           "  --batch           no window: commands come from standard input, text goes to\n"
           "                    standard output; the host ends at the end of the input\n"
           "  --script FILE     run a script: commands and answers by the script rules\n"
           "  --command TEXT    run TEXT on the command line after the drawings open and\n"
           "                    before the script (may be given more than once; \"\" is Enter)\n"
           "  --screenshot FILE when the drawings are open and the script and --command\n"
           "                    texts have run, write the main window to the PNG file\n"
           "                    FILE (further windows to FILE-1, FILE-2, ...) and end\n"
           "  --settings FILE   the settings file (default\n"
           "                    $XDG_CONFIG_HOME/rixprobix/settings.ini)\n"
           "  --module PATH     load this application module at start instead of\n"
           "                    RixProbix45.arx (may be given more than once)\n"
           "  --no-module       load no application module at start\n"
           "  --recover         open the drawings as RECOVER does: read past damage a\n"
           "                    plain open refuses, list what was repaired, audit and fix\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "\n"
           "Exit status: 0 when the session ran, 1 when a drawing or the script could not\n"
           "be opened, 2 for bad usage, 3 in --batch when a command reported an error (a\n"
           "drawing not saved or not opened, an unknown command, an expression's error,\n"
           "the input ending while a command waited).\n";
}
