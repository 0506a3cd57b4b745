// The sample AEC drawing in rixhost --batch: with the sample module loaded
// as users load it, its walls and doors are the module's objects; without
// it they are proxies. Either way SAVEAS keeps every custom object, and a
// second save gives the bytes of the first.
#include <gtest/gtest.h>

#include <string>

#include "tests/host/app/session/HostRun.h"
#include "tests/host/aecsample/RixAecSampleTestSupport.h"

namespace {
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(RixAecSampleInHost, TheSampleRoundTripsThroughSaveAsWithAndWithoutTheModule) {
    const std::string sample = aecReadWhole(aecSamplePath());
    ASSERT_FALSE(sample.empty());
    struct Case {
        const char* load;
        const char* wallClass;  // as DBLIST lists a wall
    } const cases[] = {
        {"ARXLOAD RixAecSample45\n", "\tRIXAEC_WALL\tRixAecDbWall\t"},
        {"", "\tRIXAEC_WALL\tAcDbProxyEntity\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallClass);
        const std::string dir = HostRun::freshDir("rix_aecsample");
        HostRun r = HostRun::run("--batch --no-module", std::string(c.load) + "OPEN " + aecSamplePath() +
                                                             "\nDBLIST\nSAVEAS " + dir + "/once.dxf\n"
                                                             "OPEN " + dir + "/once.dxf\nSAVEAS " + dir + "/twice.dxf\n",
                                 "", dir);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(count(r.output, c.wallClass), 4) << r.output;
        const std::string once = aecReadWhole(dir + "/once.dxf");
        const std::string twice = aecReadWhole(dir + "/twice.dxf");
        ASSERT_FALSE(once.empty()) << r.output;
        EXPECT_EQ(once, twice);
        // Every custom object and class entry is written back.
        for (const char* record : {"RIXAEC_WALL", "RIXAEC_DOOR", "AEC_DISP_CONFIG", "AEC_DISP_SET"})
            EXPECT_EQ(count(once, "\n" + std::string(record) + "\n"), count(sample, "\n" + std::string(record) + "\n"))
                << record;
        EXPECT_EQ(aecClassEntries(once), aecClassEntries(sample));
        EXPECT_EQ(count(once, "100\nRixAecDbDoor\n"), 3);
    }
}

TEST(RixAecSampleInHost, TheModuleStaysWhileItsObjectsAreOpenAndGoesAfter) {
    HostRun r = HostRun::run("--batch --no-module", "ARXLOAD RixAecSample45\nOPEN " + aecSamplePath() +
                                                        "\nARXUNLOAD RixAecSample45.arx\nCLOSE\n"
                                                        "ARXUNLOAD RixAecSample45.arx\n");
    EXPECT_TRUE(r.inOrder({"RixAecSample45 cannot be unloaded now.", "Command: CLOSE"})) << r.output;
    EXPECT_EQ(count(r.output, "cannot be unloaded now"), 1) << r.output;
}
