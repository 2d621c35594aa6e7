/*
 * Tests the functions that keep the fragment definition consistent. Committing a definition cuts
 * or fills the per-fragment arrays to the fragment count, the readers bound themselves by that
 * count and by the member lists, the atom layers are derived from the fragment layers, and closing
 * empties the definition. A test fills the molecule, session and FMO state by hand, calls a
 * function with the shared view f, and reads the outcome back from the same objects.
 */
#include "fmo/FmoState.h"

#include <gtest/gtest.h>

#include "tests/support/ModelWorld.h"

namespace vexel::test {
namespace {

struct FmoStateWorld : ::testing::Test {
    ModelWorld w;
    FmoState fmo;
    bool panelOpen = true, pickAtoms = false, pickEnabled = true;
    // Has to stay below the members it is built from, since members are initialised in declaration
    // order. It refers to the flags rather than copying them: the close test sees its changes in
    // panelOpen and pickAtoms.
    FmoFragmentation f{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled};

    void Atoms(int n) {
        w.mol.MaxAtmNum = n;
        w.mol.FP_Mark.assign(static_cast<size_t>(n), "");
        w.mol.IFP_Mark.assign(static_cast<size_t>(n), "");
        w.mol.FP_Element.assign(static_cast<size_t>(n), "");
    }
};

TEST_F(FmoStateWorld, ADefinitionKeepsExactlyNumFragEntriesInEveryPerFragmentArray) {
    // A run prepared four slots, filled two; the charges came from an older, longer definition
    // and the names are missing.
    w.session.NumFrag = 2;
    // NumFrag decides the length, not the slots: the two empty slots at the end are dropped, and
    // so are the charges 0 and 5.
    w.mol.FMO_Frag = {{1, 2}, {3}, {}, {}};
    fmo.FMO_Charge = {1, -1, 0, 5};
    fmo.FMO_FragLayer = {1};
    CommitFragmentDefinition(f);
    EXPECT_EQ(w.mol.FMO_Frag, (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"Frag1", "Frag2"}));
    // The one given layer is kept and the second entry is filled with 1. Where nothing was given,
    // the fill is 0 for the active mark and 1 for the subsystem.
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(fmo.FMO_ActiveFrag, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(fmo.FMO_Subsystem, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(fmo.FMO_Indat.size(), 2u);
}

TEST_F(FmoStateWorld, ANegativeOrZeroCountLeavesNoFragment) {
    for (int n : {0, -3}) {
        w.session.NumFrag = n;
        w.mol.FMO_Frag = {{1}};
        fmo.FMO_FragName = {"A"};
        CommitFragmentDefinition(f);
        EXPECT_EQ(w.session.NumFrag, 0);
        EXPECT_TRUE(w.mol.FMO_Frag.empty());
        EXPECT_TRUE(fmo.FMO_FragName.empty());
    }
}

TEST_F(FmoStateWorld, ReadersAreBoundedByNumFragAndByTheMemberLists) {
    struct Case {
        int numFrag;
        size_t slots;
        // The usable count is the smaller of NumFrag and the slots, with a negative NumFrag as 0:
        // 3 and 1 give 1, -1 and 2 give 0.
        int usable;
    } cases[] = {{3, 3, 3}, {3, 1, 1}, {1, 3, 1}, {-1, 2, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        w.session.NumFrag = c.numFrag;
        w.mol.FMO_Frag.assign(c.slots, {1});
        EXPECT_EQ(UsableFragmentCount(f), c.usable) << c.numFrag << " " << c.slots;
        // The index is one past the last usable fragment. With NumFrag 1 and three slots, slot 1
        // does hold an atom but still reads as empty.
        EXPECT_TRUE(FragmentMembers(f, c.usable).empty());
        EXPECT_TRUE(FragmentMembers(f, -1).empty());
    }
}

TEST_F(FmoStateWorld, TheAtomLayerFollowsTheFragmentLayersAndSkipsForeignSerials) {
    Atoms(5);
    w.session.NumFrag = 2;
    // Serials count from 1, so 99 and 0 lie outside the five atoms and must not be written. Atom 5
    // belongs to no fragment and gets layer 1.
    w.mol.FMO_Frag = {{1, 2}, {3, 4, 99, 0}};
    fmo.FMO_FragLayer = {1, 2};
    RebuildAtomLayer(f);
    EXPECT_EQ(fmo.FMO_AtomLayer, (std::vector<std::string>{"1", "1", "2", "2", "1"}));
    // A layer list shorter than the definition counts the rest as layer 1.
    fmo.FMO_FragLayer = {2};
    RebuildAtomLayer(f);
    EXPECT_EQ(fmo.FMO_AtomLayer, (std::vector<std::string>{"2", "2", "1", "1", "1"}));
}

TEST_F(FmoStateWorld, ClosingEmptiesTheDefinitionAndTheMarksButKeepsTheOtherArrays) {
    Atoms(3);
    w.mol.FP_Mark = {"A", "B", ""};
    w.mol.IFP_Mark = {"C", "", "C"};
    w.mol.FP_Element = {"N", "", ""};
    w.session.NumFrag = 2;
    w.session.RainbowFragment = true;
    w.mol.FMO_Frag = {{1}, {2, 3}};
    fmo.FMO_FragName = {"GLY1", "ALA2"};
    fmo.FMO_Charge = {0, 1};
    fmo.List_A.Add("1");
    fmo.List_B.Add("2");
    fmo.List_InitA.Add("1");
    fmo.List_InitB.Add("3");
    fmo.FMOInputMade = true;
    ClearFragmentationOnClose(f);
    EXPECT_EQ(w.mol.FP_Mark, std::vector<std::string>(3, ""));
    EXPECT_EQ(w.mol.IFP_Mark, std::vector<std::string>(3, ""));
    EXPECT_EQ(w.mol.FP_Element, std::vector<std::string>(3, ""));
    EXPECT_EQ(w.session.NumFrag, 0);
    EXPECT_TRUE(w.mol.FMO_Frag.empty());
    EXPECT_TRUE(fmo.List_A.Empty() && fmo.List_B.Empty() && fmo.List_InitA.Empty() && fmo.List_InitB.Empty());
    EXPECT_FALSE(panelOpen);
    EXPECT_TRUE(pickAtoms);
    EXPECT_FALSE(w.session.RainbowFragment);
    EXPECT_FALSE(pickEnabled);
    EXPECT_FALSE(fmo.FMOInputMade);
    // Names and charges stay for the tools that read them after the close.
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"GLY1", "ALA2"}));
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(UsableFragmentCount(f), 0);
}

}  // namespace
}  // namespace vexel::test
