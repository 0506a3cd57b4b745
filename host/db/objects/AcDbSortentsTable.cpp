/*
 * Reads a draw order table from the kept tags, returning entities and sort handles as two separate
 * lists.
 */
#include "host/db/objects/AcDbSortentsTable.h"

#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSortentsTable, AcDbObject, "SORTENTSTABLE")
ACDB_DEFINE_FIELD_TAGS(AcDbSortentsTable)

namespace {
// The fields the getters read, by subclass part and group code.
constexpr AcDbDxfField kBlockId{"AcDbSortentsTable", 330};
constexpr AcDbDxfField kEntityIds{"AcDbSortentsTable", 331};
constexpr AcDbDxfField kSortHandles{"AcDbSortentsTable", 5};
}  // namespace

AcDbObjectId AcDbSortentsTable::blockId() const {
    AcDbTagList::Tag t;
    return m_fields.find(kBlockId, t) ? t.id : AcDbObjectId::kNull;
}

std::vector<AcDbObjectId> AcDbSortentsTable::entityIds() const {
    std::vector<AcDbObjectId> out;
    // Entities and handles are gathered independently, so a pair is joined only by equal index;
    // compare the two sizes before walking them together.
    for (const AcDbTagList::Tag& t : m_fields.all(kEntityIds)) out.push_back(t.id);
    return out;
}

std::vector<std::string> AcDbSortentsTable::sortHandles() const {
    std::vector<std::string> out;
    // The text is made into a string of its own, still in its stored form and not resolved to an
    // object.
    for (const AcDbTagList::Tag& t : m_fields.all(kSortHandles)) out.push_back(std::string(t.text));
    return out;
}
