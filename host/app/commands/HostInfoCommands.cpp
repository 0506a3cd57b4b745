/*
 * Prints parts of the drawing database as text on the command line: the data of chosen objects, a
 * table of the drawing's objects, and the references that point at one object. Nothing is changed
 * on the way; where this code opens an object, it opens it for reading, copies what it needs into
 * strings and closes it again. An object that cannot be read is passed over without a message.
 */
#include "host/app/commands/HostInfoCommands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/ap/AcApDocument.h"
#include "host/db/core/AcDbClassFactory.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbReferenceFields.h"
#include "host/db/core/AcDbReferenceIndex.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbStub.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/dxf/DxfDatabaseWriter.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdPrompts.h"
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
        // Leaves out the blank separator line as well, so an unreadable object shows no gap in the
        // output.
        if (rows.empty()) continue;
        for (const HostEntityRows::Row& row : rows) {
            char code[16];
            std::snprintf(code, sizeof code, "%6d", row.code);
            S::print(std::string(code) + "  " + row.value + "\n");
        }
        S::print("\n");
    }
}

// Keeps the handle as a number beside the finished line, so that sorting needs neither the object
// nor the text.
struct Row {
    std::uint64_t handle;
    std::string line;
};

// Lines are gathered first and printed after sorting, because the order of the database's indexes
// need not be handle order.
void dblistCommand() {
    AcDbDatabase* db = S::database();
    std::vector<Row> rows;
    for (std::size_t i = 0; i < db->numIds(); ++i) {
        AcDbObjectId id = db->idAt(i);
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        AcRxClass* cls = o->isA();
        std::string dxf = dxfTypeNameOf(o);
        // A null owner is written as 0, so the fourth column is filled and the tab-separated
        // fields keep their places.
        std::string owner = o->ownerId().isNull() ? "0" : S::handleText(o->ownerId().handle().value());
        Row r{id.handle().value(), S::handleText(id.handle().value()) + "\t" + dxf + "\t" +
                                       (cls ? cls->name() : "") + "\t" + owner + "\n"};
        o->close();
        rows.push_back(std::move(r));
    }
    // Compares numbers and not text: as text, 10 would come before 9.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.handle < b.handle; });
    for (const Row& r : rows) S::print(r.line);
}

// The object a typed handle names in the drawing, erased ones too; says why not.
bool objectOfHandle(AcDbDatabase* db, const std::string& text, AcDbObjectId& id) {
    AcDbHandle handle;
    if (!AcDbHandle::parse(text.data(), text.data() + text.size(), handle) || handle.isNull()) {
        AcEdCommandLine::instance().printError("\"" + text + "\" is not a handle.\n");
        return false;
    }
    AcDbStub* s = nullptr;
    // Two failures share the message below: the database does not know the handle, or its stub
    // holds no object. In the first case s stays null, so it must be tested before s->object.
    if (db->getAcDbObjectId(id, false, handle) == Acad::eOk) s = acdbStubOf(id);
    if (!s || !s->object) {
        AcEdCommandLine::instance().printError("No object has the handle " + S::handleText(handle.value()) + ".\n");
        return false;
    }
    return true;
}

// One line per reference to the object: the referring object's handle and
// DXF name, the kind of reference and its field, tab separated.
void referencesCommand() {
    AcDbDatabase* db = S::database();
    if (!db) return;
    char answer[256];
    if (acedGetString(0, "Enter handle of object: ", answer, sizeof answer) != RTNORM) return;
    std::string text = answer;
    // Trims both ends. If the answer is all blanks, the first search gives npos and the whole text
    // goes; the second gives npos too, and npos + 1 wraps to 0, a valid position in the empty
    // text.
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);
    if (text.empty()) return;
    AcDbObjectId target;
    if (!objectOfHandle(db, text, target)) return;
    std::vector<AcDbReference> refs = AcDbReferenceIndex::of(db)->referencesTo(target);
    // The index jumps from referrer to referrer: for A, A, B the first round covers 0 and 1 and
    // the second starts at 2. This relies on referencesTo() keeping one referrer's entries
    // adjacent.
    for (std::size_t i = 0; i < refs.size();) {
        // A referrer's references stand together; its fields are found once.
        std::size_t end = i;
        while (end < refs.size() && refs[end].from == refs[i].from) ++end;
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, refs[i].from, AcDb::kForRead) == Acad::eOk) {
            // Fields are paired with references by position within the group, the first reference
            // taking fields[0]. Where there are fewer fields than references, the remaining lines
            // show "?".
            std::vector<std::string> fields = acdbReferenceFields(o, target);
            std::string lead = S::handleText(refs[i].from.handle().value()) + "\t" + dxfTypeNameOf(o) + "\t";
            for (std::size_t k = i; k < end; ++k) {
                const std::string& field = k - i < fields.size() ? fields[k - i] : std::string("?");
                S::print(lead + acdbReferenceKindName(refs[k].kind) + "\t" + field + "\n");
            }
            o->close();
        }
        i = end;
    }
    const std::string name = S::handleText(target.handle().value());
    // Counts the references found, including those whose referrer could not be opened and so
    // printed no line.
    S::print(std::to_string(refs.size()) + (refs.size() == 1 ? " reference to " : " references to ") + name + ".\n");
}

}  // namespace

void HostInfoCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("LIST", ACRX_CMD::kUsePickSet | ACRX_CMD::kRedraw, listCommand);
    p.addHostCommand("DBLIST", ACRX_CMD::kModal, dblistCommand);
    p.addHostCommand("REFERENCES", ACRX_CMD::kModal, referencesCommand);
}
