/*
 * Turns an orbital grid into what the main view draws: two clouds of dots and, if wanted, the line
 * segments that join them. ScanLobes collects the nodes of both lobes, LobeMesh pairs the points
 * of one lobe by distance, and the two publishing functions move the results into the session
 * state. Dots have to be published before their mesh, because PublishLobeDots clears the
 * MOMeshOfDots mark that PublishLobeMesh sets.
 */
#include "mogrid/LobeExtraction.h"

#include <utility>

namespace vexel {

Lobes ScanLobes(const std::vector<double>& grid, const GridFrame& f, double iso, double thick,
                const std::function<void()>& pump) {
    Lobes lobes;
    // A grid whose size does not match the frame gives empty lobes; v below steps through the
    // values without any bounds check.
    if (f.nx <= 0 || f.ny <= 0 || f.nz <= 0 || static_cast<uint64_t>(f.PointCount()) != grid.size()) return lobes;
    const double upper = iso + thick;
    const double* v = grid.data();
    for (int32_t i = 0; i < f.nx; ++i) {
        // Once per slab: a pump per node costs more than the scan itself.
        if (pump) pump();
        const double x = f.X(i);
        for (int32_t j = 0; j < f.ny; ++j) {
            const double y = f.Y(j);
            for (int32_t k = 0; k < f.nz; ++k, ++v) {
                const double value = *v;
                // A NaN fails both tests.
                if (iso < value && value < upper) {
                    lobes.positive.X.push_back(x);
                    lobes.positive.Y.push_back(y);
                    lobes.positive.Z.push_back(f.Z(k));
                } else if (-upper < value && value < -iso) {
                    lobes.negative.X.push_back(x);
                    lobes.negative.Y.push_back(y);
                    lobes.negative.Z.push_back(f.Z(k));
                }
            }
        }
    }
    return lobes;
}

bool LobeMesh(const PointCloud& points, double gr, int32_t meshCriterion, MeshRows& mesh) {
    return LobeMesh(points, gr, meshCriterion, mesh, kMaxMeshSegments);
}

bool LobeMesh(const PointCloud& points, double gr, int32_t meshCriterion, MeshRows& mesh, size_t maxSegments) {
    mesh = MeshRows{};
    const double lower = gr * 1.7;
    // With m = 25 the band in grid steps is 1.7 to 2.5, so squared step counts between 2.89 and
    // 6.25 are joined: 3, 4, 5 and 6, but not direct neighbours (1) or face diagonals (2).
    const double upper = meshCriterion / 10.0 * gr;
    PointPairs pairs;
    if (!PairsWithin(points, lower * lower, upper * upper, PairRule::SquaredDistance, pairs, maxSegments))
        return false;
    mesh = SegmentsOf(points, pairs);
    return true;
}

void PublishLobeDots(SessionState& s, Lobes&& lobes) {
    s.MOPosDotX = std::move(lobes.positive.X);
    s.MOPosDotY = std::move(lobes.positive.Y);
    s.MOPosDotZ = std::move(lobes.positive.Z);
    s.MONegDotX = std::move(lobes.negative.X);
    s.MONegDotY = std::move(lobes.negative.Y);
    s.MONegDotZ = std::move(lobes.negative.Z);
    // The mesh arrays, if any, now belong to earlier dots.
    s.MOMeshOfDots = false;
    s.MOLobesReady = true;
}

void PublishLobeMesh(SessionState& s, MeshRows&& positive, MeshRows&& negative) {
    // Counted before the moves below, which take the rows away.
    s.MOPosMeshCount = positive.Count();
    s.MONegMeshCount = negative.Count();
    s.MOPosMeshX = std::move(positive.X);
    s.MOPosMeshY = std::move(positive.Y);
    s.MOPosMeshZ = std::move(positive.Z);
    s.MONegMeshX = std::move(negative.X);
    s.MONegMeshY = std::move(negative.Y);
    s.MONegMeshZ = std::move(negative.Z);
    s.MOMeshOfDots = true;
    s.ShowMOMesh = true;
}

}  // namespace vexel
