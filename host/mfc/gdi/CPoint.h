/*
 * Adds construction, comparison and arithmetic to a POINT without adding fields; plus and minus
 * return new points, while Offset changes the point itself.
 */
#pragma once
#include "host/win32/Win32Types.h"

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int x0, int y0) { x = x0; y = y0; }
    // Not explicit, so a plain POINT can be passed where a CPoint is expected.
    CPoint(const POINT& p) : POINT(p) {}
    // Packed coordinates of a mouse or context-menu message.
    explicit CPoint(LPARAM packed) { x = GET_X_LPARAM(packed); y = GET_Y_LPARAM(packed); }
    void Offset(int dx, int dy) { x += dx; y += dy; }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
    CPoint operator+(const POINT& o) const { return CPoint(x + o.x, y + o.y); }
    CPoint operator-(const POINT& o) const { return CPoint(x - o.x, y - o.y); }
};
