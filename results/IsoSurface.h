#pragma once
// Isosurfaces as point clouds: the grid points whose value lies strictly inside a thin shell,
// and the mesh of short segments that joins pairs of them lying close together. The pairs are
// found through a spatial hash; the result is the one of the plain pair loop, order included.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "results/CubeGrid.h"
#include "results/GridFrame.h"

namespace vexel {

// The frame of an engine's box: node 0 at (xmin, ymin, zmin), spacing gr.
GridFrame EngineFrame(int32_t nx, int32_t ny, int32_t nz, double xmin, double ymin, double zmin, double gr);

// Whether values, stored x outermost and z innermost, hold exactly the frame's points (and
// problem says why not). A grid of another frame is never read through this one.
bool FrameFitsGrid(const GridFrame& frame, const std::vector<double>& values, std::string& problem);

// A density computed by an MO grid engine becomes the density grid, placed by the engine's box
// whatever cube was loaded before.
void PublishEngineDensity(CubeGrid& cube, CubeGrid::DensitySource engine, const GridFrame& box,
                          std::vector<double> values);

// Coordinates of a set of points, one entry per point.
struct PointCloud {
    std::vector<double> X, Y, Z;
    int32_t Count() const { return static_cast<int32_t>(X.size()); }
};

// The points whose value v satisfies lo < v < hi, both strict, visited with i outermost and k
// innermost. The caller has checked the frame against the grid (FrameFitsGrid).
PointCloud ShellPoints(const std::vector<double>& values, const GridFrame& frame, double lo, double hi);

// Index pairs (a, b), a < b, ordered by a and then by b.
using PointPairs = std::vector<std::pair<int32_t, int32_t>>;

// The pairs whose Euclidean distance d satisfies dmin < d < dmax, both strict (dmin may be
// negative: no lower bound). dmax must be positive. The pairs are found through a hash of
// cells of about dmax; the set and the order are those of PairsByLoop. More than maxPairs
// pairs stops the search: false, and pairs holds the first maxPairs.
bool PairsWithin(const PointCloud& points, double dmin, double dmax, PointPairs& pairs, size_t maxPairs);
// The plain loop over every pair a < b: the reference of the rule.
PointPairs PairsByLoop(const PointCloud& points, double dmin, double dmax);

// How a pair's separation is compared with the bounds: the Euclidean distance, or its square
// (dx dx + dy dy) + dz dz, with d = point b - point a, against squared bounds, so that no square
// root moves a pair across a bound.
enum class PairRule : int8_t { Distance, SquaredDistance };
// PairsWithin and PairsByLoop under a rule; under SquaredDistance lower and upper are squares
// (both strict; upper must be positive).
bool PairsWithin(const PointCloud& points, double lower, double upper, PairRule rule, PointPairs& pairs,
                 size_t maxPairs);
PointPairs PairsByLoop(const PointCloud& points, double lower, double upper, PairRule rule);

// The segments of a mesh: rows 0 and 1 hold the start and the end of each segment.
struct MeshRows {
    std::array<std::vector<double>, 2> X, Y, Z;
    int32_t Count() const { return static_cast<int32_t>(X[0].size()); }
};
MeshRows SegmentsOf(const PointCloud& points, const PointPairs& pairs);

// The mesh rule of the isosurfaces: 0.17 < d < 0.4 Angstrom.
constexpr double kIsoMeshMin = 0.17, kIsoMeshMax = 0.4;
// The most segments a mesh may hold (six doubles each); beyond it the mesh is refused.
constexpr size_t kMaxMeshSegments = 20'000'000;

}  // namespace vexel
