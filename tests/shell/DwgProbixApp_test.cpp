// The application object through the load and unload messages, in process.
#include "shell/DwgProbixApp.h"

#include <unistd.h>

#include <climits>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/rx/AcRxClass.h"
#include "host/aec/AecUiCmd.h"
#include "shell/DwgProbixModule.h"
#include "handlers/RixAcDbObjectHandler.h"
#include "core/RixAcRxClassDbHandler.h"
#include "handlers/RixAcRxObjectHandler.h"
#include "core/RixDwgProbix.h"
#include "tests/shell/ShellInProcess.h"

namespace {
// The directory of the test program, which stands in for the module's.
std::string programDirectory() {
    char buf[PATH_MAX];
    // readlink adds no terminating zero and returns the byte count, so the string is built from
    // that count. On failure the count is -1 and the path becomes empty.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string path(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    // The slash stays on, so callers can append a file name directly: "/b/test_shell" gives "/b/".
    // Without any slash, npos + 1 wraps to 0 and the result is empty.
    return path.substr(0, path.find_last_of('/') + 1);
}

class DwgProbixAppTest : public ShellInProcessTest {};
}  // namespace

TEST_F(DwgProbixAppTest, RunTimeClassOfTheApplication) {
    AcRxClass* cls = DwgProbixApp::desc();
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->name(), "DwgProbixApp");
    ASSERT_NE(cls->myParent(), nullptr);
    EXPECT_STREQ(cls->myParent()->name(), "AecAppArx");
    EXPECT_EQ(theApp()->isA(), cls);
    EXPECT_STREQ(theApp()->moduleName(), "RixProbix45");
    EXPECT_STREQ(theApp()->resourceModuleName(), "RixProbix45Enu.dll");
}

TEST_F(DwgProbixAppTest, LoadSetsUpAndUnloadTearsDownAgainAndAgain) {
    // The second round shows that the unload left nothing behind that would upset a new load, such
    // as a second command group.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(load()) << m_output;
        // The framework accepted the required modules and kept the maker.
        EXPECT_STREQ(theApp()->vendorName(), "RixProbix");
        EXPECT_EQ(theApp()->vendorId(), 12);

        ASSERT_TRUE(RixDwgProbix::exists());
        RixDbHandlerArray handlers;
        ASSERT_TRUE(RixDwgProbix::instance()->getDbHandlers(AcDbLine::desc(), handlers,
                                                            RixDwgProbix::kBaseClassFirst));
        // With base classes first, index 0 must be the handler for the root class and index 1 the
        // one for AcDbObject. The size is asserted because both are indexed below.
        ASSERT_GE(handlers.size(), 2u);
        EXPECT_NE(dynamic_cast<RixAcRxObjectHandler*>(handlers[0]), nullptr);
        EXPECT_NE(dynamic_cast<RixAcDbObjectHandler*>(handlers[1]), nullptr);
        // Emptied so that handlers found for the line cannot be taken for those of the database.
        handlers.clear();
        EXPECT_TRUE(RixDwgProbix::instance()->getDbHandlers(AcDbDatabase::desc(), handlers,
                                                            RixDwgProbix::kBaseClassFirst));

        // The command group entered the host and the registration list.
        ASSERT_EQ(theApp()->numCmdGroups(), 1);
        ASSERT_EQ(theApp()->registrations().length(), 1);
        EXPECT_EQ(theApp()->registrations()[0], theApp()->cmdGroup(0));

        ASSERT_TRUE(unload());
        EXPECT_FALSE(RixDwgProbix::exists());
        EXPECT_EQ(theApp()->numCmdGroups(), 0);
        EXPECT_EQ(theApp()->registrations().length(), 0);
        // Each load can queue menu expressions; they are run here so that none wait into the next
        // round.
        runQueuedExpressions();
    }
}

TEST_F(DwgProbixAppTest, RegistrationListKeepsEachEntryOnce) {
    // Only the two addresses matter, as distinct entries; the values are never read.
    int a = 0, b = 0;
    theApp()->addRegistration(&a);
    theApp()->addRegistration(&b);
    theApp()->addRegistration(&a);
    EXPECT_EQ(theApp()->registrations().length(), 2);
    EXPECT_TRUE(theApp()->removeRegistration(&a));
    // The second removal fails because adding &a twice stored it once, so the first removal
    // already took the only entry.
    EXPECT_FALSE(theApp()->removeRegistration(&a));
    ASSERT_EQ(theApp()->registrations().length(), 1);
    EXPECT_EQ(theApp()->registrations()[0], &b);
}

TEST_F(DwgProbixAppTest, LoadQueuesTheMenuFileBesideTheModule) {
    ASSERT_TRUE(load());
    std::string path = programDirectory() + "RixProbix.mnu";
    // The order matters: load the menu file, define the counting function, then call it. The
    // function steps pos up from 1 until menucmd returns nil for that pull-down. With P1 to P5
    // present it returns 6, and the last expression uses 6 - 1, inserting the menu at P5, before
    // the last pull-down.
    std::vector<std::string> expected = {
        "(command \"_.MENULOAD\" \"" + path + "\")",
        "(defun RIXPROBIXMenu(/ pos) (setq pos 1) (while (menucmd (strcat \"P\" (itoa pos) "
        "\".1=?\")) "
        "(setq pos (1+ pos))) pos)",
        "(menucmd (strcat \"P\" (itoa (1- (RIXPROBIXMenu))) \"=+RIXPROBIX.pop1\"))",
    };
    EXPECT_EQ(runQueuedExpressions(), expected);
}

TEST_F(DwgProbixAppTest, LoadQueuesNothingWhenTheMenuGroupIsThere) {
    // Must be set before load(), which decides then whether to queue the menu expressions.
    m_host.loadedGroups = {"RixProbix"};
    ASSERT_TRUE(load());
    EXPECT_TRUE(runQueuedExpressions().empty());
    EXPECT_TRUE(RixDwgProbix::exists());
}
