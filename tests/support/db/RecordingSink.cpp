#include "tests/support/db/RecordingSink.h"

#include "host/db/core/AcDbGiContext.h"
#include "host/gi/AcGiLineStream.h"

void RecordingSink::wcsLine(const AcGePoint3d& a, const AcGePoint3d& b) {
    DrawnLine l;
    l.a = a;
    l.b = b;
    if (stream) {
        const AcGiEffectiveTraits& t = stream->effectiveTraits();
        l.color = t.colorIndex;
        l.lineWeight = t.lineWeight;
        l.layer = t.layer;
        l.linetype = t.linetype;
        l.depth = t.depth;
    }
    lines.push_back(l);
}

void RecordingSink::pushEnt(const AcGiDrawable*) {
    ++entities;
    events.push_back("ent");
}

std::vector<DrawnLine> drawEntity(AcDbEntity* entity, RecordingSink* sink) {
    RecordingSink own;
    RecordingSink& s = sink ? *sink : own;
    AcDbGiContext context(entity->database());
    AcGiLineStream stream(&s, &context);
    s.stream = &stream;
    stream.drawEntity(entity);
    s.stream = nullptr;
    return s.lines;
}
