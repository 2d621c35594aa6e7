/*
 * Fills and thins the list of dropped paths, never letting it grow past its capacity.
 */
#include "biopolymer/DroppedFileList.h"

namespace vexel {

size_t DroppedFileList::Add(const std::vector<std::string>& paths) {
    // Leaving here keeps an empty drop from clearing a full ReplaceEntry list.
    if (paths.empty()) return 0;
    if (whenFull_ == WhenFull::ReplaceEntry && paths_.size() >= capacity_) paths_.clear();
    size_t taken = 0;
    for (const std::string& p : paths) {
        if (paths_.size() >= capacity_) break;
        paths_.push_back(p);
        ++taken;
    }
    return taken;
}

void DroppedFileList::DeleteSelected(const std::vector<bool>& selected) {
    std::vector<std::string> kept;
    kept.reserve(paths_.size());
    // Entries past the end of selected count as unselected.
    for (size_t i = 0; i < paths_.size(); ++i)
        if (i >= selected.size() || !selected[i]) kept.push_back(std::move(paths_[i]));
    paths_ = std::move(kept);
}

}  // namespace vexel
