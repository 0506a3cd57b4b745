/*
 * Tests how the document manager opens, closes and activates drawings, mainly by the order of the
 * events it sends. The fixture installs a fake drawing reader, so no real file is needed: the path
 * alone decides whether a read succeeds. An EventRecorder collects events as strings once it is
 * declared, so each test declares it where the sequence under test begins. The tests share one
 * global manager, and the fixture closes the documents a test leaves open.
 */
#include <gtest/gtest.h>

#include "host/ap/AcApDocumentIterator.h"
#include "host/ap/AcApDrawingIo.h"
#include "tests/host/ap/ApTestSupport.h"

namespace {
// Reads "good*" names as new drawings and refuses everything else.
class FakeIo : public AcApDrawingIo {
public:
    std::unique_ptr<AcDbDatabase> readDrawing(const char* path, std::vector<std::string>& warnings,
                                              std::string& error, bool) override {
        // With a start position of 0, rfind can only match at the front: "good-a.dxf" gives 0 and
        // is read, "bad.dxf" gives npos and is refused.
        if (std::string(path).rfind("good", 0) != 0) {
            error = std::string(path) + ": not a drawing file (line 1)";
            return nullptr;
        }
        warnings.push_back("handle 1F: duplicate handle");
        return std::make_unique<AcDbDatabase>(true, false);
    }
    Acad::ErrorStatus writeDrawing(AcDbDatabase*, const char*, AcDb::AcDbDwgVersion, std::string&) override {
        return Acad::eOk;
    }
};

struct Docs : ::testing::Test {
    void SetUp() override { acapSetDrawingIo(&io); }
    // Documents are closed while the reader is still installed; then the global pointer is
    // cleared, because io dies with the fixture.
    void TearDown() override {
        acDocManagerPtr()->closeAll();
        acapSetDrawingIo(nullptr);
    }
    FakeIo io;
};
}  // namespace

TEST_F(Docs, OpeningSendsTheHostsSequenceAndFailuresCancel) {
    EventRecorder rec;
    std::string error;
    AcApDocument* doc = acDocManagerPtr()->openDocument("good.dxf", error);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"beginDwgOpen", "documentCreateStarted", "databaseConstructed",
                                                 "dwgFileOpened", "endDwgOpen", "documentCreated",
                                                 "documentToBeActivated", "documentBecameCurrent",
                                                 "documentActivated", "initialDwgFileOpenComplete",
                                                 "objectsLazyLoaded"}));
    EXPECT_STREQ(doc->docTitle(), "good.dxf");
    EXPECT_EQ(doc->loadWarnings().size(), 1u);
    EXPECT_EQ(acDocManagerPtr()->document(doc->database()), doc);
    EXPECT_EQ(acDocManagerPtr()->curDocument(), doc);

    rec.log.clear();
    EXPECT_EQ(acDocManagerPtr()->openDocument("bad.dxf", error), nullptr);
    EXPECT_EQ(error, "bad.dxf: not a drawing file (line 1)");
    // The read fails before it yields a database, so the sequence breaks off after
    // documentCreateStarted, and the document opened earlier stays current.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"beginDwgOpen", "documentCreateStarted", "documentCreateCanceled"}));
    EXPECT_EQ(acDocManagerPtr()->documentCount(), 1);
    EXPECT_EQ(acDocManagerPtr()->curDocument(), doc);
}

TEST_F(Docs, ClosingActivatesTheNextAndIteratorsSkipClosedDocuments) {
    std::string error;
    AcApDocument* a = acDocManagerPtr()->openDocument("good-a.dxf", error);
    AcApDocument* b = acDocManagerPtr()->newDocument(nullptr, error);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(acDocManagerPtr()->curDocument(), b);
    EXPECT_FALSE(b->isNamed());
    AcApDocumentIterator* it = acDocManagerPtr()->newAcApDocumentIterator();
    EventRecorder rec;
    acDocManagerPtr()->closeDocument(b);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"beginClose", "documentToBeDestroyed", "databaseToBeDestroyed",
                                                 "documentDestroyed", "documentToBeActivated",
                                                 "documentBecameCurrent", "documentActivated"}));
    EXPECT_EQ(acDocManagerPtr()->curDocument(), a);
    // The iterator was made with two documents, and closing b does not shift it: it yields a, then
    // a null entry for b, and is done only after the second step.
    EXPECT_EQ(it->document(), a);
    it->step();
    EXPECT_EQ(it->document(), nullptr);  // b is gone
    it->step();
    EXPECT_TRUE(it->done());
    delete it;
}

TEST_F(Docs, ActivationCanBeDisabledAndPickfirstChangesAreTold) {
    std::string error;
    AcApDocument* a = acDocManagerPtr()->newDocument(nullptr, error);
    AcApDocument* b = acDocManagerPtr()->newDocument(nullptr, error);
    EventRecorder rec;
    EXPECT_EQ(acDocManagerPtr()->disableDocumentActivation(), Acad::eOk);
    // The refused switch leaves no event in the log, so the sequence below holds only the two
    // changes of the setting and the later switch from b, which was created last, to a.
    EXPECT_EQ(acDocManagerPtr()->activateDocument(a), Acad::eDocumentSwitchDisabled);
    EXPECT_EQ(acDocManagerPtr()->enableDocumentActivation(), Acad::eOk);
    EXPECT_EQ(acDocManagerPtr()->activateDocument(a), Acad::eOk);
    AcDbObjectIdArray ids;
    ids.append(b->database()->modelSpaceId());
    a->setPickfirstSet(ids);
    a->setPickfirstSet(ids);  // the same set again: no news
    EXPECT_EQ(rec.log, (std::vector<std::string>{"documentActivationModified 0", "documentActivationModified 1",
                                                 "documentToBeDeactivated", "documentToBeActivated",
                                                 "documentBecameCurrent", "documentActivated",
                                                 "pickfirstModified"}));
}
