/*
 * Checks that two panels of the main window follow the current document and that layer edits come
 * back as command text. Both tests build a window front end, make a new document, read the panel's
 * table widget cell by cell and close the document at the end. The layer test edits cells inside a
 * session step and compares the strings its handler collected; the other sets the pickfirst
 * selection and reads the panel straight afterwards.
 */
#include <gtest/gtest.h>

#include <QTableWidget>

#include "host/app/menu/MenuBar.h"
#include "host/app/window/HostLayersDock.h"
#include "host/app/window/HostMainWindow.h"
#include "host/app/window/HostPropertiesDock.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "tests/host/app/window/WindowTestSupport.h"
#include "tests/support/db/TestDrawing.h"

namespace {

// Gives the first row whose name matches exactly, or -1 when none does, so the result must be
// checked before it is used as a row index.
int rowOf(QTableWidget* t, const QString& name) {
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, HostLayersDock::kName)->text() == name) return r;
    return -1;
}

// The Layers panel shows the current drawing's layers; a change in it is a
// -LAYER command for the command line, sent only at the command prompt.
TEST(HostDocks, TheLayersPanelShowsLayersAndSendsCommands) {
    WindowTest::ensureApplication();
    MenuBar menus;
    HostWindowFrontEnd frontEnd(menus);
    AcApDocument* doc = WindowTest::newDocument();
    TestLayer walls;
    walls.off = walls.locked = true;
    walls.color = 5;
    addTestLayer(*doc->database(), "Walls \"A\"", walls);
    HostLayersDock* dock = frontEnd.mainWindow()->layersDock();
    // Declared outside the session step because the handler fills it by reference and it is
    // compared after runSession has returned.
    std::vector<std::string> sent;
    QTableWidget* t = dock->table();
    WindowTest::runSession(frontEnd, {[&] {
        dock->setCommandHandler([&](const std::string& e) { sent.push_back(e); });
        int walls = rowOf(t, "Walls \"A\"");
        int zero = rowOf(t, "0");
        // A failed ASSERT leaves only this lambda, so the comparison of the sent commands and the
        // closing of the document below still run.
        ASSERT_GE(walls, 0);
        ASSERT_GE(zero, 0);
        EXPECT_EQ(t->item(walls, HostLayersDock::kOn)->checkState(), Qt::Unchecked);
        EXPECT_EQ(t->item(walls, HostLayersDock::kLocked)->checkState(), Qt::Checked);
        EXPECT_EQ(t->item(walls, HostLayersDock::kColor)->text(), "5");
        EXPECT_EQ(t->item(zero, HostLayersDock::kCurrent)->checkState(), Qt::Checked);
        // The current layer cannot be frozen, nor made current again.
        EXPECT_FALSE(t->item(zero, HostLayersDock::kFrozen)->flags() & Qt::ItemIsUserCheckable);
        // The layer begins switched off and with colour 5, so these edits are real changes. Four
        // edits are made, but three commands are expected, in the order of the edits.
        t->item(walls, HostLayersDock::kOn)->setCheckState(Qt::Checked);
        t->item(walls, HostLayersDock::kColor)->setText("1");
        t->item(walls, HostLayersDock::kColor)->setText("300");  // no colour: nothing sent
        t->item(walls, HostLayersDock::kCurrent)->setCheckState(Qt::Checked);
    }});
    // The quotes in the layer name must arrive escaped: Walls "A" is sent as "Walls \"A\"", or the
    // name would end the command's string early.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "(command \"_.-LAYER\" \"_ON\" \"Walls \\\"A\\\"\" \"\")",
                        "(command \"_.-LAYER\" \"_Color\" \"1\" \"Walls \\\"A\\\"\" \"\")",
                        "(command \"_.-LAYER\" \"_Set\" \"Walls \\\"A\\\"\" \"\")",
                    }));
    EXPECT_EQ(HostLayersDock::commandFor("L", HostLayersDock::kFrozen, true, 0),
              "(command \"_.-LAYER\" \"_Freeze\" \"L\" \"\")");
    EXPECT_EQ(HostLayersDock::commandFor("L", HostLayersDock::kLocked, false, 0),
              "(command \"_.-LAYER\" \"_Unlock\" \"L\" \"\")");
    acDocManagerPtr()->closeDocument(doc);
}

// The Properties panel lists the picked entity's data as LIST does.
TEST(HostDocks, ThePropertiesPanelShowsThePickedEntity) {
    WindowTest::ensureApplication();
    MenuBar menus;
    HostWindowFrontEnd frontEnd(menus);
    AcApDocument* doc = WindowTest::newDocument();
    AcDbObjectId a = WindowTest::add(doc->database(), new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)));
    AcDbObjectId b = WindowTest::add(doc->database(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    HostPropertiesDock* dock = frontEnd.mainWindow()->propertiesDock();
    AcDbObjectIdArray one;
    one.append(a);
    doc->setPickfirstSet(one);
    // The table is fetched once and read again after the selection changes, so the panel has to
    // refill this widget, not replace it.
    QTableWidget* t = dock->table();
    auto valueOf = [&](int code) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text().toInt() == code) return t->item(r, 1)->text();
        return QString();
    };
    EXPECT_EQ(dock->caption(), "AcDbLine");
    EXPECT_EQ(valueOf(0), "\"LINE\"");
    EXPECT_EQ(valueOf(10), "1 2 0");
    EXPECT_EQ(valueOf(11), "3 4 0");
    one.append(b);
    doc->setPickfirstSet(one);
    EXPECT_EQ(dock->caption(), "AcDbLine (1 of 2 selected)");
    // An empty selection must clear the rows as well as the caption, or the last entity's data
    // would stay on show.
    doc->setPickfirstSet(AcDbObjectIdArray());
    EXPECT_EQ(dock->caption(), "Nothing selected");
    EXPECT_EQ(t->rowCount(), 0);
    acDocManagerPtr()->closeDocument(doc);
}
}  // namespace
