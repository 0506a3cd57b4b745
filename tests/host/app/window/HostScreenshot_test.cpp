/*
 * Checks screenshots in two ways: by running the built rixhost program in a shell and reading back
 * the PNG files it leaves, and by calling HostScreenshot directly on Qt windows made here. Each
 * child run works in a fresh directory that also receives its settings and its output, so relative
 * names in the arguments end up there. Pixels are then counted against the view's background
 * colour to tell a drawn image from a blank one.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "host/app/window/HostScreenshot.h"
#include "tests/host/app/session/HostRun.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {

// Without alpha: QRgb carries alpha in its top byte, so pixels are masked with 0xFFFFFF before
// they are compared with this.
const QRgb kViewBackground = 0x212830;

std::string freshDir() { return HostRun::freshDir("rixhost_shot"); }

// rixhost with no display at all (it must choose the offscreen platform
// itself) on the empty sample drawing; its exit status.
int runHost(const std::string& dir, const std::string& args) {
    // The cd comes first so that relative screenshot names and out.txt land in dir. Each run
    // overwrites out.txt, so it holds the output of the latest run only.
    std::string cmd = "cd '" + dir + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                      std::string(RIX_BINARY_DIR) + "/bin/rixhost' --no-module --settings '" + dir +
                      "/settings.ini' '" + RIX_SOURCE_DIR + "/samples/empty_r2018.dxf' " + args +
                      " > out.txt 2>&1 < /dev/null";
    int st = std::system(cmd.c_str());
    // system() gives a wait status, not an exit code; a run ended by a signal gives -1, which
    // matches none of the statuses expected below.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The pixels inside the drawing view (the box around its background) that
// are not background.
int drawnPixels(const QImage& image) {
    // The box starts inside out, so the first background pixel sets all four edges.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == kViewBackground) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // No background pixel was found, so there is no view to measure; -1 keeps this apart from 0, a
    // view with nothing drawn.
    if (x1 < 0) return -1;
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += (image.pixel(x, y) & 0xFFFFFF) != kViewBackground;
    return n;
}

TEST(HostScreenshot, ShowsTheDrawingMadeByCommands) {
    std::string dir = freshDir();
    ASSERT_EQ(runHost(dir, "--command \"LINE 0,0 100,0 100,60 0,60 C CIRCLE 50,30 20\" --screenshot drawn.png"), 0);
    // The same run without commands is the baseline: its count of 0 shows that the pixels counted
    // in the first image come from the drawing.
    ASSERT_EQ(runHost(dir, "--screenshot blank.png"), 0);
    // Qt's notes about the offscreen platform are not the user's business.
    std::FILE* out = std::fopen((dir + "/out.txt").c_str(), "r");
    std::string text;
    for (int c; out && (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    if (out) std::fclose(out);
    EXPECT_EQ(text.find("This plugin"), std::string::npos) << text;
    EXPECT_EQ(text.find("QStandardPaths"), std::string::npos) << text;
    QImage drawn(QString::fromStdString(dir + "/drawn.png")), blank(QString::fromStdString(dir + "/blank.png"));
    ASSERT_FALSE(drawn.isNull());
    ASSERT_FALSE(blank.isNull());
    EXPECT_EQ(drawn.size(), QSize(1100, 760));
    // The rectangle's outline and the circle: thousands of pixels.
    EXPECT_GT(drawnPixels(drawn), 2000);
    EXPECT_EQ(drawnPixels(blank), 0);
}

TEST(HostScreenshot, BadPathsFailTheRun) {
    std::string dir = freshDir();
    // A file that can't be written gives status 1, while the combination of options refused in the
    // next line gives 2.
    EXPECT_EQ(runHost(dir, "--screenshot /nonexistent/dir/x.png"), 1);
    EXPECT_EQ(runHost(dir, "--batch --screenshot x.png"), 2);
}

TEST(HostScreenshot, FurtherWindowsGoToNumberedFiles) {
    struct Case {
        const char* path;
        int number;
        const char* expected;
    } cases[] = {
        {"shot.png", 0, "shot.png"},   {"shot.png", 2, "shot-2.png"},       {"a/b.c/shot", 1, "a/b.c/shot-1"},
        {"dir/.png", 1, "dir/.png-1"}, {"x.y/s.tar.png", 3, "x.y/s.tar-3.png"},
    };
    // Number 0 leaves the path alone. Otherwise the number goes before the last dot of the file
    // name; a dot in a directory name or at the start of the file name begins no extension, so
    // there it goes at the end.
    for (const Case& c : cases) EXPECT_EQ(HostScreenshot::numberedPath(c.path, c.number), c.expected) << c.path;

    WindowTest::ensureApplication();
    QMainWindow main;
    main.setWindowTitle("main");
    main.resize(300, 200);
    main.show();
    QDialog other;
    other.setWindowTitle("other");
    other.resize(120, 80);
    other.show();
    std::string dir = freshDir(), error;
    // The window passed in comes first and keeps the plain path; the dialog, also on screen, gets
    // w-1.png. The different sizes show which window went to which file.
    std::vector<std::string> files = HostScreenshot::write(&main, dir + "/w.png", error);
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(QImage(QString::fromStdString(files[0])).size(), QSize(300, 200));
    EXPECT_EQ(QImage(QString::fromStdString(dir + "/w-1.png")).size(), QSize(120, 80));
}

}  // namespace
