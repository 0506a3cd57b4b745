#include <gtest/gtest.h>

#include <map>

#include "host/db/core/AcDbGiContext.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbEffectiveProperties.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/gi/AcGiLineStream.h"
#include "tests/support/db/RecordingSink.h"
#include "tests/support/db/TestDrawing.h"

namespace {
AcDbLine* line(int color, AcDbObjectId layer, AcDb::LineWeight weight = AcDb::kLnWtByLayer) {
    auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    l->setColorIndex(static_cast<Adesk::UInt16>(color));
    l->setLayer(layer);
    l->setLineWeight(weight);
    return l;
}

// Nested inserts: OUTER, inserted with colour 5, lineweight 0.50 and alpha
// 128 on layer L, holds INNER inserted by block on "0", which holds a line
// of each kind.
struct NestedDrawing {
    TestDrawing d;
    AcDbObjectId layerL, layerM, frozen, locked, byBlockLine, zeroByLayerLine, byLayerLine, redLine, frozenLine,
        transparentLine, innerRef, outerRef;
    NestedDrawing() {
        layerL = d.addLayer("L", 3);
        layerM = d.addLayer("M", 6);
        frozen = d.addLayer("F", 2, false, true);
        locked = d.addLayer("K", 4, true);
        AcDbObjectId inner = d.addBlock("INNER");
        byBlockLine = d.add(line(0, d.layerZero(), AcDb::kLnWtByBlock), inner);
        zeroByLayerLine = d.add(line(256, d.layerZero()), inner);
        byLayerLine = d.add(line(256, layerM), inner);
        redLine = d.add(line(1, locked), inner);
        frozenLine = d.add(line(1, frozen), inner);
        auto* seeThrough = line(256, layerM);
        seeThrough->setTransparency(0x01000000);  // by block
        transparentLine = d.add(seeThrough, inner);
        AcDbObjectId outer = d.addBlock("OUTER");
        auto* in = new AcDbBlockReference(AcGePoint3d(), inner);
        in->setColorIndex(0);
        in->setLayer(d.layerZero());
        in->setLineWeight(AcDb::kLnWtByBlock);
        in->setTransparency(0x01000000);
        innerRef = d.add(in, outer);
        auto* out = new AcDbBlockReference(AcGePoint3d(), outer);
        out->setColorIndex(5);
        out->setLayer(layerL);
        out->setLineWeight(AcDb::kLnWt050);
        out->setTransparency(0x02000000 | 128);
        outerRef = d.add(out);
    }
};

// The lines' colours per entity, as the drawing view's stream draws them.
class EntityColors : public AcGiStreamSink {
public:
    const AcGiLineStream* stream = nullptr;
    std::map<const AcGiDrawable*, int> colors;
    void wcsLine(const AcGePoint3d&, const AcGePoint3d&) override {
        const AcGiEffectiveTraits& t = stream->effectiveTraits();
        colors[t.entity] = t.colorIndex;
    }
};
}  // namespace

TEST(EffectiveProperties, NestedEntitiesResolveThroughEveryInsert) {
    NestedDrawing n;
    AcDbEffectiveProperties resolver(&n.d.db);
    std::map<AcDbObjectId, AcDbEffectiveEntry> found;
    std::size_t count = resolver.forEachNested(n.outerRef, [&](const AcDbEffectiveEntry& e) {
        found[e.entity] = e;
        return true;
    });
    EXPECT_EQ(count, 7u);  // the inner insert and its six lines
    ASSERT_EQ(found.size(), 7u);

    const AcDbEffectiveEntry& byBlock = found[n.byBlockLine];
    EXPECT_EQ(byBlock.path, (std::vector<AcDbObjectId>{n.outerRef, n.innerRef}));
    EXPECT_TRUE(byBlock.declared.color.isByBlock());
    EXPECT_EQ(byBlock.effective.colorIndex, 5);        // by block, through both inserts
    EXPECT_EQ(byBlock.effective.lineWeight, 50);
    EXPECT_EQ(byBlock.effective.layer, n.layerL);      // layer "0" takes the outer insert's layer
    EXPECT_EQ(found[n.zeroByLayerLine].effective.colorIndex, 3);  // by layer of L, through "0"
    EXPECT_EQ(found[n.byLayerLine].effective.colorIndex, 6);      // by layer of M
    EXPECT_EQ(found[n.byLayerLine].effective.alpha, 255);         // M is opaque
    EXPECT_EQ(found[n.transparentLine].effective.alpha, 128);     // by block, by block, then its value
    const AcDbEffectiveEntry& red = found[n.redLine];
    EXPECT_EQ(red.effective.colorIndex, 1);
    EXPECT_TRUE(red.effective.layerLocked);
    EXPECT_TRUE(red.visible);
    const AcDbEffectiveEntry& onFrozen = found[n.frozenLine];
    EXPECT_TRUE(onFrozen.effective.layerFrozen);
    EXPECT_FALSE(onFrozen.visible);

    // One entity reached through a path comes to the same.
    AcDbEffectiveEntry single;
    ASSERT_TRUE(resolver.resolve(n.byBlockLine, {n.outerRef, n.innerRef}, single));
    EXPECT_EQ(single.effective.colorIndex, 5);
    // On its own (no insert) by block is the default colour 7.
    ASSERT_TRUE(resolver.resolve(n.byBlockLine, {}, single));
    EXPECT_EQ(single.effective.colorIndex, 7);
    EXPECT_FALSE(resolver.resolve(AcDbObjectId::kNull, {}, single));
}

// What the drawing view draws and what the resolver says cannot differ:
// every line drawn has the colour resolved for its entity, and exactly the
// visible entities draw.
TEST(EffectiveProperties, AgreesWithTheDrawingStream) {
    NestedDrawing n;
    AcDbEntity* outer = nullptr;
    ASSERT_EQ(acdbOpenObject(outer, n.outerRef, AcDb::kForRead), Acad::eOk);
    EntityColors sink;
    AcDbGiContext context(&n.d.db);
    AcGiLineStream stream(&sink, &context);
    sink.stream = &stream;
    stream.drawEntity(outer);
    outer->close();

    AcDbEffectiveProperties resolver(&n.d.db);
    std::size_t visibleLines = 0;
    resolver.forEachNested(n.outerRef, [&](const AcDbEffectiveEntry& e) {
        const AcDbStub* stub = AcDbIdTable::instance().stub(e.entity);
        if (!AcDbLine::cast(stub->object)) return true;
        auto drawn = sink.colors.find(stub->object);
        EXPECT_EQ(drawn != sink.colors.end(), e.visible) << e.entity.handle().value();
        if (drawn != sink.colors.end()) {
            EXPECT_EQ(drawn->second, e.effective.colorIndex) << e.entity.handle().value();
            ++visibleLines;
        }
        return true;
    });
    EXPECT_EQ(visibleLines, 5u);
    EXPECT_EQ(sink.colors.size(), 5u);
}

TEST(EffectiveProperties, LayersOffAndFrozenInAViewportHide) {
    NestedDrawing n;
    // The outer insert's layer off: its own lines and those on "0" go, the rest stay.
    AcDbLayerTableRecord* l = nullptr;
    ASSERT_EQ(acdbOpenObject(l, n.layerL, AcDb::kForWrite), Acad::eOk);
    l->setIsOff(true);
    l->close();
    AcDbEffectiveProperties offResolver(&n.d.db);
    std::map<AcDbObjectId, bool> visible;
    offResolver.forEachNested(n.outerRef, [&](const AcDbEffectiveEntry& e) {
        visible[e.entity] = e.visible;
        return true;
    });
    EXPECT_TRUE(visible[n.innerRef]);  // an insert draws what is nested in it
    EXPECT_FALSE(visible[n.byBlockLine]);
    EXPECT_FALSE(visible[n.zeroByLayerLine]);
    EXPECT_TRUE(visible[n.byLayerLine]);

    // Through a viewport that freezes M, M's lines are hidden; elsewhere they show.
    AcDbViewport viewport;
    AcDbObjectIdArray frozenHere;
    frozenHere.append(n.layerM);
    ASSERT_EQ(viewport.freezeLayersInViewport(frozenHere), Acad::eOk);
    AcDbEffectiveProperties throughViewport(&n.d.db, &viewport);
    AcDbEffectiveEntry e;
    ASSERT_TRUE(throughViewport.resolve(n.byLayerLine, {n.outerRef, n.innerRef}, e));
    EXPECT_TRUE(e.effective.layerFrozen);
    EXPECT_FALSE(e.visible);
    ASSERT_TRUE(offResolver.resolve(n.byLayerLine, {n.outerRef, n.innerRef}, e));
    EXPECT_FALSE(e.effective.layerFrozen);
}

TEST(EffectiveProperties, AReferenceInsideItselfIsNotDrawnAgain) {
    TestDrawing d;
    AcDbObjectId block = d.addBlock("LOOP");
    d.add(line(1, d.layerZero()), block);
    d.add(new AcDbBlockReference(AcGePoint3d(), block), block);
    AcDbObjectId ref = d.add(new AcDbBlockReference(AcGePoint3d(), block));
    AcDbEffectiveProperties resolver(&d.db);
    // The line, the inner reference and the line again through it, as the stream draws them.
    EXPECT_EQ(resolver.forEachNested(ref, [](const AcDbEffectiveEntry&) { return true; }), 3u);
    AcDbEntity* outer = nullptr;
    ASSERT_EQ(acdbOpenObject(outer, ref, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(drawEntity(outer).size(), 2u);
    outer->close();
}
