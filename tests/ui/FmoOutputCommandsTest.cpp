#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "app/ui/ScreenshotCaptureWindow.h"
#include "model/SaveDialogFilter.h"
#include "platform/Paths.h"
#include "fmo/FmoChartColors.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "fmo/ui/OutputDifferenceWindow.h"
#include "fmo/ui/PiedaChartWindow.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "tests/support/TestData.h"
#include "tests/ui/FrameBoxes.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class FmoOutputWindow : public test::MainWindowFixture {};

TEST_F(FmoOutputWindow, LoadFmoOutputFillsTheResultSetAndLogsVersionAndProgram) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    prompts.AnswerOpen(out);
    Item("LoadFMOoutputout1")->trigger();
    Workspace& ws = form->workspace();
    EXPECT_EQ(ws.fmoResults.PIEDA_NumFrag, 18);
    EXPECT_EQ(ws.fmoResults.PIEDA_RowLabel.size(), 153u);
    EXPECT_TRUE(ws.log.Contains("FMO Version = 5.5"));
    EXPECT_TRUE(ws.log.Contains("*** Gamess (US) Output ***"));
    EXPECT_EQ(ws.mol.MaxAtmNum, 190);
    EXPECT_EQ(ws.session.NumFrag, 18);
    // The PIEDA chart is open: the command waits for it to close.
    EXPECT_FALSE(Item("LoadFMOoutputout1")->isEnabled());
    TForm110* chart = form->findChild<TForm110*>();
    ASSERT_NE(chart, nullptr);
    chart->close();
    QApplication::processEvents();
    EXPECT_TRUE(Item("LoadFMOoutputout1")->isEnabled());
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

QRgb Pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST_F(FmoOutputWindow, ThePiedaChartPaintsBarsPatternsAndStacksAndSavesItsInteractionsAsPdb) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    prompts.AnswerOpen(out);
    Item("LoadFMOoutputout1")->trigger();
    Workspace& ws = form->workspace();
    TForm110* chart = form->findChild<TForm110*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle().toStdString(),
              "PIEDA (Pair Interaction Energy Decomposition Analysis) of 5awl-fmokit.out : Fragment #1 : TYR001");
    EXPECT_EQ(chart->PaintBox1->size(), QSize(1000, 450));
    EXPECT_TRUE(chart->Button3->isEnabled());
    // Fragment 1 with fragment 3 (R 1.27): Etot -35.637, a bar in the negative colour cl1M
    // (blue) from the zero line 36 pixels down, in the third column (x 71 .. 80).
    QImage img = chart->Grab();
    EXPECT_EQ(Pixel(img, 75, 200 + 20), 0x0000FFu);
    EXPECT_EQ(Pixel(img, 75, 200 + 40), 0xFFFFFFu);
    // Patterns: the bar takes BM-1's pixels, repeated from the origin.
    chart->CheckBox12->setChecked(true);
    img = chart->Grab();
    const QImage shipped(QString::fromStdString(test::SourceFile("share/Brush_BMP/BM-1.bmp")));
    ASSERT_FALSE(shipped.isNull());
    for (int y = 204; y < 212; ++y)
        EXPECT_EQ(Pixel(img, 75, y), shipped.pixel(75 % 8, y % 8) & 0xFFFFFF) << y;
    chart->CheckBox12->setChecked(false);
    // Stacked columns and the normalisation caption.
    chart->CheckBox11->setChecked(true);
    EXPECT_FALSE(chart->TermBox[kTot]->isChecked());
    EXPECT_TRUE(chart->TermBox[kEdisp]->isChecked());
    chart->Button2->click();
    EXPECT_TRUE(chart->chart().isNormalized);
    EXPECT_EQ(NormalizedCaption(chart->chart()).rfind("Normalized with Max Abs(Stacked)= ", 0), 0u);
    // The colour dialog recolours the panel and the bars.
    chart->PanelClick(kEes, false);
    TForm117* colors = form->findChild<TForm117*>();
    ASSERT_NE(colors, nullptr);
    EXPECT_TRUE(colors->isVisible());
    EXPECT_EQ(colors->Label1->text().toStdString(), "Ees (Negative)");
    colors->ScrollBar1->setValue(12);
    colors->ScrollBar2->setValue(34);
    colors->ScrollBar3->setValue(56);
    colors->Button1->click();
    EXPECT_EQ(ws.fmoChartColors.clM[2], 12 | 34 << 8 | 56 << 16);
    colors->Button2->click();
    EXPECT_FALSE(colors->isVisible());
    EXPECT_EQ(ws.fmoChartColors.clM[2], 0 | 106 << 8 | 135 << 16);
    // Save As PDB: the stacked chart exports Ees.
    const std::string pdb = ws.ProgramDir + "ref1.pdb";
    prompts.AnswerSave(pdb);
    chart->Button3Click();
    // The shared save dialog on its PDB entry, the rest of its list offered.
    const FileDialogOptions& asked = prompts.History().back().Options;
    EXPECT_EQ(asked.Title, "Save As PDB");
    EXPECT_EQ(asked.Filter, kSaveDialog1Filter);
    EXPECT_EQ(asked.FilterIndex, 1);
    TStringList lines;
    lines.LoadFromFile(pdb);
    EXPECT_EQ(lines[3], "REMARK  99 Electrostatic Term : at cols 61-68 in F8.3");
    EXPECT_EQ(lines.Count(), 8 + 190 + 190 + 1);
    // The reference slider steps the caption.
    chart->ScrollBar1->setValue(3);
    EXPECT_EQ(chart->chart().RefFrag, 2);
    EXPECT_EQ(chart->windowTitle().toStdString(),
              "PIEDA (Pair Interaction Energy Decomposition Analysis) of 5awl-fmokit.out : Fragment #3 : ASP003");
    // Without local structure viewers 1 and 2 the synchronisation is refused with a message.
    chart->CheckBox10->setChecked(true);
    EXPECT_FALSE(chart->CheckBox10->isChecked());
    EXPECT_FALSE(ws.fmoResultWindows.SyncWithLocalStructure);
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back().substr(0, 58), "WARNING : To synchronize with Local Structure Viewers 1 an");
    // "Save As Graphics": one picture per reference fragment, then the button comes back.
    chart->Button1Click();
    EXPECT_TRUE(ws.session.PIEDACaptureMode);
    EXPECT_FALSE(chart->Button1->isEnabled());
    TForm47* capture = form->findChild<TForm47*>();
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->Edit1->text().toStdString(), "5awl-fmokit");
    const std::string frames = ws.ProgramDir + "frames";
    capture->Edit1->setText(QString::fromStdString(frames));
    capture->Button1Click();
    EXPECT_TRUE(FileExists(frames + "/1.png"));
    EXPECT_TRUE(FileExists(frames + "/18.png"));
    EXPECT_EQ(QImage(QString::fromStdString(frames + "/18.png")).size(), QSize(1000, 450));
    capture->close();
    QApplication::processEvents();
    EXPECT_FALSE(ws.session.PIEDACaptureMode);
    EXPECT_TRUE(chart->Button1->isEnabled());
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

// Each PIEDA chart reads "FMOColumnChart.ini" as it stands when it opens: a colour applied
// only for the chart before does not carry into the next one, an edit of the file between the
// two is seen, and "Cancel" returns to what the new chart read.
// At quit the chart is destroyed without a close: it keeps its place all the same, as it does
// when it closes.
TEST_F(FmoOutputWindow, ThePiedaChartKeepsItsPlaceWhenItClosesAndWhenItIsDestroyed) {
    Start();
    struct Case {
        bool closes;
        QPoint place;
    };
    for (const Case& c : {Case{true, QPoint(31, 47)}, Case{false, QPoint(53, 29)}}) {
        SCOPED_TRACE(c.closes ? "closed" : "destroyed");
        prompts.AnswerOpen(test::OwnFixture("fmo/three_atoms_charts.out"));
        Item("LoadFMOoutputout1")->trigger();
        TForm110* chart = form->findChild<TForm110*>();
        ASSERT_NE(chart, nullptr);
        chart->move(c.place);
        if (c.closes) {
            chart->close();
            test::ProcessDeletes();
        } else {
            delete chart;
        }
        EXPECT_EQ(form->findChild<TForm110*>(), nullptr);
        TIniFile winPos(home + "WinPos.ini");
        EXPECT_EQ(winPos.ReadInteger("Form110", "F110_L", -1), c.place.x());
        EXPECT_EQ(winPos.ReadInteger("Form110", "F110_T", -1), c.place.y());
    }
}

TEST_F(FmoOutputWindow, EachPiedaChartReadsTheColourFileWhenItOpens) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    Workspace& ws = form->workspace();
    FmoChartColors& colors = ws.fmoChartColors;
    prompts.AnswerOpen(out);
    Item("LoadFMOoutputout1")->trigger();
    TForm110* chart = form->findChild<TForm110*>();
    ASSERT_NE(chart, nullptr);
    TForm117* dialog = form->findChild<TForm117*>();
    ASSERT_NE(dialog, nullptr);
    auto apply = [dialog](int r, int g, int b) {
        dialog->ScrollBar1->setValue(r);
        dialog->ScrollBar2->setValue(g);
        dialog->ScrollBar3->setValue(b);
        dialog->Button1->click();  // "Temporarily Apply"
    };
    chart->PanelClick(kTot, false);  // "1M"
    apply(12, 34, 56);
    EXPECT_EQ(colors.clM[1], TColorOf(12, 34, 56));
    chart->close();
    test::ProcessDeletes();

    TIniFile edited(ws.ini.FMOColumnChartIni->FileName());
    edited.WriteInteger("Color2", "cl2M_R", 1);
    edited.WriteInteger("Color2", "cl2M_G", 2);
    edited.WriteInteger("Color2", "cl2M_B", 3);
    prompts.AnswerOpen(out);
    Item("LoadFMOoutputout1")->trigger();
    chart = form->findChild<TForm110*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(colors.clM[1], TColorOf(0, 0, 255));
    EXPECT_EQ(colors.clM[2], TColorOf(1, 2, 3));
    EXPECT_EQ(colors.clP[9], TColorOf(255, 157, 51));  // the PIEDA chart's own default
    // Fragment 1 with fragment 3: Etot -35.637, a bar of the default cl1M again.
    EXPECT_EQ(Pixel(chart->Grab(), 75, 200 + 20), 0x0000FFu);
    chart->PanelClick(kEes, false);  // "2M"
    EXPECT_EQ(dialog->ScrollBar1->value(), 1);
    apply(200, 200, 200);
    dialog->Button2->click();  // "Cancel"
    EXPECT_EQ(colors.clM[2], TColorOf(1, 2, 3));
    chart->close();
    test::ProcessDeletes();
}

TEST_F(FmoOutputWindow, TheGamessOutputLoaderHandsFmoOutputsToTheReader) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-addH.out");
    Start();
    form->CommandLineWakeUp(out);
    Workspace& ws = form->workspace();
    EXPECT_TRUE(ws.log.Contains("### Gamess/FMO Output ###"));
    EXPECT_EQ(ws.fmoResults.PIEDA_NumFrag, 18);
    EXPECT_EQ(ws.fmoResults.PIEDA_FragName[0], "TYR0001A");
    EXPECT_GT(ws.mol.MaxAtmNum, 0);
}

// Auxiliary polarization is read after the PIEDA chart has opened: the open chart takes the AP
// terms, and the basis-set correction it had no values for when it opened.
TEST_F(FmoOutputWindow, AnApOutputRefreshesTheOpenChartWithItsBasisSetCorrection) {
    Start();
    prompts.AnswerOpen(test::OwnFixture("fmo/three_atoms_ap.out"));
    Item("LoadFMOoutputout1")->trigger();
    Workspace& ws = form->workspace();
    ASSERT_EQ(ws.fmoResults.PIEDA_NumFrag, 2);
    EXPECT_TRUE(ws.fmoResults.PIEDA_HasAPC);
    // The AP table is the one before the last, the totals those of DEIJ(AP).
    EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Ees[0][1], -4.5);
    EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Edisp[1][0], -0.9);
    EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Tot[0][1], -6.25);
    ASSERT_EQ(ws.fmoResults.PIEDA_Ebs.Rows(), 2);
    EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Ebs[1][0], -0.25);
    TForm110* chart = form->findChild<TForm110*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->TermBox[kEbs]->text().toStdString(), "Basis Set Correction (AP(C))");
    EXPECT_TRUE(chart->TermBox[kEbs]->isEnabled());
    chart->close();
    QApplication::processEvents();
    EXPECT_TRUE(Item("LoadFMOoutputout1")->isEnabled());
}

TEST_F(FmoOutputWindow, AnOutputOfFmo32IsReadInTheOlderLayoutOnBothRoads) {
    // The menu command and the GAMESS output loader's hand-over, under the default setting (5.5):
    // the version the output prints chooses the columns of its pair table.
    const std::string out = test::WriteTempFile("fmo32.out", ReadFileBytes(test::OwnFixture("fmo/three_fragments_fmo32.out")));
    test::WriteTempFile("fmo32.inp", "");
    Start();
    Workspace& ws = form->workspace();
    ASSERT_EQ(ws.settings.FMOVersion, "5.5");
    for (const char* road : {"menu", "command line"}) {
        ws.log.Clear();
        ws.fmoResults.PIEDA_NumFrag = 0;
        const size_t messages = prompts.Messages().size();
        if (std::string(road) == "menu") {
            prompts.AnswerOpen(out);
            Item("LoadFMOoutputout1")->trigger();
        } else {
            form->CommandLineWakeUp(out);
        }
        EXPECT_TRUE(ws.log.Contains("FMO Version = 3.2")) << road;
        EXPECT_FALSE(ws.log.Contains("Probably, FMO Version >= 5.5")) << road;
        EXPECT_EQ(prompts.Messages().size(), messages) << road << ": " << prompts.Messages().back();
        ASSERT_EQ(ws.fmoResults.PIEDA_NumFrag, 3) << road;
        EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Tot[1][0], -162.56) << road;
        EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Ees[1][0], -147.385) << road;
        EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Ectmix[2][1], -2.872) << road;
        EXPECT_EQ(ws.mol.MaxAtmNum, 3) << road;
        TForm110* chart = form->findChild<TForm110*>();
        ASSERT_NE(chart, nullptr) << road;
        chart->close();
        test::ProcessDeletes();
    }
}

TEST_F(FmoOutputWindow, ANonFmoOutputLeavesTheCaptionOnTheFileOfTheModelShown) {
    // A GAMESS output without pair table still gives its geometry: the caption names it. Outputs
    // of which nothing is taken, two in a row, leave the caption and its name on the model's file.
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/1tii.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(gamess, "gamess-us-2017/dvb_sp.out");
    VEXEL_REQUIRE_REAL_OUTPUT(gaussian, "gaussian-09/dvb_sp.out");
    VEXEL_REQUIRE_REAL_OUTPUT(mopac, "mopac-22/glycine_pm6_dipole.out");
    Start();
    Workspace& ws = form->workspace();
    const auto load = [&](const std::string& path) {
        prompts.AnswerOpen(path);  // the dialog of the input, where none lies beside, is cancelled
        Item("LoadFMOoutputout1")->trigger();
    };
    form->CommandLineWakeUp(pdb);
    const std::string pdbName = ws.mol.CaptionFileName;
    ASSERT_NE(form->windowTitle().toStdString().find(pdbName), std::string::npos);
    load(gamess);
    EXPECT_TRUE(ws.log.Contains("Warning : There is no PIEDA output!"));
    EXPECT_EQ(ws.mol.MaxAtmNum, 20);
    const std::string gamessName = ws.mol.CaptionFileName;
    EXPECT_EQ(gamessName, gamess.size() > 45 ? gamess.substr(gamess.size() - 45) : gamess);
    EXPECT_NE(form->windowTitle().toStdString().find(gamessName), std::string::npos);
    for (const std::string& refused : {gaussian, mopac}) {
        load(refused);
        EXPECT_TRUE(ws.log.Contains("Warning: Loaded file is not a GAMESS Output!")) << refused;
        EXPECT_TRUE(ws.log.Contains("MaxAtmNum = 0 : There is no atom!")) << refused;  // no geometry taken
        EXPECT_EQ(ws.mol.CaptionFileName, gamessName) << refused;
        EXPECT_EQ(form->windowTitle().toStdString(), "Vexel 27.6.1.64     ..." + gamessName) << refused;
    }
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

TEST_F(FmoOutputWindow, TheDifferenceWindowReadsBothOutputsAndCloses) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    Item("MakeFMODifferenceFile1")->trigger();
    EXPECT_FALSE(Item("MakeFMODifferenceFile1")->isEnabled());
    TForm120* w = form->findChild<TForm120*>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(test::HasMinimiseAndCloseOnly(w));
    // The title, the rule on the counts and the two conditions stand in the window.
    for (const char* name : {"Label5", "Label12", "Label13", "Panel1"}) EXPECT_NE(w->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(w->findChild<QLabel*>("Label5")->text().toStdString(),
              "Load two GAMESS/FMO outputs for PIEDA / Two-Body FMO Properties");
    // Paths typed by hand leave the button off; "Brows" on both makes the window ready.
    w->Edit1->setText(QString::fromStdString(out));
    w->Edit2->setText(QString::fromStdString(out));
    EXPECT_FALSE(w->Button1->isEnabled());
    EXPECT_FALSE(w->Edit3->isEnabled());
    w->Edit2->clear();
    prompts.AnswerOpen(out);
    w->Button3->click();
    EXPECT_FALSE(w->Button1->isEnabled());  // Output 2 still empty
    prompts.AnswerOpen(out);
    w->Button4->click();
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_TRUE(w->Edit3->isEnabled() && w->Edit4->isEnabled());
    w->Button1->click();
    QApplication::processEvents();
    Workspace& ws = form->workspace();
    EXPECT_EQ(ws.fmoResults.OutputDiffName, "5awl-fmokit_-_5awl-fmokit");
    EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Tot[1][0], 0.0);
    EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_R[2][0], 1.27);
    EXPECT_TRUE(Item("MakeFMODifferenceFile1")->isEnabled());
    // The difference shows in the chart.
    TForm110* chart = form->findChild<TForm110*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle().toStdString(),
              "PIEDA (Pair Interaction Energy Decomposition Analysis) of 5awl-fmokit_-_5awl-fmokit : Fragment #1 : TYR001");
    EXPECT_FALSE(chart->Button3->isEnabled());
}

}  // namespace
}  // namespace vexel
