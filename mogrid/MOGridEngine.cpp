/*
 * Computes one orbital on a grid around the molecule and hands its lobes to the session state for
 * drawing. RunOrbital lets CheckRun turn the control strings, the orbital set and the atoms into a
 * CheckedRun, builds the tables per element in BuildRunTables, stamps them per atom with the
 * orbital's coefficients, scans the nodes for lobes and publishes dots and, on request, a mesh.
 * The finished run is kept in run_, where MeshCurrentDots later finds the spacing for a mesh of
 * the same dots. The two config functions hold what differs between the viewers.
 */
#include "mogrid/MOGridEngine.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <thread>

#include "model/Elements.h"
#include "mogrid/EngineRun.h"
#include "mogrid/GaussianShells.h"
#include "mogrid/LobeExtraction.h"
#include "mogrid/MirrorStamp.h"
#include "mogrid/SemiEmpirical.h"
#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Whether the family holds data for any element at all.
bool FamilyHasData(BasisFamily f) {
    for (int z = 1; z <= 86; ++z)
        if (FamilyColumnCount(f, z) > 0) return true;
    return false;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A semi-empirical family brings its tables ready-made; any other is built shell by shell. The
// shells must be added in the order of the coefficients, since RunOrbital pairs table n of an atom
// with its nth coefficient.
ElementTables BuildElementTables(BasisFamily family, int z, const GridParams& p) {
    if (IsSemiEmpiricalFamily(family)) return SemiEmpiricalElementTables(family, z, p);
    ElementTables e;
    for (const ContractedShell& shell : FamilyShells(family, z))
        e.Add(BuildShellTables(shell, p.GPPA, p.GR), ComponentsOf(shell.kind));
    return e;
}

std::string MegaBytes(uint64_t bytes) { return IntToStr(static_cast<int64_t>(bytes / (1024 * 1024))); }

}  // namespace

EngineConfig GamessEngineConfig() {
    EngineConfig c;
    c.keywords = {{"STO-3G", BasisFamily::STO3G}, {"3-21G", BasisFamily::N21}, {"MINI", BasisFamily::MINI},
                  {"AM1", BasisFamily::AM1},      {"MNDO", BasisFamily::MNDO},  {"PM3", BasisFamily::PM3},
                  {"PM6", BasisFamily::PM6}};
    c.mopacFirstRowRule = true;
    c.densitySource = CubeGrid::DensitySource::FirstEngine;
    c.cubeTitle = " Job title: Calculated electron density with semiempirical MOs by Vexel";
    c.menuItem = &MenuState::GAMESSMOViewer1;
    c.openFlag = &SessionState::GamessMOViewerOpen;
    // Must differ from the mark of the other engine (2), because MeshCurrentDots compares it with
    // MOLobesSource to refuse dots that the other viewer put into the shared state.
    c.lobesSource = 1;
    return c;
}

EngineConfig VecEngineConfig() {
    EngineConfig c;
    // Punch files name the basis by its $DATA keyword; no 3-21G is computed from them.
    c.keywords = {{"STO3", BasisFamily::STO3G}, {"MINI", BasisFamily::MINI}, {"AM1", BasisFamily::AM1},
                  {"MNDO", BasisFamily::MNDO},  {"PM3", BasisFamily::PM3},   {"PM6", BasisFamily::PM6}};
    c.mopacFirstRowRule = true;
    c.densitySource = CubeGrid::DensitySource::SecondEngine;
    c.cubeTitle = " Job title: Calculated electron density with semiempirical MOs by Vexel";
    // Each STO-3G 2sp shell (lithium on) reports its step as it is built; the Gaussian-basis
    // stamper of hydrogen and helium reports the grid of both basis sets it serves.
    c.tableLog = [](Log& log, BasisFamily family, int element, const GridParams& p) {
        if (family == BasisFamily::STO3G && element >= 3) log.Add("GR : " + FloatToStr(p.GR));
    };
    c.atomLog = [](Log& log, BasisFamily family, int32_t, const GridParams& p) {
        if (family != BasisFamily::STO3G && family != BasisFamily::MINI) return;
        log.Add("GPPA : " + IntToStr(p.GPPA));
        log.Add("GR : " + FloatToStr(p.GR));
    };
    c.menuItem = &MenuState::MolecularOrbitalViewer1;
    c.openFlag = &SessionState::VecMOViewerOpen;
    c.lobesSource = 2;
    return c;
}

// The cube is formed in long double, so a huge gppa gives a huge estimate instead of an integer
// overflow; negative inputs count as zero. With gppa 16 one table is 16 * 16 * 16 * 8 = 32768
// bytes, and two elements of 1 and 4 columns need five of them, 163840 bytes.
RunMemory EstimateRunMemory(BasisFamily family, const std::vector<int>& elements, int32_t gppa, int64_t gridNodes) {
    RunMemory m;
    for (int z : elements) m.tables += static_cast<uint64_t>(std::max<int32_t>(FamilyColumnCount(family, z), 0));
    const long double n = std::max<int32_t>(gppa, 0);
    m.tableBytes = n * n * n * sizeof(double);
    m.gridBytes = static_cast<long double>(std::max<int64_t>(gridNodes, 0)) * sizeof(double);
    return m;
}

MOGridEngine::MOGridEngine(EngineConfig config) : config_(std::move(config)) {}

BasisFamily MOGridEngine::FamilyOf(const std::string& basisSet) const {
    for (const auto& [keyword, family] : config_.keywords)
        if (keyword == basisSet) return family;
    return BasisFamily::None;
}

// Returns an empty string when the run may go ahead, otherwise the reason for the refusal; c may
// then be partly filled and must not be used. The checks build on each other: parameters before
// the frame, family before the row and the columns, node count before the memory estimate.
std::string CheckRun(const MOGridEngine& engine, const OrbitalRunRequest& r, const OrbitalSet& set,
                     const Molecule& mol, CheckedRun& c) {
    int32_t points = 0, limit = 0;
    if (!TryStrToInt(r.pointsPerAngstrom, points) || points <= 0)
        return "\"Grid Points per Angstrom\" must be a positive whole number, not " + Quoted(r.pointsPerAngstrom) + ".";
    if (!TryStrToInt(r.gridLimit, limit) || limit <= 0)
        return "\"Grid Limit\" must be a positive whole number, not " + Quoted(r.gridLimit) + ".";
    if (!TryStrToFloat(r.isoValue, c.iso)) return "\"Isosurface Value\" is not a number: " + Quoted(r.isoValue) + ".";
    if (!TryStrToFloat(r.thickness, c.thick))
        return "\"Surface Thickness\" is not a number: " + Quoted(r.thickness) + ".";
    // Multiplied in 64 bits, because MakeGridParams forms the same product in 32 bits. For 8
    // points and a limit of 2 it is 16, far below the bound of 2147483647.
    if (int64_t{points} * limit > std::numeric_limits<int32_t>::max())
        return "The grid of " + IntToStr(points) + " points per Angstrom and a limit of " + IntToStr(limit) +
               " Angstrom is too large.";
    c.params = MakeGridParams(points, limit);

    if (mol.MaxAtmNum <= 0) return "There is no atom in the model.";
    const size_t atoms = static_cast<size_t>(mol.MaxAtmNum);
    if (mol.AtomSymbol.size() < atoms || mol.AtomX.size() < atoms || mol.AtomY.size() < atoms ||
        mol.AtomZ.size() < atoms)
        return "The model's atom arrays are shorter than its atom count.";

    c.family = engine.FamilyOf(set.BasisSet);
    if (c.family == BasisFamily::None || !FamilyHasData(c.family)) {
        // "-----" is what the output reader makes of any basis it has no label for: say what
        // the output gave, and where orbitals of any basis can be shown.
        const std::string given =
            set.BasisSet == "-----" && !set.BasisSource.empty() ? " (the output gives " + set.BasisSource + ")" : "";
        return "MO lobes cannot be calculated for the basis " + Quoted(set.BasisSet) + given +
               ". Orbitals of any basis can be shown from a cube: a GAMESS punch file of $CUBE orbitals "
               "(Load New GAMESS > \"Punch ( *.pun ) for $CUBE( Molecular Orbitals )\") or a Gaussian cube "
               "(\"Cube for MO(s) ( in Single File Mode )\"), in the \"CUBE/Molecular Orbital Viewer\".";
    }

    const bool mopacRow = engine.Config().mopacFirstRowRule && set.MopacMOSet && IsSemiEmpiricalFamily(c.family);
    // With MopacFirstMO 5, orbital 7 is row 2, whereas the plain rule gives row 6. The subtraction
    // is done in 64 bits, and a result below zero or past the last row is refused.
    const int64_t row = mopacRow ? int64_t{r.orbital} - set.MopacFirstMO : int64_t{r.orbital} - 1;
    if (row < 0 || row >= static_cast<int64_t>(set.MOCoef.size()))
        return "Orbital #" + IntToStr(r.orbital) + " has no coefficients in the loaded orbital set.";
    c.row = static_cast<int32_t>(row);

    c.elementOf.assign(atoms, 0);
    // Zero columns mark an atom that is skipped; RunOrbital relies on that to pass over it without
    // looking up any tables.
    c.columnsOf.assign(atoms, 0);
    int64_t columns = 0;
    for (size_t i = 0; i < atoms; ++i) {
        const std::string& symbol = mol.AtomSymbol[i];
        // A dummy atom, and "X" (an atomic number outside 1 to 86, a ghost of Z = 0 among them),
        // carries no basis functions here; the column check catches a set where it does.
        if (symbol == "Du" || symbol == "X") continue;
        const int z = AtomNameToAtomicNumber(symbol);
        const std::string atom = "Atom " + IntToStr(static_cast<int64_t>(i) + 1);
        if (z == 0) return atom + " has the symbol " + Quoted(symbol) + ", which names no element.";
        const int32_t n = FamilyColumnCount(c.family, z);
        if (n <= 0)
            return atom + " (" + symbol + "): there are no " + FamilyName(c.family) + " basis data for " +
                   AtomicNumberToAtomName(z) + ".";
        c.elementOf[i] = z;
        c.columnsOf[i] = n;
        c.elements[z] = n;
        columns += n;
    }
    const size_t rowLength = set.MOCoef[static_cast<size_t>(c.row)].size();
    // This equality keeps the coefficient index in RunOrbital within the row, as the columns of
    // the atoms there add up to the same sum.
    if (columns != static_cast<int64_t>(rowLength))
        return "The atoms of the model take " + IntToStr(columns) + " " + FamilyName(c.family) +
               " basis functions, but orbital #" + IntToStr(r.orbital) + " holds " +
               IntToStr(static_cast<int64_t>(rowLength)) + " coefficients.";

    std::string problem;
    if (!PrepareMOGridFrame(mol, c.params, c.frame, problem)) return problem;

    // The grid and every table must fit in memory at once.
    std::vector<int> present;
    for (const auto& [z, n] : c.elements) present.push_back(z);
    const RunMemory need = EstimateRunMemory(c.family, present, c.params.GPPA, c.frame.NodeCount());
    const long double bytes = need.Total();
    const uint64_t available = AvailableMemory();
    // The second test keeps the byte size of the grid representable in size_t. In the message the
    // need is capped at 1.8e19, just under the largest 64-bit unsigned value, so that the
    // conversion from long double stays defined.
    if (bytes > static_cast<long double>(available) ||
        static_cast<uint64_t>(c.frame.NodeCount()) > std::numeric_limits<size_t>::max() / sizeof(double))
        return "The grid of " + IntToStr(c.frame.NumGridX) + " x " + IntToStr(c.frame.NumGridY) + " x " +
               IntToStr(c.frame.NumGridZ) + " nodes and its " + IntToStr(static_cast<int64_t>(need.tables)) +
               " basis tables need " + MegaBytes(static_cast<uint64_t>(std::min<long double>(bytes, 1.8e19L))) +
               " MB, but only " + MegaBytes(available) + " MB of memory are available.";
    return {};
}

// The set's own geometry wins when it is there and its four arrays agree in length; otherwise the
// model's atoms are used. The result refers to either mol or whole, so both must outlive it.
const Molecule& OrbitalAtoms(const OrbitalSet& set, const Molecule& mol, Molecule& whole) {
    const size_t n = set.GeometrySymbol.size();
    if (n == 0 || set.GeometryX.size() != n || set.GeometryY.size() != n || set.GeometryZ.size() != n) return mol;
    whole.MaxAtmNum = static_cast<int32_t>(n);
    whole.AtomSymbol = set.GeometrySymbol;
    whole.AtomX = set.GeometryX;
    whole.AtomY = set.GeometryY;
    whole.AtomZ = set.GeometryZ;
    return whole;
}

// Files the tables of each element present under its atomic number. Returns false with a message
// when a table count does not match the element's columns, and tables may then already hold other
// elements. An exception from a builder reaches the caller after the threads have been joined.
bool BuildRunTables(const CheckedRun& c, Log& log, std::map<int, ElementTables>& tables, std::string& message) {
    // The elements are independent: up to four are built at once, each by one thread.
    std::vector<std::pair<int, int32_t>> elements(c.elements.begin(), c.elements.end());
    std::vector<ElementTables> built(elements.size());
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread, so the slots of built need
        // no lock.
        for (size_t i; (i = next++) < elements.size();) {
            try {
                built[i] = BuildElementTables(c.family, elements[i].first, c.params);
            } catch (...) {
                // An exception that left a thread's function would end the program, so it is
                // stored and thrown again after the joins. The other elements still get built, and
                // of several failures the last one stored is reported.
                const std::lock_guard<std::mutex> hold(failureLock);
                failure = std::current_exception();
            }
        }
    };
    // The calling thread is one of these, so one fewer is started. hardware_concurrency may return
    // 0 when the number is unknown, which then counts as 1. Three elements and eight hardware
    // threads give min(4, 3, 8) = 3: two started and the caller.
    const size_t threads = std::min<size_t>({4, elements.size(), std::max(1u, std::thread::hardware_concurrency())});
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);

    std::vector<int> without;
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto [z, n] = elements[i];
        ElementTables& e = built[i];
        if (e.tables.empty() && IsSemiEmpiricalFamily(c.family)) {
            // Having no tables at all is allowed for a semi-empirical element: it is logged below,
            // and RunOrbital steps over its coefficients.
            without.push_back(z);
        } else if (static_cast<int32_t>(e.tables.size()) != n) {
            message = "The " + FamilyName(c.family) + " tables of " + AtomicNumberToAtomName(z) +
                      " do not match its " + IntToStr(n) + " basis functions.";
            return false;
        }
        tables.emplace(z, std::move(e));
    }
    if (!without.empty()) log.Add(ElementsWithoutExponentsLine(c.family, without));
    return true;
}

OrbitalRunOutcome MOGridEngine::RunOrbital(const OrbitalRunRequest& request, const OrbitalSet& set,
                                           const Molecule& model, SessionState& lobes, Log& log,
                                           const std::function<void()>& pump) {
    Molecule whole;
    const Molecule& mol = OrbitalAtoms(set, model, whole);
    OrbitalRunOutcome out;
    // pump runs the caller's code in the middle of the scan, so a second run can be asked for
    // while this one is still active; it is refused here before anything is touched.
    if (lobes.MOEngineRunning) {
        out.message = "An MO grid calculation is already running.";
        return out;
    }
    CheckedRun c;
    out.message = CheckRun(*this, request, set, mol, c);
    if (!out.message.empty()) return out;

    // Made only once the checks have passed, and in scope until the function returns, so it spans
    // the early return below and both catch clauses too.
    RunningMark mark(lobes);
    try {
        std::map<int, ElementTables> tables;
        if (!BuildRunTables(c, log, tables, out.message)) return out;
        if (config_.tableLog)
            for (const auto& [z, n] : c.elements) config_.tableLog(log, c.family, z, c.params);

        // Filled locally and moved into run_ near the end, so that a failure while the grid is
        // computed leaves the previous run in place.
        MOGridRun run;
        run.params = c.params;
        run.frame = c.frame;
        run.row = c.row;
        run.MOGrid.assign(static_cast<size_t>(c.frame.NodeCount()), 0.0);

        const std::vector<double>& coef = set.MOCoef[static_cast<size_t>(c.row)];
        std::vector<AtomStamp> stamps;
        // Position in the coefficient row of the next atom's first column. With atoms of 1, 4 and
        // 1 columns the atoms start at 0, 1 and 5, and counter ends at 6.
        int32_t counter = 0;
        for (size_t i = 0; i < c.elementOf.size(); ++i) {
            if (c.columnsOf[i] == 0) continue;
            const ElementTables& e = tables.at(c.elementOf[i]);
            if (e.tables.empty()) {  // a semi-empirical element without exponents: nothing to add
                // The coefficients of this element still occupy the row, so counter must move past
                // them or every later atom would be stamped with the wrong ones.
                counter += c.columnsOf[i];
                continue;
            }
            AtomStamp a;
            a.atom = static_cast<int32_t>(i);
            // Each component points into tables, which must therefore stay alive and unchanged
            // until StampAtoms returns.
            for (int32_t n = 0; n < c.columnsOf[i]; ++n)
                a.components.push_back(StampComponent{&e.tables[static_cast<size_t>(n)],
                                                      e.powers[static_cast<size_t>(n)],
                                                      coef[static_cast<size_t>(counter + n)]});
            counter += c.columnsOf[i];
            if (config_.atomLog && c.elementOf[i] <= 2) config_.atomLog(log, c.family, a.atom, c.params);
            stamps.push_back(std::move(a));
        }
        run.AOCounter = counter;
        const int32_t skipped = StampAtoms(run.MOGrid, run.frame, c.params.GPPA, stamps);
        if (skipped > 0) log.Add("### " + IntToStr(skipped) + " atoms lie outside the MO grid and were not stamped.");

        Lobes l = ScanLobes(run.MOGrid, run.frame.Frame(c.params.GR), c.iso, c.thick, pump);
        // Read after the scan: a click during the scan decides this run's mesh.
        const bool mesh = request.meshSurface && request.meshSurface();
        MeshRows pos, neg;
        bool meshBuilt = false, meshTooLarge = false;
        if (mesh) {
            // The second mesh is not tried when the first is too large: the lobes get both meshes
            // or neither.
            meshBuilt = LobeMesh(l.positive, c.params.GR, request.meshCriterion, pos, config_.maxMeshSegments) &&
                        LobeMesh(l.negative, c.params.GR, request.meshCriterion, neg, config_.maxMeshSegments);
            meshTooLarge = !meshBuilt;
        }
        PublishLobeDots(lobes, std::move(l));
        lobes.MOLobesSource = config_.lobesSource;
        if (meshBuilt) {
            PublishLobeMesh(lobes, std::move(pos), std::move(neg));
        } else if (meshTooLarge) {
            // No mesh of an earlier orbital may stand for this one: the dots are drawn instead.
            PublishLobeMesh(lobes, MeshRows{}, MeshRows{});
            lobes.ShowMOMesh = false;
            lobes.MOMeshOfDots = false;
            log.Add("### The mesh of the MO lobes would exceed " + IntToStr(static_cast<int64_t>(config_.maxMeshSegments)) +
                    " segments; the lobes are shown as dots.");
        }
        run_ = std::move(run);
        out.done = true;
        out.densityButtons = IsSemiEmpiricalFamily(c.family);
    } catch (const std::bad_alloc&) {
        out.message = "There is not enough memory for the MO grid.";
    } catch (const std::exception& e) {
        out.message = e.what();
    }
    return out;
}

bool MOGridEngine::MeshCurrentDots(SessionState& lobes, int32_t meshCriterion, Log& log) {
    // Until a first run has completed, row is -1 and there is no spacing to mesh with. The spacing
    // of the stored run is used below, since the dots lie on its grid.
    if (lobes.MOLobesSource != config_.lobesSource || run_.row < 0 || !lobes.MOLobesReady) return false;
    if (lobes.MOMeshOfDots) return true;
    PointCloud pos{lobes.MOPosDotX, lobes.MOPosDotY, lobes.MOPosDotZ};
    PointCloud neg{lobes.MONegDotX, lobes.MONegDotY, lobes.MONegDotZ};
    MeshRows pm, nm;
    if (!LobeMesh(pos, run_.params.GR, meshCriterion, pm, config_.maxMeshSegments) ||
        !LobeMesh(neg, run_.params.GR, meshCriterion, nm, config_.maxMeshSegments)) {
        // The mesh arrays belong to an earlier orbital: they are dropped rather than drawn.
        PublishLobeMesh(lobes, MeshRows{}, MeshRows{});
        lobes.ShowMOMesh = false;
        lobes.MOMeshOfDots = false;
        log.Add("### The mesh of the MO lobes would exceed " + IntToStr(static_cast<int64_t>(config_.maxMeshSegments)) +
                " segments; the lobes are shown as dots.");
        return false;
    }
    PublishLobeMesh(lobes, std::move(pm), std::move(nm));
    return true;
}

}  // namespace vexel
