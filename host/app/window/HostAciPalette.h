#pragma once
#include <cstdint>

// The host's 255-colour palette as 0x00RRGGBB. Index 7 is white: the
// drawing view draws on a dark background.
class HostAciPalette {
public:
    // 1..255; anything else gives white.
    static std::uint32_t rgb(int index);
};
