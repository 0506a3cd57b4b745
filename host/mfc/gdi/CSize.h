/*
 * Adds construction from two numbers or a SIZE, and comparison by both fields, to a plain SIZE.
 */
#pragma once
#include "host/win32/Win32Types.h"

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int cx0, int cy0) { cx = cx0; cy = cy0; }
    CSize(const SIZE& s) : SIZE(s) {}
    bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const SIZE& o) const { return !(*this == o); }
};
