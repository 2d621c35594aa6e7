#pragma once
// Atom serials to array indices. Serials come from file text: after the extraction they run
// 1 to n, but a text with repeated serials is left as it is, so a serial is never used as an
// index without this lookup.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vexel {

class AtomSerialIndex {
public:
    AtomSerialIndex() = default;
    // The first atom of each serial wins; later atoms with the same serial are counted in
    // Duplicates().
    explicit AtomSerialIndex(const std::vector<int32_t>& serials);

    // The index of the first atom with this serial, or -1 when no atom has it.
    int Find(int32_t serial) const;
    bool Contains(int32_t serial) const { return Find(serial) >= 0; }
    // Serials given to more than one atom, in the order their second atom appears.
    const std::vector<int32_t>& Duplicates() const { return duplicates_; }

private:
    bool identity_ = true;  // serial s is the atom at index s - 1 for every atom
    int32_t count_ = 0;
    std::unordered_map<int32_t, int> map_;
    std::vector<int32_t> duplicates_;
};

}  // namespace vexel
