// Marching cubes: closed surfaces at the level, no triangles without a crossing, the metaball grid.
#include "app/MarchingCubes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace vexel {
namespace {

using Field = std::function<float(float, float, float)>;

// The triangles of a field sampled on an n-grid over the cube -1..1.
std::vector<McTriangle> Surface(const Field& f, int n, float level = 1.0f) {
    std::vector<McTriangle> out;
    auto place = [n](int i, int j, int k) {
        return TGLCoord{float(2.0 * i / n - 1), float(2.0 * j / n - 1), float(1 - 2.0 * k / n)};
    };
    const int off[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                std::array<TGLCoord, 8> p;
                std::array<float, 8> v;
                for (int m = 0; m < 8; ++m) {
                    p[m] = place(i + off[m][0], j + off[m][1], k + off[m][2]);
                    v[m] = f(p[m].X, p[m].Y, p[m].Z);
                }
                CreateCubeTriangles(level, p, v, out);
            }
    return out;
}

// Welds vertices closer than a tolerance (neighbouring cubes compute a shared crossing from
// opposite ends of the edge, so the two results may differ in the last bit).
class Welder {
public:
    int Id(const TGLCoord& p) {
        const auto key = Cell(p);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    auto it = cells_.find({std::get<0>(key) + dx, std::get<1>(key) + dy, std::get<2>(key) + dz});
                    if (it == cells_.end()) continue;
                    for (int id : it->second) {
                        const TGLCoord& q = points_[id];
                        if (std::fabs(q.X - p.X) < 1e-5f && std::fabs(q.Y - p.Y) < 1e-5f && std::fabs(q.Z - p.Z) < 1e-5f)
                            return id;
                    }
                }
        points_.push_back(p);
        cells_[key].push_back(int(points_.size() - 1));
        return int(points_.size() - 1);
    }

private:
    using Key = std::tuple<long, long, long>;
    static Key Cell(const TGLCoord& p) {
        return {std::lround(p.X * 1e3), std::lround(p.Y * 1e3), std::lround(p.Z * 1e3)};
    }
    std::vector<TGLCoord> points_;
    std::map<Key, std::vector<int>> cells_;
};

struct EdgeUse {
    int undirected = 0;
    int forward = 0;  // uses from the lower to the higher vertex id
};

// Every edge of the mesh is shared by exactly two triangles that run along it in opposite
// directions; triangles collapsed to a point or a line do not count as faults of the mesh.
void ExpectClosed(const std::vector<McTriangle>& tris) {
    Welder w;
    std::map<std::pair<int, int>, EdgeUse> edges;
    for (const McTriangle& t : tris) {
        const int id[3] = {w.Id(t.V[0]), w.Id(t.V[1]), w.Id(t.V[2])};
        if (id[0] == id[1] || id[1] == id[2] || id[0] == id[2]) continue;
        for (int e = 0; e < 3; ++e) {
            const int a = id[e], b = id[(e + 1) % 3];
            EdgeUse& u = edges[{std::min(a, b), std::max(a, b)}];
            ++u.undirected;
            if (a < b) ++u.forward;
        }
    }
    int open = 0, misoriented = 0;
    for (const auto& [key, u] : edges) {
        if (u.undirected != 2) ++open;
        else if (u.forward != 1) ++misoriented;
    }
    EXPECT_EQ(open, 0);
    EXPECT_EQ(misoriented, 0);
}

float SphereField(float x, float y, float z) {
    // r^2 / d^2 of a ball of radius 0.6 off the grid centre: 1 on its sphere.
    const double dx = x - 0.1, dy = y + 0.05, dz = z - 0.02;
    return float(0.36 / (dx * dx + dy * dy + dz * dz));
}

TEST(MarchingCubes, SphereFieldGivesClosedSurfaceNearTheSphereAtEveryGridSize) {
    std::vector<double> perCell;
    for (int n : {5, 8, 13, 20, 31, 50}) {
        SCOPED_TRACE(n);
        const auto tris = Surface(SphereField, n);
        ASSERT_FALSE(tris.empty());
        ExpectClosed(tris);
        const double h = 2.0 / n;
        for (const McTriangle& t : tris)
            for (const TGLCoord& p : t.V) {
                const double d = std::sqrt((p.X - 0.1) * (p.X - 0.1) + (p.Y + 0.05) * (p.Y + 0.05) +
                                           (p.Z - 0.02) * (p.Z - 0.02));
                ASSERT_NEAR(d, 0.6, h / 2);
            }
        // The surface of a sphere covers a number of cells that grows with the square of n.
        perCell.push_back(double(tris.size()) / (double(n) * n));
        EXPECT_EQ(Surface(SphereField, n).size(), tris.size());
    }
    for (double r : perCell) EXPECT_NEAR(r, perCell.back(), perCell.back() * 0.3);
}

TEST(MarchingCubes, VerticesLieAtTheLevelOfAFieldLinearAlongEdges) {
    const Field plane = [](float x, float y, float z) { return 1.3f + 0.7f * x - 0.4f * y + 0.2f * z; };
    const auto tris = Surface(plane, 10);
    ASSERT_FALSE(tris.empty());
    for (const McTriangle& t : tris)
        for (const TGLCoord& p : t.V) EXPECT_NEAR(plane(p.X, p.Y, p.Z), 1.0f, 1e-5f);
}

TEST(MarchingCubes, FieldWithoutCrossingGivesNoTriangles) {
    for (float value : {0.0f, 0.999f, 1.0f, 5.0f}) {
        const Field flat = [value](float, float, float) { return value; };
        EXPECT_TRUE(Surface(flat, 7).empty()) << value;
    }
}

TEST(MarchingCubes, EveryCasePicksExactlyTheCrossedEdges) {
    for (int index = 0; index < 256; ++index) {
        int used = 0, n = 0;
        for (const int* t = kMcTriTable[index]; *t != -1 && n < 15; ++t, ++n) used |= 1 << *t;
        EXPECT_EQ(n % 3, 0) << index;
        EXPECT_EQ(used, kMcEdgeTable[index]) << index;
        int crossed = 0;
        for (int e = 0; e < 12; ++e)
            if (((index >> kMcEdgeCorners[e][0]) & 1) != ((index >> kMcEdgeCorners[e][1]) & 1)) crossed |= 1 << e;
        EXPECT_EQ(kMcEdgeTable[index], crossed) << index;
    }
    EXPECT_EQ(kMcEdgeTable[1], 0x109);
    EXPECT_EQ(std::vector<int>(kMcTriTable[1], kMcTriTable[1] + 4), (std::vector<int>{0, 8, 3, -1}));
}

// Random inside/outside patterns reach nearly every case, and the cases must fit together
// across shared faces for the mesh to stay closed.
TEST(MarchingCubes, RandomPatternsGiveClosedSurfaces) {
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 1;
    };
    for (int trial = 0; trial < 10; ++trial) {
        const int n = 7;
        std::vector<float> cells(size_t(n + 1) * (n + 1) * (n + 1));
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j)
                for (int k = 0; k <= n; ++k) {
                    const bool border = i == 0 || j == 0 || k == 0 || i == n || j == n || k == n;
                    cells[(i * (n + 1) + j) * (n + 1) + k] = border ? 2.0f : (next() ? 0.5f : 2.0f);
                }
        const Field f = [&](float x, float y, float z) {
            const int i = int(std::lround((x + 1) * n / 2)), j = int(std::lround((y + 1) * n / 2)),
                      k = int(std::lround((1 - z) * n / 2));
            return cells[(i * (n + 1) + j) * (n + 1) + k];
        };
        ExpectClosed(Surface(f, n));
    }
}

struct InterpolateCase {
    float v1, v2;
    float expectX;
};

TEST(MarchingCubes, InterpolateFollowsTheCornerRules) {
    const TGLCoord p1{0, 0, 0}, p2{1, 0, 0};
    const float inf = INFINITY;
    const InterpolateCase cases[] = {
        {1.0f, 3.0f, 0.0f},   // first corner at the level
        {0.0f, 1.0f, 1.0f},   // second corner at the level
        {2.0f, 2.0f, 0.0f},   // equal values: the first corner
        {0.5f, 1.5f, 0.5f},   // halfway
        {0.0f, 4.0f, 0.25f},
        {inf, 0.5f, 1.0f},    // a ball centre: the other corner, never a NaN
        {0.5f, inf, 0.0f},
    };
    for (const auto& c : cases) {
        const TGLCoord p = Interpolate(1.0f, p1, p2, c.v1, c.v2);
        EXPECT_FLOAT_EQ(p.X, c.expectX) << c.v1 << " " << c.v2;
        EXPECT_EQ(p.Y, 0.0f);
    }
}

TEST(MarchingCubes, MetaballGridSpansTheCubeWithZDownwards) {
    MetaballScene s;
    InitGrid(s, 5);
    const TGLCoord first = s.Grid[GridIndex(0, 0, 0)].Position;
    const TGLCoord last = s.Grid[GridIndex(5, 5, 5)].Position;
    EXPECT_FLOAT_EQ(first.X, -1);
    EXPECT_FLOAT_EQ(first.Y, -1);
    EXPECT_FLOAT_EQ(first.Z, 1);
    EXPECT_FLOAT_EQ(last.X, 1);
    EXPECT_FLOAT_EQ(last.Y, 1);
    EXPECT_FLOAT_EQ(last.Z, -1);
    EXPECT_EQ(GridIndex(1, 2, 3), 2601 + 102 + 3);
    EXPECT_EQ(CubeIndex(1, 2, 3), 2500 + 100 + 3);
    const TGridCube& c = s.Cubes[CubeIndex(4, 4, 4)];
    EXPECT_EQ(c.GridPoint[0], GridIndex(4, 4, 4));
    EXPECT_EQ(c.GridPoint[2], GridIndex(5, 4, 5));
    EXPECT_EQ(c.GridPoint[6], GridIndex(5, 5, 5));
    EXPECT_EQ(c.GridPoint[7], GridIndex(4, 5, 5));
    // Sizes outside the arrays are held at their limits.
    EXPECT_EQ(ClampMetaballGridSize(0), 5);
    EXPECT_EQ(ClampMetaballGridSize(500), 50);
}

TEST(MarchingCubes, MetaballsGiveClosedSurfaceAsTheyMove) {
    MetaballScene s;
    ResetMetaBalls(s);
    for (int n : {5, 8, 31}) {
        InitGrid(s, n);
        for (int t : {0, 1200, 7300}) {
            SCOPED_TRACE(testing::Message() << n << " " << t);
            s.ElapsedTime = t;
            MoveMetaBalls(s);
            EvaluateField(s, n);
            std::vector<McTriangle> tris;
            Polygonise(s, n, tris);
            if (n >= 8) {
                EXPECT_FALSE(tris.empty());
            }
            for (const McTriangle& tri : tris) {
                for (const TGLCoord& p : tri.V) {
                    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
                }
            }
            ExpectClosed(tris);
        }
    }
    // Ball 0 never moves; a grid of 8 has a point at its centre, where the field is infinite.
    EXPECT_FLOAT_EQ(s.MetaBall[0][1], 0.5f);
    InitGrid(s, 8);
    EvaluateField(s, 8);
    EXPECT_TRUE(std::isinf(s.Grid[GridIndex(6, 4, 4)].Value));
}

TEST(MarchingCubes, MetaballColourGrowsWithDistance) {
    const auto c = MetaballColor({0.6f, 0.0f, 0.8f});
    EXPECT_FLOAT_EQ(c[0], 1.0f);
    EXPECT_FLOAT_EQ(c[1], 1.0f);
    EXPECT_FLOAT_EQ(c[2], 1.1f);
}

}  // namespace
}  // namespace vexel
