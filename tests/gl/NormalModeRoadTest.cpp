// The normal modes of a Gaussian Raman run through the menu: the viewer plays a mode in the main
// view, continuously and frame by frame, the capture saves one whole cycle, and the spectrum
// window saves the IR curve.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "app/ui/MainForm.h"
#include "app/ui/ScreenshotCaptureWindow.h"
#include "platform/Paths.h"
#include "results/ui/NormalModeViewerWindow.h"
#include "results/ui/SpectrumWindow.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class NormalModeRoad : public test::StartedMainWindow {};

TEST_F(NormalModeRoad, RamanRunPlaysCapturesAndSavesItsSpectrum) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gaussian-09/dvb_raman.out");
    form->resize(500, 400);
    form->show();
    test::PumpEvents();
    Workspace& w = ws();
    prompts.AnswerOpen(out);
    form->ItemClicked("GaussianNormalModeVibViewer1");
    ASSERT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done")) << w.log.Text();
    form->ItemClicked("NormalModeViewer1");
    TForm21* f = form->findChild<TForm21*>("Form21");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Edit3->text(), "52.788");

    f->Button3->click();
    f->Button1->click();
    EXPECT_EQ(w.session.AnimFrameIndex, 7);
    test::PumpEvents();  // every drawing steps one frame
    EXPECT_NE(w.session.AnimFrameIndex, 7);
    f->CheckBox1->click();
    const int before = w.session.AnimFrameIndex;
    test::PumpEvents();
    EXPECT_EQ(w.session.AnimFrameIndex, before);  // frame by frame: only the button steps
    f->Button1->click();
    EXPECT_EQ(std::abs(w.session.AnimFrameIndex - before), 1);
    f->CheckBox2->click();
    EXPECT_TRUE(w.viewState.ShowDisplacementVector);
    f->CheckBox1->click();

    f->Button6->click();
    TForm47* capture = f->CaptureWindow();
    ASSERT_NE(capture, nullptr);
    // Opened by the viewer: the frame button and a folder named after the output and the mode.
    EXPECT_EQ(capture->Button1->text(), "Capture Frame No.0");
    EXPECT_EQ(capture->Edit1->text().toStdString(), ChangeFileExt(out, "") + "_Mode-" + f->Edit1->text().toStdString());
    EXPECT_FALSE(f->Button6->isEnabled());
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_FALSE(w.menuItems["ShowCaptureScreenButton1"].Enabled);
    // The folder beside the output would lie in the shared test data: the test's own instead.
    const std::string folder = GetCurrentDir() + "/frames";
    capture->Edit1->setText(QString::fromStdString(folder));
    capture->Button1->click();
    int pictures = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) pictures += e.path().extension() == ".png";
    EXPECT_EQ(pictures, 29);
    capture->close();
    EXPECT_TRUE(f->Button1->isEnabled());
    EXPECT_TRUE(f->Button6->isEnabled());
    EXPECT_FALSE(f->CheckBox1->isChecked());
    EXPECT_FALSE(w.session.CaptureVibFrames);
    EXPECT_TRUE(w.menuItems["ShowCaptureScreenButton1"].Enabled);

    f->Button5->click();
    TForm28* s = f->SpectrumWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "IR & Raman Spectrum");
    s->CheckBox1->click();
    EXPECT_EQ(s->windowTitle().toStdString(),
              "IR & Raman Spectrum  *** Frequencies are scaled by an empirical factor of 0.9532 ***");
    const std::string ir = GetCurrentDir() + "/IR.txt";
    prompts.AnswerSave(ir);
    prompts.AnswerSave("");
    s->Button1->click();
    EXPECT_TRUE(FileExists(ir));
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
    f->close();
    test::ProcessDeletes();
    EXPECT_FALSE(w.session.AnimationOn);
}

}  // namespace
}  // namespace vexel
