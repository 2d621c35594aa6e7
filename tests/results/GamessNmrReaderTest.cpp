/*
 * Checks that a GAMESS output's coordinates and shielding table reach the model and its carbon and
 * hydrogen lists, and that a refused output stores no shieldings. Most tests compose a text from a
 * banner, a bohr coordinate block and shielding tables, write it to a temporary file, queue its
 * path as the open dialog's answer and run LoadGamessNmr on a ResultsWorld. That world keeps
 * model, results, log and menu between loads, so loading twice into one world shows what the
 * second load replaces or leaves. Log messages are matched as literal text, so rewording one in
 * the reader fails tests here.
 */
#include "results/GamessNmrReader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Paths.h"
#include "results/GaussianNmrReader.h"
#include "tests/results/NmrFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// One row of the coordinate block, with the position in bohr. Label is a borrowed pointer and must
// outlive the atom, which the string literals used here do.
struct BohrAtom {
    const char* Label;
    double Charge, X, Y, Z;
};

// The empty string padded to 8 keeps the columns fixed: the charge ends in column 16, x in 33, y
// in 53 and z in 73. A label of more than two characters would push them all to the right.
std::string BohrLine(const BohrAtom& a) {
    return Format(" %-2s%8s%5.1f%17.10f%20.10f%20.10f", a.Label, "", a.Charge, a.X, a.Y, a.Z);
}

// Methane in bohr, the carbon first, and a chlorine for the exact element test.
std::vector<BohrAtom> MethaneAndChlorine() {
    // The hydrogens sit on alternate corners of a cube of half edge a, so each C-H distance is a
    // times the square root of 3: 2.059 bohr, or about 1.09 Angstrom.
    const double a = 1.188861;
    return {{"C", 6, 0, 0, 0}, {"H", 1, a, a, a}, {"H", 1, -a, -a, a}, {"H", 1, -a, a, -a}, {"H", 1, a, -a, -a},
            {"CL", 17, 0, 0, 9.0}};
}

// Each atom gets a value that tells its position and its table: 100 for the first, 110 for the
// second, up to 150 for the chlorine, plus the shift. With a shift of 1000 the carbon has 1100, so
// a stored value shows which table it came from.
std::vector<std::pair<std::string, double>> TableOf(const std::vector<BohrAtom>& atoms, double shift = 0) {
    std::vector<std::pair<std::string, double>> t;
    for (size_t i = 0; i < atoms.size(); ++i) t.emplace_back(atoms[i].Label, 100.0 + 10.0 * static_cast<double>(i) + shift);
    return t;
}

// A GAMESS output: banner lines, the input coordinates in bohr, then the shielding tables.
std::string GamessNmrText(const std::vector<std::string>& banner, const std::vector<BohrAtom>& atoms,
                          const std::vector<std::string>& tables) {
    std::string t;
    for (const std::string& l : banner) t += l + "\n";
    t += "\n ATOM      ATOMIC                      COORDINATES (BOHR)\n";
    t += "           CHARGE         X                   Y                   Z\n";
    for (const BohrAtom& a : atoms) t += BohrLine(a) + "\n";
    // A blank line separates the last coordinate row from the first shielding table.
    t += "\n";
    for (const std::string& table : tables) t += table;
    return t;
}

std::vector<std::string> UsBanner() {
    return {"          *         GAMESS VERSION = 20 APR 2017 (R1)          *",
            " EXECUTION OF GAMESS BEGUN Mon Aug 14 12:26:03 2017"};
}

// The answer has to be queued before LoadGamessNmr opens the dialog. An empty path plays the part
// of a cancelled dialog.
void LoadGamess(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGamessNmr(rc);
}

// The name lets a test that loads twice give each text a file of its own.
void LoadText(ResultsWorld& w, const std::string& text, const std::string& name = "nmr.out") {
    LoadGamess(w, test::WriteTempFile(name, text));
}

class GamessNmr : public test::InOwnFolder {};

// The banner and coordinates of a real GAMESS (US) 2017 output with a shielding table after them.
TEST_F(GamessNmr, RealGamessUsBannerAndCoordinates) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_sp.out");
    size_t rows = 0;
    const std::string text = test::GamessOutputWithShieldingTable(path, rows);
    // Checked before the load, so that a table built with the wrong number of rows is not taken
    // for a fault of the reader.
    ASSERT_EQ(rows, 20u);
    ResultsWorld w;
    LoadText(w, text);
    // This is the verdict that FlavourByTheFirst71Lines gets when no flavour is named early
    // enough; the output still counts as GAMESS (US) and is read.
    EXPECT_TRUE(w.log.Contains("*** Perhaps, WinGamess Output***"));
    EXPECT_TRUE(w.results.gamess.IsGamessUSOutput);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    // Against the output's "INTERNUCLEAR DISTANCES (ANGS.)": C1-C3 1.4220392, C3-H7 1.0987180.
    const auto distance = [&](int a, int b) {
        return std::hypot(w.mol.InputX[a] - w.mol.InputX[b], w.mol.InputY[a] - w.mol.InputY[b],
                          w.mol.InputZ[a] - w.mol.InputZ[b]);
    };
    // The output numbers atoms from 1 and the arrays from 0, so C1-C3 is distance(0, 2). The
    // tolerance leaves a little room beyond the seven printed decimals.
    EXPECT_NEAR(distance(0, 2), 1.4220392, 2e-7);
    EXPECT_NEAR(distance(2, 6), 1.0987180, 2e-7);
    EXPECT_EQ(w.results.nmr.NmrShieldC.size(), 10u);
    // These are atom numbers in the order of the output, counted from 1; the gaps at 11, 12, 15
    // and 16 are carbons.
    EXPECT_EQ(w.results.nmr.NmrAtomH, (std::vector<int32_t>{7, 8, 9, 10, 13, 14, 17, 18, 19, 20}));
    EXPECT_EQ(w.results.gamess.CurrDirGamess, ExtractFilePath(test::TempDir() + "/nmr.out"));
    EXPECT_TRUE(w.menu.NMRDataViewer1.Enabled);
}

// A Firefly output holding a tensor is recognised and left unread.
TEST_F(GamessNmr, RealFireflyOutputIsLeftUnread) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "firefly-8.0/dvb_sp.out");
    TStringList real;
    ASSERT_TRUE(real.TryLoadFromFile(path));
    ResultsWorld w;
    // This first load gives the world a model of six atoms and a carbon shielding of 100, which
    // the Firefly load then has to leave alone.
    LoadText(w, GamessNmrText(UsBanner(), MethaneAndChlorine(), {test::GamessShieldingTable(TableOf(MethaneAndChlorine()))}),
             "first.out");
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    // The shift of 5 marks this table: had it been read, the carbon would show 105 instead of 100.
    LoadText(w, real.Text(LineBreak::LF) + test::GamessShieldingTable(TableOf(MethaneAndChlorine(), 5)), "ff.out");
    EXPECT_TRUE(w.log.Contains("*** Firefly Output ***"));
    // The flag follows the refused output, while the atoms and shieldings below are still those of
    // first.out.
    EXPECT_FALSE(w.results.gamess.IsGamessUSOutput);
    EXPECT_EQ(w.mol.MaxAtmNum, 6);
    EXPECT_EQ(w.results.nmr.NmrShieldC, std::vector<double>{100.0});
}

// The first 71 lines name the flavour; a later banner line decides nothing.
TEST_F(GamessNmr, FlavourByTheFirst71Lines) {
    struct Case {
        std::vector<std::string> Banner;
        const char* Line;
        bool Read;
    };
    std::vector<std::string> late(80, " ");
    late.push_back(" EXECUTION OF GAMESS BEGUN Mon Aug 14 12:26:03 2017");
    const std::vector<Case> cases = {
        {UsBanner(), "*** WinGamess Output ***", true},
        {{" WinGamess version", " EXECUTION OF GAMESS BEGUN"}, "*** WinGamess Output ***", true},
        {late, "*** Perhaps, WinGamess Output***", true},
        {{" PC GAMESS version 7.1", " EXECUTION OF PC GAMESS BEGUN"}, "*** PC GAMESS Output ***", false},
        {{" Firefly version 8.0.1", " EXECUTION OF FIREFLY BEGUN"}, "*** Firefly Output ***", false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that an atom count of 0 means that this output was not
        // read.
        ResultsWorld w;
        LoadText(w, GamessNmrText(c.Banner, MethaneAndChlorine(), {test::GamessShieldingTable(TableOf(MethaneAndChlorine()))}));
        SCOPED_TRACE(c.Line);
        EXPECT_TRUE(w.log.Contains(c.Line));
        EXPECT_EQ(w.mol.MaxAtmNum, c.Read ? 6 : 0);
    }
}

// Methane's carbon and four hydrogens; "CL" is neither. The last table wins, the geometry comes
// from the first coordinate block.
TEST_F(GamessNmr, ShieldingsOfTheLastTable) {
    ResultsWorld w;
    const auto atoms = MethaneAndChlorine();
    std::vector<BohrAtom> moved = atoms;
    // The second block places the chlorine at 20 bohr; the check for 9.0 bohr below would fail if
    // that block replaced the first.
    moved[5].Z = 20;
    std::string text = GamessNmrText(UsBanner(), atoms, {test::GamessShieldingTable(TableOf(atoms))});
    text += "\n ATOM      ATOMIC                      COORDINATES (BOHR)\n\n" + BohrLine(moved[5]) + "\n\n";
    text += test::GamessShieldingTable(TableOf(atoms, 1000));
    LoadText(w, text);
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    EXPECT_NEAR(w.mol.InputZ[5], 9.0 * 0.529177249, 1e-12);
    EXPECT_EQ(w.mol.AtomX.size(), 6u);
    // The four C-H bonds; the chlorine, 9 bohr from the carbon, is bonded to nothing.
    EXPECT_EQ(w.mol.BondCount, 4);
    const NmrResults& nmr = w.results.nmr;
    // A test of the first letter alone would take "CL" for a carbon and add atom 6 with 1150 to
    // these lists.
    EXPECT_EQ(nmr.NmrAtomC, std::vector<int32_t>{1});
    EXPECT_EQ(nmr.NmrShieldC, std::vector<double>{1100.0});
    EXPECT_EQ(nmr.NmrAtomH, (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(nmr.NmrShieldH, (std::vector<double>{1110.0, 1120.0, 1130.0, 1140.0}));
    EXPECT_NEAR(w.mol.InputX[1], 1.188861 * 0.529177249, 1e-12);
}

// The first load stores a whole table; the second brings a cut one and must change neither the
// structure nor the stored shieldings.
TEST_F(GamessNmr, ShortTableRefusesTheOutputAndKeepsTheModel) {
    ResultsWorld w;
    const auto atoms = MethaneAndChlorine();
    LoadText(w, GamessNmrText(UsBanner(), atoms, {test::GamessShieldingTable(TableOf(atoms))}), "whole.out");
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    ASSERT_EQ(w.results.nmr.NmrShieldH.size(), 4u);
    const std::string structure = w.mol.PdbBuffer.Text();
    const std::string caption = w.mol.CaptionFileName;
    // Methane alone, cut inside its last atom's block.
    const std::vector<BohrAtom> methane(atoms.begin(), atoms.end() - 1);
    // With the shift of 5 the first hydrogen would read 115, so a partly stored table could not
    // pass for the old one.
    std::string table = test::GamessShieldingTable(TableOf(methane, 5));
    table = table.substr(0, table.rfind("     X "));
    // Cleared so that the messages checked below can come only from the second load.
    w.log.Clear();
    LoadText(w, GamessNmrText(UsBanner(), methane, {table}), "cut.out");
    // The 5 counts the atoms of the refused output, not the six of the model that stays loaded.
    EXPECT_TRUE(w.log.Contains("holds fewer than the 5 atoms of the model; no shielding is stored")) << w.log.Text();
    EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
    EXPECT_EQ(w.mol.MaxAtmNum, 6);
    EXPECT_EQ(w.mol.PdbBuffer.Text(), structure);
    EXPECT_EQ(w.mol.CaptionFileName, caption);
    EXPECT_EQ(w.results.nmr.NmrShieldH, (std::vector<double>{110.0, 120.0, 130.0, 140.0}));
    EXPECT_TRUE(w.menu.NMRDataViewer1.Enabled);
}

// A GAMESS load after a Gaussian one leaves none of the Gaussian couplings beside its shifts.
TEST_F(GamessNmr, GaussianCouplingsGoWithTheirModel) {
    ResultsWorld w;
    w.prompts.AnswerOpen(test::WriteTempFile("methane.log", test::GaussianNmrText(test::Methane())));
    {
        ResultsContext rc = w.Rc();
        LoadGaussianNmr(rc);
    }
    // The couplings must be there first, or finding the list empty after the GAMESS load would
    // prove nothing.
    ASSERT_EQ(w.results.nmr.NMRCouplingList.Count(), 6);
    LoadText(w, GamessNmrText(UsBanner(), MethaneAndChlorine(), {test::GamessShieldingTable(TableOf(MethaneAndChlorine()))}));
    EXPECT_EQ(w.results.nmr.NmrShieldH.size(), 4u);
    EXPECT_TRUE(w.results.nmr.NMRCouplingList.Empty());
    EXPECT_TRUE(w.results.nmr.NmrCouplingJ.empty());
}

// The missing banner and the missing table are reported independently: the last case lacks both
// and expects both warnings.
TEST_F(GamessNmr, RefusedFilesSayWhy) {
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    const auto atoms = MethaneAndChlorine();
    const std::string table = test::GamessShieldingTable(TableOf(atoms));
    const std::vector<Case> cases = {
        {GamessNmrText({" no banner"}, atoms, {table}), {"Warning: Loaded file is not a GAMESS Output!"}},
        {GamessNmrText(UsBanner(), atoms, {}), {"Warning: There is no NMR shielding tensor!"}},
        {GamessNmrText({" no banner"}, atoms, {}),
         {"Warning: Loaded file is not a GAMESS Output!", "Warning: There is no NMR shielding tensor!"}},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        LoadText(w, c.Text);
        for (const std::string& l : c.Lines) EXPECT_TRUE(w.log.Contains(l)) << l;
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
        // The changed dialog folder is flagged even though the file was refused.
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
    ResultsWorld w;
    LoadGamess(w, test::TempDir() + "/missing.out");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : GAMESS Output"));
    ResultsWorld cancelled;
    // Cancelling is no error: no file name is taken over and nothing is logged.
    LoadGamess(cancelled, "");
    EXPECT_TRUE(cancelled.mol.CurrentFileName.empty());
    EXPECT_TRUE(cancelled.log.Entries().empty());
}

}  // namespace
}  // namespace vexel
