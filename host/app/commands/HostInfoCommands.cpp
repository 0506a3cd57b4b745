/*
 * Prints drawing data as text on the command line. LIST takes its objects from HostSelection and
 * their group code rows from HostEntityRows. DBLIST walks the ids of the database by index, opens
 * each object for read, turns it into one text line and sorts the lines before printing any.
 */
#include "host/app/commands/HostInfoCommands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbClassFactory.h"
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
            // Right-aligned in six columns, so that codes such as 8 and 100 end in the same
            // column.
            std::snprintf(code, sizeof code, "%6d", row.code);
            S::print(std::string(code) + "  " + row.value + "\n");
        }
        S::print("\n");
    }
}

// The handle is kept as a number beside the finished line for sorting; as text, 10 would come
// before 9.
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
        // An id that does not open is left out and the listing goes on.
        if (acdbOpenAcDbObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        AcRxClass* cls = o->isA();
        // The name the object is filed under: a proxy's own, else its class's or the nearest parent's.
        std::string dxf;
        if (const char* proxy = acdbProxyDxfName(o)) dxf = proxy;
        // Does not run when a proxy name was found. Otherwise it climbs from the object's own
        // class to the first one with a non-empty name; if there is none, the column stays empty.
        for (const AcRxClass* c = cls; dxf.empty() && c; c = c->myParent())
            if (c->dxfName() && *c->dxfName()) dxf = c->dxfName();
        std::string owner = o->ownerId().isNull() ? "0" : S::handleText(o->ownerId().handle().value());
        Row r{id.handle().value(), S::handleText(id.handle().value()) + "\t" + dxf + "\t" +
                                       (cls ? cls->name() : "") + "\t" + owner + "\n"};
        // Everything needed from the object has been copied by now; it must not be used after
        // close.
        o->close();
        rows.push_back(std::move(r));
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.handle < b.handle; });
    for (const Row& r : rows) S::print(r.line);
}

}  // namespace

void HostInfoCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("LIST", ACRX_CMD::kUsePickSet | ACRX_CMD::kRedraw, listCommand);
    p.addHostCommand("DBLIST", ACRX_CMD::kModal, dblistCommand);
}
