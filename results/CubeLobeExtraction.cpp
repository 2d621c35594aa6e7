#include "results/CubeLobeExtraction.h"

#include <cmath>
#include <utility>

#include "platform/Text.h"
#include "results/IsoSurface.h"

namespace vexel {

CubeLobeRequest ReadCubeLobeRequest(const std::string& isoValue, const std::string& thickness,
                                    const std::string& meshCriterion, int orbital, int32_t slot) {
    CubeLobeRequest r;
    r.IsoValue = StrToFloat(isoValue);
    r.Thickness = StrToFloat(thickness);
    r.MeshCriterion = StrToFloat(meshCriterion);
    r.Orbital = orbital;
    r.LobeSlotIndex = slot;
    return r;
}

PumpPacer::PumpPacer(std::function<void()> pump, std::chrono::milliseconds interval, Clock clock)
    : pump_(std::move(pump)), interval_(interval), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::chrono::steady_clock::now(); };
    last_ = clock_();
}

bool PumpPacer::Tick() {
    if (!pump_) return false;
    const auto now = clock_();
    if (now - last_ < interval_) return false;
    pump_();
    // Measured after the pump: time spent in the window system does not count toward the next.
    last_ = clock_();
    return true;
}

namespace {

// The orbital grid as the scan first saw it: a load during a pump replaces the vector (or its
// frame), and the scan must not read on through a stale pointer.
struct GridSeen {
    const double* data;
    size_t size;
    GridFrame frame;
    int32_t count;
    bool Same(const CubeGrid& c) const {
        return c.CubeValues.data() == data && c.CubeValues.size() == size && c.CubeMOCount == count &&
               SameFrame(c.OrbitalFrame, frame);
    }
};

struct ShellScan {
    PointCloud positive, negative;
    bool gridChanged = false;
};

ShellScan ScanOrbital(const CubeGrid& cube, const CubeLobeRequest& r, PumpPacer& pacer) {
    ShellScan s;
    const GridSeen seen{cube.CubeValues.data(), cube.CubeValues.size(), cube.OrbitalFrame, cube.CubeMOCount};
    const GridFrame& f = seen.frame;
    const double lo = r.IsoValue, hi = r.IsoValue + r.Thickness;
    const size_t stride = static_cast<size_t>(seen.count);
    for (int32_t i = 0; i < f.nx; ++i) {
        const double x = f.X(i);
        for (int32_t j = 0; j < f.ny; ++j) {
            // One clock read per row of z; the pump itself only every 50 ms.
            if (pacer.Tick() && !seen.Same(cube)) {
                s.gridChanged = true;
                return s;
            }
            const double y = f.Y(j);
            const double* v = seen.data + CubeValueIndex(cube, i, j, 0, r.Orbital);
            for (int32_t k = 0; k < f.nz; ++k, v += stride) {
                const double value = *v;
                // Both tests strict; a NaN fails both.
                if (lo < value && value < hi) {
                    s.positive.X.push_back(x);
                    s.positive.Y.push_back(y);
                    s.positive.Z.push_back(f.Z(k));
                } else if (-hi < value && value < -lo) {
                    s.negative.X.push_back(x);
                    s.negative.Y.push_back(y);
                    s.negative.Z.push_back(f.Z(k));
                }
            }
        }
    }
    return s;
}

// The mesh of one phase, false when it would exceed kMaxMeshSegments.
bool PhaseMesh(const PointCloud& points, double c2, size_t maxSegments, MeshRows& mesh) {
    PointPairs pairs;
    if (!PairsWithin(points, kCubeMeshMinSquared, c2, PairRule::SquaredDistance, pairs, maxSegments))
        return false;
    mesh = SegmentsOf(points, pairs);
    return true;
}

}  // namespace

CubeLobeResult ExtractCubeMOGrid4IsoSurface(const CubeGrid& cube, const CubeLobeRequest& r,
                                            const CubeLobeHooks& hooks, SessionState& s, LobeSlots& slots) {
    CubeLobeResult result;
    if (r.Orbital < 0 || r.Orbital >= cube.CubeMOCount) {
        result.Outcome = CubeLobeOutcome::NoOrbital;
        result.Message = kCubeNoOrbitalBox;
        return result;
    }
    // A grid without points gives empty lobes; values that do not fill the frame are not read.
    const bool noPoints = cube.OrbitalFrame.PointCount() <= 0 && cube.CubeValues.empty();
    if (!noPoints && !CubeOrbitalsReady(cube)) {
        result.Outcome = CubeLobeOutcome::NoGrid;
        result.Message = kCubeGridGoneBox;
        return result;
    }
    // 1, 2
    PumpPacer pacer(hooks.Pump, kCubeScanPumpInterval, hooks.Clock);
    ShellScan scan = ScanOrbital(cube, r, pacer);
    if (scan.gridChanged) {
        result.Outcome = CubeLobeOutcome::GridChanged;
        result.Message = kCubeGridChangedBox;
        return result;
    }
    // 3
    s.MOPosDotX = std::move(scan.positive.X);
    s.MOPosDotY = std::move(scan.positive.Y);
    s.MOPosDotZ = std::move(scan.positive.Z);
    s.MONegDotX = std::move(scan.negative.X);
    s.MONegDotY = std::move(scan.negative.Y);
    s.MONegDotZ = std::move(scan.negative.Z);
    s.MOLobesSource = kCubeLobesSource;
    s.MOMeshOfDots = false;
    // 4 to 7: the box is read after the scan, so a change during the scan counts.
    if (hooks.MeshWanted && hooks.MeshWanted()) {
        // A negative criterion acts as its absolute value.
        const double c = std::fabs(r.MeshCriterion);
        const double c2 = c * c;
        PointCloud pos{s.MOPosDotX, s.MOPosDotY, s.MOPosDotZ};
        PointCloud neg{s.MONegDotX, s.MONegDotY, s.MONegDotZ};
        MeshRows posMesh, negMesh;
        if (PhaseMesh(pos, c2, hooks.MaxMeshSegments, posMesh) && PhaseMesh(neg, c2, hooks.MaxMeshSegments, negMesh)) {
            s.MOPosMeshCount = posMesh.Count();
            s.MONegMeshCount = negMesh.Count();
            s.MOPosMeshX = std::move(posMesh.X);
            s.MOPosMeshY = std::move(posMesh.Y);
            s.MOPosMeshZ = std::move(posMesh.Z);
            s.MONegMeshX = std::move(negMesh.X);
            s.MONegMeshY = std::move(negMesh.Y);
            s.MONegMeshZ = std::move(negMesh.Z);
            s.MOMeshOfDots = true;
            result.MeshBuilt = true;
        } else {
            result.MeshRefused = true;
            result.Message = "The mesh would need more than " + IntToStr(static_cast<int64_t>(hooks.MaxMeshSegments)) +
                             " segments: the last mesh is kept.\r\n*** Decrease Mesh Criterion value. ***";
        }
    }
    // 8
    if (r.LobeSlotIndex >= 1 && r.LobeSlotIndex <= kLobeSlots) {
        LobeSet& slot = slots.LobeSlot[static_cast<size_t>(r.LobeSlotIndex - 1)];
        if (result.MeshBuilt) {
            slot = LobeSetOfSession(s);
        } else {
            // A run without a mesh leaves the slot's mesh as it was.
            slot.MOPosDotX = s.MOPosDotX;
            slot.MOPosDotY = s.MOPosDotY;
            slot.MOPosDotZ = s.MOPosDotZ;
            slot.MONegDotX = s.MONegDotX;
            slot.MONegDotY = s.MONegDotY;
            slot.MONegDotZ = s.MONegDotZ;
        }
    }
    // 9
    if (result.MeshBuilt) {
        s.ShowMOMesh = true;
        if (s.MOPosMeshCount < 100 && s.MONegMeshCount < 100) result.Message = kCubeMeshTooFewBox;
    }
    // 10
    s.MOLobesReady = true;
    return result;
}

}  // namespace vexel
