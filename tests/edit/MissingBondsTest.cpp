/*
 * Exercises bond completion and the removal of atoms that sit too close together. The handler
 * tests load a small structure, run the menu click and read back the partners, the undo state, the
 * log and the files written. The other tests hold the fast pair searches against plain loops over
 * all pairs on random atoms, where results must agree exactly. Both handlers rebuild the model
 * from rewritten text, so serials and residue names taken before a click may not fit the model
 * after it.
 */
#include <gtest/gtest.h>

#include <random>

#include "edit/MissingBonds.h"
#include "model/ConRecColumns.h"
#include "model/UndoAndReset.h"
#include "platform/Paths.h"
#include "tests/edit/GeometryWorld.h"
#include "tests/model/CoordinateFileFixture.h"

namespace vexel::test {
namespace {

class MissingBonds : public InOwnFolder {
protected:
    GeometryWorld w;
    EditContext Ctx() { return w.Context(); }
    // Looks in the list of a alone, so a bond stored on one side shows as true one way and false
    // the other; a test of both sides needs two calls.
    bool Bonded(int32_t a, int32_t b) {
        const std::vector<int32_t> p = OwnPartners(w.mol, a);
        return std::find(p.begin(), p.end(), b) != p.end();
    }
};

TEST_F(MissingBonds, CompletionBondsByTheCriteriaOfTheSettings) {
    // O-H 1.6 (beyond HX_Max 1.5), C-C 1.6, H-H 0.74, a dummy atom beside a carbon.
    w.Load({Hetatm(1, " O", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " H", "LIG", 'A', 1, 1.6, 0, 0),
            Hetatm(3, " C", "LIG", 'A', 1, 10, 0, 0), Hetatm(4, " C", "LIG", 'A', 1, 11.6, 0, 0),
            Hetatm(5, " H", "LIG", 'A', 1, 20, 0, 0), Hetatm(6, " H", "LIG", 'A', 1, 20.74, 0, 0),
            Hetatm(7, "Du", "LIG", 'A', 1, 10, 1, 0)});
    EditContext ctx = Ctx();
    CompleteMissingBonds1Click(ctx);
    EXPECT_FALSE(Bonded(1, 2));
    EXPECT_TRUE(Bonded(3, 4));
    // The reverse direction is tested too, because each atom keeps its own partner list.
    EXPECT_TRUE(Bonded(4, 3));
    EXPECT_FALSE(Bonded(5, 6));
    // The dummy atom is 1.0 from carbon 3, near enough for a bond by distance, so its symbol is
    // what must keep it out.
    EXPECT_TRUE(OwnPartners(w.mol, 7).empty());
    EXPECT_EQ(w.mol.AtomSymbol[6], "Du");
    EXPECT_EQ(LogCount(w.log, "Making bond to isolated atom..."), 1);
}

TEST_F(MissingBonds, MenuCompletionCanBeUndoneWithItsResidues) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0),
            Atom(3, " C", "GLY", 'A', 1, 2.0, 1.4, 0), Ter(4, "GLY", 'A', 1),
            Hetatm(5, " O", "HOH", 'B', 2, 8, 8, 8)});
    ASSERT_EQ(w.mol.PDB_ResName[0], "GLY");
    EditContext ctx = Ctx();
    CompleteMissingBonds1Click(ctx);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Complete Missing Bonds");
    EXPECT_TRUE(w.menu.Undo1.Enabled);
    // The ATOM record has become HETATM, which shows that the model really was rewritten and that
    // the undo below has something to restore.
    EXPECT_EQ(w.mol.ExtractedPdb[0].substr(0, 6), "HETATM");
    ModelContext m = w.Context();
    Undo1Click(m);
    EXPECT_EQ(w.mol.PDB_ResName[0], "GLY");
    // Index 3 is the TER record, which takes an atom slot of its own with the symbol Du; the undo
    // must bring it back as well.
    EXPECT_EQ(w.mol.AtomSymbol[3], "Du");
}

TEST_F(MissingBonds, AtomWithNinePartnersKeepsEightInTheRebuiltModel) {
    std::vector<std::string> lines = {Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0)};
    for (int k = 0; k < 9; ++k) {
        const double a = 2 * 3.141592653589793 * k / 9;
        // Each ring atom is sqrt(1.9 * 1.9 + 0.5 * 0.5) = 1.965 from the centre. The alternating
        // height keeps most ring neighbours further apart, about 1.64 where a flat ring would give
        // 1.30.
        lines.push_back(Hetatm(2 + k, " C", "LIG", 'A', 1, 1.9 * std::cos(a), 1.9 * std::sin(a), k % 2 ? 0.5 : -0.5));
    }
    w.Load(lines);
    EditContext ctx = Ctx();
    CompleteMissingBonds1Click(ctx);
    // Nine candidates compete for eight partner places, and the surplus one must be dropped
    // without disturbing the first, serial 2.
    EXPECT_EQ(OwnPartners(w.mol, 1).size(), 8u);
    EXPECT_EQ(OwnPartners(w.mol, 1).front(), 2);
}

TEST(MissingBondPartners, GridEqualsTheLoopOverAllPairsOnRandomAtoms) {
    // The fixed seed repeats the same atoms from run to run, so a failure can be reproduced with
    // the same standard library.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-5, 5);
    // H stands twice, so about a third of the atoms are hydrogens; Du makes both searches meet
    // dummy atoms.
    const char* symbols[] = {"C", "H", "O", "Du", "N", "H"};
    Settings settings;
    for (int round = 0; round < 4; ++round) {
        Molecule mol;
        mol.MaxAtmNum = 600;
        for (int i = 0; i < mol.MaxAtmNum; ++i) {
            mol.AtomSerial.push_back(i + 1);
            mol.AtomSymbol.push_back(symbols[random() % 6]);
            // Some atoms on one point, as a converter that lost the coordinates leaves them.
            const bool lost = round == 3 && i % 3 == 0;
            // In the last round 200 of the 600 atoms share the origin, which crowds one spot with
            // zero distances that both searches must treat alike.
            mol.AtomX.push_back(lost ? 0 : coordinate(random));
            mol.AtomY.push_back(lost ? 0 : coordinate(random));
            mol.AtomZ.push_back(lost ? 0 : coordinate(random));
        }
        EXPECT_EQ(MissingBondPartners(mol, settings), MissingBondPartnersByPairLoop(mol, settings));
        EXPECT_EQ(MissingBondPartners(mol, settings, 1000), MissingBondPartnersByPairLoop(mol, settings, 1000));
    }
}

TEST(TooCloseAtoms, GridEqualsTheLoopOverAllPairsOnRandomAtoms) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-4, 4);
    Molecule mol;
    mol.MaxAtmNum = 700;
    for (int i = 0; i < mol.MaxAtmNum; ++i) {
        mol.AtomSerial.push_back(i + 1);
        mol.AtomSymbol.push_back(i % 7 == 0 ? "Du" : i % 2 ? "H" : "C");
        mol.AtomX.push_back(coordinate(random));
        mol.AtomY.push_back(coordinate(random));
        mol.AtomZ.push_back(coordinate(random));
    }
    // The reference is spelled out here, so it shares no code with the search under test. Pairs
    // come with the lower serial first and in rising order, and the vector comparison below
    // demands that same order.
    std::vector<AtomPair> literal;
    for (int i = 0; i < 700; ++i)
        for (int j = i + 1; j < 700; ++j) {
            if (mol.AtomSymbol[i] == "Du" || mol.AtomSymbol[j] == "Du") continue;
            const double dx = mol.AtomX[j] - mol.AtomX[i], dy = mol.AtomY[j] - mol.AtomY[i], dz = mol.AtomZ[j] - mol.AtomZ[i];
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (d < 0.7) literal.push_back({i + 1, j + 1, d});
        }
    // Without a fair number of pairs the comparison could pass on two nearly empty lists.
    ASSERT_GT(literal.size(), 50u);
    EXPECT_EQ(FindClosePairs(mol, 0.7, kMaxTooClosePairs + 1), literal);
}

TEST_F(MissingBonds, TooCloseDeletionPrefersTheHydrogenThenTheHigherSerial) {
    // H1 and H2 0.5 apart, C3 0.5 from H2.
    w.Load({Hetatm(1, " H", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " H", "LIG", 'A', 1, 0.5, 0, 0),
            Hetatm(3, " C", "LIG", 'A', 1, 1.0, 0, 0), Hetatm(4, " O", "LIG", 'A', 1, 5, 0, 0)},
           "mol.pdb");
    // Taken before the click, which moves CurrentFileName on to the new file.
    const std::string dir = ExtractFilePath(w.mol.CurrentFileName);
    EditContext ctx = Ctx();
    DeleteTooCloseAtoms1Click(ctx);
    EXPECT_EQ(ReadLines("TooClose_1.txt").Lines(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ReadLines("TooClose_2.txt").Lines(), (std::vector<std::string>{"2", "3"}));
    // (H1, H2) deletes H2, the higher; (H2, C3) deletes H2, the hydrogen: listed once per pair.
    EXPECT_EQ(ReadLines("dup.txt").Lines(), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(w.mol.CurrentFileName, dir + "mol_d.pdb");
    // Serial 2 is listed twice in dup.txt but is one atom, so four atoms become three.
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"H", "C", "O"}));
    const TStringList file = ReadLines(dir + "mol_d.pdb");
    EXPECT_EQ(file[0], "HETATM    1  H   LIG A   1       0.000   0.000   0.000  1.00  0.00           H");
    EXPECT_EQ(file.Lines().back(), "END");
    // H1 and C3 are 1.0 apart: bonded by distance, and the bond written back.
    EXPECT_TRUE(std::find(file.begin(), file.end(), "CONECT    1    2") != file.end());
    // The serials are the new ones: the carbon was 3 and moved up to 2 when the hydrogen went.
    EXPECT_EQ(OwnPartners(w.mol, 1), (std::vector<int32_t>{2}));
}

TEST_F(MissingBonds, TooCloseWithoutAClosePairStillRewritesAndReloads) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0), Ter(3, "GLY", 'A', 1)},
           "gly.pdb");
    EditContext ctx = Ctx();
    DeleteTooCloseAtoms1Click(ctx);
    // The two atoms are 1.45 apart, so nothing is listed, yet the new file is still written and
    // loaded.
    EXPECT_TRUE(ReadLines("dup.txt").Empty());
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "gly_d.pdb");
    // The dummy atom of the TER record is gone after the second load.
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    // The residue name does not survive the rewriting: GLY comes back as LIG.
    EXPECT_EQ(w.mol.PDB_ResName[0], "LIG");
    EXPECT_EQ(OwnPartners(w.mol, 1), (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace vexel::test
