// The FMO column charts synchronised with the Local Structure Definer through the main window:
// the PIEDA chart by fragment and the partition-analysis chart by segment. The chart's reference
// and cursor choose what viewers 1 and 2 show, and the open definer shows the choice at once in
// its "Sync." boxes and range lists.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fmo/ui/LocalStructureDefinerWindow.h"
#include "fmo/ui/PairChartWindow.h"
#include "fmo/ui/PiedaChartWindow.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class ChartsAndDefiner : public MainWindowFixture {
protected:
    // "Local Structure Viewers > # 1" and "# 2", then the definer's define mode.
    TForm105* OpenViewersInMode(const char* mode) {
        Item("LocalStructureViewer1")->trigger();
        Item("LocalStructureViewer2")->trigger();
        PumpEvents();
        TForm105* definer = Window<TForm105>("Form105");
        if (!definer) return nullptr;
        for (QRadioButton* r : definer->findChildren<QRadioButton*>())
            if (r->text() == mode) r->click();
        PumpEvents();
        return definer;
    }
    // The text each named list of the definer shows.
    static std::string Shown(TForm105* definer, const char* list) {
        auto* box = definer->findChild<QComboBox*>(list);
        return box ? box->currentText().toStdString() : std::string("(no ") + list + ")";
    }
    static bool Ticked(TForm105* definer, const char* box) {
        auto* b = definer->findChild<QCheckBox*>(box);
        return b && b->isChecked();
    }
};

TEST_F(ChartsAndDefiner, ThePiedaChartsFragmentsShowInTheDefinerByFragment) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    form->show();
    prompts.AnswerOpen(out);
    Item("LoadFMOoutputout1")->trigger();
    PumpEvents();
    ASSERT_EQ(ws().session.NumFrag, 18);
    TForm110* chart = form->findChild<TForm110*>();
    ASSERT_NE(chart, nullptr);
    TForm105* definer = OpenViewersInMode("by FMO Fragment / ELG Unit");
    ASSERT_NE(definer, nullptr);
    ASSERT_TRUE(ws().session.LSByFragment);
    // The user unties From and To of both viewers; the synchronisation ties them again.
    for (const char* box : {"CheckBox2", "CheckBox4"})
        if (Ticked(definer, box)) definer->findChild<QCheckBox*>(box)->click();
    ASSERT_FALSE(Ticked(definer, "CheckBox2") || Ticked(definer, "CheckBox4"));

    chart->CheckBox10->click();
    PumpEvents();
    ASSERT_TRUE(ws().fmoResultWindows.SyncWithLocalStructure) << (prompts.Messages().empty() ? "" : prompts.Messages().back());
    EXPECT_TRUE(Ticked(definer, "CheckBox2"));
    EXPECT_TRUE(Ticked(definer, "CheckBox4"));

    chart->ScrollBar1->setValue(3);
    chart->ScrollBar4->setValue(5);
    PumpEvents();
    // Viewer 1 holds fragment 3 alone.
    std::vector<int32_t> third(static_cast<size_t>(ws().mol.MaxAtmNum), 0);
    for (int32_t a : ws().mol.FMO_Frag[2]) third[static_cast<size_t>(a - 1)] = 1;
    EXPECT_EQ(ws().mol.FragMem[0], third);
    EXPECT_EQ(Shown(definer, "ComboBox9"), "3");
    EXPECT_EQ(Shown(definer, "ComboBox10"), "3");
    EXPECT_EQ(Shown(definer, "ComboBox11"), "5");
    EXPECT_EQ(Shown(definer, "ComboBox12"), "5");
}

TEST_F(ChartsAndDefiner, ThePartitionChartsSegmentsShowInTheDefinerBySegment) {
    Start();
    form->show();
    prompts.AnswerOpen(OwnFixture("fmo/three_atoms_charts.out"));
    Item("LoadFMOoutputout1")->trigger();
    PumpEvents();
    ASSERT_EQ(ws().session.PA_NumSeg, 2);
    PairChartWindow* chart = Window<PairChartWindow>("Form159");
    ASSERT_NE(chart, nullptr);
    TForm105* definer = OpenViewersInMode("by Partition Analysis Segment");
    ASSERT_NE(definer, nullptr);
    ASSERT_TRUE(ws().session.LSBySegment);
    ASSERT_EQ(Shown(definer, "ComboBox9"), "1");

    chart->CheckBox10->click();
    PumpEvents();
    ASSERT_TRUE(ws().fmoResultWindows.SyncWithLocalStructure) << (prompts.Messages().empty() ? "" : prompts.Messages().back());
    chart->ScrollBar1->setValue(2);
    PumpEvents();
    // Segment 2 is the oxygen alone.
    EXPECT_EQ(ws().session.SegMem[0], (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Shown(definer, "ComboBox9"), "2");
    EXPECT_EQ(Shown(definer, "ComboBox10"), "2");
}

}  // namespace
}  // namespace vexel::test
