#include "model/CompleteMissingBonds.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "model/DistanceBonds.h"
#include "model/Refresh.h"
#include "model/StructureText.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool IsAtomLine(const std::string& line) {
    const std::string r = Copy(line, 1, 6);
    return r == "ATOM  " || r == "HETATM" || r == "TER   ";
}

}  // namespace

void CompleteMissingBonds(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    ++ctx.session.MissingBondsCompleted;

    const int atoms = static_cast<int>(std::min({mol.AtomSerial.size(), mol.AtomSymbol.size(), mol.AtomX.size(),
                                                 mol.AtomY.size(), mol.AtomZ.size()}));
    // An atom is bonded when its column in the neighbour table names a partner.
    std::unordered_set<int32_t> bonded;
    if (mol.ConRec.size() >= 2)
        for (size_t col = 0; col < mol.ConRec[0].size(); ++col)
            if (mol.ConRec[0][col] != 0 && mol.ConRec[1][col] != 0) bonded.insert(mol.ConRec[0][col]);

    std::vector<BondAtom> candidates;
    std::vector<int> atomOfCandidate;
    for (int i = 0; i < atoms; ++i) {
        if (mol.AtomSymbol[i] == "Du") continue;
        candidates.push_back({mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]});
        atomOfCandidate.push_back(i);
    }
    const auto partners = DistanceBondPartners(candidates, ctx.settings);

    // The distance bonds of every unbonded atom, written from both ends.
    std::map<int32_t, std::vector<int32_t>> added;
    for (size_t k = 0; k < candidates.size(); ++k) {
        const int32_t u = mol.AtomSerial[atomOfCandidate[k]];
        if (bonded.count(u)) continue;
        for (const int p : partners[k]) {
            const int32_t v = mol.AtomSerial[atomOfCandidate[static_cast<size_t>(p - 1)]];
            if (v == u) continue;
            added[u].push_back(v);
            added[v].push_back(u);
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
        if (Copy(line, 1, 6) == "CONECT") mol.EditedPdbText.Add(line);
    for (auto& [serial, list] : added) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        // Records are read up to their ninth partner; longer lists go into several records,
        // which the builder joins again.
        for (size_t from = 0; from < list.size(); from += 8) {
            const size_t to = std::min(list.size(), from + 8);
            mol.EditedPdbText.Add(ConectLine(serial, std::vector<int>(list.begin() + static_cast<long>(from),
                                                                      list.begin() + static_cast<long>(to))));
        }
    }
    Refresh(ctx);
}

}  // namespace vexel
