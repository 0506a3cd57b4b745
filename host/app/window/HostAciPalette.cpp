/*
 * Computes a table of 256 colours on the first call and answers colour indexes from it.
 */
#include "host/app/window/HostAciPalette.h"

#include <array>
#include <cmath>

namespace {
std::uint32_t pack(double r, double g, double b) {
    // Rounds to the nearest step: 0.5 gives 127.5, which becomes 128.
    auto c = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255.0)) & 0xFFu; };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// Hue in degrees, saturation and value in 0..1.
std::uint32_t fromHsv(double hue, double saturation, double value) {
    double h = std::fmod(hue, 360.0) / 60.0;
    // The colour circle is cut into six sectors of 60 degrees. f is how far the hue lies into its
    // sector, where one channel stays at value, one at p and the third moves along q or t.
    int sector = static_cast<int>(h);
    double f = h - sector;
    double p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0: return pack(value, t, p);
    case 1: return pack(q, value, p);
    case 2: return pack(p, value, t);
    case 3: return pack(p, q, value);
    case 4: return pack(t, p, value);
    default: return pack(value, p, q);
    }
}

std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> t{};
    const std::uint32_t first[10] = {0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                     0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    for (int i = 0; i < 10; ++i) t[i] = first[i];
    // 10..249: 24 hues of 15 degrees, each in five shades, full and half saturation.
    const double values[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
    for (int i = 10; i < 250; ++i) {
        int hueStep = i / 10 - 1, shade = i % 10;
        // Example: 31 has hueStep 2 and shade 1, so hue 30, half saturation and value 1.0, which
        // gives 0xFFBF80; 30 is the full colour 0xFF8000.
        t[i] = fromHsv(hueStep * 15.0, shade % 2 ? 0.5 : 1.0, values[shade / 2]);
    }
    const std::uint32_t greys[6] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
    for (int i = 250; i < 256; ++i) t[i] = greys[i - 250];
    return t;
}
}  // namespace

std::uint32_t HostAciPalette::rgb(int index) {
    static const std::array<std::uint32_t, 256> table = makeTable();
    return index >= 1 && index <= 255 ? table[index] : 0xFFFFFF;
}
