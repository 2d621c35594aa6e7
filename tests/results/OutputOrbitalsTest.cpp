#include "results/OutputOrbitals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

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

// A single point, a Hessian run and most others print their orbitals only under "EIGENVECTORS",
// an unrestricted run as an alpha and a beta section: the numbers as the outputs print them.
TEST_F(OutputOrbitalReading, SinglePointsReadTheLastEigenvectorsSection) {
    struct Printed {
        int row;  // beta orbital n is row 60 + n - 1
        double energy;
        const char* symmetry;
        int column;
        double coefficient;
    };
    struct Case {
        const char* file;
        bool uhf;
        const char* sectionLine;
        std::vector<Printed> printed;
    };
    const std::string rhfLine = "*** No MOLECULAR ORBITALS section: the orbitals are read from the last EIGENVECTORS "
                                "section (line ";
    const std::string uhfLine = "*** No MOLECULAR ORBITALS section: the orbitals are read from the last EIGENVECTORS "
                                "sections, ALPHA SET (line ";
    const std::vector<Case> cases = {
        {"gamess-us-2017/dvb_sp.out", false, "1862). ***",
         {{0, -10.0162, "BU", 0, 0.699297}, {34, -0.1494, "BG", 4, 0.387550}, {35, 0.0411, "AU", 4, -0.442649},
          {59, 0.7980, "BU", 0, 0.044147}}},
        {"firefly-8.0/dvb_sp.out", false, "1793). ***",
         {{0, -11.0409, "BU", 0, 0.701357}, {34, -0.2332, "BG", 4, 0.420761}, {35, 0.2070, "AU", 4, -0.479200}}},
        {"gamess-us-2017/dvb_un_sp.out", true, "1968) and BETA SET (line 2742). ***",
         {{0, -10.2496, "A", 0, 0.723252}, {34, -0.3662, "A", 4, 0.377804}, {35, -0.1739, "A", 4, 0.454593},
          {60, -10.2466, "A", 0, 0.725474}, {93, -0.3851, "A", 0, -0.0}, {94, -0.2968, "A", 4, 0.377417}}},
        {"firefly-8.0/dvb_un_sp.out", true, "1827) and BETA SET (line 2601). ***",
         {{0, -11.2977, "BU", 0, -0.701402}, {34, -0.4380, "BG", 4, 0.351073}, {35, -0.0070, "AU", 4, 0.538510},
          {60, -11.2955, "BU", 0, -0.701570}, {93, -0.4316, "BG", 0, 0.0}, {94, -0.3765, "AG", 0, -0.003139}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.file);
        ResultsWorld w;
        w.results.orbitals.IsUHF = !c.uhf;  // a flag of an earlier set
        w.results.orbitals.MopacMOSet = true;
        LoadOutput(w, path);
        const OrbitalSet& o = w.results.orbitals;
        EXPECT_FALSE(w.log.Contains("### There is No Molecular Orbital."));
        EXPECT_TRUE(w.log.Contains((c.uhf ? uhfLine : rhfLine) + c.sectionLine)) << w.log.Text();
        EXPECT_TRUE(w.log.Contains("MO output blocks : 12"));
        EXPECT_TRUE(w.log.Contains("NumMO : 60"));
        EXPECT_TRUE(w.log.Contains("Extraction of Eigenvectors : Done"));
        EXPECT_EQ(o.NumAO, 60);
        EXPECT_EQ(o.NumMO, 60);
        EXPECT_EQ(o.IsUHF, c.uhf);
        EXPECT_FALSE(o.MopacMOSet);
        const size_t rows = c.uhf ? 120 : 60;
        ASSERT_EQ(o.MOCoef.size(), rows);
        ASSERT_EQ(o.MOEnergy.size(), rows);
        ASSERT_EQ(o.MOSymmetry.size(), rows);
        EXPECT_EQ(o.MOCoef.back().size(), 60u);
        EXPECT_EQ(OrbitalRowCount(o), static_cast<int>(rows));
        EXPECT_EQ(o.BasisSet, "STO-3G");
        EXPECT_EQ(o.BasisAtomList, (TStringList{"C", "H"}));
        // The highest occupied orbital the viewers open on, and the occupied counts of each spin.
        EXPECT_EQ(HomoIndexOf(o.NumElectron), 35);
        if (c.uhf) {
            EXPECT_EQ(o.NumOccAlpha, 35);
            EXPECT_EQ(o.NumOccBeta, 34);
            EXPECT_EQ(OrbitalRow(o, -35), 94);
        } else {
            EXPECT_EQ(OrbitalRow(o, -1), -1);
        }
        for (const Printed& p : c.printed) {
            SCOPED_TRACE(p.row);
            const size_t r = static_cast<size_t>(p.row);
            EXPECT_DOUBLE_EQ(o.MOEnergy[r], p.energy);
            EXPECT_EQ(o.MOSymmetry[r], p.symmetry);
            EXPECT_DOUBLE_EQ(o.MOCoef[r][static_cast<size_t>(p.column)], p.coefficient);
        }
        EXPECT_TRUE(w.menu.GAMESSMOViewer1.Enabled);
    }
}

// A small output of the print format: blocks of 7 basis functions (or `basis`), five orbitals a
// block, under a title between dash lines as long as the title. The beta set of an unrestricted
// run is told apart by its negated coefficients and energies one lower.
std::vector<std::string> SmallSection(int orbitals, const std::string& title = "MOLECULAR ORBITALS",
                                      bool beta = false, int basis = 7) {
    const std::string dashes = "          " + std::string(title.size(), '-');
    std::vector<std::string> s{dashes, "          " + title, dashes, ""};
    const double sign = beta ? -1 : 1, shift = beta ? -1 : 0;
    for (int b = 0; 5 * b < orbitals; ++b) {
        const int m = std::min(5, orbitals - 5 * b);
        std::string num(12, ' '), en = "          ", sym = "          ";
        for (int c = 0; c < m; ++c) num += Format("%11d", 5 * b + c + 1);
        en.resize(17, ' ');
        sym.resize(17, ' ');
        std::vector<std::string> rows(static_cast<size_t>(basis));
        for (int k = 0; k < basis; ++k) rows[static_cast<size_t>(k)] = Format("%5d  %-2s%2d  S", k + 1, k < 3 ? "N" : "H", 1);
        for (int c = 0; c < m; ++c) {
            en += Format("%9.4f  ", shift - 1.0 + 0.1 * (5 * b + c));
            sym += Format("%9s  ", "A1");
            for (int k = 0; k < basis; ++k) {
                std::string& r = rows[static_cast<size_t>(k)];
                r.resize(17 + 11 * c, ' ');
                r += Format("%9.6f", sign * (0.01 * k + 5 * b + c));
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

ResultsWorld* Read(ResultsWorld& w, const std::vector<std::string>& body, bool counts = true, int basis = 7) {
    TextLines& lines = w.results.gamess.GamessOutLines;
    lines.Clear();
    lines.Add(" $BASIS GBASIS=N31 NGAUSS=6 NDFUNC=1 NPFUNC=0 NFFUNC=0 $END");
    if (counts) {
        lines.Add(Format(" NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS = %4d", basis));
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

// A section that runs into the end of the file holds a part of its set: the set read before
// stays, and the Worksheet says where the output ends.
TEST(OutputOrbitals, SectionEndingWithTheFileIsRefused) {
    // Twelve orbitals of twelve basis functions, blocks of 16 lines from line 8 of the output.
    const std::vector<std::string> whole = SmallSection(12, "MOLECULAR ORBITALS", false, 12);
    struct Case {
        const char* what;
        size_t kept;  // lines of the section kept
        bool midLine; // the last line kept loses its last characters
        int read;     // orbitals whole before the end
    };
    const Case cases[] = {
        {"inside the third block", whole.size() - 5, false, 10},
        {"right after the second block", 4 + 2 * 16, false, 10},
        {"right after the first block's last row", 4 + 15, false, 5},
        {"in the middle of the first block's last row", 4 + 15, true, 0},
        {"in the middle of the second block's number line", 4 + 17, true, 5},
        {"before the first block", 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> body(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.kept));
        if (c.midLine) body.back().resize(body.back().size() - 4);
        ResultsWorld w;
        w.results.orbitals.NumMO = 2;
        w.results.orbitals.MOCoef = {{1, 2}, {3, 4}};
        Read(w, body, true, 12);
        EXPECT_TRUE(w.log.Contains("##### The orbital section of line 5 ends with the file after " +
                                   std::to_string(c.read) + " of its 12 orbitals; the orbitals are not read."))
            << w.log.Text();
        EXPECT_FALSE(w.log.Contains("Extraction of Eigenvectors : Done"));
        EXPECT_EQ(w.results.orbitals.NumMO, 2);
        EXPECT_EQ(w.results.orbitals.MOCoef.size(), 2u);
        EXPECT_FALSE(w.menu.GAMESSMOViewer1.Enabled);
    }
    // The whole set, with nothing after it, is read.
    ResultsWorld w;
    Read(w, whole, true, 12);
    EXPECT_EQ(w.results.orbitals.NumMO, 12);
    EXPECT_TRUE(w.log.Contains("Extraction of Eigenvectors : Done"));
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

// Lines of an unrestricted run: each set under its spin line, the beta set last.
std::vector<std::string> OrbitalSpinSection(const char* spinLine, std::vector<std::string> section) {
    std::vector<std::string> s{spinLine, ""};
    s.insert(s.end(), section.begin(), section.end());
    return s;
}

std::vector<std::string> JoinedOutputLines(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> s;
    for (const std::vector<std::string>& p : parts) s.insert(s.end(), p.begin(), p.end());
    return s;
}

constexpr const char* kOutputAlphaSetLine = "  ----- ALPHA SET ----- ";
constexpr const char* kOutputBetaSetLine = "  ----- BETA SET ----- ";

TEST(OutputOrbitals, UnrestrictedSectionsGiveTheAlphaRowsThenTheBetaRows) {
    ResultsWorld w;
    std::vector<std::string> beta = SmallSection(7, "EIGENVECTORS", true);
    beta.back() = " ...... END OF UHF CALCULATION ......";
    Read(w, JoinedOutputLines({{" NUMBER OF OCCUPIED ORBITALS (ALPHA)          =    5",
                     " NUMBER OF OCCUPIED ORBITALS (BETA )          =    4"},
                    OrbitalSpinSection(kOutputAlphaSetLine, SmallSection(7, "EIGENVECTORS")), OrbitalSpinSection(kOutputBetaSetLine, beta)}));
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_TRUE(w.log.Contains("*** No MOLECULAR ORBITALS section: the orbitals are read from the last EIGENVECTORS "
                               "sections, ALPHA SET (line 9) and BETA SET (line 37). ***"))
        << w.log.Text();
    EXPECT_EQ(o.NumMO, 7);
    EXPECT_TRUE(o.IsUHF);
    ASSERT_EQ(o.MOCoef.size(), 14u);
    ASSERT_EQ(o.MOEnergy.size(), 14u);
    EXPECT_DOUBLE_EQ(o.MOCoef[6][6], 6.06);
    EXPECT_DOUBLE_EQ(o.MOCoef[7][1], -0.01);  // beta orbital 1
    EXPECT_DOUBLE_EQ(o.MOCoef[13][6], -6.06);
    EXPECT_DOUBLE_EQ(o.MOEnergy[6], -0.4);
    EXPECT_DOUBLE_EQ(o.MOEnergy[7], -2.0);
    EXPECT_EQ(o.NumOccAlpha, 5);
    EXPECT_EQ(o.NumOccBeta, 4);
    EXPECT_EQ(OrbitalRow(o, -7), 13);
    EXPECT_TRUE(w.menu.GAMESSMOViewer1.Enabled);
}

// The final orbitals of an unrestricted optimisation: one "MOLECULAR ORBITALS" title, each set
// under its "**** ALPHA SET ****" or "**** BETA SET ****" heading.
TEST(OutputOrbitals, SetsHeadedUnderTheMolecularOrbitalsTitle) {
    const auto withoutTitle = [](std::vector<std::string> section) {
        section.erase(section.begin(), section.begin() + 4);
        return section;
    };
    std::vector<std::string> alpha = SmallSection(7);
    alpha.resize(4);  // the title between its dash lines and the blank line below
    for (const char* l : {" **** ALPHA SET ****", ""}) alpha.push_back(l);
    const std::vector<std::string> alphaBlocks = withoutTitle(SmallSection(7));
    alpha.insert(alpha.end(), alphaBlocks.begin(), alphaBlocks.end());
    std::vector<std::string> beta{" **** BETA SET ****", ""};
    const std::vector<std::string> betaBlocks = withoutTitle(SmallSection(7, "MOLECULAR ORBITALS", true));
    beta.insert(beta.end(), betaBlocks.begin(), betaBlocks.end());
    ResultsWorld w;
    w.results.orbitals.IsUHF = false;  // a flag of an earlier set
    Read(w, JoinedOutputLines({{" NUMBER OF OCCUPIED ORBITALS (ALPHA)          =    5",
                                " NUMBER OF OCCUPIED ORBITALS (BETA )          =    4"},
                               alpha, beta,
                               {"", " PROPERTY VALUES FOR THE UHF   SELF-CONSISTENT FIELD WAVEFUNCTION"}}));
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_TRUE(w.log.Contains("Extraction of Eigenvectors : Done")) << w.log.Text();
    EXPECT_EQ(o.NumMO, 7);
    EXPECT_TRUE(o.IsUHF);
    ASSERT_EQ(o.MOCoef.size(), 14u);
    ASSERT_EQ(o.MOEnergy.size(), 14u);
    EXPECT_DOUBLE_EQ(o.MOCoef[0][1], 0.01);
    EXPECT_DOUBLE_EQ(o.MOCoef[6][6], 6.06);
    EXPECT_DOUBLE_EQ(o.MOEnergy[6], -0.4);
    EXPECT_DOUBLE_EQ(o.MOCoef[7][1], -0.01);  // beta orbital 1
    EXPECT_DOUBLE_EQ(o.MOCoef[13][6], -6.06);
    EXPECT_DOUBLE_EQ(o.MOEnergy[7], -2.0);
    EXPECT_EQ(o.MOSymmetry[13], "A1");
    EXPECT_EQ(o.NumOccAlpha, 5);
    EXPECT_EQ(o.NumOccBeta, 4);
    EXPECT_EQ(OrbitalRow(o, -7), 13);
    EXPECT_EQ(o.BasisAtomList, (TStringList{"N", "H"}));
    EXPECT_TRUE(w.menu.GAMESSMOViewer1.Enabled);

    // Without its beta set the section is no set, and the one loaded before stays.
    ResultsWorld cut;
    cut.results.orbitals.NumMO = 3;
    Read(cut, JoinedOutputLines({alpha, {"", " PROPERTY VALUES FOR THE UHF   SELF-CONSISTENT FIELD WAVEFUNCTION"}}));
    EXPECT_EQ(cut.results.orbitals.NumMO, 3);
    EXPECT_TRUE(cut.log.Contains("### The unrestricted orbitals of the output end before their BETA SET; the orbitals "
                                 "are not read."))
        << cut.log.Text();
    EXPECT_FALSE(cut.menu.GAMESSMOViewer1.Enabled);
}

// A beta set cut by the end of the file refuses both sets: a shortened alpha set would lose
// its upper orbitals.
TEST(OutputOrbitals, ABetaSetEndingWithTheFileRefusesBothSets) {
    ResultsWorld w;
    w.results.orbitals.NumMO = 2;
    w.results.orbitals.MOCoef = {{1, 2}, {3, 4}};
    std::vector<std::string> beta = SmallSection(7, "EIGENVECTORS", true);
    beta.resize(beta.size() - 3);  // the second block loses its last lines
    Read(w, JoinedOutputLines({OrbitalSpinSection(kOutputAlphaSetLine, SmallSection(7, "EIGENVECTORS")), OrbitalSpinSection(kOutputBetaSetLine, beta)}));
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_TRUE(w.log.Contains("##### The orbital section of line 35 ends with the file after 5 of its 7 orbitals; "
                               "the orbitals are not read."))
        << w.log.Text();
    EXPECT_EQ(o.NumMO, 2);
    EXPECT_EQ(o.MOCoef.size(), 2u);
    EXPECT_FALSE(w.log.Contains("Extraction of Eigenvectors : Done"));
}

// The blocks of an "EIGENVECTORS" section end at the line that ends the calculation, whatever
// is printed after it.
TEST(OutputOrbitals, EigenvectorsEndAtTheEndOfTheCalculation) {
    ResultsWorld w;
    // Ten orbitals of ten basis functions, each block 14 lines.
    std::vector<std::string> body = SmallSection(10, "EIGENVECTORS", false, 10);
    body.back() = " ...... END OF RHF CALCULATION ......";
    const std::vector<std::string> later = SmallSection(15, "EIGENVECTORS", false, 10);
    body.insert(body.end(), later.end() - 14, later.end());  // a third block of the same shape
    Read(w, body, true, 10);
    EXPECT_EQ(w.results.orbitals.NumMO, 10);
    EXPECT_TRUE(w.log.Contains("*** No MOLECULAR ORBITALS section: the orbitals are read from the last "
                               "EIGENVECTORS section (line 5). ***"));
    EXPECT_FALSE(w.results.orbitals.IsUHF);
}

// Sections that hold no set as a whole keep the set of the previous load and say why.
TEST(OutputOrbitals, OutputsWithoutAWholeSetKeepTheSet) {
    std::vector<std::string> shortDashes = SmallSection(7, "EIGENVECTORS");
    shortDashes[0] = shortDashes[2] = "          --------";
    struct Case {
        const char* what;
        std::vector<std::string> body;
        const char* line;
    };
    const Case cases[] = {
        {"no orbital section", {" FINAL RHF ENERGY IS -75.0"}, "### There is No Molecular Orbital."},
        {"a title between dash lines shorter than the word", shortDashes, "### There is No Molecular Orbital."},
        {"an alpha set whose beta set is missing", OrbitalSpinSection(kOutputAlphaSetLine, SmallSection(7, "EIGENVECTORS")),
         "### The unrestricted orbitals of the output end before their BETA SET; the orbitals are not read."},
        {"a beta set without its alpha set", OrbitalSpinSection(kOutputBetaSetLine, SmallSection(7, "EIGENVECTORS")),
         "### The BETA SET of the unrestricted orbitals has no ALPHA SET before it; the orbitals are not read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsWorld w;
        w.results.orbitals.NumMO = 2;
        w.results.orbitals.MOCoef = {{1, 2}, {3, 4}};
        Read(w, c.body);
        EXPECT_TRUE(w.log.Contains(c.line)) << w.log.Text();
        EXPECT_EQ(w.results.orbitals.NumMO, 2);
        EXPECT_EQ(w.results.orbitals.MOCoef.size(), 2u);
        EXPECT_EQ(w.results.orbitals.NumAO, 7);
        EXPECT_EQ(w.results.orbitals.BasisSet, "6-31G(d)");
        EXPECT_FALSE(w.menu.GAMESSMOViewer1.Enabled);
    }
}

// A section whose rows per orbital are not the basis functions the output counts is refused,
// with both counts, on both roads: the unrestricted EIGENVECTORS sections (our own water cation)
// and the MOLECULAR ORBITALS section of an optimisation (60 basis functions). A count that cuts
// the blocks elsewhere would read orbitals of the wrong length as a whole set.
TEST_F(OutputOrbitalReading, RowsThatDoNotFitTheBasisCountAreRefused) {
    struct Case {
        const char* file;  // own fixture or real output
        bool own;
        const char* printed;  // the count line as the file prints it
        int count;            // the count it is changed to
        int rows;             // the rows each orbital of the section holds
    };
    const std::vector<Case> cases = {
        {"fuzz/seeds/water_uhf_sp.out", true, "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =    7", 1, 7},
        {"fuzz/seeds/water_uhf_sp.out", true, "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =    7", 6, 7},
        {"fuzz/seeds/water_uhf_sp.out", true, "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =    7", 8, 7},
        {"gamess-us-2017/dvb_gopt_a.out", false, "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =   60", 10, 60},
        {"gamess-us-2017/dvb_gopt_a.out", false, "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =   60", 59, 60},
        {"gamess-us-2017/dvb_gopt_a.out", false, "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =   60", 61, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " with " + std::to_string(c.count));
        const std::string path = c.own ? test::SourceFile(c.file) : test::RealOutput(c.file);
        if (path.empty()) GTEST_SKIP() << c.file << " not found; skipped";
        TStringList lines;
        lines.LoadFromFile(path);
        int changed = 0;
        for (std::string& l : lines)
            if (l.find(c.printed) != std::string::npos) {
                l = Format(" NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS = %4d", c.count);
                ++changed;
            }
        ASSERT_EQ(changed, 1);
        const std::string changedPath = test::WriteTempFile("changed.out", lines.Text());
        ResultsWorld w;
        LoadOutput(w, changedPath);
        const OrbitalSet& o = w.results.orbitals;
        EXPECT_GT(w.mol.MaxAtmNum, 0);
        bool named = false;
        for (const std::string& e : w.log.Entries())
            named = named || (e.find("holds " + std::to_string(c.rows) + " basis-function rows per orbital, but the "
                                     "output counts " + std::to_string(c.count) + " basis functions") != std::string::npos);
        EXPECT_TRUE(named) << w.log.Text();
        EXPECT_FALSE(w.log.Contains("Extraction of Eigenvectors : Done"));
        EXPECT_EQ(o.NumMO, 0);
        EXPECT_TRUE(o.MOCoef.empty());
        EXPECT_FALSE(w.menu.GAMESSMOViewer1.Enabled);
    }
}

// A section whose numbering starts at a later orbital (a correlated run printing a few of its
// orbitals) holds no set that starts at orbital 1: it is refused with both numbers.
TEST_F(OutputOrbitalReading, NumberingFromALaterOrbitalIsRefused) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_sp.out");
    TStringList lines;
    lines.LoadFromFile(path);
    int title = -1, shifted = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string t = Trim(lines[i]);
        if (t == "EIGENVECTORS") title = i;
        if (title < 0 || i <= title) continue;
        if (t.find("END OF RHF CALCULATION") != std::string::npos) break;
        // A number line: twelve blanks, then orbital numbers in fields of eleven.
        const std::string& l = lines[i];
        if (l.size() < 23 || (l.size() - 12) % 11 != 0 || l.find_first_not_of(" 0123456789") != std::string::npos)
            continue;
        std::string renumbered(12, ' ');
        for (size_t at = 12; at < l.size(); at += 11) renumbered += Format("%11d", StrToInt(Trim(l.substr(at, 11))) + 13);
        lines[i] = renumbered;
        ++shifted;
    }
    ASSERT_EQ(shifted, 12);
    ResultsWorld w;
    LoadOutput(w, test::WriteTempFile("dvb_sp_from14.out", lines.Text()));
    EXPECT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_TRUE(w.log.Contains("##### The orbital section of line " + std::to_string(title + 1) +
                               " starts at orbital 14 of its 60 orbitals, not at orbital 1; the orbitals are not read."))
        << w.log.Text();
    EXPECT_FALSE(w.log.Contains("Extraction of Eigenvectors : Done"));
    EXPECT_EQ(w.results.orbitals.NumMO, 0);
    EXPECT_FALSE(w.menu.GAMESSMOViewer1.Enabled);
}

// More orbitals than basis functions, each of the right length: no set holds them.
TEST(OutputOrbitals, MoreOrbitalsThanBasisFunctionsAreRefused) {
    ResultsWorld w;
    w.results.orbitals.NumMO = 2;
    std::vector<std::string> body = SmallSection(10);
    body.push_back(" PROPERTY VALUES FOR THE RHF SELF-CONSISTENT FIELD WAVEFUNCTION");
    Read(w, body);
    EXPECT_TRUE(w.log.Contains("##### The orbital section holds 10 orbitals, more than its 7 basis functions; the "
                               "orbitals are not read."))
        << w.log.Text();
    EXPECT_EQ(w.results.orbitals.NumMO, 2);
}

// An ECP run prints the all-electron count first: the orbitals, and the HOMO the viewers count
// from them, hold only the electrons the ECP leaves (MoOCl4: 120 less 68 core electrons).
TEST_F(OutputOrbitalReading, EcpRunCountsTheElectronsItKeeps) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/MoOCl4-sp.out");
    ResultsWorld w;
    LoadOutput(w, path);
    const OrbitalSet& o = w.results.orbitals;
    ASSERT_TRUE(w.log.Contains("Extraction of Eigenvectors : Done")) << w.log.Text();
    EXPECT_EQ(o.NumElectron, 52);
    EXPECT_TRUE(o.EcpRemovesElectrons);
    EXPECT_EQ(o.NumEcpElectron, 68);
    EXPECT_TRUE(w.log.Contains("*** The ECP run removes 68 core electrons: the orbitals hold 52 electrons. ***"));
    EXPECT_EQ(HomoIndexOf(o.NumElectron), 26);
    EXPECT_DOUBLE_EQ(o.MOEnergy[25], 0.1237);
    EXPECT_EQ(o.BasisSet, "-----");
    EXPECT_EQ(o.BasisSource, "ECP");
}

// What the output gives for a basis the label table has no name for.
TEST(OutputOrbitals, TheBasisSourceOfTheOutput) {
    struct Case {
        std::vector<std::string> lines;
        const char* source;
    };
    const std::vector<Case> cases = {
        {{" $BASIS  GBASIS=ACCQC $END", "     GBASIS=ACCQC        IGAUSS=       0      POLAR=NONE"}, "GBASIS=ACCQC"},
        {{" INPUT CARD> $basis gbasis=sto ngauss=6 $end"}, "GBASIS=STO"},
        {{" $BASIS GBASIS=N31 NGAUSS=6 $END", " THE ECP RUN REMOVES   68 CORE ELECTRONS, AND THE SAME NUMBER OF PROTONS."},
         "ECP"},
        {{" $CONTRL SCFTYP=RHF $END", " $DATA"}, "basis in $DATA"},
        // The basis options of a basis given by $-groups the input names.
        {{" INPUT CARD> $BASIS BASNAM=WATBAS $END", "     GBASIS=             IGAUSS=       0      POLAR=NONE    ",
          "     NDFUNC=       0     NFFUNC=       0     DIFFSP=       F",
          "     NPFUNC=       0      DIFFS=       F     BASNAM=WATBAS  "},
         "BASNAM=WATBAS"},
        {{"     GBASIS=             IGAUSS=       0      POLAR=NONE    ",
          "     NPFUNC=       0      DIFFS=       F     BASNAM=        "},
         "basis in $DATA"},
    };
    for (const Case& c : cases) {
        TStringList l;
        for (const std::string& line : c.lines) l.Add(line);
        const TextLines lines(l);
        EXPECT_EQ(OutputBasisSource(lines, MarkOutput(lines)), c.source) << c.lines[0];
    }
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
