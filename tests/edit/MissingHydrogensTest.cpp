/*
 * Tests the completion of missing hydrogens at three depths: the whole run on loaded structures,
 * the count and hybridisation label given to an atom, and the placement functions on bare
 * coordinates. In the case table the neighbour table is first put in serial order and then the
 * labels are assigned, which fills the count and label arrays by serial minus one. A full run
 * appends the new hydrogens behind the existing atoms, rewrites the structure text and leaves one
 * undo step. The tests therefore find new atoms by the serials above the old atom count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "edit/EditCycle.h"
#include "edit/MissingHydrogenCount.h"
#include "edit/MissingHydrogenPlacement.h"
#include "edit/MissingHydrogens.h"
#include "model/ConRecColumns.h"
#include "model/UndoAndReset.h"
#include "tests/edit/GeometryWorld.h"

namespace vexel::test {
namespace {

class MissingHydrogens : public InOwnFolder {
protected:
    GeometryWorld w;
    void Complete(bool hetatmOnly = false) {
        // Set on each call, so a run does not inherit the choice of an earlier one.
        w.geometry.HetatmOnlyForMissingH = hetatmOnly;
        GeometryContext ctx = w.Geo();
        CompleteMissingHydrogens(ctx);
    }
    void Count() {
        GeometryContext ctx = w.Geo();
        OrderConRecBySerial(ctx);
        AssignHybridization(ctx);
    }
};

TEST_F(MissingHydrogens, PeptideHydrogensEachSitOnOnePartnerAndOneUndoRestoresTheResidues) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    w.LoadFile(pdb);
    const int32_t before = w.mol.MaxAtmNum;
    ASSERT_GT(before, 100);
    ASSERT_EQ(w.mol.PDB_ResName[0], "ASP");
    // A copy, because the completion rewrites the names in the molecule and the undo is compared
    // with the old ones.
    const std::vector<std::string> names = w.mol.PDB_ResName;
    Complete();
    ASSERT_GT(w.mol.MaxAtmNum, before + 50);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Complete Missing Hydrogens");
    // New hydrogens take the serials directly above the old count, so this loop visits the added
    // atoms and no others.
    for (int32_t h = before + 1; h <= w.mol.MaxAtmNum; ++h) {
        SCOPED_TRACE(h);
        ASSERT_EQ(w.mol.AtomSymbol[static_cast<size_t>(h - 1)], "H");
        const std::vector<int32_t> partners = OwnPartners(w.mol, h);
        ASSERT_EQ(partners.size(), 1u);
        // Serials start at 1 and the atom arrays at 0, hence the subtraction on both sides.
        const double d = Distance(AtomAt(w.mol, static_cast<size_t>(h - 1)), AtomAt(w.mol, static_cast<size_t>(partners[0] - 1)));
        // The range has to span the different constructions: the placement tests below give 0.99
        // for a trigonal hydrogen and up to 0.9 * 1.54 = 1.39 for one set opposite a single bond.
        EXPECT_GE(d, 0.9);
        EXPECT_LE(d, 1.5);
    }
    EXPECT_FALSE(w.menu.WirecoloredbychainID1.Enabled);
    ModelContext ctx = w.Context();
    // A single undo must take back the whole run, not one hydrogen at a time.
    Undo1Click(ctx);
    EXPECT_EQ(w.mol.MaxAtmNum, before);
    EXPECT_EQ(w.mol.PDB_ResName, names);
}

TEST_F(MissingHydrogens, HybridisationAndCountOfSmallCases) {
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        int Atom;
        int32_t Count;
        std::string Label;
    };
    // With y and z left at 0 the atoms lie on the x axis, which is how the linear cases get their
    // 180 degrees.
    auto het = [](int n, const char* name, double x, double y = 0, double z = 0) {
        return Hetatm(n, name, "LIG", 'A', 1, x, y, z);
    };
    // For a carbon with one partner the count follows the label: SP3 lacks 4 - 1 = 3, SP2 lacks 3
    // - 1 = 2 and SP lacks 2 - 1 = 1. The pairs of cases straddle the limits: on a straight chain
    // a bond of 1.15 gives SP and 1.25 gives SP2; at an angle of about 110 degrees 1.38 gives SP2
    // and 1.39 gives SP3. An empty label and "UNKNOWN" are different results, and both come with a
    // count of 0.
    const std::vector<Case> cases = {
        {"lone oxygen", {het(1, " O", 0)}, 1, 2, "SP3"},
        {"lone carbon", {het(1, " C", 0)}, 1, 0, ""},
        {"lone nitrogen", {het(1, " N", 0)}, 1, 0, ""},
        {"lone sulfur", {het(1, " S", 0)}, 1, 0, "UNKNOWN"},
        {"hydrogen", {het(1, " H", 0)}, 1, 0, "UNKNOWN"},
        {"Cl is not carbon", {het(1, "Cl", 0)}, 1, 0, "UNKNOWN"},
        {"linear carbon, short bond",
         {het(1, " C", 0), het(2, " C", 1.15), het(3, " C", 2.6), Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2})}, 1, 1,
         "SP"},
        {"linear carbon, 1.2 and above",
         {het(1, " C", 0), het(2, " C", 1.25), het(3, " C", 2.6), Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2})}, 1, 2,
         "SP2"},
        {"bent carbon, 1.39",
         {het(1, " C", 0), het(2, " C", 1.39), het(3, " C", 1.9, 1.4), Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2})},
         1, 3, "SP3"},
        {"bent carbon, 1.38",
         {het(1, " C", 0), het(2, " C", 1.38), het(3, " C", 1.9, 1.4), Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2})},
         1, 2, "SP2"},
        {"carbon bonded to a lone partner: no angle", {het(1, " C", 0), het(2, " C", 1.2), Conect({1, 2}), Conect({2, 1})}, 1, 2,
         "SP2"},
        {"oxygen on phosphorus",
         {het(1, " O", 0), het(2, " P", 1.5), het(3, " O", 2.1, 1.3), Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2})},
         1, 0, "SP3"},
        {"oxygen on sulfur",
         {het(1, " O", 0), het(2, " S", 1.5), het(3, " C", 2.1, 1.3), Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2})},
         1, 0, ""},
        {"oxygen bonded to a lone partner: 120 degrees, short bond", {het(1, " O", 0), het(2, " C", 1.25), Conect({1, 2}),
                                                                       Conect({2, 1})},
         1, 0, "SP2"},
        {"hydroxyl oxygen", {het(1, " O", 0), het(2, " C", 1.43), Conect({1, 2}), Conect({2, 1})}, 1, 1, "SP3"},
        {"amide carbonyl oxygen",
         {het(1, " O", 0, 1.35), het(2, " C", 0), het(3, " N", 1.16, -0.67), het(4, " C", -1.3, -0.75), Conect({1, 2}),
          Conect({2, 1, 3, 4}), Conect({3, 2}), Conect({4, 2})},
         1, 0, "SP2"},
        {"N with a hydrogen, longer bond exactly 1.3",
         {het(1, " N", 0), het(2, " H", 1.0), het(3, " C", 0, 1.3), Conect({1, 2, 3}), Conect({2, 1}),
          Conect({3, 1})},
         1, 1, "SP3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new world for each case keeps tables and settings of the previous case out of the
        // result.
        GeometryWorld v;
        v.Load(c.Lines);
        GeometryContext ctx = v.Geo();
        OrderConRecBySerial(ctx);
        AssignHybridization(ctx);
        // Both arrays are indexed by serial minus one, so the size is settled before the reads
        // below.
        ASSERT_EQ(v.geometry.NumMissH.size(), static_cast<size_t>(v.mol.MaxAtmNum));
        EXPECT_EQ(v.geometry.NumMissH[static_cast<size_t>(c.Atom - 1)], c.Count);
        EXPECT_EQ(v.geometry.AtomConfig[static_cast<size_t>(c.Atom - 1)], c.Label);
    }
}

// Carbon 1 already has four partners and lacks none, which leaves 3 + 1 hydrogens for atoms 2 and
// 4. Five atoms and four hydrogens make nine.
TEST_F(MissingHydrogens, NewHydrogensFollowAllAtomsInTheOrderOfTheirAtoms) {
    // Atom 2 a methyl carbon lacking three, atom 4 a hydroxyl oxygen lacking one.
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 1.54, 0, 0),
            Hetatm(3, "Cl", "LIG", 'A', 1, -0.6, 1.6, 0), Hetatm(4, " O", "LIG", 'A', 1, -0.6, -0.8, 1.2),
            Hetatm(5, "Br", "LIG", 'A', 1, -0.6, -0.8, -1.6), Conect({1, 2, 3, 4, 5}), Conect({2, 1}), Conect({3, 1}),
            Conect({4, 1}), Conect({5, 1})});
    Complete();
    EXPECT_EQ(LogCount(w.log, "*** There are 4 missing hydrogens. ***"), 1);
    ASSERT_EQ(w.mol.MaxAtmNum, 9);
    // New serials are dealt out in the order of the parent atoms: atom 2 gets 6, 7 and 8, and atom
    // 4 gets 9.
    EXPECT_EQ(OwnPartners(w.mol, 2), (std::vector<int32_t>{1, 6, 7, 8}));
    EXPECT_EQ(OwnPartners(w.mol, 4), (std::vector<int32_t>{1, 9}));
    // The bond records are not sorted by serial: those of new hydrogens come straight after the
    // record of their parent, so 6 to 8 stand before 3.
    const std::vector<std::string> expectedConect = {"CONECT    1    2    3    4    5",
                                                     "CONECT    2    1    6    7    8",
                                                     "CONECT    6    2", "CONECT    7    2", "CONECT    8    2",
                                                     "CONECT    3    1", "CONECT    4    1    9", "CONECT    9    4",
                                                     "CONECT    5    1"};
    std::vector<std::string> conect;
    // Fixed columns are compared as text, so the width of the serial fields is tested along with
    // the bonds.
    for (const std::string& line : w.mol.EditedPdbText)
        if (line.rfind("CONECT", 0) == 0) conect.push_back(line);
    EXPECT_EQ(conect, expectedConect);
    for (int h = 6; h <= 8; ++h) {
        const double d = Distance(AtomAt(w.mol, 1), AtomAt(w.mol, static_cast<size_t>(h - 1)));
        // The tolerance is wider than in the placement tests because these coordinates have been
        // through the three decimals of the structure text.
        EXPECT_NEAR(d, 1.1035, 0.002) << h;
    }
}

// With nothing to add the run still goes through: the ATOM record becomes HETATM, the undo is
// offered, and the dummy atom of the TER record keeps its slot.
TEST_F(MissingHydrogens, NothingMissingStillRewritesWithAnUndoCopy) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Ter(2, "GLY", 'A', 1), Hetatm(3, "Cl", "LIG", 'B', 2, 5, 5, 5)});
    // A lone nitrogen lacks none; chlorine is never completed.
    Complete();
    EXPECT_EQ(LogCount(w.log, "*** There is NO missing hydrogen. ***"), 1);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Complete Missing Hydrogens");
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.AtomSymbol[1], "Du");
    EXPECT_EQ(w.mol.ExtractedPdb[0].substr(0, 6), "HETATM");
}

TEST_F(MissingHydrogens, ColouredWireModelsRefuseWithTheMessageOnly) {
    w.Load({Hetatm(1, " O", "HOH", 'A', 1, 0, 0, 0)});
    // A caption from another action is planted here, so an undo copy made before the refusal would
    // be noticed.
    w.menu.Undo1.Caption = "Undo -- Delete Atom";
    w.menu.Undo1.Enabled = true;
    // Counted after loading, so that what loading logs does not enter the comparison.
    const size_t lines = w.log.Entries().size();
    w.menu.WirecoloredbySecondaryStructure1.Checked = true;
    Complete();
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    // rfind with position 0 can match at the very start or nowhere, which makes this a test of the
    // prefix.
    EXPECT_EQ(w.prompts.Messages()[0].rfind("Please uncheck colored wire representations,", 0), 0u);
    EXPECT_EQ(w.mol.MaxAtmNum, 1);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Delete Atom");
    EXPECT_EQ(w.log.Entries().size(), lines);
}

// Both oxygens have no partner and would lack two hydrogens each. The flag limits the work to the
// serials in HetatmSerials, so atom 3 alone gets its pair, as serials 4 and 5 behind the TER slot.
TEST_F(MissingHydrogens, HetatmOnlyLeavesAtomRecordsWithoutHydrogens) {
    w.Load({Atom(1, " O", "LIG", 'A', 1, 0, 0, 0), Ter(2, "LIG", 'A', 1), Hetatm(3, " O", "HOH", 'B', 2, 5, 0, 0)});
    ASSERT_EQ(w.mol.HetatmSerials.Lines(), (std::vector<std::string>{"3"}));
    Complete(true);
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_TRUE(OwnPartners(w.mol, 1).empty());
    EXPECT_EQ(OwnPartners(w.mol, 3), (std::vector<int32_t>{4, 5}));
    // The atom of the ATOM record is rewritten as a HETATM record all the same.
    EXPECT_EQ(w.mol.ExtractedPdb[0].substr(0, 6), "HETATM");
}

TEST_F(MissingHydrogens, AHydrogenThatCannotBePlacedIsDroppedAndLogged) {
    w.Load({Hetatm(1, " O", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " O", "LIG", 'A', 1, 5, 0, 0)});
    // A neighbour table left naming an atom that is not there (a stale table).
    ASSERT_GE(w.mol.ConRec.size(), 9u);
    w.mol.ConRec[0][0] = 1;
    w.mol.ConRec[1][0] = 77;
    // The table was changed directly, so its index is built anew before the completion uses it.
    IndexConRecColumns(w.mol);
    Complete();
    EXPECT_EQ(LogCount(w.log, "### The missing hydrogen(s) of atom #1 could not be placed and are not added. ###"), 1);
    // The total counts what was really added: the two hydrogens of atom 2, without the failed one
    // of atom 1. One atom that fails must not stop the others.
    EXPECT_EQ(LogCount(w.log, "*** There are 2 missing hydrogens. ***"), 1);
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_TRUE(OwnPartners(w.mol, 1).empty());
}

TEST(MissingHydrogenPlacement, TemplatesGiveTheirLengthsAndAnglesForAnyBond) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> c(-2, 2);
    for (int round = 0; round < 30; ++round) {
        Molecule mol;
        mol.MaxAtmNum = 3;
        mol.AtomSerial = {1, 2, 3};
        mol.AtomSymbol = {"C", "C", "C"};
        for (int i = 0; i < 3; ++i) {
            mol.AtomX.push_back(c(random));
            mol.AtomY.push_back(c(random));
            mol.AtomZ.push_back(c(random));
        }
        // A bond exactly along y is a special direction for building a frame around it, and random
        // coordinates would practically never produce one.
        if (round == 0) mol.AtomX[1] = mol.AtomX[0], mol.AtomZ[1] = mol.AtomZ[0];  // bond along y
        // Atom 1 on partner 2, which also has partner 3.
        TConnectivity ordered(9, std::vector<int32_t>(3, 0));
        // Columns are atoms and 0 marks a free place: atom 1 has partner 2, atom 2 has partners 1
        // and 3, atom 3 has partner 2.
        ordered[0] = {1, 2, 3};
        ordered[1] = {2, 1, 2};
        ordered[2] = {0, 3, 0};
        const Vec3 A{mol.AtomX[0], mol.AtomY[0], mol.AtomZ[0]}, P{mol.AtomX[1], mol.AtomY[1], mol.AtomZ[1]};
        auto check = [&](const Vec3& h, double length, double angle) {
            // The template points have two decimals, so the hydrogens of one template differ a
            // little. With A at 1.54 on the axis, (-0.9, 0.52, 1.91) is 1.1033 away and (0, -1.04,
            // 1.91) is 1.1039; 6e-4 around 1.1036 admits both.
            EXPECT_NEAR(Length(h - A), length, 6e-4);
            // The angle is taken at A, between the bond to its partner and the new hydrogen, so it
            // holds however the group is turned about that bond.
            EXPECT_NEAR(Degrees(BondAngleRadians(P, A, h)), angle, 0.01);
        };
        const auto three = AddThreeMissingHydrogens(mol, ordered, 1, 2);
        ASSERT_TRUE(three);
        for (const Vec3& h : *three) check(h, 1.1036, 109.585);
        const auto trigonal = AddTwoMissingHydrogens(mol, ordered, 1, 2, "SP2");
        ASSERT_TRUE(trigonal);
        for (const Vec3& h : *trigonal) check(h, 0.9913, 120.96);
        ASSERT_TRUE(AddOneMissingHydrogen(mol, ordered, 1, 2));
        check(*AddOneMissingHydrogen(mol, ordered, 1, 2), 1.1033, 109.59);
    }
    Molecule none;
    TConnectivity ordered;
    // An empty molecule and table, or serials such as 0 and -1, must give an empty optional, not a
    // read outside the arrays.
    EXPECT_FALSE(AddOneMissingHydrogen(none, ordered, 1, 2));
    EXPECT_FALSE(AddThreeMissingHydrogens(none, ordered, 0, -1));
}

TEST(MissingHydrogenPlacement, DirectConstructionsScaleWithTheGeometry) {
    // An ideal tetrahedral carbon with two partners at 1.54.
    const double t = 1.54 / std::sqrt(3.0);
    const Vec3 A{0, 0, 0}, P1{t, t, t}, P2{-t, -t, t};
    const auto pair = MethylenePair(A, P1, P2);
    // These points are built from the partner positions and not from a template: here 0.8 * 1.54 =
    // 1.232, against 1.10 for a template hydrogen on carbon.
    for (const Vec3& h : pair) EXPECT_NEAR(Length(h - A), 1.232, 1e-3);
    EXPECT_NEAR(Degrees(BondAngleRadians(pair[0], A, pair[1])), 109.49, 0.01);
    // The third corner of the same tetrahedron, which leaves one direction free for the last
    // hydrogen.
    const Vec3 P3{t, -t, -t};
    EXPECT_NEAR(Length(TetrahedralCompletion(A, P1, P2, P3) - A), 1.37, 0.01);
    EXPECT_NEAR(Length(LinearExtension(A, P1) - A), 0.9 * 1.54, 1e-9);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The two indices choose among four variants, which must all have the same O-H length
            // and angle.
            const auto water = WaterPair(A, i, j);
            EXPECT_NEAR(Length(water[0] - A), 0.989, 1e-3);
            EXPECT_NEAR(Length(water[1] - A), 0.989, 1e-3);
            EXPECT_NEAR(Degrees(BondAngleRadians(water[0], A, water[1])), 104.06, 0.01);
        }
}

}  // namespace
}  // namespace vexel::test
