#include <gtest/gtest.h>

#include <random>
#include <set>

#include "edit/GroupMoves.h"
#include "edit/TextOrder.h"
#include "platform/Text.h"
#include "tests/edit/EditWorld.h"
#include "tests/edit/GraphModel.h"

namespace vexel::test {
namespace {

std::vector<std::string> Numbers(std::initializer_list<int> n) {
    std::vector<std::string> s;
    for (int k : n) s.push_back(IntToStr(k));
    return s;
}

int Count(const Log& log, const std::string& line) {
    return static_cast<int>(std::count(log.Entries().begin(), log.Entries().end(), line));
}

const char* const kCyclicLine = "Selected atoms are in a cyclic structure or not connected.";

TEST(TextOrder, EqualsTheStringListSortOfTheNumbers) {
    for (int n : {0, 1, 2, 9, 10, 11, 19, 99, 100, 101, 1000, 1234, 20000}) {
        TStringList sorted;
        for (int k = 1; k <= n; ++k) sorted.Add(IntToStr(k));
        sorted.Sort();
        std::vector<std::string> made;
        for (int32_t k : NumbersInTextOrder(n)) made.push_back(IntToStr(k));
        EXPECT_EQ(made, sorted.Lines()) << n;
    }
}

// ---- The walk on the edge cases of a bond ----

struct WalkCase {
    const char* name;
    int atoms;
    std::vector<std::pair<int, int>> bonds;
    int a, b;
    std::vector<std::string> group, others;
    bool cyclic;
    int cyclicLinePairs;
};

TEST(FindGroupMember, CollectsTheSideOfTheBondInTextOrder) {
    const std::vector<WalkCase> cases = {
        {"terminal atom b", 3, {{1, 2}, {2, 3}}, 2, 3, {}, Numbers({1}), false, 0},
        {"middle of a chain", 5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, 2, 3, Numbers({4, 5}), Numbers({1}), false, 0},
        {"three-membered ring", 3, {{1, 2}, {2, 3}, {3, 1}}, 1, 2, {}, {}, true, 1},
        {"not bonded, shared neighbour", 3, {{1, 3}, {2, 3}}, 1, 2, {}, {}, true, 1},
        // Six-ring 1..6: from 2 the flood meets 1 again through 6, one hit in the last layer.
        {"six-membered ring", 6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}}, 1, 2, {}, {}, true, 1},
        // From 2 the flood runs 5, then 3, whose partner 4 is the fixed atom.
        {"ring of four", 5, {{1, 4}, {4, 2}, {4, 3}, {2, 5}, {3, 5}}, 4, 2, {}, {}, true, 1},
        {"different molecules", 5, {{1, 2}, {3, 4}, {4, 5}}, 1, 3, Numbers({4, 5}), Numbers({2}), false, 0},
        {"more than nine atoms",
         12,
         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}},
         6,
         7,
         Numbers({10, 11, 12, 8, 9}),
         Numbers({1, 2, 3, 4, 5}),
         false,
         0},
    };
    for (const WalkCase& c : cases) {
        EditWorld w;
        SetGraph(w.mol, c.atoms, c.bonds);
        EditContext ctx = w.Context();
        FindGroupMember(ctx, c.a, c.b);
        EXPECT_EQ(w.mol.GroupMemberList.Lines(), c.group) << c.name;
        EXPECT_EQ(w.edit.group.NonGroupMemberList.Lines(), c.others) << c.name;
        EXPECT_EQ(w.edit.group.IsCyclicGroup, c.cyclic) << c.name;
        EXPECT_EQ(w.edit.group.IsCyclicGroup4Invert, c.cyclic) << c.name;
        EXPECT_EQ(Count(w.log, kCyclicLine), c.cyclicLinePairs) << c.name;
        EXPECT_EQ(Count(w.log, "Or there is an isolated atom which has no bond to other atoms."),
                  Count(w.log, kCyclicLine))
            << c.name;
    }
}

TEST(FindGroupMember, CountsEveryMeetingOfTheFixedAtomInTheLastLayer) {
    // 1 bonded to 2, 3, 4; 3 and 4 both bonded to 5, 5 to 2: from 2 the first layer is {5}, the
    // second {3, 4}, each of which has 1 as partner.
    EditWorld w;
    SetGraph(w.mol, 5, {{1, 2}, {1, 3}, {1, 4}, {3, 5}, {4, 5}, {2, 5}});
    EditContext ctx = w.Context();
    FindGroupMember(ctx, 1, 2);
    EXPECT_TRUE(w.edit.group.IsCyclicGroup);
    EXPECT_EQ(Count(w.log, kCyclicLine), 2);
}

TEST(FindGroupMember, ShowsNoMessageForAtomsWithoutBonds) {
    // Atom 3 has no bond, so every later column is shifted by one; the walk reads its own columns
    // and is not disturbed, so the old warning that it "does not work properly" is not shown.
    EditWorld w;
    SetGraph(w.mol, 6, {{1, 2}, {4, 5}, {5, 6}, {2, 4}});
    EditContext ctx = w.Context();
    FindGroupMember(ctx, 2, 4);
    EXPECT_EQ(w.mol.GroupMemberList.Lines(), Numbers({5, 6}));
    EXPECT_EQ(w.edit.group.NonGroupMemberList.Lines(), Numbers({1, 3}));
    EXPECT_TRUE(w.prompts.Messages().empty());
}

TEST(FindGroupMember, ReadsTheOwnColumnBehindTheDummyAtomsOfTerRecords) {
    // Two chains with a TER record between them: the dummy atom 4 has no column, so the column
    // at position 5 belongs to atom 6. The group on 6's side of 5-6 is 7 and 8.
    EditWorld w;
    w.Load({Atom(1, " C", "LIG", 'A', 1, 0, 0, 0), Atom(2, " C", "LIG", 'A', 1, 1.5, 0, 0),
            Atom(3, " C", "LIG", 'A', 1, 3, 0, 0), Ter(4, "LIG", 'A', 1),
            Atom(5, " C", "LIG", 'B', 2, 10, 0, 0), Atom(6, " C", "LIG", 'B', 2, 11.5, 0, 0),
            Atom(7, " C", "LIG", 'B', 2, 13, 0, 0), Atom(8, " O", "LIG", 'B', 2, 14.5, 0, 0),
            Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2}), Conect({5, 6}), Conect({6, 5, 7}),
            Conect({7, 6, 8}), Conect({8, 7})});
    ASSERT_EQ(w.mol.MaxAtmNum, 8);
    ASSERT_EQ(w.mol.AtomSymbol[3], "Du");
    ASSERT_EQ(w.mol.ConRec[0][4], 6);  // the shifted column
    EditContext ctx = w.Context();
    FindGroupMember(ctx, 5, 6);
    EXPECT_FALSE(w.edit.group.IsCyclicGroup);
    EXPECT_EQ(w.mol.GroupMemberList.Lines(), Numbers({7, 8}));
    EXPECT_EQ(w.edit.group.NonGroupMemberList.Lines(), Numbers({1, 2, 3, 4}));
    EXPECT_TRUE(w.prompts.Messages().empty());
}

TEST(FindGroupMember, TurnsASideChainOfARealProteinBehindTerRecords) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1tii.pdb");
    EditWorld w;
    w.LoadFile(path);
    ASSERT_GT(w.mol.MaxAtmNum, 5000);
    // The first lysine after the first TER record: the group on CB's side of CA-CB is its side
    // chain beyond CB (CG, CD, CE, NZ), whatever the dummy atoms did to the column positions.
    int ter = -1, ca = 0, cb = 0;
    for (int i = 0; i < w.mol.MaxAtmNum; ++i) {
        if (w.mol.AtomSymbol[static_cast<size_t>(i)] == "Du" && ter < 0) ter = i;
        if (ter >= 0 && w.mol.PDB_ResName.size() > static_cast<size_t>(i) &&
            w.mol.PDB_ResName[static_cast<size_t>(i)] == "LYS") {
            const std::string name = Trim(w.mol.PDB_AtomName[static_cast<size_t>(i)]);
            if (name == "CA" && ca == 0) ca = i + 1;
            if (name == "CB" && ca != 0 && cb == 0) cb = i + 1;
        }
        if (cb != 0) break;
    }
    ASSERT_GT(ter, 0);
    ASSERT_GT(cb, 0);
    EditContext ctx = w.Context();
    PrepareRotateGroupAroundBond(ctx, ca, cb);
    ASSERT_FALSE(w.edit.group.IsCyclicGroup);
    std::set<std::string> names;
    for (const std::string& n : w.mol.GroupMemberList)
        names.insert(Trim(w.mol.PDB_AtomName[static_cast<size_t>(StrToInt(n) - 1)]));
    EXPECT_EQ(names, (std::set<std::string>{"CG", "CD", "CE", "NZ"}));
    EXPECT_EQ(w.edit.group.NonGroupMemberList.Count(), w.mol.MaxAtmNum - 2 - 4);
}

// ---- The inversion walk and the third way of choosing a group ----

TEST(FindGroupMember4Invert, FloodsTheOtherBranchesOfTheCentre) {
    // Centre 2 with partners 1, 3, 4, 5; 4-6; 7 hangs on 1.
    EditWorld w;
    SetGraph(w.mol, 7, {{1, 2}, {2, 3}, {2, 4}, {2, 5}, {4, 6}, {1, 7}});
    w.edit.group.IsCyclicGroup = w.edit.group.IsCyclicGroup4Invert = true;
    EditContext ctx = w.Context();
    FindGroupMember4Invert(ctx, 1, 2, 3);
    EXPECT_EQ(w.mol.GroupMemberList.Lines(), Numbers({4, 5, 6}));
    EXPECT_EQ(w.edit.group.NonGroupMemberList.Lines(), Numbers({7}));
    EXPECT_FALSE(w.edit.group.IsCyclicGroup);
    EXPECT_FALSE(w.edit.group.IsCyclicGroup4Invert);
}

TEST(FindGroupMember4Invert, LetsARingLeadThroughTheOuterAtomsButNeverMovesTheCentre) {
    // Ring 2-4-6-1-2 with c = 3 on the centre 2 and 8 on 3: the flood reaches a (1) and through
    // nothing else c, and the centre stays out of its own group.
    EditWorld w;
    SetGraph(w.mol, 8, {{1, 2}, {2, 3}, {2, 4}, {4, 6}, {6, 1}, {1, 7}, {3, 8}});
    EditContext ctx = w.Context();
    FindGroupMember4Invert(ctx, 1, 2, 3);
    EXPECT_EQ(w.mol.GroupMemberList.Lines(), Numbers({1, 4, 6, 7}));
    EXPECT_EQ(w.edit.group.NonGroupMemberList.Lines(), Numbers({5, 8}));
    EXPECT_EQ(Count(w.log, kCyclicLine), 0);
}

TEST(GroupWalks, KeepTheInversionRingFlagAcrossLaterWalks) {
    EditWorld w;
    SetGraph(w.mol, 5, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}});
    EditContext ctx = w.Context();
    FindGroupMember(ctx, 1, 2);  // the ring
    EXPECT_TRUE(w.edit.group.IsCyclicGroup4Invert);
    FindGroupMember(ctx, 3, 4);  // a plain bond
    EXPECT_FALSE(w.edit.group.IsCyclicGroup);
    EXPECT_TRUE(w.edit.group.IsCyclicGroup4Invert);
    w.edit.group.IsCyclicGroup = true;
    SetGroupToAllOtherAtoms(ctx, 4, 5);  // leaves the flags as they are
    EXPECT_TRUE(w.edit.group.IsCyclicGroup);
    EXPECT_EQ(w.mol.GroupMemberList.Lines(), Numbers({1, 2, 3}));
    EXPECT_EQ(w.edit.group.NonGroupMemberList.Lines(), Numbers({4, 5}));
    FindGroupMember4Invert(ctx, 1, 3, 4);
    EXPECT_FALSE(w.edit.group.IsCyclicGroup4Invert);
}

// ---- The flood against the walk as described, layer by layer with string lists ----

// The described walk, reading the partners of atom t from the column at position t (right while
// every atom has a bond). `c` = 0: FindGroupMember(a, b); else FindGroupMember4Invert(a, b, c).
struct LiteralResult {
    TStringList group, others;
    bool cyclic = false;
    int cyclicLines = 0;
};

LiteralResult LiteralWalk(const Molecule& mol, int32_t a, int32_t b, int32_t c) {
    auto partners = [&](int32_t t, TStringList& into, bool addAll) {
        for (int l = 1; l <= 8; ++l) {
            const int32_t p = mol.ConRec[static_cast<size_t>(l)][static_cast<size_t>(t - 1)];
            if (p != 0 && (addAll || (p != a && p != c))) into.Add(IntToStr(p));
        }
    };
    auto removeAll = [](TStringList& list, const TStringList& gone) {
        TStringList kept;
        for (const std::string& s : list)
            if (gone.IndexOf(s) < 0) kept.Add(s);
        list = kept;
    };
    LiteralResult r;
    TStringList prev{IntToStr(b)}, front, next, members;
    partners(b, front, false);
    front.Sort();
    members = front;
    int counter = 0;
    while (counter <= mol.MaxAtmNum) {
        ++counter;
        next.Clear();
        for (const std::string& ts : front) {
            const int32_t t = StrToInt(ts);
            for (int l = 1; l <= 8; ++l) {
                const int32_t p = mol.ConRec[static_cast<size_t>(l)][static_cast<size_t>(t - 1)];
                if (p == 0) continue;
                next.Add(IntToStr(p));
                if (c == 0 && t != b && p == a) {
                    r.cyclic = true;
                    ++r.cyclicLines;
                }
            }
        }
        next.Sort();
        TStringList unique;
        for (const std::string& s : next)
            if (unique.IndexOf(s) < 0) unique.Add(s);
        next = unique;
        removeAll(next, prev);
        removeAll(next, members);
        if (next.Empty() || r.cyclic) break;
        members.AddStrings(next);
        members.Sort();
        prev = front;
        front = next;
    }
    if (!r.cyclic)
        for (int n = 1; n <= mol.MaxAtmNum; ++n) {
            const std::string s = IntToStr(n);
            if (members.IndexOf(s) >= 0)
                r.group.Add(s);
            else if (n != a && n != b && n != c)
                r.others.Add(s);
        }
    r.group.Sort();
    r.others.Sort();
    return r;
}

// A random molecule in which every atom has between one and eight bonds.
std::vector<std::pair<int, int>> RandomBonds(std::mt19937& rng, int n) {
    std::vector<int> degree(static_cast<size_t>(n) + 1, 0);
    std::set<std::pair<int, int>> bonds;
    auto add = [&](int x, int y) {
        if (x == y || degree[static_cast<size_t>(x)] >= 8 || degree[static_cast<size_t>(y)] >= 8) return;
        if (!bonds.insert({std::min(x, y), std::max(x, y)}).second) return;
        ++degree[static_cast<size_t>(x)];
        ++degree[static_cast<size_t>(y)];
    };
    std::uniform_int_distribution<int> atom(1, n);
    // A tree-like backbone (sometimes broken into several molecules), then a few ring closures.
    for (int s = 2; s <= n; ++s)
        if (rng() % 6 != 0) add(s, std::uniform_int_distribution<int>(1, s - 1)(rng));
    const int extra = static_cast<int>(rng() % static_cast<unsigned>(n / 3 + 1));
    for (int k = 0; k < extra; ++k) add(atom(rng), atom(rng));
    for (int s = 1; s <= n; ++s)
        for (int tries = 0; degree[static_cast<size_t>(s)] == 0 && tries < 50; ++tries) add(s, atom(rng));
    return {bonds.begin(), bonds.end()};
}

TEST(GroupWalks, EqualTheDescribedLayeredWalkOnRandomMolecules) {
    std::mt19937 rng(20260417);
    int cyclic = 0, plain = 0, inversions = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const int n = 2 + static_cast<int>(rng() % 40);
        const std::vector<std::pair<int, int>> bonds = RandomBonds(rng, n);
        EditWorld w;
        SetGraph(w.mol, n, bonds);
        bool everyAtomBonded = true;
        for (int s = 1; s <= n; ++s) everyAtomBonded = everyAtomBonded && w.mol.ConRec[0][static_cast<size_t>(s - 1)] == s;
        if (!everyAtomBonded) continue;  // the column at position t is then another atom's
        std::uniform_int_distribution<int> atom(1, n);
        const int a = atom(rng), b = atom(rng);
        if (a == b) continue;
        EditContext ctx = w.Context();

        const LiteralResult expected = LiteralWalk(w.mol, a, b, 0);
        FindGroupMember(ctx, a, b);
        ASSERT_EQ(w.edit.group.IsCyclicGroup, expected.cyclic) << trial;
        ASSERT_EQ(w.mol.GroupMemberList.Lines(), expected.group.Lines()) << trial;
        ASSERT_EQ(w.edit.group.NonGroupMemberList.Lines(), expected.others.Lines()) << trial;
        ASSERT_EQ(Count(w.log, kCyclicLine), expected.cyclicLines) << trial;
        (expected.cyclic ? cyclic : plain) += 1;

        // The inversion walk, where the described one does not come back into its centre.
        const int c = atom(rng);
        if (c == a || c == b) continue;
        const LiteralResult inverted = LiteralWalk(w.mol, a, b, c);
        if (inverted.group.IndexOf(IntToStr(b)) >= 0) continue;
        FindGroupMember4Invert(ctx, a, b, c);
        ASSERT_EQ(w.mol.GroupMemberList.Lines(), inverted.group.Lines()) << trial;
        ASSERT_EQ(w.edit.group.NonGroupMemberList.Lines(), inverted.others.Lines()) << trial;
        ++inversions;
    }
    // Both outcomes and the inversion were met often enough to mean something.
    EXPECT_GT(cyclic, 50);
    EXPECT_GT(plain, 50);
    EXPECT_GT(inversions, 50);
}

}  // namespace
}  // namespace vexel::test
