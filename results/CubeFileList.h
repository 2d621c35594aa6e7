#pragma once
// The list of the cube orbital list window: up to twenty paths of dropped files, in the order
// the platform reports them, tested only when "Load All" reads them.
#include <string>
#include <vector>

namespace vexel {

constexpr int kCubeListMax = 20;

// Appends the first min(dropped, 20 - entries) paths, anything and duplicates included; a full
// list takes nothing. Returns how many were taken.
int AddDroppedCubeFiles(std::vector<std::string>& list, const std::vector<std::string>& dropped);

// "Delete Selected Item(s)": removes every entry i whose selected[i] is set (entries beyond the
// flags stay).
void DeleteSelectedEntries(std::vector<std::string>& list, const std::vector<bool>& selected);

// The selection after a merge that stopped at `entry`: the merge selected each entry in turn
// and deselected the one before, so the entries before it are deselected, it is selected and
// the later ones keep the user's selection. An entry outside the list changes nothing.
std::vector<bool> SelectionAfterRefusal(std::vector<bool> selected, int entry);

}  // namespace vexel
