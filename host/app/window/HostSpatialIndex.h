#pragma once
#include <cstdint>
#include <vector>

#include "host/app/window/HostBox.h"

// A uniform grid over the boxes of a drawing's entities: finds the items
// whose boxes may meet a rectangle without looking at the others. Items are
// numbers (the drawing cache's slots). Boxes outside the grid's bounds go to
// its edge cells, so nothing is lost when the drawing grows; items spanning
// many cells are kept in one list that every query sees.
class HostSpatialIndex {
public:
    // Starts over with a grid over `bounds` sized for about `itemCount` items.
    void reset(const HostBox& bounds, std::size_t itemCount);
    void insert(std::uint32_t item, const HostBox& box);
    // `box` is the one the item was inserted with.
    void remove(std::uint32_t item, const HostBox& box);
    void clear();

    // The items whose cells meet `box`, each once (a superset of those whose
    // boxes meet it).
    void query(const HostBox& box, std::vector<std::uint32_t>& out) const;

    const HostBox& bounds() const { return m_bounds; }
    std::size_t itemCount() const { return m_count; }
    // How many items were inserted outside the bounds since the last reset;
    // the owner rebuilds when too many are.
    std::size_t outsideCount() const { return m_outside; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

private:
    struct CellRange {
        int x0, y0, x1, y1;
    };
    CellRange range(const HostBox& box) const;
    bool isLarge(const CellRange& r) const;

    HostBox m_bounds;
    int m_columns = 0, m_rows = 0;
    double m_cellWidth = 1.0, m_cellHeight = 1.0;
    std::vector<std::vector<std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_large;
    std::size_t m_count = 0;
    std::size_t m_outside = 0;
    // Marks items already given out by the running query.
    mutable std::vector<std::uint32_t> m_stamp;
    mutable std::uint32_t m_queryStamp = 0;
};
