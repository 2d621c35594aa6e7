#pragma once
// The unit table of an elongation-method (ELG) output of GAMESS: the atom range of every unit,
// which the local density of states sums over.
#include <vector>

#include "results/ResultsContext.h"

namespace vexel {

struct ElgUnits {
    int ElgUnitCount = 0;
    // Unit k + 1: its atoms as 0-based indices (serial - 1), ascending.
    std::vector<std::vector<int>> ElgUnitList;
    // The "Visualize Local DOS" window is open; its "Sum of Units" box follows a new table.
    bool LocalDosOpen = false;
    bool SumOfUnitsEnabled = false;
    bool operator==(const ElgUnits&) const = default;
};

// ParseGamessOutput4ELGUnit on GamessOutLines: without the table the units stay as they were
// (PdbBuffer is emptied); with it, "ELGUnit.txt" and "ELGUnit_List.txt" are written into the
// current folder. A unit line whose columns are no integers throws EConvertError, keeping the
// lists made up to then.
void ParseGamessOutput4ELGUnit(ResultsContext& rc, ElgUnits& units);

}  // namespace vexel
