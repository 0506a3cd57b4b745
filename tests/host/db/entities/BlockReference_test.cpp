#include <gtest/gtest.h>

#include <numbers>

#include "host/db/entities/AcDbAttribute.h"
#include "host/db/entities/AcDbAttributeDefinition.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/core/AcDbGiContext.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMInsertBlock.h"
#include "host/db/core/AcDbObjectIterator.h"
#include "host/gi/AcGiLineStream.h"
#include "tests/support/db/TestDrawing.h"
#include "tests/support/db/RecordingSink.h"

namespace {
constexpr double kPi = std::numbers::pi;

AcDbLine* line(double x0, double y0, double x1, double y1) {
    return new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
}

template <class T>
T* reopen(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) {
    T* object = nullptr;
    return acdbOpenObject(object, id, mode) == Acad::eOk ? object : nullptr;
}
}  // namespace

TEST(BlockReference, DrawsItsBlockThroughItsTransform) {
    TestDrawing d;
    AcDbObjectId block = d.addBlock("B", AcGePoint3d(1, 0, 0));  // base point
    d.add(line(1, 0, 2, 0), block);
    auto* ref = new AcDbBlockReference(AcGePoint3d(10, 10, 0), block);
    ref->setRotation(kPi / 2);
    ref->setScaleFactors(AcGeScale3d(2, 2, 2));
    AcDbObjectId id = d.add(ref);
    auto* r = reopen<AcDbBlockReference>(id);
    ASSERT_TRUE(r);
    std::vector<DrawnLine> lines = drawEntity(r);
    ASSERT_EQ(lines.size(), 1u);
    // The base point lands on the position; the line runs up, twice as long.
    EXPECT_TRUE(lines[0].a.isEqualTo(AcGePoint3d(10, 10, 0)));
    EXPECT_TRUE(lines[0].b.isEqualTo(AcGePoint3d(10, 12, 0)));
    AcDbExtents ext;
    ASSERT_EQ(r->getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(10, 12, 0)));
    r->close();
}

// A line of each kind of colour, in a block inserted (by block, on layer
// "0") into a block inserted with colour 5 on layer L (colour 3).
TEST(BlockReference, ByBlockAndByLayerInheritThroughNestedInserts) {
    TestDrawing d;
    AcDbObjectId layerL = d.addLayer("L", 3);
    AcDbObjectId layerM = d.addLayer("M", 6);
    AcDbObjectId inner = d.addBlock("INNER");
    auto colored = [&](int color, AcDbObjectId layer, AcDb::LineWeight lw = AcDb::kLnWtByLayer) {
        AcDbLine* l = line(0, 0, 1, 0);
        l->setColorIndex(static_cast<Adesk::UInt16>(color));
        l->setLayer(layer);
        l->setLineWeight(lw);
        return l;
    };
    d.add(colored(0, d.layerZero(), AcDb::kLnWtByBlock), inner);   // by block on "0"
    d.add(colored(256, d.layerZero()), inner); // by layer on "0": the insert's layer
    d.add(colored(256, layerM), inner);        // by layer on M
    d.add(colored(1, layerM), inner);          // red
    AcDbObjectId outer = d.addBlock("OUTER");
    auto* innerRef = new AcDbBlockReference(AcGePoint3d(), inner);
    innerRef->setColorIndex(0);
    innerRef->setLayer(d.layerZero());
    innerRef->setLineWeight(AcDb::kLnWtByBlock);
    d.add(innerRef, outer);
    auto* outerRef = new AcDbBlockReference(AcGePoint3d(), outer);
    outerRef->setColorIndex(5);
    outerRef->setLayer(layerL);
    outerRef->setLineWeight(AcDb::kLnWt050);
    AcDbObjectId id = d.add(outerRef);

    auto* r = reopen<AcDbBlockReference>(id);
    RecordingSink sink;
    std::vector<DrawnLine> lines = drawEntity(r, &sink);
    r->close();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].color, 5);  // by block through both inserts
    EXPECT_EQ(lines[0].lineWeight, 50);
    EXPECT_EQ(lines[0].layer, layerL);  // layer "0" takes the outer insert's layer
    EXPECT_EQ(lines[1].color, 3);       // by layer of L
    EXPECT_EQ(lines[2].color, 6);       // by layer of M
    EXPECT_EQ(lines[3].color, 1);
    for (const DrawnLine& l : lines) EXPECT_EQ(l.depth, 3);
    EXPECT_EQ(sink.entities, 2 + 4);
    // Every push has its pop.
    int depth = 0;
    for (const std::string& e : sink.events) depth += e[0] == '/' ? -1 : 1;
    EXPECT_EQ(depth, 0);
    // A top-level entity by block has no block: colour 7.
    auto* loose = colored(0, layerL);
    AcDbObjectId looseId = d.add(loose);
    auto* l = reopen<AcDbLine>(looseId);
    EXPECT_EQ(drawEntity(l)[0].color, 7);
    l->close();
}

TEST(BlockReference, FrozenAndOffLayersHideWhatIsOnThem) {
    TestDrawing d;
    AcDbObjectId frozen = d.addLayer("F", 2, false, true);
    AcDbObjectId off = d.addLayer("O", 2, false, false, true);
    AcDbObjectId block = d.addBlock("B");
    AcDbLine* onZero = line(0, 0, 1, 0);
    onZero->setLayer(d.layerZero());
    d.add(onZero, block);
    AcDbLine* onFrozen = line(0, 1, 1, 1);
    onFrozen->setLayer(frozen);
    d.add(onFrozen, block);
    // An insert on an off layer still shows its entities on layers that are on,
    // but not those on "0", which are on the insert's layer.
    auto* ref = new AcDbBlockReference(AcGePoint3d(), block);
    ref->setLayer(off);
    AcDbObjectId id = d.add(ref);
    auto* r = reopen<AcDbBlockReference>(id);
    EXPECT_TRUE(drawEntity(r).empty());
    r->close();
    auto* ref2 = new AcDbBlockReference(AcGePoint3d(), block);
    ref2->setLayer(d.layerZero());
    AcDbObjectId id2 = d.add(ref2);
    r = reopen<AcDbBlockReference>(id2);
    EXPECT_EQ(drawEntity(r).size(), 1u);  // the frozen layer's line is left out
    r->close();
}

TEST(BlockReference, MInsertDrawsRowsTimesColumnsCopies) {
    TestDrawing d;
    AcDbObjectId block = d.addBlock("B");
    d.add(line(0, 0, 1, 0), block);
    auto* m = new AcDbMInsertBlock(AcGePoint3d(100, 0, 0), block, 4, 3, 10.0, 20.0);
    m->setRotation(kPi / 2);
    AcDbObjectId id = d.add(m);
    auto* r = reopen<AcDbMInsertBlock>(id);
    std::vector<DrawnLine> lines = drawEntity(r);
    ASSERT_EQ(lines.size(), 12u);
    // Turned a quarter: columns go up y, rows go left along -x.
    EXPECT_TRUE(lines[1].a.isEqualTo(AcGePoint3d(100, 10, 0)));
    EXPECT_TRUE(lines[4].a.isEqualTo(AcGePoint3d(80, 0, 0)));
    EXPECT_TRUE(lines[11].b.isEqualTo(AcGePoint3d(60, 31, 0)));
    r->close();
}

TEST(BlockReference, ABlockThatInsertsItselfEnds) {
    TestDrawing d;
    AcDbObjectId a = d.addBlock("A");
    AcDbObjectId b = d.addBlock("B");
    d.add(line(0, 0, 1, 0), a);
    d.add(new AcDbBlockReference(AcGePoint3d(1, 0, 0), b), a);
    d.add(new AcDbBlockReference(AcGePoint3d(0, 1, 0), a), b);  // A > B > A ...
    d.add(new AcDbBlockReference(AcGePoint3d(5, 5, 0), a), a);  // and A in A
    AcDbObjectId id = d.add(new AcDbBlockReference(AcGePoint3d(), a));
    auto* r = reopen<AcDbBlockReference>(id);
    std::vector<DrawnLine> lines = drawEntity(r);
    // Each insert object is drawn at most once on the way down.
    EXPECT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 100u);
    AcDbExtents ext;
    EXPECT_EQ(r->getGeomExtents(ext), Acad::eOk);
    r->close();
}

TEST(BlockReference, OwnsItsAttributesAndDrawsTheVisibleOnes) {
    TestDrawing d;
    AcDbObjectId block = d.addBlock("B");
    auto* def = new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), "default", "TAG", "Prompt?");
    def->setHeight(1.0);
    d.add(def, block);
    d.add(line(0, 0, 1, 0), block);
    AcDbObjectId id = d.add(new AcDbBlockReference(AcGePoint3d(10, 0, 0), block));
    auto* r = reopen<AcDbBlockReference>(id, AcDb::kForWrite);
    ASSERT_TRUE(r);
    auto* attribute = new AcDbAttribute();
    ASSERT_EQ(r->appendAttribute(attribute), Acad::eOk);
    attribute->setTextString("I");
    attribute->setHeight(6.0);
    attribute->setPosition(AcGePoint3d(10, 0, 0));
    attribute->setTag("TAG");
    AcDbObjectId attributeId = attribute->objectId();
    attribute->close();
    auto* hidden = new AcDbAttribute(AcGePoint3d(), "hidden", "H");
    hidden->setInvisible(true);
    hidden->setHeight(1.0);
    ASSERT_EQ(r->appendAttribute(hidden), Acad::eOk);
    hidden->close();
    EXPECT_FALSE(r->sequenceEndId().isNull());
    EXPECT_EQ(r->attributeIds().size(), 2u);
    r->close();

    auto* a = reopen<AcDbAttribute>(attributeId);
    EXPECT_EQ(a->ownerId(), id);
    a->close();
    r = reopen<AcDbBlockReference>(id);
    AcDbObjectIterator* it = r->attributeIterator();
    int count = 0;
    for (; !it->done(); it->step()) ++count;
    delete it;
    EXPECT_EQ(count, 2);
    // The line, and the "I" of the visible attribute; the definition is not shown.
    std::vector<DrawnLine> lines = drawEntity(r);
    EXPECT_EQ(lines.size(), 1u + 3u);
    r->close();
    // Erasing the reference erases its attributes and sequence end.
    r = reopen<AcDbBlockReference>(id, AcDb::kForWrite);
    AcDbObjectId seqend = r->sequenceEndId();
    ASSERT_EQ(r->erase(), Acad::eOk);
    r->close();
    EXPECT_TRUE(attributeId.isErased());
    EXPECT_TRUE(seqend.isErased());
}

TEST(BlockReference, TransformByComposesWithTheBlockTransform) {
    TestDrawing d;
    AcDbObjectId block = d.addBlock("B");
    d.add(line(0, 0, 1, 0), block);
    AcDbObjectId id = d.add(new AcDbBlockReference(AcGePoint3d(1, 1, 0), block));
    auto* r = reopen<AcDbBlockReference>(id, AcDb::kForWrite);
    const AcGeMatrix3d move = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(3.0);
    ASSERT_EQ(r->transformBy(move), Acad::eOk);
    EXPECT_TRUE(r->position().isEqualTo(AcGePoint3d(-3, 3, 0)));
    EXPECT_NEAR(r->rotation(), kPi / 2, 1e-12);
    EXPECT_NEAR(r->scaleFactors().sx, 3.0, 1e-12);
    // A mirror keeps the normal and makes the x scale negative.
    AcGeMatrix3d mirror;
    mirror.entry[1][1] = -1.0;
    ASSERT_EQ(r->transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(r->normal().isEqualTo(AcGeVector3d::kZAxis));
    r->close();
    r = reopen<AcDbBlockReference>(id);
    std::vector<DrawnLine> lines = drawEntity(r);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].a.isEqualTo(AcGePoint3d(-3, -3, 0)));
    EXPECT_TRUE(lines[0].b.isEqualTo(AcGePoint3d(-3, -6, 0)));
    r->close();
}
