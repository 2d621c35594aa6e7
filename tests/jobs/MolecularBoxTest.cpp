/*
 * Checks the box drawn around a molecule: MolecularBoxClick takes the extremes of the atom
 * coordinates, leaving out Du atoms, and moves each face outwards by the margin. It returns the
 * faces and logs origin, edges and margin in Angstrom and then in atomic units. Unchecked, or
 * without a real atom, it returns no box.
 */
#include "jobs/MolecularBox.h"

#include <gtest/gtest.h>

#include "tests/jobs/Mm3Molecules.h"

namespace vexel {
namespace {

// With a single atom the extremes coincide, so the box is the margin on both sides: 2 * 1.587 =
// 3.174 along each edge.
TEST(MolecularBox, OneAtomAtTheOriginWithTheDefaultMargin) {
    Molecule mol;
    test::SetMolecule(mol, {{"C", 0, 0, 0}}, {});
    Log log;
    const std::optional<MolecularBoxFaces> box = MolecularBoxClick(true, mol, Settings{}, log);
    ASSERT_TRUE(box.has_value());
    EXPECT_DOUBLE_EQ(box->MolBoxMinX, -1.587);
    EXPECT_DOUBLE_EQ(box->MolBoxMaxZ, 1.587);
    const std::vector<std::string> expected = {
        " ",
        "--- Molecular Box (in Angstrom) ---",
        "Origin (x y z) :   -1.587    -1.587    -1.587",
        "Edge Length :    3.174     3.174     3.174",
        "Molecular Box Margin :  1.587",
        " ",
        "--- Molecular Box (in a.u.) ---",
        "Origin (x y z) :   -2.999    -2.999    -2.999",
        "Edge Length :    5.998     5.998     5.998",
        "Molecular Box Margin :  3.000",
    };
    EXPECT_EQ(log.Entries(), expected);
}

TEST(MolecularBox, DummyAtomsOfTerRecordsDoNotWidenTheBox) {
    Molecule plain, withTer;
    test::SetMolecule(plain, {{"N", 1, -2, 3}, {"C", -4, 5, 0.5}, {"O", 2, 0, -6}}, {{1, 2}, {2, 3}});
    // The dummies stand first and in the middle, so an extreme started from the first atom would
    // show. Counted, they would push the faces to 92 and -92.
    test::SetMolecule(withTer, {{"Du", 90, 90, 90}, {"N", 1, -2, 3}, {"C", -4, 5, 0.5}, {"Du", -90, -90, -90}, {"O", 2, 0, -6}},
                      {{2, 3}, {3, 5}});
    Settings s;
    s.MBoxMargin = 2;
    Log a, b;
    const std::optional<MolecularBoxFaces> boxA = MolecularBoxClick(true, plain, s, a);
    const std::optional<MolecularBoxFaces> boxB = MolecularBoxClick(true, withTer, s, b);
    ASSERT_TRUE(boxA && boxB);
    EXPECT_EQ(a.Entries(), b.Entries());
    // The faces are extreme plus or minus the margin of 2: X runs from -4 - 2 = -6 to 2 + 2 = 4.
    EXPECT_DOUBLE_EQ(boxB->MolBoxMaxX, 4);
    EXPECT_DOUBLE_EQ(boxB->MolBoxMinX, -6);
    EXPECT_DOUBLE_EQ(boxB->MolBoxMaxY, 7);
    EXPECT_DOUBLE_EQ(boxB->MolBoxMinY, -4);
    EXPECT_DOUBLE_EQ(boxB->MolBoxMaxZ, 5);
    EXPECT_DOUBLE_EQ(boxB->MolBoxMinZ, -8);
    EXPECT_EQ(a.Entries()[4], "Molecular Box Margin :  2");
    EXPECT_EQ(a.Entries()[9], "Molecular Box Margin :  3.781");
}

TEST(MolecularBox, NoBoxWithoutAtomsOtherThanDummyAtomsAndNothingWhenUnchecked) {
    Molecule dummies;
    test::SetMolecule(dummies, {{"Du", 1, 1, 1}, {"Du", 2, 2, 2}}, {});
    Log log;
    EXPECT_FALSE(MolecularBoxClick(true, dummies, Settings{}, log).has_value());
    EXPECT_EQ(log.Entries(),
              std::vector<std::string>{"*** Molecular Box : there is no atom other than dummy atoms (Du); no box is drawn. ***"});
    // The log gathers entries, so it is emptied before each call that counts them. A molecule with
    // no atoms at all gets one line too.
    log.Clear();
    EXPECT_FALSE(MolecularBoxClick(true, Molecule{}, Settings{}, log).has_value());
    EXPECT_EQ(log.Entries().size(), 1u);

    Molecule one;
    test::SetMolecule(one, {{"C", 0, 0, 0}}, {});
    log.Clear();
    // Unchecking is no failure: it returns no box and, unlike the dummy case, logs nothing.
    EXPECT_FALSE(MolecularBoxClick(false, one, Settings{}, log).has_value());
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace vexel
