/*
 * Exercises the loading of normal modes from a GAMESS punch file and of the IR and Raman
 * intensities from the output that belongs to it. The dialog tests queue a file name in the
 * prompts, run the click handler and then inspect the results, log, menu and session of one
 * ResultsWorld. The block reader and the output reader are also called directly, mostly on
 * generated text whose line counts and columns the test controls. A filled list of modes holds
 * three entries per atom, so the expected sizes follow from the atom count.
 */
#include "results/PunchNormalModes.h"

#include <gtest/gtest.h>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class PunchLoading : public test::InOwnFolder {};

// The answer has to be queued before the click handler runs, since the handler asks for its file
// while it works.
void LoadPunch(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchClick(rc);
}

TEST_F(PunchLoading, TransitionStateHasOneImaginaryModeAndItsIntensity) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/nh3_ts_ir.dat");
    ResultsWorld w;
    LoadPunch(w, path);
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(w.mol.BondCount, 3);
    const VibrationData& v = w.results.vib;
    ASSERT_EQ(v.VibFreq.size(), 12u);
    // The imaginary mode is held as a positive number at index 0; the log line, which counts modes
    // from 1, is what tells that it is imaginary.
    EXPECT_DOUBLE_EQ(v.VibFreq[0], 825.17612);
    ASSERT_EQ(v.VibDispZ.size(), 12u);
    // The first index is the mode and the second the atom.
    EXPECT_DOUBLE_EQ(v.VibDispZ[0][0], -1.128102952E-01);
    ASSERT_EQ(v.VibIRInt.size(), 12u);
    EXPECT_DOUBLE_EQ(v.VibIRInt[0], 21.64357);
    EXPECT_DOUBLE_EQ(v.VibIRInt[11], 0.0);
    EXPECT_TRUE(v.VibRamanAct.empty());
    EXPECT_TRUE(w.log.Contains("There is Only ONE Imaginary Frequency at Normal Mode #1"));
    EXPECT_TRUE(w.menu.NormalModeViewer1.Enabled);
    EXPECT_TRUE(w.session.PunchFromFile);
    EXPECT_TRUE(w.session.GamessPunchParsed);
    EXPECT_TRUE(w.session.DialogDirChanged);
}

TEST_F(PunchLoading, SymmetricMoleculeTakesItsAtomsFromTheOutput) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_ir.dat");
    ResultsWorld w;
    LoadPunch(w, path);
    EXPECT_TRUE(w.log.Contains("The point group is not C1. Thus the corresponding"));
    // A $DATA group with symmetry lists only the unique atoms, so the full 20 have to come from
    // the output; 3 * 20 gives the 60 modes below.
    EXPECT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_EQ(w.mol.BondCount, 20);
    EXPECT_EQ(w.results.vib.VibFreq.size(), 60u);
    EXPECT_EQ(w.results.vib.VibDispX.at(59).size(), 20u);
    EXPECT_EQ(w.results.vib.VibIRInt.size(), 60u);
}

TEST_F(PunchLoading, MissingOutputLeavesNoIntensities) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/nh3_ts_ir.dat");
    TStringList punch;
    punch.LoadFromFile(path);
    // The copy goes to the test's own folder, where no output lies beside it to be found by name.
    const std::string copy = test::TempDir() + "/alone.dat";
    punch.SaveToFile(copy, LineBreak::LF);
    ResultsWorld w;
    // The answers are consumed in the order they are queued: the punch file first, then the reply
    // about the output.
    w.prompts.AnswerOpen(copy);
    w.prompts.AnswerOpen("");  // no output named when asked
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchClick(rc);
    EXPECT_EQ(w.results.vib.VibFreq.size(), 12u);
    EXPECT_TRUE(w.results.vib.VibIRInt.empty());
    EXPECT_TRUE(w.log.Contains("in the same folder, the IR intensity has not been retrieved."));
    EXPECT_FALSE(w.log.Contains("Number of Imaginary Frequency : 1"));
}

TEST(NormalModeBlock, IsCheckedBeforeAnyArrayIsFilled) {
    // Two atoms: 1 leading line, 1 mass line, 6 modes of 3 lines.
    TStringList block{"----- START OF NORMAL MODES -----", "ATOMIC MASSES", "    1.00782     1.00782"};
    for (int m = 1; m <= 6; ++m) {
        block.Add("MODE     " + std::to_string(m) + "   FREQUENCY= " + Format("%9.5f", 100 * m + 0.5) + " (CM**-1)");
        block.Add("  1.000000000E-01  0.000000000E+00  0.000000000E+00");
        block.Add(" -1.000000000E-01  0.000000000E+00  0.000000000E+00");
    }
    block.Add("----- END OF NORMAL MODES -----");
    VibrationData vib;
    // A marker value: if the refused read touched the list, 7.0 would be gone.
    vib.VibFreq = {7.0};
    std::string problem;
    // Three atoms do not fit a block of two.
    EXPECT_FALSE(ReadNormalModeBlock(block, 3, vib, problem));
    EXPECT_EQ(vib.VibFreq, std::vector<double>{7.0});
    // The message gives the size found: 1 + 1 + 6 * 3 = 20 lines between the markers, where three
    // atoms would need 9 modes of 4 lines.
    EXPECT_NE(problem.find("20 lines"), std::string::npos) << problem;
    ASSERT_TRUE(ReadNormalModeBlock(block, 2, vib, problem)) << problem;
    // The old marker is replaced, not appended to, or the size would be 7.
    ASSERT_EQ(vib.VibFreq.size(), 6u);
    EXPECT_DOUBLE_EQ(vib.VibFreq[5], 600.5);
    EXPECT_DOUBLE_EQ(vib.VibDispX[0][1], -0.1);
    // A truncated block (the end marker missing) fills nothing.
    TStringList cut = block;
    cut.Delete(cut.Count() - 1);
    VibrationData other;
    EXPECT_FALSE(ReadNormalModeBlock(cut, 2, other, problem));
    EXPECT_TRUE(other.VibFreq.empty());
}

}  // namespace
}  // namespace vexel

namespace vexel {
namespace {

TEST(CorrespondingOutput, IrAndRamanColumnsByModeCount) {
    test::ResultsWorld w;
    w.mol.MaxAtmNum = 4;  // 12 modes: two full lines and two columns of a third
    std::string text;
    auto row = [](const char* name, int first, int count) {
        std::string l = Format("%-18s", name);
        // Each value tells its own position: column c of a row that starts at first holds first +
        // c + 0.5, behind an 18-character label and in fields of 12.
        for (int c = 0; c < count; ++c) l += Format("%12.5f", first + c + 0.5);
        return l + "\n";
    };
    text += row("    IR INTENSITY:", 0, 5) + row("    IR INTENSITY:", 5, 5) + row("    IR INTENSITY:", 10, 2);
    text += row("  RAMAN ACTIVITY:", 100, 5) + row("  RAMAN ACTIVITY:", 105, 5);  // one line short
    const std::string out = test::WriteTempFile("modes.out", text);
    ResultsContext rc = w.Rc();
    ASSERT_TRUE(LoadCorrespondOutFile(rc, out));
    const VibrationData& v = w.results.vib;
    ASSERT_EQ(v.VibIRInt.size(), 12u);
    EXPECT_DOUBLE_EQ(v.VibIRInt[0], 0.5);
    // Second column of the third line: 10 + 1 + 0.5.
    EXPECT_DOUBLE_EQ(v.VibIRInt[11], 11.5);
    ASSERT_EQ(v.VibRamanAct.size(), 12u);
    EXPECT_DOUBLE_EQ(v.VibRamanAct[9], 109.5);
    EXPECT_DOUBLE_EQ(v.VibRamanAct[10], 0.0);  // no line for it: stays 0
    EXPECT_TRUE(w.log.Contains("for IR and Raman intensity."));
}

TEST(CorrespondingOutput, FireflyRamanActivities) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "firefly-8.0/dvb_raman.out");
    test::ResultsWorld w;
    // Set by hand because no molecule is loaded here; 20 atoms make room for 60 modes.
    w.mol.MaxAtmNum = 20;
    ResultsContext rc = w.Rc();
    ASSERT_TRUE(LoadCorrespondOutFile(rc, out));
    ASSERT_EQ(w.results.vib.VibRamanAct.size(), 60u);
    EXPECT_DOUBLE_EQ(w.results.vib.VibRamanAct[0], 12.675);
    EXPECT_DOUBLE_EQ(w.results.vib.VibRamanAct[1], 1.828);
    EXPECT_EQ(w.results.vib.VibIRInt.size(), 60u);
}

}  // namespace
}  // namespace vexel
