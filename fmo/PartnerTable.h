#pragma once
// The neighbour table as the fragmentation walks read it: every atom's partner slots by serial.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

// The partners of every atom, by serial (index serial - 1), read once from ConRec: the column of
// an atom is the one whose row 0 holds its serial (the first such column), whatever its place.
// Partners outside 1 to MaxAtmNum are dropped, so a damaged table cannot lead a walk astray.
class PartnerTable {
public:
    explicit PartnerTable(const Molecule& mol) : n_(std::max(mol.MaxAtmNum, 0)) {
        slots_.assign(static_cast<size_t>(n_), {});
        hasColumn_.assign(static_cast<size_t>(n_), false);
        const auto& cr = mol.ConRec;
        if (cr.empty()) return;
        for (size_t col = 0; col < cr[0].size(); ++col) {
            const int32_t s = cr[0][col];
            if (s < 1 || s > n_ || hasColumn_[static_cast<size_t>(s - 1)]) continue;
            hasColumn_[static_cast<size_t>(s - 1)] = true;
            auto& slot = slots_[static_cast<size_t>(s - 1)];
            for (size_t row = 1; row <= kConRecPartners && row < cr.size(); ++row) {
                const int32_t p = col < cr[row].size() ? cr[row][col] : 0;
                slot[row - 1] = (p >= 1 && p <= n_) ? p : 0;
            }
        }
    }
    // Slot 1 to 8 of the atom (0: empty, no column, or a serial outside the model).
    int32_t At(int32_t serial, int row) const {
        if (serial < 1 || serial > n_ || row < 1 || row > static_cast<int>(kConRecPartners)) return 0;
        return slots_[static_cast<size_t>(serial - 1)][static_cast<size_t>(row - 1)];
    }
    bool HasColumn(int32_t serial) const {
        return serial >= 1 && serial <= n_ && hasColumn_[static_cast<size_t>(serial - 1)];
    }

private:
    int32_t n_;
    std::vector<std::array<int32_t, kConRecPartners>> slots_;
    std::vector<bool> hasColumn_;
};

// The atom's symbol, or "" for a serial outside the symbol array.
inline const std::string& SymbolOf(const Molecule& mol, int32_t serial) {
    static const std::string kNone;
    const auto i = static_cast<size_t>(serial - 1);
    return (serial >= 1 && i < mol.AtomSymbol.size()) ? mol.AtomSymbol[i] : kNone;
}

}  // namespace vexel
