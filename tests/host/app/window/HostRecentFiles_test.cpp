#include <gtest/gtest.h>

#include <QList>
#include <QUrl>

#include "host/aec/AecSettingsStore.h"
#include "host/app/window/HostDropTarget.h"
#include "host/app/window/HostRecentFiles.h"
#include "tests/host/app/window/WindowTestSupport.h"

// The recent files: newest first, each once, eight at most, absolute paths
// only, kept in the settings.
TEST(HostRecentFiles, NewestFirstOnceAndAtMostEight) {
    WindowTest::ensureApplication();
    AecSettingsStore* settings = AecSettingsStore::application("rixhost_recent_test");
    HostRecentFiles recent(settings);
    for (int i = 0; i < 10; ++i) recent.add("/d/f" + std::to_string(i) + ".dxf");
    recent.add("/d/f5.dxf");
    recent.add("relative.dxf");
    std::vector<std::string> files = HostRecentFiles(settings).files();
    ASSERT_EQ(files.size(), 8u);
    EXPECT_EQ(files[0], "/d/f5.dxf");
    EXPECT_EQ(files[1], "/d/f9.dxf");
    EXPECT_EQ(files[7], "/d/f2.dxf");  // f0 and f1 fell off
}

// Of what is dropped on the window, the local DXF files are taken.
TEST(HostRecentFiles, OnlyLocalDrawingsAreTakenFromADrop) {
    QList<QUrl> urls{QUrl::fromLocalFile("/a/one.DXF"), QUrl::fromLocalFile("/a/two.txt"),
                     QUrl("https://example.com/x.dxf"), QUrl::fromLocalFile("/a/three.dxf")};
    EXPECT_EQ(HostDropTarget::drawingsOf(urls), (std::vector<std::string>{"/a/one.DXF", "/a/three.dxf"}));
}
