#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/ap/AcAp.h"
#include "host/ap/AcApUndoHistory.h"
#include "host/db/core/AcArray.h"
#include "host/db/core/AcDbDatabase.h"

// What a document holds, kept out of its public header.
struct AcApDocumentContext {
    // One lock taken by an execution context (a document's, or the
    // application's when owner is null).
    struct Lock {
        AcAp::DocLockMode mode;
        void* owner;
        std::string command;
    };

    std::unique_ptr<AcDbDatabase> database;
    std::unique_ptr<AcApUndoHistory> undo;
    std::string fileName;
    std::string title;
    bool named = false;
    bool modified = false;
    std::vector<Lock> locks;
    AcDbObjectIdArray pickfirst;
    std::vector<std::string> loadWarnings;
};
