// The PIEDA 2-D map, its levels editor and its partially extracted map as windows: the cells
// rendered off-screen against the pair table of an independent tool, a pick, the coloured
// fragment model, the editor recolouring the map and its save surviving the next load, and
// the extracted map's picture.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "app/ui/MainForm.h"
#include "fmo/ui/ExtractedMapWindow.h"
#include "fmo/ui/LevelsEditorWindow.h"
#include "fmo/ui/MapCellImage.h"
#include "fmo/ui/PiedaChartWindow.h"
#include "fmo/ui/PiedaMapFamily.h"
#include "fmo/ui/PiedaMapWindow.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class PiedaMapWindow : public test::MainWindowFixture {
protected:
    // Queues the file name before triggering the menu item, since the open dialog takes its answer
    // during the trigger. Returns null if no chart window came up, so callers assert on it before
    // going on.
    TForm110* Load(const std::string& out) {
        prompts.AnswerOpen(out);
        Item("LoadFMOoutputout1")->trigger();
        return form->findChild<TForm110*>();
    }
    // Total pair energies by pair, from the independent tool's table.
    static std::map<std::pair<int, int>, double> Totals(const std::string& tsv) {
        std::map<std::pair<int, int>, double> t;
        std::ifstream in(tsv);
        std::string line;
        // The first line holds the column headings and is dropped.
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::vector<std::string> f;
            std::stringstream ss(line);
            std::string item;
            while (std::getline(ss, item, '\t')) f.push_back(Trim(item));
            // The energy is in the seventh column, so a shorter row, such as a blank line, is
            // skipped before f[6] is read.
            if (f.size() < 7) continue;
            // The table numbers fragments from one, the program's matrices from zero: fragments 3
            // and 1 become the key {2, 0}. A pair is stored only in the order the table gives it,
            // so a lookup may have to try both orders.
            t[{StrToInt(f[0]) - 1, StrToInt(f[2]) - 1}] = StrToFloat(f[6]);
        }
        return t;
    }
};

// Drops the alpha byte that pixel() returns, so that colours compare with plain 0xRRGGBB
// constants.
QRgb MapPixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// The default colour of a total pair energy's level (published defaults 10 .. -10 kcal/mol).
QRgb DefaultColour(double v) {
    // Ten bounds give thirteen slots: one beyond each end, five bands on either side of zero, and
    // zero itself. The outermost band and the slot beyond it share a colour, so 9 and 12 look
    // alike.
    const double L[10] = {10, 8, 6, 4, 2, -2, -4, -6, -8, -10};
    const QRgb rgb[13] = {0xBE002D, 0xBE002D, 0xFF00FF, 0xFF0000, 0xFFB400, 0xFFFFCD, 0xFFFFFF,
                          0xC8FFC8, 0x64BE00, 0x00BEFF, 0x0000FF, 0x000078, 0x000078};
    int k = 12;
    // The tests run from the top down and the first that holds wins, so a value equal to a bound
    // belongs to the band above it: 8 gives k = 1 and -2 gives k = 7. For -5, the bounds -2 and -4
    // fail and -6 holds, so k = 9, which is 0x00BEFF. Anything below -10 keeps the initial 12.
    if (v > L[0]) k = 0;
    else if (v >= L[1]) k = 1;
    else if (v >= L[2]) k = 2;
    else if (v >= L[3]) k = 3;
    else if (v >= L[4]) k = 4;
    else if (v > 0) k = 5;
    else if (v == 0) k = 6;
    else if (v >= L[5]) k = 7;
    else if (v >= L[6]) k = 8;
    else if (v >= L[7]) k = 9;
    else if (v >= L[8]) k = 10;
    else if (v >= L[9]) k = 11;
    return rgb[k];
}

TEST_F(PiedaMapWindow, CellsRenderedOffScreenTakeTheDefaultColourOfTheTablesLevel) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(tsv, "gamess-fmo-5.5/5awl-pieda.tsv");
    Start();
    TForm110* chart = Load(out);
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(chart->family(), nullptr);
    PiedaMapFamily& f = *chart->family();
    Workspace& ws = form->workspace();
    const auto totals = Totals(tsv);
    chart->CheckBox14->setChecked(true);
    TForm118* map = f.Form118;
    ASSERT_TRUE(map && map->isVisible());
    // The map is 18 cells a side and starts at 4 pixels a cell; the scroll bar sets the cell size,
    // so 10 makes it 180 pixels.
    EXPECT_EQ(map->PaintBox1->size(), QSize(18 * 4, 18 * 4));
    map->ScrollBar1->setValue(10);
    EXPECT_EQ(map->PaintBox1->size(), QSize(180, 180));
    // The image is exactly as large as the canvas, so cell (x, y) starts at pixel (10x, 10y).
    QImage img(180, 180, QImage::Format_RGB32);
    map->PaintBox1->render(&img);
    int checked = 0;
    for (const auto& [pair, v] : totals) {
        const auto [i, j] = pair;
        // A pair whose PIEDA_R is zero has no level colour and is expected in silver, whatever
        // energy the table lists for it.
        const bool separated = ws.fmoResults.PIEDA_R[i][j] > 0;
        // The table has a pair once but the map shows it on both sides of the diagonal, so both
        // cells are checked.
        for (const auto& [x, y] : {std::pair{i, j}, std::pair{j, i}}) {
            // Offset 4 lies well inside the 10-pixel cell, clear of the grid pixel at offset 9.
            const QRgb got = MapPixel(img, x * 10 + 4, y * 10 + 4);
            if (!separated) {
                EXPECT_EQ(got, 0xC0C0C0u) << i + 1 << "," << j + 1;
                continue;
            }
            // A value this close to a bound may fall on either side of it once the two programs
            // round differently, so it is left out. With 2.0003, for instance, the lower probe is
            // 1.9997, which is in the next band.
            if (DefaultColour(v + 6e-4) != DefaultColour(v - 6e-4)) continue;
            EXPECT_EQ(got, DefaultColour(v)) << i + 1 << "," << j + 1 << " " << v;
            ++checked;
        }
    }
    // Guards against a loop that passes because nearly every cell was skipped; only cells compared
    // with a level colour are counted.
    EXPECT_GT(checked, 100);
    // The grid pixel of each pitch stays silver; the legend follows the levels.
    EXPECT_EQ(MapPixel(img, 2 * 10 + 9, 0 * 10 + 4), 0xC0C0C0u);
    EXPECT_EQ(map->LegendLabel[0]->text().toStdString(), "    10.000");
    EXPECT_EQ(map->Label17->text().toStdString(), "kcal/mol");
    // A click picks the pair on the map and on the chart.
    map->PaintBox1MouseDown(5 * 10 + 3, 2 * 10 + 3);
    // The click at (53, 23) is in column 5, row 2 at 10 pixels a cell. The edit fields show these
    // counted from one, 6 and 3, while the chart keeps them counted from zero.
    EXPECT_EQ(map->Edit2->text().toStdString(), "6");
    EXPECT_EQ(map->Edit3->text().toStdString(), "3");
    EXPECT_EQ(chart->chart().RefFrag, 2);
    EXPECT_EQ(chart->chart().Cursor, 5);
    // The coloured fragment model: every atom in its fragment, each fragment coloured by its
    // interaction with the row fragment, the view redrawn once afterwards.
    int redraws = 0;
    // A counter takes the place of the view's paint hook, so redraw requests can be seen without a
    // real repaint. It is installed before the check box is ticked, or the redraw could be missed.
    ws.view.FormPaint = [&redraws] { ++redraws; };
    map->CheckBox9->setChecked(true);
    EXPECT_TRUE(ws.session.ColoredFragmentModel);
    EXPECT_EQ(ws.session.AtomFragIndex.size(), 190u);
    map->PaintBox1->render(&img);
    // Lets posted events arrive before the counter is read.
    QApplication::processEvents();
    EXPECT_GE(redraws, 1);
    const int frag = 0;  // fragment 1 with the row fragment 3
    // The row fragment has index 2 from the click above. The table may list the pair in either
    // order, and at() throws if it has neither.
    const double v = totals.count({2, frag}) ? totals.at({2, frag}) : totals.at({frag, 2});
    const QRgb want = DefaultColour(v);
    // The model keeps colour components as fractions of 1, so the 0 to 255 values are divided by
    // 255.
    EXPECT_FLOAT_EQ(ws.session.FragColor[frag][0], qRed(want) / 255.0f);
    EXPECT_FLOAT_EQ(ws.session.FragColor[frag][2], qBlue(want) / 255.0f);
    // Closing the map also turns the coloured model off and clears the chart's check box that
    // opened it.
    map->close();
    EXPECT_FALSE(ws.session.ColoredFragmentModel);
    EXPECT_FALSE(chart->CheckBox14->isChecked());
}

TEST_F(PiedaMapWindow, EditorRecoloursTheMapAndItsSaveReachesTheNextLoad) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    TForm110* chart = Load(out);
    ASSERT_NE(chart, nullptr);
    PiedaMapFamily& f = *chart->family();
    Workspace& ws = form->workspace();
    chart->CheckBox14->setChecked(true);
    TForm126* editor = f.Form126;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Label11->text().toStdString(), "Total Pair Interaction");
    // The sliders work in thousandths of a level, so 10000 stands for 10.
    EXPECT_EQ(editor->ScrollBar[0]->value(), 10000);
    // Solute-solvent edits its own levels, the ones the map uses.
    chart->TermBox[kGsol]->setChecked(true);
    // Ticking a term switches the slot being edited, so the next slider move must change the Gsol
    // levels and leave the Tot levels alone.
    EXPECT_EQ(f.editedSlot, kLvGsol);
    editor->ScrollBar[0]->setValue(9000);
    EXPECT_EQ(ws.fmoLevels[kLvGsol][0], 9);
    // Back to the total energy; the 9 set for Gsol stays in its own slot and is looked for in the
    // saved file below.
    chart->TermBox[kTot]->setChecked(true);
    // A slider moved onto its neighbour settles at once.
    editor->ScrollBar[1]->setValue(10000);
    // Levels must stay in descending order. Slider 1 was put on slider 0's 10000 and ends one step
    // above the next lower level, 6000, which gives 6.001.
    EXPECT_EQ(editor->ScrollBar[1]->value(), 6001);
    EXPECT_EQ(ws.fmoLevels[kLvTot][1], 6.001);
    EXPECT_EQ(f.Form118->LegendLabel[1]->text().toStdString(), "     6.001");
    editor->Edit[1]->setText("7.5");
    // Setting the text alone applies nothing; EditEnter does. Its argument counts from one, so 2
    // means Edit[1].
    editor->EditEnter(2);
    EXPECT_EQ(ws.fmoLevels[kLvTot][1], 7.5);
    EXPECT_EQ(f.Form118->LegendLabel[1]->text().toStdString(), "     7.500");
    editor->Button1Click();
    TIniFile saved(ws.ProgramDir + "FMO2DMap.ini");
    // The key numbers run against the array index for these upper levels: index 0 is saved as
    // number 5 and index 1 as number 4.
    EXPECT_EQ(saved.ReadString("Tot_Levels", "Tot_4", ""), "7.5");
    EXPECT_EQ(saved.ReadString("Gsol_Levels", "Gsol_5", ""), "9");
    // Closing hides the editor; the next load reads the saved levels.
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    chart->close();
    // Delivers the deferred deletions explicitly, so the old windows are really gone. Otherwise
    // the files they write on release might not exist yet, and the next Load could find the old
    // chart.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // The released windows wrote their places and the reference colour.
    TIniFile winPos(ws.ProgramDir + "WinPos.ini");
    EXPECT_TRUE(winPos.ValueExists("Form118", "F118_W"));
    EXPECT_TRUE(winPos.ValueExists("Form126", "F126_T"));
    EXPECT_TRUE(winPos.ValueExists("Form127", "F127_H"));
    EXPECT_EQ(TIniFile(ws.ProgramDir + "FMOColumnChart.ini").ReadInteger("RefFragColor", "rf_R", 0), 154);
    chart = Load(out);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(ws.fmoLevels[kLvTot][1], 7.5);
    EXPECT_EQ(chart->family()->Form126->ScrollBar[1]->value(), 7500);
}

// A level typed as no number changes nothing and reaches the exception handler's Worksheet line,
// as a failed conversion does everywhere; the map is not asked to repaint.
TEST_F(PiedaMapWindow, ALevelThatIsNoNumberIsReportedAndChangesNothing) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    TForm110* chart = Load(out);
    ASSERT_NE(chart, nullptr);
    Workspace& ws = form->workspace();
    TForm126* editor = chart->family()->Form126;
    ASSERT_NE(editor, nullptr);
    chart->TermBox[kTot]->setChecked(true);
    // The legend is taken before the bad input, to be compared afterwards.
    const std::string legend = chart->family()->Form118->LegendLabel[1]->text().toStdString();
    editor->Edit[1]->setText("1.2.3");
    editor->EditEnter(2);
    // The level and its slider keep 8 and 8000, while the field keeps the text as typed, so the
    // user can correct it.
    EXPECT_EQ(ws.fmoLevels[kLvTot][1], 8);
    EXPECT_EQ(editor->ScrollBar[1]->value(), 8000);
    EXPECT_EQ(editor->Edit[1]->text().toStdString(), "1.2.3");
    EXPECT_EQ(chart->family()->Form118->LegendLabel[1]->text().toStdString(), legend);
    ASSERT_FALSE(ws.log.Entries().empty());
    EXPECT_EQ(ws.log.Entries().back(), "### '1.2.3' is not a valid floating point value");
}

TEST_F(PiedaMapWindow, ExtractedMapSavesItsRectangleAsAPictureWithTheFormatsExtension) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    TForm110* chart = Load(out);
    ASSERT_NE(chart, nullptr);
    PiedaMapFamily& f = *chart->family();
    chart->CheckBox14->setChecked(true);
    f.Form118->CheckBox8->setChecked(true);
    TForm127* x = f.Form127;
    ASSERT_TRUE(x && x->isVisible());
    // The first two fields bound the columns and the last two the rows, both ends included: 3 to
    // 10 and 5 to 12 are 8 cells each way, or 80 pixels at 10 a cell. Setting the text in code
    // does not emit editingFinished, so the signal is raised by hand after each value.
    x->Range[0]->setCurrentText("3");
    x->Range[0]->lineEdit()->editingFinished();
    x->Range[1]->setCurrentText("10");
    x->Range[1]->lineEdit()->editingFinished();
    x->Range[2]->setCurrentText("5");
    x->Range[2]->lineEdit()->editingFinished();
    x->Range[3]->setCurrentText("12");
    x->Range[3]->lineEdit()->editingFinished();
    x->ScrollBar1->setValue(10);
    EXPECT_EQ(x->PaintBox1->size(), QSize(80, 80));
    const QImage picture = x->Picture();
    ASSERT_EQ(picture.size(), QSize(80, 80));
    // The top-left cell is the pair (3, 5); the map shows the same colour at (3, 5).
    QImage map(18 * 4, 18 * 4, QImage::Format_RGB32);
    f.Form118->PaintBox1->render(&map);
    // Fragments 3 and 5 have indices 2 and 4, so their cell starts at (8, 16) on the main map; one
    // pixel further in is inside it.
    EXPECT_EQ(MapPixel(picture, 4, 4), MapPixel(map, 2 * 4 + 1, 4 * 4 + 1));
    // The name is given without an extension, and the file is then looked for with ".png" added.
    const std::string path = form->workspace().ProgramDir + "part";
    prompts.AnswerSave(path);
    x->Button1Click();
    // The proposed name is made of the output file's name and the chosen column and row ranges.
    EXPECT_EQ(prompts.History().back().Options.FileName, "5awl-fmokit.out_C3-10_R5-12");
    const QImage back(QString::fromStdString(path + ".png"));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(80, 80));
    EXPECT_EQ(MapPixel(back, 4, 4), MapPixel(picture, 4, 4));
    // A picture beyond what an image can hold is refused with a message.
    f.extracted.CW_x = f.extracted.CW_y = 100000;
    x->Button1Click();
    EXPECT_NE(prompts.Messages().back().find("100000 x 100000"), std::string::npos);
}

TEST_F(PiedaMapWindow, RelativeLevelsTurnTheModelOffAndHideTheEditor) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-addH.out");
    Start();
    TForm110* chart = Load(out);
    ASSERT_NE(chart, nullptr);
    Workspace& ws = form->workspace();
    PiedaMapFamily& f = *chart->family();
    chart->CheckBox14->setChecked(true);
    // The editor and the coloured model are both switched on first, so that the change to relative
    // levels has something to turn off.
    f.Form118->Button1->click();
    EXPECT_TRUE(f.Form126->isVisible());
    f.Form118->CheckBox9->setChecked(true);
    ASSERT_TRUE(ws.session.ColoredFragmentModel);
    // No atom may be left without a fragment, which a negative index would show.
    for (int k : ws.session.AtomFragIndex) {
        EXPECT_GE(k, 0);
        EXPECT_LE(k, 18);
    }
    // Clearing this box switches to relative levels. Fixed levels no longer apply then, so the
    // editor and the level panels are hidden and the coloured model becomes unavailable.
    f.Form118->CheckBox7->setChecked(false);
    EXPECT_FALSE(ws.session.ColoredFragmentModel);
    EXPECT_FALSE(f.Form118->CheckBox9->isEnabled());
    EXPECT_FALSE(f.Form126->isVisible());
    EXPECT_EQ(f.Form118->Label10->text().toStdString(), "colored by relative levels to max value");
    EXPECT_FALSE(f.Form118->LevelPanel[0]->isVisible());
}

TEST_F(PiedaMapWindow, ALargeMapIsACanvasOfItsFullSidePaintedOnlyWhereExposed) {
    Start();
    Workspace& ws = form->workspace();
    const int n = 300;
    FmoResultSet& r = ws.fmoResults;
    r.PIEDA_NumFrag = n;
    // The results are filled in by hand instead of being loaded, so each matrix must be given its
    // size before it is indexed.
    for (PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_Q, &r.PIEDA_EEE, &r.PIEDA_dDV, &r.PIEDA_Tot, &r.PIEDA_Ees,
                          &r.PIEDA_Eex, &r.PIEDA_Ectmix, &r.PIEDA_Gsol})
        m->Reset(n);
    r.PIEDA_Z.Reset(n);
    for (int i = 0; i < n; ++i) {
        r.PIEDA_FragName.push_back("F" + std::to_string(i + 1));
        for (int j = 0; j < n; ++j) {
            // A distance above zero off the diagonal makes the pairs count as separated, so that
            // they take level colours instead of silver.
            r.PIEDA_R[i][j] = i == j ? 0 : 2;
            r.PIEDA_Tot[i][j] = i == j ? 0 : -5;  // Level -3
        }
    }
    // Set on both sides of the diagonal, as the matrix is symmetric and the cell looked at below
    // has column 250 and row 120.
    r.PIEDA_Tot[250][120] = r.PIEDA_Tot[120][250] = 9;  // Level +5
    r.DeltaQ.assign(n, 0);
    ws.fmoResultWindows.Show(FmoChart::Pieda);
    TForm110* chart = form->findChild<TForm110*>();
    ASSERT_NE(chart, nullptr);
    chart->CheckBox14->setChecked(true);
    TForm118* map = chart->family()->Form118;
    map->ScrollBar1->setValue(50);
    // 300 cells of 50 pixels make a side of 15000 pixels. A 32-bit image of all that would take
    // 900 MB, so only a part is rendered below.
    EXPECT_EQ(map->PaintBox1->size(), QSize(n * 50, n * 50));
    // A viewport far from the origin: its cells in their level colours.
    QImage view(650, 650, QImage::Format_RGB32);
    // The region starts 100 pixels left of and above cell (250, 120), so that cell begins at (100,
    // 100) in the view. Offset 20 is inside it, 70 is inside the next column with its -5, and 49
    // is the cell's last pixel.
    map->PaintBox1->render(&view, QPoint(), QRegion(250 * 50 - 100, 120 * 50 - 100, 650, 650));
    EXPECT_EQ(MapPixel(view, 100 + 20, 100 + 20), 0xBE002Du);
    EXPECT_EQ(MapPixel(view, 100 + 70, 100 + 20), 0x00BEFFu);
    EXPECT_EQ(MapPixel(view, 100 + 49, 100 + 20), 0xC0C0C0u);  // the grid pixel
}

}  // namespace
}  // namespace vexel
