#pragma once
// Miscellaneous > "Summarize Energy/Grad/Geometry Changes": the preset of the optimisation
// history window over the step lists of the last output load. The window itself is opened
// through a hook.
#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "results/ResultsContext.h"

namespace vexel {

struct OptimizationSummaryPreset {
    std::string Caption;   // "Energy/Grad/Geometry Changes during Optimization  [ <file> ]"
    int Top = 250, Left = 12;
    bool Mp2Enabled = false, Mp2Checked = false;  // CheckBox3 "MP2 Energy"
    bool Yellow = false;                          // the window's colour with MP2 energies
    std::vector<std::string> ListItems;           // ListBox1 without MP2 energies
};

// The preset from the lists and "WinPos.ini" (may be null: the defaults), the Worksheet
// counts, and the menu item disabled while the window is open.
OptimizationSummaryPreset SummarizeEnergyChanges(ResultsContext& rc, const TIniFile* winPos);

// The menu handler: the preset handed to the window hook.
void SummarizeEnergyChangesDuring1Click(ResultsContext& rc, const TIniFile* winPos);

}  // namespace vexel
