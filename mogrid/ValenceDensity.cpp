/*
 * Sums the electron density of a semi-empirical orbital set on the engine's grid, checks later
 * whether a kept density still belongs to the loaded orbitals, and writes it out as cube text.
 * OccupiedRows turns the electron counts into rows of MOCoef, and ColumnWeights folds those rows
 * into one weight per basis column. RunDensity stamps each atom's squared tables with these
 * weights, publishes the grid to the display and keeps the result in density_. DensityOfSet
 * repeats the first two steps and compares the weights, so both paths must go on sharing the same
 * helpers.
 */
#include "mogrid/ValenceDensity.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <new>

#include "model/Elements.h"
#include "mogrid/EngineRun.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/MirrorStamp.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "results/IsoSurface.h"

namespace vexel {

namespace {

// Angstrom values are divided by this to give bohr; the Slater tables turn their offsets into bohr
// by the same figure.
constexpr double kBohr = 0.529177249;  // Angstrom per bohr
constexpr int kValuesPerLine = 6;

// A MOPAC set is described by the window of orbitals it holds against the range 1 to needed, so n
// and beta count only for the other sets, where the single missing orbital is named.
std::string MissingOccupied(const OrbitalSet& set, int n, bool beta, int needed) {
    if (set.MopacMOSet)
        return "The MOPAC orbitals held are numbers " + IntToStr(set.MopacFirstMO) + " to " +
               IntToStr(set.MopacLastMO) + ", but the electron density needs the occupied orbitals 1 to " +
               IntToStr(needed) + ".";
    return std::string("The loaded orbital set holds no coefficients for the occupied ") + (beta ? "beta " : "") +
           "orbital #" + IntToStr(n) + ".";
}

// Each column's squared coefficient summed over the occupied rows with their occupations.
std::vector<double> ColumnWeights(const OrbitalSet& set, const std::vector<OccupiedRow>& rows, size_t columns) {
    // The square of a component's table does not depend on the orbital, so the sum over orbitals
    // can be done here once, and the grid is stamped once instead of once per orbital. A column
    // with coefficients 0.6 and 0.2 in two doubly occupied orbitals gets 2 * 0.36 + 2 * 0.04 =
    // 0.8. Each row must hold at least the given number of columns, as coef[c] is not range
    // checked; both callers compare the sizes first.
    std::vector<double> w(columns, 0.0);
    for (const OccupiedRow& o : rows) {
        const std::vector<double>& coef = set.MOCoef[static_cast<size_t>(o.row)];
        for (size_t c = 0; c < columns; ++c) w[c] += o.weight * coef[c] * coef[c];
    }
    return w;
}

}  // namespace

// The result is gathered in a local list and moved out at the end, so a failure leaves rows empty,
// not half filled. The alpha rows come first, then the beta rows.
bool OccupiedRows(const OrbitalSet& set, std::vector<OccupiedRow>& rows, std::string& problem) {
    rows.clear();
    int alpha = set.HomoIndex, beta = 0;
    if (set.IsUHF) {
        alpha = set.NumOccAlpha > 0 ? set.NumOccAlpha : set.HomoIndex;
        // Without a beta count the electrons left over are taken: 9 electrons with 5 alpha give 4
        // beta. The floor of 0 keeps an unset NumElectron from giving a negative count.
        beta = set.NumOccBeta > 0 ? set.NumOccBeta : std::max(0, set.NumElectron - alpha);
    }
    if (alpha <= 0) {
        problem = "The number of occupied orbitals of the loaded set is not known.";
        return false;
    }
    const double weight = set.IsUHF ? 1.0 : 2.0;
    // The larger of the two spins, since the message for a MOPAC window quotes one range that has
    // to cover both.
    const int needed = std::max(alpha, beta);
    std::vector<OccupiedRow> found;
    for (int spin = 0; spin < 2; ++spin) {
        const int count = spin == 0 ? alpha : beta;
        for (int n = 1; n <= count; ++n) {
            // Beta orbitals are asked for by negative number, the convention the viewer also shows
            // to the user.
            const int row = OrbitalRow(set, spin == 0 ? n : -n);
            if (row < 0 || static_cast<size_t>(row) >= set.MOCoef.size()) {
                problem = MissingOccupied(set, n, spin == 1, needed);
                return false;
            }
            found.push_back(OccupiedRow{row, weight});
        }
    }
    rows = std::move(found);
    return true;
}

// Refusals come first and return with a message before anything shared is changed. The kept
// density_ is replaced only as the last step, so a run that is refused or throws leaves the
// earlier density in place.
DensityRunOutcome MOGridEngine::RunDensity(const DensityRunRequest& request, const OrbitalSet& set,
                                           const Molecule& model, CubeGrid& cube, MenuState& menu,
                                           SessionState& session, Log& log) {
    DensityRunOutcome out;
    if (session.MOEngineRunning) {
        out.message = "An MO grid calculation is already running.";
        return out;
    }
    if (!IsSemiEmpiricalFamily(FamilyOf(set.BasisSet))) {
        out.message = "The electron density is calculated only from MNDO, AM1, PM3 or PM6 orbitals, not from \"" +
                      set.BasisSet + "\" orbitals.";
        return out;
    }
    std::vector<OccupiedRow> rows;
    if (!OccupiedRows(set, rows, out.message)) return out;

    Molecule whole;
    const Molecule& mol = OrbitalAtoms(set, model, whole);
    OrbitalRunRequest grid;
    grid.pointsPerAngstrom = request.pointsPerAngstrom;
    grid.gridLimit = request.gridLimit;
    // CheckRun is written for an orbital run and expects these texts; a density has no surface
    // value or thickness, so zeros stand in.
    grid.isoValue = grid.thickness = "0";
    grid.orbital = 1;  // orbital 1 is occupied and held: its row is checked against the atoms' columns
    CheckedRun c;
    out.message = CheckRun(*this, grid, set, mol, c);
    if (!out.message.empty()) return out;
    int64_t columns = 0;
    for (int32_t n : c.columnsOf) columns += n;
    // CheckRun looked at the row of orbital 1 only. Each occupied row is measured here because
    // ColumnWeights reads that many coefficients from all of them.
    for (const OccupiedRow& o : rows)
        if (set.MOCoef[static_cast<size_t>(o.row)].size() != static_cast<size_t>(columns)) {
            out.message = "The atoms of the model take " + IntToStr(columns) + " " + FamilyName(c.family) +
                          " basis functions, but the occupied orbital in row " + IntToStr(o.row + 1) + " holds " +
                          IntToStr(static_cast<int64_t>(set.MOCoef[static_cast<size_t>(o.row)].size())) +
                          " coefficients.";
            return out;
        }

    // The run's grid, the display's copy of it and the tables must fit at once (the checks
    // above counted one grid).
    uint64_t tableCount = 0;
    for (const auto& [z, n] : c.elements) tableCount += static_cast<uint64_t>(n);
    const long double gppa = c.params.GPPA;
    // Computed in long double so that large node counts cannot overflow an integer product. A grid
    // of 1,000,000 nodes with 4 tables of 50 nodes per axis needs (2,000,000 + 500,000) * 8 =
    // 20,000,000 bytes.
    const long double bytes =
        (2.0L * static_cast<long double>(c.frame.NodeCount()) + static_cast<long double>(tableCount) * gppa * gppa * gppa) *
        sizeof(double);
    if (bytes > static_cast<long double>(AvailableMemory())) {
        out.message = "The electron density grid of " + IntToStr(c.frame.NumGridX) + " x " + IntToStr(c.frame.NumGridY) +
                      " x " + IntToStr(c.frame.NumGridZ) + " nodes does not fit in the memory available.";
        return out;
    }

    RunningMark mark(session);
    try {
        std::map<int, ElementTables> tables;
        if (!BuildRunTables(c, log, tables, out.message)) return out;
        // Only squares of single components enter, so the tables are squared once.
        for (auto& [z, e] : tables)
            for (OctantTable& t : e.tables)
                for (double& v : t.v) v *= v;
        const std::vector<double> weight = ColumnWeights(set, rows, static_cast<size_t>(columns));

        std::vector<AtomStamp> stamps;
        size_t counter = 0;
        // counter is the first column of atom i and must advance in the atom order the
        // coefficients use. With atoms of 4, 1 and 1 columns the third atom reads weight[5]. An
        // atom whose element has no tables gets no stamp but still moves counter on, otherwise the
        // atoms after it would take its weights.
        for (size_t i = 0; i < c.elementOf.size(); ++i) {
            const size_t n = static_cast<size_t>(c.columnsOf[i]);
            if (n == 0) continue;
            const ElementTables& e = tables.at(c.elementOf[i]);
            if (!e.tables.empty()) {
                // The stamp's components point into the tables map, which therefore has to stay
                // alive and unchanged until StampAtoms has returned.
                AtomStamp a;
                a.atom = static_cast<int32_t>(i);
                // A square is even in every axis: every image takes the same value.
                for (size_t k = 0; k < n; ++k) a.components.push_back(StampComponent{&e.tables[k], Powers{}, weight[counter + k]});
                stamps.push_back(std::move(a));
            }
            counter += n;
        }
        EngineDensity d;
        d.params = c.params;
        d.frame = c.frame.Frame(c.params.GR);
        d.values.assign(static_cast<size_t>(c.frame.NodeCount()), 0.0);
        StampAtoms(d.values, c.frame, c.params.GPPA, stamps);
        // The atoms are copied from mol, which may be the orbital set's own atoms and not the
        // model's, and only the first MaxAtmNum entries count. DensityOfSet picks its atoms the
        // same way.
        d.AtomSymbol.assign(mol.AtomSymbol.begin(), mol.AtomSymbol.begin() + mol.MaxAtmNum);
        d.AtomX.assign(mol.AtomX.begin(), mol.AtomX.begin() + mol.MaxAtmNum);
        d.AtomY.assign(mol.AtomY.begin(), mol.AtomY.begin() + mol.MaxAtmNum);
        d.AtomZ.assign(mol.AtomZ.begin(), mol.AtomZ.begin() + mol.MaxAtmNum);
        d.BasisSet = set.BasisSet;
        d.ColumnWeights = weight;

        const auto [lo, hi] = std::minmax_element(d.values.begin(), d.values.end());
        const double low = *lo, high = *hi;
        PublishEngineDensity(cube, config_.densitySource, d.frame, d.values);
        cube.ElDensReady = true;
        // This run computes no potential, so none is offered beside the new density.
        cube.ElPotReady = false;
        cube.ElDensMONumber = 0;
        cube.ElDensMin = low;
        cube.ElDensMax = high;
        menu.ElDensandElPot1.Enabled = true;
        menu.IsosurfaceProperties1.Enabled = true;
        // Moved only now, because publishing still reads the frame and the values from d.
        density_ = std::move(d);
        out.done = true;
    } catch (const std::bad_alloc&) {
        out.message = "There is not enough memory for the electron density grid.";
    } catch (const std::exception& e) {
        out.message = e.what();
    }
    return out;
}

// Coordinates and weights are compared exactly, without a tolerance: the same input put through
// the same sums gives the same doubles, while an atom moved by any amount makes the density
// foreign.
bool DensityOfSet(const EngineDensity& d, const OrbitalSet& set, const Molecule& model) {
    if (!d.Ready() || d.BasisSet != set.BasisSet) return false;
    Molecule whole;
    const Molecule& mol = OrbitalAtoms(set, model, whole);
    const size_t n = d.AtomSymbol.size();
    // The negative test precedes the cast, which would turn -1 into a huge count. The array sizes
    // are tested because the loop below indexes all four.
    if (mol.MaxAtmNum < 0 || static_cast<size_t>(mol.MaxAtmNum) != n || mol.AtomSymbol.size() < n ||
        mol.AtomX.size() < n || mol.AtomY.size() < n || mol.AtomZ.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (mol.AtomSymbol[i] != d.AtomSymbol[i] || mol.AtomX[i] != d.AtomX[i] || mol.AtomY[i] != d.AtomY[i] ||
            mol.AtomZ[i] != d.AtomZ[i])
            return false;
    std::vector<OccupiedRow> rows;
    std::string problem;
    if (!OccupiedRows(set, rows, problem)) return false;
    const size_t columns = d.ColumnWeights.size();
    // Sizes are settled before ColumnWeights reads the rows.
    for (const OccupiedRow& o : rows)
        if (set.MOCoef[static_cast<size_t>(o.row)].size() != columns) return false;
    return ColumnWeights(set, rows, columns) == d.ColumnWeights;
}

// Gives an empty list for a density that is not ready. Lengths are written in bohr, the values as
// they stand.
TStringList CalcElDensLines(const EngineDensity& d, const std::string& title, Log& log) {
    TStringList lines;
    if (!d.Ready()) return lines;
    const GridFrame& f = d.frame;
    // One step serves all three axes. A step of 0.125 Angstrom is written as 0.236216 bohr.
    const double s = f.StepX / kBohr;
    lines.Add(" $CUBE");
    lines.Add(title);
    lines.Add(" RHF density");
    lines.Add(Format("%4d%13.6f%13.6f%13.6f", static_cast<int32_t>(d.AtomSymbol.size()), f.OriginX / kBohr,
                     f.OriginY / kBohr, f.OriginZ / kBohr));
    lines.Add(Format("%4d%11.6f%11.6f%11.6f", f.nx, s, 0.0, 0.0));
    lines.Add(Format("%4d%11.6f%11.6f%11.6f", f.ny, 0.0, s, 0.0));
    lines.Add(Format("%4d%11.6f%11.6f%11.6f", f.nz, 0.0, 0.0, s));
    for (size_t a = 0; a < d.AtomSymbol.size(); ++a) {
        const std::string& symbol = d.AtomSymbol[a];
        const int z = AtomNameToAtomicNumber(symbol);
        // The atom is still written, so the number of atom lines keeps agreeing with the count in
        // the header.
        if (z == 0) log.Add("*** Unrecognizable atom name [" + symbol + "] was found! ***");
        lines.Add(Format("%4d%10.4f%13.6f%13.6f%13.6f", z, static_cast<double>(z), d.AtomX[a] / kBohr,
                         d.AtomY[a] / kBohr, d.AtomZ[a] / kBohr));
    }
    // Every (i, j) column of nz values starts a new line, six values a line.
    size_t at = 0;
    // The values lie with x outermost and z innermost, so at simply runs on through them in this
    // loop order; another nesting would need a computed index. With nz = 14 each column takes
    // lines of 6, 6 and 2 values.
    for (int32_t i = 0; i < f.nx; ++i)
        for (int32_t j = 0; j < f.ny; ++j)
            for (int32_t k = 0; k < f.nz; k += kValuesPerLine) {
                std::string line;
                for (int32_t m = k; m < std::min(f.nz, k + kValuesPerLine); ++m, ++at)
                    line += "  " + FormatFloatExponent(d.values[at], 5);
                lines.Add(std::move(line));
            }
    lines.Add(" $END");
    return lines;
}

void SaveCalcElDens(const EngineDensity& d, const std::string& title, const std::string& path, Log& log) {
    // A failed write throws here, so the log lines below appear only after the file has been
    // written.
    CalcElDensLines(d, title, log).SaveToFile(path, LineBreak::CRLF);
    log.Add("Calculated ElDens has been saved to 'CalcElDens.txt'");
    log.Add("in GAMESS Cube format.");
    log.Add("Therefore, it can be merged to the pertinet punch file.");
}

}  // namespace vexel
