#pragma once
#include <cstdint>

#include "host/ge/AcGePoint3d.h"
#include "host/aec/AecRmCString.h"

class AcDbDatabase;

// One world-coordinate line of a dump image, with the layer, linetype and
// colour in effect when it was drawn.
class RixGraphicsEntry {
public:
    RixGraphicsEntry();
    virtual ~RixGraphicsEntry();
    RixGraphicsEntry(const RixGraphicsEntry&) = default;
    RixGraphicsEntry(RixGraphicsEntry&&) noexcept = default;
    RixGraphicsEntry& operator=(const RixGraphicsEntry&) = default;
    RixGraphicsEntry& operator=(RixGraphicsEntry&&) noexcept = default;

    // The difference bits of the comparison (layer 0x1, linetype 0x2,
    // colour 0x4, end points 0x8) in `mask`; true when any is set. Names
    // compare as the drawing compares them, without regard to case; a line
    // drawn the other way round is the same line.
    bool compare(const RixGraphicsEntry& other, int& mask) const;
    // Adds the line to db as a line entity with this entry's layer, linetype
    // and colour (those the drawing lacks stay as the drawing's defaults).
    void draw(AcDbDatabase* db) const;

    AecRmCString m_layer;
    std::int32_t m_color = 1;
    AecRmCString m_linetype;
    AcGePoint3d m_start{0.0, 0.0, 0.0};
    AcGePoint3d m_end{1.0, 0.0, 0.0};
};
