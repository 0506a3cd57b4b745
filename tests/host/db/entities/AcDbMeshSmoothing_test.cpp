#include <gtest/gtest.h>

#include "host/db/entities/AcDbMeshSmoothing.h"

namespace {
using Face = AcDbMeshSmoothing::Face;

TEST(AcDbMeshSmoothing, AClosedCubeRoundsTowardItsLimitAndAnOpenFaceKeepsItsBorderACurve) {
    // A cube from -1 to 1: one level gives 24 quadrilaterals; a corner moves to 5/9 of the way out.
    std::vector<AcGePoint3d> cube;
    for (int i = 0; i < 8; ++i) cube.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    std::vector<Face> sides = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    AcDbMeshSmoothing::smooth(cube, sides, 1, 1000);
    EXPECT_EQ(sides.size(), 24u);
    EXPECT_EQ(cube.size(), 8u + 6u + 12u);
    EXPECT_NEAR(cube[7].x, 5.0 / 9.0, 1e-12);
    EXPECT_NEAR(cube[7].z, 5.0 / 9.0, 1e-12);

    // One open square: its corners follow the border curve's rule (3/4 itself, 1/8 each neighbour).
    std::vector<AcGePoint3d> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Face> one = {{0, 1, 2, 3}};
    AcDbMeshSmoothing::smooth(square, one, 1, 1000);
    EXPECT_EQ(one.size(), 4u);
    EXPECT_NEAR(square[0].x, 0.125, 1e-12);
    EXPECT_NEAR(square[0].y, 0.125, 1e-12);
}

TEST(AcDbMeshSmoothing, BadFacesAreLeftOutAndTheFaceLimitStopsTheLevels) {
    std::vector<AcGePoint3d> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Face> faces = {{0, 1, 2, 3}, {0, 1, 9}, {-1, 0, 1}, {0, 1}};
    AcDbMeshSmoothing::smooth(points, faces, 0, 1000);
    ASSERT_EQ(faces.size(), 1u);
    AcDbMeshSmoothing::smooth(points, faces, 4, 20);  // 4, then 16 faces; 64 would pass the limit
    EXPECT_EQ(faces.size(), 16u);
}
}  // namespace
