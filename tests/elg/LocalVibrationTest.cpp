// The local normal modes of ELG vibration outputs: the mode blocks read into the normal-mode
// data, checked against GAMESS's own punch record of the same modes, and the window's road
// through the GAMESS loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "elg/ElgOutputDialog.h"
#include "elg/LocalVibration.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "results/PunchNormalModes.h"
#include "tests/elg/ElgResultFiles.h"
#include "tests/results/ResultsWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// A mode block in the layout of GAMESS: frequency, symmetry, reduced mass, IR intensity, a
// blank line, then X, Y, Z lines of every atom; atom a's component c of mode k is
// (a + 1) * 0.1 + c * 0.01 + k * 0.001.
std::vector<std::string> Block(const std::vector<std::string>& frequencies, int atoms, bool intensities = true) {
    std::string f = "       FREQUENCY:   ";
    for (const std::string& x : frequencies) f += " " + x;
    std::vector<std::string> b = {f, "        SYMMETRY:         A           A", "    REDUCED MASS:      1.0"};
    // Leaving this line out gives the layout that the reader must refuse.
    if (intensities) b.push_back("    IR INTENSITY:      0.0");
    b.push_back("");
    // An "I" marks the frequency before it as imaginary and has no column of its own, so four
    // entries with one "I" give three columns. A lower-case "i" is not taken off, and such a block
    // carries one more number on its component lines.
    const int modes = static_cast<int>(frequencies.size() - std::count(frequencies.begin(), frequencies.end(), "I"));
    for (int a = 0; a < atoms; ++a)
        for (int c = 0; c < 3; ++c) {
            // Only the X line names the atom. Both forms are 20 characters long, so the numbers
            // start in the same column on all three lines.
            std::string l = c == 0 ? Format("%3d   H            X", a + 1) : std::string("                   ") + "XYZ"[c];
            for (int k = 0; k < modes; ++k) l += Format("%12.8f", (a + 1) * 0.1 + c * 0.01 + k * 0.001);
            b.push_back(l);
        }
    return b;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all = {" header"};
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    all.push_back(" end");
    return all;
}

TEST(ReadLocalModes, BlocksGiveTheirModesUpToThreeModesAnAtom) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int atoms;
        // Always three per atom: modes the blocks do not supply stay in the list as 0.
        std::vector<double> freq;  // the 3n frequencies
        int modes;
    };
    const Case cases[] = {
        {"one atom: three modes", Joined({Block({"10.0", "20.0", "30.0"}, 1)}), 1, {10, 20, 30}, 3},
        {"an imaginary mode", Joined({Block({"825.18", "I", "3.88", "0.02"}, 1)}), 1, {825.18, 3.88, 0.02}, 3},
        {"a lower-case marker", Joined({Block({"5.5", "i", "6.5", "7.5"}, 1)}), 1, {5.5, 6.5, 7.5}, 3},
        {"two atoms: five and one", Joined({Block({"1", "2", "3", "4", "5"}, 2), Block({"6"}, 2)}), 2, {1, 2, 3, 4, 5, 6}, 6},
        {"blocks past 3n modes", Joined({Block({"1", "2", "3"}, 1), Block({"9", "9"}, 1)}), 1, {1, 2, 3}, 3},
        {"a block short of modes", Joined({Block({"1", "2"}, 1)}), 1, {1, 2, 0}, 2},
        {"no blocks", Joined({}), 1, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        VibrationData vib;
        LocalModes found;
        std::string problem;
        ASSERT_TRUE(ReadLocalModes(LinesOfText(c.lines), c.atoms, vib, found, problem)) << c.what << ": " << problem;
        // Covers both limits: two modes for one atom give 1, 2, 0, and a second block after three
        // modes adds nothing.
        EXPECT_EQ(vib.VibFreq, c.freq) << c.what;
        // The count is of modes really read, so it tells a padded 0 from a frequency; the short
        // block gives 2 although the list has 3 entries.
        EXPECT_EQ(found.Modes, c.modes) << c.what;
        EXPECT_EQ(vib.VibDispX.size(), static_cast<size_t>(3 * c.atoms)) << c.what;
        EXPECT_EQ(vib.NormalModeAtomValues, std::vector<double>(static_cast<size_t>(c.atoms), 0.0)) << c.what;
        // Without blocks there is no displacement to compare. The other cases have at least two
        // modes, so mode 1 below exists.
        if (c.modes > 0) {
            EXPECT_DOUBLE_EQ(vib.VibDispX[0][0], 0.1) << c.what;
            // The last atom's Z in the second mode by the formula of Block(): for two atoms 2 *
            // 0.1 + 2 * 0.01 + 1 * 0.001 = 0.221.
            EXPECT_DOUBLE_EQ(vib.VibDispZ[1][c.atoms - 1], c.atoms * 0.1 + 0.02 + 0.001) << c.what;
        }
    }
}

TEST(ReadLocalModes, OnlyAFrequencyLineFollowedBySymmetryStartsABlock) {
    std::vector<std::string> lines = Joined({Block({"1", "2", "3"}, 1)});
    // A reader that looks back from the symmetry line would step before the start of the text
    // here.
    lines.insert(lines.begin(), "        SYMMETRY:  A");  // the first line has no line before it
    // The decoy goes in after the symmetry line and the header, at indexes 2 and 3, which moves
    // the real frequency line to index 4.
    lines.insert(lines.begin() + 2, {"       FREQUENCY:   99.0", " something else"});
    VibrationData vib;
    LocalModes found;
    std::string problem;
    ASSERT_TRUE(ReadLocalModes(LinesOfText(lines), 1, vib, found, problem));
    // Block lines are counted from 0, unlike the line number in the refusal text.
    EXPECT_EQ(found.BlockLines, std::vector<int>{4});
    EXPECT_EQ(vib.VibFreq, (std::vector<double>{1, 2, 3}));
}

TEST(ReadLocalModes, BlocksOfAnotherLayoutOrCutShortLeaveTheModesAsTheyWere) {
    std::vector<std::string> cut = Joined({Block({"1", "2", "3"}, 2)});
    // Takes off the closing line and the Y and Z lines of the second atom, so the block ends after
    // that atom's X line.
    cut.resize(cut.size() - 3);
    std::vector<std::string> bad = Joined({Block({"1", "2", "3"}, 1)});
    // Index 7 is the first atom's Y line: the header, five lines of block head and the X line come
    // before it.
    bad[7] = "                   Y  0.1 junk";
    const struct {
        const char* what;
        std::vector<std::string> lines;
        int atoms;
        // True where the layout is at fault and the reader returns false with a text; false where
        // a number cannot be converted and the reader throws.
        bool converts;
        const char* why = nullptr;  // the words, where the case names them
    } cases[] = {
        {"no IR intensity line", Joined({Block({"1", "2", "3"}, 1, false)}), 1, true},
        {"the block cut short", cut, 2, true, "the file ends inside the mode block at line 2."},
        {"a frequency line without numbers", Joined({Block({}, 1)}), 1, true},
        {"a component that is no number", bad, 1, false},
        {"a frequency that is no number", Joined({Block({"1", "x2", "3"}, 1)}), 1, false},
    };
    for (const auto& c : cases) {
        VibrationData vib;
        // A frequency no case contains. It must survive a refusal and an exception alike, so
        // results may be stored only after all blocks have been read.
        vib.VibFreq = {42};
        LocalModes found;
        std::string problem;
        if (c.converts) {
            EXPECT_FALSE(ReadLocalModes(LinesOfText(c.lines), c.atoms, vib, found, problem)) << c.what;
            EXPECT_FALSE(problem.empty()) << c.what;
            if (c.why) {
                EXPECT_EQ(problem, c.why) << c.what;
            }
        } else {
            // Both throwing cases are blocks of one atom.
            EXPECT_THROW(ReadLocalModes(LinesOfText(c.lines), 1, vib, found, problem), EConvertError) << c.what;
        }
        EXPECT_EQ(vib.VibFreq, std::vector<double>{42}) << c.what;
    }
}

TEST(ReadLocalModes, IntensitiesStayOnlyWithOneEntryAMode) {
    const std::vector<std::string> lines = Joined({Block({"1", "2", "3"}, 1)});
    const struct {
        size_t ir, raman;
    } cases[] = {{3, 3}, {3, 5}, {12, 0}};
    // The output has three modes and the two lists are judged separately: with 3 and 5 entries the
    // IR values stay and the Raman values go.
    for (const auto& c : cases) {
        VibrationData vib;
        vib.VibIRInt.assign(c.ir, 1.0);
        vib.VibRamanAct.assign(c.raman, 1.0);
        // The blocks give all 3n modes, rotations and translations among them, so a flag left over
        // from earlier data has to be cleared.
        vib.VibExcludesRotTrans = true;
        LocalModes found;
        std::string problem;
        ASSERT_TRUE(ReadLocalModes(LinesOfText(lines), 1, vib, found, problem));
        EXPECT_EQ(vib.VibIRInt.size(), c.ir == 3 ? 3u : 0u);
        EXPECT_EQ(vib.VibRamanAct.size(), c.raman == 3 ? 3u : 0u);
        EXPECT_FALSE(vib.VibExcludesRotTrans);
    }
}

// The modes of an output against GAMESS's punch record of them.
void ExpectPunchModes(const VibrationData& vib, const std::string& punchPath, int n) {
    TStringList punch;
    punch.LoadFromFile(punchPath);
    VibrationData fromPunch;
    std::string problem;
    // The punch record is read by its own reader into separate data, so the two roads check each
    // other.
    ASSERT_TRUE(ReadNormalModeBlock(punch, n, fromPunch, problem)) << problem;
    // Has to stop the comparison on a mismatch, because the loops below index both sets with the
    // same mode number.
    ASSERT_EQ(vib.VibFreq.size(), fromPunch.VibFreq.size());
    for (size_t m = 0; m < vib.VibFreq.size(); ++m) {
        // The output prints frequencies with two decimals, hence the wide tolerance; the
        // displacements have eight.
        EXPECT_NEAR(vib.VibFreq[m], fromPunch.VibFreq[m], 0.01) << "mode " << m + 1;
        for (size_t a = 0; a < static_cast<size_t>(n); ++a) {
            EXPECT_NEAR(vib.VibDispX[m][a], fromPunch.VibDispX[m][a], 1e-8) << m + 1 << " " << a + 1;
            EXPECT_NEAR(vib.VibDispY[m][a], fromPunch.VibDispY[m][a], 1e-8) << m + 1 << " " << a + 1;
            EXPECT_NEAR(vib.VibDispZ[m][a], fromPunch.VibDispZ[m][a], 1e-8) << m + 1 << " " << a + 1;
        }
    }
}

class LocalVibrationWindow : public InOwnFolder {
protected:
    ResultsWorld w;
    // The form asks for a context through a callback whenever it needs one. The world is declared
    // before the form because the callback reaches into it.
    LocalVibrationForm form{LocalVibrationEnv{[this] { return w.Rc(); }}};
    void Load(const std::string& path) {
        // Queued before the click, which opens the dialog. An empty path stands for cancelling it.
        w.prompts.AnswerOpen(path);
        form.Controls.UserClick("Button1");
    }
};

TEST_F(LocalVibrationWindow, TheTransitionStateOutputGivesTwelveModesAndTheViewerItem) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/nh3_ts_ir.out");
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/nh3_ts_ir.dat");
    w.results.vib.VibIRInt.assign(3, 1.0);  // from an earlier load of another size
    Load(out);
    EXPECT_EQ(w.prompts.History().back().Text, "Elongation Local Normal Mode of Vibration");
    EXPECT_EQ(w.prompts.History().back().Options.FilterIndex, kOpenFilterGamessOutput);
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    const VibrationData& vib = w.results.vib;
    // Three modes for each of the four atoms.
    ASSERT_EQ(vib.VibFreq.size(), 12u);
    EXPECT_DOUBLE_EQ(vib.VibFreq[0], 825.18);
    EXPECT_DOUBLE_EQ(vib.VibFreq[11], 3661.48);
    EXPECT_DOUBLE_EQ(vib.VibDispX[2][0], 0.24234742);
    // Three intensities do not fit twelve modes, so the old list is dropped and not shown beside
    // the new modes.
    EXPECT_TRUE(vib.VibIRInt.empty());
    EXPECT_TRUE(w.menu.NormalModeViewer1.Enabled);
    ExpectPunchModes(vib, dat, 4);
    // One line number per block; twelve modes in blocks of five at most take three blocks.
    EXPECT_EQ(TextOfFile("FreqLines.txt"), "1992\n2021\n2050\n");
    // Five modes of four atoms in the Worksheet, each component line once.
    EXPECT_EQ(CountEntries(w.log, "----------"), 5 * 4);
    // Mode 2 is among the five modes written to the log and mode 5, the sixth, is not.
    EXPECT_EQ(CountEntries(w.log, "VibVecX[2,0] : 0.24234742"), 1);
    EXPECT_EQ(CountEntries(w.log, "VibVecX[5,0] : " + FloatToStr(vib.VibDispX[5][0])), 0);
}

TEST_F(LocalVibrationWindow, DivinylbenzeneGivesSixtyModesWithTheLastBlockRead) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_ir.out");
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/dvb_ir.dat");
    Load(out);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    const VibrationData& vib = w.results.vib;
    ASSERT_EQ(vib.VibFreq.size(), 60u);
    EXPECT_DOUBLE_EQ(vib.VibFreq[59], 3546.79);
    // The displacements of the last mode are added up because a block that was missed would leave
    // them at zero, while the list would still have its 60 entries.
    double moved = 0;
    for (int a = 0; a < 20; ++a) moved += std::fabs(vib.VibDispX[59][static_cast<size_t>(a)]);
    EXPECT_GT(moved, 0.1);
    ExpectPunchModes(vib, dat, 20);
}

TEST_F(LocalVibrationWindow, AFileThatDoesNotLoadLeavesTheModesAndTheItem) {
    // The text has the pair of lines that starts a mode block but is no GAMESS output. The window
    // must stop when the loader has made no model of it, before looking for modes.
    const std::string notGamess = WriteTempFile("plain.out", "       FREQUENCY:   1.0\n        SYMMETRY:  A\n");
    // Modes from earlier, there to show that the failed load keeps them.
    w.results.vib.VibFreq = {7, 8, 9};
    Load(notGamess);
    EXPECT_EQ(w.results.vib.VibFreq, (std::vector<double>{7, 8, 9}));
    EXPECT_FALSE(w.menu.NormalModeViewer1.Enabled);
    EXPECT_EQ(w.log.Entries().back(), "### The local normal modes are not read: the output did not become the model.");
    // A cancelled dialog does nothing.
    const size_t asked = w.prompts.History().size();
    Load("");
    // The dialog was opened once more, and the path shown is still that of the failed file.
    EXPECT_EQ(w.prompts.History().size(), asked + 1);
    EXPECT_EQ(form.Controls.Text("Edit1"), ShownElgPath(notGamess));
}

TEST_F(LocalVibrationWindow, ClosingGivesTheMenuItemBack) {
    // Puts the item in the state it has while the window is open.
    w.menu.VisualizeLocalVib1.Enabled = false;
    form.FormClose();
    EXPECT_TRUE(w.menu.VisualizeLocalVib1.Enabled);
}

}  // namespace
}  // namespace vexel::test
