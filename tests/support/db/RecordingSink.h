#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/db/entities/AcDbEntity.h"
#include "host/gi/AcGiEffectiveTraits.h"
#include "host/gi/AcGiStreamSink.h"

class AcGiLineStream;

// One world line with the traits it was drawn in.
struct DrawnLine {
    AcGePoint3d a, b;
    int color = 0;
    std::int16_t lineWeight = 0;
    AcDbObjectId layer, linetype;
    int depth = 0;
};

// Keeps the lines (with the stream's resolved traits) and the push/pop records.
class RecordingSink : public AcGiStreamSink {
public:
    const AcGiLineStream* stream = nullptr;
    std::vector<DrawnLine> lines;
    std::vector<std::string> events;
    int entities = 0;

    void wcsLine(const AcGePoint3d& a, const AcGePoint3d& b) override;
    void pushEnt(const AcGiDrawable*) override;
    void popEnt() override { events.push_back("/ent"); }
    void pushLayer(AcDbObjectId) override { events.push_back("layer"); }
    void popLayer() override { events.push_back("/layer"); }
    void pushColor(int c) override { events.push_back("color " + std::to_string(c)); }
    void popColor() override { events.push_back("/color"); }
    void pushXform(const AcGeMatrix3d&) override { events.push_back("xform"); }
    void popXform() override { events.push_back("/xform"); }
};

// Draws an entity as the drawing view does (traits pushed, layers resolved) into a RecordingSink.
std::vector<DrawnLine> drawEntity(AcDbEntity* entity, RecordingSink* sink = nullptr);
