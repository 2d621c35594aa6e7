/*
 * Checks how orbital values on a grid become drawable lobes, in the order the data takes. A grid
 * is scanned into positive and negative point clouds, a cloud is joined into mesh segments, and
 * both results are moved into the session state with the flags that tell whether the mesh belongs
 * to the dots. Points sit on a regular lattice with known steps, so the expected coordinates can
 * be compared with plain equality.
 */
#include "mogrid/LobeExtraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vexel {
namespace {

// Points of a lobe at lattice nodes (in steps of gr from the origin).
PointCloud LatticePoints(const std::vector<std::array<int, 3>>& nodes, double gr) {
    PointCloud p;
    for (const auto& n : nodes) {
        p.X.push_back(n[0] * gr);
        p.Y.push_back(n[1] * gr);
        p.Z.push_back(n[2] * gr);
    }
    return p;
}

// The positive band runs from iso to iso + thick, the negative band is its mirror image, and the
// end points belong to neither. With iso 0.03 and thick 0.012 a value of 0.035 is positive, while
// 0.03 gives no point. A negative iso makes the bands overlap: for -0.01 and 0.02 both run from
// -0.01 to 0.01, so 0.0 lies in both and counts as positive.
TEST(LobeScan, BandsAreStrictAndANodeInBothIsPositive) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double value, iso, thick;
        int lobe;  // 1 positive, -1 negative, 0 none
    };
    // The upper bounds are written as sums so that they carry the rounding of that addition, which
    // a literal 0.042 need not share. With thickness -0.01 the value 0.029 lies between the
    // swapped bounds 0.02 and 0.03, so it would give a point if the bounds were put in order
    // first.
    const std::vector<Case> cases = {
        {"inside the positive band", 0.035, 0.03, 0.012, 1},
        {"at the isosurface value", 0.03, 0.03, 0.012, 0},
        {"at the upper bound", 0.03 + 0.012, 0.03, 0.012, 0},
        {"inside the negative band", -0.035, 0.03, 0.012, -1},
        {"at minus the isosurface value", -0.03, 0.03, 0.012, 0},
        {"at minus the upper bound", -(0.03 + 0.012), 0.03, 0.012, 0},
        {"thickness 0", 0.03, 0.03, 0.0, 0},
        {"negative thickness", 0.029, 0.03, -0.01, 0},
        {"bands overlapping around 0", 0.0, -0.01, 0.02, 1},
        {"negative side of the overlap", -0.005, -0.01, 0.02, 1},
        {"NaN", nan, 0.03, 0.012, 0},
        {"infinity", std::numeric_limits<double>::infinity(), 0.03, 0.012, 0},
    };
    const GridFrame f = EngineFrame(1, 1, 1, 0.5, -1.0, 2.0, 0.25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lobes l = ScanLobes({c.value}, f, c.iso, c.thick, {});
        EXPECT_EQ(l.positive.Count(), c.lobe == 1 ? 1 : 0);
        EXPECT_EQ(l.negative.Count(), c.lobe == -1 ? 1 : 0);
    }
}

TEST(LobeScan, PointsStandInScanOrderAtTheirNodesAndThePumpRunsOncePerSlab) {
    // The arguments are the node counts along x, y and z, the origin, and the step. A step of
    // 0.125 is exact in binary, so node coordinates need no tolerance.
    const GridFrame f = EngineFrame(3, 2, 2, -1.0, 0.5, 2.0, 0.125);
    // Values x outermost: node (i, j, k) at 4 i + 2 j + k.
    std::vector<double> grid(12, 0.0);
    grid[1] = 0.04;    // (0, 0, 1) positive
    grid[4] = -0.04;   // (1, 0, 0) negative
    grid[7] = 0.035;   // (1, 1, 1) positive
    grid[10] = -0.05;  // (2, 1, 0) outside the band
    grid[11] = -0.031; // (2, 1, 1) negative
    int pumps = 0;
    const Lobes l = ScanLobes(grid, f, 0.03, 0.012, [&] { ++pumps; });
    // The pump follows the x axis: three slabs of four nodes give three calls, whatever the number
    // of points found.
    EXPECT_EQ(pumps, 3);
    EXPECT_EQ(l.positive.X, (std::vector<double>{-1.0, -1.0 + 0.125}));
    EXPECT_EQ(l.positive.Y, (std::vector<double>{0.5, 0.5 + 0.125}));
    EXPECT_EQ(l.positive.Z, (std::vector<double>{2.0 + 0.125, 2.0 + 0.125}));
    EXPECT_EQ(l.negative.X, (std::vector<double>{-1.0 + 0.125, -1.0 + 0.125 * 2}));
    EXPECT_EQ(l.negative.Z, (std::vector<double>{2.0, 2.0 + 0.125}));
    // A grid that its frame does not describe, or one without nodes, gives no points.
    EXPECT_EQ(ScanLobes(std::vector<double>(11, 0.035), f, 0.03, 0.012, {}).positive.Count(), 0);
    // Zero nodes agree in size with the empty grid, so a size comparison alone does not stop this
    // case.
    EXPECT_EQ(ScanLobes({}, EngineFrame(0, 2, 2, 0, 0, 0, 0.1), 0.03, 0.012, {}).positive.Count(), 0);
}

TEST(LobeMeshing, JoinsStrictlyBetweenTheSquaredBoundsOfTheCriterion) {
    const double gr = 0.125;
    struct Case {
        const char* name;
        std::array<int, 3> offset;  // lattice steps from the first point
        int32_t criterion;
        bool joined;
    };
    const std::vector<Case> cases = {
        {"face neighbour", {1, 0, 0}, 25, false},
        {"edge diagonal", {1, 1, 0}, 25, false},
        {"body diagonal, criterion 20", {1, 1, 1}, 20, true},
        {"body diagonal, criterion 30", {-1, 1, -1}, 30, true},
        {"two steps at criterion 20: on the bound", {2, 0, 0}, 20, false},
        {"two steps at criterion 21", {0, 2, 0}, 21, true},
        {"three steps at criterion 30: on the bound", {0, 0, 3}, 30, false},
        {"(2, 1, 1) at criterion 25", {2, 1, 1}, 25, true},
        {"(2, 2, 1) at criterion 30: on the bound", {2, 2, 1}, 30, false},
        {"(2, 2, 2) beyond every criterion", {2, 2, 2}, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointCloud p = LatticePoints({{4, 4, 4}, {4 + c.offset[0], 4 + c.offset[1], 4 + c.offset[2]}}, gr);
        MeshRows mesh;
        ASSERT_TRUE(LobeMesh(p, gr, c.criterion, mesh));
        // A mesh without segments still counts as success; the return value turns false for the
        // cap.
        EXPECT_EQ(mesh.Count(), c.joined ? 1 : 0);
    }
}

TEST(LobeMeshing, APairOnTheLowerBoundIsNotJoined) {
    // At GR 0.5 the lower bound 1.7 GR is the coordinate itself: the squared distance equals
    // the squared bound exactly.
    const PointCloud p = LatticePoints({{0, 0, 0}}, 0.5);
    PointCloud q = p;
    q.X.push_back(0.5 * 1.7);
    q.Y.push_back(0);
    q.Z.push_back(0);
    MeshRows mesh;
    ASSERT_TRUE(LobeMesh(q, 0.5, 25, mesh));
    EXPECT_EQ(mesh.Count(), 0);
}

TEST(LobeMeshing, SegmentsRunFromTheEarlierPointAndEndAtTheExactCoordinates) {
    // Neither 1/3 nor the shift of 0.1 is exact in binary, so the equalities below need segment
    // ends copied from the cloud, not rebuilt from lattice steps.
    const double gr = 1.0 / 3.0;
    PointCloud p = LatticePoints({{0, 0, 0}, {5, 5, 5}, {1, 1, 1}, {2, 0, 0}}, gr);
    for (double& x : p.X) x += 0.1;
    MeshRows mesh;
    ASSERT_TRUE(LobeMesh(p, gr, 25, mesh));
    // (0, 2), (0, 3), (2, 3): body diagonal, two steps, (1, 1, 1) from (2, 0, 0).
    ASSERT_EQ(mesh.Count(), 3);
    // Row 0 holds the starts and row 1 the ends, one entry per segment. Point 1 at (5, 5, 5) is
    // too far from the others to appear in either.
    EXPECT_EQ(mesh.X[0], (std::vector<double>{p.X[0], p.X[0], p.X[2]}));
    EXPECT_EQ(mesh.X[1], (std::vector<double>{p.X[2], p.X[3], p.X[3]}));
    EXPECT_EQ(mesh.Z[1], (std::vector<double>{p.Z[2], p.Z[3], p.Z[3]}));
}

TEST(LobeMeshing, AMeshOverTheCapIsNotBuilt) {
    // A cube of 3 x 3 x 3 points: 8 body diagonals of cells alone.
    std::vector<std::array<int, 3>> nodes;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) nodes.push_back({i, j, k});
    const PointCloud p = LatticePoints(nodes, 0.2);
    MeshRows all;
    ASSERT_TRUE(LobeMesh(p, 0.2, 25, all));
    const size_t count = static_cast<size_t>(all.Count());
    MeshRows mesh;
    EXPECT_TRUE(LobeMesh(p, 0.2, 25, mesh, count));
    EXPECT_EQ(mesh.Count(), all.Count());
    // A cap equal to the count is still allowed, one less is not. The mesh holds the rows of the
    // successful call before, so the refusal has to empty it.
    EXPECT_FALSE(LobeMesh(p, 0.2, 25, mesh, count - 1));
    EXPECT_EQ(mesh.Count(), 0);
}

TEST(LobePublishing, DotsSetTheReadyFlagAndLeaveTheMeshMarkedStale) {
    SessionState s;
    s.MOPosMeshX[0] = {7.0};
    s.MOPosMeshCount = 1;
    s.ShowMOMesh = true;
    s.MOMeshOfDots = true;
    Lobes l;
    l.positive = LatticePoints({{1, 2, 3}}, 1.0);
    l.negative = LatticePoints({{4, 5, 6}, {7, 8, 9}}, 1.0);
    PublishLobeDots(s, std::move(l));
    EXPECT_TRUE(s.MOLobesReady);
    EXPECT_EQ(s.MOPosDotX, (std::vector<double>{1}));
    EXPECT_EQ(s.MONegDotZ, (std::vector<double>{6, 9}));
    EXPECT_EQ(s.MOPosMeshCount, 1);
    EXPECT_EQ(s.MOPosMeshX[0], (std::vector<double>{7.0}));
    EXPECT_TRUE(s.ShowMOMesh);
    // The old mesh and its visibility stay as they were, so this flag alone tells that the mesh
    // was made from other dots.
    EXPECT_FALSE(s.MOMeshOfDots);

    MeshRows pos, neg;
    pos.X = {std::vector<double>{1, 2}, std::vector<double>{3, 4}};
    pos.Y = pos.Z = pos.X;
    s.ShowMOMesh = false;
    // The negative mesh has no rows and must arrive as a count of 0, not as an error. Publishing a
    // mesh also switches its display back on.
    PublishLobeMesh(s, std::move(pos), std::move(neg));
    EXPECT_EQ(s.MOPosMeshCount, 2);
    EXPECT_EQ(s.MONegMeshCount, 0);
    EXPECT_EQ(s.MOPosMeshX[1], (std::vector<double>{3, 4}));
    EXPECT_TRUE(s.MONegMeshX[0].empty());
    EXPECT_TRUE(s.ShowMOMesh);
    EXPECT_TRUE(s.MOMeshOfDots);
}

}  // namespace
}  // namespace vexel
