#pragma once
// The paths dropped on a window, in the order of dropping, with the window's room: the
// multi-job water window keeps up to 10 per list, the comparison loader 2, the information
// loader 100, and the append window one file that a new drop replaces. The drop's place and
// files beyond the room are ignored.
#include <cstddef>
#include <string>
#include <vector>

namespace vexel {

class DroppedFileList {
public:
    enum class WhenFull { IgnoreDrop, ReplaceEntry };

    explicit DroppedFileList(size_t capacity, WhenFull whenFull = WhenFull::IgnoreDrop)
        : capacity_(capacity), whenFull_(whenFull) {}

    // Appends the dropped paths that fit; returns how many were taken.
    size_t Add(const std::vector<std::string>& paths);
    // Deletes the entries whose flag is set; the later ones move up.
    void DeleteSelected(const std::vector<bool>& selected);
    void Clear() { paths_.clear(); }

    const std::vector<std::string>& Paths() const { return paths_; }
    size_t Count() const { return paths_.size(); }
    size_t Capacity() const { return capacity_; }

private:
    size_t capacity_;
    WhenFull whenFull_;
    std::vector<std::string> paths_;
};

}  // namespace vexel
