/*
 * Sorts numbered boxes into the cells of a grid so that a query visits only the cells its
 * rectangle meets. reset() must come first, since insert() ignores its item while there are no
 * cells. insert(), remove() and query() turn a box into cells through range(), so one box reaches
 * the same cells until the next reset().
 */
#include "host/app/window/HostSpatialIndex.h"

#include <algorithm>
#include <cmath>

namespace {
// Items whose box covers more cells than this are kept apart.
constexpr int kLargeCells = 64;
// Bounds the memory for long thin drawings or very many items: at most 1024 x 1024 cells.
constexpr int kMaxCellsPerAxis = 1024;

// The order within a list has no meaning, so the last item fills the gap; an absent item changes
// nothing.
void eraseOne(std::vector<std::uint32_t>& v, std::uint32_t item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
}
}  // namespace

void HostSpatialIndex::reset(const HostBox& bounds, std::size_t itemCount) {
    clear();
    m_bounds = bounds.isEmpty() ? HostBox(0, 0, 1, 1) : bounds;
    // The bounds of a straight line have no width or no height; the minimum keeps range() from
    // dividing by zero.
    double w = std::max(m_bounds.width(), 1e-9), h = std::max(m_bounds.height(), 1e-9);
    // About four items a cell, the cells about square.
    double cells = std::max(1.0, static_cast<double>(itemCount) / 4.0);
    // For 400 items over 200 by 100: 100 cells, sqrt(100 * 2) = 14.1, so 15 columns, and 100 / 15
    // = 6.7, so 7 rows.
    double cols = std::sqrt(cells * w / h);
    m_columns = std::clamp(static_cast<int>(std::ceil(cols)), 1, kMaxCellsPerAxis);
    m_rows = std::clamp(static_cast<int>(std::ceil(cells / m_columns)), 1, kMaxCellsPerAxis);
    m_cellWidth = w / m_columns;
    m_cellHeight = h / m_rows;
    m_cells.assign(static_cast<std::size_t>(m_columns) * m_rows, {});
}

void HostSpatialIndex::clear() {
    m_cells.clear();
    m_large.clear();
    m_columns = m_rows = 0;
    m_count = 0;
    m_outside = 0;
}

HostSpatialIndex::CellRange HostSpatialIndex::range(const HostBox& box) const {
    auto cx = [&](double x) {
        // Clamped while still a double, because a far coordinate may not fit an int.
        double c = std::floor((x - m_bounds.minX) / m_cellWidth);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(m_columns - 1)));
    };
    auto cy = [&](double y) {
        double c = std::floor((y - m_bounds.minY) / m_cellHeight);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(m_rows - 1)));
    };
    return {cx(box.minX), cy(box.minY), cx(box.maxX), cy(box.maxY)};
}

bool HostSpatialIndex::isLarge(const CellRange& r) const {
    // A box over 8 x 8 cells still goes into the cells; one over 9 x 8 = 72 goes to the large
    // list.
    return static_cast<long>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kLargeCells;
}

void HostSpatialIndex::insert(std::uint32_t item, const HostBox& box) {
    if (m_cells.empty() || box.isEmpty()) return;
    ++m_count;
    if (!m_bounds.contains(box)) ++m_outside;
    // query() indexes the stamps by item without a check, so each item needs its entry before it
    // is stored.
    if (item >= m_stamp.size()) m_stamp.resize(std::max<std::size_t>(item + 1, m_stamp.size() * 2), 0);
    CellRange r = range(box);
    if (isLarge(r)) {
        m_large.push_back(item);
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) m_cells[static_cast<std::size_t>(y) * m_columns + x].push_back(item);
}

// The cells are worked out again from the box; another box would search the wrong cells and leave
// the item behind.
void HostSpatialIndex::remove(std::uint32_t item, const HostBox& box) {
    if (m_cells.empty() || box.isEmpty()) return;
    if (m_count) --m_count;
    CellRange r = range(box);
    if (isLarge(r)) {
        eraseOne(m_large, item);
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) eraseOne(m_cells[static_cast<std::size_t>(y) * m_columns + x], item);
}

void HostSpatialIndex::query(const HostBox& box, std::vector<std::uint32_t>& out) const {
    if (m_cells.empty() || box.isEmpty()) return;
    // An item is a repeat when its stamp equals this query's number. When the counter wraps to 0
    // the old stamps are wiped, as they would match again, and 0 stays the mark of an item not yet
    // given out.
    if (++m_queryStamp == 0) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0);
        m_queryStamp = 1;
    }
    auto give = [&](std::uint32_t item) {
        if (m_stamp[item] == m_queryStamp) return;
        m_stamp[item] = m_queryStamp;
        out.push_back(item);
    };
    for (std::uint32_t item : m_large) give(item);
    // A box beyond the bounds meets only the edge cells' outsiders; the
    // clamped range covers them.
    CellRange r = range(box);
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            for (std::uint32_t item : m_cells[static_cast<std::size_t>(y) * m_columns + x]) give(item);
}
