/*
 * Renders a DXF image entity twice, once with its picture on disk and once without, and compares
 * single pixels. The picture is saved first; then, for either file name, a drawing is written
 * beside it, read into a database, shown in a view and rendered to an image. Both runs probe the
 * same three points, and the expected outcome flips with whether the picture can be found.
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
std::string dxf(std::initializer_list<std::pair<int, std::string>> tags) {
    std::ostringstream out;
    for (const auto& [code, value] : tags) out << code << "\n" << value << "\n";
    return out.str();
}

// An image of 4 x 2 pixels, each 2.5 units wide, at the origin, whose
// definition names `file`.
std::string drawing(const std::string& file) {
    // The handle 1F0 in group 340 of the IMAGE and group 5 of the IMAGEDEF ties the two together.
    // The clip corners lie on pixel edges, half a pixel outside the centres: -0.5 to 3.5 spans 4
    // pixels, -0.5 to 1.5 spans 2.
    return dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"}, {0, "IMAGE"}, {5, "1E0"}, {100, "AcDbEntity"}, {8, "0"},
                {100, "AcDbRasterImage"}, {90, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "2.5"}, {21, "0"},
                {31, "0"}, {12, "0"}, {22, "2.5"}, {32, "0"}, {13, "4"}, {23, "2"}, {340, "1F0"}, {70, "1"},
                {280, "0"}, {281, "50"}, {282, "50"}, {283, "0"}, {71, "1"}, {91, "2"}, {14, "-0.5"}, {24, "-0.5"},
                {14, "3.5"}, {24, "1.5"}, {0, "ENDSEC"},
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
    picture.setPixel(3, 1, qRgb(20, 200, 60));  // the bottom right pixel green
    ASSERT_TRUE(picture.save(QString::fromStdString(dir + "/pic.png")));
    for (const char* name : {"sub\\..\\pic.png", "missing.png"}) {
        // The stream is a temporary, flushed and closed at the semicolon, so the reader below
        // finds the whole file.
        std::ofstream(dir + "/images.dxf", std::ios::binary) << drawing(name);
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
        const bool found = std::string(name) != "missing.png";
        // This cell covers x 0 to 2.5 and y 2.5 to 5, so the probe lies near its centre (1.25,
        // 3.75). Comparing with found checks both ways: without the file the colour must be
        // absent.
        EXPECT_EQ(at(1.2, 3.7) == 0xC81E28u, found) << name;     // the top left pixel
        EXPECT_EQ(at(8.7, 1.2) == 0x14C83Cu, found) << name;     // the bottom right one
        EXPECT_EQ(at(5, 2.5) == 0x212830u, !found) << name;      // inside the frame: nothing without the file
    }
}
