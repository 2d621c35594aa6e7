#include "results/CompanionOutputReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Format.h"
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

// Blocks of an orbital section in the print layout: n orbitals of nbf basis functions, five a
// block, energies from `lowest` in steps of 0.01.
void AddBlocks(std::string& out, int n, int nbf, double lowest) {
    for (int b = 0; b < n; b += 5) {
        const int k = std::min(5, n - b);
        std::string numbers(15, ' '), energies(15, ' '), labels(15, ' ');
        for (int i = 0; i < k; ++i) {
            numbers += Format("%11d", b + i + 1);
            energies += Format("%11.4f", lowest + 0.01 * (b + i));
            labels += "      A    ";
        }
        out += numbers + "\n" + energies + "\n" + labels + "\n";
        for (int row = 1; row <= nbf; ++row) {
            std::string l = Format("%5d  H%3d  S  ", row, row);
            for (int i = 0; i < k; ++i) l += Format("%11.6f", 0.1);
            out += l + "\n";
        }
        out += "\n";
    }
}

// A UHF optimisation: each SCF cycle prints its sets as EIGENVECTORS sections under their
// "----- ALPHA SET -----" and "----- BETA SET -----" lines, and the final orbitals stand under
// one MOLECULAR ORBITALS title, each set under "**** ALPHA SET ****" or "**** BETA SET ****".
// The energies are those of the final sets; an output that ends inside them says so.
TEST(CompanionOutput, UnrestrictedSetsUnderTheMolecularOrbitalsTitle) {
    std::string text = " EXECUTION OF GAMESS BEGUN\n";
    for (int i = 0; i < 40; ++i) text += "\n";
    text += " NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =    7\n";
    text += " NUMBER OF ELECTRONS                          =    9\n";
    text += " NUMBER OF OCCUPIED ORBITALS (ALPHA)          =    5\n";
    text += " NUMBER OF OCCUPIED ORBITALS (BETA )          =    4\n";
    for (const auto& [spin, lowest] : {std::pair{"ALPHA", -3.0}, std::pair{"BETA", -2.0}}) {
        text += std::string("  ----- ") + spin + " SET ----- \n\n          ------------\n          EIGENVECTORS\n"
                "          ------------\n\n";
        AddBlocks(text, 7, 7, lowest);
    }
    text += " ...... END OF UHF CALCULATION ......\n";
    const size_t title = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 2;  // 1-based
    text += "          ------------------\n          MOLECULAR ORBITALS\n          ------------------\n\n";
    text += " **** ALPHA SET ****\n\n";
    AddBlocks(text, 7, 7, -1.0);
    text += " **** BETA SET ****\n\n";
    const size_t beta = text.size();
    AddBlocks(text, 7, 7, -0.5);
    const std::string whole = text + " PROPERTY VALUES FOR THE UHF   SELF-CONSISTENT FIELD WAVEFUNCTION\n";
    {
        ResultsWorld w;
        test::WriteTempFile("uhf_opt.out", whole);
        Energies(w, test::TempDir() + "/uhf_opt.dat", 7, true);
        const OrbitalSet& o = w.results.orbitals;
        ASSERT_EQ(o.MOEnergy.size(), 14u) << w.log.Text();
        EXPECT_DOUBLE_EQ(o.MOEnergy[0], -1.0);   // final alpha 1, not the first cycle's -3.0
        EXPECT_DOUBLE_EQ(o.MOEnergy[6], -0.94);
        EXPECT_DOUBLE_EQ(o.MOEnergy[7], -0.5);   // final beta 1
        EXPECT_DOUBLE_EQ(o.MOEnergy[13], -0.44);
        EXPECT_EQ(o.MOSymmetry[13], "A");
        EXPECT_FALSE(w.log.Contains("dummy values")) << w.log.Text();
    }
    {
        // Cut inside the first block of the beta set: the five alpha energies of its second
        // block are whole, the beta ones are not read, and the Worksheet says where it ends.
        ResultsWorld w;
        const size_t cut = text.find('\n', beta + 1) + 1;  // after the beta set's first number line
        test::WriteTempFile("uhf_cut.out", text.substr(0, cut));
        Energies(w, test::TempDir() + "/uhf_cut.dat", 7, true);
        const OrbitalSet& o = w.results.orbitals;
        EXPECT_TRUE(w.log.Contains("##### The orbital section of line " + std::to_string(title) +
                                   " of the output ends with the file after 7 orbital energies; the energies after "
                                   "them are not read."))
            << w.log.Text();
        ASSERT_EQ(o.MOEnergy.size(), 14u);
        EXPECT_DOUBLE_EQ(o.MOEnergy[6], -0.94);
        EXPECT_DOUBLE_EQ(o.MOEnergy[7], 0.0);
        EXPECT_EQ(o.MOSymmetry[7], "---");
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
