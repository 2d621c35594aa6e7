// Meshes of balls and bond cylinders: closed, on the surface, with normals that light them right.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "app/SolidMesh.h"

namespace vexel {
namespace {

using Key = std::tuple<long, long, long>;
Key At(const SolidVertex& v) { return {std::lround(v.x * 1e4), std::lround(v.y * 1e4), std::lround(v.z * 1e4)}; }

// Every edge of a closed surface, taken by position (the seam repeats its vertices), lies in two
// triangles, and no triangle is degenerate.
void ExpectClosed(const SolidMesh& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Key k[3] = {At(mesh.vertices[mesh.indices[t]]), At(mesh.vertices[mesh.indices[t + 1]]),
                          At(mesh.vertices[mesh.indices[t + 2]])};
        ASSERT_TRUE(k[0] != k[1] && k[1] != k[2] && k[0] != k[2]) << "degenerate triangle " << t / 3;
        for (int e = 0; e < 3; ++e) ++edges[std::minmax(k[e], k[(e + 1) % 3])];
    }
    for (const auto& [edge, count] : edges) ASSERT_EQ(count, 2);
}

TEST(SolidMesh, SpheresAreClosedOnTheirSurfaceAndSizedAsEstimated) {
    for (auto [slices, stacks] : {std::pair{3, 2}, {6, 4}, {16, 16}, {15, 7}}) {
        const double r = 0.7;
        const SolidInstance s{{r, 0, 0, 0, 0, r, 0, 0, 0, 0, r, 0, 1, -2, 3, 1}, {1, 0, 0, 1}, slices, stacks};
        SolidMesh mesh;
        AppendSolid(mesh, s);
        size_t v = 0, i = 0;
        SolidMeshSize(s, v, i);
        EXPECT_EQ(mesh.vertices.size(), v);
        EXPECT_EQ(mesh.indices.size(), i);
        ExpectClosed(mesh);
        for (const SolidVertex& p : mesh.vertices) {
            const double dx = p.x - 1, dy = p.y + 2, dz = p.z - 3;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), r, 1e-5);
            // outward unit normals
            EXPECT_NEAR(p.nx * dx + p.ny * dy + p.nz * dz, r, 1e-5);
            EXPECT_EQ(p.r, 255);
            EXPECT_EQ(p.g, 0);
        }
    }
}

TEST(SolidMesh, BondCylinderNormalsStayPerpendicularToAStretchedAxis) {
    // radius 0.2, length 3, turned 90 degrees about y: the axis runs along +x from (1, 1, 1)
    const double br = 0.2, h = 3;
    const SolidInstance s{{0, 0, -br, 0, 0, br, 0, 0, h, 0, 0, 0, 1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, 8, 0};
    SolidMesh mesh;
    AppendSolid(mesh, s);
    size_t v = 0, i = 0;
    SolidMeshSize(s, v, i);
    EXPECT_EQ(mesh.vertices.size(), v);
    EXPECT_EQ(mesh.indices.size(), i);
    for (const SolidVertex& p : mesh.vertices) {
        EXPECT_NEAR(std::hypot(p.y - 1, p.z - 1), br, 1e-6);
        EXPECT_TRUE(std::abs(p.x - 1) < 1e-6 || std::abs(p.x - 4) < 1e-6);
        EXPECT_NEAR(p.nx, 0, 1e-6);
        EXPECT_NEAR(std::hypot(p.ny, p.nz), 1, 1e-6);
        EXPECT_NEAR(p.ny * (p.y - 1) + p.nz * (p.z - 1), br, 1e-6);
    }
}

// Seen from outside, every triangle runs counter-clockwise (OpenGL's front face), so a view
// that leaves out back faces keeps the outer surface of balls and bonds alike.
TEST(SolidMesh, TrianglesFaceOutwardOnBallsAndBonds) {
    const double r = 0.5, h = 2;
    const struct {
        const char* what;
        SolidInstance s;
    } cases[] = {
        {"ball 6x4", {{r, 0, 0, 0, 0, r, 0, 0, 0, 0, r, 0, 0, 0, 0, 1}, {1, 1, 1, 1}, 6, 4}},
        {"ball 16x16", {{r, 0, 0, 0, 0, r, 0, 0, 0, 0, r, 0, 0, 0, 0, 1}, {1, 1, 1, 1}, 16, 16}},
        {"bond 6", {{r, 0, 0, 0, 0, r, 0, 0, 0, 0, h, 0, 0, 0, 0, 1}, {1, 1, 1, 1}, 6, 0}},
        {"bond 16", {{r, 0, 0, 0, 0, r, 0, 0, 0, 0, h, 0, 0, 0, 0, 1}, {1, 1, 1, 1}, 16, 0}},
    };
    for (const auto& c : cases) {
        SolidMesh mesh;
        AppendSolid(mesh, c.s);
        const bool bond = c.s.stacks == 0;
        int inward = 0;
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const SolidVertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                              &d = mesh.vertices[mesh.indices[t + 2]];
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
            const double vx = d.x - a.x, vy = d.y - a.y, vz = d.z - a.z;
            const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            // outward: from the centre of a ball, from the axis of a bond
            const double cx = (a.x + b.x + d.x) / 3, cy = (a.y + b.y + d.y) / 3, cz = bond ? 0 : (a.z + b.z + d.z) / 3;
            inward += nx * cx + ny * cy + nz * cz <= 0;
        }
        EXPECT_EQ(inward, 0) << c.what;
    }
}

TEST(SolidMesh, FacetsFollowThePixelSizeAndNeverRise) {
    struct Case {
        double pixels;
        int slices, stacks, wantSlices, wantStacks;
    };
    for (const Case& c : {Case{0, 16, 16, 16, 16}, Case{-1, 16, 16, 16, 16}, Case{NAN, 16, 16, 16, 16},
                          Case{1, 16, 16, 6, 4}, Case{3, 16, 16, 10, 6}, Case{4.9, 16, 16, 16, 16},
                          Case{100, 16, 16, 16, 16}, Case{1e300, 24, 24, 24, 24}, Case{1, 6, 3, 6, 3}})
    {
        int slices = c.slices, stacks = c.stacks;
        ReduceFacets(c.pixels, slices, stacks);
        EXPECT_EQ(slices, c.wantSlices) << c.pixels;
        EXPECT_EQ(stacks, c.wantStacks) << c.pixels;
    }
}

// Only solids alike in every field are drawn once: a copy at the same place with the same size,
// facets and colour adds nothing, one that differs in any of them is kept, in the given order.
TEST(SolidMesh, DistinctSolidsDropOnlyExactCopies) {
    const SolidInstance ball{{0.5, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1}, {1, 0, 0, 1}, 16, 16};
    auto changed = [&](auto change) {
        SolidInstance s = ball;
        change(s);
        return s;
    };
    const std::vector<std::pair<const char*, SolidInstance>> others = {
        {"moved", changed([](SolidInstance& s) { s.matrix[12] = 1e-6; })},
        {"larger", changed([](SolidInstance& s) { s.matrix[0] = s.matrix[5] = s.matrix[10] = 0.6; })},
        {"other colour", changed([](SolidInstance& s) { s.rgba[2] = 1; })},
        {"fewer slices", changed([](SolidInstance& s) { s.slices = 8; })},
        {"fewer stacks", changed([](SolidInstance& s) { s.stacks = 8; })},
        {"a cylinder", changed([](SolidInstance& s) { s.stacks = 0; })},
    };
    for (const auto& [name, other] : others) {
        SCOPED_TRACE(name);
        const std::vector<SolidInstance> solids = {ball, ball, other, ball, other, ball};
        const std::vector<const SolidInstance*> distinct = DistinctSolids(solids);
        EXPECT_EQ(distinct, (std::vector<const SolidInstance*>{&solids[0], &solids[2]}));
    }
    const std::vector<SolidInstance> copies(10000, ball);
    EXPECT_EQ(DistinctSolids(copies).size(), 1u);
    EXPECT_TRUE(DistinctSolids({}).empty());
}

}  // namespace
}  // namespace vexel
