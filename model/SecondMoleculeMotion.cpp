/*
 * Moves atoms of the second molecule in place and brings the data derived from their positions up
 * to date. A scroll bar change is turned into one mode flag and one step in the session state,
 * which AdjustSecondPDB reads back and applies from FirstMaxAtmNum on. After an accepted step,
 * bond geometry and structure text are recomputed from the new coordinates. The saved coordinates
 * let the caller cancel the positioning, or find out on closing whether anything moved, so they
 * have to be taken before the first step.
 */
#include "model/SecondMoleculeMotion.h"

#include <algorithm>
#include <cmath>

#include "model/AtomSerialIndex.h"
#include "model/StructureText.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;
// In radians, pi / 1800, because the accumulated turns that it is compared with are in radians.
constexpr double kTenthDegree = 0.0017453292519943296;

// The same arccosine as the bond table's, safe at the ends of its range.
double ArcCos(double x) { return std::atan2(std::sqrt((1 + x) * (1 - x)), x); }

// "%8.3f" keeps eight columns for these values; a wider one would push the next field along.
bool CoordinateFits(double v) { return std::isfinite(v) && v >= -999.999 && v <= 9999.999; }

// Bounded by the shortest coordinate array as well as MaxAtmNum, so an index below it is valid in
// all three; a negative count gives 0.
size_t AtomCount(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                     mol.AtomZ.size()});
}

// This may exceed AtomCount, so callers compare the two before they subtract or rely on a loop
// that then runs zero times.
size_t FirstSecondAtom(const Molecule& mol) { return static_cast<size_t>(std::max(mol.FirstMaxAtmNum, 0)); }

}  // namespace

bool AdjustSecondPDB(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const SessionState& s = ctx.session;
    const std::array<bool, 6>& mode = s.SecondAdjustMode;
    int kind = -1;
    // The turns are listed by axis, not in storage order: kTurnX is 4 and kTurnY is 3, so with
    // both flags set the turn about x wins.
    for (int k : {kShiftX, kShiftY, kShiftZ, kTurnX, kTurnY, kTurnZ})
        if (mode[static_cast<size_t>(k)]) {
            kind = k;
            break;
        }
    if (kind < 0) return false;

    const size_t from = FirstSecondAtom(mol), to = AtomCount(mol);
    if (from >= to) return false;
    const size_t n = to - from;
    // The results are collected here first, so that a refusal at the last atom still leaves every
    // atom where it was.
    std::vector<double> x(n), y(n), z(n);
    for (size_t i = from; i < to; ++i) {
        double px = mol.AtomX[i], py = mol.AtomY[i], pz = mol.AtomZ[i];
        double& nx = x[i - from];
        double& ny = y[i - from];
        double& nz = z[i - from];
        switch (kind) {
            case kShiftX: nx = px + s.SecondShiftStep[0], ny = py, nz = pz; break;
            case kShiftY: nx = px, ny = py + s.SecondShiftStep[1], nz = pz; break;
            case kShiftZ: nx = px, ny = py, nz = pz + s.SecondShiftStep[2]; break;
            default: {
                // The pivot becomes the origin for the turn and is added back afterwards. With the
                // pivot at (1, 0, 0), a quarter turn about z takes an atom at (2, 0, 0) to (1, 0,
                // 0), then (0, 1, 0), and finally to (1, 1, 0).
                px -= s.PivotX, py -= s.PivotY, pz -= s.PivotZ;
                if (kind == kTurnX) {
                    const double a = s.SecondTiltStepX;
                    nx = px, ny = py * std::cos(a) - pz * std::sin(a), nz = py * std::sin(a) + pz * std::cos(a);
                } else if (kind == kTurnY) {
                    // The opposite sense to the other two turns for the same sign of angle.
                    const double b = s.SecondTiltStepY;
                    nx = px * std::cos(b) - pz * std::sin(b), ny = py, nz = px * std::sin(b) + pz * std::cos(b);
                } else {
                    const double c = s.SecondTiltStepZ;
                    nx = px * std::cos(c) - py * std::sin(c), ny = px * std::sin(c) + py * std::cos(c), nz = pz;
                }
                nx += s.PivotX, ny += s.PivotY, nz += s.PivotZ;
            }
        }
        // The test covers all three coordinates, changed or not, and also refuses infinities and
        // NaN.
        if (!CoordinateFits(nx) || !CoordinateFits(ny) || !CoordinateFits(nz)) {
            ctx.log.Add("Warning: The second molecule cannot be moved beyond -999.999 .. 9999.999 Angstrom.");
            return false;
        }
    }
    for (size_t i = from; i < to; ++i) {
        mol.AtomX[i] = x[i - from];
        mol.AtomY[i] = y[i - from];
        mol.AtomZ[i] = z[i - from];
    }
    Recalc2ndMolecule(ctx);
    return true;
}

void Recalc2ndMolecule(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const size_t atoms = AtomCount(mol);
    const AtomSerialIndex index(mol.AtomSerial);
    const int32_t first = mol.FirstMaxAtmNum;

    // 1, 2
    if (mol.BondList.size() >= 2 && mol.BondAngles.size() >= 2) {
        // Every array indexed by bond below limits the count, so arrays of unequal length are not
        // overrun.
        const size_t bonds = std::min({static_cast<size_t>(std::max(mol.BondCount, 0)), mol.BondList[0].size(),
                                       mol.BondList[1].size(), mol.BondMoved.size(), mol.BondLength.size(),
                                       mol.BondAngles[0].size(), mol.BondAngles[1].size()});
        for (size_t b = 0; b < bonds; ++b) {
            const int32_t s0 = mol.BondList[0][b], s1 = mol.BondList[1][b];
            // The comparison is between serials and FirstMaxAtmNum, not array positions; one end
            // above it is enough, so a bond joining the two molecules is recomputed too.
            const bool moved = s0 > first || s1 > first;
            mol.BondMoved[b] = moved;
            if (!moved) continue;
            const int a = index.Find(s0), c = index.Find(s1);
            // A bond whose serial is not found keeps its old length and angles, although BondMoved
            // is already set for it.
            if (a < 0 || c < 0 || static_cast<size_t>(a) >= atoms || static_cast<size_t>(c) >= atoms) continue;
            const double dx = mol.AtomX[c] - mol.AtomX[a], dy = mol.AtomY[c] - mol.AtomY[a],
                         dz = mol.AtomZ[c] - mol.AtomZ[a];
            double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            mol.BondLength[b] = d;
            // The stored length stays 0 for coinciding atoms; only the divisor is replaced. The
            // quotient is then 0 / 0.0001 = 0, which gives an angle of 90 degrees instead of NaN.
            if (d == 0) d = 0.0001;
            mol.BondAngles[0][b] = ArcCos(dz / d) * 180 / kPi;
            double r = std::sqrt(dx * dx + dy * dy);
            // A bond parallel to z has no direction in the xy plane; the substitute divisor makes
            // its second angle 90 degrees.
            if (r == 0) r = 0.0001;
            double phi = ArcCos(dx / r) * 180 / kPi;
            // The arccosine covers only 0 to 180 degrees, so the sign of dy selects the half
            // plane: dx = 0, dy = -1 gives 90, then -90.
            if (dy < 0) phi = -phi;
            mol.BondAngles[1][b] = phi;
        }
    }

    // 3: a line that would not read back keeps the text as it was.
    const size_t named = std::min({atoms, mol.AtomSerial.size(), mol.AtomSymbol.size()});
    // Built apart from ExtractedPdb and moved in at the end, so the early return below cannot
    // leave half a text behind. The bonds have been updated by then in either case.
    TStringList text;
    text.Lines().reserve(named + mol.AtomConectLines.size());
    for (size_t i = 0; i < named; ++i) {
        std::string line = ShortAtomLine(mol.AtomSerial[i], mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]);
        // Columns 47 to 54 hold z in a PDB atom line, so a line ending anywhere else has a field
        // of the wrong width.
        if (line.size() != 54 || mol.AtomSymbol[i].size() > 2) {
            ctx.log.Add("Warning: Atom #" + std::to_string(i + 1) +
                        " does not fit the columns of structure text; the text was not rewritten.");
            return;
        }
        text.Add(std::move(line));
    }
    for (const std::string& line : mol.AtomConectLines)
        if (!line.empty()) text.Add(line);
    mol.ExtractedPdb = std::move(text);
}

bool SecondCoordinatesMoved(const Molecule& mol, const SavedSecondCoordinates& saved) {
    const size_t from = FirstSecondAtom(mol), to = AtomCount(mol);
    // These tests come first because they make the indexing of the saved arrays below valid.
    if (saved.First != mol.FirstMaxAtmNum || from > to || saved.X.size() != to - from) return true;
    // The comparison is exact, without a tolerance: a step forward and back that leaves a rounding
    // difference counts as moved.
    for (size_t i = from; i < to; ++i)
        if (mol.AtomX[i] != saved.X[i - from] || mol.AtomY[i] != saved.Y[i - from] || mol.AtomZ[i] != saved.Z[i - from])
            return true;
    return false;
}

void ClosePositioningByFrame(ModelContext& ctx, const SavedSecondCoordinates& saved) {
    if (!SecondCoordinatesMoved(ctx.mol, saved)) return;
    ctx.session.HasGamessPreciseCoords = false;
    ctx.mol.HasInputCoords = false;
    ctx.session.FromUTChemOutput = false;
}

// Without a second molecule the arrays stay empty, but First is still recorded.
SavedSecondCoordinates SaveSecondCoordinates(const Molecule& mol) {
    SavedSecondCoordinates saved;
    saved.First = mol.FirstMaxAtmNum;
    const size_t from = FirstSecondAtom(mol), to = AtomCount(mol);
    for (size_t i = from; i < to; ++i) {
        saved.X.push_back(mol.AtomX[i]);
        saved.Y.push_back(mol.AtomY[i]);
        saved.Z.push_back(mol.AtomZ[i]);
    }
    return saved;
}

// Only coordinates are put back; the pivot and the accumulated turns keep their values. Bonds and
// text are recomputed even when the saved set does not match the model.
void CancelPositioning(ModelContext& ctx, const SavedSecondCoordinates& saved) {
    Molecule& mol = ctx.mol;
    // Coordinates saved for another model are not put back.
    const size_t from = FirstSecondAtom(mol), to = AtomCount(mol);
    if (saved.First == mol.FirstMaxAtmNum && from <= to && saved.X.size() == to - from) {
        for (size_t i = from; i < to; ++i) {
            mol.AtomX[i] = saved.X[i - from];
            mol.AtomY[i] = saved.Y[i - from];
            mol.AtomZ[i] = saved.Z[i - from];
        }
    }
    Recalc2ndMolecule(ctx);
}

void PositioningScrollBarChange(ModelContext& ctx, int scrollBar, int change, bool fineAdjustment) {
    SessionState& s = ctx.session;
    if (scrollBar < 1 || scrollBar > 6) return;
    // Copied before anything changes, since the pivot and the sums are updated ahead of the step
    // that may be refused.
    const double pivot[3] = {s.PivotX, s.PivotY, s.PivotZ};
    const double tilt[3] = {s.SecondTiltX, s.SecondTiltY, s.SecondTiltZ};
    // A flag left from the previous bar could be found first by AdjustSecondPDB and repeat the old
    // step.
    s.SecondAdjustMode.fill(false);
    if (scrollBar <= 3) {
        const int axis = scrollBar - 1;
        // A change of 25 gives 0.25 Angstrom, or 0.025 with fine adjustment.
        const double step = change / (fineAdjustment ? 1000.0 : 100.0);
        // The sum works because the three shift indices follow x, y, z; the turn indices do not,
        // so the turns below are named one by one.
        s.SecondAdjustMode[static_cast<size_t>(kShiftX + axis)] = true;
        s.SecondShiftStep[axis] = step;
        double& pivot = axis == 0 ? s.PivotX : axis == 1 ? s.PivotY : s.PivotZ;
        pivot += step;
        // Removes the rounding residue of steps that cancel out. A single fine step from 0 gives
        // 0.001, which is not below the limit and is kept.
        if (std::fabs(pivot) < 0.001) pivot = 0;
    } else {
        // A change of 10 gives 10 degrees, about 0.1745 radians, or a tenth of that with fine
        // adjustment.
        const double angle = change * kPi / (fineAdjustment ? 1800.0 : 180.0);
        if (scrollBar == 4) {
            s.SecondAdjustMode[kTurnX] = true;
            s.SecondTiltStepX = angle;
            s.SecondTiltX += angle;
        } else if (scrollBar == 5) {
            // The turn about y runs the other way for the same angle, so the bar stores the
            // negated step and all three bars turn right-handedly about their axes.
            s.SecondAdjustMode[kTurnY] = true;
            s.SecondTiltStepY = -angle;
            s.SecondTiltY -= angle;
        } else {
            s.SecondAdjustMode[kTurnZ] = true;
            s.SecondTiltStepZ = angle;
            s.SecondTiltZ += angle;
        }
    }
    // Only the sums are rounded to 0; the step applied to the atoms keeps its full value.
    for (double* t : {&s.SecondTiltX, &s.SecondTiltY, &s.SecondTiltZ})
        if (std::fabs(*t) < kTenthDegree) *t = 0;
    // A refused step leaves the pivot and the accumulated turns where they were.
    if (!AdjustSecondPDB(ctx)) {
        // Here pivot is the array of saved values; the reference of the same name ended with its
        // block. This also runs when there is no second molecule to move.
        s.PivotX = pivot[0], s.PivotY = pivot[1], s.PivotZ = pivot[2];
        s.SecondTiltX = tilt[0], s.SecondTiltY = tilt[1], s.SecondTiltZ = tilt[2];
    }
    ctx.Paint();
}

}  // namespace vexel
