// The effective-properties view: a block reference's own properties, each
// declared and in effect, and one line per entity it draws nested.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTable.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "tests/views/ViewsTestSupport.h"
#include "tools/RixDrawingCompare.h"
#include "ui/controls/RixUiCrtlHListBox.h"
#include "views/RixAcDbObjectViewEffectiveProperties.h"

namespace {
// Appends `entity` to the block record and returns its new id, or a null id when the record cannot
// be opened. The entity is closed only once the append has succeeded, because from then on the
// database owns it; the record is closed either way.
AcDbObjectId append(AcDbObjectId block, AcDbEntity* entity) {
    AcDbBlockTableRecord* record = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(record, block, AcDb::kForWrite) != Acad::eOk) return id;
    if (record->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
    record->close();
    return id;
}

std::string handle(AcDbObjectId id) { return RixDrawingCompare::handleText(id.handle().value()); }
}  // namespace

class EffectivePropertiesViewTest : public ReactorTest {};

TEST_F(EffectivePropertiesViewTest, AReferenceShowsItsOwnAndEveryNestedEntitysValues) {
    AcDbDatabase* db = m_docA->database();
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* walls = new AcDbLayerTableRecord;
    walls->setName("WALLS");
    AcCmColor green;
    // The layer's colour 3 differs from the reference's 5 and the fallback 7, so a value wrongly
    // taken from the layer would show up in the expected lines.
    green.setColorIndex(3);
    walls->setColor(green);
    walls->setIsLocked(true);
    AcDbObjectId wallsId;
    layers->add(wallsId, walls);
    walls->close();
    AcDbObjectId zero;
    // The id of layer "0" is fetched while the table is still open, for the nested line to be put
    // on it below.
    layers->getAt("0", zero);
    layers->close();
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord;
    block->setName("DOOR");
    AcDbObjectId blockId;
    blocks->add(blockId, block);
    block->close();
    blocks->close();
    auto* byBlock = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // Colour index 0 is ByBlock: the line has no colour of its own and takes that of the reference
    // drawing it.
    byBlock->setColorIndex(0);
    // An entity on layer "0" inside a block is drawn on the layer of its reference, which makes
    // WALLS the expected layer of the nested line.
    byBlock->setLayer(zero);
    const AcDbObjectId lineId = append(blockId, byBlock);
    auto* ref = new AcDbBlockReference(AcGePoint3d(), blockId);
    // An explicit colour on the reference wins over its layer's, so both its declared and
    // effective values are 5, not 3.
    ref->setColorIndex(5);
    ref->setLayer(wallsId);
    const AcDbObjectId refId = append(db->modelSpaceId(), ref);

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, refId, AcDb::kForRead), Acad::eOk);
    RixAcDbObjectViewEffectiveProperties view;
    auto* list = static_cast<RixUiCrtlHListBox*>(view.createWndDisplay("", &m_parent, 1));
    // The reference must be open for read while the view collects its lines; it can be closed
    // afterwards because the list keeps text only.
    EXPECT_TRUE(view.updateView(entity, "", list));
    entity->close();
    const std::vector<std::string> lines = linesOf(list);
    delete list;
    // Looks for a whole line by exact match, wherever it stands, so the test does not fix the
    // order of the lines.
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Color: 5, in effect 5"));
    EXPECT_TRUE(has("Layer: WALLS, in effect WALLS"));
    EXPECT_TRUE(has("Layer state: On, Thawed, Locked, Plotted"));
    // The reference sits directly in model space, so there is no outer insert to name.
    EXPECT_TRUE(has("Insert path: (none: drawn on its own)"));
    EXPECT_TRUE(has("Nested entities: 1"));
    // The line by block on "0" takes the reference's colour and layer.
    EXPECT_TRUE(has("AcDbBlockReference " + handle(refId) + " (DOOR) > AcDbLine " + handle(lineId) +
                    "\tColor 5\tLayer WALLS\tLinetype Continuous\tLinetype scale 1\tLineweight Default"
                    "\tTransparency Opaque\tVisible"))
        << lines.back();
    // A line of the block alone says where it is, and is drawn as on its own: by block is 7.
    ASSERT_EQ(acdbOpenObject(entity, lineId, AcDb::kForRead), Acad::eOk);
    // The static lines() gives the same kind of text without a window, so no list box is needed
    // here.
    const std::vector<std::string> own = RixAcDbObjectViewEffectiveProperties::lines(entity);
    entity->close();
    // With no reference to inherit from, ByBlock comes out as 7, although the same line showed 5
    // when nested in the reference above.
    EXPECT_NE(std::find(own.begin(), own.end(), "Color: ByBlock, in effect 7"), own.end());
    EXPECT_NE(std::find(own.begin(), own.end(), "Insert path: (none: in block DOOR, shown as drawn on its own)"),
              own.end());
}
