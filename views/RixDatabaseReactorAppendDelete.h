#pragma once
#include "host/db/core/AcDbDatabaseReactor.h"

// Collects, for the drawing tree, the objects appended, modified, erased and
// unerased in the databases of open documents; the lists are worked off at
// the end of the command. The application attaches it to the database of
// every open document for as long as the module is loaded.
class RixDatabaseReactorAppendDelete : public AcDbDatabaseReactor {
    ACRX_DECLARE_MEMBERS(RixDatabaseReactorAppendDelete)
public:
    RixDatabaseReactorAppendDelete() = default;
    RixDatabaseReactorAppendDelete(const RixDatabaseReactorAppendDelete&) = delete;
    RixDatabaseReactorAppendDelete& operator=(const RixDatabaseReactorAppendDelete&) = delete;

    void objectAppended(const AcDbDatabase* db, const AcDbObject* obj) override;
    void objectModified(const AcDbDatabase* db, const AcDbObject* obj) override;
    void objectErased(const AcDbDatabase* db, const AcDbObject* obj, bool erased = true) override;
};
