/*
 * Estimates a molecule's volume from one sphere per atom. It sums the full spheres, then walks the
 * neighbour table and subtracts one spherical cap per atom and bonded partner, using the radii
 * from Radii and the positions from ChosenCoordinates. Overlaps between atoms that are not bonded
 * to each other are not considered. The result is both returned and written to the log.
 */
#include "results/VdwVolume.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Format.h"
#include "platform/Text.h"
#include "settings/VdwRadii.h"

namespace vexel {

namespace {

// Points into vectors owned by the Molecule or SessionState, so it is valid only while those are
// neither resized nor destroyed.
struct Coordinates {
    const std::vector<double>*X, *Y, *Z;
};

// A coordinate set qualifies only if it covers all n atoms, which keeps the later indexing up to n
// - 1 in range.
bool Holds(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z, size_t n) {
    return x.size() >= n && y.size() >= n && z.size() >= n;
}

// The unrounded coordinates of a GAMESS geometry, else those of the reader that built the model,
// else the model's own.
Coordinates ChosenCoordinates(const Molecule& mol, const SessionState& s) {
    const size_t n = static_cast<size_t>(mol.MaxAtmNum);
    if (s.HasGamessPreciseCoords && Holds(s.GamessPreciseX, s.GamessPreciseY, s.GamessPreciseZ, n))
        return {&s.GamessPreciseX, &s.GamessPreciseY, &s.GamessPreciseZ};
    if (mol.HasInputCoords && Holds(mol.InputX, mol.InputY, mol.InputZ, n)) return {&mol.InputX, &mol.InputY, &mol.InputZ};
    return {&mol.AtomX, &mol.AtomY, &mol.AtomZ};
}

// Atoms beyond the end of AtomSymbol keep the default vdw_X. The map makes each distinct symbol
// cost one VdwRadius lookup, however many atoms share it.
std::vector<double> Radii(const Molecule& mol, const Settings& settings) {
    std::unordered_map<std::string, double> bySymbol;
    std::vector<double> r(static_cast<size_t>(mol.MaxAtmNum), settings.vdw_X);
    for (size_t i = 0; i < r.size() && i < mol.AtomSymbol.size(); ++i) {
        const std::string& symbol = mol.AtomSymbol[i];
        auto it = bySymbol.find(symbol);
        if (it == bySymbol.end()) it = bySymbol.emplace(symbol, VdwRadius(settings, symbol)).first;
        r[i] = it->second;
    }
    return r;
}

}  // namespace

VdwVolumeResult ComputeVdwVolume(ModelContext& ctx) {
    const Molecule& mol = ctx.mol;
    VdwVolumeResult result;
    const int N = mol.MaxAtmNum;
    // 1
    const std::vector<double> r = Radii(mol, ctx.settings);
    double S = 0;
    for (const double ri : r) S += ri * ri * ri;
    // The factor is 4 pi / 3: a single atom of radius 1.7 gives 4.913 x 4.18879, about 20.58.
    const double V0 = S * 12.566370614359172 / 3;
    // 2: each bond is met from both its atoms, so both caps of its lens are removed.
    const Coordinates c = ChosenCoordinates(mol, ctx.session);
    double T = 0;
    // Row 0 of ConRec holds a 1-based atom number per column, and the rows below it hold that
    // atom's partners. Both limits are clipped to what the table really contains.
    const size_t columns = mol.ConRec.empty() ? 0 : std::min(static_cast<size_t>(N), mol.ConRec[0].size());
    const size_t rows = std::min(mol.ConRec.size(), kConRecPartners + 1);
    for (size_t q = 0; q < columns; ++q) {
        const int s = mol.ConRec[0][q];
        if (s < 1 || s > N) {
            result.IsolatedAtom = true;
            continue;
        }
        const size_t a = static_cast<size_t>(s - 1);
        for (size_t k = 1; k < rows; ++k) {
            const int p = mol.ConRec[k][q];
            // An entry outside 1 to N names no atom of the model and is skipped.
            if (p < 1 || p > N) continue;
            const size_t b = static_cast<size_t>(p - 1);
            const double dx = (*c.X)[b] - (*c.X)[a], dy = (*c.Y)[b] - (*c.Y)[a], dz = (*c.Z)[b] - (*c.Z)[a];
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            const double ri = r[a], rj = r[b];
            // Spheres that only touch or stand apart share no volume; the cap formula holds only
            // for overlapping ones.
            if (d >= ri + rj) continue;
            if (d == 0) {
                // The cap of two spheres about one centre is undefined: no volume rather than NaN.
                ctx.log.Add("Warning: Atoms #" + IntToStr(s) + " and #" + IntToStr(p) +
                            " are bonded and stand at one point; the van der Waals volume is not computed.");
                return result;
            }
            // h is the height of the cap cut from sphere a by the plane where the two spheres
            // meet. For two radii of 1.7 at distance 1.5 that plane is 0.75 from the centre, so h
            // is 0.95 and T grows by 0.9025 x 4.15, about 3.745. The common factor pi / 3 is
            // applied once to the whole sum, making this cap about 3.92.
            const double h = ri - (ri * ri + d * d - rj * rj) * 0.5 / d;
            T += h * h * (3 * ri - h);
        }
    }
    // 4, 5
    result.Computed = true;
    result.Volume = V0 - T * 3.141592653589793 / 3;
    ctx.log.Add("");
    ctx.log.Add("Van der Waals Volume :  " + Format("%-10.3f", result.Volume) + "Ang**3");
    ctx.log.Add("");
    // 6
    if (result.IsolatedAtom) {
        for (const char* line : {"********** There is an isolated atom. **********", "Since calculation of the intersecting caps",
                                 "is performed only for bonded atoms,", "total volume is overestimated in such a case.",
                                 "**************************************************", " "})
            ctx.log.Add(line);
    }
    return result;
}

}  // namespace vexel
