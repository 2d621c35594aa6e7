// The ELG result windows through the menu "ELG": the comparison fills its grid, the local DOS
// draws its sticks, the local normal modes open in the normal-mode viewer; each item is disabled
// while its window is open.
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "elg/ui/ElgResultWindows.h"
#include "results/ui/NormalModeViewerWindow.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class ElgResultWindows : public StartedMainWindow {};

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ElgResultWindows, TheComparisonFillsTwoRows) {
    VEXEL_REQUIRE_REAL_OUTPUT(mp2, "gamess-us-2017/water_mp2.out");
    VEXEL_REQUIRE_REAL_OUTPUT(ccd, "gamess-us-2017/water_ccd.out");
    const std::string both = WriteTempFile("water_mp2_ccd.out", Bytes(mp2) + Bytes(ccd));
    ASSERT_TRUE(ItemEnabled("CompareELGConvOutput1"));
    Item("CompareELGConvOutput1")->trigger();
    TForm174* w = Window<TForm174>("Form174");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Compare ELG / Conv Output");
    EXPECT_FALSE(ItemEnabled("CompareELGConvOutput1"));
    EXPECT_EQ(w->StringGrid1->rowCount(), 101);
    EXPECT_EQ(w->StringGrid1->columnWidth(5), 140);
    prompts.AnswerOpen(OwnFixture("elg/elg-steps.out"));
    w->Button1->click();
    prompts.AnswerOpen(both);
    w->Button2->click();
    ASSERT_TRUE(w->Button3->isEnabled());
    w->Button3->click();
    ASSERT_EQ(w->StringGrid1->rowCount(), 3);
    EXPECT_EQ(w->StringGrid1->item(0, 0)->text().toStdString(), " STEPS");
    EXPECT_EQ(w->StringGrid1->item(2, 2)->text().toStdString(), "     -76.0191614048");
    EXPECT_EQ(w->StringGrid1->item(2, 4)->text().toStdString(), "9");
    w->Button4->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm174>("Form174"), nullptr);
    EXPECT_TRUE(ItemEnabled("CompareELGConvOutput1"));
}

unsigned Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

TEST_F(ElgResultWindows, TheLocalDosDrawsItsSticks) {
    Item("VisualizeLocalDOS1")->trigger();
    TForm179* w = Window<TForm179>("Form179");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("VisualizeLocalDOS1"));
    EXPECT_TRUE(ws().elgUnits.LocalDosOpen);
    prompts.AnswerOpen(OwnFixture("elg/water-chain.ldos"));
    w->Button1->click();
    ASSERT_TRUE(w->ScrollBar2->isEnabled());
    EXPECT_EQ(w->ScrollBar2->maximum(), 7);
    w->ScrollBar1->setValue(100);  // sticks of 100 pixels a unit
    w->ScrollBar2->setValue(3);
    const QImage img = w->PaintBox1->grab().toImage();
    EXPECT_EQ(Pixel(img, 10, 200), 0x000000u);   // the vertical axis
    EXPECT_EQ(Pixel(img, 500, 455), 0x000000u);  // the horizontal axis
    EXPECT_EQ(Pixel(img, 115, 458), 0x000000u);  // the tick of point 100
    EXPECT_EQ(Pixel(img, 18, 100), 0xFF00FFu);   // the cursor at point 3
    // Point 0: 0.486 rises 49 pixels in green; point 6: -0.384 rises 38 pixels in black.
    EXPECT_EQ(Pixel(img, 15, 445), 0x008000u);
    EXPECT_EQ(Pixel(img, 15, 402), 0x008000u);
    EXPECT_EQ(Pixel(img, 15, 401), 0xFFFFFFu);
    EXPECT_EQ(Pixel(img, 21, 440), 0x000000u);
    EXPECT_EQ(Pixel(img, 21, 400), 0xFFFFFFu);
    // A load that read a unit table (as an ELG output's does) enables "Sum of Units".
    QCheckBox* units = w->findChild<QCheckBox*>("CheckBox3");
    ASSERT_NE(units, nullptr);
    EXPECT_FALSE(units->isEnabled());
    ws().elgUnits.SumOfUnitsEnabled = true;
    form->CommandLineWakeUp(OwnFixture("elg/four-waters.pdb"));
    PumpEvents();
    EXPECT_TRUE(units->isEnabled());
    w->close();
    ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("VisualizeLocalDOS1"));
    EXPECT_FALSE(ws().elgUnits.LocalDosOpen);
}

// The whole road: a GAMESS output whose unit table the loader reads while the window is open
// enables "Sum of Units"; an output without the table keeps it as it was.
TEST_F(ElgResultWindows, AnOutputWithUnitsLoadedWhileTheLocalDosIsOpenEnablesSumOfUnits) {
    VEXEL_REQUIRE_REAL_OUTPUT(water, "gamess-us-2017/water_mp2.out");
    const std::string units = WriteTempFile("water_units.out", Bytes(water) +
                                                                   "\n TOTAL UNITS: (# OF ATOMS)\n"
                                                                   "             UNIT     1    -2\n"
                                                                   "             UNIT     3    -3\n\n");
    Item("VisualizeLocalDOS1")->trigger();
    TForm179* w = Window<TForm179>("Form179");
    ASSERT_NE(w, nullptr);
    QCheckBox* sum = w->findChild<QCheckBox*>("CheckBox3");
    ASSERT_NE(sum, nullptr);
    form->CommandLineWakeUp(water);
    PumpEvents();
    ASSERT_EQ(ws().mol.MaxAtmNum, 3);
    EXPECT_FALSE(sum->isEnabled());
    form->CommandLineWakeUp(units);
    PumpEvents();
    ASSERT_EQ(ws().mol.MaxAtmNum, 3);
    EXPECT_EQ(ws().elgUnits.ElgUnitCount, 2);
    EXPECT_EQ(ws().elgUnits.ElgUnitList, (std::vector<std::vector<int>>{{0, 1}, {2}}));
    EXPECT_TRUE(sum->isEnabled());
    w->close();
    ProcessDeletes();
}

TEST_F(ElgResultWindows, LocalModesOpenInTheNormalModeViewer) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/nh3_ts_ir.out");
    Item("VisualizeLocalVib1")->trigger();
    TForm180* w = Window<TForm180>("Form180");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("VisualizeLocalVib1"));
    prompts.AnswerOpen(out);
    w->Button1->click();
    ASSERT_EQ(ws().mol.MaxAtmNum, 4);
    ASSERT_TRUE(ItemEnabled("NormalModeViewer1"));
    Item("NormalModeViewer1")->trigger();
    PumpEvents();
    TForm21* viewer = Window<TForm21>("Form21");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->ScrollBar1->maximum(), 12);
    EXPECT_EQ(viewer->Edit3->text().toStdString(), "825.18");
    // A second load closes the viewer that shows the old modes.
    prompts.AnswerOpen(out);
    w->Button1->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm21>("Form21"), nullptr);
    w->close();
    ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("VisualizeLocalVib1"));
}

}  // namespace
}  // namespace vexel::test
