#pragma once
#include <cstddef>
#include <vector>

#include "host/app/window/HostLineCollector.h"

// Lines as a view sees them from far: each end moved to the centre of the
// square cell, `cell` drawing units wide, that it falls in, and lines that
// then coincide (the same cells, either way round, colour and weight) kept
// once, in the order they first came. A view whose pixels are at least half
// a cell wide shows the result within a pixel of the lines themselves.
// False (and `out` left empty) when the cells are too small to count across
// the lines' extent, or when merging would keep more than `most` lines.
bool mergeAtPixel(const std::vector<HostViewLine>& lines, double cell, std::size_t most,
                  std::vector<HostViewLine>& out);
