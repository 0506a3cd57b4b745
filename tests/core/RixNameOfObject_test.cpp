#include <gtest/gtest.h>

#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/objects/AcDbDictionary.h"
#include "host/db/tables/AcDbLayerTableRecord.h"
#include "host/db/core/AcDbObjectReactor.h"
#include "host/rx/AcRxClass.h"
#include "tests/support/InspectorTestSupport.h"
#include "core/RixDwgProbix.h"

namespace {

class TestReactor : public AcDbObjectReactor {};

class RixNameOfObjectTest : public InspectorTest {
protected:
    // Copied into a std::string, so the text outlives whatever nameOfObject returned.
    std::string name(const AcRxObject* object) { return RixDwgProbix::instance()->nameOfObject(object).GetString(); }
    // A dictionary of db, owned by `owner`.
    AcDbObjectId dictionary(AcDbObjectId owner = AcDbObjectId::kNull) {
        AcDbObjectId id;
        auto* d = new AcDbDictionary;
        m_db.addAcDbObject(id, d);
        // Sets the owner on the object alone; the owning dictionary gets no entry for it, so the
        // two links can disagree.
        d->setOwnerId(owner);
        d->close();
        return id;
    }
    std::string nameOfId(AcDbObjectId id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        std::string text = name(object);
        object->close();
        return text;
    }
    AcDbDatabase m_db{false};
};

TEST_F(RixNameOfObjectTest, DictionaryEntriesAreNamedByTheirKeys) {
    const AcDbObjectId owner = dictionary();
    AcDbObjectId entry;
    {
        AcDbDictionary* d = nullptr;
        ASSERT_EQ(acdbOpenObject(d, owner, AcDb::kForWrite), Acad::eOk);
        auto* x = new AcDbDictionary;
        ASSERT_EQ(d->setAt("Walls", x, entry), Acad::eOk);
        x->close();
        // The same object under a second key: the key met last wins.
        d->setEntryDirect("Zones", entry);
        d->close();
    }
    EXPECT_EQ(nameOfId(entry), "Zones");
}

TEST_F(RixNameOfObjectTest, TheOwnersDisplayNameStandsForObjectsNoDictionaryHolds) {
    const AcDbObjectId owner = dictionary();
    const AcDbObjectId stray = dictionary(owner);  // owned, but not an entry
    EXPECT_EQ(nameOfId(stray), "AcDbDictionary");
    const AcDbObjectId orphan = dictionary(AcDbObjectId::fromValue(0x7fffffff));
    EXPECT_EQ(nameOfId(orphan), "AcDbDictionary");
}

TEST_F(RixNameOfObjectTest, AnObjectOwningItselfIsTheRootDictionary) {
    const AcDbObjectId root = dictionary();
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, root, AcDb::kForWrite), Acad::eOk);
    object->setOwnerId(root);
    // Asked while the object is still open for write: its owner id now equals its own id.
    EXPECT_EQ(name(object), "Root Dictionary");
    object->close();
    // An object in no database has neither id nor owner: no root.
    AcDbDictionary loose;
    EXPECT_EQ(name(&loose), "AcDbDictionary");
}

TEST_F(RixNameOfObjectTest, RecordsReactorsAndOthers) {
    AcDbLayerTableRecord layer;
    layer.setNameDirect("Walls");
    EXPECT_EQ(name(&layer), "Walls");

    // TestReactor declares no class of its own, so the inherited isA() answers with that of
    // AcDbObjectReactor.
    TestReactor reactor;
    EXPECT_EQ(name(&reactor), AcDbObjectReactor::desc()->name());

    EXPECT_EQ(name(nullptr), "???");
    EXPECT_EQ(name(&m_db), "???");

    // The entry's id is null, so the key has to come from the iterator itself and not from an
    // opened object.
    AcDbDictionaryIterator iterator({{"Key", AcDbObjectId::kNull}});
    EXPECT_EQ(name(&iterator), "Key");
}

TEST_F(RixNameOfObjectTest, PersistentReactorMarkersNameTheReactorsClass) {
    const AcDbObjectId reactorId = dictionary();
    // The marker stands for an id and points to no AcRxObject; the cast below only gets it through
    // the parameter type.
    void* marker = acdbPersistentReactorMarker(reactorId);
    EXPECT_EQ(name(static_cast<AcRxObject*>(marker)), "AcDbDictionary");
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, reactorId, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
    // The marker is unchanged, but its object is erased, so no class can be read through it.
    EXPECT_EQ(name(static_cast<AcRxObject*>(marker)), "???");
}

TEST_F(RixNameOfObjectTest, AnObjectWithoutAReadableClassIsAnUnknownClass) {
    struct Classless : AcRxObject {
        AcRxClass* isA() const override { return nullptr; }
    } classless;
    EXPECT_EQ(name(&classless), "unknown class");
}

}  // namespace
