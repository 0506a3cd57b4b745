#pragma once
#include <cstdint>

namespace AcCm {
enum ColorMethod : std::uint8_t {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,  // a true colour (red, green, blue)
    kByACI = 0xC3,    // an index of the host's 255-colour palette
    kByPen = 0xC4,
    kForeground = 0xC5,
    kNone = 0xC8
};
// The two palette indexes that name no palette colour, as DXF group 62
// writes them.
enum ColorIndex : std::int16_t {
    kIndexByBlock = 0,
    kIndexByLayer = 256,
};
}  // namespace AcCm

// An entity's or layer's colour: by layer, by block, a palette index or a
// true colour. Index 256 means by layer and 0 by block, as in DXF group 62.
class AcCmColor {
public:
    AcCmColor() = default;

    AcCm::ColorMethod colorMethod() const { return m_method; }
    bool isByLayer() const { return m_method == AcCm::kByLayer; }
    bool isByBlock() const { return m_method == AcCm::kByBlock; }
    bool isByColor() const { return m_method == AcCm::kByColor; }
    bool isByACI() const { return m_method == AcCm::kByACI; }
    bool isForeground() const { return m_method == AcCm::kForeground; }
    bool isNone() const { return m_method == AcCm::kNone; }

    // The palette index: 0 by block, 1..255 palette, 256 by layer; a true
    // colour answers the index it was given with it (7 when none).
    std::int16_t colorIndex() const;
    // 0 gives by block, 256 by layer, 1..255 a palette colour; false for others.
    bool setColorIndex(std::int16_t index);
    void setByLayer() { m_method = AcCm::kByLayer; m_index = AcCm::kIndexByLayer; }
    void setByBlock() { m_method = AcCm::kByBlock; m_index = AcCm::kIndexByBlock; }
    void setForeground() { m_method = AcCm::kForeground; m_index = 7; }
    void setNone() { m_method = AcCm::kNone; m_index = 257; }
    void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    std::uint8_t red() const;
    std::uint8_t green() const;
    std::uint8_t blue() const;
    // The 24-bit value DXF group 420 carries (0x00RRGGBB).
    std::uint32_t rgb() const;

    bool operator==(const AcCmColor& o) const {
        return m_method == o.m_method && m_index == o.m_index && m_rgb == o.m_rgb;
    }
    bool operator!=(const AcCmColor& o) const { return !(*this == o); }

private:
    std::uint32_t m_rgb = 0;  // 0x00RRGGBB, true colours only
    std::int16_t m_index = AcCm::kIndexByLayer;
    AcCm::ColorMethod m_method = AcCm::kByLayer;
};
