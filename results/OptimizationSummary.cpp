/*
 * Builds what the optimisation history window starts with and hands it over through a hook.
 * SummarizeEnergyChanges fills the preset and logs the list counts; the menu handler calls it
 * first, so the counts are logged even when no window can open.
 */
#include "results/OptimizationSummary.h"

#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

OptimizationSummaryPreset SummarizeEnergyChanges(ResultsContext& rc, const TIniFile* winPos) {
    const GamessResults& g = rc.gamess();
    OptimizationSummaryPreset p;
    if (winPos) {
        p.Top = winPos->ReadInteger("Form100", "F100_T", 250);
        p.Left = winPos->ReadInteger("Form100", "F100_L", 12);
    }
    // The output the lists describe: after a refused output, the one whose model is on show.
    p.Caption = "Energy/Grad/Geometry Changes during Optimization  [ " +
                ExtractFileName(StepListsOutput(g, rc.model.mol.CurrentFileName)) + " ]";
    // MP2 energies are used only when there is one for each final energy. Two empty lists also
    // have equal counts, so the second test sends them to the other branch.
    if (g.MP2EnergyList.Count() == g.FinalEnergyList.Count() && g.MP2EnergyList.Count() >= 1) {
        p.Mp2Enabled = p.Mp2Checked = true;
        p.Yellow = true;
    } else {
        for (const std::string& e : g.FinalEnergyList) p.ListItems.push_back(e);
    }
    Log& log = rc.log();
    log.Add(std::string(28, '-'));
    log.Add("FinalEnergyList.Count : " + IntToStr(g.FinalEnergyList.Count()));
    log.Add("MP2EnergyList.Count : " + IntToStr(g.MP2EnergyList.Count()));
    log.Add("MaxGradList.Count : " + IntToStr(g.MaxGradList.Count()));
    log.Add("RMSGradList.Count : " + IntToStr(g.RMSGradList.Count()));
    return p;
}

void SummarizeEnergyChangesDuring1Click(ResultsContext& rc, const TIniFile* winPos) {
    const OptimizationSummaryPreset p = SummarizeEnergyChanges(rc, winPos);
    // Returning here leaves the menu item enabled, since no window was opened.
    if (!rc.results.hooks.ShowForm100) return;  // filled at start-up
    rc.results.hooks.ShowForm100(p);
    rc.model.menu.SummarizeEnergyChangesDuring1.Enabled = false;
}

}  // namespace vexel
