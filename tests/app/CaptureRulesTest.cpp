/*
 * Checks how captured frames are numbered and named, how the vibration animation steps back and
 * forth, and how a rotation capture divides one full turn among its frames. RunPasses imitates the
 * main view's idle loop: it asks whether a frame is due, records it, steps the view, then counts
 * the pass. A capture replaces the spin rate while it runs, so the tests also check that the
 * earlier rate returns after completion and after a failed save.
 */
#include "app/CaptureRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ViewState.h"
#include "settings/Settings.h"

namespace vexel {
namespace {

TEST(CaptureNames, ZeroPrefixMakesOneSequenceEquallyWide) {
    struct Case {
        int largest, n;
        bool png;
        const char* name;
    };
    // The width comes from the largest number, not from n: with 1999 as the largest, 120 becomes
    // 0120. Padding stops at four digits, so from 10000 on the numbers are written bare. A number
    // wider than the largest keeps its digits.
    const std::vector<Case> cases = {
        {8, 0, true, "f/0.png"},      {8, 8, true, "f/8.png"},        // VibFrameCount 5
        {20, 0, true, "f/00.png"},    {20, 9, true, "f/09.png"},      // VibFrameCount 11
        {20, 10, true, "f/10.png"},   {20, 20, true, "f/20.png"},     //
        {359, 0, true, "f/000.png"},  {359, 42, true, "f/042.png"},   // 360 spinning frames
        {359, 359, true, "f/359.png"}, {49, 0, true, "f/00.png"},     // 50 frames
        {49, 49, true, "f/49.png"},   {10, 1, true, "f/01.png"},      // 10 geometries
        {10, 10, true, "f/10.png"},   {9, 1, true, "f/1.png"},        // 9 geometries
        {1999, 5, false, "f/0005.bmp"}, {1999, 120, false, "f/0120.bmp"},
        {10000, 5, true, "f/5.png"},  {123456, 77, true, "f/77.png"},  // five digits and more
        {20, 123, true, "f/123.png"},                                  // wider than the largest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrameFileName("f", c.largest, c.n, c.png), c.name);
    }
    EXPECT_EQ(ChartFrameFileName("chart", 12, true), "chart/12.png");
    EXPECT_EQ(ChartFrameFileName("chart", 3, false), "chart/3.bmp");
}

TEST(CaptureNames, LargestFrameOfEachSequence) {
    // There and back over 5 frames shows the far end once: 2 * 5 - 2 = 8 is the last number, and
    // counting from 0 makes 9 files. Rotation also counts from 0, while geometries count from 1,
    // so 10 of them end at 10.
    EXPECT_EQ(VibCaptureLargestFrame(5), 8);
    EXPECT_EQ(VibCaptureFrameTotal(5), 9);
    EXPECT_EQ(RotCaptureLargestFrame(360), 359);
    EXPECT_EQ(OptCaptureLargestFrame(10), 10);
    EXPECT_EQ(VibCaptureFrameTotal(1), 1);
    EXPECT_EQ(VibCaptureFrameTotal(0), 0);
    EXPECT_EQ(OverwriteQuestion("/tmp/pics/a.png"), "a.png already exists. Overwrite?");
    EXPECT_EQ(ScreenshotDialogTitle(false), "Save As Bitmap");
}

// The frames the vibration capture saves: one back-and-forth cycle, never past either end.
TEST(CaptureAnimation, CycleVisitsEveryFrameThereAndBack) {
    struct Case {
        int frames;
        std::vector<int> shown;
    };
    const std::vector<Case> cases = {
        {5, {0, 1, 2, 3, 4, 3, 2, 1, 0}},
        {2, {0, 1, 0}},
        {1, {0}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        int index = 0;
        // At index 0 the direction still says backward, so the first step has to turn round at the
        // lower end and go to 1, not to -1.
        bool backward = true;
        std::vector<int> shown;
        for (int i = 0; i < VibCaptureFrameTotal(c.frames); ++i) {
            shown.push_back(index);
            StepAnimationFrame(index, backward, c.frames);
        }
        EXPECT_EQ(shown, c.shown);
        // Further steps keep the index inside the frames.
        for (int i = 0; i < 5; ++i) {
            StepAnimationFrame(index, backward, c.frames);
            EXPECT_GE(index, 0);
            // With no frames, frames - 1 is -1; the index is then expected to rest at 0.
            EXPECT_LE(index, std::max(c.frames - 1, 0));
        }
    }
}

struct CapturedRun {
    std::vector<int> frameNumbers;
    std::vector<TRotmat> frameOrientations;
};

// Idle passes as the main view runs them: the frame shows the orientation before this pass's
// step, then the view turns, then the pass is counted.
CapturedRun RunPasses(ViewState& v, Settings& s, int passes) {
    CapturedRun run;
    double lissajousTime = 0;
    for (int i = 0; i < passes; ++i) {
        // Asked before the step and handed on to FinishRotationCapturePass, so recording and
        // counting rest on the same answer. The number is read before the count goes up, which
        // makes the first frame 0.
        const bool due = RotationCaptureDue(v);
        if (due) {
            run.frameNumbers.push_back(v.RotCaptureCount);
            run.frameOrientations.push_back(v.RotationMatrix);
        }
        AppIdleStep(v, s, lissajousTime);
        FinishRotationCapturePass(v, s, due);
    }
    return run;
}

void ExpectSameMatrix(const TRotmat& a, const TRotmat& b) {
    // Up to 360 successive rotations add rounding error, so the matrices are compared with a small
    // tolerance.
    for (size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 1e-9) << k;
}

TEST(RotationCapture, MakesExactlyOneTurnInItsFrames) {
    for (int frames : {50, 100, 200, 360, 7}) {
        for (int axis = 0; axis < 4; ++axis) {
            // Packs both loop variables into one number: 3602 means 360 frames about axis 2.
            SCOPED_TRACE(frames * 10 + axis);
            ViewState v;
            Settings s;
            s.SpinRate = 0.3;
            v.Spinning = true;
            (axis == 0 ? v.SpinAboutX : axis == 1 ? v.SpinAboutY : axis == 2 ? v.SpinAboutZ : v.SpinAbout111) = true;
            double t = 0;
            for (int i = 0; i < 13; ++i) AppIdleStep(v, s, t);  // spinning for a while already
            const TRotmat start = v.RotationMatrix;
            StartRotationCapture(v, s, frames);

            CapturedRun run = RunPasses(v, s, frames);
            ExpectSameMatrix(v.RotationMatrix, start);  // a full turn
            ASSERT_EQ(int(run.frameNumbers.size()), frames);
            for (int n = 0; n < frames; ++n) EXPECT_EQ(run.frameNumbers[size_t(n)], n);
            ExpectSameMatrix(run.frameOrientations[0], start);
            // The frames differ: the half-way frame is turned away from the start.
            const TRotmat& half = run.frameOrientations[size_t(frames / 2)];
            double diff = 0;
            for (size_t k = 0; k < 16; ++k) diff += std::abs(half[k] - start[k]);
            EXPECT_GT(diff, 0.5);
            EXPECT_FALSE(v.RotCaptureActive);
            EXPECT_EQ(s.SpinRate, 0.3);

            run = RunPasses(v, s, 20);  // no frame more
            EXPECT_TRUE(run.frameNumbers.empty());
            EXPECT_EQ(v.RotCaptureCount, frames);
        }
    }
}

TEST(RotationCapture, NoFramesEndsAtTheNextPass) {
    for (int frames : {0, -3}) {
        ViewState v;
        Settings s;
        s.SpinRate = 0.7;
        v.Spinning = v.SpinAboutZ = true;
        StartRotationCapture(v, s, frames);
        // A turn cannot be divided into zero or fewer steps, so the rate must stay as it was.
        EXPECT_EQ(s.SpinRate, 0.7);
        const CapturedRun run = RunPasses(v, s, 3);
        EXPECT_TRUE(run.frameNumbers.empty());
        EXPECT_FALSE(v.RotCaptureActive);
        EXPECT_EQ(s.SpinRate, 0.7);
    }
}

TEST(RotationCapture, StoppedSpinPausesAndAFailedSaveEnds) {
    ViewState v;
    Settings s;
    v.Spinning = v.SpinAboutX = true;
    StartRotationCapture(v, s, 10);
    RunPasses(v, s, 4);
    v.Spinning = false;
    // While the view is not spinning no frame is due and the count holds at 4. Spinning again
    // yields the remaining six of ten, numbered 4 to 9 without a gap.
    EXPECT_TRUE(RunPasses(v, s, 5).frameNumbers.empty());
    EXPECT_EQ(v.RotCaptureCount, 4);
    EXPECT_TRUE(v.RotCaptureActive);
    v.Spinning = true;
    EXPECT_EQ(RunPasses(v, s, 6).frameNumbers, (std::vector<int>{4, 5, 6, 7, 8, 9}));

    StartRotationCapture(v, s, 10);
    const double rate = s.SpinRate;
    // Makes sure the capture did change the rate; otherwise the last check would hold even if
    // nothing were restored.
    EXPECT_NE(rate, v.SavedSpinRate);
    // The last argument reports a failed save, which ends the capture at once though ten frames
    // were asked for.
    FinishRotationCapturePass(v, s, true, true);
    EXPECT_FALSE(v.RotCaptureActive);
    EXPECT_EQ(s.SpinRate, v.SavedSpinRate);
}

}  // namespace
}  // namespace vexel
