/*
 * Reduces a model to a count and two hashes, so two states compare without a stored copy.
 */
#include "edit/TableStamp.h"

#include <algorithm>
#include <cstring>

namespace vexel {

namespace {

// FNV-1a over bytes.
void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

}  // namespace

TableStamp StampOf(const Molecule& mol) {
    TableStamp s;
    s.Atoms = mol.MaxAtmNum;
    s.AtomsHash = s.CoordsHash = 14695981039346656037ull;
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(),
                               mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()});
    Mix(s.AtomsHash, &s.Atoms, sizeof s.Atoms);
    for (size_t i = 0; i < n; ++i) {
        const std::string& sym = mol.AtomSymbol[i];
        Mix(s.AtomsHash, sym.data(), sym.size());
        // Marks where a symbol ends; without it "C", "O" and "CO", "" would feed the hash the same
        // bytes.
        Mix(s.AtomsHash, "|", 1);
        // Hashing bytes means no tolerance: even 0.0 against -0.0 counts as a change.
        for (double v : {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]}) Mix(s.CoordsHash, &v, sizeof v);
    }
    return s;
}

}  // namespace vexel
