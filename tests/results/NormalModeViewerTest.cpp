/*
 * Drives NormalModeViewerForm through its ControlModel, with clicks and slider moves in place of a
 * window. Button3 computes frames into the session and enables the play controls; Button1 then
 * starts the animation or, with CheckBox1 checked, advances one frame, Button2 stops it and
 * Button6 begins a capture. Moving one of the sliders outdates the frames and disables Button1
 * until they are computed again or a capture closes. The form reaches other windows and the
 * drawing through the NormalModeViewerEnv callbacks, which ViewerWorld records. Closing the form
 * resets the animation and unlocks the menu items.
 */
#include "results/NormalModeViewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

// Two bonded atoms with two modes; the second mode has no Raman or VCD values.
struct ViewerWorld : test::ResultsWorld {
    // Names of the callbacks in the order they ran, so a test can check the sequence as well as
    // the occurrence.
    std::vector<std::string> calls;
    bool arrowsShown = false;
    // Number of arrows handed over by the last computation; the frames themselves go to the
    // session.
    size_t arrows = 0;

    ViewerWorld() {
        mol.MaxAtmNum = 2;
        mol.AtomX = {0, 0};
        mol.AtomY = {0, -1.5};
        mol.AtomZ = {0, 0};
        mol.BondCount = 1;
        mol.BondList = {{1}, {2}};
        VibrationData& v = results.vib;
        v.VibFreq = {52.788, 1650};
        v.VibIRInt = {0.25, 3};
        // Indexed by mode, then by atom. Resting atoms have a zero entry, because a frame request
        // is refused when an atom's displacement is missing.
        v.VibDispX = {{0.3, 0}, {0, 0}};
        v.VibDispY = {{0, 0}, {0, 0.2}};
        v.VibDispZ = {{0, 0}, {0, 0}};
        // Set by hand because the form is built directly here and not through
        // OpenNormalModeViewer; the closing test expects the form to clear it.
        v.VibViewerOpen = true;
        mol.CurrentFileName = "/data/dvb_raman.out";
    }
    // The callbacks hold this, so the world must outlive the form; the tests declare w before f,
    // which destroys f first. The preset is taken from the modes at this moment, so a change to
    // what it shows has to come before Open.
    std::unique_ptr<NormalModeViewerForm> Open() {
        NormalModeViewerEnv env{Rc()};
        env.SetArrows = [this](const AnimationFrames& a) { arrows = a.VibArrowLength.size(); };
        env.SetShowDisplacementVector = [this](bool on) { arrowsShown = on; };
        env.StartAnimation = [this] { calls.push_back("idle"); };
        env.EnableEditButtons = [this] { calls.push_back("edit buttons"); };
        env.OpenSpectrum = [this] { calls.push_back("spectrum"); };
        env.OpenCapture = [this](const std::string& folder) { calls.push_back("capture " + folder); };
        return std::make_unique<NormalModeViewerForm>(std::move(env), MakeNormalModeViewerPreset(results.vib));
    }
};

TEST(NormalModeViewer, OpensOnTheFirstModeWithThePlayControlsDisabled) {
    ViewerWorld w;
    auto f = w.Open();
    const ControlModel& m = f->Controls;
    EXPECT_EQ(m.Text("Edit3"), "52.788");
    EXPECT_EQ(m.Text("Edit4"), "0.25");
    EXPECT_EQ(m.Text("Edit5"), "not available");
    EXPECT_EQ(m.Text("Edit7"), "not available");
    EXPECT_EQ(m.Text("Edit2"), "15");
    EXPECT_EQ(m["ScrollBar1"].Max, 2);
    EXPECT_EQ(m.Position("ScrollBar2"), 7);
    // The amplitude slider counts in tenths: position 10 is an amplitude of 1.0.
    EXPECT_EQ(m.Position("ScrollBar3"), 10);
    EXPECT_TRUE(m.Enabled("Button5"));
    // These controls act on computed frames or show the current one, so they wait for Button3.
    for (const char* name : {"Button1", "Button2", "CheckBox2", "Button6", "Edit8", "Edit9"})
        EXPECT_FALSE(m.Enabled(name)) << name;
}

TEST(NormalModeViewer, ChangingTheModeAfterTheFramesDisablesStartAndKeepsTheFramesMode) {
    ViewerWorld w;
    auto f = w.Open();
    ControlModel& m = f->Controls;
    m.UserClick("Button3");
    EXPECT_EQ(w.session.VibFrameCount, 15);
    // One arrow per atom, the resting atom included.
    EXPECT_EQ(w.arrows, 2u);
    EXPECT_EQ(m.Text("Edit10"), "1");
    EXPECT_TRUE(m.Enabled("Button1"));
    struct Case {
        const char* Bar;
        int Position;
        const char* Edit;
        const char* Text;
    };
    // Each slider on its own must outdate the frames. Position 2 of the frames slider means 2 * 2
    // + 1 = 5 frames, and position 25 of the amplitude slider means 2.5.
    const Case cases[] = {
        {"ScrollBar1", 2, "Edit3", "1650"},
        {"ScrollBar2", 2, "Edit2", "5"},
        {"ScrollBar3", 25, "Edit6", "2.5"},
    };
    for (const Case& c : cases) {
        // Enables Button1 again after the previous row disabled it; otherwise the later rows would
        // not show that their own slider disables it.
        m.UserClick("Button3");
        ASSERT_TRUE(m.Enabled("Button1"));
        m.UserSetPosition(c.Bar, c.Position);
        EXPECT_EQ(m.Text(c.Edit), c.Text) << c.Bar;
        EXPECT_FALSE(m.Enabled("Button1")) << c.Bar;
        // Stopping must remain possible, since the old frames may still be playing.
        EXPECT_TRUE(m.Enabled("Button2")) << c.Bar;
    }
    // The mode slider stays at 2 after the first row, so the boxes show the second mode and the
    // later rows computed their frames for it.
    EXPECT_EQ(m.Text("Edit4"), "3");
    EXPECT_EQ(m.Text("Edit5"), "not available");  // no Raman values: the text stays
    EXPECT_EQ(m.Text("Edit10"), "2");             // the frames of the last computation
    EXPECT_DOUBLE_EQ(f->VibAmplitude, 2.5);
}

TEST(NormalModeViewer, FrameByFrameRunsBackAndForthWithoutRepeatingAnEnd) {
    ViewerWorld w;
    auto f = w.Open();
    ControlModel& m = f->Controls;
    m.UserSetPosition("ScrollBar2", 2);  // 5 frames
    m.UserClick("Button3");
    // With the box checked, Button1 moves one frame per click instead of starting a continuous
    // run.
    m.UserClick("CheckBox1");
    EXPECT_TRUE(w.session.StopFrameByFrame);
    EXPECT_TRUE(m.Enabled("Edit8"));
    // The indices run from 0 to 4 and the direction turns at either end, which is shown once. A
    // round trip takes 2 * (5 - 1) = 8 clicks, so the ninth repeats the first.
    const int index[] = {1, 2, 3, 4, 3, 2, 1, 0, 1};
    const char* frame[] = {"2", "3", "4", "5", "4", "3", "2", "1", "2"};
    // Distance from the middle frame, index 2: index 4 reads 2 and index 0 reads -2.
    const char* relative[] = {"-1", "0", "1", "2", "1", "0", "-1", "-2", "-1"};
    for (int i = 0; i < 9; ++i) {
        m.UserClick("Button1");
        EXPECT_EQ(w.session.AnimFrameIndex, index[i]) << i;
        EXPECT_EQ(m.Text("Edit8"), frame[i]) << i;
        EXPECT_EQ(m.Text("Edit9"), relative[i]) << i;
        EXPECT_TRUE(w.session.AnimationOn);
    }
}

// Stop and Start stay on the middle of the frames computed, whatever the frames slider shows
// since: an index past the frames would freeze the animation on a frame that is not there.
TEST(NormalModeViewer, StopAndStartUseTheMiddleOfTheComputedFrames) {
    struct Case {
        const char* Button;
        int SliderAfter;  // frames slider moved after the computation (0: unchanged)
        bool On;
    };
    // Position 50 would mean 101 frames with the middle at 50, past the last computed index 14,
    // and position 2 would put the middle at 2. Neither is the expected 7, so a middle taken from
    // the slider would show up.
    const Case cases[] = {{"Button2", 0, false}, {"Button2", 50, false}, {"Button2", 2, false},
                          {"Button1", 0, true},  {"Button1", 50, true}};
    for (const Case& c : cases) {
        ViewerWorld w;
        auto f = w.Open();
        ControlModel& m = f->Controls;
        m.UserClick("Button3");  // 15 frames
        m.UserClick("Button1");
        // Moves the index off the middle; if it were still 7, the check below could not tell
        // whether the button resets it.
        for (int i = 0; i < 3; ++i) StepAnimationFrame(w.session.AnimFrameIndex, w.session.VibAnimationBackward, 15);
        if (c.SliderAfter) m.UserSetPosition("ScrollBar2", c.SliderAfter);
        // Start is disabled by the slider; a capture that closed enables it again.
        if (c.SliderAfter && std::string(c.Button) == "Button1") {
            // Closing the capture also ends the frame-by-frame mode it switched on. Otherwise
            // Button1 would advance one frame instead of starting from the middle.
            m.UserClick("Button6");
            f->VibCaptureClosed();
        }
        m.UserClick(c.Button);
        EXPECT_EQ(w.session.AnimFrameIndex, 7) << c.Button << " " << c.SliderAfter;
        EXPECT_EQ(w.session.AnimationOn, c.On) << c.Button;
    }
}

TEST(NormalModeViewer, CaptureNamesTheFolderByTheModeAndStepsFrameByFrame) {
    ViewerWorld w;
    auto f = w.Open();
    ControlModel& m = f->Controls;
    m.UserSetPosition("ScrollBar1", 2);
    m.UserClick("Button3");
    m.UserClick("Button6");
    // The capture window opens before the animation starts, so it is there for the first frame.
    // Its folder is the output's path without the extension, followed by _Mode- and the mode's
    // number.
    EXPECT_EQ(w.calls.back(), "idle");
    EXPECT_EQ(w.calls[w.calls.size() - 2], "capture /data/dvb_raman_Mode-2");
    EXPECT_TRUE(w.session.CaptureVibFrames);
    EXPECT_TRUE(w.session.AnimationOn);
    // A capture begins at the first frame and not at the middle, where an ordinary start begins.
    EXPECT_EQ(w.session.AnimFrameIndex, 0);
    EXPECT_TRUE(m.Checked("CheckBox1"));
    EXPECT_FALSE(m.Enabled("Button1"));
    EXPECT_FALSE(m.Enabled("Button6"));
    // Both buttons stay blocked until the form is told that the capture window has closed.
    f->VibCaptureClosed();
    EXPECT_FALSE(w.session.CaptureVibFrames);
    EXPECT_TRUE(m.Enabled("Button1"));
    EXPECT_TRUE(m.Enabled("Button6"));
    EXPECT_FALSE(m.Checked("CheckBox1"));
    EXPECT_FALSE(w.session.StopFrameByFrame);
}

TEST(NormalModeViewer, ClosingResetsTheAnimationAndGivesTheMenuItemsBack) {
    // Button4 sets CloseRequested, while closing the window directly leaves it false. Both ways
    // must end in the same state.
    for (bool byButton : {true, false}) {
        ViewerWorld w;
        // Disabled by hand, as OpenNormalModeViewer leaves them, so the checks after closing prove
        // that the form gives them back.
        w.menu.NormalModeViewer1.Enabled = false;
        w.menu.LoadMOPACOutputforNormalModeVib1.Enabled = false;
        auto f = w.Open();
        ControlModel& m = f->Controls;
        // Frames, visible arrows and a capture are set up first, so that closing has something of
        // each to reset.
        m.UserClick("Button3");
        m.UserClick("CheckBox2");
        EXPECT_TRUE(w.arrowsShown);
        m.UserClick("Button6");
        m.UserClick("Button1");
        if (byButton)
            m.UserClick("Button4");
        else
            f->FormClose();
        f->FormClose();  // a second close changes nothing
        EXPECT_TRUE(f->Closed);
        EXPECT_EQ(f->CloseRequested, byButton);
        EXPECT_FALSE(w.session.AnimationOn);
        EXPECT_FALSE(w.session.CaptureVibFrames);
        EXPECT_EQ(w.session.AnimFrameIndex, 0);
        EXPECT_FALSE(w.arrowsShown);
        EXPECT_FALSE(w.results.vib.VibViewerOpen);
        EXPECT_TRUE(w.menu.NormalModeViewer1.Enabled);
        EXPECT_TRUE(w.menu.LoadMOPACOutputforNormalModeVib1.Enabled);
        // A lower bound, since the count covers the form's whole life and not its closing alone.
        EXPECT_GE(std::count(w.calls.begin(), w.calls.end(), "edit buttons"), 1);
    }
}

TEST(NormalModeViewer, TheSpectrumButtonWaitsForItsWindowToClose) {
    ViewerWorld w;
    auto f = w.Open();
    // The callback must run exactly once, and the button stays disabled until SpectrumClosed, so
    // it cannot open a second spectrum window meanwhile.
    f->Controls.UserClick("Button5");
    EXPECT_EQ(w.calls, std::vector<std::string>{"spectrum"});
    EXPECT_FALSE(f->Controls.Enabled("Button5"));
    f->SpectrumClosed();
    EXPECT_TRUE(f->Controls.Enabled("Button5"));
}

TEST(NormalModeViewer, AFrameRequestTheModelCannotServeIsRefused) {
    ViewerWorld w;
    // The model still has two atoms, so reading the second x displacement of mode 1 would run past
    // the row. The request has to be refused before that, with a log entry and no frames in the
    // session.
    w.results.vib.VibDispX[0].pop_back();  // displacements of one atom only
    auto f = w.Open();
    f->Controls.UserClick("Button3");
    EXPECT_FALSE(f->Controls.Enabled("Button1"));
    EXPECT_EQ(w.session.VibFrameCount, 0);
    EXPECT_FALSE(w.log.Entries().empty());
}

}  // namespace
}  // namespace vexel
