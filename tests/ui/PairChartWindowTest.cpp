// The partition- and fluctuation-analysis charts as windows, from small outputs in GAMESS
// layout loaded through the menu: the chart's bar in pixels, the map's cells, the coloured
// segment model, the family's editor, the capture giving "Save As Graphics" back, and no FA
// chart for a dimer block without fragments.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/ui/MainForm.h"
#include "app/ui/ScreenshotCaptureWindow.h"
#include "fmo/FmoChartColors.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "fmo/ui/ExtractedMapWindow.h"
#include "fmo/ui/LevelsEditorWindow.h"
#include "fmo/ui/MonomerChartWindow.h"
#include "fmo/ui/PairChartWindow.h"
#include "fmo/ui/PairMapWindow.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "tests/fmo/FixedColumns.h"
#include "tests/fmo/FmoReaderWorld.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

constexpr const char* kPairInput =
    " $contrl runtyp=energy $end\n"
    " $fmo\n"
    "      nfrag=2\n"
    "      indat(1)= 0\n"
    "                1     -2      0\n"
    "                3      0\n"
    " $end\n"
    " $fmoxyz\n"
    "      1      C     0.00000000   0.00000000   0.00000000\n"
    "      2      C     1.50000000   0.00000000   0.00000000\n"
    "      3      O     2.70000000   0.00000000   0.00000000\n"
    " $end\n";

// Two segments (atoms 1-2 and 3), one pair: R 1.5 A, EES -3, EDI -0.5, Ees 0.25, Enones
// 0.125, E -3.125 kcal/mol.
std::string PartitionBlock() {
    std::string t = " Partition analysis for FMO2-DFTB\n\n";
    std::string count;
    test::Put(count, 1, 21, "Number of segments");
    test::Put(count, 22, 30, "2");
    t += count + "\n  Atom Name Segment Seg name\n";
    const int segs[] = {1, 1, 2};
    for (int a = 0; a < 3; ++a) {
        std::string row;
        test::Put(row, 1, 6, IntToStr(a + 1));
        test::Put(row, 7, 12, "C");
        test::Put(row, 16, 22, IntToStr(segs[a]));
        t += row + "\n";
    }
    t += "\n   Seg Name  NAT Qsolute qsolvent\n ---\n";
    t += "    1    GLY001    2   0.0  0.0\n    2    ALA002    1   0.0  0.0\n\n";
    t += " solute dipole (x,y,z)\n ---\n 1 0 0 0\n 2 0 0 0\n\n";
    t += " Segment pair properties\n\n head\n ---\n";
    std::string pair;
    test::Put(pair, 2, 9, "2");
    test::Put(pair, 10, 17, "1");
    test::Put(pair, 19, 25, "1.50");
    test::Put(pair, 26, 32, "0.90");
    test::Put(pair, 33, 41, "-3.000");
    test::Put(pair, 42, 50, "-0.500");
    test::Put(pair, 51, 59, "0.250");
    test::Put(pair, 60, 68, "0.125");
    test::Put(pair, 69, 77, "-3.125");
    return t + pair + "\n\n";
}

std::string FluctuationBlock(int fragments) {
    std::string t = " Fragment statistics\n\n head\n ---\n";
    for (int k = 1; k <= fragments; ++k) {
        std::string row;
        test::Put(row, 1, 7, IntToStr(k));
        row += "  FRAG   ";
        test::Put(row, 17, 19, "3");
        test::Put(row, 20, 80, "0.0");
        t += row + "\n";
    }
    t += "\n Dimer potential energies in MD:\n ---\n";
    std::string row;
    test::Put(row, 2, 8, "2");
    test::Put(row, 9, 15, "1");
    test::Put(row, 16, 31, "-0.0159360");  // -10.0000 kcal/mol
    test::Put(row, 32, 47, "0.0");
    return t + row + "\n\n";
}

class PairChartWindows : public test::MainWindowFixture {
protected:
    void Load(const std::string& name, const std::string& body) {
        test::WriteTempFile(name + ".inp", kPairInput);
        Open(test::WriteTempFile(name + ".out", test::FmoOutput(body)));
    }
    void Open(const std::string& output) {
        prompts.AnswerOpen(output);
        Item("LoadFMOoutputout1")->trigger();
        test::PumpEvents();
    }
};

QRgb ChartPixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST_F(PairChartWindows, PartitionChartMapAndSegmentModelFollowTheHandChosenPair) {
    Start();
    Load("pa", PartitionBlock());
    auto* chart = Window<PairChartWindow>("Form159");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle().toStdString(), "PA (Partition Analysis) of pa.out : Segment #1 : GLY001");
    // The reference segment's slider and box in their frame.
    auto* reference = chart->findChild<QGroupBox*>("GroupBox1");
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(chart->ScrollBar1->parentWidget(), reference);
    EXPECT_EQ(chart->Edit1->parentWidget(), reference);
    EXPECT_EQ(chart->ValueBox[0]->text().toStdString(), "0");
    chart->ScrollBar4->setValue(2);
    EXPECT_EQ(chart->ValueBox[0]->text().toStdString(), "-3.125");
    EXPECT_EQ(chart->Edit10->text().toStdString(), "1.5");
    EXPECT_FALSE(chart->Button3->isEnabled());  // PA "Save As PDB" stays disabled
    // Magnification 10: E = -3.125 is a 31-pixel bar below the zero line in column 2.
    chart->ScrollBar3->setValue(10);
    const QImage bars = chart->Grab();
    const QRgb negative = RgbOfTColor(ws().fmoChartColors.PA_clM[1]);
    EXPECT_EQ(ChartPixel(bars, 65, 200 + 15), negative);
    EXPECT_NE(ChartPixel(bars, 65, 200 + 40), negative);
    EXPECT_NE(ChartPixel(bars, 55, 215), negative);  // the reference itself has no column

    // Synchronisation by segment: the viewer's membership marks the segment's atoms.
    std::vector<std::pair<int, int>> followed;
    ws().fmoResultWindows.AcceptSegmentSync = [](int segments) { return segments == 2; };
    ws().fmoResultWindows.SyncLocalStructureViewer = [&](int viewer, int n) { followed.push_back({viewer, n}); };
    chart->CheckBox10->setChecked(true);
    EXPECT_TRUE(ws().fmoResultWindows.SyncWithLocalStructure);
    EXPECT_EQ(ws().session.SegMem[0], (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(ws().session.SegMem[1], (std::vector<int>{0, 0, 1}));
    chart->ScrollBar1->setValue(2);
    EXPECT_EQ(ws().session.SegMem[0], (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(followed.back(), (std::pair<int, int>{1, 2}));
    chart->CheckBox10->setChecked(false);
    chart->ScrollBar1->setValue(1);

    chart->CheckBox14->setChecked(true);
    PairMapWindow* map = chart->map();
    ASSERT_TRUE(map && map->isVisible());
    EXPECT_EQ(map->windowTitle().toStdString(), "2D Map of FMO Partition Analysis");
    EXPECT_EQ(map->PaintBox1->width(), 2 * map->map.ps);
    ASSERT_NE(map->levelsEditor(), nullptr);
    EXPECT_EQ(map->levelsEditor()->Label11->text().toStdString(), "E = EES + EDI + (Esolv=Ees + Enones)");
    // The map's cell of the pair: -3.125 against the default Tot levels is level M2 (green).
    QImage cells(map->PaintBox1->size(), QImage::Format_RGB32);
    map->PaintBox1->render(&cells);
    const int ps = map->map.ps;
    EXPECT_EQ(ChartPixel(cells, ps + 1, 1), 0x64BE00u);

    // The segment model: each atom takes its segment's colour.
    map->CheckBox9->setChecked(true);
    EXPECT_TRUE(ws().session.ColoredFragmentModel);
    EXPECT_EQ(ws().session.AtomFragIndex, (std::vector<int>{1, 1, 2}));
    map->PaintBox1->render(&cells);
    ASSERT_EQ(ws().session.FragColor.size(), 2u);
    EXPECT_NEAR(ws().session.FragColor[1][0], 100 / 255.0f, 1e-3);  // the pair's level colour

    // The partially extracted map: the same cell, its own window.
    map->CheckBox8->setChecked(true);
    TForm127* extracted = map->extractedMap();
    ASSERT_TRUE(extracted && extracted->isVisible());
    EXPECT_EQ(extracted->windowTitle().toStdString(), "Partially Extracted 2D Map of FMO Partition Analysiis");
    const QImage picture = extracted->Picture();
    const int eps = map->extracted.ps;
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(ChartPixel(picture, eps + 1, 1), 0x64BE00u);
    extracted->close();
    EXPECT_FALSE(map->CheckBox8->isChecked());

    // "Interfragment Distance": the editor edits the R levels. Against the default levels 10 .. 1
    // the map classifies R,A 1.5 (level -4), the extracted map R,rel 0.9 (level -5).
    map->CheckBox2->setChecked(true);
    EXPECT_EQ(map->levelsEditor()->Label11->text().toStdString(), "Interfragment Distance");
    map->PaintBox1->render(&cells);
    EXPECT_EQ(ChartPixel(cells, ps + 1, 1), 0x0000FFu);
    EXPECT_EQ(ChartPixel(extracted->Picture(), eps + 1, 1), 0x000078u);
    chart->close();
    test::ProcessDeletes();
    EXPECT_FALSE(ws().session.ColoredFragmentModel);
    EXPECT_FALSE(ws().fmoResults.Form159IsOpen);
}

// Relative levels and no term box ticked on the chart: the map and its partially extracted map
// draw the separated pair white and leave the diagonal (R 0) on the silver background.
TEST_F(PairChartWindows, WithoutATermThePartitionMapsKeepTheDiagonalSilver) {
    Start();
    Load("pa", PartitionBlock());
    auto* chart = Window<PairChartWindow>("Form159");
    ASSERT_NE(chart, nullptr);
    chart->CheckBox14->setChecked(true);
    PairMapWindow* map = chart->map();
    ASSERT_TRUE(map && map->isVisible());
    map->CheckBox8->setChecked(true);
    TForm127* extracted = map->extractedMap();
    ASSERT_TRUE(extracted && extracted->isVisible());
    map->CheckBox7->setChecked(false);
    chart->TermBox[0]->setChecked(false);
    for (QCheckBox* box : chart->TermBox) ASSERT_FALSE(box->isChecked());
    QImage cells(map->PaintBox1->size(), QImage::Format_RGB32);
    map->PaintBox1->render(&cells);
    const QImage picture = extracted->Picture();
    ASSERT_FALSE(picture.isNull());
    const int ps = map->map.ps, eps = map->extracted.ps;
    // Cell (column 2, row 1) is the pair; (1, 1) and (2, 2) are the diagonal.
    EXPECT_EQ(ChartPixel(cells, ps + 1, 1), 0xFFFFFFu);
    EXPECT_EQ(ChartPixel(cells, 1, 1), 0xC0C0C0u);
    EXPECT_EQ(ChartPixel(cells, ps + 1, ps + 1), 0xC0C0C0u);
    EXPECT_EQ(ChartPixel(picture, eps + 1, 1), 0xFFFFFFu);
    EXPECT_EQ(ChartPixel(picture, eps + 1, eps + 1), 0xC0C0C0u);
    chart->close();
    test::ProcessDeletes();
}

// A new chart takes its colours from "FMOColumnChart.ini" as the file stands when it opens: a
// colour applied only for the chart before is gone, an edit of the file is seen by the chart and
// its map, and "Cancel" goes back to what this chart read.
TEST_F(PairChartWindows, EachPartitionChartReadsTheColourFileWhenItOpens) {
    Start();
    Load("pa", PartitionBlock());
    auto* chart = Window<PairChartWindow>("Form159");
    ASSERT_NE(chart, nullptr);
    FmoChartColors& colors = ws().fmoChartColors;
    // The file has no Color9: the PA chart's own default, not the PIEDA chart's.
    EXPECT_EQ(colors.clP[9], TColorOf(255, 204, 255));
    EXPECT_EQ(colors.clM[9], TColorOf(204, 204, 255));
    auto* dialog = form->findChild<TForm117*>();
    ASSERT_NE(dialog, nullptr);
    auto mix = [dialog](int r, int g, int b) {
        dialog->ScrollBar1->setValue(r);
        dialog->ScrollBar2->setValue(g);
        dialog->ScrollBar3->setValue(b);
    };
    chart->PanelClick(0, false);  // "PA_1M"
    ASSERT_EQ(dialog->curr, "PA_1M");
    mix(12, 34, 56);
    dialog->Button1->click();  // "Temporarily Apply"
    EXPECT_EQ(colors.PA_clM[1], TColorOf(12, 34, 56));
    dialog->Open("2D Map Color", "Level -2", "LM2");
    mix(12, 34, 56);
    dialog->Button1->click();
    EXPECT_EQ(colors.Levels[8], TColorOf(12, 34, 56));
    chart->close();
    test::ProcessDeletes();

    // Another program edits the file between the two charts.
    TIniFile edited(ws().ini.FMOColumnChartIni->FileName());
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
             {"PA_cl1P_R", 1}, {"PA_cl1P_G", 2}, {"PA_cl1P_B", 3}})
        edited.WriteInteger("PA_Color1", key, value);
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
             {"clLM2_R", 4}, {"clLM2_G", 5}, {"clLM2_B", 6}})
        edited.WriteInteger("LM2", key, value);
    Load("pa2", PartitionBlock());
    chart = Window<PairChartWindow>("Form159");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(colors.PA_clM[1], TColorOf(0, 0, 255));  // the applied colour stayed with its chart
    EXPECT_EQ(colors.PA_clP[1], TColorOf(1, 2, 3));
    EXPECT_NE(chart->ColorPanel[0]->styleSheet().indexOf("#010203"), -1);
    chart->ScrollBar4->setValue(2);
    chart->ScrollBar3->setValue(10);
    EXPECT_EQ(ChartPixel(chart->Grab(), 65, 200 + 15), 0x0000FFu);  // E = -3.125 in the default blue
    // The map's cell of the pair is level M2, in the edited colour.
    chart->CheckBox14->setChecked(true);
    PairMapWindow* map = chart->map();
    ASSERT_NE(map, nullptr);
    QImage cells(map->PaintBox1->size(), QImage::Format_RGB32);
    map->PaintBox1->render(&cells);
    EXPECT_EQ(ChartPixel(cells, map->map.ps + 1, 1), 0x040506u);
    // "Cancel" returns to the colours this chart read, not to those of program start.
    dialog->Open("2D Map Color", "Level -2", "LM2");
    mix(9, 9, 9);
    dialog->Button1->click();
    dialog->Button2->click();
    EXPECT_EQ(colors.Levels[8], TColorOf(4, 5, 6));
    chart->close();
    test::ProcessDeletes();
}

TEST_F(PairChartWindows, FluctuationCaptureGivesSaveAsGraphicsBackWhenTheCaptureCloses) {
    Start();
    Load("md", FluctuationBlock(2));
    auto* chart = Window<PairChartWindow>("Form175");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->findChild<QGroupBox*>("GroupBox1"), nullptr);  // the fluctuation chart has no frame there
    EXPECT_EQ(chart->windowTitle().toStdString(), "FA (Fluctuation Analysis) of md.out : Fragment #1 :   FRAG   ");
    EXPECT_EQ(chart->TermBox[0]->text().toStdString(), "PIE (= E0 + <DE>)");
    // FA fragments are looked up as segments: with no segments the synchronisation is refused.
    ws().fmoResultWindows.AcceptSegmentSync = [](int) { return true; };
    ws().session.PA_SegMembers.clear();
    chart->CheckBox10->setChecked(true);
    EXPECT_FALSE(ws().fmoResultWindows.SyncWithLocalStructure);
    EXPECT_FALSE(chart->CheckBox10->isChecked());
    chart->Button1->click();
    EXPECT_TRUE(ws().session.PAFACaptureMode);
    EXPECT_FALSE(chart->Button1->isEnabled());
    auto* capture = form->findChild<TForm47*>();
    ASSERT_NE(capture, nullptr);
    // One picture per reference fragment, stepped through the chart's slider.
    const std::string folder = test::TempDir() + "/fa-frames";
    capture->Edit1->setText(QString::fromStdString(folder));
    capture->Button1Click();
    EXPECT_TRUE(FileExists(folder + "/1.png"));
    EXPECT_TRUE(FileExists(folder + "/2.png"));
    EXPECT_FALSE(FileExists(folder + "/3.png"));
    EXPECT_EQ(chart->chart().RefFrag, 1);
    capture->close();
    test::ProcessDeletes();
    EXPECT_FALSE(ws().session.PAFACaptureMode);
    EXPECT_TRUE(chart->Button1->isEnabled());
    chart->close();
    test::ProcessDeletes();
}

// three_atoms_fa3.out: the pair 1-3 has its <DE> printed as asterisks. It stays out of the
// maxima and the stacked column, so the stacked "Normalize" scales to the pair 1-2 (E0 -9
// kcal/mol); the maxima go to the Worksheet, the value boxes are fixed point but after the
// "to" box, and the map and editor follow the stacked switch.
TEST_F(PairChartWindows, AnUnreadableDeltaELeavesItsPairOutOfTheFluctuationChartsScale) {
    Start();
    Open(test::OwnFixture("fmo/three_atoms_fa3.out"));
    auto* chart = Window<PairChartWindow>("Form175");
    ASSERT_NE(chart, nullptr);
    const FmoResultSet& r = ws().fmoResults;
    ASSERT_EQ(r.FA_NumFrag, 3);
    ASSERT_DOUBLE_EQ(r.FA_DE[0][2], -10000.0);
    const double e0 = r.FA_E0[0][1];  // -0.0143424 hartree
    EXPECT_TRUE(ws().log.Contains("MaxPIE : " + FloatToStr(-e0)));
    EXPECT_TRUE(ws().log.Contains("MaxE0 : " + FloatToStr(-r.FA_E0[0][2])));
    EXPECT_TRUE(ws().log.Contains("MaxDE : 0"));
    EXPECT_EQ(chart->ValueBox[0]->text().toStdString(), "0.00000000");
    chart->ScrollBar4->setValue(3);
    EXPECT_EQ(chart->ValueBox[2]->text().toStdString(), "-10000.00000000");
    ASSERT_TRUE(ChooseListItem(chart->ComboBox2, "3"));  // the "to" box writes plain decimals
    EXPECT_EQ(chart->ValueBox[0]->text().toStdString(), "0");
    chart->ScrollBar4->setValue(3);  // a slider writes them fixed again
    EXPECT_EQ(chart->ValueBox[2]->text().toStdString(), "-10000.00000000");
    ASSERT_TRUE(ChooseListItem(chart->ComboBox2, "3"));
    ASSERT_TRUE(ChooseListItem(chart->ComboBox1, "1"));  // and so does the "from" box
    EXPECT_EQ(chart->ValueBox[0]->text().toStdString(), "0.00000000");

    chart->CheckBox14->setChecked(true);  // the map shown
    chart->CheckBox11->setChecked(true);
    chart->Button2->click();
    EXPECT_DOUBLE_EQ(chart->chart().MaxStackCol, -e0);
    EXPECT_EQ(chart->ScrollBar3->value(), 22);  // floor(200 / 9.0)
    PairMapWindow* map = chart->map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Label1->text().toStdString(), "<DE>");
    ASSERT_NE(map->levelsEditor(), nullptr);
    EXPECT_EQ(map->levelsEditor()->Label11->text().toStdString(), "<DE>");
    EXPECT_TRUE(map->levelsEditor()->Button1->isEnabled());
    chart->CheckBox11->setChecked(false);
    EXPECT_EQ(map->Label1->text().toStdString(), "PIE = E0 + <DE>");
    chart->close();
    test::ProcessDeletes();
}

// The FA chart opens with "Save As PDB" disabled although PIE is checked: the button waits for
// a term box to become checked (an uncheck is no choice), then exports that term's row of the
// reference fragment. three_atoms_charts.out: FA pair 1-2 PIE -10 kcal/mol at R 1.50; fragment
// 1 holds atoms 1 and 2 (the reference: 0.000), fragment 2 the oxygen.
TEST_F(PairChartWindows, FluctuationSaveAsPdbWaitsForACheckedTermThenWritesIt) {
    Start();
    Open(test::OwnFixture("fmo/three_atoms_charts.out"));
    auto* chart = Window<PairChartWindow>("Form175");
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->TermBox[0]->isChecked());
    EXPECT_FALSE(chart->Button3->isEnabled());
    chart->TermBox[0]->click();
    EXPECT_FALSE(chart->Button3->isEnabled());
    chart->TermBox[0]->click();
    EXPECT_TRUE(chart->Button3->isEnabled());

    const std::string pdb = test::TempDir() + "/fa.pdb";
    prompts.AnswerSave(pdb);
    chart->Button3->click();
    const FileDialogOptions& asked = prompts.History().back().Options;
    EXPECT_EQ(asked.Title, "Save As PDB");
    EXPECT_EQ(asked.FileName, "three_atoms_charts_Ref1_Etot");
    EXPECT_TRUE(chart->Button3->isEnabled());  // given back after the export
    EXPECT_EQ(ReadFileBytes(pdb),
              "REMARK  99 \r\n"
              "REMARK  99 FMO interaction embedded PDB\r\n"
              "REMARK  99 created by " + std::string(ProgramVersion) + "\r\n"
              "REMARK  99 Pair Interactions : at cols 61-68 in F8.3\r\n"
              "REMARK  99 Reference Fragment : 1\r\n"
              "REMARK  99 cols 18-20 : Fragment Name\r\n"
              "REMARK  99 cols 23-26 : Fragment Number\r\n"
              "REMARK  99 cols 57-58 : Reference Fragment\r\n"
              "HETATM    1  C   AAA     1       0.000   0.000   0.000  1      0.000\r\n"
              "HETATM    2  C   AAA     1       1.500   0.000   0.000  1      0.000\r\n"
              "HETATM    3  O   BBB     2       2.700   0.000   0.000  1    -10.000\r\n"
              "CONECT    1    2\r\n"
              "CONECT    2    1    3\r\n"
              "CONECT    3    2\r\n"
              "END\r\n");
    chart->close();
    test::ProcessDeletes();
}

// The PA and FA maps have the PIEDA map's legend, threshold band, crossed cursor boxes, level
// panels and reference colour; of their charts' sliders only the PA cursor box moves the map's
// column. three_atoms_charts.out: PA pair 1-2 E -3.125 (level -2), FA pair 1-2 PIE -10 (level -5).
TEST_F(PairChartWindows, ThePartitionAndFluctuationMapsCarryTheLegendBandAndReferenceColour) {
    Start();
    Open(test::OwnFixture("fmo/three_atoms_charts.out"));
    auto* dialog = form->findChild<TForm117*>();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* chart;
        bool columnFollows;
        QRgb cell;
        int reference;
    };
    for (const Case& k : std::vector<Case>{{"Form159", true, 0x64BE00u, 200}, {"Form175", false, 0x000078u, 100}}) {
        SCOPED_TRACE(k.chart);
        auto* chart = Window<PairChartWindow>(k.chart);
        ASSERT_NE(chart, nullptr);
        chart->CheckBox14->setChecked(true);
        PairMapWindow* map = chart->map();
        ASSERT_TRUE(map && map->isVisible());
        EXPECT_EQ(map->Label17->text().toStdString(), "kcal/mol");
        EXPECT_EQ(map->LegendLabel[0]->text().toStdString(), "    10.000");
        EXPECT_EQ(map->LegendLabel[12]->text().toStdString(), "   -10.000");
        chart->ScrollBar4->setValue(2);
        EXPECT_EQ(map->Edit2->text().toStdString(), k.columnFollows ? "2" : "1");
        chart->ScrollBar1->setValue(2);
        EXPECT_EQ(map->Edit3->text().toStdString(), "1");  // no reference slider moves the row
        chart->ScrollBar1->setValue(1);
        const int ps = map->map.ps;
        auto cells = [map] {
            QImage img(map->PaintBox1->size(), QImage::Format_RGB32);
            map->PaintBox1->render(&img);
            return img;
        };
        auto black = [](const QImage& img) {
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (ChartPixel(img, x, y) == 0) return true;
            return false;
        };
        EXPECT_EQ(ChartPixel(cells(), ps + 1, 1), k.cell);
        EXPECT_TRUE(black(cells()));  // the crossed cursor boxes
        map->CheckBox1->setChecked(false);
        EXPECT_FALSE(black(cells()));
        // The band -20 .. 0 on the scale 1/1 greys the pair.
        map->CheckBox6->setChecked(true);
        ASSERT_TRUE(ChooseListItem(map->ComboBox1, "1/1"));
        map->ScrollBar3->setValue(20);
        EXPECT_EQ(map->Edit8->text().toStdString(), "-20");
        EXPECT_EQ(ChartPixel(cells(), ps + 1, 1), 0xC0C0C0u);
        map->CheckBox6->setChecked(false);
        EXPECT_EQ(ChartPixel(cells(), ps + 1, 1), k.cell);
        // A level panel opens the shared colour dialog on its level.
        map->LevelPanel[8]->click();
        EXPECT_EQ(dialog->windowTitle().toStdString(), "2D Map Color");
        EXPECT_EQ(dialog->Label1->text().toStdString(), "Level -2");
        EXPECT_EQ(dialog->curr, "LM2");
        dialog->Button2->click();
        map->ScrollBar4->setValue(k.reference);
        EXPECT_EQ(map->Edit9->text().toStdString(), QString::number(k.reference).toStdString());
        map->ScrollBar7->setValue(40);
        EXPECT_FLOAT_EQ(ws().globals.TransparentColor[3], 0.4f);
    }
    // Released with their charts, the maps write their places and the reference colour of the
    // map released last.
    Window<PairChartWindow>("Form159")->close();
    test::ProcessDeletes();
    EXPECT_EQ(ws().ini.FMOColumnChartIni->ReadInteger("RefFragColor", "rf_R", 0), 200);
    Window<PairChartWindow>("Form175")->close();
    test::ProcessDeletes();
    EXPECT_EQ(ws().ini.FMOColumnChartIni->ReadInteger("RefFragColor", "rf_R", 0), 100);
    EXPECT_GT(ws().ini.WinPosIni->ReadInteger("Form160", "F160_W", 0), 0);
    EXPECT_GT(ws().ini.WinPosIni->ReadInteger("Form176", "F176_H", 0), 0);
}

TEST_F(PairChartWindows, ADimerBlockWithoutFragmentsOpensNoFluctuationChart) {
    Start();
    Load("empty", FluctuationBlock(0));
    EXPECT_EQ(Window<PairChartWindow>("Form175"), nullptr);
    EXPECT_FALSE(ws().fmoResults.Form175IsOpen);
    EXPECT_TRUE(ItemEnabled("LoadFMOoutputout1"));
}

TEST_F(PairChartWindows, MonomerChartDrawsItsSeriesAndIgnoresTypedTextOutsideTheFragments) {
    Start();
    FmoResultSet& r = ws().fmoResults;
    r.PIEDA_NumFrag = 3;
    r.PIEDA_FragName = {"A", "B", "C"};
    for (std::vector<double>* v : {&r.Mono_Surf_Cav, &r.Mono_Disp_Rep, &r.Mono_Surf_Es, &r.Mono_Cover, &r.Mono_Q_Cav,
                                   &r.Mono_Eps_Eff, &r.Mono_Ges, &r.Mono_Gcav, &r.Mono_Gdisp, &r.Mono_Grep, &r.Mono_Gsol})
        v->assign(3, 0.0);
    r.Mono_Surf_Cav = {100.0, 50.0, 25.0};
    auto* w = new TForm142(*form, nullptr, form.get());
    w->show();
    test::PumpEvents();
    EXPECT_EQ(w->ValueBox[0]->text().toStdString(), "100");
    EXPECT_EQ(w->chart().BarHeight, 2);  // auto-normalised: floor(200 / 100)
    const QImage img = w->Grab();
    const QRgb positive = RgbOfTColor(ws().fmoChartColors.sclP[1]);
    EXPECT_EQ(ChartPixel(img, 55, 200 - 150), positive);  // 100 at 2 pixels: 200 high
    EXPECT_EQ(ChartPixel(img, 65, 200 - 50), positive);
    w->ComboBox1->setEditText("9");
    EXPECT_EQ(w->chart().FromF, 0);
    w->ComboBox1->setEditText("3");
    EXPECT_EQ(w->chart().FromF, 2);
    EXPECT_EQ(w->chart().ToF, 2);
    w->close();
    test::ProcessDeletes();
}

}  // namespace
}  // namespace vexel
