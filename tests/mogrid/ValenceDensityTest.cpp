/*
 * Runs the grid engine from orbital coefficients and atoms to grid values, published display state
 * and the saved cube file. EngineWorld holds an engine with the state its runs write to; a typical
 * test builds a molecule and an OrbitalSet, runs the density or one orbital, and then reads
 * engine.Density() or engine.LastRun(). Expected values come from closed-form Slater functions,
 * from electron counts found by summing the grid times the cell volume, or from a second run. Sets
 * from TypedSet are not normalised, so the electron counts are checked only with the ammonia file
 * and a set with one coefficient.
 */
#include "mogrid/ValenceDensity.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "results/GridFrame.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/SemiEmpirical.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "results/IsoSurface.h"
#include "results/PunchDensityGrids.h"
#include "results/PunchOrbitals.h"
#include "tests/results/ResultsWorld.h"
#include "tests/support/AtomModel.h"

namespace vexel {
namespace {


// Resolution and extent are passed as text. The orbital number counts from 1, so orbital 4 is row
// 3 of MOCoef.
OrbitalRunRequest Request(int orbital, const char* points = "8", const char* limit = "2") {
    OrbitalRunRequest r;
    r.orbital = orbital;
    r.pointsPerAngstrom = points;
    r.gridLimit = limit;
    r.meshSurface = [] { return false; };
    return r;
}

// GPPA comes out as points times limit: "4" and "3" give 12, "16" and "5" give 80, as asserted
// below.
DensityRunRequest DensityRequest(const char* points = "8", const char* limit = "2") {
    DensityRunRequest r;
    r.pointsPerAngstrom = points;
    r.gridLimit = limit;
    return r;
}

// A set of `rows` orbitals over `columns` basis functions with smooth made-up coefficients.
OrbitalSet TypedSet(const std::string& method, int rows, int columns, int homo) {
    OrbitalSet set;
    set.BasisSet = method;
    set.NumMO = rows;
    set.HomoIndex = homo;
    for (int r = 0; r < rows; ++r) {
        std::vector<double> row(static_cast<size_t>(columns));
        // The two phase steps make neighbouring rows and columns differ, so a swapped index shows
        // in the result. Row 1, column 2 holds 0.4 * cos(3.3).
        for (int c = 0; c < columns; ++c) row[static_cast<size_t>(c)] = 0.4 * std::cos(1.3 * c + 0.7 * r);
        set.MOCoef.push_back(row);
    }
    return set;
}

// The members live as long as the object, so log entries add up over several runs and a density
// stays with the engine. A new object starts without either, which the refusal cases rely on.
struct EngineWorld {
    MOGridEngine engine{GamessEngineConfig()};
    CubeGrid cube;
    MenuState menu;
    SessionState session;
    Log log;

    DensityRunOutcome Density(const OrbitalSet& set, const Molecule& mol, const DensityRunRequest& r = DensityRequest()) {
        return engine.RunDensity(r, set, mol, cube, menu, session, log);
    }
    OrbitalRunOutcome Orbital(const OrbitalSet& set, const Molecule& mol, const OrbitalRunRequest& r) {
        // Neither cube nor menu is handed over, so an orbital run cannot touch the density
        // published there.
        return engine.RunOrbital(r, set, mol, session, log, {});
    }
};

double Sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}

class ValenceDensity : public test::InOwnFolder {};

// The real AM1 ammonia of a GAMESS punch file: orbital 4 is the nitrogen pz alone.
TEST_F(ValenceDensity, AmmoniaOrbitalFourIsTheNitrogenPzAndTheDensityHoldsEightElectrons) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/nh3_ts_ir.dat");
    test::ResultsWorld w;
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchpunforMolecularOrbitals1Click(rc);
    OrbitalSet& set = w.results.orbitals;
    ASSERT_EQ(set.BasisSet, "AM1");
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    ASSERT_EQ(w.mol.AtomSymbol[0], "N");
    // Set by hand because the density sums up to this orbital: four orbitals with two electrons
    // each are the 5 + 3 valence electrons of ammonia.
    set.HomoIndex = 4;

    EngineWorld e;
    const OrbitalRunOutcome o = e.Orbital(set, w.mol, Request(4));
    ASSERT_TRUE(o.done) << o.message;
    // Four columns of nitrogen and one for each of the three hydrogens.
    EXPECT_EQ(e.engine.LastRun().AOCounter, 7);
    const MOGridRun& run = e.engine.LastRun();
    const MOGridFrame& f = run.frame;
    const double zeta = 2.15794, norm = std::sqrt(std::pow(zeta, 5) / std::numbers::pi);
    // An atom's functions reach GPPA - 1 nodes to either side. The default request gives GPPA 16,
    // so the loops visit 31 nodes on each axis.
    const int32_t m = run.params.GPPA - 1;
    // Distances are counted from the grid node assigned to the nitrogen, not from its exact
    // coordinates, so no offset between the two enters the closed form.
    const int64_t X = f.AtomGridIX[0], Y = f.AtomGridIY[0], Z = f.AtomGridIZ[0];
    // The overall sign of an orbital is arbitrary. It is taken from row 3, column 3, which is
    // orbital 4 and the nitrogen pz after s, px and py.
    const double sign = set.MOCoef[3][3] > 0 ? 1.0 : -1.0;
    double worst = 0, largest = 0;
    for (int32_t i = -m; i <= m; ++i)
        for (int32_t j = -m; j <= m; ++j)
            for (int32_t k = -m; k <= m; ++k) {
                const double x = run.params.GR * i / kBohrToAngstrom, y = run.params.GR * j / kBohrToAngstrom, z = run.params.GR * k / kBohrToAngstrom;
                const double want = sign * norm * z * std::exp(-zeta * std::sqrt(x * x + y * y + z * z));
                const double got = run.MOGrid[static_cast<size_t>(NodeIndex(f, X + i, Y + j, Z + k))];
                // The worst error is held against the largest value of the function. A bound
                // relative to each node would be zero on the plane z = 0.
                worst = std::max(worst, std::fabs(got - want));
                largest = std::max(largest, std::fabs(want));
            }
    EXPECT_LT(worst, 1e-10 * largest);

    const DensityRunOutcome d = e.Density(set, w.mol, DensityRequest("16", "5"));
    ASSERT_TRUE(d.done) << d.message;
    const EngineDensity& density = e.engine.Density();
    // The values are per cubic Bohr, so the step is converted first. Cubing StepX alone requires
    // equal steps on the three axes.
    const double volume = std::pow(density.frame.StepX / kBohrToAngstrom, 3);
    // The bound is 2 % of eight electrons, leaving room for the finite step and for the tails
    // outside the grid.
    EXPECT_NEAR(Sum(density.values) * volume, 8.0, 0.16);
    EXPECT_EQ(density.params.GPPA, 80);
}

// What the density run publishes, and the runs it refuses.
TEST_F(ValenceDensity, PublishesOnItsOwnFrameAndRefusesWhatItCannotSum) {
    const Molecule water = test::ModelOfAtoms({{"O", 0, 0, 0}, {"H", 0.96, 0, 0}, {"H", -0.24, 0.93, 0}});
    EngineWorld e;
    // Both fields start with stale values on purpose. With the defaults, the checks that the run
    // resets them could pass without any reset.
    e.cube.ElPotReady = true;
    e.cube.ElDensMONumber = 3;
    // Six columns are the four of oxygen and one for each hydrogen; orbitals 1 to 4 are occupied.
    const OrbitalSet set = TypedSet("AM1", 6, 6, 4);
    const DensityRunOutcome d = e.Density(set, water, DensityRequest("4", "3"));
    ASSERT_TRUE(d.done) << d.message;
    const EngineDensity& density = e.engine.Density();
    EXPECT_EQ(density.params.GPPA, 12);
    EXPECT_TRUE(e.cube.ElDensReady);
    EXPECT_FALSE(e.cube.ElPotReady);
    EXPECT_EQ(e.cube.ElDensMONumber, 0);
    EXPECT_EQ(e.cube.DisplayDensitySource, CubeGrid::DensitySource::FirstEngine);
    EXPECT_TRUE(SameFrame(e.cube.DensityFrame, density.frame));
    EXPECT_EQ(e.cube.DisplayDensityGrid, density.values);
    EXPECT_TRUE(e.menu.ElDensandElPot1.Enabled);
    EXPECT_TRUE(e.menu.IsosurfaceProperties1.Enabled);
    EXPECT_TRUE(e.log.Entries().empty());
    EXPECT_FALSE(e.session.MOEngineRunning);

    // The hydrogen nucleus node holds only the squares of the hydrogen s function.
    double weight = 0;
    // Column 4 is the first hydrogen, after columns 0 to 3 of oxygen. The factor 2 is the pair of
    // electrons in each occupied orbital.
    for (int r = 0; r < 4; ++r) weight += 2 * set.MOCoef[static_cast<size_t>(r)][4] * set.MOCoef[static_cast<size_t>(r)][4];
    MOGridFrame f;
    std::string problem;
    // The frame is rebuilt from the same molecule and parameters because the node index found in
    // it is used on the density's own values.
    PrepareMOGridFrame(water, density.params, f, problem);
    const size_t nucleus = static_cast<size_t>(NodeIndex(f, f.AtomGridIX[1], f.AtomGridIY[1], f.AtomGridIZ[1]));
    const double zeta = 1.188078;
    // The oxygen cube reaches this node too: its s and p squares add on top.
    EXPECT_GE(density.values[nucleus], weight * std::pow(zeta, 3) / std::numbers::pi * (1 - 1e-12));

    struct Refusal {
        const char* what;
        OrbitalSet set;
        // A fragment of the message, enough to show that the run was refused for the intended
        // reason.
        const char* said;
    };
    OrbitalSet mopacLate = set;
    mopacLate.MopacMOSet = true;
    // The window holds orbitals 3 to 8, so the occupied orbitals 1 and 2 are not in it.
    mopacLate.MopacFirstMO = 3;
    mopacLate.MopacLastMO = 8;
    OrbitalSet mopacShort = set;
    mopacShort.MopacMOSet = true;
    mopacShort.MopacFirstMO = 1;
    // The window stops at 3 while orbital 4 is occupied as well.
    mopacShort.MopacLastMO = 3;
    OrbitalSet noHomo = set;
    noHomo.HomoIndex = 0;
    OrbitalSet gaussian = set;
    gaussian.BasisSet = "STO-3G";
    OrbitalSet shortRow = set;
    // Row index 2 is reported as row 3, counted from 1, and keeps 5 of its 6 coefficients.
    shortRow.MOCoef[2].pop_back();
    const std::vector<Refusal> refusals = {
        {"MOPAC window after orbital 1", mopacLate, "numbers 3 to 8"},
        {"MOPAC window ending early", mopacShort, "occupied orbitals 1 to 4"},
        {"no occupation", noHomo, "not known"},
        {"not semi-empirical", gaussian, "\"STO-3G\""},
        {"a short occupied row", shortRow, "row 3 holds 5"},
    };
    for (const Refusal& r : refusals) {
        // A new engine for each case, so that an empty cube and a density that is not ready prove
        // this run published nothing.
        EngineWorld fresh;
        const DensityRunOutcome out = fresh.Density(r.set, water);
        EXPECT_FALSE(out.done) << r.what;
        EXPECT_NE(out.message.find(r.said), std::string::npos) << r.what << ": " << out.message;
        EXPECT_FALSE(fresh.cube.ElDensReady) << r.what;
        EXPECT_FALSE(fresh.engine.Density().Ready()) << r.what;
    }
}

// The density an engine keeps belongs to the set and atoms it was summed from: what changes the
// density (keyword, atoms, occupied coefficients) makes it another set's; a virtual orbital does not.
TEST(ValenceDensityRuns, TheDensityKeptBelongsToTheSetItWasSummedFrom) {
    const Molecule water = test::ModelOfAtoms({{"O", 0, 0, 0.12}, {"H", 0, 0.76, -0.47}, {"H", 0, -0.76, -0.47}});
    // Rows 0 to 3 are occupied and 4 and 5 virtual, which decides the outcome of the coefficient
    // changes below.
    const OrbitalSet am1 = TypedSet("AM1", 6, 6, 4);
    EngineWorld e;
    EXPECT_FALSE(e.engine.DensityOf(am1, water));  // none summed yet
    const DensityRunOutcome out = e.Density(am1, water);
    ASSERT_TRUE(out.done) << out.message;
    struct Case {
        const char* what;
        std::function<void(OrbitalSet&, Molecule&)> change;
        bool same;
    };
    // A change of 1e-9 in one occupied coefficient must already count as another set, so a
    // comparison with a looser tolerance would fail. Row 5 is virtual and may change freely.
    const std::vector<Case> cases = {
        {"the set itself", [](OrbitalSet&, Molecule&) {}, true},
        {"a virtual orbital changed", [](OrbitalSet& s, Molecule&) { s.MOCoef[5][0] = 0.9; }, true},
        {"another method", [](OrbitalSet& s, Molecule&) { s.BasisSet = "PM3"; }, false},
        {"an occupied coefficient changed", [](OrbitalSet& s, Molecule&) { s.MOCoef[3][2] += 1e-9; }, false},
        {"one more occupied orbital", [](OrbitalSet& s, Molecule&) { s.HomoIndex = 5; }, false},
        {"an atom moved", [](OrbitalSet&, Molecule& m) { m.AtomZ[1] += 0.01; }, false},
        {"another element", [](OrbitalSet&, Molecule& m) { m.AtomSymbol[0] = "S"; }, false},
    };
    for (const Case& c : cases) {
        // Each case edits fresh copies, so the changes do not pile up and each one is judged
        // alone.
        OrbitalSet set = am1;
        Molecule mol = water;
        c.change(set, mol);
        EXPECT_EQ(e.engine.DensityOf(set, mol), c.same) << c.what;
    }
}

TEST(OccupiedOrbitals, ClosedShellsTwiceAndBothSpinsOfUnrestrictedSetsOnce) {
    struct Case {
        const char* what;
        bool uhf;
        int homo, alpha, beta, electrons;
        std::vector<int32_t> rows;
        double weight;
    };
    // Rows count from 0 and the beta rows start at NumMO, here 5. Three alpha and two beta
    // orbitals are therefore rows 0, 1, 2 and 5, 6. Without given counts, the beta number is the
    // electrons minus the alpha ones: 5 - 3 = 2, and 1 - 1 = 0 in the last case. In a closed-shell
    // set the electron count changes nothing: 5 electrons still give three rows of weight 2.
    const std::vector<Case> cases = {
        {"closed shells", false, 3, 0, 0, 6, {0, 1, 2}, 2.0},
        {"odd electron count", false, 3, 0, 0, 5, {0, 1, 2}, 2.0},
        {"UHF with counts", true, 3, 3, 2, 5, {0, 1, 2, 5, 6}, 1.0},
        {"UHF from the electron count", true, 3, 0, 0, 5, {0, 1, 2, 5, 6}, 1.0},
        {"UHF one electron", true, 1, 0, 0, 1, {0}, 1.0},
    };
    for (const Case& c : cases) {
        OrbitalSet set = TypedSet("PM3", 10, 2, c.homo);
        // The set was built with ten rows; lowering NumMO to 5 makes rows 5 to 9 the beta half.
        set.NumMO = 5;
        set.IsUHF = c.uhf;
        set.NumOccAlpha = c.alpha;
        set.NumOccBeta = c.beta;
        set.NumElectron = c.electrons;
        std::vector<OccupiedRow> rows;
        std::string problem;
        ASSERT_TRUE(OccupiedRows(set, rows, problem)) << c.what << ": " << problem;
        std::vector<int32_t> got;
        for (const OccupiedRow& r : rows) {
            got.push_back(r.row);
            EXPECT_EQ(r.weight, c.weight) << c.what;
        }
        EXPECT_EQ(got, c.rows) << c.what;
    }
}

// An unrestricted set whose beta orbitals equal its alpha ones is the closed-shell density.
TEST(ValenceDensityRuns, UnrestrictedSpinsAddUpToTheClosedShellDensity) {
    const Molecule mol = test::ModelOfAtoms({{"C", 0, 0, 0}, {"O", 1.2, 0, 0}, {"H", -0.6, 0.9, 0}});
    // Nine columns: four each for carbon and oxygen and one for hydrogen.
    const OrbitalSet rhf = TypedSet("PM6", 9, 9, 4);
    OrbitalSet uhf = rhf;
    uhf.IsUHF = true;
    uhf.NumOccAlpha = uhf.NumOccBeta = 4;
    // The beta rows go after all nine alpha rows, including the virtual ones, as the engine looks
    // for them from row NumMO on.
    for (int r = 0; r < 9; ++r) uhf.MOCoef.push_back(rhf.MOCoef[static_cast<size_t>(r)]);
    EngineWorld a, b;
    ASSERT_TRUE(a.Density(rhf, mol).done);
    ASSERT_TRUE(b.Density(uhf, mol).done);
    const std::vector<double>& x = a.engine.Density().values;
    const std::vector<double>& y = b.engine.Density().values;
    ASSERT_EQ(x.size(), y.size());
    // Eight terms of weight 1 are added in one run and four of weight 2 in the other, so the last
    // digits may differ and the comparison needs a small tolerance.
    for (size_t n = 0; n < x.size(); ++n) ASSERT_NEAR(x[n], y[n], 1e-14 * std::max(1.0, std::fabs(x[n])));
    // The file keeps its closed-shell title line; its values are the summed ones.
    const TStringList lines = CalcElDensLines(b.engine.Density(), b.engine.Config().cubeTitle, b.log);
    EXPECT_EQ(lines[2], " RHF density");
}

// Atoms that take columns without tables, and a dummy atom that takes none, in both runs.
TEST(ValenceDensityRuns, ElementsWithoutExponentsTakeTheirColumnsAndDummiesNone) {
    const Molecule mol = test::ModelOfAtoms(
        {{"C", 0, 0, 0}, {"Du", 5, 5, 5}, {"Ga", 1.9, 0, 0}, {"H", 0, 1.1, 0}, {"As", -2, 0, 0}});
    // C 4, Ga 4, H 1, As 4: 13 columns; only the hydrogen's coefficient is set.
    OrbitalSet set = TypedSet("AM1", 1, 13, 1);
    for (double& c : set.MOCoef[0]) c = 0;
    // Carbon takes columns 0 to 3, the dummy none, gallium 4 to 7 and hydrogen 8. If gallium's
    // columns were skipped, this coefficient would land on another atom.
    set.MOCoef[0][8] = 1.0;
    EngineWorld e;
    const OrbitalRunOutcome o = e.Orbital(set, mol, Request(1));
    ASSERT_TRUE(o.done) << o.message;
    EXPECT_EQ(e.engine.LastRun().AOCounter, 13);
    const std::string line = "### AM1 has no Slater exponents for Ga, As: their atoms add nothing to the grid.";
    // One line for a run, however many elements it names; the density run below adds the second.
    EXPECT_EQ(test::CountEntries(e.log, line), 1);
    const MOGridRun& run = e.engine.LastRun();
    const MOGridFrame& f = run.frame;
    const double zeta = 1.188078;
    // The frame keeps the dummy in its atom numbering, so hydrogen is atom 3 here. At its nucleus
    // the orbital is 1.0 * sqrt(zeta^3 / pi), as every other coefficient is zero.
    EXPECT_NEAR(run.MOGrid[static_cast<size_t>(NodeIndex(f, f.AtomGridIX[3], f.AtomGridIY[3], f.AtomGridIZ[3]))],
                std::sqrt(std::pow(zeta, 3) / std::numbers::pi), 1e-12);

    ASSERT_TRUE(e.Density(set, mol).done);
    EXPECT_EQ(test::CountEntries(e.log, line), 2);
    const double volume = std::pow(e.engine.Density().frame.StepX / kBohrToAngstrom, 3);
    EXPECT_NEAR(Sum(e.engine.Density().values) * volume, 2.0, 0.1);  // the hydrogen's two electrons

    // One column more or less than the atoms take is refused in both runs.
    OrbitalSet longer = set;
    // Fourteen coefficients against the 13 columns the atoms take.
    longer.MOCoef[0].push_back(0);
    EXPECT_NE(e.Orbital(longer, mol, Request(1)).message.find("13 AM1 basis functions"), std::string::npos);
    EXPECT_NE(e.Density(longer, mol).message.find("13 AM1 basis functions"), std::string::npos);
}

// The density's file: a hand-made density on a frame of 2 x 1 x 33 nodes.
TEST_F(ValenceDensity, FileLinesFollowTheCubeLayout) {
    EngineDensity d;
    d.params = MakeGridParams(8, 2);
    // Node counts first, then the origin and the common step, both in Angstrom. The file gives
    // them in Bohr.
    d.frame = EngineFrame(2, 1, 33, -2.5, -2.0, 1.25, 0.125);
    // Each value tells its own index: 4.5E-02 in the file is n = 30. z runs fastest, so n = 33 is
    // the first node of the second (i, j) column.
    for (int n = 0; n < 66; ++n) d.values.push_back(n == 0 ? 0.0 : 1.5e-3 * n);
    d.AtomSymbol = {"Na", "Du", "CL", "Xx"};
    // A dummy, an upper-case symbol and an unknown name are included to test how names become
    // atomic numbers.
    d.AtomX = {0.0, 1.0, -0.529177249, 2.0};
    d.AtomY = {0.0, 0.0, 0.0, 0.0};
    d.AtomZ = {0.5, 0.0, 0.0, 0.0};
    Log log;
    const TStringList lines = CalcElDensLines(d, " Job title: T", log);
    // Three opening lines, one with atom count and origin plus three axis lines, four atoms, six
    // lines for each of the two columns and the end line: 24 in all.
    ASSERT_EQ(lines.Count(), 3 + 4 + 4 + 2 * 6 + 1);
    EXPECT_EQ(lines[0], " $CUBE");
    EXPECT_EQ(lines[1], " Job title: T");
    EXPECT_EQ(lines[2], " RHF density");
    EXPECT_EQ(lines[3], Format("%4d%13.6f%13.6f%13.6f", 4, -2.5 / kBohrToAngstrom, -2.0 / kBohrToAngstrom, 1.25 / kBohrToAngstrom));
    // The step of 0.125 Angstrom is 0.125 / 0.529177 = 0.236216 Bohr.
    EXPECT_EQ(lines[4], "   2   0.236216   0.000000   0.000000");
    EXPECT_EQ(lines[5], "   1   0.000000   0.236216   0.000000");
    EXPECT_EQ(lines[6], "  33   0.000000   0.000000   0.236216");
    EXPECT_EQ(lines[7], Format("%4d%10.4f%13.6f%13.6f%13.6f", 11, 11.0, 0.0, 0.0, 0.5 / kBohrToAngstrom));
    // An unrecognised name is logged and written as atomic number 0, but it keeps its line, so the
    // atom count of 4 stays true.
    EXPECT_EQ(lines[8], "   0    0.0000     1.889726     0.000000     0.000000");
    EXPECT_EQ(lines[9], "  17   17.0000    -1.000000     0.000000     0.000000");
    EXPECT_EQ(lines[10].substr(0, 4), "   0");
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"*** Unrecognizable atom name [Du] was found! ***",
                                                        "*** Unrecognizable atom name [Xx] was found! ***"}));
    // Five lines of six and one of three per (i, j) column.
    EXPECT_EQ(lines[11], "  0.00000E+00  1.50000E-03  3.00000E-03  4.50000E-03  6.00000E-03  7.50000E-03");
    // A column's 33 values are 5 * 6 + 3, and each number takes 13 characters. The short lines are
    // therefore 16 and 22.
    for (int l = 11; l < 23; ++l) EXPECT_EQ(lines[l].size(), (l - 11) % 6 == 5 ? 3u * 13u : 6u * 13u) << l;
    EXPECT_EQ(lines[16], "  4.50000E-02  4.65000E-02  4.80000E-02");
    EXPECT_EQ(lines[17].substr(0, 13), "  4.95000E-02");
    EXPECT_EQ(lines[lines.Count() - 1], " $END");

    // Saved with CR LF under the relative name, the three lines after it; the old file replaced.
    test::WriteTempFile("CalcElDens.txt", "old");
    Log saved;
    SaveCalcElDens(d, " Job title: T", "CalcElDens.txt", saved);
    std::ifstream in("CalcElDens.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), lines.Text(LineBreak::CRLF));
    EXPECT_EQ(bytes.str().substr(0, 8), " $CUBE\r\n");
    const std::vector<std::string>& e = saved.Entries();
    ASSERT_GE(e.size(), 3u);
    // Only the last three entries are compared, which leaves open what was logged before them.
    EXPECT_EQ(std::vector<std::string>(e.end() - 3, e.end()),
              (std::vector<std::string>{"Calculated ElDens has been saved to 'CalcElDens.txt'", "in GAMESS Cube format.",
                                        "Therefore, it can be merged to the pertinet punch file."}));

    // A file that cannot be written throws and leaves the old one as it was.
    std::filesystem::create_directory("locked");
    test::WriteTempFile("locked/CalcElDens.txt", "old");
    // Without write permission no file can be created or replaced in the folder, while read and
    // execute still let the old file be opened for the check below.
    std::filesystem::permissions("locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Log failed;
    // Permissions do not stop root, so the case is left out where the folder is still writable.
    if (::access("locked", W_OK) != 0) {  // root writes anyway
        EXPECT_THROW(SaveCalcElDens(d, " Job title: T", "locked/CalcElDens.txt", failed), EFCreateError);
        std::ifstream old("locked/CalcElDens.txt");
        std::string text;
        std::getline(old, text);
        EXPECT_EQ(text, "old");
        EXPECT_FALSE(failed.Contains("in GAMESS Cube format."));
    }
    // Write permission is given back so that the folder and its file can be removed after the
    // test.
    std::filesystem::permissions("locked", std::filesystem::perms::owner_all);
    // A missing folder raises the same exception as a locked one; the save does not create it.
    EXPECT_THROW(SaveCalcElDens(d, " Job title: T", "no/such/folder/CalcElDens.txt", failed), EFCreateError);
}

// The file read back by the punch reader of the density display gives the frame and values.
TEST_F(ValenceDensity, WrittenFileReadsBackThroughThePunchDensityReader) {
    const Molecule mol = test::ModelOfAtoms({{"S", 0, 0, 0}, {"H", 1.34, 0, 0}, {"H", -0.1, 1.33, 0.2}});
    EngineWorld e;
    // Eleven columns: nine for sulfur, which has d functions in PM6, and one for each hydrogen.
    const OrbitalSet set = TypedSet("PM6", 11, 11, 4);
    ASSERT_TRUE(e.Density(set, mol, DensityRequest("6", "2")).done);
    const EngineDensity& d = e.engine.Density();
    SaveCalcElDens(d, e.engine.Config().cubeTitle, "CalcElDens.txt", e.log);
    TStringList punch;
    punch.LoadFromFile("CalcElDens.txt");
    const DensityGroups groups = FindDensityGroups(punch);
    ASSERT_EQ(groups.db, 0);
    CubeGrid g;
    std::string problem;
    ASSERT_TRUE(ParseGamessPunch4ElDensPot(punch, groups, g, problem)) << problem;
    EXPECT_TRUE(g.ElDensReady);
    EXPECT_EQ(g.nxcube, d.frame.nx);
    EXPECT_EQ(g.nycube, d.frame.ny);
    EXPECT_EQ(g.nzcube, d.frame.nz);
    // The reader keeps Bohr and the engine's frame Angstrom. Six decimals in the file leave an
    // error of up to 5e-7 Bohr, which is within this bound.
    EXPECT_NEAR(g.CubeOriginX * kBohrToAngstrom, d.frame.OriginX, 1e-6);
    EXPECT_NEAR(g.CubeOriginZ * kBohrToAngstrom, d.frame.OriginZ, 1e-6);
    EXPECT_NEAR(g.CubeStepY * kBohrToAngstrom, d.frame.StepY, 1e-6);
    ASSERT_EQ(g.DisplayDensityGrid.size(), d.values.size());
    // The file holds five decimals of a mantissa between 1 and 10, so rounding shifts a value by
    // at most 5e-6 of itself; the bound follows the value for that reason.
    for (size_t n = 0; n < d.values.size(); ++n)
        ASSERT_NEAR(g.DisplayDensityGrid[n], d.values[n], 5e-6 * d.values[n] + 1e-300) << n;
}

}  // namespace
}  // namespace vexel
