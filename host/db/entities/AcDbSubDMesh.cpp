/*
 * Reads a mesh's level, vertices, faces and edges out of its tag record on demand and draws the
 * smoothed faces as a shell. A getter finds its count tag first and takes the items behind it;
 * nothing is cached, so a changed record shows in the next call. Drawing smooths copies of the
 * vertices and faces and leaves the record as it was.
 */
#include "host/db/entities/AcDbSubDMesh.h"

#include <algorithm>

#include "host/db/entities/AcDbMeshSmoothing.h"
#include "host/db/entities/AcDbProxyGraphics.h"
#include "host/gi/AcGiWorldDraw.h"
#include "host/gi/AcGiWorldGeometry.h"
#include "host/db/filers/AcDbDwgFiler.h"
#include "host/rx/AcRxClass.h"

ACDB_DEFINE_MEMBERS(AcDbSubDMesh, AcDbEntity, "MESH")
ACDB_DEFINE_ENTITY_FIELD_TAGS(AcDbSubDMesh, AcDbEntity, "AcDbSubDMesh")

namespace {
// The fields the getters read, by subclass part and group code: each list
// follows its count.
constexpr AcDbDxfField kLevel{"AcDbSubDMesh", 91};
constexpr AcDbDxfField kVertexCount{"AcDbSubDMesh", 92};
constexpr AcDbDxfField kVertex{"AcDbSubDMesh", 10};
constexpr AcDbDxfField kFaceListSize{"AcDbSubDMesh", 93};
constexpr AcDbDxfField kEdgeCount{"AcDbSubDMesh", 94};
constexpr AcDbDxfField kCreaseCount{"AcDbSubDMesh", 95};
constexpr AcDbDxfField kCrease{"AcDbSubDMesh", 140};
// The items of the face and edge lists.
constexpr int kListItem = 90;
// Smoothing stops at this level, or before a level of more faces than this.
constexpr Adesk::Int32 kMaxLevel = 4;
constexpr std::size_t kMaxFaces = 200'000;

// The n values of code kListItem after the first tag of count (fewer when the record ends first).
std::vector<std::int64_t> listAfter(const AcDbFieldTags& fields, const AcDbDxfField& count, std::size_t n) {
    std::vector<std::int64_t> out;
    const std::size_t at = fields.indexOf(count);
    if (at == AcDbFieldTags::npos) return out;
    const AcDbTagList& tags = fields.tags();
    for (std::size_t i = at + 1; i < tags.size() && out.size() < n; ++i) {
        AcDbTagList::Tag t = tags.at(i);
        // The face and edge lists both use code 90, so only their place behind a count tells them
        // apart. Any other code ends the list, which keeps a count that is too large from reading
        // on into the next one.
        if (t.code != kListItem) break;
        out.push_back(t.integer);
    }
    return out;
}

std::size_t countOf(const AcDbFieldTags& fields, const AcDbDxfField& count) {
    const std::int64_t n = fields.integer(count);
    // A negative count would become a huge size in the cast, so it is taken as zero.
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}
}  // namespace

Adesk::Int32 AcDbSubDMesh::subDLevel() const { return static_cast<Adesk::Int32>(m_fields.integer(kLevel)); }

Acad::ErrorStatus AcDbSubDMesh::setSubDLevel(Adesk::Int32 level) {
    if (Acad::ErrorStatus es = checkWrite(); es != Acad::eOk) return es;
    if (level < 0) return Acad::eInvalidInput;
    // There is no upper limit here: level 9 is stored as 9, and only drawing cuts it to 4.
    return m_fields.setInteger(m_fields.indexOf(kLevel), level) ? Acad::eOk : Acad::eNotApplicable;
}

std::vector<AcGePoint3d> AcDbSubDMesh::vertices() const {
    std::vector<AcGePoint3d> out;
    const std::size_t n = countOf(m_fields, kVertexCount);
    for (const AcDbTagList::Tag& t : m_fields.all(kVertex, &kVertexCount)) {
        // The count caps the points taken; a record with fewer points than it claims gives a
        // shorter vector.
        if (out.size() == n) break;
        out.push_back(t.point);
    }
    return out;
}

std::vector<std::vector<Adesk::Int32>> AcDbSubDMesh::faces() const {
    std::vector<std::vector<Adesk::Int32>> out;
    // Each face: its vertex count, then its indices.
    const std::vector<std::int64_t> list = listAfter(m_fields, kFaceListSize, countOf(m_fields, kFaceListSize));
    // The count of code 93 is the length of this flat list, not the number of faces: 3 0 1 2 4 0 2
    // 3 4 has length 9 and gives a triangle and a quad.
    for (std::size_t i = 0; i < list.size();) {
        const std::int64_t n = list[i++];
        // A size that is not positive, or larger than what remains, ends the walk, since the start
        // of the next face can no longer be known. The faces before it are kept.
        if (n <= 0 || static_cast<std::size_t>(n) > list.size() - i) break;
        std::vector<Adesk::Int32> face;
        for (std::int64_t k = 0; k < n; ++k) face.push_back(static_cast<Adesk::Int32>(list[i++]));
        out.push_back(std::move(face));
    }
    return out;
}

std::vector<AcDbSubDMesh::Edge> AcDbSubDMesh::edges() const {
    std::vector<Edge> out;
    // The count is of edges and an edge takes two items, so 3 edges ask for 6.
    const std::vector<std::int64_t> list = listAfter(m_fields, kEdgeCount, 2 * countOf(m_fields, kEdgeCount));
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        Edge e;
        e.start = static_cast<Adesk::Int32>(list[i]);
        e.end = static_cast<Adesk::Int32>(list[i + 1]);
        out.push_back(e);
    }
    // Creases belong to edges by position, the first to edge 0. Edges beyond the last crease keep
    // 0.0, and surplus creases are dropped.
    std::size_t k = 0;
    for (const AcDbTagList::Tag& t : m_fields.all(kCrease, &kCreaseCount))
        if (k < out.size()) out[k++].crease = t.real;
    return out;
}

// The faces' edges at the mesh's level of smoothing; a record without
// faces shows the graphics it saved.
bool AcDbSubDMesh::subWorldDraw(AcGiWorldDraw* wd) {
    std::vector<AcGePoint3d> points = vertices();
    std::vector<AcDbMeshSmoothing::Face> shape = faces();
    AcDbMeshSmoothing::smooth(points, shape, std::clamp<Adesk::Int32>(subDLevel(), 0, kMaxLevel), kMaxFaces);
    if (shape.empty()) {
        AcDbProxyGraphics(savedGraphics()).draw(wd);
        return true;
    }
    std::vector<std::int32_t> list;
    for (const AcDbMeshSmoothing::Face& face : shape) {
        // The shell takes the same flat form as the record: a face's vertex count, then its
        // indices.
        list.push_back(static_cast<std::int32_t>(face.size()));
        list.insert(list.end(), face.begin(), face.end());
    }
    wd->geometry().shell(static_cast<std::uint32_t>(points.size()), points.data(), static_cast<std::uint32_t>(list.size()),
                         list.data());
    return true;
}
