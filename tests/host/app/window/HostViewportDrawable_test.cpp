#include <gtest/gtest.h>

#include <cmath>

#include "host/app/window/HostAciPalette.h"
#include "host/app/window/HostDrawingCache.h"
#include "host/app/window/HostDrawingView.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "tests/host/app/window/WindowTestSupport.h"

namespace {
AcDbObjectId addTo(AcDbDatabase* db, AcDbObjectId space, AcDbEntity* entity, int colorIndex = 256) {
    AcDbBlockTableRecord* block = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(block, space, AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return id;
    }
    entity->setDatabaseDefaults(db);
    if (colorIndex != 256) entity->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    if (block->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
    else delete entity;
    block->close();
    return id;
}

AcDbObjectId addLayer(AcDbDatabase* db, const char* name) {
    AcDbLayerTable* table = nullptr;
    AcDbObjectId id;
    if (db->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    if (table->add(id, layer) == Acad::eOk) layer->close();
    else delete layer;
    table->close();
    return id;
}
}  // namespace

// Model space holds a red line along x from 0 to 10 at y = 1 and a green one
// on a layer frozen in the viewport; the viewport, 40 x 20 at (50, 50) on
// the paper, shows the model at twice its size about (5, 0), turned by 90
// degrees.
TEST(HostViewportDrawable, APaperSpaceViewportShowsModelSpaceThroughItsView) {
    WindowTest::ensureApplication();
    AcApDocument* doc = WindowTest::newDocument();
    ASSERT_NE(doc, nullptr);
    AcDbDatabase* db = doc->database();
    AcDbObjectId hidden = addLayer(db, "Hidden");
    auto* red = new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0));
    addTo(db, db->modelSpaceId(), red, 1);
    auto* green = new AcDbLine(AcGePoint3d(0, -1, 0), AcGePoint3d(10, -1, 0));
    AcDbObjectId greenId = addTo(db, db->modelSpaceId(), green, 3);
    AcDbEntity* e = nullptr;
    auto* vp = new AcDbViewport();
    vp->setCenterPoint(AcGePoint3d(50, 50, 0));
    vp->setWidth(40);
    vp->setHeight(20);
    vp->setViewCenter(AcGePoint2d(5, 0));
    vp->setViewHeight(10);  // 2 paper units a model unit
    vp->setTwistAngle(M_PI / 2);
    vp->setOn();
    AcDbObjectIdArray frozen;
    frozen.append(hidden);
    vp->freezeLayersInViewport(frozen);
    AcDbObjectId vpId = addTo(db, db->paperSpaceId(), vp);
    ASSERT_FALSE(vpId.isNull());
    ASSERT_EQ(acdbOpenAcDbEntity(e, greenId, AcDb::kForWrite), Acad::eOk);
    e->setLayer(hidden);
    e->close();
    ASSERT_EQ(db->setCurrentSpaceId(db->paperSpaceId()), Acad::eOk);

    HostDrawingView view(db);
    view.resize(400, 400);
    view.zoomTo(HostBox(20, 20, 80, 80));
    QImage image;
    view.render(image);
    auto colourAt = [&](double x, double y) {
        QPointF p = view.toScreen(x, y);
        int hits = 0;
        for (int d = -1; d <= 1; ++d)
            hits += (image.pixel(static_cast<int>(p.x()) + d, static_cast<int>(p.y())) & 0xFFFFFF) == HostAciPalette::rgb(1);
        return hits > 0;
    };
    // Turned, model (x, 1) is 2 (1 - 5, -x) from the centre: paper (42, 50 - 2x), so the line runs
    // down from y = 50 and is cut at the viewport's lower edge, y = 40.
    int found = 0;
    for (double y = 41; y <= 49; y += 2) found += colourAt(42, y);
    EXPECT_GE(found, 4);
    EXPECT_FALSE(colourAt(42, 55));  // model x < 0: no line
    EXPECT_FALSE(colourAt(42, 36));  // beyond the viewport: cut away
    int greens = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) greens += (image.pixel(x, y) & 0xFFFFFF) == HostAciPalette::rgb(3);
    EXPECT_EQ(greens, 0);  // its layer is frozen in the viewport
    acDocManagerPtr()->closeDocument(doc);
}
