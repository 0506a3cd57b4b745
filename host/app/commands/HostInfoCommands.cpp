#include "host/app/commands/HostInfoCommands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbStub.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/rx/AcRxClass.h"
#include "host/app/commands/HostCommandSupport.h"
#include "host/app/commands/HostEntityRows.h"
#include "host/app/commands/HostSelection.h"

namespace {
using S = HostCommandSupport;

void listCommand() {
    AcDbObjectIdArray ids;
    if (!HostSelection::select(ids, true)) return;
    for (const AcDbObjectId& id : ids) {
        std::vector<HostEntityRows::Row> rows = HostEntityRows::of(id);
        if (rows.empty()) continue;
        for (const HostEntityRows::Row& row : rows) {
            char code[16];
            std::snprintf(code, sizeof code, "%6d", row.code);
            S::print(std::string(code) + "  " + row.value + "\n");
        }
        S::print("\n");
    }
}

struct Row {
    std::uint64_t handle;
    std::string line;
};

void dblistCommand() {
    AcDbDatabase* db = S::database();
    std::vector<Row> rows;
    for (std::size_t i = 0; i < db->numIds(); ++i) {
        AcDbObjectId id = db->idAt(i);
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        AcRxClass* cls = o->isA();
        std::string dxf = cls && cls->dxfName() ? cls->dxfName() : "";
        std::string owner = o->ownerId().isNull() ? "0" : S::handleText(o->ownerId().handle().value());
        Row r{id.handle().value(), S::handleText(id.handle().value()) + "\t" + dxf + "\t" +
                                       (cls ? cls->name() : "") + "\t" + owner + "\n"};
        o->close();
        rows.push_back(std::move(r));
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.handle < b.handle; });
    for (const Row& r : rows) S::print(r.line);
}

void auditCommand() {
    AcApDocument* doc = S::document();
    AcDbDatabase* db = doc->database();
    const std::vector<std::string>& warnings = doc->loadWarnings();
    for (const std::string& w : warnings) S::print(w + "\n");
    int errors = 0;
    std::size_t checked = 0;
    auto problem = [&](AcDbObjectId id, const std::string& what) {
        ++errors;
        S::print("Handle " + S::handleText(id.handle().value()) + ": " + what + "\n");
    };
    for (std::size_t i = 0; i < db->numIds(); ++i) {
        AcDbObjectId id = db->idAt(i);
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        ++checked;
        AcDbObjectId owner = o->ownerId();
        if (!owner.isNull() && (!owner.isValid() || owner.database() != db)) problem(id, "its owner does not exist");
        else if (!owner.isNull() && owner.isErased() && !id.isErased()) problem(id, "its owner is erased");
        AcDbObjectId ext = o->extensionDictionary();
        if (!ext.isNull() && !ext.isValid()) problem(id, "its extension dictionary does not exist");
        if (const AcDbVoidPtrArray* reactors = o->reactors())
            for (void* r : *reactors)
                if (acdbIsPersistentReactor(r) && !acdbPersistentReactorObjectId(r).isValid())
                    problem(id, "a persistent reactor does not exist");
        if (AcDbEntity* e = AcDbEntity::cast(o))
            if (e->layerId().isNull() || !e->layerId().isValid()) problem(id, "its layer does not exist");
        o->close();
    }
    S::print(std::to_string(warnings.size()) + " load warning" + (warnings.size() == 1 ? "" : "s") + ", " +
             std::to_string(checked) + " objects checked.\n");
    S::print("Total errors found " + std::to_string(errors) + " fixed 0\n");
}
}  // namespace

void HostInfoCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("LIST", ACRX_CMD::kUsePickSet | ACRX_CMD::kRedraw, listCommand);
    p.addHostCommand("DBLIST", ACRX_CMD::kModal, dblistCommand);
    p.addHostCommand("AUDIT", ACRX_CMD::kModal, auditCommand);
}
