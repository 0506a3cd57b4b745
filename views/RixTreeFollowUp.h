#pragma once
// The drawing tree's follow-up of what commands change: the append/erase
// reactor notes the ids of objects appended (or modified, or unerased) and
// erased; at the end of each command they are inserted into and removed
// from the tree of the main window. Each list holds an id at most once, and
// an id is in at most one of them.
#include <vector>

#include "host/db/core/AcArray.h"
#include "host/db/types/AcDbObjectId.h"

class AcDbDatabase;
class RixDatabaseReactorAppendDelete;

// The module's append/erase reactor; null before the module starts and
// after it unloads.
RixDatabaseReactorAppendDelete* appendDeleteReactor();

// Inserts the pending-appended objects into the tree (owners before what
// they own), then removes the nodes of the pending-erased ones, and gives
// the drawings' nodes their current titles; both lists are empty
// afterwards, also when there is no tree to update.
void processPendingAtCommandEnd();
// Drops ids that are null, invalid, erased or of a database no open
// document holds.
void purgePendingLists();
void clearPendingLists();

void notePendingAppended(AcDbObjectId id);
void notePendingErased(AcDbObjectId id);
const AcDbObjectIdArray& pendingAppendedIds();
const AcDbObjectIdArray& pendingErasedIds();

// The databases of the documents open now, in the document manager's order.
std::vector<AcDbDatabase*> openDocumentDatabases();
// Whether `db` is the database of an open document.
bool isOpenDocumentDatabase(const AcDbDatabase* db);
