/*
 * Colours the vertices of a surface by the potential on a grid and joins neighbouring vertices
 * into coloured segments. MapPotentialOntoVertices finds the cell of each vertex with CellIndex,
 * takes the value at the cell's lowest node, derives the bands from the extremes it collected and
 * looks up a colour per vertex. Each stage needs the one before it to be complete, and Mapped is
 * set only after the last.
 */
#include "results/PotentialMap.h"

#include <algorithm>
#include <cmath>

namespace vexel {

namespace {

double Node(const GridFrame& f, int axis, int a) { return axis == 0 ? f.X(a) : axis == 1 ? f.Y(a) : f.Z(a); }
int AxisCount(const GridFrame& f, int axis) { return axis == 0 ? f.nx : axis == 1 ? f.ny : f.nz; }
double AxisStep(const GridFrame& f, int axis) { return axis == 0 ? f.StepX : axis == 1 ? f.StepY : f.StepZ; }

}  // namespace

// Splits each side of zero into five equal parts. For minPot = -10 and maxPot = 20 the negative
// limits are -8, -6, -4, -2 and the positive ones 4, 8, 12, 16.
PotentialBands BandsOf(double minPot, double maxPot) {
    const double e = minPot / -5, c = maxPot / 5;
    PotentialBands b;
    b.neg1 = minPot + e;
    b.neg2 = minPot + 2 * e;
    b.neg3 = minPot + 3 * e;
    b.neg4 = minPot + 4 * e;
    b.pos1 = maxPot - 4 * c;
    b.pos2 = maxPot - 3 * c;
    b.pos3 = maxPot - 2 * c;
    b.pos4 = maxPot - c;
    return b;
}

// A value on a limit belongs to the band above it: with extremes of -10 and 20, -8 is band 2 and
// 16 is band 10. Exactly 0 and NaN pass no test and give 0.
int BandOf(double p, const PotentialBands& b) {
    if (p < b.neg1) return 1;
    if (b.neg1 <= p && p < b.neg2) return 2;
    if (b.neg2 <= p && p < b.neg3) return 3;
    if (b.neg3 <= p && p < b.neg4) return 4;
    if (b.neg4 <= p && p < 0) return 5;
    if (0 < p && p < b.pos1) return 6;
    if (b.pos1 <= p && p < b.pos2) return 7;
    if (b.pos2 <= p && p < b.pos3) return 8;
    if (b.pos3 <= p && p < b.pos4) return 9;
    if (b.pos4 <= p) return 10;
    return 0;
}

RGBA BandColor(int band) {
    static const std::array<RGBA, 11> colors = {{{0, 0, 0, 0},
                                                 {0, 0, 0.8f, 1},
                                                 {0, 1, 1, 1},
                                                 {0, 0.1f, 0.45f, 1},
                                                 {0, 0.45f, 0, 1},
                                                 {0, 1, 0, 1},
                                                 {1, 1, 0, 1},
                                                 {0.7f, 0.56f, 0, 1},
                                                 {0.7f, 0.2f, 0, 1},
                                                 {0.9f, 0.4f, 0.85f, 1},
                                                 {1, 0, 0, 1}}};
    return band >= 0 && band <= 10 ? colors[static_cast<size_t>(band)] : colors[0];
}

// Returns a where node a < x < node a + 1, both strict, so a coordinate exactly on a node has no
// cell.
int CellIndex(const GridFrame& f, int axis, double x) {
    const int n = AxisCount(f, axis);
    if (n < 2) return -1;
    // Rising nodes: the cell is found by bisection; any other axis by the scan from node 0.
    if (AxisStep(f, axis) > 0 && f.Scale > 0) {
        int lo = 1, hi = n - 1;  // the first node m above x
        if (!(Node(f, axis, hi) > x)) return -1;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (Node(f, axis, mid) > x)
                hi = mid;
            else
                lo = mid + 1;
        }
        // With nodes 0, 1, 2, 3 and x = 1.5 the search ends at lo = 2 and returns 1; x = 1 also
        // ends at lo = 2, but node 1 is not below x, so the answer is -1.
        const int a = lo - 1;
        return Node(f, axis, a) < x ? a : -1;
    }
    for (int a = 0; a <= n - 2; ++a)
        if (Node(f, axis, a) < x && x < Node(f, axis, a + 1)) return a;
    return -1;
}

SurfacePotentialMap MapPotentialOntoVertices(const std::vector<double>& x, const std::vector<double>& y,
                                             const std::vector<double>& z, const std::vector<double>& potential,
                                             const GridFrame& frame) {
    SurfacePotentialMap m;
    const size_t n = std::min({x.size(), y.size(), z.size()});
    // 2, 3: the cell of every vertex.
    std::vector<size_t> at(n);
    bool all = true;
    for (size_t v = 0; v < n; ++v) {
        const int ix = CellIndex(frame, 0, x[v]), iy = CellIndex(frame, 1, y[v]), iz = CellIndex(frame, 2, z[v]);
        m.FoundX += ix >= 0;
        m.FoundY += iy >= 0;
        m.FoundZ += iz >= 0;
        if (ix < 0 || iy < 0 || iz < 0) {
            // The loop goes on after a miss so that the three Found counts cover every vertex; the
            // mapping is given up only after it.
            all = false;
            continue;
        }
        // z runs fastest: with ny = 4 and nz = 5, cell 1, 2, 3 is (1 * 4 + 2) * 5 + 3 = 33.
        // potential must be stored in this order.
        at[v] = (static_cast<size_t>(ix) * static_cast<size_t>(frame.ny) + static_cast<size_t>(iy)) *
                    static_cast<size_t>(frame.nz) +
                static_cast<size_t>(iz);
    }
    if (!all) return m;
    // 4, 5
    std::vector<double> p(n);
    for (size_t v = 0; v < n; ++v) {
        p[v] = potential[at[v]];
        m.MaxPot = std::max(m.MaxPot, p[v]);
        m.MinPot = std::min(m.MinPot, p[v]);
    }
    // 6
    const PotentialBands bands = BandsOf(m.MinPot, m.MaxPot);
    m.SesEdgeColorTable.resize(n, RGBA{0, 0, 0, 0});
    for (size_t v = 0; v < n; ++v) m.SesEdgeColorTable[v] = BandColor(BandOf(p[v], bands));
    // 7
    PointCloud cloud;
    cloud.X.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    cloud.Y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    cloud.Z.assign(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(n));
    PointPairs pairs;
    if (!PairsWithin(cloud, -1.0, kSurfaceMeshMax, pairs, kMaxMeshSegments)) {
        // The colour table is already filled at this point, so callers have to go by Mapped and
        // not by its size.
        m.TooManySegments = true;
        return m;
    }
    MeshRows rows = SegmentsOf(cloud, pairs);
    m.SesEdgeX = std::move(rows.X);
    m.SesEdgeY = std::move(rows.Y);
    m.SesEdgeZ = std::move(rows.Z);
    for (int r = 0; r < 2; ++r) m.SesEdgeColorIndex[r].reserve(pairs.size());
    // a and b are vertex numbers, so they index SesEdgeColorTable directly.
    for (const auto& [a, b] : pairs) {
        m.SesEdgeColorIndex[0].push_back(a);
        m.SesEdgeColorIndex[1].push_back(b);
    }
    m.Mapped = true;
    return m;
}

}  // namespace vexel
