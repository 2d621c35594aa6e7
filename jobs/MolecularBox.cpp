/*
 * Finds the extreme coordinates in one pass over the atoms, moves each face outwards by the margin
 * and writes the result to the log in two units. MolecularBoxClick takes the margin from the
 * settings, calls MolecularBoxOf and returns the same faces it has logged. Nothing is kept between
 * calls, so the box follows a changed molecule only when it is computed again.
 */
#include "jobs/MolecularBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Angstrom per bohr, so lengths are divided by it: 1 Angstrom gives about 1.890 bohr.
constexpr double kBohr = 0.529177249;

std::string Three(double x, double y, double z) { return Format("%8.3f  %8.3f  %8.3f", x, y, z); }

}  // namespace

std::optional<MolecularBoxFaces> MolecularBoxOf(const Molecule& m, double margin) {
    // The shortest array limits the count, so a larger MaxAtmNum cannot index past an end; a
    // negative one counts as 0 and gives no box.
    const size_t n = std::min({static_cast<size_t>(std::max(m.MaxAtmNum, 0)), m.AtomSymbol.size(), m.AtomX.size(),
                               m.AtomY.size(), m.AtomZ.size()});
    MolecularBoxFaces b;
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        if (m.AtomSymbol[i] == "Du") continue;
        const double x = m.AtomX[i], y = m.AtomY[i], z = m.AtomZ[i];
        // The first real atom sets all six faces. Starting from the struct's zeros would stretch
        // the box to the origin for a molecule lying wholly at x = 5 to 8.
        if (!any) {
            b = MolecularBoxFaces{x, x, y, y, z, z};
            any = true;
            continue;
        }
        if (x > b.MolBoxMaxX) b.MolBoxMaxX = x;
        if (x < b.MolBoxMinX) b.MolBoxMinX = x;
        if (y > b.MolBoxMaxY) b.MolBoxMaxY = y;
        if (y < b.MolBoxMinY) b.MolBoxMinY = y;
        if (z > b.MolBoxMaxZ) b.MolBoxMaxZ = z;
        if (z < b.MolBoxMinZ) b.MolBoxMinZ = z;
    }
    if (!any) return std::nullopt;
    // Atoms at x = -1 and 2 with a margin of 0.5 give faces at -1.5 and 2.5, an edge of 4.
    b.MolBoxMaxX += margin;
    b.MolBoxMaxY += margin;
    b.MolBoxMaxZ += margin;
    b.MolBoxMinX -= margin;
    b.MolBoxMinY -= margin;
    b.MolBoxMinZ -= margin;
    return b;
}

std::optional<MolecularBoxFaces> MolecularBoxClick(bool checked, const Molecule& mol, const Settings& s, Log& log) {
    if (!checked) return std::nullopt;
    const double margin = s.MBoxMargin;
    const std::optional<MolecularBoxFaces> box = MolecularBoxOf(mol, margin);
    if (!box) {
        log.Add("*** Molecular Box : there is no atom other than dummy atoms (Du); no box is drawn. ***");
        return std::nullopt;
    }
    const MolecularBoxFaces& b = *box;
    const double ex = std::fabs(b.MolBoxMaxX - b.MolBoxMinX), ey = std::fabs(b.MolBoxMaxY - b.MolBoxMinY),
                 ez = std::fabs(b.MolBoxMaxZ - b.MolBoxMinZ);
    log.Add(" ");
    log.Add("--- Molecular Box (in Angstrom) ---");
    log.Add("Origin (x y z) : " + Three(b.MolBoxMinX, b.MolBoxMinY, b.MolBoxMinZ));
    log.Add("Edge Length : " + Three(ex, ey, ez));
    log.Add("Molecular Box Margin :  " + FloatToStr(margin));
    log.Add(" ");
    log.Add("--- Molecular Box (in a.u.) ---");
    log.Add("Origin (x y z) : " + Three(b.MolBoxMinX / kBohr, b.MolBoxMinY / kBohr, b.MolBoxMinZ / kBohr));
    log.Add("Edge Length : " + Three(ex / kBohr, ey / kBohr, ez / kBohr));
    // The margin in bohr is given with 0.529, as it always was.
    log.Add("Molecular Box Margin :  " + Format("%5.3f", margin / 0.529));
    return box;
}

}  // namespace vexel
