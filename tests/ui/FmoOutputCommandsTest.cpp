#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "fmo/ui/OutputDifferenceWindow.h"
#include "tests/support/TestData.h"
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
    // Without the chart windows the command is available again.
    EXPECT_TRUE(Item("LoadFMOoutputout1")->isEnabled());
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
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

TEST_F(FmoOutputWindow, TheDifferenceWindowReadsBothOutputsAndCloses) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    Item("MakeFMODifferenceFile1")->trigger();
    EXPECT_FALSE(Item("MakeFMODifferenceFile1")->isEnabled());
    TForm120* w = form->findChild<TForm120*>();
    ASSERT_NE(w, nullptr);
    w->Edit1->setText(QString::fromStdString(out));
    w->Edit2->setText(QString::fromStdString(out));
    w->Button1Click();
    QApplication::processEvents();
    Workspace& ws = form->workspace();
    EXPECT_EQ(ws.fmoResults.OutputDiffName, "5awl-fmokit_-_5awl-fmokit");
    EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_Tot[1][0], 0.0);
    EXPECT_DOUBLE_EQ(ws.fmoResults.PIEDA_R[2][0], 1.27);
    EXPECT_TRUE(Item("MakeFMODifferenceFile1")->isEnabled());
}

}  // namespace
}  // namespace vexel
