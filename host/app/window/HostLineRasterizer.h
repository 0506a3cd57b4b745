#pragma once
#include <cstdint>

// Draws one-pixel lines straight into a 32-bit image's pixels: clipped to
// the image, no antialiasing. Much faster than a general painter for the
// many short lines of a drawing seen whole.
class HostLineRasterizer {
public:
    // `stride` is the distance between rows in pixels.
    HostLineRasterizer(std::uint32_t* pixels, int width, int height, int stride)
        : m_pixels(pixels), m_width(width), m_height(height), m_stride(stride) {}

    // With dash > 0 the line is drawn in dashes and gaps of that many pixels;
    // wider than a pixel, as that many pixels side by side across it.
    void line(double x0, double y0, double x1, double y1, std::uint32_t argb, int dash = 0, int width = 1);
    void point(double x, double y, std::uint32_t argb) {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_pixels[static_cast<long>(y) * m_stride + static_cast<long>(x)] = argb;
    }

    // Clips the segment to the box (Liang-Barsky); false when nothing is left.
    static bool clip(double& x0, double& y0, double& x1, double& y1, double minX, double minY, double maxX,
                     double maxY);

private:
    std::uint32_t* m_pixels;
    int m_width, m_height, m_stride;
};
