#pragma once
// The inspector window's icon (resource 135): a magnifying glass over a
// blue tile, 32 x 32 pixels, made when the resource module is compiled.
#include <array>

namespace rix_icon {

constexpr int kSize = 32;

constexpr unsigned pixelAt(int x, int y) {
    constexpr unsigned kClear = 0x00000000u, kTile = 0xFF1F5FA8u, kEdge = 0xFF143D6Bu, kGlass = 0xFFD9ECFFu,
                       kRim = 0xFFFFFFFFu, kHandle = 0xFFF2B33Du;
    // The tile, its corners cut.
    const bool corner = (x < 2 || x > kSize - 3) && (y < 2 || y > kSize - 3);
    if (corner) return kClear;
    // The lens: a ring around (13, 13).
    const int dx = x - 13, dy = y - 13, d2 = dx * dx + dy * dy;
    if (d2 <= 49) return kGlass;
    if (d2 <= 81) return kRim;
    // The handle, down to the right.
    const int along = x + y, across = x - y;
    if (along >= 38 && along <= 52 && across >= -2 && across <= 2) return kHandle;
    if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) return kEdge;
    return kTile;
}

constexpr std::array<unsigned, kSize * kSize> makePixels() {
    std::array<unsigned, kSize * kSize> pixels{};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) pixels[static_cast<std::size_t>(y * kSize + x)] = pixelAt(x, y);
    return pixels;
}

inline constexpr std::array<unsigned, kSize * kSize> kPixels = makePixels();

}  // namespace rix_icon
