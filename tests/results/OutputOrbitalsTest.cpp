#include "results/OutputOrbitals.h"

#include <gtest/gtest.h>

#include "platform/Format.h"
#include "results/GamessOutputLoader.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class OutputOrbitalReading : public test::InOwnFolder {};

void LoadOutput(ResultsWorld& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadGAMESS(rc);
}

TEST_F(OutputOrbitalReading, OptimisationEndsAfterItsLastCompleteBlock) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_gopt_a.out");
    ResultsWorld w;
    w.results.orbitals.MopacMOSet = true;
    w.results.orbitals.IsUHF = true;
    LoadOutput(w, path);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_EQ(o.NumAO, 60);
    EXPECT_EQ(o.NumElectron, 70);
    EXPECT_EQ(o.BasisSet, "STO-3G");
    EXPECT_TRUE(w.log.Contains("BasisSet : STO-3G"));
    EXPECT_TRUE(w.log.Contains("MO output blocks : 9"));
    EXPECT_TRUE(w.log.Contains("NumMO : 45"));
    EXPECT_EQ(o.NumMO, 45);
    ASSERT_EQ(o.MOCoef.size(), 45u);
    ASSERT_EQ(o.MOCoef[0].size(), 60u);
    EXPECT_DOUBLE_EQ(o.MOCoef[0][0], 0.699287);
    EXPECT_DOUBLE_EQ(o.MOCoef[1][0], -0.699285);
    EXPECT_DOUBLE_EQ(o.MOEnergy[0], -10.0162);
    EXPECT_EQ(o.MOSymmetry[0], "BU");
    EXPECT_EQ(o.MOSymmetry[1], "AG");
    EXPECT_EQ(o.BasisAtomList, (TStringList{"C", "H"}));
    EXPECT_FALSE(o.MopacMOSet);
    EXPECT_FALSE(o.IsUHF);
    EXPECT_EQ(OrbitalRow(o, -1), -1);
    EXPECT_TRUE(w.menu.GAMESSMOViewer1.Enabled);
    EXPECT_TRUE(w.log.Contains("Extraction of Eigenvectors : Done"));
}

// A model of the symmetry-unique atoms alone holds half of the atoms the orbitals belong to: the
// set keeps the whole geometry for the grid engine, and only then.
TEST_F(OutputOrbitalReading, SymmetryUniqueModelKeepsTheOrbitalsWholeGeometry) {
    struct Case {
        const char* file;
        bool onlySymUnique;
        int modelAtoms;
        size_t geometryAtoms;
        double x1;  // atom 1 of the located geometry, as the file prints it
    };
    for (const Case& c : {Case{"gamess-us-2017/dvb_gopt_a.out", true, 10, 20, 1.4168673288},
                          Case{"gamess-us-2017/dvb_gopt_a.out", false, 20, 0, 0},
                          Case{"firefly-8.0/dvb_gopt_a.out", true, 10, 20, 0.2292900177},
                          Case{"firefly-8.0/dvb_gopt_a.out", false, 20, 0, 0}}) {
        SCOPED_TRACE(std::string(c.file) + (c.onlySymUnique ? " unique" : " all"));
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.file);
        ResultsWorld w;
        w.settings.onlySymUnique = c.onlySymUnique;
        w.results.orbitals.GeometrySymbol = {"stale"};
        LoadOutput(w, path);
        const OrbitalSet& o = w.results.orbitals;
        EXPECT_EQ(w.mol.MaxAtmNum, c.modelAtoms);
        ASSERT_EQ(o.GeometrySymbol.size(), c.geometryAtoms);
        ASSERT_EQ(o.GeometryX.size(), c.geometryAtoms);
        if (c.geometryAtoms == 0) continue;
        EXPECT_EQ(o.GeometrySymbol[0], "C");
        EXPECT_EQ(o.GeometrySymbol[19], "H");
        // The located geometry, atom 1 and its image through the centre.
        EXPECT_DOUBLE_EQ(o.GeometryX[0], c.x1);
        EXPECT_NEAR(o.GeometryX[1], -o.GeometryX[0], 1e-9);
        EXPECT_NEAR(o.GeometryY[1], -o.GeometryY[0], 1e-9);
        EXPECT_DOUBLE_EQ(o.GeometryZ[0], 0.0);
    }
}

TEST_F(OutputOrbitalReading, FireflyOutputOpensTheGateByItsStructure) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "firefly-8.0/dvb_gopt_a.out");
    ResultsWorld w;
    LoadOutput(w, path);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_EQ(o.NumAO, 60);
    EXPECT_EQ(o.NumElectron, 70);
    EXPECT_EQ(o.BasisSet, "STO-3G");
    ASSERT_GT(o.NumMO, 0);
    EXPECT_DOUBLE_EQ(o.MOCoef[0][0], 0.701357);
    EXPECT_DOUBLE_EQ(o.MOEnergy[0], -11.0409);
    EXPECT_TRUE(w.menu.GAMESSMOViewer1.Enabled);
}

TEST_F(OutputOrbitalReading, OutputWithoutTheSectionKeepsTheSet) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_sp.out");
    ResultsWorld w;
    w.results.orbitals.NumMO = 2;
    w.results.orbitals.MOCoef = {{1, 2}, {3, 4}};
    LoadOutput(w, path);
    EXPECT_TRUE(w.log.Contains("### There is No Molecular Orbital."));
    EXPECT_EQ(w.results.orbitals.NumMO, 2);
    EXPECT_EQ(w.results.orbitals.NumAO, 60);
    EXPECT_EQ(w.results.orbitals.BasisSet, "STO-3G");
}

// A small output of the print format: two blocks of 7 basis functions, 7 orbitals.
std::vector<std::string> SmallSection(int orbitals) {
    std::vector<std::string> s{"          ------------------", "          MOLECULAR ORBITALS",
                               "          ------------------", ""};
    for (int b = 0; 5 * b < orbitals; ++b) {
        const int m = std::min(5, orbitals - 5 * b);
        std::string num(12, ' '), en = "          ", sym = "          ";
        for (int c = 0; c < m; ++c) num += Format("%11d", 5 * b + c + 1);
        en.resize(17, ' ');
        sym.resize(17, ' ');
        std::vector<std::string> rows(7);
        for (int k = 0; k < 7; ++k) rows[static_cast<size_t>(k)] = Format("%5d  %-2s%2d  S", k + 1, k < 3 ? "N" : "H", 1);
        for (int c = 0; c < m; ++c) {
            en += Format("%9.4f  ", -1.0 + 0.1 * (5 * b + c));
            sym += Format("%9s  ", "A1");
            for (int k = 0; k < 7; ++k) {
                std::string& r = rows[static_cast<size_t>(k)];
                r.resize(17 + 11 * c, ' ');
                r += Format("%9.6f", 0.01 * k + 5 * b + c);
            }
        }
        s.push_back(num);
        s.push_back(en);
        s.push_back(sym);
        for (const std::string& r : rows) s.push_back(r);
        s.push_back("");
    }
    return s;
}

ResultsWorld* Read(ResultsWorld& w, const std::vector<std::string>& body, bool counts = true) {
    TextLines& lines = w.results.gamess.GamessOutLines;
    lines.Clear();
    lines.Add(" $BASIS GBASIS=N31 NGAUSS=6 NDFUNC=1 NPFUNC=0 NFFUNC=0 $END");
    if (counts) {
        lines.Add(" NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =    7");
        lines.Add(" NUMBER OF ELECTRONS                          =   10");
    }
    for (const std::string& l : body) lines.Add(l);
    ResultsContext rc = w.Rc();
    ParseGamessOutput4MO(rc);
    return &w;
}

TEST(OutputOrbitals, SevenOrbitalsInTwoBlocks) {
    ResultsWorld w;
    std::vector<std::string> body = SmallSection(7);
    EXPECT_EQ(body[4 + 11].size(), 34u);  // the number line of the second block
    body.push_back(" PROPERTY VALUES FOR THE RHF SELF-CONSISTENT FIELD WAVEFUNCTION");
    Read(w, body);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_TRUE(w.log.Contains("MO output blocks : 2"));
    EXPECT_EQ(o.NumMO, 7);
    EXPECT_EQ(o.BasisSet, "6-31G(d)");
    EXPECT_DOUBLE_EQ(o.MOCoef[6][6], 6.06);
    EXPECT_DOUBLE_EQ(o.MOEnergy[6], -0.4);
    EXPECT_EQ(o.BasisAtomList, (TStringList{"N", "H"}));  // order of first appearance
}

TEST(OutputOrbitals, TruncatedSectionEndsAfterItsLastCompleteBlock) {
    ResultsWorld w;
    std::vector<std::string> body = SmallSection(12);
    body.resize(body.size() - 5);  // the third block loses its last lines
    Read(w, body);
    EXPECT_EQ(w.results.orbitals.NumMO, 10);
    EXPECT_TRUE(w.log.Contains("MO output blocks : 2"));
}

TEST(OutputOrbitals, MissingCountsOrBadFieldsKeepTheSet) {
    ResultsWorld w;
    w.results.orbitals.NumAO = 60;
    w.results.orbitals.NumMO = 3;
    Read(w, SmallSection(7), false);
    EXPECT_EQ(w.results.orbitals.NumAO, 0);
    EXPECT_EQ(w.results.orbitals.NumMO, 3);
    EXPECT_TRUE(w.log.Contains("### The number of basis functions is not found; the orbitals are not read."));
    std::vector<std::string> bad = SmallSection(7);
    bad[8].replace(20, 3, "x.x");
    ResultsWorld v;
    v.results.orbitals.NumMO = 3;
    Read(v, bad);
    EXPECT_EQ(v.results.orbitals.NumMO, 3);
    EXPECT_FALSE(v.menu.GAMESSMOViewer1.Enabled);
}

TEST(OutputOrbitals, BasisLabelsOfTheInputEcho) {
    struct Case {
        std::vector<std::string> echo;
        const char* basis;
    };
    const Case cases[] = {
        {{"GBASIS=N31 NGAUSS=6 NDFUNC=1 NPFUNC=0 NFFUNC=0"}, "6-31G(d)"},
        {{"GBASIS=N31 NGAUSS=6 NDFUNC=1"}, "6-31G ----"},
        {{"GBASIS=N311 NGAUSS=6 NDFUNC=1 NPFUNC=1 NFFUNC=0"}, "6-311G(d,p)"},
        {{"GBASIS=N31 NGAUSS=6 NDFUNC=1 NPFUNC=1 NFFUNC=0", "DIFFSP=.TRUE. DIFFS=.T."}, "6-31++G(d,p)"},
        {{"GBASIS=N21 NGAUSS=3 NDFUNC=0 NPFUNC=0 NFFUNC=0"}, "3-21G"},
        {{"GBASIS=STO NGAUSS=3"}, "STO-3G"},
        {{"GBASIS=STO NGAUSS=6"}, "-----"},
        {{"GBASIS=AM1"}, "-----"},
    };
    for (const Case& c : cases) {
        TStringList lines;
        for (const std::string& l : c.echo) lines.Add(" $BASIS " + l + " $END");
        EXPECT_EQ(OutputBasisSet(TextLines(lines)), c.basis) << c.echo[0];
    }
}

}  // namespace
}  // namespace vexel
