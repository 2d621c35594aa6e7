/*
 * Drives the normal mode viewer, its capture window and its spectrum window through the main
 * window's menu items and widgets, on real GAMESS and MOPAC output. The tests load an output by
 * answering the file prompt in advance, open the viewer from the menu, and then compare what the
 * widgets show with the state held in the workspace. Items and buttons that open a window are
 * expected to be disabled while it is open and enabled again once it has gone. For that reason the
 * checks after a close come only after the pending deletions have run.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "app/ui/ScreenshotCaptureWindow.h"
#include "platform/Text.h"
#include "results/ui/NormalModeViewerWindow.h"
#include "results/ui/SpectrumWindow.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class NormalModeWindows : public test::StartedMainWindow {
protected:
    // The viewer on the modes of a GAMESS punch file; null when the file is absent.
    TForm21* OpenViewer(const std::string& punch) {
        // The answer is queued before the trigger because the load asks for its file while the
        // trigger is being handled.
        prompts.AnswerOpen(punch);
        Item("LoadNewGAMESSPunch")->trigger();
        // EXPECT is used since gtest's fatal assertions need a function returning void; callers
        // assert on the returned pointer instead.
        EXPECT_TRUE(ItemEnabled("NormalModeViewer1"));
        Item("NormalModeViewer1")->trigger();
        return Window<TForm21>("Form21");
    }
};

TEST_F(NormalModeWindows, TheViewerComputesPlaysStopsAndCapturesTheFrames) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/nh3_ts_ir.dat");
    TForm21* f = OpenViewer(punch);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Normal Mode of Vibration Viewer");
    Workspace& w = ws();
    EXPECT_EQ(f->Edit3->text().toStdString(), FloatToStr(w.results.vib.VibFreq[0]));
    EXPECT_TRUE(w.results.vib.VibViewerOpen);
    EXPECT_FALSE(ItemEnabled("NormalModeViewer1"));
    EXPECT_FALSE(f->Button1->isEnabled());

    // Playing needs computed frames: Button1 is disabled until this click has filled the frame
    // count.
    f->Button3->click();
    EXPECT_EQ(w.session.VibFrameCount, 15);
    EXPECT_TRUE(f->Button1->isEnabled());
    EXPECT_EQ(f->Edit10->text(), "1");
    f->Button1->click();
    EXPECT_TRUE(w.session.AnimationOn);
    f->ScrollBar2->setValue(40);
    EXPECT_EQ(f->Edit2->text(), "81");
    EXPECT_FALSE(f->Button1->isEnabled());
    // Stopping does not keep the frame that was showing: the index is set to 7, the middle of 15
    // frames when they count from 0.
    f->Button2->click();
    EXPECT_FALSE(w.session.AnimationOn);
    EXPECT_EQ(w.session.AnimFrameIndex, 7);
    f->CheckBox2->click();
    EXPECT_TRUE(w.viewState.ShowDisplacementVector);
    EXPECT_EQ(w.viewState.VibArrowLength.size(), static_cast<size_t>(w.mol.MaxAtmNum));

    f->Button6->click();
    TForm47* capture = f->CaptureWindow();
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->Button1->text(), "Capture Frame No.0");
    // The suggested name is the punch path without its extension plus the mode number, so
    // nh3_ts_ir.dat gives nh3_ts_ir_Mode-1 in the same folder.
    EXPECT_EQ(capture->Edit1->text().toStdString(), ChangeFileExt(punch, "") + "_Mode-1");
    EXPECT_TRUE(w.session.CaptureVibFrames);
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_FALSE(ItemEnabled("ShowCaptureScreenButton1"));

    // Closing the viewer takes the capture window with it, through its own closing.
    f->close();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm21>("Form21"), nullptr);
    EXPECT_EQ(Window<TForm47>("Form47"), nullptr);
    EXPECT_TRUE(ItemEnabled("ShowCaptureScreenButton1"));
    EXPECT_TRUE(ItemEnabled("NormalModeViewer1"));
    // The modes switched on above must not outlive the viewer, as they sit in the shared
    // workspace.
    EXPECT_FALSE(w.session.CaptureVibFrames);
    EXPECT_FALSE(w.viewState.ShowDisplacementVector);
    EXPECT_FALSE(w.results.vib.VibViewerOpen);
}

TEST_F(NormalModeWindows, TheSpectrumWindowDrawsTheMarkAndFollowsTheScaling) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/nh3_ts_ir.dat");
    TForm21* f = OpenViewer(punch);
    ASSERT_NE(f, nullptr);
    Workspace& w = ws();
    // The intensities are known only after loading, so this skip has to follow OpenViewer.
    if (w.results.vib.VibIRInt.empty()) GTEST_SKIP() << "the punch file's output gives no IR intensities";
    ASSERT_TRUE(f->Button5->isEnabled());
    f->Button5->click();
    TForm28* s = f->SpectrumWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(f->Button5->isEnabled());
    EXPECT_EQ(s->windowTitle(), QString::fromStdString(SpectrumTitle(w.results.vib)));
    EXPECT_EQ(s->size(), QSize(867, 626));

    // The highest mode, marked in green.
    const int last = static_cast<int>(w.results.vib.VibFreq.size());
    // The slider counts modes from 1, so the size of VibFreq selects the same mode that back()
    // returns below.
    s->CheckBox4->click();
    s->ScrollBar3->setValue(last);
    EXPECT_EQ(s->Edit3->text().toInt(), last);
    const QImage chart = s->PaintBox1->grab().toImage();
    const int x = SpectrumMarkX(w.results.vib.VibFreq.back(), 1);
    EXPECT_EQ(chart.pixelColor(x, 300), QColor(0, 255, 0));
    EXPECT_EQ(chart.pixelColor(420, 10), QColor(0, 0, 0));    // the top axis
    EXPECT_EQ(chart.pixelColor(421, 300), QColor(255, 255, 255));

    // Scaling changes the caption too, which is compared with one built from the factor in the
    // settings.
    s->CheckBox1->click();
    EXPECT_TRUE(s->ComboBox1->isEnabled());
    EXPECT_EQ(s->windowTitle().toStdString(), SpectrumCaption(w.results.vib, true, w.settings.ScaleFactor1));

    s->close();
    test::ProcessDeletes();
    EXPECT_EQ(f->SpectrumWindow(), nullptr);
    EXPECT_TRUE(f->Button5->isEnabled());
}

// A FORCE run of MOPAC through Tools > Load MOPAC > "Output for Normal Mode Vibration": the
// viewer opens on the first vibration the output describes, and the spectrum window shows IR
// alone (MOPAC gives no Raman activities or rotational strengths).
TEST_F(NormalModeWindows, MopacForceOutputOpensTheViewerAndItsIrSpectrum) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "mopac-22/h2co_pm7_force_let.out");
    prompts.AnswerOpen(out);
    // Triggering a disabled QAction does nothing, so this is asserted first to keep a later
    // failure from misleading.
    ASSERT_TRUE(ItemEnabled("LoadMOPACOutputforNormalModeVib1"));
    Item("LoadMOPACOutputforNormalModeVib1")->trigger();
    Workspace& w = ws();
    ASSERT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done")) << w.log.Text();
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    ASSERT_TRUE(ItemEnabled("NormalModeViewer1"));
    Item("NormalModeViewer1")->trigger();
    TForm21* f = Window<TForm21>("Form21");
    ASSERT_NE(f, nullptr);
    // "VIBRATION 1 ... FREQUENCY 1103.11" of the output's description of vibrations.
    EXPECT_NEAR(f->Edit3->text().toDouble(), 1103.11, 0.05);
    // Four atoms in a nonlinear molecule have 3 * 4 - 6 = 6 vibrations.
    EXPECT_EQ(w.results.vib.VibFreq.size(), 6u);
    ASSERT_TRUE(f->Button5->isEnabled());
    f->Button5->click();
    TForm28* s = f->SpectrumWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "IR Spectrum");
    EXPECT_TRUE(s->CheckBox2->isEnabled());
    EXPECT_FALSE(s->CheckBox3->isEnabled());
    EXPECT_FALSE(s->CheckBox5->isEnabled());
    // The spectrum window is still open here, so the viewer has to close with its child showing.
    f->close();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm21>("Form21"), nullptr);
}

}  // namespace
}  // namespace vexel
