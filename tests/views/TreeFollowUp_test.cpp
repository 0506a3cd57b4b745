// The tree follow-up: what a command appends, changes and erases, noted by
// the append/erase reactor and worked off when the command ends.
#include <memory>

#include "host/ap/AcApDocManager.h"
#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTable.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ap/AcEditor.h"
#include "host/ap/AcEditorReactor.h"
#include "views/RixDatabaseReactorAppendDelete.h"
#include "views/RixReactors.h"
#include "views/RixTreeFollowUp.h"
#include "tests/views/ViewsTestSupport.h"

namespace {
// Adds nothing to ReactorTest; it gives these tests a suite name of their own.
class TreeFollowUpTest : public ReactorTest {};
}  // namespace

TEST_F(TreeFollowUpTest, AnIdIsInOneListOnceAndUneraseMakesItAppended) {
    // Nothing is noted by hand here: the reactor that SetUp attached to the drawing's database
    // puts the id in the list.
    const AcDbObjectId line = appendLine(m_docA->database());
    const AcDbObjectId model = m_docA->database()->modelSpaceId();
    EXPECT_TRUE(pendingAppendedIds().contains(line));
    // Appending changed model space as well, once however often.
    appendLine(m_docA->database());
    int models = 0;
    // Counts matches, as contains would answer the same for an id that stands in the list twice.
    for (const AcDbObjectId& id : pendingAppendedIds()) models += id == model;
    EXPECT_EQ(models, 1);

    // Erasing also modifies the object: it stays pending as erased.
    setErased(line, true);
    EXPECT_FALSE(pendingAppendedIds().contains(line));
    EXPECT_TRUE(pendingErasedIds().contains(line));
    // Unerasing moves the id back, so at each step it stands in exactly one of the two lists.
    setErased(line, false);
    EXPECT_TRUE(pendingAppendedIds().contains(line));
    EXPECT_FALSE(pendingErasedIds().contains(line));
}

TEST_F(TreeFollowUpTest, DatabasesOfNoOpenDocumentAreNotFollowed) {
    AcDbDatabase loose;
    // Attached by hand, so the append is reported to the reactor; what keeps the lists empty must
    // then be the missing document.
    loose.addReactor(RixReactors::appendDelete);
    appendLine(&loose);
    // Detached while the database still exists. The reactor is shared with both drawings and is
    // deleted in TearDown.
    loose.removeReactor(RixReactors::appendDelete);
    EXPECT_TRUE(pendingAppendedIds().isEmpty());
    EXPECT_TRUE(pendingErasedIds().isEmpty());
}

TEST_F(TreeFollowUpTest, ACommandEndWithoutMainWindowEmptiesBothLists) {
    const AcDbObjectId line = appendLine(m_docA->database());
    // The erased line lies in the second drawing and the appended one in the first, so one command
    // end has to empty the lists for both.
    setErased(appendLine(m_docB->database()), true);
    ASSERT_TRUE(pendingAppendedIds().contains(line));
    ASSERT_FALSE(pendingErasedIds().isEmpty());
    // SetUp left the frame hooks empty, which stands for a program without a main window.
    endCommand();
    EXPECT_TRUE(pendingAppendedIds().isEmpty());
    EXPECT_TRUE(pendingErasedIds().isEmpty());

    // A main window without a tree is no different.
    installFrame(false);
    appendLine(m_docA->database());
    // A cancelled command must work the lists off just as an ended one does.
    acedEditor->send([](AcEditorReactor* r) { r->commandCancelled("LINE"); });
    EXPECT_TRUE(pendingAppendedIds().isEmpty());
    EXPECT_TRUE(frame.inserted.empty());
}

TEST_F(TreeFollowUpTest, OwnersAreInsertedInAnEarlierPassThanWhatTheyOwn) {
    installFrame(true);
    AcDbDatabase* db = m_docA->database();
    // A block with one line, the line noted before its block.
    auto* block = new AcDbBlockTableRecord;
    block->setName("PART");
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    AcDbObjectId lineId, blockId;
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    // Adding the block and then the line already notes ids through the reactor, in an order of its
    // own.
    ASSERT_EQ(table->add(blockId, block), Acad::eOk);
    table->close();
    ASSERT_EQ(block->appendAcDbEntity(lineId, line), Acad::eOk);
    line->close();
    block->close();
    const AcDbObjectId erased = appendLine(db);
    setErased(erased, true);
    // Drops what building the drawing noted, so that the order below is the one under test.
    clearPendingLists();
    // With the line first, the insert hook answers 1 for it in the first pass, as its block has no
    // node yet, and then takes the block. The second pass inserts the line, which gives block,
    // line.
    notePendingAppended(lineId);
    notePendingAppended(blockId);
    notePendingErased(erased);

    // A failed command counts as an end too.
    acedEditor->send([](AcEditorReactor* r) { r->commandFailed("BLOCK"); });
    EXPECT_EQ(frame.inserted, (std::vector<AcDbObjectId>{blockId, lineId}));
    EXPECT_EQ(frame.removed, std::vector<AcDbObjectId>{erased});
    // The tree is expanded once for the whole follow-up, although the inserts took two passes.
    EXPECT_EQ(frame.expansions, 1);
    EXPECT_TRUE(pendingAppendedIds().isEmpty());
    EXPECT_TRUE(pendingErasedIds().isEmpty());
}

TEST_F(TreeFollowUpTest, IdsWhoseOwnerNeverComesAreDropped) {
    installFrame(true);
    AcDbDatabase* db = m_docA->database();
    auto* block = new AcDbBlockTableRecord;
    block->setName("ORPHANS");
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId blockId;
    ASSERT_EQ(table->add(blockId, block), Acad::eOk);
    table->close();
    AcDbObjectId lineId;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    ASSERT_EQ(block->appendAcDbEntity(lineId, line), Acad::eOk);
    line->close();
    block->close();
    // Needed because adding the block noted the block itself, which would give the line a known
    // owner.
    clearPendingLists();
    // The block itself is not pending: its line waits once, then goes.
    notePendingAppended(lineId);
    // The hook answers 1 for the line however often it is asked, since its owner never enters
    // frame.inserted. The follow-up has to give up and still leave the list empty.
    endCommand();
    EXPECT_TRUE(frame.inserted.empty());
    EXPECT_TRUE(pendingAppendedIds().isEmpty());
}

TEST_F(TreeFollowUpTest, PurgeDropsNullErasedAndForeignIds) {
    const AcDbObjectId kept = appendLine(m_docA->database());
    const AcDbObjectId erased = appendLine(m_docA->database());
    AcDbDatabase loose;
    // The loose database has no reactor and no document, so this id reaches the lists by hand
    // alone.
    const AcDbObjectId foreign = appendLine(&loose);
    clearPendingLists();
    notePendingAppended(kept);
    notePendingAppended(AcDbObjectId());
    notePendingAppended(foreign);
    notePendingAppended(erased);
    // Goes through the reactor, which takes the id out of the appended list.
    setErased(erased, true);  // now pending as erased
    // Already noted as appended, so it changes lists here. The line in kept does the same below,
    // and then returns.
    notePendingErased(foreign);
    notePendingErased(kept);
    notePendingAppended(kept);
    // The two are the erased line and the foreign one; kept went back to the appended list with
    // the last call.
    ASSERT_EQ(pendingErasedIds().length(), 2);

    purgePendingLists();
    EXPECT_EQ(pendingAppendedIds().length(), 1);
    EXPECT_TRUE(pendingAppendedIds().contains(kept));
    // An erased id is dropped from the erased list as well, so a purge must not run before the
    // tree has removed its nodes.
    EXPECT_TRUE(pendingErasedIds().isEmpty());
}
