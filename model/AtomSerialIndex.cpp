/*
 * Maps atom serials to array indices, by subtraction when the serials run 1 to n and otherwise
 * through a hash map filled once by the constructor.
 */
#include "model/AtomSerialIndex.h"

namespace vexel {

AtomSerialIndex::AtomSerialIndex(const std::vector<int32_t>& serials) : count_(static_cast<int32_t>(serials.size())) {
    for (std::size_t i = 0; i < serials.size(); ++i)
        if (serials[i] != static_cast<int32_t>(i) + 1) identity_ = false;
    if (identity_) return;  // the usual case after the extraction: no map needed
    map_.reserve(serials.size());
    for (std::size_t i = 0; i < serials.size(); ++i)
        if (!map_.emplace(serials[i], static_cast<int>(i)).second) duplicates_.push_back(serials[i]);
}

int AtomSerialIndex::Find(int32_t serial) const {
    // With three atoms in sequence, Find(3) gives 2 and Find(4) gives -1.
    if (identity_) return serial >= 1 && serial <= count_ ? serial - 1 : -1;
    const auto it = map_.find(serial);
    return it == map_.end() ? -1 : it->second;
}

}  // namespace vexel
