#pragma once
#include <vector>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/filers/AcDbFieldTags.h"
#include "host/ge/AcGePoint3d.h"

// A subdivision mesh: vertices, faces as lists of vertex indices, and the
// edges given a crease, at a level of smoothing. Its record is kept as read;
// the getters read its fields. It draws its faces' edges as smoothed (creases
// are not kept sharp).
class AcDbSubDMesh : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbSubDMesh)
public:
    struct Edge {
        Adesk::Int32 start = 0, end = 0;  // vertex indices
        double crease = 0.0;              // -1: always sharp
    };

    Adesk::Int32 subDLevel() const;  // how often it is smoothed
    Acad::ErrorStatus setSubDLevel(Adesk::Int32 level);
    std::vector<AcGePoint3d> vertices() const;
    // Each face's vertex indices, in order; an index outside the vertices is
    // kept as the record has it.
    std::vector<std::vector<Adesk::Int32>> faces() const;
    std::vector<Edge> edges() const;

protected:
    bool subWorldDraw(AcGiWorldDraw* wd) override;

    ACDB_DECLARE_FIELD_TAGS()
};
