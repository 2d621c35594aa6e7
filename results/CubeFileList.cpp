/*
 * Edits the list of dropped cube paths and its selection flags, matching the two by index.
 */
#include "results/CubeFileList.h"

#include <algorithm>

namespace vexel {

int AddDroppedCubeFiles(std::vector<std::string>& list, const std::vector<std::string>& dropped) {
    // Also keeps the unsigned subtraction below from wrapping when the list is over the limit.
    if (list.size() >= size_t(kCubeListMax)) return 0;
    // With 18 entries and 5 dropped paths, the first 2 are taken.
    const size_t take = std::min(dropped.size(), size_t(kCubeListMax) - list.size());
    list.insert(list.end(), dropped.begin(), dropped.begin() + std::ptrdiff_t(take));
    return int(take);
}

void DeleteSelectedEntries(std::vector<std::string>& list, const std::vector<bool>& selected) {
    std::vector<std::string> kept;
    kept.reserve(list.size());
    // Survivors keep their order but get new indices, so the old flags no longer match the list.
    for (size_t i = 0; i < list.size(); ++i)
        if (i >= selected.size() || !selected[i]) kept.push_back(std::move(list[i]));
    list = std::move(kept);
}

std::vector<bool> SelectionAfterRefusal(std::vector<bool> selected, int entry) {
    if (entry < 0 || size_t(entry) >= selected.size()) return selected;
    for (int i = 0; i < entry; ++i) selected[size_t(i)] = false;
    selected[size_t(entry)] = true;
    return selected;
}

}  // namespace vexel
