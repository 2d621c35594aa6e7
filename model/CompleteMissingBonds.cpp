#include "model/CompleteMissingBonds.h"

#include <algorithm>
#include <map>

#include "model/DistanceBonds.h"
#include "model/RecordView.h"
#include "model/Refresh.h"
#include "model/StructureText.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool IsAtomLine(const std::string& line) {
    const RecordName6 r(line);
    return r == "ATOM  " || r == "HETATM" || r == "TER   ";
}

}  // namespace

void CompleteMissingBonds(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    ++ctx.session.MissingBondsCompleted;

    const int atoms = static_cast<int>(std::min({mol.AtomSerial.size(), mol.AtomSymbol.size(), mol.AtomX.size(),
                                                 mol.AtomY.size(), mol.AtomZ.size()}));
    // An atom is bonded when its column in the neighbour table names a partner; the columns
    // come in ascending serial order, so the sort has little to do.
    std::vector<int32_t> bonded;
    if (mol.ConRec.size() >= 2) {
        bonded.reserve(mol.ConRec[0].size());
        for (size_t col = 0; col < mol.ConRec[0].size() && col < mol.ConRec[1].size(); ++col)
            if (mol.ConRec[0][col] != 0 && mol.ConRec[1][col] != 0) bonded.push_back(mol.ConRec[0][col]);
        if (!std::is_sorted(bonded.begin(), bonded.end())) std::sort(bonded.begin(), bonded.end());
    }
    const auto isBonded = [&bonded](int32_t serial) { return std::binary_search(bonded.begin(), bonded.end(), serial); };

    // The atoms in serial order, so that the lowest partners found are the lowest serials,
    // the ones the neighbour table keeps.
    std::vector<int> atomOfCandidate;
    atomOfCandidate.reserve(static_cast<size_t>(std::max(atoms, 0)));
    for (int i = 0; i < atoms; ++i)
        if (mol.AtomSymbol[i] != "Du") atomOfCandidate.push_back(i);
    const auto bySerial = [&](int a, int b) { return mol.AtomSerial[a] < mol.AtomSerial[b]; };
    if (!std::is_sorted(atomOfCandidate.begin(), atomOfCandidate.end(), bySerial))
        std::stable_sort(atomOfCandidate.begin(), atomOfCandidate.end(), bySerial);
    std::vector<BondAtom> candidates;
    std::vector<char> unbonded;
    candidates.reserve(atomOfCandidate.size());
    unbonded.reserve(atomOfCandidate.size());
    for (int i : atomOfCandidate) {
        candidates.push_back({mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]});
        unbonded.push_back(isBonded(mol.AtomSerial[i]) ? 0 : 1);
    }
    // The distance bonds of every unbonded atom, written from both ends: each atom gets the
    // lowest of them, as many as its column of the neighbour table holds, so a crowd of atoms at
    // one point gives lines in proportion to the atoms, not to their pairs.
    const auto partners = DistanceBondPartnersOfOpenAtoms(candidates, unbonded, ctx.settings);
    std::map<int32_t, std::vector<int32_t>> added;
    for (size_t k = 0; k < candidates.size(); ++k) {
        const int32_t u = mol.AtomSerial[atomOfCandidate[k]];
        for (const int p : partners[k]) {
            const int32_t v = mol.AtomSerial[atomOfCandidate[static_cast<size_t>(p - 1)]];
            if (v != u) added[u].push_back(v);
        }
    }

    ctx.log.Add("Making bond to isolated atom...");
    // Waters and ions usually find no partner: the text would not change, and neither would a
    // rebuild from it.
    if (added.empty()) return;

    mol.EditedPdbText.Clear();
    for (const std::string& line : mol.ExtractedPdb)
        if (IsAtomLine(line)) mol.EditedPdbText.Add(line);
    for (const std::string& line : mol.ExtractedPdb)
        if (RecordIs(line, "CONECT")) mol.EditedPdbText.Add(line);
    for (auto& [serial, list] : added) {
        // Atoms that repeat a serial share one line.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        if (list.size() > kConRecPartners) list.resize(kConRecPartners);
        mol.EditedPdbText.Add(ConectLine(serial, std::vector<int>(list.begin(), list.end())));
    }
    Refresh(ctx);
}

}  // namespace vexel
