#pragma once
// Marching cubes over a scalar field sampled on a grid, and the five animated metaballs of the
// OpenGL test window. Corners of a cube: 0 (i, j, k), 1 (i+1, j, k), 2 (i+1, j, k+1),
// 3 (i, j, k+1), 4 (i, j+1, k), 5 (i+1, j+1, k), 6 (i+1, j+1, k+1), 7 (i, j+1, k+1). Edges 0 to 3
// join corners 0-1, 1-2, 2-3, 3-0, edges 4 to 7 join 4-5, 5-6, 6-7, 7-4, edges 8 to 11 join
// 0-4, 1-5, 2-6, 3-7. No OpenGL here: the window sends the triangles.
#include <array>
#include <cstddef>
#include <vector>

namespace vexel {

// Per corner pattern (bit n set: corner n lies below the level) the edges the surface crosses.
extern const int kMcEdgeTable[256];
// Per pattern up to five triangles as edge triples, ended by -1.
extern const int kMcTriTable[256][16];
// The two corners of each edge.
extern const int kMcEdgeCorners[12][2];

struct TGLCoord {
    float X = 0, Y = 0, Z = 0;
};

struct McTriangle {
    TGLCoord V[3];
};

// The crossing of the level on the edge from p1 (value v1) to p2 (value v2). A corner exactly at
// the level is the crossing; equal values give p1. An infinite corner value (a grid point at a
// ball centre) puts the crossing at the other corner instead of a NaN.
TGLCoord Interpolate(float level, const TGLCoord& p1, const TGLCoord& p2, float v1, float v2);

// Appends the triangles of one cube with corner places p and values v; returns their number.
int CreateCubeTriangles(float level, const std::array<TGLCoord, 8>& p, const std::array<float, 8>& v,
                        std::vector<McTriangle>& out);

// ---- Metaballs ----

constexpr int kMetaballGridMin = 5;
constexpr int kMetaballGridMax = 50;
constexpr int kMetaballGridPoints = kMetaballGridMax + 1;

struct TGridPoint {
    TGLCoord Position;
    float Value = 0;
};

struct TGridCube {
    std::array<int, 8> GridPoint{};  // indices into the grid, corners in the order above
};

struct MetaballScene {
    // Per ball: radius, x, y, z.
    std::array<std::array<float, 4>, 5> MetaBall{};
    // Fixed for the largest grid, so a new size allocates nothing: point (i, j, k) is element
    // i * 2601 + j * 51 + k, cube (i, j, k) element i * 2500 + j * 50 + k.
    std::vector<TGridPoint> Grid = std::vector<TGridPoint>(std::size_t(kMetaballGridPoints) * kMetaballGridPoints *
                                                           kMetaballGridPoints);
    std::vector<TGridCube> Cubes =
        std::vector<TGridCube>(std::size_t(kMetaballGridMax) * kMetaballGridMax * kMetaballGridMax);
    int ElapsedTime = 0;
};

inline int GridIndex(int i, int j, int k) { return (i * kMetaballGridPoints + j) * kMetaballGridPoints + k; }
inline int CubeIndex(int i, int j, int k) { return (i * kMetaballGridMax + j) * kMetaballGridMax + k; }

// A grid size the arrays can hold (5 to 50).
int ClampMetaballGridSize(int n);

// The five balls at their start places.
void ResetMetaBalls(MetaballScene& s);
// Places the points of an n-grid over the cube -1..1 (z runs downwards with k) and links the
// cubes to their corners.
void InitGrid(MetaballScene& s, int n);
// The balls at the scene's ElapsedTime (ball 0 stays put).
void MoveMetaBalls(MetaballScene& s);
// The field value at a place: the sum of r^2 / d^2 over the balls.
float MetaballField(const MetaballScene& s, const TGLCoord& p);
// The field at every point of the n-grid.
void EvaluateField(MetaballScene& s, int n);
// The level-1 surface of the field over the n-grid, cubes in the order i, j, k (k innermost).
void Polygonise(const MetaballScene& s, int n, std::vector<McTriangle>& out);

// The colour of smooth shading for a surface point: its distance d from the grid centre gives
// (d, d, d + 0.1).
std::array<float, 3> MetaballColor(const TGLCoord& p);

}  // namespace vexel
