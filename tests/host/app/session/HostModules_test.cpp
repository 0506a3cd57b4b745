/*
 * Loads, refuses and unloads application modules in a batch run of rixhost and checks what the
 * host and the modules print. The test modules report their entry calls, commands and events as
 * text, so their behaviour can be read from the same output as the host's messages. Modules come
 * in by --module at start or by ARXLOAD in the input, and environment variables switch on extra
 * behaviour in rixtest_good.arx. A run in which a command or a module load failed is expected to
 * end with status 3, and one without such errors with 0.
 */
#include <gtest/gtest.h>
#include <elf.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "tests/host/app/session/HostRun.h"

// Two rounds of load, use and unload show that unloading leaves nothing behind that stops a second
// load. The last two inputs then use the command and the module after they are gone.
TEST(HostModules, LoadedAndUnloadedTwiceWithTheirCommands) {
    std::string good = HostRun::bin("rixtest_good.arx");
    HostRun r = HostRun::run("--batch --no-module",
                             "ARXLOAD " + good + "\nrixtest_hello Anna\nARXUNLOAD rixtest_good.arx\n"
                             "ARXLOAD " + good + "\nrixtest_hello Bert\nARXUNLOAD rixtest_good.arx\n"
                             "rixtest_hello\nARXUNLOAD rixtest_good.arx\n");
    EXPECT_EQ(r.status, 3) << r.output;  // the command and the module are gone
    // Each search starts where the last match ended, so the second "rixtest: init" has to come
    // from the second load and cannot match the first one again.
    EXPECT_TRUE(r.inOrder({"rixtest: init", "rixtest_good.arx loaded.", "rixtest: hello from /", "rixtest_good.arx\n",
                           "rixtest: hi Anna", "rixtest: unload", "rixtest_good.arx unloaded.", "rixtest: init",
                           "rixtest: hi Bert", "rixtest: unload", "Unknown command \"RIXTEST_HELLO\"",
                           "Module rixtest_good.arx is not loaded."}))
        << r.output;
}

// Three modules fail for three different reasons at start. The good one is loaded afterwards from
// the command line, which shows that a refusal does not end the session.
TEST(HostModules, WrongVersionAndMissingEntryPointAreRefused) {
    HostRun r = HostRun::run("--batch --module " + HostRun::bin("rixtest_oldapi.arx") + " --module " +
                                 HostRun::bin("rixtest_noentry.arx") + " --module nowhere.arx",
                             "ARXLOAD " + HostRun::bin("rixtest_good.arx") + "\n");
    EXPECT_EQ(r.status, 3) << r.output;  // modules were refused
    EXPECT_TRUE(r.has("rixtest_oldapi.arx was built for interface version 0x000F0000; this host needs 0x00100000."))
        << r.output;
    EXPECT_TRUE(r.has("rixtest_noentry.arx is not an application module: it has no acrxEntryPoint.")) << r.output;
    EXPECT_TRUE(r.has("Cannot find module \"nowhere.arx\".")) << r.output;
    EXPECT_TRUE(r.has("rixtest: init")) << r.output;
}

// The module is given the menu file through RIXTEST_MENU and places it in the bar. Help is the
// host's eighth menu, POP8, yet it is listed as P9: the new menu took position 8 and pushed Help
// along, while Window stays at P7.
TEST(HostModules, QueuedMenuExpressionsPlaceTheMenuBeforeTheLast) {
    std::string dir = HostRun::freshDir();
    HostRun::write(dir + "/RixProbix.mnu",
                   "***MENUGROUP=RIXPROBIX\n***POP1\n**RIXPOP\nID_Rix [&RixProbix]\nID_Open [&Open]^C^Crix_rixprobix\n");
    HostRun r = HostRun::run("--batch --module " + HostRun::bin("rixtest_good.arx"), "MENUBAR\n",
                             "RIXTEST_MENU=" + dir + "/RixProbix.mnu", dir);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.has("Menu loaded successfully. MENUGROUP: RIXPROBIX")) << r.output;
    EXPECT_TRUE(r.inOrder({"P7  Window  (RIXHOST.POP7)\n", "P8  RixProbix  (RIXPROBIX.POP1)\n",
                           "P9  Help  (RIXHOST.POP8)\n"}))
        << r.output;
}

TEST(HostModules, NotificationsComeInTheHostsOrder) {
    // The N after QUIT answers the question about the changed drawing. Without it the input would
    // end inside the command.
    HostRun r = HostRun::run("--batch --module " + HostRun::bin("rixtest_good.arx"),
                             "LINE 0,0 10,0\n\nSELECT L\n\nERASE\nUNDO 1\n(setq a 1)\nNOSUCH\nQUIT\nN\n",
                             "RIXTEST_EVENTS=1");
    EXPECT_EQ(r.status, 3) << r.output;  // NOSUCH
    // Other output may lie between these texts, so this proves their order and not that nothing
    // else was sent. The lock is released after commandEnded, and its two notifications carry the
    // command name with a # in front.
    EXPECT_TRUE(r.inOrder({"rixtest event: commandWillStart LINE", "rixtest event: documentLockModeWillChange LINE",
                           "rixtest event: documentLockModeChanged LINE", "rixtest event: commandEnded LINE",
                           "rixtest event: documentLockModeWillChange #LINE",
                           "rixtest event: documentLockModeChanged #LINE", "rixtest event: commandWillStart SELECT",
                           "rixtest event: pickfirstModified", "rixtest event: commandEnded SELECT",
                           "rixtest event: commandWillStart ERASE", "rixtest event: pickfirstModified",
                           "rixtest event: commandEnded ERASE", "rixtest event: commandWillStart UNDO",
                           "rixtest event: undoSubcommandNumber 0 1", "rixtest event: undoSubcommandNumber 1 1",
                           "rixtest event: commandEnded UNDO", "rixtest event: lispWillStart (setq a 1)",
                           "rixtest event: lispEnded", "rixtest event: unknownCommand NOSUCH",
                           "rixtest event: commandWillStart QUIT", "rixtest event: beginQuit",
                           "rixtest event: quitWillStart", "rixtest event: commandEnded QUIT"}))
        << r.output;
    EXPECT_TRUE(r.has("Specify next point or [Undo]: 10,0\n")) << r.output;
    EXPECT_TRUE(r.has("Select objects: L\n1 found\n")) << r.output;
    // The line breaks on both sides tell this line from the echoed "Command: ERASE" and from the
    // event lines that end in the same word.
    EXPECT_TRUE(r.has("\nERASE\n")) << r.output;  // what UNDO took back
}

// SELECT fills the drawing's pick-first set; the framework's record of the
// document reads it, in the order selected.
TEST(HostModules, PickFirstRecordFollowsSelect) {
    HostRun r = HostRun::run("--batch --no-module",
                             "ARXLOAD " + HostRun::bin("rixtest_good.arx") +
                                 "\nLINE 0,0 1,0\n\nLINE 0,1 1,1\n\nSELECT L\n\nrixtest_pickfirst\n"
                                 "SELECT ALL\n\nrixtest_pickfirst\n");
    EXPECT_EQ(r.status, 0) << r.output;
    // The first number is the count and the rest name the entities. L picks the newest line, 22,
    // and ALL then gives both in the order drawn. The closing line break makes sure that the list
    // ends there.
    EXPECT_TRUE(r.inOrder({"rixtest: pick-first 1: 22\n", "rixtest: pick-first 2: 21 22\n"})) << r.output;
}

// The inspector module by name alone is found beside rixhost; unloading it
// takes its menu group away; Enter at the first prompt repeats none of the
// module's start-up commands.
TEST(HostModules, ModulesByNameAndTheirMenusGoWithThem) {
    // There is no --no-module here, so the inspector is loaded at start. The input begins with an
    // empty line, which is the Enter at the first prompt.
    HostRun r = HostRun::run("--batch", "\nMENUBAR\nARXUNLOAD RixProbix45.arx\nMENUBAR\nARXLOAD RixProbix45\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.inOrder({"RixProbix45.arx loaded.", "MENUGROUP: RIXPROBIX", "Command: \n", "Command: MENUBAR",
                           "(RIXPROBIX.POP1)", "Menu group RIXPROBIX unloaded.", "Command: MENUBAR",
                           "Command: ARXLOAD", "RixProbix45.arx loaded."}))
        << r.output;
    std::size_t unloaded = r.output.find("Menu group RIXPROBIX unloaded.");
    // The second MENUBAR runs between the unloading and ARXLOAD, so the menu must not be listed in
    // that stretch. If the menu is not found at all, find gives npos, the largest value, and the
    // check holds as well.
    EXPECT_GT(r.output.find("(RIXPROBIX.POP1)", unloaded), r.output.find("Command: ARXLOAD", unloaded)) << r.output;
    // Twice: at start and after ARXLOAD, never for the Enter.
    int menuLoads = 0;
    // The step of one moves past the match just counted. Without it the same place would be found
    // forever.
    for (std::size_t at = 0; (at = r.output.find("_.MENULOAD\n", at)) != std::string::npos; ++at) ++menuLoads;
    EXPECT_EQ(menuLoads, 2) << r.output;
}

TEST(HostModules, ATruncatedModuleIsRefusedBeforeTheLoaderMapsIt) {
    // The loader maps segments straight from the file: a copy cut short
    // inside one would fault in the loader and take the host down.
    std::ifstream in(HostRun::bin("rixtest_good.arx"), std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Elf64_Ehdr header {};
    // The copy below reads a whole header, so a missing or tiny file has to stop the test here.
    ASSERT_GT(image.size(), sizeof header);
    std::memcpy(&header, image.data(), sizeof header);
    // Becomes the file offset just past the last byte that a loadable segment takes from the file.
    // Sections behind it are not mapped, so cutting those off would not test the refusal.
    std::size_t loadedEnd = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment {};
        std::memcpy(&segment, image.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if (segment.p_type == PT_LOAD) loadedEnd = std::max<std::size_t>(loadedEnd, segment.p_offset + segment.p_filesz);
    }
    // Makes sure that more than one page is left after the cut, so that the second copy fails for
    // its segments and not for its headers.
    ASSERT_GT(loadedEnd, 3 * 4096u);
    // With loadedEnd at 20000, for example, the copy keeps 11808 bytes and lacks the last 8192
    // that the segments need.
    const std::size_t cut = loadedEnd - 2 * 4096;  // whole pages of the last segment missing
    const std::string dir = HostRun::freshDir();
    // An ELF64 header takes 64 bytes and a program header 56. At 100 bytes the file header is
    // whole, but even a single program header right behind it would end at 120.
    HostRun::write(dir + "/headers.arx", image.substr(0, 100));
    HostRun::write(dir + "/segments.arx", image.substr(0, cut));
    HostRun r = HostRun::run("--batch --no-module",
                             "ARXLOAD " + dir + "/headers.arx\nARXLOAD " + dir + "/segments.arx\nARXLOAD " +
                                 HostRun::bin("rixtest_good.arx") + "\n",
                             "", dir);
    EXPECT_EQ(r.status, 3) << "the refusals are errors, the host runs on: " << r.output;
    // The second text stops at "its segment " because the numbers that follow depend on how the
    // module was built.
    EXPECT_TRUE(r.inOrder({"Cannot load headers.arx: the file is truncated or damaged: its program headers lie past "
                           "its end (100 bytes).",
                           "Cannot load segments.arx: the file is truncated: it has " + std::to_string(cut) +
                               " bytes, its segment ",
                           "rixtest: init", "rixtest_good.arx loaded."}))
        << r.output;
}

// A module named alone is also found beside the current drawing.
TEST(HostModules, AModuleBesideTheDrawingIsFoundByName) {
    std::string dir = HostRun::freshDir();
    // The module is copied under a new name, which is not in the binary folder, so a find there
    // cannot pass the test. Joined by &&, a failure of either copy gives a nonzero status.
    std::string copy = "cp '" + HostRun::bin("rixtest_good.arx") + "' '" + dir + "/besidetest.arx' && cp '" +
                       std::string(RIX_SOURCE_DIR) + "/samples/empty_r2018.dxf' '" + dir + "/d.dxf'";
    ASSERT_EQ(std::system(copy.c_str()), 0);
    // No folder is passed, so the host runs in another fresh one. The module can then be found
    // through the drawing's folder and not through the working directory.
    HostRun r = HostRun::run("--batch --no-module " + dir + "/d.dxf", "ARXLOAD besidetest\nARXLOAD nowhere\n");
    EXPECT_TRUE(r.has("besidetest.arx loaded.")) << r.output;
    EXPECT_TRUE(r.has("Cannot find module \"nowhere\".")) << r.output;
    EXPECT_EQ(r.status, 3) << r.output;
}
