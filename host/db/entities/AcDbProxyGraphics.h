#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class AcGiWorldDraw;

// The graphics an entity's class saved with it for hosts that do not know
// the class: a binary list of primitives (lines, polygons, circles, arcs,
// text with or without its style, construction lines), trait changes (colour, true colour) and model
// transforms. Each record gives its size, so records of kinds not drawn
// here (meshes, shells, clip boundaries, lineweights) are stepped over; a
// record that runs past the end stops the drawing there.
class AcDbProxyGraphics {
public:
    explicit AcDbProxyGraphics(std::string bytes) : m_bytes(std::move(bytes)) {}

    bool empty() const { return m_bytes.size() < 8; }
    // Draws the primitives; how many were drawn.
    std::size_t draw(AcGiWorldDraw* wd) const;

private:
    std::string m_bytes;
};
