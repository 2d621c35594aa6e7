// Semi-empirical orbitals and densities through the $VEC viewer's engine: the Slater tables at
// their worked nodes, the same grids and file bytes as the GAMESS viewer's engine, MOPAC windows
// and an unrestricted cation.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/SemiEmpirical.h"
#include "mogrid/ValenceDensity.h"
#include "platform/Text.h"
#include "results/GridFrame.h"
#include "results/MopacOutputReader.h"
#include "results/PunchOrbitals.h"
#include "results/ViewerLaunchers.h"
#include "tests/results/ResultsWorld.h"
#include "tests/support/AtomModel.h"

namespace vexel {
namespace {

// Ten significant digits of a worked value.
double TenDigits(double v) { return 5e-11 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) + 1); }

TEST(VecSlaterTables, WorkedNodeValues) {
    struct Case {
        BasisFamily method;
        const char* symbol;
        size_t column;  // 0 s, 1-3 p, 4-8 d
        int i, j, k;
        double value;
    };
    const std::vector<Case> cases = {
        {BasisFamily::PM3, "H", 0, 0, 0, 0, 0.5371656116},
        {BasisFamily::PM6, "Ne", 0, 4, 0, 0, 0.1938585302},  // the s of the next shell, n = 3
        {BasisFamily::MNDO, "Hg", 0, 5, 5, 5, 0.07932303576},
        {BasisFamily::PM6, "Fe", 8, 4, 4, 0, 0.1273418832},  // d5, xy
    };
    GridParams p;
    p.GPPA = 16;
    p.GR = 0.125;
    for (const Case& c : cases) {
        const ElementTables e = SemiEmpiricalElementTables(c.method, AtomNameToAtomicNumber(c.symbol), p);
        ASSERT_GT(e.tables.size(), c.column) << c.symbol;
        EXPECT_NEAR(e.tables[c.column].At(c.i, c.j, c.k), c.value, TenDigits(c.value)) << c.symbol;
    }
}

// One engine of each viewer and what it publishes.
struct Instance {
    explicit Instance(EngineConfig c) : engine(std::move(c)) {}
    MOGridEngine engine;
    CubeGrid cube;
    MenuState menu;
    SessionState session;
    Log log;
};

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Orbital, density and file of one set through both engines: equal grids and bytes, each
// density tagged with its own engine.
void ExpectSameThroughBoth(const OrbitalSet& set, const Molecule& mol, int32_t orbital, const char* what) {
    SCOPED_TRACE(what);
    Instance first(GamessEngineConfig()), second(VecEngineConfig());
    OrbitalRunRequest o;
    o.orbital = orbital;
    DensityRunRequest d;
    std::string files[2];
    Instance* both[2] = {&first, &second};
    for (int n = 0; n < 2; ++n) {
        Instance& in = *both[n];
        const OrbitalRunOutcome run = in.engine.RunOrbital(o, set, mol, in.session, in.log, {});
        ASSERT_TRUE(run.done) << run.message;
        EXPECT_TRUE(run.densityButtons);
        const DensityRunOutcome density = in.engine.RunDensity(d, set, mol, in.cube, in.menu, in.session, in.log);
        ASSERT_TRUE(density.done) << density.message;
        files[n] = test::TempDir() + "/CalcElDens" + std::to_string(n) + ".txt";
        SaveCalcElDens(in.engine.Density(), in.engine.Config().cubeTitle, files[n], in.log);
    }
    EXPECT_EQ(first.engine.LastRun().MOGrid, second.engine.LastRun().MOGrid);
    EXPECT_EQ(first.engine.Density().values, second.engine.Density().values);
    EXPECT_EQ(first.cube.DisplayDensityGrid, second.cube.DisplayDensityGrid);
    EXPECT_EQ(BytesOf(files[0]), BytesOf(files[1]));
    EXPECT_FALSE(BytesOf(files[0]).empty());
    EXPECT_EQ(first.cube.DisplayDensitySource, CubeGrid::DensitySource::FirstEngine);
    EXPECT_EQ(second.cube.DisplayDensitySource, CubeGrid::DensitySource::SecondEngine);
    EXPECT_EQ(first.session.MOLobesSource, 1);
    EXPECT_EQ(second.session.MOLobesSource, 2);
    // No trace lines for a semi-empirical set, in either.
    EXPECT_EQ(first.log.Entries(), second.log.Entries());
}

class VecSemiEmpirical : public test::InOwnFolder {};

TEST_F(VecSemiEmpirical, BothEnginesGiveTheSameGridsAndFiles) {
    OrbitalSet water;
    water.BasisSet = "AM1";
    water.NumMO = 6;
    water.HomoIndex = 4;
    for (int r = 0; r < 6; ++r) {
        std::vector<double> row;
        for (int c = 0; c < 6; ++c) row.push_back(0.45 * std::cos(1.1 * c + 0.9 * r));
        water.MOCoef.push_back(row);
    }
    ExpectSameThroughBoth(water, test::ModelOfAtoms({{"O", 0, 0, 0.12}, {"H", 0, 0.76, -0.47}, {"H", 0, -0.76, -0.47}}),
                          4, "typed AM1 water");

    if (const std::string nh3 = test::RealOutput("gamess-us-2017/nh3_ts_ir.dat"); !nh3.empty()) {
        test::ResultsWorld w;
        w.prompts.AnswerOpen(nh3);
        ResultsContext rc = w.Rc();
        LoadNewGAMESSPunchpunforMolecularOrbitals1Click(rc);
        ASSERT_EQ(w.results.orbitals.BasisSet, "AM1");
        w.results.orbitals.HomoIndex = 4;  // 8 electrons, as its output says
        ExpectSameThroughBoth(w.results.orbitals, w.mol, 4, "nh3_ts_ir.dat");
    }
    if (const std::string benzene = test::RealOutput("mopac-22/benzene_pm6_ef_vectors.out"); !benzene.empty()) {
        test::ResultsWorld w;
        w.mol.CurrentFileName = benzene;
        ResultsContext rc = w.Rc();
        LoadMopacOptimizedGeometry(rc);
        OrbitalSet& set = w.results.orbitals;
        ASSERT_TRUE(set.MopacMOSet);
        // The density needs orbitals 1 to 15: a window from 7 on is refused by both alike.
        set.HomoIndex = HomoIndexOf(set.NumElectron);
        Instance first(GamessEngineConfig()), second(VecEngineConfig());
        const DensityRunOutcome a = first.engine.RunDensity({}, set, w.mol, first.cube, first.menu, first.session, first.log);
        const DensityRunOutcome b =
            second.engine.RunDensity({}, set, w.mol, second.cube, second.menu, second.session, second.log);
        EXPECT_FALSE(a.done);
        EXPECT_EQ(a.message, b.message);
        EXPECT_NE(b.message.find("7 to 22"), std::string::npos) << b.message;
        EXPECT_FALSE(second.cube.ElDensReady);
    }
}

// A MOPAC window that starts at orbital 7: orbital 11 of benzene (a2u, six pz of one sign) has
// one lobe above and one below the ring, mirror images of opposite sign.
TEST_F(VecSemiEmpirical, MopacBenzeneOrbitalElevenChangesSignThroughTheRing) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "mopac-22/benzene_am1_vectors.out");
    test::ResultsWorld w;
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadMopacOptimizedGeometry(rc);
    const OrbitalSet& set = w.results.orbitals;
    ASSERT_EQ(set.MopacFirstMO, 7);
    ASSERT_EQ(set.MopacLastMO, 22);
    // The ring's plane: the normal of the first three carbons.
    std::vector<int> carbons;
    for (int i = 0; i < w.mol.MaxAtmNum; ++i)
        if (w.mol.AtomSymbol[static_cast<size_t>(i)] == "C") carbons.push_back(i);
    ASSERT_EQ(carbons.size(), 6u);
    double zMin = 1e9, zMax = -1e9;
    for (int c : carbons) {
        zMin = std::min(zMin, w.mol.AtomZ[static_cast<size_t>(c)]);
        zMax = std::max(zMax, w.mol.AtomZ[static_cast<size_t>(c)]);
    }
    if (zMax - zMin > 1e-3) GTEST_SKIP() << "the output's benzene does not lie in the xy plane";
    const double plane = w.mol.AtomZ[static_cast<size_t>(carbons[0])];

    MOGridEngine engine(VecEngineConfig());
    SessionState lobes;
    Log log;
    OrbitalRunRequest r;
    r.orbital = 11;
    r.isoValue = "0.02";
    const OrbitalRunOutcome out = engine.RunOrbital(r, set, w.mol, lobes, log, {});
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(engine.LastRun().row, 4);  // position 11 of a window from 7
    const MOGridRun& run = engine.LastRun();
    const MOGridFrame& f = run.frame;
    // The plane's node index, and the mirror of every node through it.
    const double kPlane = (std::round(plane / run.params.GR) * run.params.GR - f.GridZmin) / run.params.GR;
    const int32_t k0 = static_cast<int32_t>(std::lround(kPlane));
    double largest = 0, worst = 0;
    for (int32_t i = 0; i < f.NumGridX; ++i)
        for (int32_t j = 0; j < f.NumGridY; ++j)
            for (int32_t dk = 0; k0 + dk < f.NumGridZ && k0 - dk >= 0; ++dk) {
                const double up = run.MOGrid[static_cast<size_t>(NodeIndex(f, i, j, k0 + dk))];
                const double down = run.MOGrid[static_cast<size_t>(NodeIndex(f, i, j, k0 - dk))];
                largest = std::max(largest, std::fabs(up));
                worst = std::max(worst, std::fabs(up + down));
            }
    EXPECT_GT(largest, 0.05);
    EXPECT_LT(worst, 1e-12 * largest);
    // As many lobe points above the ring as below it, of opposite signs.
    auto above = [&](const std::vector<double>& z) {
        int64_t n = 0;
        for (double v : z) n += v > plane ? 1 : 0;
        return n;
    };
    ASSERT_FALSE(lobes.MOPosDotZ.empty());
    EXPECT_EQ(lobes.MOPosDotZ.size(), lobes.MONegDotZ.size());
    const int64_t posAbove = above(lobes.MOPosDotZ), negAbove = above(lobes.MONegDotZ);
    EXPECT_TRUE((posAbove == 0 && negAbove == static_cast<int64_t>(lobes.MONegDotZ.size())) ||
                (negAbove == 0 && posAbove == static_cast<int64_t>(lobes.MOPosDotZ.size())))
        << posAbove << " of " << lobes.MOPosDotZ.size() << " positive points above, " << negAbove << " of "
        << lobes.MONegDotZ.size() << " negative";
}

// The cation's 11 valence electrons (6 alpha, 5 beta): both spin sets summed once each.
TEST_F(VecSemiEmpirical, UnrestrictedCationDensityHoldsItsElectrons) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "mopac-22/h2co_pm6_uhf_cation.out");
    test::ResultsWorld w;
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadMopacOptimizedGeometry(rc);
    OrbitalSet& set = w.results.orbitals;
    ASSERT_TRUE(set.IsUHF);
    set.HomoIndex = HomoIndexOf(set.NumElectron);
    Instance in(VecEngineConfig());
    DensityRunRequest r;
    r.pointsPerAngstrom = "16";
    r.gridLimit = "5";
    const DensityRunOutcome d = in.engine.RunDensity(r, set, w.mol, in.cube, in.menu, in.session, in.log);
    ASSERT_TRUE(d.done) << d.message;
    const EngineDensity& density = in.engine.Density();
    double sum = 0;
    for (double v : density.values) sum += v;
    EXPECT_NEAR(sum * std::pow(density.frame.StepX / kBohrToAngstrom, 3), 11.0, 0.22);
    EXPECT_EQ(in.cube.DisplayDensityGrid, density.values);  // not halved
    EXPECT_EQ(in.cube.DisplayDensitySource, CubeGrid::DensitySource::SecondEngine);
}

// SiCl4 under PM6: nine columns an atom, the d functions of Si and Cl stamped.
TEST_F(VecSemiEmpirical, Pm6SetTakesNineColumnsForAtomsWithD) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "mopac-22/sicl4_pm6_vectors.out");
    test::ResultsWorld w;
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadMopacOptimizedGeometry(rc);
    const OrbitalSet& set = w.results.orbitals;
    ASSERT_EQ(set.BasisSet, "PM6");
    MOGridEngine engine(VecEngineConfig());
    SessionState lobes;
    Log log;
    OrbitalRunRequest r;
    r.orbital = 16;
    const OrbitalRunOutcome out = engine.RunOrbital(r, set, w.mol, lobes, log, {});
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(engine.LastRun().AOCounter, 45);
    EXPECT_TRUE(lobes.MOLobesReady);
}

}  // namespace
}  // namespace vexel
