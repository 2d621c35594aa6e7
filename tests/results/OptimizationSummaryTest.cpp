/*
 * Checks the optimization summary preset for three states of the step lists: energies with
 * gradients, the same with MP2 energies added, and nothing loaded.
 */
#include "results/OptimizationSummary.h"

#include <gtest/gtest.h>

#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

TEST(OptimizationSummary, PresetFromTheStepLists) {
    test::ResultsWorld w;
    w.mol.CurrentFileName = "/x/dvb_gopt_a.out";
    GamessResults& g = w.results.gamess;
    g.FinalEnergyList = {"-1.0", "-1.1", "-1.2", "-1.3", "-1.4"};
    g.MaxGradList = {"0", "0", "0", "0", "0"};
    g.RMSGradList = g.MaxGradList;
    ResultsContext rc = w.Rc();
    OptimizationSummaryPreset shown;
    // The click passes its preset to this hook; the copy in shown outlives the call for the checks
    // below.
    w.results.hooks.ShowForm100 = [&](const OptimizationSummaryPreset& p) { shown = p; };
    SummarizeEnergyChangesDuring1Click(rc, nullptr);
    // The caption takes the file name without its folder.
    EXPECT_EQ(shown.Caption, "Energy/Grad/Geometry Changes during Optimization  [ dvb_gopt_a.out ]");
    EXPECT_EQ(shown.Top, 250);
    EXPECT_EQ(shown.Left, 12);
    EXPECT_FALSE(shown.Mp2Enabled);
    EXPECT_EQ(shown.ListItems.size(), 5u);
    EXPECT_TRUE(w.log.Contains("FinalEnergyList.Count : 5"));
    EXPECT_TRUE(w.log.Contains("MP2EnergyList.Count : 0"));
    EXPECT_FALSE(w.menu.SummarizeEnergyChangesDuring1.Enabled);

    g.MP2EnergyList = g.FinalEnergyList;
    // The context made before the MP2 list was filled still sees it, and the preset then carries
    // no list items.
    const OptimizationSummaryPreset mp2 = SummarizeEnergyChanges(rc, nullptr);
    EXPECT_TRUE(mp2.Mp2Checked);
    EXPECT_TRUE(mp2.Yellow);
    EXPECT_TRUE(mp2.ListItems.empty());

    test::ResultsWorld empty;
    ResultsContext erc = empty.Rc();
    // Empty step lists still give a preset, and their zero counts are logged.
    const OptimizationSummaryPreset none = SummarizeEnergyChanges(erc, nullptr);
    EXPECT_FALSE(none.Mp2Enabled);
    EXPECT_TRUE(none.ListItems.empty());
    EXPECT_TRUE(empty.log.Contains("RMSGradList.Count : 0"));
}

}  // namespace
}  // namespace vexel
