/*
 * Picks the grid points of a shell and joins close ones into a mesh of short segments. ShellPoints
 * turns a grid into a cloud, PairsWithin finds the close pairs by index, and SegmentsOf copies the
 * ends of each pair into two rows. FrameFitsGrid is the check to run on a grid before its points
 * are taken. Both pair searches use PairJoined, and the fast one sorts its finds, so its list
 * equals that of the plain loop.
 */
#include "results/IsoSurface.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Text.h"

namespace vexel {

namespace {

double Distance(const PointCloud& p, int32_t a, int32_t b) {
    const double dx = p.X[a] - p.X[b], dy = p.Y[a] - p.Y[b], dz = p.Z[a] - p.Z[b];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// A pair exactly on a bound is out: with 0.17 and 0.4, a distance of 0.4 is not joined. An
// undefined distance fails the comparisons too.
bool Joined(double d, double dmin, double dmax) { return dmin < d && d < dmax; }

double SquaredSeparation(const PointCloud& p, int32_t a, int32_t b) {
    const double dx = p.X[b] - p.X[a], dy = p.Y[b] - p.Y[a], dz = p.Z[b] - p.Z[a];
    return (dx * dx + dy * dy) + dz * dz;
}

// The pair test of a rule, a < b.
bool PairJoined(const PointCloud& p, int32_t a, int32_t b, double lower, double upper, PairRule rule) {
    if (rule == PairRule::SquaredDistance) return Joined(SquaredSeparation(p, a, b), lower, upper);
    return Joined(Distance(p, a, b), lower, upper);
}

// Cells a little wider than dmax, so that rounding in the division never puts two points
// closer than dmax more than one cell apart. Far out the cells are clamped: the search stays
// right there, only slower.
constexpr double kCellMargin = 1.01;
// Small enough that a step to the next cell cannot overflow and that the cast in CellOf is always
// in range.
constexpr int64_t kCellLimit = int64_t{1} << 40;

// floor keeps the cells equally wide across zero: with width 0.404, x = -0.1 falls in cell -1 and
// x = 0.1 in cell 0, where a plain cast would put both in cell 0. The caller leaves out undefined
// coordinates, which would pass both limit tests.
int64_t CellOf(double x, double width) {
    const double c = std::floor(x / width);
    if (c >= static_cast<double>(kCellLimit)) return kCellLimit;
    if (c <= -static_cast<double>(kCellLimit)) return -kCellLimit;
    return static_cast<int64_t>(c);
}

struct CellKey {
    int64_t x, y, z;
    bool operator==(const CellKey& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator<(const CellKey& o) const {
        if (x != o.x) return x < o.x;
        if (y != o.y) return y < o.y;
        return z < o.z;
    }
};

// Equality of the keys decides which cell is found, so a collision costs time, not a wrong
// partner.
struct CellHash {
    size_t operator()(const CellKey& k) const {
        uint64_t h = static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(k.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        h ^= static_cast<uint64_t>(k.z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h ^ (h >> 31));
    }
};

bool Finite(const PointCloud& p, int32_t i) {
    return std::isfinite(p.X[i]) && std::isfinite(p.Y[i]) && std::isfinite(p.Z[i]);
}

}  // namespace

GridFrame EngineFrame(int32_t nx, int32_t ny, int32_t nz, double xmin, double ymin, double zmin, double gr) {
    GridFrame f;
    f.nx = nx;
    f.ny = ny;
    f.nz = nz;
    f.OriginX = xmin;
    f.OriginY = ymin;
    f.OriginZ = zmin;
    f.StepX = f.StepY = f.StepZ = gr;
    f.Scale = 1.0;
    return f;
}

bool FrameFitsGrid(const GridFrame& frame, const std::vector<double>& values, std::string& problem) {
    if (frame.nx < 0 || frame.ny < 0 || frame.nz < 0) {
        problem = "The grid frame has a negative point count.";
        return false;
    }
    if (static_cast<uint64_t>(frame.PointCount()) != values.size()) {
        problem = "The grid holds " + IntToStr(static_cast<int64_t>(values.size())) + " values, its frame " +
                  IntToStr(frame.nx) + " x " + IntToStr(frame.ny) + " x " + IntToStr(frame.nz) +
                  " points: the frame belongs to another grid.";
        return false;
    }
    return true;
}

// The grid, its frame and its source change together, since the values can only be placed by their
// own box. Their number is not compared with the box here.
void PublishEngineDensity(CubeGrid& cube, CubeGrid::DensitySource engine, const GridFrame& box,
                          std::vector<double> values) {
    cube.DisplayDensityGrid = std::move(values);
    cube.DensityFrame = box;
    cube.DisplayDensitySource = engine;
}

PointCloud ShellPoints(const std::vector<double>& values, const GridFrame& f, double lo, double hi) {
    PointCloud p;
    if (f.PointCount() <= 0 || static_cast<uint64_t>(f.PointCount()) != values.size()) return p;
    // n advances with the innermost loop, for points outside the shell too, so it equals (i * ny +
    // j) * nz + k: with ny = 3 and nz = 4, point (1, 2, 3) is value 23.
    size_t n = 0;
    for (int i = 0; i < f.nx; ++i) {
        const double x = f.X(i);
        for (int j = 0; j < f.ny; ++j) {
            const double y = f.Y(j);
            for (int k = 0; k < f.nz; ++k, ++n) {
                const double v = values[n];
                if (lo < v && v < hi) {
                    p.X.push_back(x);
                    p.Y.push_back(y);
                    p.Z.push_back(f.Z(k));
                }
            }
        }
    }
    return p;
}

bool PairsWithin(const PointCloud& p, double dmin, double dmax, PointPairs& pairs, size_t maxPairs) {
    return PairsWithin(p, dmin, dmax, PairRule::Distance, pairs, maxPairs);
}

bool PairsWithin(const PointCloud& p, double lower, double upper, PairRule rule, PointPairs& pairs,
                 size_t maxPairs) {
    pairs.clear();
    const int32_t n = p.Count();
    // The negated test also catches an undefined bound. No pair can qualify in these cases, so the
    // empty list is complete.
    if (n < 2 || !(upper > 0)) return true;
    // Cells are measured in plain distance, so a squared bound goes through the root: upper 0.16
    // gives reach 0.4 and width 0.404. Points at x = 0.403 and 0.8 then lie in cells 0 and 1, and
    // one cell to each side is enough.
    const double reach = rule == PairRule::SquaredDistance ? std::sqrt(upper) : upper;
    const double width = reach * kCellMargin;
    // Points sorted by cell, then by index: each cell is one run of ascending indices.
    std::vector<std::pair<CellKey, int32_t>> byCell;
    byCell.reserve(static_cast<size_t>(n));
    // Entries of points that are not finite stay zero and are not read: the search below skips the
    // same points.
    std::vector<CellKey> cellOf(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // A point with an infinite or undefined coordinate is at no finite distance of another.
        if (!Finite(p, i)) continue;
        cellOf[i] = CellKey{CellOf(p.X[i], width), CellOf(p.Y[i], width), CellOf(p.Z[i], width)};
        byCell.emplace_back(cellOf[i], i);
    }
    std::sort(byCell.begin(), byCell.end(), [](const auto& a, const auto& b) {
        if (!(a.first == b.first)) return a.first < b.first;
        return a.second < b.second;
    });
    std::unordered_map<CellKey, std::pair<size_t, size_t>, CellHash> runs;
    runs.reserve(byCell.size());
    for (size_t s = 0; s < byCell.size();) {
        size_t e = s + 1;
        while (e < byCell.size() && byCell[e].first == byCell[s].first) ++e;
        runs.emplace(byCell[s].first, std::make_pair(s, e));
        s = e;
    }
    std::vector<int32_t> partners;
    for (int32_t a = 0; a < n; ++a) {
        if (!Finite(p, a)) continue;
        partners.clear();
        const CellKey c = cellOf[a];
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const CellKey k{c.x + dx, c.y + dy, c.z + dz};
                    // Clamped cells repeat at the limit; each is searched once.
                    if ((dx != 0 && (k.x > kCellLimit || k.x < -kCellLimit)) ||
                        (dy != 0 && (k.y > kCellLimit || k.y < -kCellLimit)) ||
                        (dz != 0 && (k.z > kCellLimit || k.z < -kCellLimit)))
                        continue;
                    const auto it = runs.find(k);
                    if (it == runs.end()) continue;
                    // Indices ascend within a run: skip those up to a.
                    auto first = std::upper_bound(byCell.begin() + static_cast<std::ptrdiff_t>(it->second.first),
                                                  byCell.begin() + static_cast<std::ptrdiff_t>(it->second.second), a,
                                                  [](int32_t v, const auto& e) { return v < e.second; });
                    for (auto q = first; q != byCell.begin() + static_cast<std::ptrdiff_t>(it->second.second); ++q)
                        if (PairJoined(p, a, q->second, lower, upper, rule)) partners.push_back(q->second);
                }
        // Partners come cell by cell, so across cells they are not in index order yet. Sorting
        // them gives the order of PairsByLoop and also settles which pairs are kept at the limit.
        std::sort(partners.begin(), partners.end());
        for (int32_t b : partners) {
            // Tested before adding, so exactly maxPairs pairs still succeed: with a limit of 2, a
            // third pair gives false and the first two stay.
            if (pairs.size() >= maxPairs) return false;
            pairs.emplace_back(a, b);
        }
    }
    return true;
}

PointPairs PairsByLoop(const PointCloud& p, double dmin, double dmax) {
    return PairsByLoop(p, dmin, dmax, PairRule::Distance);
}

// Tests each pair, so the time grows with the square of the point count; the nesting of the loops
// gives the order.
PointPairs PairsByLoop(const PointCloud& p, double lower, double upper, PairRule rule) {
    PointPairs pairs;
    const int32_t n = p.Count();
    for (int32_t a = 0; a < n; ++a)
        for (int32_t b = a + 1; b < n; ++b)
            if (PairJoined(p, a, b, lower, upper, rule)) pairs.emplace_back(a, b);
    return pairs;
}

// Entry s of both rows belongs to pair s, so the rows must grow together. The pairs must come from
// this same cloud, as no index is checked.
MeshRows SegmentsOf(const PointCloud& p, const PointPairs& pairs) {
    MeshRows m;
    for (int row = 0; row < 2; ++row) {
        m.X[row].reserve(pairs.size());
        m.Y[row].reserve(pairs.size());
        m.Z[row].reserve(pairs.size());
    }
    for (const auto& [a, b] : pairs) {
        m.X[0].push_back(p.X[a]);
        m.Y[0].push_back(p.Y[a]);
        m.Z[0].push_back(p.Z[a]);
        m.X[1].push_back(p.X[b]);
        m.Y[1].push_back(p.Y[b]);
        m.Z[1].push_back(p.Z[b]);
    }
    return m;
}

}  // namespace vexel
