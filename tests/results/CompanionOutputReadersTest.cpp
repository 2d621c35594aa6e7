#include "results/CompanionOutputReaders.h"

#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

void Energies(ResultsWorld& w, const std::string& punch, int numMO, bool uhf) {
    w.mol.CurrentFileName = punch;
    w.results.orbitals.NumMO = numMO;
    w.results.orbitals.IsUHF = uhf;
    ResultsContext rc = w.Rc();
    ParseGamessOutput4Energy(rc);
}

TEST(CompanionOutput, RestrictedEnergiesAndLabels) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_sp.dat");
    ResultsWorld w;
    Energies(w, punch, 60, false);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_EQ(ExtractFileExt(w.mol.CurrentFileName), ".out");
    EXPECT_TRUE(o.MOSectionFound);
    EXPECT_EQ(o.NumBasisFunc, 60);
    EXPECT_EQ(o.NumElectron, 70);
    ASSERT_EQ(o.MOEnergy.size(), 60u);
    EXPECT_DOUBLE_EQ(o.MOEnergy[0], -10.0162);
    EXPECT_EQ(o.MOSymmetry[0], "BU");
    EXPECT_EQ(o.MOSymmetry[1], "AG");
    EXPECT_FALSE(w.log.Contains("dummy values"));
}

TEST(CompanionOutput, UnrestrictedSetsAreReadBelowTheirOwnHeadings) {
    for (const char* file : {"gamess-us-2017/dvb_un_sp.dat", "firefly-8.0/dvb_un_sp.out"}) {
        const std::string punch = test::RealOutput(file);
        if (punch.empty()) GTEST_SKIP() << file << " not found; skipped";
        ResultsWorld w;
        Energies(w, punch, 60, true);
        const OrbitalSet& o = w.results.orbitals;
        ASSERT_EQ(o.MOEnergy.size(), 120u) << file;
        EXPECT_LT(o.MOEnergy[0], -10.0) << file;    // alpha 1
        EXPECT_LT(o.MOEnergy[60], -10.0) << file;   // beta 1, not a coefficient
        EXPECT_NE(o.MOEnergy[0], o.MOEnergy[60]) << file;
        EXPECT_FALSE(w.log.Contains("dummy values")) << file;
        EXPECT_EQ(o.NumElectron, 69) << file;
    }
}

TEST(CompanionOutput, HeadingsNeedTheirUnderline) {
    // Coupled-cluster, CIS and Firefly TD outputs print "MOLECULAR ORBITALS" in count lines
    // after their orbitals; their energies are still read.
    struct Case {
        const char* File;
        int NumMO;
    };
    const Case cases[] = {{"gamess-us-2017/water_ccd.out", 25},
                          {"gamess-us-2017/water_cis_dets.out", 7},
                          {"firefly-8.0/dvb_td.out", 60}};
    for (const Case& c : cases) {
        const std::string path = test::RealOutput(c.File);
        if (path.empty()) GTEST_SKIP() << c.File << " not found; skipped";
        ResultsWorld w;
        Energies(w, path, c.NumMO, false);
        const OrbitalSet& o = w.results.orbitals;
        ASSERT_EQ(o.MOEnergy.size(), static_cast<size_t>(c.NumMO)) << c.File;
        EXPECT_LT(o.MOEnergy[0], -10.0) << c.File;
        EXPECT_NE(o.MOSymmetry[0], "---") << c.File;
        EXPECT_FALSE(w.log.Contains("dummy values")) << c.File;
    }
}

TEST(CompanionOutput, EcpElectronsAreRemoved) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/MoOCl4-sp.dat");
    ResultsWorld w;
    Energies(w, punch, 10, false);
    EXPECT_TRUE(w.results.orbitals.EcpRemovesElectrons);
    EXPECT_EQ(w.results.orbitals.NumEcpElectron, 68);
    EXPECT_EQ(w.results.orbitals.NumElectron, 52);
}

TEST(CompanionOutput, MissingOrbitalsArePadded) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/water_mp2.dat");
    ResultsWorld w;
    Energies(w, punch, 200, false);
    EXPECT_EQ(w.results.orbitals.MOEnergy.size(), 200u);
    EXPECT_EQ(w.results.orbitals.MOSymmetry.back(), "---");
    EXPECT_TRUE(w.log.Contains("less than that of Basis Functions. "));
}

TEST(CompanionOutput, GeometryBlocks) {
    VEXEL_REQUIRE_REAL_OUTPUT(sp, "gamess-us-2017/dvb_sp.dat");
    ResultsWorld w;
    w.mol.CurrentFileName = sp;
    ResultsContext rc = w.Rc();
    ParseGamessOutput4Geometry(rc);
    EXPECT_TRUE(w.results.gamess.GamessGeomInBohr);
    EXPECT_EQ(w.mol.FileBuffer.Count(), 20);
    EXPECT_FALSE(w.results.gamess.HasPolarOrDiffuse);

    VEXEL_REQUIRE_REAL_OUTPUT(opt, "gamess-us-2017/dvb_gopt_a.dat");
    ResultsWorld o;
    o.mol.CurrentFileName = opt;
    ResultsContext orc = o.Rc();
    ParseGamessOutput4Geometry(orc);
    EXPECT_FALSE(o.results.gamess.GamessGeomInBohr);
    EXPECT_EQ(o.mol.FileBuffer.Count(), 20);  // the last all-atom block

    ResultsWorld m;
    m.mol.CurrentFileName = test::TempDir() + "/none.dat";
    ResultsContext mrc = m.Rc();
    ParseGamessOutput4Geometry(mrc);
    EXPECT_TRUE(m.log.Contains("Warning: The corresponding GAMESS Output does not exist."));
    EXPECT_EQ(ExtractFileName(m.mol.CurrentFileName), "none.out");
}

}  // namespace
}  // namespace vexel
