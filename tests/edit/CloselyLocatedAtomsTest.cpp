/*
 * Loads a six-atom model and checks the search for atoms near a reference atom, together with what
 * is built from its result. FindCloselyLocatedAtoms returns the hits, RefreshCLA turns them into a
 * snapshot with the reference at the origin, and CloselyLocatedPdbLines writes that snapshot as
 * PDB lines. The later steps take the result as it stands, so a test can also fill one in by hand.
 * The proposed file names are plain text functions and are checked without a model.
 */
#include <gtest/gtest.h>

#include "edit/CloselyLocatedAtoms.h"
#include "model/StructureText.h"
#include "platform/Exceptions.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// Reference atom 1 at (10, 10, 10); atom 2 bonded to it at 1.0; atom 3 at 2.0 and atom 5 at 2.5,
// bonded to each other; atom 4 at exactly 3.0; atom 6 far away.
class CloselyLocated : public ::testing::Test {
protected:
    EditWorld w;
    void SetUp() override {
        w.Load({ShortAtomLine(1, "C", 10, 10, 10), ShortAtomLine(2, "H", 11, 10, 10), ShortAtomLine(3, "O", 10, 12, 10),
                ShortAtomLine(4, "N", 10, 10, 13), ShortAtomLine(5, "H", 10, 12.5, 10), ShortAtomLine(6, "S", 30, 10, 10),
                ConectLine(1, {2}), ConectLine(2, {1}), ConectLine(3, {5}), ConectLine(5, {3})});
        // The tests below address atoms by number. A fatal failure here keeps the test body from
        // running on a model that lacks some of them.
        ASSERT_EQ(w.mol.MaxAtmNum, 6);
    }
};

TEST_F(CloselyLocated, SearchListsAtomsStrictlyInsideAndLeavesBondedOnesOut) {
    struct Case {
        double MaxD;
        bool Bonded;
        std::vector<int32_t> Atoms;
    };
    const Case cases[] = {
        {3.0, false, {3, 5}},          // 4 lies exactly at the radius; 2 is bonded
        {3.0, true, {2, 3, 5}},
        {3.01, false, {3, 4, 5}},
        {0.5, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.MaxD << (c.Bonded ? " bonded" : ""));
        const CloselyLocatedAtomsResult r = FindCloselyLocatedAtoms(w.mol, "1", c.MaxD, c.Bonded);
        EXPECT_TRUE(r.Ran);
        EXPECT_EQ(r.Atoms, c.Atoms);
    }
    // Blanks around the reference number are accepted. Row 2 is the second hit, atom 5, at 12.5 -
    // 10 = 2.50; number and distance are right-aligned in ten characters.
    const CloselyLocatedAtomsResult r = FindCloselyLocatedAtoms(w.mol, " 1 ", 3.0, false);
    EXPECT_EQ(CloselyLocatedRow(w.mol, r, 2), (std::array<std::string, 4>{"2", "         5", "H", "      2.50"}));
}

TEST_F(CloselyLocated, ReferenceOutsideTheModelSearchesNothingAndOneNotANumberIsAConversionError) {
    // These are whole numbers, so they convert; they just name no atom of a model numbered 1 to 6.
    // That is reported through Ran, not by an exception.
    for (const char* text : {"0", "7", "-1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FindCloselyLocatedAtoms(w.mol, text, 3.0, true).Ran);
    }
    for (const char* text : {"abc", "", "2.5", "1x"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(FindCloselyLocatedAtoms(w.mol, text, 3.0, true), EConvertError);
    }
}

TEST_F(CloselyLocated, ViewerCentresOnTheSearchedReferenceWithBondsAmongShownAtoms) {
    // A radius of 2.2 takes in atom 2 at 1.0 and atom 3 at 2.0 but not atom 5 at 2.5, which cuts
    // the bond 3-5 at the edge of the selection.
    const CloselyLocatedAtomsResult r = FindCloselyLocatedAtoms(w.mol, "1", 2.2, true);
    ASSERT_EQ(r.Atoms, (std::vector<int32_t>{2, 3}));
    const CloselyLocatedSnapshot s = RefreshCLA(w.mol, r);
    EXPECT_EQ(s.CLARefAtom, 1);
    // The reference goes last, so slot 2 is atom 1 at the origin and slot 1 is atom 3, with Y = 12
    // - 10 = 2.
    EXPECT_EQ(s.CLAAtomList, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(s.CLAAtomX[2], 0);
    EXPECT_EQ(s.CLAAtomY[1], 2);
    // The bond 1-2 is shown; 3-5 is not, 5 lies outside.
    ASSERT_EQ(s.CLABondList.size(), 1u);
    // Bond ends are zero-based positions in CLAAtomList, not atom numbers: 2 is atom 1 and 0 is
    // atom 2.
    EXPECT_EQ(s.CLABondList[0], (std::array<int32_t, 2>{2, 0}));
    EXPECT_NEAR(s.CLABondLength[0], 1.0, 1e-9);

    TStringList lines;
    // Starts as true so that the false expected below must come from the call.
    bool dummy = true;
    std::string error;
    ASSERT_TRUE(CloselyLocatedPdbLines(w.mol, s, r.Atoms.size(), lines, dummy, error));
    EXPECT_FALSE(dummy);
    // Three atoms, one CONECT line for each of them, and END.
    ASSERT_EQ(lines.Count(), 3 + 3 + 1);
    EXPECT_EQ(lines[2], ShortAtomLine(1, "C", 0, 0, 0));
    EXPECT_EQ(lines[3], "CONECT    2    1");
    EXPECT_EQ(lines[4], "CONECT    3    5");  // the partner outside the radius is still named
    EXPECT_EQ(lines[6], "END");
}

TEST_F(CloselyLocated, NothingFoundShowsAndSavesTheReferenceAlone) {
    const CloselyLocatedAtomsResult r = FindCloselyLocatedAtoms(w.mol, "6", 3.0, true);
    const CloselyLocatedSnapshot s = RefreshCLA(w.mol, r);
    EXPECT_EQ(s.CLAAtomList, (std::vector<int32_t>{6}));
    TStringList lines;
    bool dummy = false;
    std::string error;
    ASSERT_TRUE(CloselyLocatedPdbLines(w.mol, s, 0, lines, dummy, error));
    // Atom 6 has no bonds, so no CONECT line stands between its record and END.
    EXPECT_EQ(lines.Lines(), (std::vector<std::string>{ShortAtomLine(6, "S", 0, 0, 0), "END"}));
}

TEST_F(CloselyLocated, WideCoordinatesAreRefused) {
    // Index 2 is atom 3. Relative to atom 1 its X becomes 20000 - 10 = 19990, and "19990.000"
    // needs nine characters where the PDB column has eight.
    w.mol.AtomX[2] = 20000;
    CloselyLocatedAtomsResult r;
    // The result is filled in by hand, because a search with an ordinary radius would not return
    // an atom this far away.
    r.Ran = true;
    r.Reference = 1;
    r.Atoms = {3};
    r.Distances = {1};
    TStringList lines;
    bool dummy = false;
    std::string error;
    EXPECT_FALSE(CloselyLocatedPdbLines(w.mol, RefreshCLA(w.mol, r), 1, lines, dummy, error));
    EXPECT_EQ(error, "The coordinates of atom #3 do not fit the PDB columns.");
}

TEST(CloselyLocatedNames, ProposedNamesDropFolderAndExtension) {
    EXPECT_EQ(CloselyLocatedPictureName("/work/abc.pdb", "12", "3.5"), "abc_12-3.5");
    EXPECT_EQ(CloselyLocatedPdbName("/work/abc.pdb", "12", "3.5"), "abc_CLA_12-3.5A");
}

}  // namespace
}  // namespace vexel::test
