/*
 * Builds the set of objects a command works on, through a prompt loop that runs until an empty
 * answer. Each keyword or handle first yields a set of found objects, which one common step then
 * adds to or removes from the result, counts and reports. The last non-empty result is kept in a
 * single static set shared by all documents. Previous therefore filters out ids that are erased or
 * belong to another drawing.
 */
#include "host/app/commands/HostSelection.h"

#include <strings.h>

#include "host/ap/AcApDocument.h"
#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbExtents.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/ap/AcEdPrompts.h"
#include "host/app/commands/HostCommandSupport.h"

namespace {
using S = HostCommandSupport;

AcDbObjectIdArray& previousSet() {
    static AcDbObjectIdArray s_previous;
    return s_previous;
}

bool is(const std::string& answer, const char* full, const char* shortForm) {
    // Only the whole word or its short form counts, so "Win" is not Window and goes on to be read
    // as a handle. Keywords are tested first: "C" means Crossing even if an object has that
    // handle.
    return strcasecmp(answer.c_str(), full) == 0 || strcasecmp(answer.c_str(), shortForm) == 0;
}

bool corners(AcGePoint3d& a, AcGePoint3d& b) {
    ads_point p1, p2;
    if (acedGetPoint(nullptr, "Specify first corner: ", p1) != RTNORM) return false;
    if (acedGetPoint(p1, "Specify opposite corner: ", p2) != RTNORM) return false;
    // Sorts the corners, so the order of picking plays no part: (5,1) and (2,8) give (2,1) and
    // (5,8). Heights are dropped, as the window test uses x and y only.
    a = AcGePoint3d(std::min(p1[0], p2[0]), std::min(p1[1], p2[1]), 0.0);
    b = AcGePoint3d(std::max(p1[0], p2[0]), std::max(p1[1], p2[1]), 0.0);
    return true;
}

// Entities whose extents lie inside the window, or touch it when crossing.
AcDbObjectIdArray inWindow(const AcGePoint3d& lo, const AcGePoint3d& hi, bool crossing) {
    AcDbObjectIdArray found;
    for (const AcDbObjectId& id : HostSelection::entitiesOfCurrentSpace()) {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents ext;
        // An entity without extents cannot be found by a window. It is closed before the test, so
        // that skipping it leaves nothing open.
        bool has = e->getGeomExtents(ext) == Acad::eOk;
        e->close();
        if (!has) continue;
        AcGePoint3d mn = ext.minPoint(), mx = ext.maxPoint();
        bool inside = mn.x >= lo.x && mn.y >= lo.y && mx.x <= hi.x && mx.y <= hi.y;
        // Edges count in both tests. For a window from (0,0) to (10,10), extents from (8,8) to
        // (12,9) touch but are not inside. The test sees only the extents box, so a slanted line
        // may count although the line itself misses the window.
        bool touches = mn.x <= hi.x && mx.x >= lo.x && mn.y <= hi.y && mx.y >= lo.y;
        if (crossing ? touches : inside) found.append(id);
    }
    return found;
}

// Returns a null id for text that is no handle, an unknown handle, an erased object or one that is
// not an entity.
AcDbObjectId byHandle(const std::string& text) {
    AcDbDatabase* db = S::database();
    AcDbHandle handle;
    if (!db || text.empty() || !AcDbHandle::parse(text.data(), text.data() + text.size(), handle)) return {};
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, handle) != Acad::eOk || id.isErased()) return {};
    // Opened only to prove that it is an entity; a handle can just as well name a layer or a
    // dictionary.
    AcDbEntity* e = nullptr;
    if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return {};
    e->close();
    return id;
}
}  // namespace

AcDbObjectIdArray HostSelection::entitiesOfCurrentSpace() {
    AcDbObjectIdArray ids;
    AcDbDatabase* db = S::database();
    if (!db) return ids;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (space->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            if (it->getEntityId(id) == Acad::eOk) ids.append(id);
        }
        // The iterator belongs to the caller and is deleted while the space is still open.
        delete it;
    }
    space->close();
    return ids;
}

const AcDbObjectIdArray& HostSelection::previous() { return previousSet(); }

bool HostSelection::select(AcDbObjectIdArray& ids, bool usePickfirst) {
    // Cleared first, so nothing the caller left in the array can survive, even when the result is
    // false.
    ids.removeAll();
    AcApDocument* doc = S::document();
    if (!doc) return false;
    if (usePickfirst && !doc->pickfirstSet().isEmpty()) {
        for (const AcDbObjectId& id : doc->pickfirstSet())
            if (id.isValid() && !id.isErased()) ids.append(id);
        // If every picked object has been erased since, the prompt below is used instead.
        if (!ids.isEmpty()) {
            previousSet() = ids;
            return true;
        }
    }
    bool removing = false;
    for (;;) {
        std::string answer;
        if (AcEdCommandLine::instance().ask(removing ? "Remove objects: " : "Select objects: ",
                                            AcEdInputSource::Mode::kAnswer, answer) != RTNORM) {
            // A cancel drops what was chosen so far and leaves the previous set as it was.
            ids.removeAll();
            return false;
        }
        if (answer.empty()) break;
        AcDbObjectIdArray found;
        if (is(answer, "ALL", "ALL")) {
            found = entitiesOfCurrentSpace();
        } else if (is(answer, "Last", "L")) {
            AcDbObjectIdArray all = entitiesOfCurrentSpace();
            if (!all.isEmpty()) found.append(all.last());
        } else if (is(answer, "Window", "W") || is(answer, "Crossing", "C")) {
            bool crossing = is(answer, "Crossing", "C");
            AcGePoint3d lo, hi;
            if (!corners(lo, hi)) {
                ids.removeAll();
                return false;
            }
            found = inWindow(lo, hi, crossing);
        } else if (is(answer, "Previous", "P")) {
            for (const AcDbObjectId& id : previousSet())
                if (id.isValid() && !id.isErased() && id.database() == S::database()) found.append(id);
        } else if (is(answer, "Remove", "R")) {
            // Switches the mode until Add. Nothing was found by this answer, so the counting below
            // is skipped.
            removing = true;
            continue;
        } else if (is(answer, "Add", "A")) {
            removing = false;
            continue;
        } else {
            AcDbObjectId id = byHandle(answer);
            if (id.isNull()) {
                S::print("*Invalid selection*\nExpects a handle or Window/Last/Crossing/ALL/Previous/Remove/Add\n");
                continue;
            }
            found.append(id);
        }
        // With 3 objects chosen, an answer finding 2 of which 1 is already in prints "2 found (1
        // duplicate), 4 total".
        int duplicates = 0, changed = 0;
        for (const AcDbObjectId& id : found) {
            bool has = ids.contains(id);
            if (removing) {
                if (has) {
                    ids.remove(id);
                    ++changed;
                }
            } else if (has) {
                ++duplicates;
            } else {
                ids.append(id);
                ++changed;
            }
        }
        std::string line = std::to_string(found.length()) + " found";
        if (removing) line += ", " + std::to_string(changed) + " removed";
        if (duplicates) line += " (" + std::to_string(duplicates) + " duplicate" + (duplicates > 1 ? "s" : "") + ")";
        // Left out when it would repeat the number found, as after a first answer without
        // duplicates.
        if (ids.length() != found.length() || removing) line += ", " + std::to_string(ids.length()) + " total";
        S::print(line + "\n");
    }
    // An empty result does not overwrite the previous set.
    if (!ids.isEmpty()) previousSet() = ids;
    return !ids.isEmpty();
}
