/*
 * Places a regular grid around a molecule. PrepareMOGridFrame checks the atoms and parameters,
 * snaps the coordinates to multiples of the grid step, lays a box with a margin around them, and
 * derives each atom's node index and the node count per axis. The steps must run in this order, as
 * the later ones read what the earlier ones stored. MakeGridParams supplies the step from two
 * whole numbers.
 */
#include "mogrid/MOGridFrame.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Text.h"
#include "results/IsoSurface.h"

namespace vexel {

namespace {

// A nearest integer that has to become an index: out of the 32-bit range (an atom far away, a
// "Du" that did not widen the box) it is clamped, which still lies outside every grid.
int32_t ClampedIndex(double v) {
    // NaN fails both range tests below and would reach the cast, where the conversion is
    // undefined.
    if (std::isnan(v)) return std::numeric_limits<int32_t>::min();
    const double r = std::nearbyint(v);
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// Multiply first, then divide: the order decides the tie cases of the snap.
void CopyAtomCoordinates(const Molecule& mol, const GridParams& p, MOGridFrame& f) {
    const size_t n = static_cast<size_t>(mol.MaxAtmNum);
    f.GridAtomX.assign(n, 0.0);
    f.GridAtomY.assign(n, 0.0);
    f.GridAtomZ.assign(n, 0.0);
    const double perStep = static_cast<double>(p.GPPA) / static_cast<double>(p.GridLimit);
    // Example with GPPA 16 and GridLimit 2, a step of 0.125: 1.03 becomes 8.24, rounds to 8 and
    // gives 1.0. A tie goes to the even number in the default rounding mode, so 0.0625 (half a
    // step) snaps to 0.
    auto snap = [&](double a) { return std::nearbyint(a * p.GPPA / p.GridLimit) / perStep; };
    for (size_t i = 0; i < n; ++i) {
        f.GridAtomX[i] = snap(mol.AtomX[i]);
        f.GridAtomY[i] = snap(mol.AtomY[i]);
        f.GridAtomZ[i] = snap(mol.AtomZ[i]);
    }
}

void BoxOfAxis(const Molecule& mol, const std::vector<double>& g, int32_t limit, double& max, double& min) {
    max = min = g[0];
    for (size_t i = 1; i < g.size(); ++i) {
        if (mol.AtomSymbol[i] == "Du") continue;
        if (g[i] > max) max = g[i];
        if (g[i] < min) min = g[i];
    }
    // The margin goes on both sides: snapped atoms at 0 and 1 with a limit of 2 give a box from -2
    // to 3.
    max += limit;
    min -= limit;
}

void ComputeGridBox(const Molecule& mol, const GridParams& p, MOGridFrame& f) {
    BoxOfAxis(mol, f.GridAtomX, p.GridLimit, f.GridXmax, f.GridXmin);
    BoxOfAxis(mol, f.GridAtomY, p.GridLimit, f.GridYmax, f.GridYmin);
    BoxOfAxis(mol, f.GridAtomZ, p.GridLimit, f.GridZmax, f.GridZmin);
}

void ComputeAtomGridIndices(const GridParams& p, MOGridFrame& f) {
    const size_t n = f.GridAtomX.size();
    f.AtomGridIX.assign(n, 0);
    f.AtomGridIY.assign(n, 0);
    f.AtomGridIZ.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // Counted from the lower edge of the box: at a step of 0.125 an atom at 1 in a box
        // starting at -2 gets 3 / 0.125 = 24.
        f.AtomGridIX[i] = ClampedIndex((f.GridAtomX[i] - f.GridXmin) / p.GR);
        f.AtomGridIY[i] = ClampedIndex((f.GridAtomY[i] - f.GridYmin) / p.GR);
        f.AtomGridIZ[i] = ClampedIndex((f.GridAtomZ[i] - f.GridZmin) / p.GR);
    }
}

// Nodes along one axis; false when the count is no finite 32-bit number.
bool NodesAlong(double max, double min, double gr, int32_t& count) {
    // One more node than steps, as both ends carry one: 5 Angstrom at 0.125 give 40 + 1 = 41. The
    // test below is written as !(n >= 1) so that NaN is refused as well.
    const double n = std::nearbyint(std::fabs(max - min) / gr) + 1;
    if (!(n >= 1) || n > static_cast<double>(std::numeric_limits<int32_t>::max())) return false;
    count = static_cast<int32_t>(n);
    return true;
}

}  // namespace

GridParams MakeGridParams(int32_t pointsPerAngstrom, int32_t gridLimit) {
    GridParams p;
    p.GridLimit = gridLimit;
    // The product is not checked here; callers must keep it within 32 bits, as CheckRun does. GR
    // comes out as 1 / pointsPerAngstrom: 8 and 2 give GPPA 16 and 2 / 16 = 0.125.
    p.GPPA = pointsPerAngstrom * gridLimit;
    p.GR = static_cast<double>(p.GridLimit) / static_cast<double>(p.GPPA);
    return p;
}

GridFrame MOGridFrame::Frame(double gr) const {
    return EngineFrame(NumGridX, NumGridY, NumGridZ, GridXmin, GridYmin, GridZmin, gr);
}

bool PrepareMOGridFrame(const Molecule& mol, const GridParams& p, MOGridFrame& frame, std::string& problem) {
    if (mol.MaxAtmNum <= 0) {
        problem = "There is no atom in the model.";
        return false;
    }
    const size_t n = static_cast<size_t>(mol.MaxAtmNum);
    if (mol.AtomX.size() < n || mol.AtomY.size() < n || mol.AtomZ.size() < n || mol.AtomSymbol.size() < n) {
        problem = "The model's atom arrays are shorter than its atom count " + IntToStr(mol.MaxAtmNum) + ".";
        return false;
    }
    if (p.GridLimit <= 0 || p.GPPA <= 0 || !(p.GR > 0)) {
        problem = "The grid parameters are not positive.";
        return false;
    }
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(mol.AtomX[i]) || !std::isfinite(mol.AtomY[i]) || !std::isfinite(mol.AtomZ[i])) {
            problem = "Atom " + IntToStr(static_cast<int64_t>(i) + 1) + " (" + mol.AtomSymbol[i] +
                      ") has no finite coordinates.";
            return false;
        }
    // Built in a local frame, so the caller's frame stays untouched when the node count is
    // refused.
    MOGridFrame f;
    CopyAtomCoordinates(mol, p, f);
    ComputeGridBox(mol, p, f);
    ComputeAtomGridIndices(p, f);
    if (!NodesAlong(f.GridXmax, f.GridXmin, p.GR, f.NumGridX) ||
        !NodesAlong(f.GridYmax, f.GridYmin, p.GR, f.NumGridY) ||
        !NodesAlong(f.GridZmax, f.GridZmin, p.GR, f.NumGridZ)) {
        problem = "The grid around the model would have more nodes along an axis than can be counted.";
        return false;
    }
    frame = std::move(f);
    return true;
}

}  // namespace vexel
