#pragma once
#include <string>
#include <unordered_set>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbIdMapping;

// Copies entities from one database into a block of another (or the same)
// one, recording every copy in an id mapping. The symbol table records the
// source has are merged by name first: a name the destination has keeps the
// destination's record, any other is copied. Blocks the entities insert are
// merged the same way, with their contents.
class HostDeepClone {
public:
    HostDeepClone(AcDbDatabase* from, AcDbDatabase* to, AcDbIdMapping& map);

    // Limits the merge to the records and blocks the entities refer to,
    // directly or through other records and blocks, as a new drawing wants.
    void mergeOnlyWhatIsReferencedBy(const AcDbObjectIdArray& ids);
    // Layers, linetypes, text styles, applications and dimension styles, then
    // the blocks (other than the spaces) with their entities.
    bool mergeTables(std::string& error);
    // Copies each entity into the block; an entity that cannot be copied is
    // counted in skipped() and left out.
    bool cloneEntities(const AcDbObjectIdArray& ids, AcDbObjectId destBlock, std::string& error);

    // Entities left out, and the names of their classes.
    int skipped() const { return m_skipped; }
    const std::string& skippedClasses() const { return m_skippedClasses; }

private:
    bool mergeTable(AcDbObjectId fromTable, AcDbObjectId toTable, std::string& error);
    bool mergeBlocks(std::string& error);
    AcDbEntity* copyOf(const AcDbEntity* source);
    void skip(const char* className);
    bool wanted(AcDbObjectId id) const { return !m_restricted || m_referenced.count(id.asOldId()) != 0; }

    AcDbDatabase* m_from;
    AcDbDatabase* m_to;
    AcDbIdMapping& m_map;
    bool m_restricted = false;
    std::unordered_set<std::uint32_t> m_referenced;
    int m_skipped = 0;
    std::string m_skippedClasses;
};
