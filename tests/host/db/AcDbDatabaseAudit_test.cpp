/*
 * Damages a database on purpose and runs the audit on it three times: to report, to fix, and to
 * report again. The damage is done through the Direct setters and through peek, which go round the
 * checks that the normal open and add calls make. Each problem is then matched by the handle of
 * its object and a piece of its text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDatabaseAudit.h"
#include "host/db/core/AcDbStub.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/tables/AcDbSymbolTable.h"
#include "tests/host/db/DbTestSupport.h"

namespace {
// Reaches the object through its stub without opening it, so there is nothing to close and the
// open state plays no part. An id without a stub gives null.
template <class T>
T* peek(AcDbObjectId id) {
    AcDbStub* s = AcDbIdTable::instance().stub(id);
    return s ? T::cast(s->object) : nullptr;
}

// Puts a layer straight into the database, past the table's check for names in use. With inTable
// false it stays in no table at all. The record is still used after close, since the database now
// holds it.
AcDbObjectId addLayer(AcDbDatabase& db, const char* name, bool inTable) {
    auto* record = new AcDbLayerTableRecord();
    record->setNameDirect(name);
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, record), Acad::eOk);
    record->close();
    if (inTable) {
        record->setOwnerIdDirect(db.layerTableId());
        peek<AcDbSymbolTable>(db.layerTableId())->addRecordDirect(id);
    }
    return id;
}
}  // namespace

// Each kind of damage a drawing file can bring is found with the object
// that has it, fixed when asked, and not found again.
TEST(DatabaseAudit, FindsFixesAndThenFindsNothing) {
    AcDbDatabase db;
    AcDbObjectId nothing;
    // The true argument makes an id for a handle that has no object behind it, which serves below
    // as a dangling reference.
    ASSERT_EQ(db.getAcDbObjectId(nothing, true, AcDbHandle(0xFFFFF)), Acad::eOk);  // a handle no object has

    const AcDbObjectId stray = addLayer(db, "Stray", false);
    addLayer(db, "Twice", true);
    // Names are compared without regard to case, so this one clashes with "Twice"; the later
    // record is the one reported.
    const AcDbObjectId second = addLayer(db, "TWICE", true);
    peek<AcDbDictionary>(db.namedObjectsDictionaryId())->setEntryDirect("GONE", nothing);

    const AcDbObjectId onNoLayer = appendTestEntity(db, 1.0);
    const AcDbObjectId misowned = appendTestEntity(db, 2.0);
    const AcDbObjectId doomed = addLayer(db, "Doomed", true);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, onNoLayer, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->setLayer(doomed, false), Acad::eOk);
    entity->close();
    AcDbObject* layer = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(layer, doomed, AcDb::kForWrite), Acad::eOk);
    // The layer is erased only after the entity refers to it, leaving the entity on an erased
    // layer.
    layer->erase();
    layer->close();
    // Model space still lists this entity while its owner now says paper space, so the named owner
    // does not hold it. Fixing must set the owner back to model space.
    peek<AcDbEntity>(misowned)->setOwnerIdDirect(db.paperSpaceId());
    peek<AcDbEntity>(misowned)->addPersistentReactor(nothing);

    auto* block = new AcDbBlockTableRecord();
    // Adding the block through the database instead of the table leaves it without its begin and
    // end entities.
    block->setNameDirect("Open");
    AcDbObjectId blockId;
    ASSERT_EQ(db.addAcDbObject(blockId, block), Acad::eOk);
    block->close();
    block->setOwnerIdDirect(db.blockTableId());
    peek<AcDbSymbolTable>(db.blockTableId())->addRecordDirect(blockId);

    const struct {
        AcDbObjectId id;
        const char* what;
    } expected[] = {
        {stray, "record outside its table"},
        {second, "is also the name of"},
        {db.namedObjectsDictionaryId(), "entry GONE reaches no object"},
        {onNoLayer, "its layer does not exist"},
        {misowned, "does not hold it"},
        {misowned, "reactor FFFFF reaches no object"},
        {blockId, "block Open has no BLOCK and ENDBLK"},
    };
    std::vector<AcDbAuditProblem> found = AcDbDatabaseAudit(&db).run(false);
    for (const auto& e : expected) {
        auto it = std::find_if(found.begin(), found.end(), [&](const AcDbAuditProblem& p) {
            return p.handle == e.id.handle().value() && p.what.find(e.what) != std::string::npos && !p.fixed;
        });
        EXPECT_NE(it, found.end()) << e.what;
    }
    // Together with the matches above, equal counts mean that the audit reports nothing beyond the
    // planted damage.
    EXPECT_EQ(found.size(), std::size(expected));
    for (const AcDbAuditProblem& p : found) EXPECT_FALSE(p.dxfName.empty()) << p.what;

    // The first run changed nothing, so the fixing run must meet the same number of problems.
    std::vector<AcDbAuditProblem> fixed = AcDbDatabaseAudit(&db).run(true);
    EXPECT_EQ(fixed.size(), found.size());
    for (const AcDbAuditProblem& p : fixed) EXPECT_TRUE(p.fixed) << p.what;
    EXPECT_TRUE(peek<AcDbSymbolTable>(db.layerTableId())->has(stray));
    EXPECT_EQ(peek<AcDbEntity>(misowned)->ownerId(), db.modelSpaceId());
    EXPECT_FALSE(peek<AcDbBlockTableRecord>(blockId)->blockEndId().isNull());
    // A repair that did not hold, or that caused new damage, shows up here by name.
    std::vector<AcDbAuditProblem> again = AcDbDatabaseAudit(&db).run(false);
    for (const AcDbAuditProblem& p : again) ADD_FAILURE() << p.dxfName << " " << p.what;
}
