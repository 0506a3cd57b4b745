#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Fills areas straight into a 32-bit image's pixels: the loops of one area
// together, by the even-odd rule (a pixel whose centre lies inside an odd
// number of loops is filled, so holes and islands come out right), clipped
// to the image, no antialiasing.
class HostFillRasterizer {
public:
    // `stride` is the distance between rows in pixels.
    HostFillRasterizer(std::uint32_t* pixels, int width, int height, int stride)
        : m_pixels(pixels), m_width(width), m_height(height), m_stride(stride) {}

    // `xy` holds the loops' corners in pixel coordinates, x then y, loop
    // after loop; `loopSizes` how many corners each loop has. Each loop is
    // closed from its last corner back to its first.
    void fill(const double* xy, const std::uint32_t* loopSizes, std::size_t loopCount, std::uint32_t argb);
    // The same area, each pixel in the colour `colourAt` gives its centre.
    void shade(const double* xy, const std::uint32_t* loopSizes, std::size_t loopCount,
               const std::function<std::uint32_t(double x, double y)>& colourAt);

private:
    // Hands each row's runs of inside pixels [x0, x1) to `run`.
    void scan(const double* xy, const std::uint32_t* loopSizes, std::size_t loopCount,
              const std::function<void(std::uint32_t* row, int y, int x0, int x1)>& run);
    struct Edge {
        double x;      // where the edge crosses the current row's centre
        double slope;  // x change per row
        int first;     // the first row whose centre it crosses
        int last;      // the row after its last one
    };
    void addEdge(double x0, double y0, double x1, double y1);

    std::uint32_t* m_pixels;
    int m_width, m_height, m_stride;
    // Kept between fills, as a frame fills many areas.
    std::vector<Edge> m_edges;
    std::vector<std::size_t> m_active;
    std::vector<double> m_crossings;
};
