/*
 * Turns a field sampled at grid points into triangles, one cube at a time, and supplies the moving
 * metaballs as such a field. A scene is set up with ResetMetaBalls and InitGrid; each frame then
 * runs MoveMetaBalls, EvaluateField and Polygonise in that order, as each reads what the one
 * before left in the scene. InitGrid, EvaluateField and Polygonise must get the same n, because
 * positions, values and cube links are kept in shared arrays sized for the largest grid.
 */
#include "app/MarchingCubes.h"

#include <algorithm>
#include <cmath>

namespace vexel {

// The row number is the edge's bit in kMcEdgeTable and its number in kMcTriTable, so the order
// can't change alone.
const int kMcEdgeCorners[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                   {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

TGLCoord Interpolate(float level, const TGLCoord& p1, const TGLCoord& p2, float v1, float v2) {
    if (v1 == level) return p1;
    if (v2 == level) return p2;
    // Prevents a division by zero below, and also covers two infinite corners.
    if (v1 == v2) return p1;
    if (std::isinf(v1)) return p2;
    if (std::isinf(v2)) return p1;
    // For level 1 with values 0.5 and 2.5, mu is 0.5 / 2 = 0.25, a quarter of the way from p1.
    float mu = (level - v1) / (v2 - v1);
    if (!(mu >= 0)) mu = 0;  // NaN corner values: stay on the edge
    if (mu > 1) mu = 1;
    return {p1.X + mu * (p2.X - p1.X), p1.Y + mu * (p2.Y - p1.Y), p1.Z + mu * (p2.Z - p1.Z)};
}

int CreateCubeTriangles(float level, const std::array<TGLCoord, 8>& p, const std::array<float, 8>& v,
                        std::vector<McTriangle>& out) {
    // Corners 0 and 1 below the level give index 3. A NaN or positive infinite value fails the
    // comparison and counts as above.
    int index = 0;
    for (int n = 0; n < 8; ++n)
        if (v[n] < level) index |= 1 << n;
    const int mask = kMcEdgeTable[index];
    if (mask == 0) return 0;
    // Entries of uncrossed edges stay at the origin; the triangle table must name only edges set
    // in the mask.
    std::array<TGLCoord, 12> cross{};
    for (int e = 0; e < 12; ++e)
        if (mask & (1 << e)) {
            const int a = kMcEdgeCorners[e][0], b = kMcEdgeCorners[e][1];
            cross[e] = Interpolate(level, p[a], p[b], v[a], v[b]);
        }
    int count = 0;
    for (const int* t = kMcTriTable[index]; *t != -1; t += 3) {
        out.push_back({{cross[t[0]], cross[t[1]], cross[t[2]]}});
        ++count;
    }
    return count;
}

int ClampMetaballGridSize(int n) { return std::clamp(n, kMetaballGridMin, kMetaballGridMax); }

void ResetMetaBalls(MetaballScene& s) {
    s.MetaBall = {{{0.3f, 0.5f, 0, 0}, {0.22f, 0, 0.1f, 0}, {0.25f, 0, 0, 0.3f}, {0.2f, -0.4f, 0, 0.1f},
                   {0.1f, 0.1f, 0, -0.5f}}};
}

// The indices use the fixed strides of the largest grid, so a smaller n fills just part of the
// arrays.
void InitGrid(MetaballScene& s, int n) {
    n = ClampMetaballGridSize(n);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            for (int k = 0; k <= n; ++k) {
                TGLCoord& p = s.Grid[GridIndex(i, j, k)].Position;
                // With n = 10, i = 0, 5 and 10 give -1, 0 and 1.
                p.X = float(2.0 * i / n - 1);
                p.Y = float(2.0 * j / n - 1);
                p.Z = float(1 - 2.0 * k / n);
            }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
                s.Cubes[CubeIndex(i, j, k)].GridPoint = {GridIndex(i, j, k),         GridIndex(i + 1, j, k),
                                                         GridIndex(i + 1, j, k + 1), GridIndex(i, j, k + 1),
                                                         GridIndex(i, j + 1, k),     GridIndex(i + 1, j + 1, k),
                                                         GridIndex(i + 1, j + 1, k + 1), GridIndex(i, j + 1, k + 1)};
}

// Sets two coordinates per moving ball; radii and the third coordinate remain from ResetMetaBalls,
// which must have run before.
void MoveMetaBalls(MetaballScene& s) {
    const double t = s.ElapsedTime;
    auto& b = s.MetaBall;
    b[1][1] = float(0.4 * std::sin(t / 400) - 0.25 * std::cos(t / 600));
    b[1][2] = float(0.45 * std::cos(t / 400) - 0.2 * std::cos(t / 600));
    b[2][1] = float(-0.4 * std::cos(t / 500) - 0.2 * std::sin(t / 600));
    b[2][3] = float(0.4 * std::sin(t / 500) - 0.2 * std::sin(t / 400));
    b[3][2] = float(-0.4 * std::cos(t / 200) - 0.2 * std::sin(t / 200));
    b[3][3] = float(0.4 * std::sin(t / 200) - 0.2 * std::sin(t / 200));
    b[4][1] = float(0.4 * std::sin(t / 300) - 0.2 * std::sin(t / 400));
    b[4][2] = float(-0.4 * std::cos(t / 400) - 0.2 * std::sin(t / 300));
}

// A lone ball of radius 0.3 gives 0.09 / 0.09 = 1 at distance 0.3, so level 1 is its own surface;
// neighbours add to the sum and make it bulge.
float MetaballField(const MetaballScene& s, const TGLCoord& p) {
    double sum = 0;
    for (const auto& b : s.MetaBall) {
        const double dx = double(p.X) - b[1], dy = double(p.Y) - b[2], dz = double(p.Z) - b[3];
        const double r2 = double(b[0]) * b[0];
        // At a ball's centre the value is infinite, which keeps the corner above the level.
        sum += r2 / (dx * dx + dy * dy + dz * dz);
    }
    return float(sum);
}

void EvaluateField(MetaballScene& s, int n) {
    n = ClampMetaballGridSize(n);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            for (int k = 0; k <= n; ++k) {
                TGridPoint& g = s.Grid[GridIndex(i, j, k)];
                g.Value = MetaballField(s, g.Position);
            }
}

// Appends to out without clearing it, so a caller that reuses the vector must empty it first.
void Polygonise(const MetaballScene& s, int n, std::vector<McTriangle>& out) {
    n = ClampMetaballGridSize(n);
    std::array<TGLCoord, 8> p;
    std::array<float, 8> v;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                const TGridCube& c = s.Cubes[CubeIndex(i, j, k)];
                for (int m = 0; m < 8; ++m) {
                    const TGridPoint& g = s.Grid[c.GridPoint[m]];
                    p[m] = g.Position;
                    v[m] = g.Value;
                }
                CreateCubeTriangles(1.0f, p, v, out);
            }
}

// The result isn't limited to 1: a grid corner has d of about 1.73.
std::array<float, 3> MetaballColor(const TGLCoord& p) {
    const float d = std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z);
    return {d, d, d + 0.1f};
}

}  // namespace vexel
