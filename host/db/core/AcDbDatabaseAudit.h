#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;

// One thing a check of a drawing found: the object by handle and the name it
// is filed under, what is wrong, and what was done about it.
struct AcDbAuditProblem {
    std::uint64_t handle = 0;
    std::string dxfName;
    std::string what;
    std::string remedy;  // what fixing does (or did)
    bool fixed = false;
};

// Checks a drawing database for what damaged drawings have: table records
// outside their table, dictionary entries and pointers that reach no object,
// objects whose owner does not hold them, blocks without begin or end,
// duplicate record names and entities on layers that do not exist; with
// fix, mends each as a CAD host's audit does.
class AcDbDatabaseAudit {
public:
    explicit AcDbDatabaseAudit(AcDbDatabase* db) : m_db(db) {}

    std::vector<AcDbAuditProblem> run(bool fix);

private:
    void checkTables(bool fix);
    void checkContainers(bool fix);
    void checkPointers(bool fix);
    void checkBlocks(bool fix);
    void checkLayers(bool fix);
    void report(AcDbObjectId id, std::string what, std::string remedy, bool fixed);

    AcDbDatabase* m_db;
    std::vector<AcDbAuditProblem> m_problems;
};
