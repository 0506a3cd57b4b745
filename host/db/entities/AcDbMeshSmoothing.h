#pragma once
#include <cstdint>
#include <vector>

#include "host/ge/AcGePoint3d.h"

// A subdivision mesh's shape at a level of smoothing: each level cuts every
// face into quadrilaterals and moves the points toward the limit surface
// (Catmull and Clark's rules; an open border is smoothed as a curve). Faces
// naming vertices the mesh lacks, or fewer than three, are left out.
class AcDbMeshSmoothing {
public:
    using Face = std::vector<std::int32_t>;

    // Smooths `levels` times, fewer when the next level would pass
    // maxFaces faces.
    static void smooth(std::vector<AcGePoint3d>& vertices, std::vector<Face>& faces, int levels, std::size_t maxFaces);

private:
    static void oneLevel(std::vector<AcGePoint3d>& vertices, std::vector<Face>& faces);
};
