/*
 * Checks the rules that give atoms and bonds of the standard model their colour, radius and
 * blending. A four-atom Model bundles the molecule, session state and settings; a test changes a
 * few fields and then asks for a look, which is worked out from the fields as they stand at that
 * moment. The tests go from plain element colours to the rules that override them: two molecules,
 * a highlighted residue, local structures and transparent unselected parts.
 */
#include "app/SolidModelRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexel {
namespace {

const RGBA kCarbon{0.5f, 0.5f, 0.5f, 1};
const RGBA kHydrogen{1, 1, 1, 1};
const RGBA kRed{1, 0, 0, 1};
const RGBA kGreen{0, 1, 0, 1};
const RGBA kYellow{1, 1, 0, 1};
const RGBA kGlass{0.2f, 0.3f, 0.4f, 0.25f};

// Four atoms: C1-C2-C3 and H4 bonded to C3 (ConRec row 1: the lowest-serial partner).
struct Model {
    Molecule mol;
    SessionState ss;
    Settings s;
    bool differentColours = false;
    bool highlight = false;
    std::string highlightSeq;

    Model() {
        mol.MaxAtmNum = 4;
        mol.AtomSymbol = {"C", "C", "C", "H"};
        // The molecule stores pointers to colours, so these must outlive it; the constants above
        // do.
        mol.AtomColor = {&kCarbon, &kCarbon, &kCarbon, &kHydrogen};
        mol.AtomRadius = {0.4, 0.4, 0.4, 0.2};
        // Row 0 holds the atoms' own serials and row 1 a bonded partner's serial; the other rows
        // stay 0.
        mol.ConRec.assign(9, std::vector<int32_t>(4, 0));
        mol.ConRec[0] = {1, 2, 3, 4};
        mol.ConRec[1] = {2, 1, 2, 3};
        mol.PDB_ResSeq = {"1", "1", "2", "2"};
        s.BondRadius = 0.2;
    }
    StandardModelInputs In() const { return {mol, ss, s, kGlass, differentColours, highlight, highlightSeq}; }
    // Atoms are asked for by zero-based index, bonds by one-based serials: Atom(3) is H4, and
    // Bond(3, 4) joins C3 to it.
    SolidLook Atom(size_t i) const { return StandardAtomLook(In(), i); }
    SolidLook Bond(int a1, int a2) const { return StandardBondLook(In(), a1, a2); }
};

TEST(StandardModel, ElementColoursAndRadiiByDefault) {
    Model m;
    EXPECT_EQ(m.Atom(3).colour, kHydrogen);
    EXPECT_DOUBLE_EQ(m.Atom(3).radius, 0.2);
    EXPECT_FALSE(m.Atom(3).blended);
    EXPECT_EQ(m.Bond(1, 2).colour, m.s.Bond_Color);
    EXPECT_DOUBLE_EQ(m.Bond(1, 2).radius, 0.2);
}

TEST(StandardModel, TwoMoleculesInRedAndGreenOnlyWithASecondMolecule) {
    Model m;
    m.differentColours = true;
    EXPECT_EQ(m.Atom(0).colour, kCarbon);  // FirstMaxAtmNum 0: one molecule
    // This is the last serial of the first molecule. With 2, index 1 (serial 2) is still red and
    // index 2 (serial 3) is green.
    m.mol.FirstMaxAtmNum = 2;
    EXPECT_EQ(m.Atom(1).colour, kRed);
    EXPECT_EQ(m.Atom(2).colour, kGreen);
    EXPECT_EQ(m.Bond(1, 2).colour, kRed);
    EXPECT_EQ(m.Bond(2, 3).colour, kGreen);  // a bond between the molecules is green
    // It overrides the residue highlight and the local structures.
    m.highlight = true;
    m.highlightSeq = "1";
    m.ss.LSV1Shown = true;
    EXPECT_EQ(m.Atom(0).colour, kRed);
}

TEST(StandardModel, HighlightedResidueIsYellowForAtomsAndBondsInsideIt) {
    Model m;
    m.highlight = true;
    m.highlightSeq = "2";
    EXPECT_EQ(m.Atom(2).colour, kYellow);
    EXPECT_EQ(m.Atom(1).colour, kCarbon);
    EXPECT_EQ(m.Bond(3, 4).colour, kYellow);
    // Both ends must lie in the residue: C2 is in residue 1 and C3 in residue 2, so this bond
    // keeps the default colour.
    EXPECT_EQ(m.Bond(2, 3).colour, m.s.Bond_Color);
}

TEST(StandardModel, LocalStructureColoursAndMembershipRules) {
    struct Case {
        const char* name;
        bool attachedH, byFragment;
        size_t atom;
        RGBA colour;
    };
    // Structure 1 (red) holds serials 3..3, structure 2 (green) 1..3 by range; by fragment
    // structure 1 holds atom index 0 only.
    const std::vector<Case> cases = {
        {"the later of two structures wins", false, false, 2, {0, 1, 0, 1}},
        {"range only", false, false, 1, {0, 1, 0, 1}},
        {"hydrogen outside the range", false, false, 3, kHydrogen},
        {"hydrogen follows its partner", true, false, 3, {0, 1, 0, 1}},
        {"by fragment", false, true, 0, {1, 0, 0, 1}},
        {"by fragment, not a member", false, true, 2, kCarbon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        m.ss.LSV1Shown = m.ss.LSV2Shown = true;
        // The arrays are indexed by structure from 0 but hold atom serials. Atom index 2 is serial
        // 3, which lies in both ranges, so the later structure decides.
        m.ss.LSFromAtom[0] = 3, m.ss.LSToAtom[0] = 3;
        m.ss.LSFromAtom[1] = 1, m.ss.LSToAtom[1] = 3;
        m.ss.LSShowAttachedH = c.attachedH;
        // Membership by fragment replaces the ranges: atom index 2 is inside both of them and
        // still keeps its carbon colour.
        m.ss.LSByFragment = c.byFragment;
        m.mol.FragMem[0] = {1, 0};  // shorter than the model: the rest reads as no member
        EXPECT_EQ(m.Atom(c.atom).colour, c.colour);
    }
}

TEST(StandardModel, BondToAttachedHydrogenOfHigherSerialTakesTheStructureColour) {
    Model m;
    m.ss.LSV3Shown = true;
    m.ss.LSFromAtom[2] = 1, m.ss.LSToAtom[2] = 3;
    // H4 lies outside 1..3, and a bond with one end outside is not coloured. With the flag set
    // below, H4 counts as inside because its partner C3 is.
    EXPECT_EQ(m.Bond(3, 4).colour, m.s.Bond_Color);
    m.ss.LSShowAttachedH = true;
    EXPECT_EQ(m.Bond(3, 4).colour, kYellow);
    EXPECT_EQ(m.Bond(2, 3).colour, kYellow);
}

TEST(StandardModel, TransparentUnselectedBySerialRangeShowsNoSpheresAndFullBonds) {
    Model m;
    m.ss.LSTransparentUnselected = true;
    m.ss.LSV4Shown = true;
    m.ss.LSFromAtom[3] = 1, m.ss.LSToAtom[3] = 2;
    // Radius 0 stands for a hidden sphere. By serial range this includes the selected atoms 1 and
    // 2, so the structure shows in its bonds alone.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(m.Atom(i).radius, 0) << i;
    const SolidLook inside = m.Bond(1, 2), outside = m.Bond(2, 3);
    EXPECT_EQ(inside.colour, (RGBA{0.9f, 0, 0.8f, 1}));
    EXPECT_FALSE(inside.blended);  // opaque colour: no blending needed
    EXPECT_EQ(outside.colour, kGlass);
    EXPECT_TRUE(outside.blended);
    EXPECT_DOUBLE_EQ(inside.radius, 0.2);
    EXPECT_DOUBLE_EQ(outside.radius, 0.2);
}

TEST(StandardModel, TransparentUnselectedByFragmentShrinksOtherBondsAndHidesOtherAtoms) {
    Model m;
    m.ss.LSTransparentUnselected = true;
    m.ss.LSByFragment = true;
    m.ss.LSBondShrinkageFactor = 0.25;
    m.ss.LSV2Shown = true;
    m.mol.FragMem[1] = {1, 1, 0, 0};
    m.mol.FragMem[3] = {0, 0, 1, 1};  // structure 4 is not shown
    EXPECT_DOUBLE_EQ(m.Atom(0).radius, 0.4);
    EXPECT_EQ(m.Atom(0).colour, kGreen);
    EXPECT_DOUBLE_EQ(m.Atom(2).radius, 0);  // only in a structure that is not shown
    EXPECT_DOUBLE_EQ(m.Bond(1, 2).radius, 0.2);
    // C3 is not a member, so the bond counts as unselected and shrinks: 0.2 * 0.25 = 0.05.
    EXPECT_DOUBLE_EQ(m.Bond(2, 3).radius, 0.05);
    // Both ends belong to structure 4, but membership counts only for a structure that is shown.
    EXPECT_DOUBLE_EQ(m.Bond(3, 4).radius, 0.05);
    EXPECT_TRUE(m.Bond(3, 4).blended);
    // A serial past the model reads as no member instead of reading past the arrays.
    EXPECT_DOUBLE_EQ(m.Bond(1, 99).radius, 0.05);
}

}  // namespace
}  // namespace vexel
