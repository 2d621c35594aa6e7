// The column charts' "Synchronize with Local Structure " on the real windows: an FMO output
// loaded through the menu, the Local Structure Definer and viewers 1 and 2 opened through the
// menu, the chart's box checked. The PIEDA chart follows the viewers by fragment with both
// sliders and "PIE from FMO3"; the FA chart shows its fragments as segments once, when its box
// becomes checked; a chart opened later starts with its box unchecked and no message.
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include <functional>
#include <string>
#include <vector>

#include "fmo/ui/LocalStructureDefinerWindow.h"
#include "fmo/ui/LocalStructureTools.h"
#include "fmo/ui/PairChartWindow.h"
#include "fmo/ui/PiedaChartWindow.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class ChartViewerSync : public test::MainWindowFixture {
protected:
    LocalStructureTools* Tools() { return static_cast<LocalStructureTools*>(form->findChild<QObject*>("LocalStructureTools")); }
    void Load(const std::string& out) {
        prompts.AnswerOpen(out);
        Item("LoadFMOoutputout1")->trigger();
        test::PumpEvents();
    }
    // Viewers 1 and 2 through the menu, the definer in the given mode (1: by segment, 2: by
    // fragment).
    LocalStructureTools* OpenViewers(int mode) {
        Item("LocalStructureViewer1")->trigger();
        LocalStructureTools* tools = Tools();
        EXPECT_NE(tools, nullptr);
        if (!tools || !tools->DefinerWindow()) return nullptr;
        tools->DefinerWindow()->Handle([mode](ControlModel& c) { c.UserSelectItem("RadioGroup1", mode); });
        Item("LocalStructureViewer2")->trigger();
        test::PumpEvents();
        return tools;
    }
    // The text the definer window shows in one of its boxes.
    std::string DefinerShows(LocalStructureTools* tools, const char* box) {
        auto* combo = tools->DefinerWindow()->findChild<QComboBox*>(box);
        return combo ? combo->currentText().toStdString() : "(no " + std::string(box) + ")";
    }
    // Counts the main window's repaints; each one still runs.
    int* CountPaints() {
        paints_ = 0;
        ws().view.FormPaint = [this, former = ws().view.FormPaint] {
            ++paints_;
            if (former) former();
        };
        return &paints_;
    }

private:
    int paints_ = 0;
};

TEST_F(ChartViewerSync, ThePiedaChartDrivesBothViewersByFragmentAndANewChartStartsUnchecked) {
    Start();
    Load(test::OwnFixture("fmo/three_atoms_fmo3.out"));
    auto* chart = Window<TForm110>("Form110");
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->CheckBox18->isEnabled());  // the output has an FMO3 table
    LocalStructureTools* tools = OpenViewers(2);
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(ws().session.LSV1Shown && ws().session.LSV2Shown);
    const size_t messages = prompts.Messages().size();

    chart->CheckBox10->setChecked(true);
    EXPECT_EQ(prompts.Messages().size(), messages);
    ASSERT_TRUE(ws().fmoResultWindows.SyncWithLocalStructure);
    EXPECT_TRUE(chart->CheckBox10->isChecked());
    const ControlModel& definer = tools->Definer()->Controls;
    EXPECT_TRUE(definer.Checked("CheckBox2") && definer.Checked("CheckBox4"));
    EXPECT_EQ(ws().mol.FragMem[0], (std::vector<int32_t>{1, 1, 0}));
    // The cursor slider shows fragment 2 in viewer 2, and the open definer says so at once.
    chart->ScrollBar4->setValue(2);
    EXPECT_EQ(ws().mol.FragMem[1], (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(tools->ls.LSV_FromFrag[1], 2);
    EXPECT_EQ(DefinerShows(tools, "ComboBox11"), "2");
    EXPECT_EQ(DefinerShows(tools, "ComboBox12"), "2");

    // Viewer 1 moved by hand to fragment 2: "PIE from FMO3" shows the reference fragment there
    // again, redraws the views and writes the FMO3 numbers.
    tools->DefinerWindow()->Handle([](ControlModel& c) {
        c.UserSelectItem("ComboBox10", 1);
        c.UserSelectItem("ComboBox9", 1);
    });
    ASSERT_EQ(ws().mol.FragMem[0], (std::vector<int32_t>{0, 0, 1}));
    const int* paints = CountPaints();
    chart->CheckBox18->setChecked(true);
    EXPECT_EQ(ws().mol.FragMem[0], (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(DefinerShows(tools, "ComboBox9"), "1");
    EXPECT_GE(*paints, 1);
    EXPECT_EQ(chart->ValueBox[kTot]->text().toStdString(), "-5.25");
    EXPECT_EQ(prompts.Messages().size(), messages);

    // A new chart of the next load: its box unchecked, no warning, the shared flag kept, and
    // its sliders drive the viewers.
    chart->close();
    test::ProcessDeletes();
    EXPECT_TRUE(ws().fmoResultWindows.SyncWithLocalStructure);
    Load(test::OwnFixture("fmo/three_atoms_fmo3.out"));
    chart = Window<TForm110>("Form110");
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->CheckBox10->isChecked());
    EXPECT_EQ(prompts.Messages().size(), messages);
    EXPECT_TRUE(ws().fmoResultWindows.SyncWithLocalStructure);
    // The load replaced the model and closed the viewers: open again, they follow the slider.
    ASSERT_FALSE(ws().session.LSV1Shown);
    tools = OpenViewers(2);
    ASSERT_NE(tools, nullptr);
    chart->ScrollBar1->setValue(2);
    EXPECT_EQ(ws().mol.FragMem[0], (std::vector<int32_t>{0, 0, 1}));
    chart->close();
    test::ProcessDeletes();
}

// three_atoms_charts.out: two segments of the partition analysis, two FA fragments.
TEST_F(ChartViewerSync, TheFluctuationChartShowsItsFragmentsAsSegmentsOnceWhenItsBoxIsChecked) {
    Start();
    Load(test::OwnFixture("fmo/three_atoms_charts.out"));
    auto* fa = Window<PairChartWindow>("Form175");
    ASSERT_NE(fa, nullptr);
    ASSERT_EQ(ws().session.PA_NumSeg, 2);
    // The definer by fragment: the segment mode is asked for, in the chart's own words.
    LocalStructureTools* tools = OpenViewers(2);
    ASSERT_NE(tools, nullptr);
    fa->CheckBox10->setChecked(true);
    EXPECT_FALSE(fa->CheckBox10->isChecked());
    EXPECT_FALSE(ws().fmoResultWindows.SyncWithLocalStructure);
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back(),
              "WARNING : To synchronize with Local Structure Viewers 1 and 2,\r\nthe two viewers should be opened and the "
              "local structure should be defined by Partition Analysis Segment.");

    tools->DefinerWindow()->Handle([](ControlModel& c) { c.UserSelectItem("RadioGroup1", 1); });
    ASSERT_TRUE(ws().session.LSBySegment);
    fa->ScrollBar4->setValue(2);
    const size_t messages = prompts.Messages().size();
    fa->CheckBox10->setChecked(true);
    EXPECT_EQ(prompts.Messages().size(), messages);
    ASSERT_TRUE(ws().fmoResultWindows.SyncWithLocalStructure);
    EXPECT_EQ(ws().session.SegMem[0], (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(ws().session.SegMem[1], (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(DefinerShows(tools, "ComboBox11"), "2");
    // Afterwards the chart's sliders leave the viewers where they are.
    fa->ScrollBar4->setValue(1);
    fa->ScrollBar1->setValue(2);
    EXPECT_EQ(ws().session.SegMem[0], (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(ws().session.SegMem[1], (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(tools->ls.LSV_FromSeg[1], 2);
    fa->CheckBox10->setChecked(false);
    EXPECT_FALSE(ws().fmoResultWindows.SyncWithLocalStructure);
}

// three_atoms_fa3.out: three FA fragments against two segments. The fragment numbers would name
// a segment that does not exist: refused with the chart's count warning.
TEST_F(ChartViewerSync, TheFluctuationChartRefusesFragmentsThatNameNoSegment) {
    Start();
    Load(test::OwnFixture("fmo/three_atoms_fa3.out"));
    auto* fa = Window<PairChartWindow>("Form175");
    ASSERT_NE(fa, nullptr);
    ASSERT_EQ(fa->chart().N, 3);
    ASSERT_EQ(ws().session.PA_NumSeg, 2);
    ASSERT_NE(OpenViewers(1), nullptr);
    fa->CheckBox10->setChecked(true);
    EXPECT_FALSE(fa->CheckBox10->isChecked());
    EXPECT_FALSE(ws().fmoResultWindows.SyncWithLocalStructure);
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back(),
              "WARNING : The number of fragments are different\r\nbetween PIEDA data and Local Structure Viewer.");
    // The PA chart of the same output, with as many segments as the definer lists, is accepted.
    auto* pa = Window<PairChartWindow>("Form159");
    ASSERT_NE(pa, nullptr);
    pa->CheckBox10->setChecked(true);
    EXPECT_TRUE(ws().fmoResultWindows.SyncWithLocalStructure);
}

}  // namespace
}  // namespace vexel
