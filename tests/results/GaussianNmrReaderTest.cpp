#include "results/GaussianNmrReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "tests/results/NmrFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::GaussianNmrOptions;
using test::GaussianNmrText;
using test::NmrAtom;
using test::ResultsWorld;

void LoadGaussian(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianNmr(rc);
}

void LoadText(ResultsWorld& w, const std::string& text, const std::string& name = "nmr.log") {
    LoadGaussian(w, test::WriteTempFile(name, text));
}

// Seven atoms: an ethylene-like pair of carbons and five hydrogens.
std::vector<NmrAtom> SevenAtoms() {
    return {{6, 0, 0, 0.667, 120.0}, {6, 0, 0, -0.667, 121.0}, {1, 0, 0.92, 1.23, 31.0}, {1, 0, -0.92, 1.23, 31.5},
            {1, 0, 0.92, -1.23, 32.0}, {1, 0, -0.92, -1.23, 32.5}, {8, 3.5, 0, 0, 280.0}};
}

class GaussianNmr : public test::InOwnFolder {};

// Whether the coupling step ended with its "Done" (the structure builder logs one of its own).
bool CouplingsDone(const Log& log) {
    const auto& e = log.Entries();
    for (size_t i = 0; i + 1 < e.size(); ++i)
        if (e[i] == "extracting spin-spin coupling J ...") return e[i + 1] == "Done";
    return false;
}

// The printed "Isotropic =" value of every atom of a log, in order.
std::vector<std::pair<std::string, double>> PrintedShieldings(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::pair<std::string, double>> out;
    const std::regex atom(R"(^\s+\d+\s+([A-Za-z]+)\s+Isotropic =\s+(-?[0-9.]+))");
    std::string line;
    std::vector<std::pair<std::string, double>> table;
    while (std::getline(in, line)) {
        if (line.find("GIAO Magnetic shielding tensor") != std::string::npos) table.clear();
        std::smatch m;
        if (std::regex_search(line, m, atom)) table.emplace_back(m[1].str(), std::stod(m[2].str()));
    }
    return table;
}

TEST_F(GaussianNmr, RealGaussian09OutputGivesShieldingsCouplingsAndModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_nmr.log");
    ResultsWorld w;
    LoadGaussian(w, path);
    const NmrResults& nmr = w.results.nmr;
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_TRUE(w.results.gaussian.IsGaussian09Plus);
    ASSERT_EQ(nmr.NmrShieldC.size(), 10u);
    ASSERT_EQ(nmr.NmrShieldH.size(), 10u);
    EXPECT_EQ(nmr.NmrAtomC[0], 1);
    EXPECT_DOUBLE_EQ(nmr.NmrShieldC[0], 114.0880);
    EXPECT_NEAR(w.settings.Ref_C_Custom1 - nmr.NmrShieldC[0], 85.8973, 1e-9);
    // Every shielding against the log's own "Isotropic =" lines.
    const auto printed = PrintedShieldings(path);
    ASSERT_EQ(printed.size(), 20u);
    size_t c = 0, h = 0;
    for (size_t i = 0; i < printed.size(); ++i) {
        if (printed[i].first == "C") {
            EXPECT_EQ(nmr.NmrAtomC[c], static_cast<int>(i) + 1);
            EXPECT_DOUBLE_EQ(nmr.NmrShieldC[c++], printed[i].second) << i;
        } else {
            EXPECT_EQ(nmr.NmrAtomH[h], static_cast<int>(i) + 1);
            EXPECT_DOUBLE_EQ(nmr.NmrShieldH[h++], printed[i].second) << i;
        }
    }
    // Couplings against the printed J table (the K table before it is not taken).
    EXPECT_TRUE(nmr.NmrHasCoupling);
    ASSERT_EQ(nmr.NmrCouplingJ.size(), 20u);
    EXPECT_DOUBLE_EQ(nmr.NmrCouplingJ[1][0], 9.26067);
    EXPECT_DOUBLE_EQ(nmr.NmrCouplingJ[6][2], 133.415);
    EXPECT_DOUBLE_EQ(nmr.NmrCouplingJ[18][16], -4.07418);
    EXPECT_DOUBLE_EQ(nmr.NmrCouplingJ[19][18], 0.0902289);
    EXPECT_DOUBLE_EQ(nmr.NmrCouplingJ[0][1], 0.0);
    ASSERT_EQ(nmr.NMRCouplingList.Count(), 45);
    EXPECT_EQ(nmr.NMRCouplingList[0], "    7 :     8" + std::string(5, ' ') + "  -0.225773");
    EXPECT_EQ(nmr.NMRCouplingList[44], "   19 :    20" + std::string(5, ' ') + "   0.090229");
    EXPECT_TRUE(CouplingsDone(w.log));
    // The model from the first "Standard orientation:" table.
    EXPECT_DOUBLE_EQ(w.mol.InputX[0], 1.229793);
    EXPECT_DOUBLE_EQ(w.mol.InputY[19], 1.757654);
    EXPECT_EQ(w.mol.AtomSymbol[6], "H");
    EXPECT_NEAR(w.mol.AtomX[14], -3.746, 1e-9);
    EXPECT_TRUE(w.menu.NMRDataViewer1.Enabled);
}

// Gaussian 09 and 16 print the wide shielding columns, Gaussian 03 and 98 the narrow ones: the
// first version mark decides. Methane lists its six H-H couplings in column order.
TEST_F(GaussianNmr, BothShieldingLayoutsAndMethaneCouplings) {
    struct Case {
        const char* Version;
        bool Wide;
        bool Plus;
    };
    for (const Case c : {Case{"Gaussian 09:  AM64L-G09RevD.01", true, true}, Case{"Gaussian 16:  ES64L-G16RevC.01", true, true},
                         Case{"Gaussian 03:  IA32W-G03RevE.01", false, false}, Case{"Gaussian 98:  x86-Linux-G98RevA.11", false, false}}) {
        ResultsWorld w;
        GaussianNmrOptions o;
        o.Version = c.Version;
        o.Wide = c.Wide;
        LoadText(w, GaussianNmrText(test::Methane(), o));
        const NmrResults& nmr = w.results.nmr;
        SCOPED_TRACE(c.Version);
        EXPECT_EQ(w.results.gaussian.IsGaussian09Plus, c.Plus);
        EXPECT_EQ(nmr.NmrAtomC, std::vector<int32_t>{1});
        EXPECT_EQ(nmr.NmrShieldC, std::vector<double>{195.2});
        EXPECT_EQ(nmr.NmrAtomH, (std::vector<int32_t>{2, 3, 4, 5}));
        EXPECT_EQ(nmr.NmrShieldH, (std::vector<double>{31.1, 31.2, 31.3, 31.4}));
        std::vector<std::string> pairs;
        for (const std::string& l : nmr.NMRCouplingList) pairs.push_back(Trim(l.substr(0, 13)));
        EXPECT_EQ(pairs, (std::vector<std::string>{"2 :     3", "2 :     4", "2 :     5", "3 :     4", "3 :     5", "4 :     5"}));
        EXPECT_EQ(nmr.NMRCouplingList[0], Format("%5d%3s%5d%5s%11.6f", 2, " : ", 3, "", test::FixtureJ(2, 1)));
        EXPECT_EQ(nmr.NMRCouplingList[0].size(), 29u);
    }
}

// Seven atoms: five columns over rows 1 to 7, then two over rows 6 and 7; every value in its
// place, the upper triangle 0, and the H-C couplings stored but not listed.
TEST_F(GaussianNmr, SevenAtomsTakeTwoBlocks) {
    ResultsWorld w;
    LoadText(w, GaussianNmrText(SevenAtoms()));
    const auto& J = w.results.nmr.NmrCouplingJ;
    ASSERT_EQ(J.size(), 7u);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_DOUBLE_EQ(J[r][c], c <= r ? test::FixtureJ(r, c) : 0.0) << r << " " << c;
    // Hydrogens 3 to 6: six pairs; atom 7 is oxygen.
    EXPECT_EQ(w.results.nmr.NMRCouplingList.Count(), 6);
    EXPECT_EQ(w.results.nmr.NMRCouplingList[5], CouplingLine(4, 5, test::FixtureJ(5, 4)));
}

TEST_F(GaussianNmr, DExponentsConvert) {
    TStringList lines;
    lines.Add("      1  0.000000D+00");
    lines.Add("      2  0.125126D+03  0.000000d+00");
    std::vector<std::vector<double>> J;
    std::string problem;
    ASSERT_TRUE(ReadCouplingTable(lines, 0, lines.Count(), 2, J, problem)) << problem;
    EXPECT_DOUBLE_EQ(J[1][0], 125.126);
}

// The J table's extent follows from the atom count: either closing line, or none, ends it; a
// table shorter than its size gives no couplings and says so, while the shieldings stay.
TEST_F(GaussianNmr, CouplingTableByItsSize) {
    struct Case {
        std::string Closing;
        int Dropped;
        bool Read;
    };
    for (const Case& c : {Case{" End of Minotr F.D. properties file   721 does not exist.", 0, true},
                          Case{" End of Minotr Frequency-dependent properties file   721 does not exist.", 0, true},
                          Case{"", 0, true}, Case{" End of Minotr F.D. properties file   721 does not exist.", 1, false},
                          Case{"", 3, false}}) {
        ResultsWorld w;
        GaussianNmrOptions o;
        o.Closing = c.Closing;
        o.CouplingRowsDropped = c.Dropped;
        LoadText(w, GaussianNmrText(SevenAtoms(), o));
        SCOPED_TRACE(c.Closing + " dropped " + std::to_string(c.Dropped));
        EXPECT_EQ(w.results.nmr.NmrShieldC.size(), 2u);
        EXPECT_EQ(w.results.nmr.NMRCouplingList.Count(), c.Read ? 6 : 0);
        EXPECT_EQ(w.results.nmr.NmrCouplingJ.empty(), !c.Read);
        EXPECT_EQ(CouplingsDone(w.log), c.Read);
        if (!c.Read) {
            EXPECT_TRUE(w.log.Contains("no coupling is read"));
        }
    }
}

TEST_F(GaussianNmr, ARowOutOfPlaceOrNoNumberRefusesTheTable) {
    TStringList lines;
    lines.Add("      1  0.000000D+00");
    lines.Add("      3  0.125126D+03  0.000000D+00");
    std::vector<std::vector<double>> J;
    std::string problem;
    EXPECT_FALSE(ReadCouplingTable(lines, 0, lines.Count(), 2, J, problem));
    EXPECT_NE(problem.find("not row 2"), std::string::npos);
    lines[1] = "      2  0.12x126D+03  0.000000D+00";
    EXPECT_FALSE(ReadCouplingTable(lines, 0, lines.Count(), 2, J, problem));
    EXPECT_NE(problem.find("no number"), std::string::npos);
}

// A shielding table with fewer atoms than the orientation table (a truncated output) is not read
// past its end: the output is refused and stores nothing.
TEST_F(GaussianNmr, ShortShieldingTableRefusesTheOutput) {
    ResultsWorld w;
    GaussianNmrOptions o;
    o.ShieldingAtomsDropped = 1;
    o.Couplings = false;
    o.Closing.clear();
    std::string text = GaussianNmrText(test::Methane(), o);
    text = text.substr(0, text.find(" Leave Link"));
    LoadText(w, text);
    // The output is refused before its geometry becomes the model: the model before it stays.
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_TRUE(w.mol.PdbBuffer.Empty());
    EXPECT_TRUE(w.results.nmr.NmrShieldC.empty());
    EXPECT_TRUE(w.results.nmr.NmrShieldH.empty());
    EXPECT_FALSE(w.menu.NMRDataViewer1.Enabled);
    EXPECT_TRUE(w.log.Contains("holds fewer than the 5 atoms of the model; no shielding is stored"));
    EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
}

// Every load that replaces the model empties the previous molecule's results, couplings too.
TEST_F(GaussianNmr, NewModelLeavesNoStaleResults) {
    ResultsWorld w;
    LoadText(w, GaussianNmrText(test::Methane()), "methane.log");
    ASSERT_EQ(w.results.nmr.NMRCouplingList.Count(), 6);
    // Difluorine: no carbon, no hydrogen, no coupling table.
    GaussianNmrOptions o;
    o.Couplings = false;
    LoadText(w, GaussianNmrText({{9, 0, 0, 0.7, 250.0}, {9, 0, 0, -0.7, 250.0}}, o), "f2.log");
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_TRUE(w.log.Contains("***** No NMR Shielding Tensor for C and H *****"));
    EXPECT_TRUE(w.results.nmr.NmrShieldC.empty());
    EXPECT_TRUE(w.results.nmr.NmrShieldH.empty());
    EXPECT_TRUE(w.results.nmr.NMRCouplingList.Empty());
    EXPECT_TRUE(w.results.nmr.NmrCouplingJ.empty());
    // "NMR Data Viewer" has nothing of the new model to show.
    EXPECT_FALSE(w.menu.NMRDataViewer1.Enabled);
}

TEST_F(GaussianNmr, RefusalsKeepTheModel) {
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    GaussianNmrOptions noVersion;
    noVersion.Version = "Some other program";
    std::string noTensor = GaussianNmrText(test::Methane());
    noTensor.replace(noTensor.find("GIAO Magnetic"), 4, "XXXX");
    GaussianNmrOptions noTable;
    noTable.Orientation = "Z-Matrix orientation:";
    const std::vector<Case> cases = {
        {GaussianNmrText(test::Methane(), noVersion), {"Warning: Loaded file is not a Gaussian Output!"}},
        {noTensor, {"Warning: There is no NMR shielding tensor!"}},
        // No orientation table: no atom, and the model on show stays whole with its results.
        {GaussianNmrText(test::Methane(), noTable), {"reading Input orientation ...", "MaxAtmNum = 0 : There is no atom!"}},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        LoadText(w, GaussianNmrText(SevenAtoms()), "first.log");
        ASSERT_EQ(w.mol.MaxAtmNum, 7);
        LoadText(w, c.Text, "second.log");
        for (const std::string& l : c.Lines) EXPECT_TRUE(w.log.Contains(l)) << l;
        EXPECT_EQ(w.mol.MaxAtmNum, 7);
        EXPECT_EQ(w.mol.AtomX.size(), 7u);
        EXPECT_EQ(w.results.nmr.NmrShieldC.size(), 2u);
        EXPECT_EQ(w.results.nmr.NmrCouplingJ.size(), 7u);
    }
    ResultsWorld w;
    LoadGaussian(w, test::TempDir() + "/missing.log");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : Gaussian Output"));
    EXPECT_TRUE(w.session.DialogDirChanged);
}

TEST_F(GaussianNmr, InputOrientationWhenNoStandardOne) {
    ResultsWorld w;
    GaussianNmrOptions o;
    o.Orientation = "Input orientation:";
    LoadText(w, GaussianNmrText(test::Methane(), o));
    EXPECT_TRUE(w.log.Contains("reading Input orientation ..."));
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_EQ(w.mol.BondCount, 4);
}

TEST_F(GaussianNmr, CouplingMatrixIsEstimatedFirst) {
    EXPECT_EQ(CouplingMatrixBytes(1000), 1000 * 1000 * 8 + 1000 * static_cast<int64_t>(sizeof(std::vector<double>)));
    EXPECT_TRUE(CouplingMatrixFits(1000));
    EXPECT_FALSE(CouplingMatrixFits(100000));
    EXPECT_FALSE(CouplingMatrixFits(-1));
}

}  // namespace
}  // namespace vexel
