/*
 * Three checks that search the model for suspicious places and write their findings to the log,
 * without changing coordinates or bonds. Close pairs and hydrogens with two bonds come from shared
 * search functions, while isolated atoms are found here from the bond table.
 */
#include "edit/StructureChecks.h"

#include <algorithm>
#include <limits>

#include "model/StructureFaults.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

void SmallInteratomicDistance1Click(EditContext& ctx) {
    ctx.log.Add("Finding Small Interatomic Distances...");
    // Asks for one pair more than is listed, so that a longer result shows there are more without
    // collecting them all.
    const std::vector<AtomPair> pairs = FindClosePairs(ctx.mol, ctx.settings.NearMissLength, kMaxListedClosePairs + 1);
    if (!pairs.empty()) ctx.log.Add("### Small Interatomic Distance Encountered! ###");
    const size_t listed = std::min(pairs.size(), kMaxListedClosePairs);
    for (size_t k = 0; k < listed; ++k) {
        const AtomPair& p = pairs[k];
        ctx.log.Add("atoms #" + IntToStr(p.First) + " --- #" + IntToStr(p.Second) + " :    " +
                    Format("%3.4f", p.Distance) + " \xC5ngstroms");
    }
    if (pairs.size() > kMaxListedClosePairs)
        ctx.log.Add("### More than " + IntToStr(static_cast<int64_t>(kMaxListedClosePairs)) +
                    " pairs: the list stops here. ###");
    ctx.log.Add("Done.");
}

// An atom counts as isolated when its number does not occur in row 0 of ConRec; whether its column
// names partners is not looked at. With an empty table each atom is reported.
void FindIsolatedAtom1Click(EditContext& ctx) {
    Molecule& mol = ctx.mol;
    // The shared scratch list is left holding the serials with a column.
    mol.FileBuffer.Clear();
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    // One element more than atoms, so that numbers from 1 to n index it directly.
    std::vector<bool> bonded(n + 1, false);
    if (!mol.ConRec.empty())
        for (int32_t serial : mol.ConRec[0]) {
            // A 0 is no atom number, so it is left out of the list too.
            if (serial == 0) continue;
            mol.FileBuffer.Add(IntToStr(serial));
            // Serials outside 1 to n stay in the scratch list but must not index bonded.
            if (serial > 0 && static_cast<size_t>(serial) <= n) bonded[static_cast<size_t>(serial)] = true;
        }
    bool found = false;
    for (size_t k = 1; k <= n; ++k) {
        if (bonded[k]) continue;
        ctx.log.Add("Atom #" + IntToStr(static_cast<int64_t>(k)) + " : isolated atom");
        found = true;
    }
    ctx.log.Add(found ? "Done." : "There is no isolated atom.");
}

void Hatomwhichhastwobonds1Click(EditContext& ctx) {
    ctx.log.Add("Finding H atom which has two bonds...");
    // The largest size_t lifts the limit, so unlike the close pairs this list is not cut.
    const std::vector<int32_t> found = FindHydrogensWithTwoBonds(ctx.mol, std::numeric_limits<size_t>::max());
    for (int32_t h : found) ctx.log.Add("H atom # " + IntToStr(h));
    ctx.log.Add(found.empty() ? "No such H atom" : "Done");
}

}  // namespace vexel
