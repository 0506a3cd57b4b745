/*
 * Draws a picture of 4 x 2 pixels through a DXF file and a drawing view, then reads back single
 * pixels of the rendered result. Each test saves the picture in a fresh folder and writes the
 * drawing beside it, since the drawing gives a file name without a full path. The drawing is
 * loaded with dxfReadFile, zoomed to a fixed box and rendered. The first test varies the file
 * name, the second the clipping and the colour adjustments.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <memory>
#include <stdlib.h>
#include <sstream>
#include <string>

#include "host/app/window/HostDrawingView.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/dxf/DxfFile.h"
#include "tests/host/app/session/HostRun.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {
// Takes a list of pairs and not a map, because codes repeat and their order carries meaning in
// DXF.
std::string dxf(std::initializer_list<std::pair<int, std::string>> tags) {
    std::ostringstream out;
    for (const auto& [code, value] : tags) out << code << "\n" << value << "\n";
    return out.str();
}

// An image of 4 x 2 pixels, each 2.5 units wide, at the origin, whose
// definition names `file`; clipped (to the left half), brightness,
// contrast and fade as given.
std::string drawing(const std::string& file, bool clipped = false, int brightness = 50, int contrast = 50,
                    int fade = 0) {
    // The image finds its definition by handle: 340 in the IMAGE must equal 5 in the IMAGEDEF,
    // here 1F0. The clip corners count in pixels with whole numbers at pixel centres, so -0.5 to
    // 3.5 spans all 4 columns, and ending at 1.5 keeps 2 columns, or 5 of the 10 units.
    return dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"}, {0, "IMAGE"}, {5, "1E0"}, {100, "AcDbEntity"}, {8, "0"},
                {100, "AcDbRasterImage"}, {90, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "2.5"}, {21, "0"},
                {31, "0"}, {12, "0"}, {22, "2.5"}, {32, "0"}, {13, "4"}, {23, "2"}, {340, "1F0"}, {70, "1"},
                {280, clipped ? "1" : "0"}, {281, std::to_string(brightness)}, {282, std::to_string(contrast)},
                {283, std::to_string(fade)}, {71, "1"}, {91, "2"}, {14, "-0.5"}, {24, "-0.5"},
                {14, clipped ? "1.5" : "3.5"}, {24, "1.5"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "OBJECTS"}, {0, "IMAGEDEF"}, {5, "1F0"}, {100, "AcDbRasterImageDef"},
                {90, "0"}, {1, file}, {10, "4"}, {20, "2"}, {11, "1"}, {21, "1"}, {280, "1"}, {281, "0"},
                {0, "ENDSEC"}, {0, "EOF"}});
}
}  // namespace

TEST(DrawingViewImages, AnImageShowsItsPictureWhenTheFileIsBesideTheDrawingElseItsFrame) {
    WindowTest::ensureApplication();
    const std::string dir = HostRun::freshDir("rixhost_images");
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    // Image rows count downwards while the drawing's y goes up, so row 1 lies at y 0 to 2.5, where
    // (8.7, 1.2) samples it.
    picture.setPixel(3, 1, qRgb(20, 200, 60));  // the bottom right pixel green
    ASSERT_TRUE(picture.save(QString::fromStdString(dir + "/pic.png")));
    // The folder sub is never created, so the first name is found only if it is resolved without
    // going through that folder, and with backslashes taken as separators.
    for (const char* name : {"sub\\..\\pic.png", "missing.png"}) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is read back.
        std::ofstream(dir + "/images.dxf", std::ios::binary) << drawing(name);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(dir + "/images.dxf", report);
        ASSERT_NE(db, nullptr) << report.error;
        HostDrawingView view(db.get());
        view.resize(200, 100);
        // Leaves a margin of 1 unit round the image, which covers 10 x 5 units.
        view.zoomTo(HostBox(-1, -1, 11, 6));
        QImage shot;
        view.render(shot);
        auto at = [&](double x, double y) {
            QPointF p = view.toScreen(x, y);
            return shot.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xFFFFFF;
        };
        const bool found = std::string(name) != "missing.png";
        // Comparing with found makes one line serve both names: the colour must be there with the
        // file and must not be there without it.
        EXPECT_EQ(at(1.2, 3.7) == 0xC81E28u, found) << name;     // the top left pixel
        EXPECT_EQ(at(8.7, 1.2) == 0x14C83Cu, found) << name;     // the bottom right one
        EXPECT_EQ(at(5, 2.5) == 0x212830u, !found) << name;      // inside the frame: nothing without the file
    }
}

TEST(DrawingViewImages, AnImageShowsWithinItsClipBoundaryWithItsBrightnessContrastAndFade) {
    WindowTest::ensureApplication();
    const std::string dir = HostRun::freshDir("rixhost_images_adjusted");
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    picture.setPixel(3, 1, qRgb(20, 200, 60));
    ASSERT_TRUE(picture.save(QString::fromStdString(dir + "/pic.png")));
    // Expected colours follow from the picture's two. Brightness 100 adds about 127.5 to each
    // channel, so 30 becomes 158 and 200 stops at 255. Contrast 100 doubles the distance from 128,
    // so 30 falls below zero and becomes 0. Fade 50 averages with the background: 200 and 33 give
    // 117.
    struct Case {
        bool clipped;
        int brightness, contrast, fade;
        QRgb topLeft, bottomRight;  // 0: the background
    } cases[] = {
        {true, 50, 50, 0, qRgb(200, 30, 40), 0},                // the right half cut away
        {false, 100, 50, 0, qRgb(255, 158, 168), qRgb(148, 255, 188)},  // brighter by half the range
        {false, 50, 100, 0, qRgb(255, 0, 0), qRgb(0, 255, 0)},  // contrast doubled about the middle
        {false, 50, 0, 0, qRgb(128, 128, 128), qRgb(128, 128, 128)},  // no contrast: all grey
        {false, 50, 50, 50, qRgb(117, 35, 44), qRgb(27, 120, 54)},  // half faded into the background
    };
    for (const Case& c : cases) {
        std::ofstream(dir + "/images.dxf", std::ios::binary)
            << drawing("pic.png", c.clipped, c.brightness, c.contrast, c.fade);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(dir + "/images.dxf", report);
        ASSERT_NE(db, nullptr) << report.error;
        HostDrawingView view(db.get());
        view.resize(200, 100);
        view.zoomTo(HostBox(-1, -1, 11, 6));
        QImage shot;
        view.render(shot);
        auto at = [&](double x, double y) {
            QPointF p = view.toScreen(x, y);
            return shot.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) & 0xFFFFFF;
        };
        // Compares channel by channel because at() strips the alpha that qRgb() sets, so equal
        // colours would differ as whole numbers. The tolerance of 2 takes up rounding, such as
        // 116.5 against 117.
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 2;
        };
        const QRgb background = 0x212830;
        SCOPED_TRACE(testing::Message() << "brightness " << c.brightness << " contrast " << c.contrast << " fade "
                                        << c.fade << (c.clipped ? " clipped" : ""));
        EXPECT_TRUE(near(at(1.2, 3.7), c.topLeft)) << std::hex << at(1.2, 3.7);
        // Zero can stand for the background because qRgb() sets full alpha, so even black is not
        // zero.
        EXPECT_TRUE(near(at(8.7, 1.2), c.bottomRight ? c.bottomRight : background)) << std::hex << at(8.7, 1.2);
    }
}
