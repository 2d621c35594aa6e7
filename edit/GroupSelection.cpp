// The walks that collect the atoms on one side of a bond. Each reads an atom's partners from its
// own ConRec column (found by its serial), so an atom without bonds anywhere in the model (a
// dummy atom of a TER record, an unbonded water) no longer shifts the columns under the walk.
// The layers of the walk are kept as in a flood from the first moving atom; the lists come out
// in the string list's text order ("10" before "2") without sorting.
#include <cstdint>
#include <vector>

#include "edit/GroupMoves.h"
#include "edit/TextOrder.h"
#include "model/ConRecColumns.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// What a walk found: membership per serial (index 0 unused) and how often the last layer met
// the fixed atom.
struct Flood {
    std::vector<uint8_t> member;
    int fixedAtomHits = 0;
};

// Calls f(p) for every non-zero partner p in rows 1 to 8 of the atom's own column.
template <class F>
void ForEachPartner(const Molecule& mol, int32_t serial, F&& f) {
    const int c = OwnConRecColumn(mol, serial);
    if (c < 0) return;
    const size_t col = static_cast<size_t>(c);
    for (size_t row = 1; row <= 8; ++row) {
        const std::vector<int32_t>& r = mol.ConRec[row];
        if (col < r.size() && r[col] != 0) f(r[col]);
    }
}

// The flood from `start` through its partners other than `skip1` and `skip2`, layer by layer,
// never back through `start`. With `fixed` > 0 a layer that has `fixed` among the partners of
// its atoms ends the walk (the two sides of the bond are joined); `fixed` is then not entered.
// Partners that name no atom of the model are passed over.
Flood FloodFrom(const Molecule& mol, int32_t start, int32_t skip1, int32_t skip2, int32_t fixed) {
    const int32_t atoms = std::max(mol.MaxAtmNum, 0);
    Flood flood;
    flood.member.assign(static_cast<size_t>(atoms) + 1, 0);
    auto inModel = [atoms](int32_t s) { return s >= 1 && s <= atoms; };
    std::vector<uint8_t> seen(static_cast<size_t>(atoms) + 1, 0);
    if (inModel(start)) seen[static_cast<size_t>(start)] = 1;

    std::vector<int32_t> front, next;
    ForEachPartner(mol, start, [&](int32_t p) {
        if (p == skip1 || p == skip2 || !inModel(p) || seen[static_cast<size_t>(p)]) return;
        seen[static_cast<size_t>(p)] = 1;
        front.push_back(p);
    });
    while (!front.empty()) {
        next.clear();
        for (int32_t t : front) {
            flood.member[static_cast<size_t>(t)] = 1;
            ForEachPartner(mol, t, [&](int32_t p) {
                if (fixed > 0 && p == fixed) {
                    ++flood.fixedAtomHits;
                    return;
                }
                if (!inModel(p) || seen[static_cast<size_t>(p)]) return;
                seen[static_cast<size_t>(p)] = 1;
                next.push_back(p);
            });
        }
        if (flood.fixedAtomHits > 0) break;
        front.swap(next);
    }
    return flood;
}

// GroupMemberList := the members, NonGroupMemberList := the other atoms but the excluded ones,
// both in text order.
void FillLists(EditContext& ctx, const std::vector<uint8_t>& member, std::initializer_list<int32_t> excluded) {
    TStringList& group = ctx.mol.GroupMemberList;
    TStringList& others = ctx.edit.group.NonGroupMemberList;
    group.Clear();
    others.Clear();
    for (int32_t n : NumbersInTextOrder(ctx.mol.MaxAtmNum)) {
        if (static_cast<size_t>(n) < member.size() && member[static_cast<size_t>(n)]) {
            group.Add(IntToStr(n));
            continue;
        }
        bool skip = false;
        for (int32_t e : excluded) skip = skip || n == e;
        if (!skip) others.Add(IntToStr(n));
    }
}

}  // namespace

void FindGroupMember(EditContext& ctx, int32_t a, int32_t b) {
    PendingGroup& g = ctx.edit.group;
    g.IsCyclicGroup = false;
    const Flood flood = FloodFrom(ctx.mol, b, a, a, a);
    if (flood.fixedAtomHits > 0) {
        g.IsCyclicGroup = true;
        g.IsCyclicGroup4Invert = true;
        for (int k = 0; k < flood.fixedAtomHits; ++k) {
            ctx.log.Add("Selected atoms are in a cyclic structure or not connected.");
            ctx.log.Add("Or there is an isolated atom which has no bond to other atoms.");
        }
        ctx.mol.GroupMemberList.Clear();
        g.NonGroupMemberList.Clear();
        return;
    }
    FillLists(ctx, flood.member, {a, b});
}

void FindGroupMember4Invert(EditContext& ctx, int32_t a, int32_t centre, int32_t c) {
    PendingGroup& g = ctx.edit.group;
    g.IsCyclicGroup = false;
    g.IsCyclicGroup4Invert = false;
    // No ring test: a ring leads the flood round to a and c, which then move with the group.
    const Flood flood = FloodFrom(ctx.mol, centre, a, c, 0);
    FillLists(ctx, flood.member, {a, centre, c});
}

void SetGroupToAllOtherAtoms(EditContext& ctx, int32_t a, int32_t b) {
    TStringList& group = ctx.mol.GroupMemberList;
    TStringList& others = ctx.edit.group.NonGroupMemberList;
    group.Clear();
    others.Clear();
    for (int32_t n : NumbersInTextOrder(ctx.mol.MaxAtmNum)) (n == a || n == b ? others : group).Add(IntToStr(n));
}

}  // namespace vexel
