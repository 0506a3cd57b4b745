#pragma once
#include <cstdint>

#include "host/db/types/AcCmColor.h"

// The colour a drawable hands to the drawing stream: by layer, by block, a
// palette index or a true colour. A plain value; nothing to free.
class AcCmEntityColor {
public:
    AcCmEntityColor() = default;
    explicit AcCmEntityColor(std::int16_t colorIndex) { setColorIndex(colorIndex); }
    AcCmEntityColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { setRGB(red, green, blue); }

    AcCm::ColorMethod colorMethod() const { return m_method; }
    bool isByLayer() const { return m_method == AcCm::kByLayer; }
    bool isByBlock() const { return m_method == AcCm::kByBlock; }
    bool isByColor() const { return m_method == AcCm::kByColor; }
    bool isByACI() const { return m_method == AcCm::kByACI; }

    // 0 by block, 256 by layer, 1..255 the palette; a true colour keeps the
    // index it stands in for where only an index fits.
    std::int16_t colorIndex() const { return m_index; }
    void setColorIndex(std::int16_t index) {
        m_index = index;
        m_rgb = 0;
        m_method = index == AcCm::kIndexByBlock ? AcCm::kByBlock : index == AcCm::kIndexByLayer ? AcCm::kByLayer : AcCm::kByACI;
    }
    void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        m_method = AcCm::kByColor;
        m_rgb = (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | blue;
        if (m_index <= AcCm::kIndexByBlock || m_index >= AcCm::kIndexByLayer) m_index = 7;
    }
    // 0x00RRGGBB of a true colour.
    std::uint32_t rgb() const { return m_rgb; }

    bool operator==(const AcCmEntityColor& o) const {
        return m_method == o.m_method && m_index == o.m_index && m_rgb == o.m_rgb;
    }

private:
    std::uint32_t m_rgb = 0;
    std::int16_t m_index = AcCm::kIndexByLayer;
    AcCm::ColorMethod m_method = AcCm::kByLayer;
};
