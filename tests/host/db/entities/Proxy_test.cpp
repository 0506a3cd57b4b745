/*
 * Checks that objects of unknown classes pass through a drawing unchanged, and that DXF names lead
 * to the right classes. A proxy stands in for such an object: it takes the filed values as a list
 * of tags and gives them back through a DXF or a DWG filer. One shared set of tags feeds the proxy
 * tests, which compare the values by position, kind and content. An entity proxy also understands
 * its AcDbEntity part, while an object proxy treats the same items as plain tags.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/db/core/AcDbClassFactory.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/db/objects/AcDbProxyObject.h"
#include "host/rx/AcRxClass.h"
#include "tests/support/db/TestDrawing.h"
#include "tests/support/db/TestDxfFiler.h"
#include "tests/support/db/TestDwgFiler.h"

namespace {
// The tags of a custom entity as a drawing file gives them: every kind of value.
void customEntityTags(TestDxfFiler& f, AcDbObjectId reference) {
    // The tests count on these positions: 0 to 2 are the entity part, 5 and 6 the points, 7 the
    // real, 12 the binary chunk and 13 the reference. Adding a tag anywhere but at the end shifts
    // them.
    f.addString(100, "AcDbEntity");
    f.addString(8, "Custom");
    f.addInt(62, 4);
    f.addString(100, "RixCustomThing");
    f.addString(1, "a text, with \xC3\xA4");
    // 3e-300 becomes 0 if it passes through a float, and the real below becomes 0.3 if written
    // with too few digits, so both show a loss of precision.
    f.addPoint(10, AcGePoint3d(1.5, -2.25, 3e-300));
    f.addPoint(11, AcGePoint3d(0.1, 0.2, 0.0), 2);
    f.addReal(40, 0.30000000000000004);
    f.addInt(70, -7);
    f.addInt(90, 123456789);
    f.addInt(160, 1234567890123LL);
    f.addInt(290, 1);
    // The length is given because the first byte is zero; without it the string would end there
    // and be empty.
    f.addString(310, std::string("\x00\x01\xFE\xFF", 4));
    f.addHandle(340, reference);
    f.addString(320, "1F");  // a handle that is no reference
    f.addString(1000, "not extended data here, just a code");
}
}  // namespace

TEST(Proxy, KeepsItsTagsExactlyThroughDxf) {
    TestDrawing d;
    AcDbObjectId target = d.add(new AcDbLine());
    // The last argument chooses the kind: true makes an AcDbProxyEntity, false an AcDbProxyObject.
    // The proxy is not added to the drawing, so the test owns it.
    std::unique_ptr<AcDbObject> proxy(acdbCreateProxy("RIX_THING", "RixApp", true));
    TestDxfFiler in(&d.db);
    customEntityTags(in, target);
    ASSERT_EQ(proxy->dxfInFields(&in), Acad::eOk);
    auto* entity = AcDbProxyEntity::cast(proxy.get());
    ASSERT_TRUE(entity);
    EXPECT_STREQ(entity->originalDxfName(), "RIX_THING");
    EXPECT_STREQ(acdbProxyDxfName(proxy.get()), "RIX_THING");
    EXPECT_STREQ(entity->applicationName(), "RixApp");
    // The properties every entity has come from its AcDbEntity part.
    EXPECT_EQ(entity->colorIndex(), 4);
    char* layer = entity->layer();
    EXPECT_STREQ(layer, "Custom");
    acutDelString(layer);
    // The reference became an id that follows its object.
    EXPECT_EQ(entity->tags().at(13).id, target);
    TestDxfFiler out(&d.db);
    ASSERT_EQ(proxy->dxfOutFields(&out), Acad::eOk);
    EXPECT_TRUE(in.items == out.items) << in.dump() << "---\n" << out.dump();
    // For 16 tags this allows 25 bytes each on average, texts included.
    EXPECT_LT(entity->tags().byteSize(), 400u);
}

TEST(Proxy, WritesItsEntityPartAnewOnlyWhenChanged) {
    TestDrawing d;
    std::unique_ptr<AcDbObject> proxy(acdbCreateProxy("RIX_THING", "RixApp", true));
    TestDxfFiler in(&d.db);
    customEntityTags(in, AcDbObjectId());
    proxy->dxfInFields(&in);
    auto* entity = AcDbProxyEntity::cast(proxy.get());
    // Changes the colour from 4 to 1 through the ordinary entity setter, which makes the stored
    // entity tags out of date.
    entity->setColorIndex(1);
    TestDxfFiler out(&d.db);
    proxy->dxfOutFields(&out);
    ASSERT_EQ(out.items.size(), in.items.size());
    EXPECT_EQ(out.items[2].code, 62);
    EXPECT_EQ(out.items[2].integer, 1);
    // From the marker RixCustomThing on, the tags belong to the custom class and must come out as
    // they went in, even when the part before them is written anew.
    for (std::size_t i = 3; i < in.items.size(); ++i) EXPECT_TRUE(in.items[i] == out.items[i]) << i;
}

TEST(Proxy, FilesEachValueWithTheOperationOfItsKind) {
    TestDrawing d;
    AcDbObjectId target = d.add(new AcDbLine());
    std::unique_ptr<AcDbObject> proxy(acdbCreateProxy("RIX_OBJECT", "RixApp", false));
    TestDxfFiler in(&d.db);
    customEntityTags(in, target);
    ASSERT_EQ(proxy->dxfInFields(&in), Acad::eOk);
    ASSERT_TRUE(AcDbProxyObject::cast(proxy.get()));
    TestDwgFiler dwg;
    ASSERT_EQ(proxy->dwgOutFields(&dwg), Acad::eOk);
    // Owner, reactor count, extension dictionary, the three names, flags, then the tags.
    std::vector<std::string> ops;
    for (const TestDwgFiler::Value& v : dwg.values) ops.push_back(v.op);
    // These are the eight values ahead of the first tag, so the tags begin at index 8.
    std::vector<std::string> expected = {"softPointer", "int32", "hardOwner", "string", "string", "string", "int32", "uint32"};
    // One row for each tag, in the order of customEntityTags: the group code as int16, then the
    // operation for its value. The reference under 340 is filed as a hard pointer, the 320 as a
    // bare handle.
    const char* perTag[][2] = {{"int16", "string"}, {"int16", "string"}, {"int16", "int16"}, {"int16", "string"},
                               {"int16", "string"}, {"int16", "uint8"},  {"int16", "uint8"}, {"int16", "double"},
                               {"int16", "int16"},  {"int16", "int32"},  {"int16", "bytes"}, {"int16", "bool"},
                               {"int16", "uint32"}, {"int16", "hardPointer"}, {"int16", "handle"}, {"int16", "string"}};
    for (auto& tag : perTag) {
        expected.push_back(tag[0]);
        expected.push_back(tag[1]);
        // Points file their dimension first, binary chunks their length.
        if (std::string(tag[1]) == "uint8") expected.push_back(&tag == &perTag[5] ? "point3d" : "point2d");
        if (std::string(tag[1]) == "uint32") expected.push_back("chunk");
    }
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(dwg.values[3].text, "RIX_OBJECT");
    // The values themselves, bit for bit: the 3D point and the real.
    auto at = [&](std::size_t tag, std::size_t item) -> const TestDwgFiler::Value& {
        std::size_t i = 8;
        // Points and the chunk file three values, other tags two. Tag 7 thus starts at 8 + 5 * 2 +
        // 2 * 3 = 24; item 0 is its group code and item 1, at 25, the real.
        for (std::size_t t = 0; t < tag; ++t) i += (t == 5 || t == 6 || t == 12) ? 3 : 2;
        return dwg.values[i + item];
    };
    EXPECT_EQ(at(5, 2).point.z, 3e-300);
    EXPECT_EQ(at(7, 1).real, 0.30000000000000004);
    EXPECT_EQ(at(12, 2).text, std::string("\x00\x01\xFE\xFF", 4));
    EXPECT_EQ(at(13, 1).integer, target.asOldId());
    // And read back, the tags are the same.
    std::unique_ptr<AcDbObject> copy(acdbCreateProxy("", "", false));
    dwg.rewind();
    ASSERT_EQ(copy->dwgInFields(&dwg), Acad::eOk);
    EXPECT_TRUE(AcDbProxyObject::cast(copy.get())->tags() == AcDbProxyObject::cast(proxy.get())->tags());
    EXPECT_STREQ(AcDbProxyObject::cast(copy.get())->originalDxfName(), "RIX_OBJECT");
}

TEST(Proxy, ClassesAreFoundByTheirDxfNames) {
    for (const char* name : {"LINE", "LWPOLYLINE", "MTEXT", "HATCH", "VIEWPORT", "LAYOUT", "3DSOLID", "IMAGE"}) {
        AcRxClass* cls = acdbClassFromDxfName(name);
        ASSERT_TRUE(cls) << name;
        EXPECT_STREQ(cls->dxfName(), name);
    }
    EXPECT_EQ(acdbClassFromDxfName("NO_SUCH_THING"), nullptr);
    // One DXF name can stand for several classes, and values from the record then choose. Counts
    // of 3 and 2 make the insert an array; with 0 and 0 it is a single block reference.
    EXPECT_STREQ(acdbDxfRecordClassName("INSERT", 3, 2, false, false), "AcDbMInsertBlock");
    EXPECT_STREQ(acdbDxfRecordClassName("INSERT", 0, 0, false, false), "AcDbBlockReference");
    EXPECT_STREQ(acdbDxfRecordClassName("VERTEX", 0, 0, false, true), "AcDb3dPolylineVertex");
    // 4 is the radial type and 32 a flag added to it, which must not change the choice.
    EXPECT_STREQ(acdbDxfRecordClassName("DIMENSION", 32 | 4, 0, false, false), "AcDbRadialDimension");
    // Null here means that the name alone settles the class, not that the class is unknown.
    EXPECT_EQ(acdbDxfRecordClassName("LINE", 0, 0, false, false), nullptr);
    // Every class has its real parent.
    EXPECT_STREQ(acdbClassFromDxfName("LINE")->myParent()->name(), "AcDbCurve");
    EXPECT_STREQ(acdbClassFromDxfName("LINE")->myParent()->myParent()->name(), "AcDbEntity");
    EXPECT_STREQ(acdbClassFromDxfName("ATTRIB")->myParent()->name(), "AcDbText");
    EXPECT_STREQ(acdbClassFromDxfName("LAYOUT")->myParent()->name(), "AcDbPlotSettings");
}
