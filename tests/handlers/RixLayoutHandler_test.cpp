/*
 * Checks the summary lines of a layout, from its tab data to its plot settings. The test fills in
 * a new layout, stores it in the database's layout dictionary and reads the summary back by id.
 * The four lines common to database objects are cut off before the rest is compared as a whole, so
 * a change in order, spacing or number of lines fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/objects/AcDbLayout.h"
#include "tests/support/InspectorTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

class LayoutHandlerTest : public InspectorTest {
protected:
    // Closes the layout, so its settings must be made before this call.
    AcDbObjectId addLayout(AcDbLayout* layout) {
        AcDbDictionary* layouts = nullptr;
        EXPECT_EQ(acdbOpenObject(layouts, m_db.layoutDictionaryId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(layouts->setAt("Plan", layout, id), Acad::eOk);
        layout->close();
        layouts->close();
        return id;
    }
    static Lines own(const Lines& all) { return Lines(all.begin() + 4, all.end()); }
    AcDbDatabase m_db{true};
};

TEST_F(LayoutHandlerTest, NameTabAndPlotSettingsLineForLine) {
    auto* layout = new AcDbLayout;
    layout->setLayoutName("Plan");
    layout->setTabOrder(2);
    layout->setTabSelected(true);
    layout->setDrawViewportsFirst(true);
    layout->setCanonicalMediaName("ISO_A3_(420.00_x_297.00_MM)");
    // Shown with its quotient: 1 / 48 = 0.0208333.
    layout->setCustomPrintScale(1, 48);
    layout->setPlotOrigin(12.5, -3);
    layout->setPlotPaperSize(420, 297);
    // Passed as xMin, yMin, xMax, yMax but printed as xMin, xMax, yMin, yMax. Four different
    // values reveal a mix-up.
    layout->setPlotPaperMargins(7.5, 20, 5, 10);
    layout->setPlotSettingsName("Plan");
    const AcDbObjectId id = addLayout(layout);
    const Lines lines = summaryOfId(id);
    EXPECT_EQ(lines[0], "Class: AcDbLayout");
    // No current style sheet was given: "NULL".
    EXPECT_EQ(own(lines), (Lines{"Layout name: Plan",
                                 "Tab order: 2",
                                 "Tab selected: 1",
                                 "Draw viewports first: 1",
                                 "Canonical media name: ISO_A3_(420.00_x_297.00_MM)",
                                 "Current style sheet: NULL",
                                 "Custom print scale:        1 /       48 (= 0.0208333)",
                                 "Plot origin: (    12.5,       -3)",
                                 "Paper size: (     420,      297)",
                                 "Paper margins: (xMin =      7.5, xMax =        5, yMin =       20, yMax =       10)",
                                 "Plot settings name: Plan"}));
}

}  // namespace
