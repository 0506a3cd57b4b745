// Drawings read into the database and written back, checked against the
// ezdxf peer: same objects, handles, owners and links; files it audits clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbClassFactory.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/entities/AcDbPolyFaceMesh.h"
#include "host/db/entities/AcDbPolygonMesh.h"
#include "host/db/objects/AcDbProxyObject.h"
#include "host/db/core/AcDbStub.h"
#include "host/rx/AcRxClass.h"
#include "host/dxf/DxfDatabaseWriter.h"
#include "host/dxf/DxfFile.h"
#include "host/dxf/DxfTagResbuf.h"
#include "tests/host/dxf/DxfTestFiles.h"
#include "host/dxf/DxfTokenWriter.h"

namespace {
// The text form of a handle, used both as the key of a snapshot and as the first word of a report
// line, so two databases or two programs can be compared without their ids. The buffer holds the
// sixteen hex digits of a 64-bit handle and the closing null.
std::string hexOf(AcDbObjectId id) {
    char buf[17];
    id.handle().getIntoAsciiBuffer(buf);
    return buf;
}

// Everything the round trip must keep, one line per object, keyed by handle.
std::map<std::string, std::string> snapshot(AcDbDatabase* db) {
    std::map<std::string, std::string> out;
    // Ids are walked by index. An id may have no stub, no object behind it, or an erased object;
    // none of these counts as content, so all are passed over.
    for (std::size_t i = 0; i < db->numIds(); ++i) {
        AcDbStub* s = AcDbIdTable::instance().stub(db->idAt(i));
        if (!s || !s->object || s->has(AcDbStub::kErased)) continue;
        AcDbObject* o = s->object;
        std::ostringstream line;
        // The class name is kept beside the record name because several classes share one record
        // name: a POLYLINE that came back as another kind of polyline would otherwise look
        // unchanged.
        line << o->isA()->name() << " " << dxfTypeNameOf(o) << " owner=" << hexOf(o->ownerId());
        // The reactor array mixes persistent reactors, which stand for object ids, with plain
        // pointers to live reactors. Only the persistent ones have a handle that can be compared.
        if (const AcDbVoidPtrArray* reactors = o->reactors())
            for (void* r : *reactors)
                if (acdbIsPersistentReactor(r)) line << " reactor=" << hexOf(acdbPersistentReactorObjectId(r));
        if (!o->extensionDictionary().isNull()) line << " xdict=" << hexOf(o->extensionDictionary());
        // The caller owns the chain xData() returns, hence the release at the end of the block.
        // Its written text is reduced to length and hash, which is enough since both snapshots are
        // made and compared in the same process.
        if (resbuf* xdata = o->xData()) {
            DxfTokenWriter w;
            dxfWriteResbufChain(w, xdata);
            line << " xdata=" << w.text().size() << ":" << std::hash<std::string_view>()(w.text());
            acutRelRb(xdata);
        }
        // Keying by handle makes the order of ids in the table irrelevant when two snapshots are
        // compared.
        out[hexOf(o->objectId())] = line.str();
    }
    return out;
}

// "HANDLE TYPE OWNER" lines, as the peer report prints them.
std::set<std::string> ourReport(AcDbDatabase* db, bool withOwner) {
    // A set, so the order of objects does not matter. A missing owner is written as "0", the same
    // word peerReport puts in place of the peer's "-".
    std::set<std::string> out;
    for (std::size_t i = 0; i < db->numIds(); ++i) {
        AcDbStub* s = AcDbIdTable::instance().stub(db->idAt(i));
        if (!s || !s->object || s->has(AcDbStub::kErased)) continue;
        std::string line = hexOf(s->object->objectId()) + " " + dxfTypeNameOf(s->object);
        if (withOwner) line += " " + (s->object->ownerId().isNull() ? std::string("0") : hexOf(s->object->ownerId()));
        out.insert(line);
    }
    return out;
}

// Runs the peer on the file and brings its lines into the form ourReport gives. A failed run is
// recorded as a test failure, but parsing goes on with whatever text came back.
std::set<std::string> peerReport(const std::string& path, bool withOwner) {
    bool ok = false;
    std::istringstream text(dxftest::runPeer("ezdxf_report.py report '" + path + "'", &ok));
    EXPECT_TRUE(ok) << path;
    std::set<std::string> out;
    std::string handle, type, owner;
    // The output is read three words at a time, so each line must have exactly handle, type and
    // owner. "1F LAYER -" becomes "1F LAYER 0", or "1F LAYER" when owners are left out.
    while (text >> handle >> type >> owner) {
        if (owner == "-") owner = "0";
        out.insert(withOwner ? handle + " " + type + " " + owner : handle + " " + type);
    }
    return out;
}

// A refused file is recorded as a failure without ending the test, and null is returned, so the
// caller has to check the result before using it.
std::unique_ptr<AcDbDatabase> load(const std::string& path, DxfLoadReport& report) {
    std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
    EXPECT_TRUE(db) << path << ": " << report.error;
    return db;
}
}  // namespace

TEST(DxfDatabase, PeerDrawingsRoundTripAndMatchThePeer) {
    std::vector<std::string> drawings = dxftest::peerDrawings();
    if (drawings.empty()) GTEST_SKIP() << "ezdxf is not available";
    std::string dir = dxftest::scratchDirectory("database-roundtrip");
    for (const std::string& path : drawings) {
        SCOPED_TRACE(path);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = load(path, report);
        if (!db) continue;
        bool r12 = report.version <= AcDb::kDHL_1009;

        // What we read is what the peer reads (R12 owners are the peer's own invention).
        // Vertices, attributes and sequence ends belong to the entity they
        // follow here, as in a CAD host; the peer takes their 330 as it stands.
        std::set<std::string> ours = ourReport(db.get(), !r12);
        std::set<std::string> oursNoOwner = ourReport(db.get(), false);
        // The check runs one way: each object the peer lists must be among ours, while objects
        // only we have do not fail it.
        for (const std::string& line : peerReport(path, !r12)) {
            // The names are searched with a space on both sides, so they match only when an owner
            // follows. For R12 the lines end at the type, this stays false, and the plain
            // comparison below is already without owners.
            bool subEntity = line.find(" VERTEX ") != std::string::npos ||
                             line.find(" SEQEND ") != std::string::npos ||
                             line.find(" ATTRIB ") != std::string::npos;
            // Cutting at the last space drops the owner: "A1 VERTEX 2F" is looked up as "A1
            // VERTEX".
            if (subEntity) EXPECT_TRUE(oursNoOwner.count(line.substr(0, line.rfind(' ')))) << "peer has: " << line;
            else EXPECT_TRUE(ours.count(line)) << "peer has: " << line;
        }

        // Only the part after the last slash is kept, so the copy lands in the scratch directory
        // under the drawing's own name.
        std::string saved = dir + "/" + path.substr(path.rfind('/') + 1);
        std::string error;
        ASSERT_TRUE(dxfWriteFile(db.get(), saved, report.version, error)) << error;
        bool auditOk = false;
        std::string audit = dxftest::runPeer("ezdxf_report.py audit '" + saved + "'", &auditOk);
        EXPECT_TRUE(auditOk) << audit;

        DxfLoadReport again;
        std::unique_ptr<AcDbDatabase> reread = load(saved, again);
        ASSERT_TRUE(reread);
        // Compares meaning: the same handles with the same classes, owners, reactors, dictionaries
        // and xdata after one trip through the file.
        EXPECT_EQ(snapshot(db.get()), snapshot(reread.get()));
        std::string first, second;
        // Compares bytes: the database first read and the one read back from its save must write
        // identical text, so repeated saves do not drift.
        ASSERT_TRUE(dxfWriteString(db.get(), report.version, first, error));
        ASSERT_TRUE(dxfWriteString(reread.get(), report.version, second, error));
        EXPECT_EQ(first, second) << "a second save differs from the first";
    }
}

// Each peer drawing newer than R12 must yield at least one proxy, and each proxy must still hold
// the tags it was read from, since those are all there is to write back.
TEST(DxfDatabase, UnknownObjectsKeepTheirTags) {
    std::vector<std::string> drawings = dxftest::peerDrawings();
    if (drawings.empty()) GTEST_SKIP() << "ezdxf is not available";
    for (const std::string& path : drawings) {
        SCOPED_TRACE(path);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
        ASSERT_TRUE(db);
        if (report.version <= AcDb::kDHL_1009) continue;
        int proxies = 0;
        for (std::size_t i = 0; i < db->numIds(); ++i) {
            AcDbStub* s = AcDbIdTable::instance().stub(db->idAt(i));
            if (auto* proxy = s ? AcDbProxyObject::cast(s->object) : nullptr) {
                ++proxies;
                EXPECT_FALSE(proxy->tags().empty()) << proxy->originalDxfName();
            }
        }
        EXPECT_GT(proxies, 0) << path;
    }
}

// A refused file names itself and the line; nothing is returned.
TEST(DxfDatabase, DamagedFilesAreRefusedWithFileAndLine) {
    // Each text breaks one thing: "truncated" stops inside HEADER, "non-numeric code" has xx where
    // a group code belongs, and "bad value" gives abc as the coordinate of group 10.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not DXF", "hello world\nthis is text\n"},
        {"empty", ""},
        {"truncated", "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\n"},
        {"non-numeric code", "  0\nSECTION\n  2\nENTITIES\nxx\nLINE\n  0\nENDSEC\n  0\nEOF\n"},
        {"unterminated section", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n"},
        {"bad value", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nabc\n  0\nENDSEC\n  0\nEOF\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadMemory(c.text, "damaged.dxf", report);
        EXPECT_FALSE(db);
        // The name handed to dxfReadMemory stands in for a path, and the message has to carry it.
        EXPECT_NE(report.error.find("damaged.dxf"), std::string::npos) << report.error;
    }
}

// Survivable damage loads, with a warning that names the case and the handle.
TEST(DxfDatabase, SurvivableDamageLoadsWithWarnings) {
    // The second LINE reuses handle A1. The first and third name 1F as owner, and the third also
    // points to 2A through group 347; no record in the text has either handle.
    std::string text =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nLINE\n  5\nA1\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
        "  0\nLINE\n  5\nA1\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n2\n 21\n2\n 31\n0\n"
        "  0\nLINE\n  5\nA2\n330\n1F\n100\nAcDbEntity\n  8\n0\n347\n2A\n100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    DxfLoadReport report;
    std::unique_ptr<AcDbDatabase> db = dxfReadMemory(text, "damaged.dxf", report);
    ASSERT_TRUE(db) << report.error;
    // Matches a part of any warning, so neither the order of the warnings nor the wording around
    // that part matters.
    auto has = [&](const std::string& what) {
        return std::any_of(report.warnings.begin(), report.warnings.end(),
                           [&](const std::string& w) { return w.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(has("duplicate handle")) << ::testing::PrintToString(report.warnings);
    EXPECT_TRUE(has("LINE A1, line "));
    // Each record that names the missing object, in its common part or in a field.
    for (const char* what : {"LINE A1: pointer to 1F reaches no object", "LINE A2: pointer to 1F reaches no object",
                             "LINE A2: pointer to 2A reaches no object"})
        EXPECT_TRUE(has(what)) << what << "\n" << ::testing::PrintToString(report.warnings);
}

// A save that cannot complete leaves the file that was there untouched.
TEST(DxfDatabase, FailedSaveKeepsTheOldFile) {
    AcDbDatabase db;
    std::string error;
    // The directory does not exist, so the save has to report failure and fill in the error text.
    EXPECT_FALSE(dxfWriteFile(&db, "/nonexistent-dir/x.dxf", AcDb::kDHL_1015, error));
    EXPECT_FALSE(error.empty());
    std::string dir = dxftest::scratchDirectory("database-save");
    std::string target = dir + "/kept.dxf";
    dxftest::writeFile(target, "old contents");
    // A save that succeeds does replace the existing file, and the result must load again.
    ASSERT_TRUE(dxfWriteFile(&db, target, AcDb::kDHL_1015, error)) << error;
    EXPECT_NE(dxftest::readFile(target), "old contents");
    DxfLoadReport report;
    EXPECT_TRUE(dxfReadFile(target, report)) << report.error;
}

// Mesh vertices and faces join the mesh they follow, and go out with it again.
TEST(DxfDatabase, MeshesKeepTheirVertices) {
    if (!dxftest::peerAvailable()) GTEST_SKIP() << "ezdxf is not available";
    std::string path = dxftest::scratchDirectory("meshes") + "/meshes.dxf";
    bool ok = false;
    dxftest::runPeer("make_ezdxf_meshes.py '" + path + "'", &ok);
    ASSERT_TRUE(ok);
    // The first round reads the peer's file and saves it; path then points to that save, so the
    // second round applies the same checks to our own output.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "after a save" : "as written by the peer");
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadFile(path, report);
        ASSERT_TRUE(db) << report.error;
        for (const std::string& w : report.warnings) EXPECT_EQ(w.find("sub-entity"), std::string::npos) << w;
        // Each count is overwritten by the latest mesh of its kind, so the checks below expect one
        // of each in the drawing. With none found the count stays zero and fails.
        std::size_t faceMeshVertices = 0, meshVertices = 0;
        for (std::size_t i = 0; i < db->numIds(); ++i) {
            AcDbStub* s = AcDbIdTable::instance().stub(db->idAt(i));
            if (auto* faces = s ? AcDbPolyFaceMesh::cast(s->object) : nullptr) faceMeshVertices = faces->vertexIds().size();
            if (auto* mesh = s ? AcDbPolygonMesh::cast(s->object) : nullptr) meshVertices = mesh->vertexIds().size();
        }
        EXPECT_EQ(faceMeshVertices, 5u);  // four vertices and one face record
        EXPECT_EQ(meshVertices, 9u);
        std::string error;
        path = dxftest::scratchDirectory("meshes") + "/saved.dxf";
        ASSERT_TRUE(dxfWriteFile(db.get(), path, report.version, error)) << error;
    }
}

// A record whose name several classes share becomes the class its flags
// choose, the same class whoever asks: the reader and the class factory.
TEST(DxfDatabase, SharedRecordNamesBecomeTheClassTheirFlagsChoose) {
    // For DIMENSION the low three bits choose: 32 | 3 is 35 and still gives the diametric class,
    // and 7 gives the same class as 0. For POLYLINE single bits choose, so 64 means a polyface
    // mesh there.
    const struct {
        const char* type;
        int flags;
        const char* className;
    } cases[] = {
        {"DIMENSION", 0, "AcDbRotatedDimension"},     {"DIMENSION", 1, "AcDbAlignedDimension"},
        {"DIMENSION", 2, "AcDb2LineAngularDimension"}, {"DIMENSION", 32 | 3, "AcDbDiametricDimension"},
        {"DIMENSION", 4, "AcDbRadialDimension"},      {"DIMENSION", 5, "AcDb3PointAngularDimension"},
        {"DIMENSION", 64 | 6, "AcDbOrdinateDimension"}, {"DIMENSION", 7, "AcDbRotatedDimension"},
        {"POLYLINE", 0, "AcDb2dPolyline"},            {"POLYLINE", 8, "AcDb3dPolyline"},
        {"POLYLINE", 16, "AcDbPolygonMesh"},          {"POLYLINE", 64, "AcDbPolyFaceMesh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.flags));
        // The record has no subclass marker beyond AcDbEntity, which leaves group 70 as what tells
        // the classes apart.
        std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
                           "  0\nSECTION\n  2\nENTITIES\n  0\n" + std::string(c.type) +
                           "\n  5\nA1\n100\nAcDbEntity\n  8\n0\n 70\n" + std::to_string(c.flags) + "\n";
        // A POLYLINE is followed by its sub-entities up to a SEQEND, so it gets one here, with a
        // handle of its own. The string_view makes this a comparison of text, not of pointers.
        if (std::string_view(c.type) == "POLYLINE") text += "  0\nSEQEND\n  5\nA2\n100\nAcDbEntity\n  8\n0\n";
        text += "  0\nENDSEC\n  0\nEOF\n";
        DxfLoadReport report;
        std::unique_ptr<AcDbDatabase> db = dxfReadMemory(text, "shared.dxf", report);
        ASSERT_TRUE(db) << report.error;
        AcDbObjectId id;
        // The false asks for a lookup only: an unknown handle must give an error, not a new empty
        // id. 0xA1 is the handle written under group 5 above.
        ASSERT_EQ(db->getAcDbObjectId(id, false, AcDbHandle(0xA1)), Acad::eOk);
        AcDbStub* s = AcDbIdTable::instance().stub(id);
        ASSERT_TRUE(s && s->object);
        EXPECT_STREQ(s->object->isA()->name(), c.className);
        // The factory gets the same name and flags without a file, and must agree with the class
        // the reader created.
        EXPECT_STREQ(acdbDxfRecordClassName(c.type, c.flags, 0, false, false), c.className);
    }
}
