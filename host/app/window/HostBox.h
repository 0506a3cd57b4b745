/*
 * Keeps a rectangle that grows to take in points and other boxes; a minimum above its maximum
 * marks it as empty, which the sizes and tests treat apart.
 */
#pragma once
#include <algorithm>

// An axis-aligned rectangle in drawing coordinates (x and y; the view looks
// down on the XY plane). A default box is empty.
struct HostBox {
    double minX = 1.0, minY = 1.0, maxX = -1.0, maxY = -1.0;

    HostBox() = default;
    HostBox(double x0, double y0, double x1, double y1)
        : minX(std::min(x0, x1)), minY(std::min(y0, y1)), maxX(std::max(x0, x1)), maxY(std::max(y0, y1)) {}

    // A box around a single point has equal edges and is not empty.
    bool isEmpty() const { return minX > maxX || minY > maxY; }
    double width() const { return isEmpty() ? 0.0 : maxX - minX; }
    double height() const { return isEmpty() ? 0.0 : maxY - minY; }
    void add(double x, double y) {
        // The first point replaces the marker values; growing from them would leave 1 and -1
        // inside the box.
        if (isEmpty()) {
            minX = maxX = x;
            minY = maxY = y;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    void add(const HostBox& o) {
        if (o.isEmpty()) return;
        add(o.minX, o.minY);
        add(o.maxX, o.maxY);
    }
    bool intersects(const HostBox& o) const {
        // Boxes that only touch at an edge count as meeting.
        return !isEmpty() && !o.isEmpty() && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    bool contains(const HostBox& o) const {
        return !isEmpty() && !o.isEmpty() && minX <= o.minX && o.maxX <= maxX && minY <= o.minY && o.maxY <= maxY;
    }
};
