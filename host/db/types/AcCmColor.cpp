/*
 * Keeps a colour's method, palette index and 24-bit value in step when an index or a true colour
 * is set, and takes that value apart again.
 */
#include "host/db/types/AcCmColor.h"

std::int16_t AcCmColor::colorIndex() const { return m_index; }

bool AcCmColor::setColorIndex(std::int16_t index) {
    // Input such as -1 or 257 leaves the colour as it was.
    if (index < AcCm::kIndexByBlock || index > AcCm::kIndexByLayer) return false;
    // operator== compares m_rgb too, so a leftover true colour would make two equal indexes
    // differ.
    m_rgb = 0;
    m_index = index;
    m_method = index == AcCm::kIndexByBlock ? AcCm::kByBlock : index == AcCm::kIndexByLayer ? AcCm::kByLayer : AcCm::kByACI;
    return true;
}

void AcCmColor::setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    m_method = AcCm::kByColor;
    m_rgb = (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) | blue;
    // An earlier palette index from 1 to 255 stays; 0, 256 and the 257 of setNone become 7.
    if (m_index <= AcCm::kIndexByBlock || m_index >= AcCm::kIndexByLayer) m_index = 7;
}

std::uint8_t AcCmColor::red() const { return static_cast<std::uint8_t>(m_rgb >> 16); }
std::uint8_t AcCmColor::green() const { return static_cast<std::uint8_t>(m_rgb >> 8); }
std::uint8_t AcCmColor::blue() const { return static_cast<std::uint8_t>(m_rgb); }
std::uint32_t AcCmColor::rgb() const { return m_rgb; }
