/*
 * Checks how a vibration mode becomes animation frames, with atom positions and bond lengths and
 * angles per frame, plus one displacement arrow per atom. MakeAnimationFrames does the arithmetic
 * and explains a refusal through its problem text. CalculateAnimationFrames takes the same request
 * for the loaded model, puts the frames into the session and hands the arrows back to its caller.
 * The last tests cover the values the viewer opens with and the menu handlers, which reach windows
 * and readers through hooks that may still be empty.
 */
#include "results/NormalModeFrames.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/OpenDialogFilter.h"
#include "results/NormalModeLaunchers.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// Two atoms bonded along -y, the first moving along +x in mode 1, the second at rest.
void TwoAtoms(Molecule& mol, VibrationData& vib) {
    // Bonds count atoms from 1, with first ends in BondList[0] and second ends in BondList[1],
    // while the coordinates are indexed from 0. Displacements are indexed by mode, then by atom:
    // mode 2 moves the second atom by 0.2 along y.
    mol.MaxAtmNum = 2;
    mol.AtomX = {0, 0};
    mol.AtomY = {0, -1.5};
    mol.AtomZ = {0, 0};
    mol.BondCount = 1;
    mol.BondList = {{1}, {2}};
    vib.VibFreq = {1650, 3600};
    vib.VibDispX = {{0.3, 0}, {0, 0}};
    vib.VibDispY = {{0, 0}, {0, 0.2}};
    vib.VibDispZ = {{0, 0}, {0, 0}};
}

// The first angle is measured from +z, the second in the xy plane from +x and positive towards +y,
// both in degrees. A vector without an xy part has no azimuth of its own and gets 90; a zero
// vector gets 90 for both, so a resting atom still has defined arrow angles.
TEST(DirectionAngles, AxesAndRest) {
    struct Case {
        double X, Y, Z, FromZ, Azimuth;
    };
    const Case cases[] = {
        {0, -1, 0, 90, -90},  // along -y
        {0, 0, 2, 0, 90},     // along z: arccos(0) with the replaced xy length
        {0, 0, 0, 90, 90},    // no direction at all
        {1, 0, 0, 90, 0},
        {-1, 0, 0, 90, 180},
        {0, 0, -1, 180, 90},
    };
    for (const Case& c : cases) {
        double fromZ = 0, azimuth = 0;
        DirectionAngles(c.X, c.Y, c.Z, fromZ, azimuth);
        EXPECT_NEAR(fromZ, c.FromZ, 1e-9) << c.X << " " << c.Y << " " << c.Z;
        EXPECT_NEAR(azimuth, c.Azimuth, 1e-9) << c.X << " " << c.Y << " " << c.Z;
    }
}

TEST(AnimationFrames, FifteenFramesAroundTheEquilibrium) {
    Molecule mol;
    VibrationData vib;
    TwoAtoms(mol, vib);
    AnimationFrames f;
    std::string problem;
    // Frame i shifts an atom by its displacement times (i - 7) / 15. Frame 7 is therefore the
    // equilibrium, and the end frames reach 0.3 * 7 / 15 = 0.14 on either side, not the full 0.3.
    ASSERT_TRUE(MakeAnimationFrames(mol, vib, AnimationRequest{1, 15, 1.0}, f, problem)) << problem;
    ASSERT_EQ(f.AnimFrameX.size(), 15u);
    EXPECT_NEAR(f.AnimFrameX[0][0], -0.3 * 7 / 15, 1e-12);
    EXPECT_NEAR(f.AnimFrameX[14][0], 0.3 * 7 / 15, 1e-12);
    EXPECT_DOUBLE_EQ(f.AnimFrameX[7][0], 0);
    EXPECT_DOUBLE_EQ(f.AnimFrameY[7][1], -1.5);
    // The bond of the equilibrium frame points along -y.
    EXPECT_DOUBLE_EQ(f.VibFrameBondLength[7][0], 1.5);
    EXPECT_NEAR(f.VibFrameBondAngles[7][0][0], 90, 1e-9);
    EXPECT_NEAR(f.VibFrameBondAngles[7][1][0], -90, 1e-9);
    // In frame 0 the first atom sits at x = -0.14 and the second still at y = -1.5, so the bond
    // measures about 1.5065. Bond data therefore has to be taken per frame and not once from the
    // equilibrium.
    EXPECT_NEAR(f.VibFrameBondLength[0][0], std::hypot(1.5, 0.3 * 7 / 15), 1e-12);
    // Arrows: the moving atom's along +x, the resting atom's of length 0 at the atom.
    EXPECT_DOUBLE_EQ(f.VibArrowLength[0], 0.3);
    EXPECT_DOUBLE_EQ(f.VibArrowEndX[0], 0.3);
    EXPECT_NEAR(f.ModeArrowAngles[0][0], 90, 1e-9);
    EXPECT_NEAR(f.ModeArrowAngles[1][0], 0, 1e-9);
    EXPECT_DOUBLE_EQ(f.VibArrowLength[1], 0);
    EXPECT_DOUBLE_EQ(f.VibArrowEndY[1], -1.5);
    EXPECT_NEAR(f.ModeArrowAngles[0][1], 90, 1e-9);
    EXPECT_NEAR(f.ModeArrowAngles[1][1], 90, 1e-9);
}

TEST(AnimationFrames, OneFrameIsTheEquilibriumAndTheAmplitudeScales) {
    Molecule mol;
    VibrationData vib;
    TwoAtoms(mol, vib);
    AnimationFrames f;
    std::string problem;
    // Mode 2 moves the second atom along y, yet a single frame has no offset and leaves it at
    // -1.5. The arrow follows the amplitude and not the frame count: 0.2 * 3.0, which is
    // 0.6000000000000001 in double.
    ASSERT_TRUE(MakeAnimationFrames(mol, vib, AnimationRequest{2, 1, 3.0}, f, problem));
    ASSERT_EQ(f.AnimFrameX.size(), 1u);
    EXPECT_DOUBLE_EQ(f.AnimFrameY[0][1], -1.5);
    EXPECT_DOUBLE_EQ(f.VibArrowLength[1], 0.6000000000000001);
}

TEST(AnimationFrames, RequestsTheModelCannotServeChangeNothing) {
    struct Case {
        const char* What;
        int Mode, Frames, Atoms, BondTo;
    };
    // Each row departs in one value from a request that would succeed: mode 1, 15 frames, 2 atoms,
    // a bond to atom 2. Modes count from 1, so 0 and 3 lie just outside the two modes.
    const Case cases[] = {
        {"mode 0", 0, 15, 2, 2},
        {"mode beyond the modes", 3, 15, 2, 2},
        {"no frame", 1, 0, 2, 2},
        {"model of more atoms than the modes", 1, 15, 3, 2},
        {"bond to an atom the model lacks", 1, 15, 2, 5},
    };
    for (const Case& c : cases) {
        Molecule mol;
        VibrationData vib;
        TwoAtoms(mol, vib);
        mol.MaxAtmNum = c.Atoms;
        // Three coordinates exist in each case, so the model of three atoms is refused for its
        // missing displacements and not for missing positions.
        mol.AtomX.resize(3);
        mol.AtomY.resize(3);
        mol.AtomZ.resize(3);
        mol.BondList[1][0] = c.BondTo;
        AnimationFrames f;
        // A marker value: a refused request must leave the caller's frames untouched.
        f.VibArrowLength = {42};
        std::string problem;
        EXPECT_FALSE(MakeAnimationFrames(mol, vib, AnimationRequest{c.Mode, c.Frames, 1.0}, f, problem)) << c.What;
        EXPECT_FALSE(problem.empty()) << c.What;
        EXPECT_EQ(f.VibArrowLength, std::vector<double>{42}) << c.What;
    }
}

TEST(AnimationFrames, MemoryIsEstimatedBeforeTheFrames) {
    // A frame takes three doubles per atom and three per bond (a length and two angles); another
    // six per atom are needed once, whatever the frame count. That makes 15 * (30 + 27) + 60 = 915
    // doubles.
    EXPECT_EQ(AnimationBytes(15, 10, 9), sizeof(double) * (15 * (30 + 27) + 60));
    std::string problem;
    // 21 * 60000 + 60000 = 1320000 doubles, about 10.6 MB, must pass. The 2^62 bytes of the next
    // check must be refused with a message the user can act on.
    EXPECT_TRUE(AnimationMemoryFits(AnimationBytes(21, 10000, 10000), problem));
    EXPECT_FALSE(AnimationMemoryFits(static_cast<size_t>(1) << 62, problem));
    EXPECT_NE(problem.find("please choose fewer frames"), std::string::npos);
}

TEST(AnimationFrames, CalculatedFramesGoToTheSession) {
    ResultsWorld w;
    TwoAtoms(w.mol, w.results.vib);
    ResultsContext rc = w.Rc();
    AnimationFrames arrows;
    // The frames land in the session and the arrows come back through the last argument.
    // VibFrameCount has to agree with the length of the stored vectors.
    ASSERT_TRUE(CalculateAnimationFrames(rc, AnimationRequest{1, 5, 1.0}, arrows));
    EXPECT_EQ(w.session.AnimFrameX.size(), 5u);
    EXPECT_EQ(w.session.VibFrameBondAngles.size(), 5u);
    EXPECT_EQ(w.session.VibFrameCount, 5);
    EXPECT_EQ(arrows.VibArrowLength.size(), 2u);
    // A model loaded after the modes: a Worksheet line, the old frames stay.
    w.mol.MaxAtmNum = 3;
    // The third atom has no displacements, so the request fails and its 7 frames do not replace
    // the 5 already stored.
    EXPECT_FALSE(CalculateAnimationFrames(rc, AnimationRequest{1, 7, 1.0}, arrows));
    EXPECT_EQ(w.session.AnimFrameX.size(), 5u);
    EXPECT_FALSE(w.log.Entries().empty());
}

TEST(NormalModeViewerPreset, FirstModeOrNoData) {
    VibrationData vib;
    NormalModeViewerPreset p = MakeNormalModeViewerPreset(vib);
    EXPECT_EQ(p.Edit3, "No data");
    EXPECT_EQ(p.Edit4, "");
    EXPECT_EQ(p.Edit5, "");
    // Without modes the maximum is still 1, so it does not tell whether there is data; Edit3 and
    // Button5Enabled do.
    EXPECT_EQ(p.ScrollBar1Max, 1);
    EXPECT_FALSE(p.Button5Enabled);
    vib.VibFreq = {1650.5, 3600};
    vib.VibIRInt = {12.25, 3};
    vib.VibExcludesRotTrans = true;
    p = MakeNormalModeViewerPreset(vib);
    EXPECT_EQ(p.ScrollBar1Max, 2);
    EXPECT_EQ(p.Edit1, "1");
    // Slider position 7 stands for 2 * 7 + 1 = 15 frames. The count is odd, which leaves one
    // middle frame for the equilibrium.
    EXPECT_EQ(p.ScrollBar2Position, 7);
    EXPECT_EQ(p.Edit2, "15");
    EXPECT_EQ(p.Edit3, "1650.5");
    EXPECT_EQ(p.Edit4, "12.25");
    EXPECT_TRUE(p.Button5Enabled);
    // Raman and VCD values are optional: when modes exist without them the boxes say so, unlike
    // the blank Edit5 of a preset with no modes.
    EXPECT_EQ(p.Edit5, "not available");
    EXPECT_EQ(p.Edit7, "not available");
    EXPECT_EQ(p.Label7, "(KM/Mole)");
    EXPECT_EQ(p.Label9, "--- Rotations and translations are excluded. ---");
    EXPECT_DOUBLE_EQ(p.VibAmplitude, 1.0);
    vib.VibRamanAct = {7};
    vib.VibVCDRot = {-0.5};
    p = MakeNormalModeViewerPreset(vib);
    EXPECT_EQ(p.Edit5, "7");
    EXPECT_EQ(p.Edit7, "-0.5");
}

TEST(NormalModeLaunchers, ViewerAndReadersThroughTheirHooks) {
    ResultsWorld w;
    ResultsContext rc = w.Rc();
    // Without the window layer's hooks (start-up fills them) nothing opens and nothing is said.
    const size_t lines = w.log.Entries().size();
    OpenNormalModeViewer(rc);
    EXPECT_FALSE(w.results.vib.VibViewerOpen);
    EXPECT_EQ(w.log.Entries().size(), lines);
    int shown = 0, closed = 0, gaussian = 0, mopac = 0;
    // Counts a call only when the preset reports no data, which holds here because the world has
    // no modes: the viewer opens empty too.
    w.results.hooks.ShowForm21 = [&](const NormalModeViewerPreset& p) { shown += p.Edit3 == "No data"; };
    w.results.hooks.CloseForm21 = [&] { ++closed; };
    w.results.hooks.LoadGaussianNormalModes = [&] { ++gaussian; };
    // Counts only if the chosen name is already in CurrentFileName, so the handler has to store
    // the dialog's answer before it calls the reader.
    w.session.LoadMopacOptimizedGeometry = [&] { mopac += w.mol.CurrentFileName == "/x/a.out"; };
    OpenNormalModeViewer(rc);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w.results.vib.VibViewerOpen);
    EXPECT_FALSE(w.menu.NormalModeViewer1.Enabled);
    EXPECT_FALSE(w.menu.LoadMOPACOutputforNormalModeVib1.Enabled);
    GaussianNormalModeVibViewer1Click(rc);
    // The reader closes the viewer once it takes a log; a refused log leaves it open.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(gaussian, 1);
    // Set by hand to show that loading an output clears the flag.
    w.session.MopacJobLaunched = true;
    w.prompts.AnswerOpen("/x/a.out");
    LoadMOPACOutputforOptimizedGeometry1Click(rc);
    EXPECT_EQ(mopac, 1);
    EXPECT_FALSE(w.session.MopacJobLaunched);
    EXPECT_EQ(w.prompts.History().back().Options.Title, "Load new MOPAC Output File for Optimized Geometry");
    EXPECT_EQ(w.prompts.History().back().Options.InitialDir, w.settings.MOPACBase);
    int mopacModes = 0;
    w.results.hooks.LoadMopacNormalModes = [&] { ++mopacModes; };
    LoadMOPACOutputforNormalModeVib1Click(rc);
    EXPECT_EQ(mopacModes, 1);
    // The reaction-path item (hidden in the menu) asks on the same entry and reads nothing.
    w.prompts.AnswerOpen("/x/path.out");
    // The chosen path does become CurrentFileName, while mopac staying at 1 shows that the
    // optimized-geometry reader was not called for it.
    LoadMOPACOutputforReactionPath1Click(rc);
    EXPECT_EQ(w.prompts.History().back().Options.Title, "Load new MOPAC Output File for Reaction Path");
    EXPECT_EQ(w.prompts.History().back().Options.Filter, kOpenDialog1Filter);
    EXPECT_EQ(w.prompts.History().back().Options.FilterIndex, 14);
    EXPECT_EQ(w.mol.CurrentFileName, "/x/path.out");
    EXPECT_EQ(mopac, 1);
}

}  // namespace
}  // namespace vexel
