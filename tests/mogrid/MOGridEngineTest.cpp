/*
 * Runs the orbital grid engine from request to published lobes and checks what it refuses,
 * computes and leaves alone. A run takes a request, a set of coefficients, a molecule and the
 * session state; it matches the coefficient columns to the atoms, sums the shells on a grid, scans
 * the grid into dots and, if asked, joins them into a mesh. The engine keeps its last run for
 * inspection, while the lobes and their flags live in the session state, which several engines can
 * share. Expected numbers come from small molecules whose column counts and grid nodes can be
 * worked out by hand.
 */
#include "mogrid/MOGridEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mogrid/GaussianShells.h"
#include "tests/results/ResultsWorld.h"
#include "tests/support/AtomModel.h"

namespace vexel {
namespace {

using EngineAtom = test::PlacedAtom;

Molecule EngineModel(const std::vector<EngineAtom>& atoms) { return test::ModelOfAtoms(atoms); }

// A set of `rows` orbitals of `columns` coefficients each, with a few non-zero ones.
OrbitalSet EngineSet(const std::string& basis, int rows, int columns) {
    OrbitalSet set;
    set.BasisSet = basis;
    set.NumMO = rows;
    set.NumAO = columns;
    for (int r = 0; r < rows; ++r) {
        std::vector<double> row(static_cast<size_t>(columns), 0.0);
        // The value depends on both row and column, so the orbitals of a set differ from one
        // another and their coefficients change sign along a row.
        for (int c = 0; c < columns; ++c) row[static_cast<size_t>(c)] = 0.3 * std::cos(1.7 * c + r);
        set.MOCoef.push_back(row);
    }
    return set;
}

// In STO-3G this molecule needs 7 columns, 5 for oxygen and 1 for each hydrogen; in 3-21G it needs
// 9 + 2 + 2 = 13. The coefficient sets in the tests below are sized by these sums.
const std::vector<EngineAtom> kEngineWater = {{"O", 0, 0, 0}, {"H", 0.99, 0, 0}, {"H", -0.272881, 0.951649, 0}};

// Lobe set contents that no run of these tests produces.
void MarkLobes(SessionState& s) {
    s.MOPosDotX = {42.0};
    s.MOPosMeshX[0] = {43.0};
    s.MOPosMeshCount = 1;
    // The two engine configurations write 1 and 2 here, so a 7 that survives shows that no run has
    // published. The ready flag is left alone and keeps its default.
    s.MOLobesSource = 7;
    s.ShowMOMesh = true;
}

OrbitalRunRequest EngineRequest(bool mesh) {
    OrbitalRunRequest r;
    // The request holds a function, not a value, for the mesh choice, so the engine has to ask for
    // it. Fields not set here keep their defaults, which give 16 grid steps of 0.125.
    r.meshSurface = [mesh] { return mesh; };
    return r;
}

TEST(OrbitalRun, BadInputsAreRefusedBeforeAnythingChanges) {
    // Left unchanged, these inputs fit together: 7 columns for the water atoms and five rows to
    // choose from. A case spoils one aspect, so the message can be tied to it.
    struct World {
        OrbitalRunRequest request = EngineRequest(true);
        OrbitalSet set = EngineSet("STO-3G", 5, 7);
        Molecule mol = EngineModel(kEngineWater);
        SessionState lobes;
    };
    struct Case {
        const char* name;
        std::function<void(World&)> change;
        std::vector<std::string> said;  // parts of the message
    };
    // The numbers in the messages are column counts. MINI lithium takes 2, which with two
    // hydrogens makes 4 against the 7 given; PM3 water takes 4 + 1 + 1 = 6; a dummy in place of a
    // hydrogen leaves 6. The grid too fine to count would need 1000000 * 5000 = 5e9 steps, beyond
    // a 32-bit integer. Atoms 1e5 apart on each axis at a step of 0.125 mean about 8e5 nodes per
    // axis, or 5e17 in total.
    const std::vector<Case> cases = {
        {"points not a number", [](World& w) { w.request.pointsPerAngstrom = "abc"; }, {"Grid Points per Angstrom", "abc"}},
        {"points 0", [](World& w) { w.request.pointsPerAngstrom = "0"; }, {"Grid Points per Angstrom"}},
        {"negative points", [](World& w) { w.request.pointsPerAngstrom = "-8"; }, {"Grid Points per Angstrom"}},
        {"empty limit", [](World& w) { w.request.gridLimit = ""; }, {"Grid Limit"}},
        {"fractional limit", [](World& w) { w.request.gridLimit = "2.5"; }, {"Grid Limit", "2.5"}},
        {"isosurface value", [](World& w) { w.request.isoValue = "x"; }, {"Isosurface Value"}},
        {"thickness with a comma", [](World& w) { w.request.thickness = "0,012"; }, {"Surface Thickness"}},
        {"a grid too fine to count", [](World& w) { w.request.pointsPerAngstrom = "1000000"; w.request.gridLimit = "5000"; },
         {"too large"}},
        {"no atom", [](World& w) { w.mol = Molecule{}; }, {"no atom"}},
        {"keyword without data", [](World& w) { w.set.BasisSet = "6-31G"; }, {"\"6-31G\""}},
        {"no basis named", [](World& w) { w.set.BasisSet = "-----"; }, {"\"-----\""}},
        {"keyword in another case", [](World& w) { w.set.BasisSet = "sto-3g"; }, {"\"sto-3g\""}},
        {"MINI lithium takes two columns", [](World& w) { w.set.BasisSet = "MINI"; w.mol.AtomSymbol[0] = "Li"; },
         {"4 MINI", "7"}},
        {"semi-empirical columns of another model", [](World& w) { w.set.BasisSet = "PM3"; },
         {"6 PM3 basis functions", "7 coefficients"}},
        {"orbital 0", [](World& w) { w.request.orbital = 0; }, {"Orbital #0"}},
        {"orbital past the rows", [](World& w) { w.request.orbital = 6; }, {"Orbital #6"}},
        {"unknown symbol", [](World& w) { w.mol.AtomSymbol[1] = "Xx"; }, {"Atom 2", "\"Xx\""}},
        {"lower-case symbol", [](World& w) { w.mol.AtomSymbol[0] = "o"; }, {"Atom 1", "\"o\""}},
        {"STO-3G ends at Xe", [](World& w) { w.mol.AtomSymbol[0] = "Cs"; }, {"Atom 1", "STO-3G", "Cs"}},
        {"3-21G without fluorine", [](World& w) { w.set.BasisSet = "3-21G"; w.mol.AtomSymbol[0] = "F"; },
         {"Atom 1", "3-21G", "F"}},
        {"3-21G without helium", [](World& w) { w.set.BasisSet = "3-21G"; w.mol.AtomSymbol[2] = "HE"; },
         {"Atom 3", "3-21G", "He"}},
        {"3-21G without sodium", [](World& w) { w.set.BasisSet = "3-21G"; w.mol.AtomSymbol[0] = "Na"; },
         {"3-21G", "Na"}},
        {"row shorter than the atoms' columns", [](World& w) { w.set = EngineSet("STO-3G", 5, 6); }, {"7", "6"}},
        {"3-21G row of STO-3G length", [](World& w) { w.set.BasisSet = "3-21G"; }, {"13", "7"}},
        {"row longer than the atoms' columns", [](World& w) { w.mol.AtomSymbol[2] = "Du"; }, {"6", "7"}},
        {"a grid larger than memory", [](World& w) { w.mol.AtomX[2] = 1e5; w.mol.AtomY[2] = 1e5; w.mol.AtomZ[2] = 1e5; },
         {"MB"}},
        {"a run in progress", [](World& w) { w.lobes.MOEngineRunning = true; }, {"running"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        MarkLobes(w.lobes);
        c.change(w);
        // Read after the change, because one case sets the mark itself. A refused request must not
        // clear the mark of the run that is still going.
        const bool wasRunning = w.lobes.MOEngineRunning;
        // A new engine for each case, so that row -1 at the end proves that this engine has not
        // recorded a run.
        MOGridEngine engine(GamessEngineConfig());
        Log log;
        int pumps = 0;
        const OrbitalRunOutcome out = engine.RunOrbital(w.request, w.set, w.mol, w.lobes, log, [&] { ++pumps; });
        EXPECT_FALSE(out.done);
        for (const std::string& part : c.said) EXPECT_NE(out.message.find(part), std::string::npos) << out.message;
        EXPECT_EQ(pumps, 0);
        EXPECT_EQ(w.lobes.MOPosDotX, (std::vector<double>{42.0}));
        EXPECT_EQ(w.lobes.MOPosMeshCount, 1);
        EXPECT_EQ(w.lobes.MOLobesSource, 7);
        EXPECT_FALSE(w.lobes.MOLobesReady);
        EXPECT_EQ(w.lobes.MOEngineRunning, wasRunning);
        EXPECT_EQ(engine.LastRun().row, -1);
    }
}

// The counts follow the shells: carbon in STO-3G has 1s, 2s and three 2p, so 5, and sodium adds
// four for 9. Scandium has 19 against calcium's 13 because a d shell takes six columns. In 3-21G
// the valence shell is split, giving carbon 1 + 4 + 4 = 9. Symbols in capitals such as HE and CL
// select the same element.
TEST(OrbitalRun, EachAtomTakesTheColumnsOfItsElementUnderTheFamily) {
    struct Case {
        const char* basis;
        const char* symbol;
        int columns;
    };
    const std::vector<Case> cases = {
        {"STO-3G", "H", 1},   {"STO-3G", "He", 1},  {"STO-3G", "HE", 1},  {"STO-3G", "Li", 5},  {"STO-3G", "C", 5},
        {"STO-3G", "NE", 5},  {"STO-3G", "Na", 9},  {"STO-3G", "Cl", 9},  {"STO-3G", "CL", 9},  {"STO-3G", "Ar", 9},
        {"STO-3G", "K", 13},  {"STO-3G", "Ca", 13}, {"STO-3G", "Sc", 19}, {"STO-3G", "Fe", 19}, {"STO-3G", "FE", 19},
        {"STO-3G", "Kr", 19}, {"STO-3G", "Rb", 23}, {"STO-3G", "SR", 23}, {"STO-3G", "Y", 29},  {"STO-3G", "Xe", 29},
        {"3-21G", "H", 2},    {"3-21G", "C", 9},    {"3-21G", "N", 9},    {"3-21G", "O", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.basis) + " " + c.symbol);
        // The dummy adds no columns, so the total is that of the element under test.
        const Molecule mol = EngineModel({{c.symbol, 0.1, -0.2, 0.3}, {"Du", 30, 0, 0}});
        OrbitalRunRequest r = EngineRequest(false);
        // Two points per Angstrom keep the grids small, since the column count does not depend on
        // the step.
        r.pointsPerAngstrom = "2";
        MOGridEngine engine(GamessEngineConfig());
        SessionState lobes;
        Log log;
        const OrbitalRunOutcome fits = engine.RunOrbital(r, EngineSet(c.basis, 1, c.columns), mol, lobes, log, {});
        EXPECT_TRUE(fits.done) << fits.message;
        EXPECT_EQ(engine.LastRun().AOCounter, c.columns);
        // One spare coefficient is refused as well, which pins the count from above. The message
        // must name the length of the row.
        const OrbitalRunOutcome longer = engine.RunOrbital(r, EngineSet(c.basis, 1, c.columns + 1), mol, lobes, log, {});
        EXPECT_FALSE(longer.done);
        EXPECT_NE(longer.message.find(std::to_string(c.columns + 1)), std::string::npos) << longer.message;
    }
}

TEST(OrbitalRun, ThreeTwentyOneGHydrogenStampsItsInnerAndOuterShellsWithTheirOwnCoefficients) {
    const Molecule mol = EngineModel({{"H", 0, 0, 0}, {"H", 0.74, 0, 0}});
    OrbitalSet set = EngineSet("3-21G", 1, 4);
    // Columns run atom by atom, and within an atom shell by shell in the order of FamilyShells.
    // Four different values make a swap of shells or atoms change the sum.
    set.MOCoef[0] = {0.2, 0.5, -0.1, 0.3};  // atom 1 inner, outer; atom 2 inner, outer
    MOGridEngine engine(GamessEngineConfig());
    SessionState lobes;
    Log log;
    ASSERT_TRUE(engine.RunOrbital(EngineRequest(false), set, mol, lobes, log, {}).done);
    const MOGridRun& run = engine.LastRun();
    const auto& shells = FamilyShells(BasisFamily::N21, 1);
    ASSERT_EQ(shells.size(), 2u);
    // The tables are built with the step count and step of the default request, so they can be
    // compared with what the run stamped. Index 0 takes the first table of the shell, which is
    // enough for an s shell.
    const OctantTable inner = BuildShellTables(shells[0], 16, 0.125)[0];
    const OctantTable outer = BuildShellTables(shells[1], 16, 0.125)[0];
    // Atom 1 snaps to node 16, atom 2 (0.75 Angstrom) 6 nodes further along x.
    const MOGridFrame& f = run.frame;
    // Atom 1 lies 2 Angstrom from the lower face, or 16 steps of 0.125. For atom 2, 0.74 / 0.125 =
    // 5.92 rounds to 6 steps, hence node 22.
    ASSERT_EQ(f.AtomGridIX[0], 16);
    ASSERT_EQ(f.AtomGridIX[1], 22);
    const double atOne = run.MOGrid[static_cast<size_t>(NodeIndex(f, 16, 16, 16))];
    // The sum is taken at the node of atom 1. Atom 2 contributes from 6 nodes away; its offset is
    // negative, but a table covers one octant and is read with the absolute distance.
    const double expected = (0.2 * inner.At(0, 0, 0) + 0.5 * outer.At(0, 0, 0)) +
                            (-0.1 * inner.At(6, 0, 0) + 0.3 * outer.At(6, 0, 0));
    EXPECT_NEAR(atOne, expected, 1e-12);
    EXPECT_EQ(run.AOCounter, 4);
}

// The normal of the plane through the atoms (the pair of bonds with the largest cross product).
std::array<double, 3> PlaneNormal(const Molecule& m, double& spread) {
    // Vectors run from atom 0 to pairs of other atoms, bonded or not. The longest cross product
    // belongs to the widest triangle, where small errors in the coordinates tilt the normal least.
    // With fewer than three atoms no pair exists, and normal and spread stay zero.
    std::array<double, 3> best{0, 0, 0};
    double size = 0;
    for (int a = 1; a < m.MaxAtmNum; ++a)
        for (int b = a + 1; b < m.MaxAtmNum; ++b) {
            const double u[3] = {m.AtomX[a] - m.AtomX[0], m.AtomY[a] - m.AtomY[0], m.AtomZ[a] - m.AtomZ[0]};
            const double v[3] = {m.AtomX[b] - m.AtomX[0], m.AtomY[b] - m.AtomY[0], m.AtomZ[b] - m.AtomZ[0]};
            const std::array<double, 3> n = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                             u[0] * v[1] - u[1] * v[0]};
            const double s = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (s > size) {
                size = s;
                // Dividing by the length gives a unit normal, so later dot products are distances
                // in Angstrom.
                best = {n[0] / s, n[1] / s, n[2] / s};
            }
        }
    // The spread is the largest distance of an atom from the plane through atom 0. Callers check
    // it first, since the normal means little for atoms that are not coplanar.
    spread = 0;
    for (int a = 0; a < m.MaxAtmNum; ++a)
        spread = std::max(spread, std::fabs(best[0] * (m.AtomX[a] - m.AtomX[0]) + best[1] * (m.AtomY[a] - m.AtomY[0]) +
                                            best[2] * (m.AtomZ[a] - m.AtomZ[0])));
    return best;
}

TEST(OrbitalRun, DivinylbenzeneHomoHasPiLobesAboveAndBelowItsPlane) {
    std::string missing;
    for (const char* output : {"gamess-us-2017/dvb_gopt_a.out", "firefly-8.0/dvb_gopt_a.out"}) {
        SCOPED_TRACE(output);
        const std::string path = test::RealOutput(output);
        // An absent output is noted and passed over, so that the other one is still tested.
        if (path.empty()) {
            missing += std::string(missing.empty() ? "" : ", ") + output;
            continue;
        }
        OrbitalRunRequest r = EngineRequest(true);
        // The molecule has 10 carbons and 10 hydrogens, hence 70 electrons in 35 doubly occupied
        // orbitals, and number 35 is the highest of them.
        r.orbital = 35;
        MOGridEngine engine(GamessEngineConfig());
        // A model of the symmetry-unique half of the atoms: the orbitals are placed on the whole
        // molecule they belong to, which the set keeps.
        test::ResultsWorld unique;
        test::LoadGamessOutput(unique, path);
        ASSERT_EQ(unique.mol.MaxAtmNum, 10);
        const OrbitalRunOutcome uniqueOut =
            engine.RunOrbital(r, unique.results.orbitals, unique.mol, unique.session, unique.log, {});
        ASSERT_TRUE(uniqueOut.done) << uniqueOut.message;
        // The count is that of the whole molecule, 10 * 5 + 10 * 1 = 60, although the model shows
        // 10 atoms.
        EXPECT_EQ(engine.LastRun().AOCounter, 60);
        test::ResultsWorld w;
        // The setting has to be in place before the load, which decides how many atoms the model
        // gets.
        w.settings.onlySymUnique = false;
        test::LoadGamessOutput(w, path);
        ASSERT_EQ(w.results.orbitals.BasisSet, "STO-3G");
        ASSERT_EQ(w.mol.MaxAtmNum, 20);
        SessionState& lobes = w.session;
        const OrbitalRunOutcome out = engine.RunOrbital(r, w.results.orbitals, w.mol, lobes, w.log, {});
        ASSERT_TRUE(out.done) << out.message;
        EXPECT_FALSE(out.densityButtons);
        EXPECT_EQ(engine.LastRun().AOCounter, 60);
        EXPECT_TRUE(lobes.MOLobesReady);
        EXPECT_TRUE(lobes.ShowMOMesh);
        EXPECT_TRUE(lobes.MOMeshOfDots);
        EXPECT_EQ(lobes.MOLobesSource, 1);
        EXPECT_GT(lobes.MOPosMeshCount, 0);
        EXPECT_GT(lobes.MONegMeshCount, 0);
        double spread = 0;
        const std::array<double, 3> n = PlaneNormal(w.mol, spread);
        // The distances below are taken from this plane, so its atoms must lie within 0.01
        // Angstrom of it first.
        ASSERT_LT(spread, 0.01);
        const std::vector<double>* lobeSets[2][3] = {{&lobes.MOPosDotX, &lobes.MOPosDotY, &lobes.MOPosDotZ},
                                                     {&lobes.MONegDotX, &lobes.MONegDotY, &lobes.MONegDotZ}};
        for (const auto& lobe : lobeSets) {
            const size_t count = lobe[0]->size();
            ASSERT_GT(count, 100u);
            size_t above = 0, below = 0, inPlane = 0;
            for (size_t p = 0; p < count; ++p) {
                const double d = n[0] * ((*lobe[0])[p] - w.mol.AtomX[0]) + n[1] * ((*lobe[1])[p] - w.mol.AtomY[0]) +
                                 n[2] * ((*lobe[2])[p] - w.mol.AtomZ[0]);
                // A comparison adds 0 or 1, so these are counts. Points between the limits, such
                // as d = 0.2, fall in none of the three.
                above += d > 0.3;
                below += d < -0.3;
                inPlane += std::fabs(d) < 0.1;
            }
            // A pi orbital changes sign across the plane and vanishes in it. Both signs therefore
            // appear on both sides, and no dot may come within 0.1 Angstrom of the plane.
            EXPECT_GT(above, count / 4);
            EXPECT_GT(below, count / 4);
            EXPECT_EQ(inPlane, 0u);
        }
        // Exact equality holds because both runs place the same whole molecule on the same grid,
        // whichever atoms the model displays.
        EXPECT_EQ(unique.session.MOPosDotX, lobes.MOPosDotX);
        EXPECT_EQ(unique.session.MONegDotZ, lobes.MONegDotZ);
        EXPECT_EQ(unique.session.MOPosMeshCount, lobes.MOPosMeshCount);
    }
    // The skip is raised after the loop, so the outputs that were found have already been checked.
    if (!missing.empty()) GTEST_SKIP() << "real output " << missing << " not found beside the project; skipped";
}

TEST(OrbitalRun, TheRunningMarkHoldsThroughTheScanAndThePumpRunsOncePerSlab) {
    const Molecule mol = EngineModel(kEngineWater);
    MOGridEngine engine(GamessEngineConfig());
    SessionState lobes;
    Log log;
    int pumps = 0, runningPumps = 0;
    const OrbitalRunOutcome out = engine.RunOrbital(EngineRequest(false), EngineSet("STO-3G", 5, 7), mol, lobes, log,
                                                    [&] {
                                                        ++pumps;
                                                        // The mark is read from inside the callback and
                                                        // added as 0 or 1. Equal totals mean that it was set
                                                        // during every call.
                                                        runningPumps += lobes.MOEngineRunning;
                                                    });
    ASSERT_TRUE(out.done) << out.message;
    // The grid is scanned in slabs along x, so the callback count equals the number of x nodes.
    EXPECT_EQ(pumps, engine.LastRun().frame.NumGridX);
    EXPECT_EQ(runningPumps, pumps);
    EXPECT_FALSE(lobes.MOEngineRunning);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(OrbitalRun, EachRunTakesItsGridFromBothBoxesAndLeavesTheFacesZero) {
    const Molecule mol = EngineModel(kEngineWater);
    const OrbitalSet set = EngineSet("STO-3G", 5, 7);
    // One engine serves the three cases, so a grid left over from an earlier size would fail the
    // node count below.
    MOGridEngine engine(GamessEngineConfig());
    SessionState lobes;
    Log log;
    struct Case {
        const char* points;
        const char* limit;
        int32_t gppa;
        double gr;
    };
    // GPPA is points times limit and GR is 1 / points: 4 and 3 give 12 steps of 0.25, while 6 and
    // 5 give 30 steps of 1/6.
    for (const Case& c : std::vector<Case>{{"4", "3", 12, 0.25}, {"8", "2", 16, 0.125}, {"6", "5", 30, 1.0 / 6}}) {
        SCOPED_TRACE(std::string(c.points) + " / " + c.limit);
        OrbitalRunRequest r = EngineRequest(false);
        r.pointsPerAngstrom = c.points;
        r.gridLimit = c.limit;
        r.orbital = 3;
        ASSERT_TRUE(engine.RunOrbital(r, set, mol, lobes, log, {}).done);
        const MOGridRun& run = engine.LastRun();
        EXPECT_EQ(run.params.GPPA, c.gppa);
        EXPECT_EQ(run.params.GR, c.gr);
        // Orbitals are numbered from 1 in the request and rows from 0 in the run.
        EXPECT_EQ(run.row, 2);
        const MOGridFrame& f = run.frame;
        ASSERT_EQ(run.MOGrid.size(), static_cast<size_t>(f.NodeCount()));
        double largest = 0;
        for (int32_t i = 0; i < f.NumGridX; ++i)
            for (int32_t j = 0; j < f.NumGridY; ++j)
                for (int32_t k = 0; k < f.NumGridZ; ++k) {
                    const double v = run.MOGrid[static_cast<size_t>(NodeIndex(f, i, j, k))];
                    largest = std::max(largest, std::fabs(v));
                    const bool face = i == 0 || j == 0 || k == 0 || i == f.NumGridX - 1 || j == f.NumGridY - 1 ||
                                      k == f.NumGridZ - 1;
                    if (face) {
                        ASSERT_EQ(v, 0.0) << i << " " << j << " " << k;
                    }
                }
        // Without this check a grid of zeros would pass the test of the faces.
        EXPECT_GT(largest, 0.0);
    }
}

TEST(OrbitalRun, MeshSurfaceCheckedAfterARunWithoutMeshMeshesTheCurrentDots) {
    const Molecule mol = EngineModel(kEngineWater);
    const OrbitalSet set = EngineSet("STO-3G", 5, 7);
    MOGridEngine engine(GamessEngineConfig());
    Log log;
    SessionState lobes;
    OrbitalRunRequest withMesh = EngineRequest(true), without = EngineRequest(false);
    withMesh.orbital = 2;
    without.orbital = 4;
    withMesh.isoValue = without.isoValue = "0.02";
    ASSERT_TRUE(engine.RunOrbital(withMesh, set, mol, lobes, log, {}).done);
    // A copy, because the session's own mesh is replaced later in the test.
    const auto oldMesh = lobes.MOPosMeshX;
    ASSERT_GT(lobes.MOPosMeshCount, 0);
    lobes.ShowMOMesh = false;  // "Mesh surface" unchecked
    ASSERT_TRUE(engine.RunOrbital(without, set, mol, lobes, log, {}).done);
    // A run without mesh replaces the dots but keeps the older mesh, now of orbital 2 beside dots
    // of orbital 4. The cleared flag records the mismatch.
    EXPECT_EQ(lobes.MOPosMeshX, oldMesh);
    EXPECT_FALSE(lobes.MOMeshOfDots);
    EXPECT_FALSE(lobes.ShowMOMesh);

    // The dots of another producer are not this engine's to mesh.
    MOGridEngine other(VecEngineConfig());
    // The dots carry source 1 and this engine has source 2, so it declines and leaves the state as
    // it is.
    EXPECT_FALSE(other.MeshCurrentDots(lobes, 25, log));
    ASSERT_TRUE(engine.MeshCurrentDots(lobes, 25, log));
    EXPECT_TRUE(lobes.MOMeshOfDots);
    EXPECT_TRUE(lobes.ShowMOMesh);

    // The reference is a run of orbital 4 that meshes at once. Meshing later must give the same
    // segments, which requires the 25 passed above to join the same pairs as the request's own
    // criterion.
    SessionState fresh;
    withMesh.orbital = 4;
    ASSERT_TRUE(engine.RunOrbital(withMesh, set, mol, fresh, log, {}).done);
    EXPECT_EQ(lobes.MOPosMeshX, fresh.MOPosMeshX);
    EXPECT_EQ(lobes.MONegMeshZ, fresh.MONegMeshZ);
    EXPECT_EQ(lobes.MOPosMeshCount, fresh.MOPosMeshCount);
    // Guards against equal meshes that were merely never rebuilt: orbital 2 and orbital 4 must
    // differ.
    EXPECT_NE(lobes.MOPosMeshX, oldMesh);
}

TEST(OrbitalRun, AMeshOverTheCapIsNotBuiltAndTheWorksheetSaysSo) {
    const Molecule mol = EngineModel(kEngineWater);
    EngineConfig config = GamessEngineConfig();
    // Three segments are far fewer than the water lobes need, so the cap is reached. The run still
    // succeeds, since its dots are complete.
    config.maxMeshSegments = 3;
    MOGridEngine engine(config);
    Log log;
    SessionState lobes;
    MarkLobes(lobes);
    const OrbitalRunOutcome out = engine.RunOrbital(EngineRequest(true), EngineSet("STO-3G", 5, 7), mol, lobes, log, {});
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_GT(lobes.MOPosDotX.size(), 10u);
    // The marked mesh is removed along with its display flag, so no old surface remains beside the
    // new dots.
    EXPECT_EQ(lobes.MOPosMeshCount, 0);
    EXPECT_TRUE(lobes.MOPosMeshX[0].empty());
    EXPECT_FALSE(lobes.ShowMOMesh);
    EXPECT_FALSE(lobes.MOMeshOfDots);
    EXPECT_TRUE(log.Contains("would exceed 3 segments"));
    // The log is emptied so that the next match can come only from MeshCurrentDots, which obeys
    // the same cap.
    log.Clear();
    EXPECT_FALSE(engine.MeshCurrentDots(lobes, 25, log));
    EXPECT_TRUE(log.Contains("would exceed 3 segments"));
}

TEST(OrbitalRun, ADummyAtomTakesNoColumnsAndWidensTheBoxOnlyAsTheFirstAtom) {
    const OrbitalSet set = EngineSet("STO-3G", 2, 7);
    std::vector<EngineAtom> later = kEngineWater, first = kEngineWater;
    // Placed second, at x = 40, the dummy must leave the box alone. The hydrogen at 0.99 sits on
    // the node at 1.0, and the limit of 2 gives an upper face at 3.0.
    later.insert(later.begin() + 1, {"Du", 40, 0, 0});
    first.insert(first.begin(), {"Du", 10, 0, 0});
    MOGridEngine engine(GamessEngineConfig());
    Log log;
    SessionState lobes;
    ASSERT_TRUE(engine.RunOrbital(EngineRequest(false), set, EngineModel(later), lobes, log, {}).done);
    EXPECT_EQ(engine.LastRun().frame.GridXmax, 3.0);
    EXPECT_EQ(engine.LastRun().AOCounter, 7);
    // Copied because the next run overwrites what LastRun returns. The grids must match exactly,
    // so the dummy contributes nothing at any node.
    const std::vector<double> grid = engine.LastRun().MOGrid;
    ASSERT_TRUE(engine.RunOrbital(EngineRequest(false), set, EngineModel(kEngineWater), lobes, log, {}).done);
    EXPECT_EQ(engine.LastRun().MOGrid, grid);
    ASSERT_TRUE(engine.RunOrbital(EngineRequest(false), set, EngineModel(first), lobes, log, {}).done);
    // As the first atom the dummy does set the box: 10 + 2 = 12.
    EXPECT_EQ(engine.LastRun().frame.GridXmax, 12.0);
}

TEST(EngineConfigs, EachViewerHasItsKeywordsMarksAndLines) {
    const MOGridEngine gamess(GamessEngineConfig()), vec(VecEngineConfig());
    struct Case {
        const char* keyword;
        BasisFamily gamessFamily, vecFamily;
    };
    // Keywords are matched exactly, including case, so pm3 finds no family. The engines also spell
    // one family differently: STO-3G for one is STO3 for the other, and neither accepts the
    // other's form.
    const std::vector<Case> cases = {
        {"STO-3G", BasisFamily::STO3G, BasisFamily::None}, {"STO3", BasisFamily::None, BasisFamily::STO3G},
        {"3-21G", BasisFamily::N21, BasisFamily::None},    {"MINI", BasisFamily::MINI, BasisFamily::MINI},
        {"AM1", BasisFamily::AM1, BasisFamily::AM1},       {"MNDO", BasisFamily::MNDO, BasisFamily::MNDO},
        {"PM3", BasisFamily::PM3, BasisFamily::PM3},       {"PM6", BasisFamily::PM6, BasisFamily::PM6},
        {"6-31G", BasisFamily::None, BasisFamily::None},   {"pm3", BasisFamily::None, BasisFamily::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_EQ(gamess.FamilyOf(c.keyword), c.gamessFamily);
        EXPECT_EQ(vec.FamilyOf(c.keyword), c.vecFamily);
    }
    // The source numbers must differ, because they decide which engine may mesh the dots in a
    // shared session.
    EXPECT_EQ(gamess.Config().lobesSource, 1);
    EXPECT_EQ(vec.Config().lobesSource, 2);
    EXPECT_EQ(gamess.Config().densitySource, CubeGrid::DensitySource::FirstEngine);
    EXPECT_EQ(vec.Config().densitySource, CubeGrid::DensitySource::SecondEngine);
    EXPECT_EQ(gamess.Config().menuItem, &MenuState::GAMESSMOViewer1);
    EXPECT_EQ(vec.Config().menuItem, &MenuState::MolecularOrbitalViewer1);
    EXPECT_EQ(gamess.Config().openFlag, &SessionState::GamessMOViewerOpen);
    EXPECT_EQ(vec.Config().openFlag, &SessionState::VecMOViewerOpen);
    EXPECT_FALSE(gamess.Config().atomLog);

    // The $VEC engine writes its step for the 2sp shell it builds (oxygen), then its grid lines
    // for each hydrogen it stamps.
    MOGridEngine engine(VecEngineConfig());
    OrbitalSet set = EngineSet("STO3", 5, 7);
    Log log;
    SessionState lobes;
    ASSERT_TRUE(engine.RunOrbital(EngineRequest(false), set, EngineModel(kEngineWater), lobes, log, {}).done);
    EXPECT_EQ(lobes.MOLobesSource, 2);
    // Oxygen's shell gives the first GR line, and each of the two hydrogens adds a GPPA line
    // followed by a GR line, five entries in all. The comparison fixes their order and their
    // number format.
    EXPECT_EQ(log.Entries(),
              (std::vector<std::string>{"GR : 0.125", "GPPA : 16", "GR : 0.125", "GPPA : 16", "GR : 0.125"}));
}

}  // namespace
}  // namespace vexel
