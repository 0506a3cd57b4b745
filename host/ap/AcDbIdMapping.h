#pragma once
#include <vector>

#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;

// One pair of a copy: the object copied and its copy.
struct AcDbIdPair {
    AcDbObjectId key;
    AcDbObjectId value;
    bool isCloned = false;
};

// What a deep clone made of what: source ids to the ids of their copies, and
// the database the copies went to.
class AcDbIdMapping {
public:
    AcDbIdMapping() = default;
    void assign(const AcDbIdPair& pair) { m_pairs.push_back(pair); }
    // False when the key has no pair.
    bool compute(AcDbIdPair& pair) const {
        for (const AcDbIdPair& p : m_pairs)
            if (p.key == pair.key) {
                pair = p;
                return true;
            }
        return false;
    }
    const std::vector<AcDbIdPair>& pairs() const { return m_pairs; }
    AcDbDatabase* destDb() const { return m_dest; }
    void setDestDb(AcDbDatabase* db) { m_dest = db; }
    AcDbDatabase* origDb() const { return m_orig; }
    void setOrigDb(AcDbDatabase* db) { m_orig = db; }

private:
    std::vector<AcDbIdPair> m_pairs;
    AcDbDatabase* m_dest = nullptr;
    AcDbDatabase* m_orig = nullptr;
};
