/*
 * Prompts for points and distances, builds lines, circles and arcs from the answers, and appends
 * them to the current space of the drawing. The three command functions keep their state in locals
 * and hand each new entity to addToCurrentSpace, which takes ownership: it closes the entity on
 * success and deletes it on failure, so a caller works only with the object id afterwards. An
 * answer that is neither a value nor an offered keyword ends the command, and what was added
 * before it stays in the drawing.
 */
#include "host/app/commands/HostDrawCommands.h"

#include <cmath>
#include <strings.h>
#include <vector>

#include "host/db/tables/AcDbBlockTableRecord.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ap/AcEdCommandProcessor.h"
#include "host/ap/AcEdRubberBand.h"
#include "host/ap/AcEdCommandStack.h"
#include "host/ap/AcEdPrompts.h"
#include "host/ap/AcEdCommandLine.h"
#include "host/app/commands/HostCommandSupport.h"

namespace {
using S = HostCommandSupport;

AcGePoint3d point(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

// Reopens the entity by id, because addToCurrentSpace has already closed it. An entity that cannot
// be opened is passed over silently.
void eraseEntity(AcDbObjectId id) {
    AcDbObject* o = nullptr;
    if (acdbOpenAcDbObject(o, id, AcDb::kForWrite) != Acad::eOk) return;
    o->erase();
    o->close();
}

void lineCommand() {
    ads_point first;
    if (acedGetPoint(nullptr, "Specify first point: ", first) != RTNORM) return;
    std::vector<AcDbObjectId> segments;
    // Holds one element more than segments: the start point, then the end of each segment. After
    // two segments it has three points. Undo pops one from both lists, so points.back() is again
    // where the next segment starts, and the start point itself is never removed.
    std::vector<AcGePoint3d> points{point(first)};
    for (;;) {
        // Closing takes two segments, since with only one the closing line would retrace it.
        bool canClose = segments.size() >= 2;
        // The keywords hold for the next input call only, so they are set again on every pass. No
        // flag forbids Enter, which is how the command normally ends.
        acedInitGet(0, canClose ? "Close Undo" : "Undo");
        ads_point next;
        ads_point from = {points.back().x, points.back().y, points.back().z};
        int st = acedGetPoint(from, canClose ? "Specify next point or [Close/Undo]: " : "Specify next point or [Undo]: ",
                              next);
        if (st == RTKWORD) {
            char kw[8];
            acedGetInput(kw, sizeof kw);
            // Anything else must be Close, the only other keyword ever offered.
            if (strcasecmp(kw, "Undo") == 0) {
                if (segments.empty()) {
                    S::print("All segments already undone.\n");
                    continue;
                }
                eraseEntity(segments.back());
                segments.pop_back();
                points.pop_back();
                continue;
            }
            // Close: back to the first point, and done.
            AcDbObjectId id;
            HostDrawCommands::addToCurrentSpace(new AcDbLine(points.back(), points.front()), &id);
            return;
        }
        // Enter and cancel both end here, leaving the segments drawn so far.
        if (st != RTNORM) return;
        AcDbObjectId id;
        if (!HostDrawCommands::addToCurrentSpace(new AcDbLine(points.back(), point(next)), &id)) return;
        segments.push_back(id);
        points.push_back(point(next));
    }
}
void circleCommand() {
    ads_point c;
    if (acedGetPoint(nullptr, "Specify center point for circle: ", c) != RTNORM) return;
    // Enter, zero and negative values are refused at the prompt, so r is positive once a distance
    // comes back.
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, "Diameter");
    double r = 0.0;
    AcEdRubberBand::current().setNext(AcEdRubberBand::kCircle);
    int st = acedGetDist(c, "Specify radius of circle or [Diameter]: ", &r);
    if (st == RTKWORD) {
        // The first prompt used up the flags, so they are set again, this time without a keyword.
        acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
        if (acedGetDist(c, "Specify diameter of circle: ", &r) != RTNORM) return;
        // The prompt wrote the diameter into r: an answer of 10 becomes radius 5.
        r /= 2.0;
    } else if (st != RTNORM) {
        return;
    }
    HostDrawCommands::addToCurrentSpace(new AcDbCircle(point(c), AcGeVector3d(0, 0, 1), r));
}

// Angle in the XY plane, from 0 up to a full turn. atan2 gives negative values below the center,
// so a point straight below it comes out as 3π/2 instead of -π/2.
double angleOf(const AcGePoint3d& center, const AcGePoint3d& p) {
    double a = std::atan2(p.y - center.y, p.x - center.x);
    return a < 0 ? a + 2 * M_PI : a;
}

// The arc through three points; false when they lie on one line.
bool arcThrough(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, AcGePoint3d& center,
                double& radius, double& start, double& end) {
    // Four times the signed area of the triangle, so it vanishes for points on one line and for
    // coinciding points; the division below depends on this test. For (1,0), (0,1), (-1,0) it is
    // 4, which gives center (0,0), radius 1, start 0 and end π.
    double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::fabs(d) < 1e-12) return false;
    double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    center = AcGePoint3d((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                         (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, a.z);
    radius = std::hypot(a.x - center.x, a.y - center.y);
    // Counter-clockwise from start to end when b lies on that way round.
    bool ccw = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    // An arc entity runs counter-clockwise from start to end, so points picked clockwise swap
    // their ends. With (0,-1) as the middle point of (1,0) and (-1,0), the arc starts at π and
    // ends at 0, passing through the bottom.
    start = angleOf(center, ccw ? a : c);
    end = angleOf(center, ccw ? c : a);
    return true;
}

void arcCommand() {
    acedInitGet(0, "Center");
    ads_point p1, p2, p3;
    int st = acedGetPoint(nullptr, "Specify start point of arc or [Center]: ", p1);
    if (st == RTKWORD) {
        ads_point c, s, e;
        if (acedGetPoint(nullptr, "Specify center point of arc: ", c) != RTNORM) return;
        if (acedGetPoint(c, "Specify start point of arc: ", s) != RTNORM) return;
        if (acedGetPoint(c, "Specify end point of arc: ", e) != RTNORM) return;
        AcGePoint3d center = point(c);
        // The start point alone sets the radius, measured in XY. The end point gives just an
        // angle, and the arc runs counter-clockwise to it however far from the center it was
        // picked.
        double r = std::hypot(s[0] - c[0], s[1] - c[1]);
        if (r <= 0.0) {
            S::print("Invalid arc: the start point is the center.\n");
            return;
        }
        HostDrawCommands::addToCurrentSpace(
            new AcDbArc(center, AcGeVector3d(0, 0, 1), r, angleOf(center, point(s)), angleOf(center, point(e))));
        return;
    }
    if (st != RTNORM) return;
    if (acedGetPoint(p1, "Specify second point of arc: ", p2) != RTNORM) return;
    AcEdRubberBand::current().setNext(AcEdRubberBand::kArc, point(p1));
    if (acedGetPoint(p2, "Specify end point of arc: ", p3) != RTNORM) return;
    AcGePoint3d center;
    double r = 0, start = 0, end = 0;
    if (!arcThrough(point(p1), point(p2), point(p3), center, r, start, end)) {
        S::print("Invalid arc: the three points lie on one line.\n");
        return;
    }
    HostDrawCommands::addToCurrentSpace(new AcDbArc(center, AcGeVector3d(0, 0, 1), r, start, end));
}
}  // namespace

bool HostDrawCommands::addToCurrentSpace(AcDbEntity* entity, AcDbObjectId* id) {
    AcDbDatabase* db = S::database();
    AcDbBlockTableRecord* space = nullptr;
    if (!db || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        // No database owns the entity yet, so a failure has to free it here.
        delete entity;
        return false;
    }
    entity->setDatabaseDefaults(db);
    AcDbObjectId newId;
    Acad::ErrorStatus es = space->appendAcDbEntity(newId, entity);
    // Closed before the result is looked at, so the block is released on both paths.
    space->close();
    if (es != Acad::eOk) {
        delete entity;
        AcEdCommandLine::instance().printError(std::string("Cannot add the entity: ") + Acad::errorStatusName(es) + "\n");
        return false;
    }
    // The database owns the entity from the append on: it must be closed now, not deleted.
    entity->close();
    if (id) *id = newId;
    return true;
}

void HostDrawCommands::registerCommands() {
    AcEdCommandProcessor& p = AcEdCommandProcessor::instance();
    p.addHostCommand("LINE", ACRX_CMD::kModal, lineCommand);
    p.addHostCommand("CIRCLE", ACRX_CMD::kModal, circleCommand);
    p.addHostCommand("ARC", ACRX_CMD::kModal, arcCommand);
}
