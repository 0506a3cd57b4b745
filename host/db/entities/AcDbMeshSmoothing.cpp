/*
 * Refines a polygon mesh by repeated Catmull-Clark subdivision. smooth drops unusable faces once,
 * then calls oneLevel until the levels are done or the next one would exceed the face limit. Each
 * pass derives face points, then edge points, then moved vertices, all from the old positions, and
 * swaps the new mesh in at its end. The next pass therefore starts from a complete mesh made only
 * of quadrilaterals.
 */
#include "host/db/entities/AcDbMeshSmoothing.h"

#include <algorithm>
#include <unordered_map>

namespace {
AcGePoint3d scaled(const AcGePoint3d& p, double s) { return AcGePoint3d(p.x * s, p.y * s, p.z * s); }
AcGePoint3d sum(const AcGePoint3d& a, const AcGePoint3d& b) { return AcGePoint3d(a.x + b.x, a.y + b.y, a.z + b.z); }
}  // namespace

void AcDbMeshSmoothing::smooth(std::vector<AcGePoint3d>& vertices, std::vector<Face>& faces, int levels,
                               std::size_t maxFaces) {
    // Signed and wider than an index, so the range test below also compares negative indices
    // correctly.
    const auto count = static_cast<std::int64_t>(vertices.size());
    // Filtering once is enough, since oneLevel only builds faces from indices it has created or
    // kept. It happens even when levels is 0.
    faces.erase(std::remove_if(faces.begin(), faces.end(),
                               [count](const Face& f) {
                                   return f.size() < 3 || std::any_of(f.begin(), f.end(), [count](std::int32_t i) {
                                              return i < 0 || i >= count;
                                          });
                               }),
                faces.end());
    for (int level = 0; level < levels; ++level) {
        // Every corner of a face yields one quadrilateral, so the sum of the face sizes is the
        // next level's face count. A cube gives 6 * 4 = 24, then 24 * 4 = 96; with maxFaces 50 it
        // stops after the first level and keeps that result.
        std::size_t next = 0;
        for (const Face& f : faces) next += f.size();
        if (next > maxFaces || next == 0) return;
        oneLevel(vertices, faces);
    }
}

void AcDbMeshSmoothing::oneLevel(std::vector<AcGePoint3d>& vertices, std::vector<Face>& faces) {
    const std::size_t vertexCount = vertices.size();
    struct Edge {
        std::int32_t a, b;
        // One entry per use by a face; exactly two means an inner edge, and another count is
        // treated as border.
        std::vector<std::uint32_t> faces;
    };
    std::vector<Edge> edges;
    std::unordered_map<std::uint64_t, std::uint32_t> edgeOf;
    auto key = [](std::int32_t a, std::int32_t b) {
        // The smaller index goes in the high half, so neighbouring faces that run along an edge in
        // opposite directions find the same entry: 7 to 3 and 3 to 7 both give 3 above, 7 below.
        return (std::uint64_t(std::uint32_t(std::min(a, b))) << 32) | std::uint32_t(std::max(a, b));
    };
    std::vector<std::vector<std::uint32_t>> faceEdges(faces.size());
    std::vector<AcGePoint3d> facePoints(faces.size());
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        const Face& face = faces[f];
        AcGePoint3d centre(0, 0, 0);
        for (std::size_t i = 0; i < face.size(); ++i) {
            centre = sum(centre, vertices[face[i]]);
            const std::int32_t a = face[i], b = face[(i + 1) % face.size()];
            // The value offered is the index a new edge will get, so the push_back must follow at
            // once when the key was added.
            auto [it, added] = edgeOf.emplace(key(a, b), static_cast<std::uint32_t>(edges.size()));
            if (added) edges.push_back({a, b, {}});
            edges[it->second].faces.push_back(f);
            // Entry i is the edge from corner i to corner i + 1; the quadrilaterals below rely on
            // that order.
            faceEdges[f].push_back(it->second);
        }
        facePoints[f] = scaled(centre, 1.0 / static_cast<double>(face.size()));
    }
    std::vector<AcGePoint3d> edgePoints(edges.size());
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const Edge& edge = edges[e];
        const AcGePoint3d ends = sum(vertices[edge.a], vertices[edge.b]);
        // An inner edge's point averages its two ends and the two face points; a border edge keeps
        // its plain midpoint.
        edgePoints[e] = edge.faces.size() == 2
                            ? scaled(sum(ends, sum(facePoints[edge.faces[0]], facePoints[edge.faces[1]])), 0.25)
                            : scaled(ends, 0.5);
    }
    // Each vertex from the faces and edges around it; on a border, from its border neighbours only.
    std::vector<AcGePoint3d> faceSum(vertexCount, AcGePoint3d(0, 0, 0)), edgeSum(vertexCount, AcGePoint3d(0, 0, 0)),
        borderSum(vertexCount, AcGePoint3d(0, 0, 0));
    std::vector<int> faceCount(vertexCount, 0), edgeCount(vertexCount, 0), borderCount(vertexCount, 0);
    for (std::uint32_t f = 0; f < faces.size(); ++f)
        for (std::int32_t v : faces[f]) {
            faceSum[v] = sum(faceSum[v], facePoints[f]);
            ++faceCount[v];
        }
    for (const Edge& edge : edges) {
        const AcGePoint3d middle = scaled(sum(vertices[edge.a], vertices[edge.b]), 0.5);
        for (std::int32_t v : {edge.a, edge.b}) {
            edgeSum[v] = sum(edgeSum[v], middle);
            ++edgeCount[v];
            if (edge.faces.size() != 2) {
                borderSum[v] = sum(borderSum[v], vertices[v == edge.a ? edge.b : edge.a]);
                ++borderCount[v];
            }
        }
    }
    // Starts as a copy, so vertices that no rule moves keep their place, while the rules go on
    // reading unmoved neighbours from vertices.
    std::vector<AcGePoint3d> next(vertices);
    for (std::size_t v = 0; v < vertexCount; ++v) {
        // A vertex no face uses has nothing to average, and its zero count must not reach the
        // division below.
        if (faceCount[v] == 0) continue;
        const AcGePoint3d& p = vertices[v];
        if (borderCount[v] == 2) {
            // Three quarters of itself and an eighth of each border neighbour: at height 4 between
            // neighbours at height 0 it drops to 3.
            next[v] = sum(scaled(p, 0.75), scaled(borderSum[v], 0.125));
        } else if (borderCount[v] == 0 && edgeCount[v] == faceCount[v]) {
            // The new place is (f + 2r + (n - 3)p) / n, with f the mean face point and r the mean
            // edge midpoint. For the corner (1, 1, 1) of a cube centred on the origin, n is 3, f
            // is 1/3 and r is 2/3 in each coordinate, giving 5/9.
            const double n = faceCount[v];
            const AcGePoint3d f = scaled(faceSum[v], 1.0 / n), r = scaled(edgeSum[v], 1.0 / n);
            next[v] = scaled(sum(sum(f, scaled(r, 2.0)), scaled(p, n - 3.0)), 1.0 / n);
        }  // a corner or a vertex where the surface is not a manifold stays put
    }
    // New points go behind the old vertices, face points first and edge points next, so the old
    // indices stay valid in the new faces.
    const auto faceBase = static_cast<std::int32_t>(next.size());
    next.insert(next.end(), facePoints.begin(), facePoints.end());
    const auto edgeBase = static_cast<std::int32_t>(next.size());
    next.insert(next.end(), edgePoints.begin(), edgePoints.end());
    std::vector<Face> quads;
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        const Face& face = faces[f];
        const std::size_t k = face.size();
        for (std::size_t i = 0; i < k; ++i) {
            const std::int32_t after = edgeBase + static_cast<std::int32_t>(faceEdges[f][i]);
            // Adding k before the subtraction keeps the unsigned index from wrapping: corner 0 of
            // a four-sided face takes edge 3.
            const std::int32_t before = edgeBase + static_cast<std::int32_t>(faceEdges[f][(i + k - 1) % k]);
            // Corner, following edge, face point, preceding edge: this order keeps the winding of
            // the face being cut.
            quads.push_back({face[i], after, faceBase + static_cast<std::int32_t>(f), before});
        }
    }
    vertices.swap(next);
    faces.swap(quads);
}
