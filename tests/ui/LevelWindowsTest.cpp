/*
 * Drives the Alpha and Beta MO Levels windows through the main window, using real GAMESS and
 * Gaussian outputs, and skips a test when its output file is absent. A file answer is queued
 * before each load button is clicked; the load fills the level diagram, sets the scroll bar to the
 * HOMO and also gives the main window its molecule. The checks then go from the controls to the
 * painted pixels, the saved PostScript page and the menu items.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "results/ui/LevelWindows.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class LevelWindowsTest : public test::StartedMainWindow {};

TEST_F(LevelWindowsTest, AlphaAndBetaWindowsShowTheSetsOfAnUnrestrictedGamessRun) {
    const std::string out = test::RealOutput("gamess-us-2017/dvb_un_sp.out");
    if (out.empty()) GTEST_SKIP() << "shared test data absent";
    Item("GaussianMOLevelsGraphicalViewer1")->trigger();
    Item("GAMESSGaussianMOLevelsGraphicalViewerBeta1")->trigger();
    auto* alpha = Window<TForm40>("Form40");
    auto* beta = Window<TForm88>("Form88");
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    EXPECT_FALSE(ItemEnabled("GaussianMOLevelsGraphicalViewer1"));
    EXPECT_FALSE(ItemEnabled("GAMESSGaussianMOLevelsGraphicalViewerBeta1"));
    EXPECT_EQ(alpha->windowTitle(), "Alpha MO Levels");
    EXPECT_EQ(beta->windowTitle(), "Beta MO Levels");
    // Allows the two windows to overlap by less than 10 pixels.
    EXPECT_LT(alpha->x() + alpha->width(), beta->x() + 10);  // side by side
    EXPECT_FALSE(alpha->ScrollBar1->isEnabled());
    EXPECT_FALSE(alpha->Button4->isEnabled());
    EXPECT_EQ(alpha->ComboBox1->currentText(), "-1.0");
    EXPECT_EQ(alpha->ComboBox2->currentText(), "1.0");

    prompts.AnswerOpen(out);
    alpha->Button3->click();
    prompts.AnswerOpen(out);
    beta->Button3->click();
    // The bar starts at the HOMO, which is number 35 in the alpha set and 34 in the beta set of
    // this unrestricted run.
    EXPECT_EQ(alpha->ScrollBar1->value(), 35);
    EXPECT_EQ(beta->ScrollBar1->value(), 34);
    EXPECT_EQ(alpha->ScrollBar1->maximum(), 60);
    EXPECT_EQ(alpha->Edit2->text(), "35");
    EXPECT_EQ(beta->Edit2->toolTip(), "HOMO: #34");
    EXPECT_EQ(alpha->Edit3->text(), "dvb_un_sp.out");
    EXPECT_TRUE(alpha->Button4->isEnabled());
    EXPECT_NE(alpha->Edit1->text(), beta->Edit1->text());
    EXPECT_EQ(ws().mol.MaxAtmNum, 20);  // the main reader built the model from the lines read

    // The paint box: the selected level's line ends one pixel short of its given end.
    const LevelDiagram& d = alpha->Core().Diagram;
    // Levels count from 0 in the vectors, so index 34 is level 35, the one selected by the scroll
    // bar. The line covers the 50 pixels from x0 to x0 + 49, and x0 + 50 is already free.
    const int row = d.Levels[34] + d.offY, x0 = d.offX[34] + 70;
    const QImage image = alpha->PaintBox1->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(x0, row)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(x0 + 49, row)), QColor(Qt::black));
    EXPECT_NE(QColor(image.pixel(x0 + 50, row)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(3, row)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(1, d.MinLevel)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(image.pixel(3, d.MinLevel)), QColor(255, 255, 255));  // between two dashes
    EXPECT_EQ(QColor(beta->PaintBox1->grab().toImage().pixel(0, 300)), QColor(255, 251, 240));

    // A range of no height is refused; the diagram stays.
    const std::vector<int32_t> levels = d.Levels;
    // The upper limit is "1.0" as well, so this lower limit would leave a range of zero. The
    // signal is emitted by hand because setText does not send textEdited.
    alpha->ComboBox1->lineEdit()->setText("1.0");
    emit alpha->ComboBox1->lineEdit()->textEdited("1.0");
    EXPECT_EQ(alpha->Core().Diagram.Levels, levels);
    EXPECT_DOUBLE_EQ(alpha->Core().Diagram.MinEV, -1);

    const std::string page = test::TempDir() + "/MOLevels.ps";
    prompts.AnswerSave(page);
    alpha->Button4->click();
    const std::string text = ReadFileBytes(page);
    // A match at position 0 means that the file starts with this text. The bytes are read
    // unchanged, so the CR LF line end can be checked too.
    EXPECT_EQ(text.rfind("%! Vexel", 0), 0u);
    EXPECT_NE(text.find("( -1.0) show\r\n"), std::string::npos);

    // One window is closed by its button and the other by close(). Each enables only its own menu
    // item, and does so without waiting for ProcessDeletes.
    alpha->Button2->click();
    EXPECT_TRUE(ItemEnabled("GaussianMOLevelsGraphicalViewer1"));
    EXPECT_FALSE(ItemEnabled("GAMESSGaussianMOLevelsGraphicalViewerBeta1"));
    beta->close();
    EXPECT_TRUE(ItemEnabled("GAMESSGaussianMOLevelsGraphicalViewerBeta1"));
}

// "Load Gaussian" of the beta window on a closed-shell log: the alpha levels stand in for the
// missing beta ones, and the main window's Gaussian reader takes the output's molecule.
TEST_F(LevelWindowsTest, TheGaussianReaderEndsInTheMainWindowsGaussianReader) {
    const std::string out = test::RealOutput("gaussian-09/dvb_sp.out");
    if (out.empty()) GTEST_SKIP() << "shared test data absent";
    Item("GAMESSGaussianMOLevelsGraphicalViewerBeta1")->trigger();
    auto* beta = Window<TForm88>("Form88");
    ASSERT_NE(beta, nullptr);
    prompts.AnswerOpen(out);
    beta->Button1->click();
    EXPECT_TRUE(ws().log.Contains("WARNING : No Beta MO Eigen Values found."));
    EXPECT_TRUE(ws().log.Contains("Extraction of Gaussian Beta MO Eigenvalues : Done"));
    EXPECT_TRUE(ws().log.Contains("---------New Gaussian Output for Optimized Geometry--------"));
    EXPECT_EQ(beta->Label4->text(), "Gaussian Output");
    EXPECT_EQ(beta->Edit3->text(), "dvb_sp.out");
    // The HOMO number comes from the alpha levels, so it is 35 here.
    EXPECT_EQ(beta->ScrollBar1->value(), 35);
    EXPECT_EQ(beta->Edit2->toolTip(), "HOMO: #35");
    EXPECT_TRUE(beta->Button4->isEnabled());
    EXPECT_EQ(ws().mol.MaxAtmNum, 20);
    // The load also records the folder of the output as the current Gaussian folder.
    EXPECT_EQ(ws().settings.CurrDirGaussian, ExtractFilePath(out));
}

}  // namespace
}  // namespace vexel
