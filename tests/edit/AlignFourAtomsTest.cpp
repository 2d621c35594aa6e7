/*
 * Exercises AlignFourAtoms on a small model of two molecules: a call with four atom numbers must
 * carry the whole second molecule, and the pivot with it, onto the line of an atom pair in the
 * first. FirstMaxAtmNum is the split between the two, so it has to be set after the load and
 * before the move. The tests measure the geometry first, call the move, then compare positions,
 * bonds, structure text, log and undo state with what was measured.
 */
#include <gtest/gtest.h>

#include "edit/EditGeometry.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "model/UndoAndReset.h"
#include "platform/Text.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// First molecule 1-3 (a bent chain), second molecule 4-7 (a chain and a branch) somewhere else,
// loaded as one model whose first FirstMaxAtmNum = 3 atoms are the first molecule.
class AlignFourAtoms_ : public InOwnFolder {
protected:
    EditWorld w;

    void SetUp() override {
        InOwnFolder::SetUp();
        Reset();
    }
    // Called again for each case of a loop, because the case before may have moved the second
    // molecule; the undo flag is lowered so that a test can tell whether its own call raised it.
    void Reset() {
        w.menu.Undo1.Enabled = false;
        w.Load({Hetatm(1, " C1", "AAA", 'A', 1, 0.2, 0.1, -0.3), Hetatm(2, " C2", "AAA", 'A', 1, 1.1, 1.3, 0.4),
                Hetatm(3, " O3", "AAA", 'A', 1, 2.5, 1.0, 0.9), Hetatm(4, " N4", "BBB", 'B', 2, 8.0, -3.0, 5.0),
                Hetatm(5, " C5", "BBB", 'B', 2, 8.9, -2.1, 6.1), Hetatm(6, " C6", "BBB", 'B', 2, 10.2, -2.6, 6.4),
                Hetatm(7, " O7", "BBB", 'B', 2, 8.4, -0.9, 6.8), Conect({1, 2}), Conect({2, 1, 3}),
                Conect({3, 2}), Conect({4, 5}), Conect({5, 4, 6, 7}), Conect({6, 5}), Conect({7, 5})});
        // A failed ASSERT leaves only this function; in SetUp it also keeps the test body from
        // running, but in a loop the test goes on.
        ASSERT_EQ(w.mol.MaxAtmNum, 7);
        w.mol.FirstMaxAtmNum = 3;
        // The pivot lies off every atom, about 1.73 from atom 4 and 1.49 from atom 7, so a move
        // that left it behind would change these distances.
        w.session.PivotX = 9;
        w.session.PivotY = -2;
        w.session.PivotZ = 6;
    }
    Vec3 P(int n) const { return ModelPosition(w.mol, n); }
    Vec3 Pivot() const { return {w.session.PivotX, w.session.PivotY, w.session.PivotZ}; }
    void Align(int a, int b, int c, int d) {
        EditContext ctx = w.Context();
        AlignFourAtoms(ctx, a, b, c, d);
    }
    // Needs a vector of nonzero length, as it divides by it.
    Vec3 Unit(const Vec3& v) const { return (1 / Length(v)) * v; }
    // A tolerance of 0 demands exactly equal coordinates.
    void ExpectNear(const Vec3& got, const Vec3& want, double tol, const char* what) const {
        EXPECT_NEAR(got.x, want.x, tol) << what;
        EXPECT_NEAR(got.y, want.y, tol) << what;
        EXPECT_NEAR(got.z, want.z, tol) << what;
    }
};

TEST_F(AlignFourAtoms_, LaysTheSecondPairOnTheLineOfTheFirst) {
    struct Case {
        int a, b, c, d;
        // t1 and t2 are the pair that stays, m1 and m2 the pair that is moved, whichever order the
        // call names them in.
        int t1, t2, m1, m2;
        double side;  // +1: m1 on the side of t2, -1: away from it
    };
    // In the second case the moving pair is named first: atom 4 lands 1.5 before atom 1, and atom
    // 5, about 1.68 from atom 4, ends about 0.18 past atom 1.
    const Case cases[] = {{1, 2, 4, 5, 1, 2, 4, 5, 1}, {4, 5, 1, 2, 1, 2, 4, 5, -1}, {2, 3, 6, 7, 2, 3, 6, 7, 1}};
    for (const Case& c : cases) {
        Reset();
        // These lengths must be taken before the move, since they are what a rigid move keeps.
        const double m = Length(P(c.m2) - P(c.m1)), d57 = Length(P(7) - P(5)), d46 = Length(P(6) - P(4));
        const double pivotTo4 = Length(Pivot() - P(4)), pivotTo7 = Length(Pivot() - P(7));
        const Vec3 first[3] = {P(1), P(2), P(3)};
        Align(c.a, c.b, c.c, c.d);
        const Vec3 u = Unit(P(c.t2) - P(c.t1));
        ExpectNear(P(c.m1), P(c.t1) + (1.5 * c.side) * u, 1e-9, "m1");
        ExpectNear(P(c.m2), P(c.m1) + m * u, 1e-9, "m2");
        // A rigid move of the second molecule and its pivot; the first stays.
        EXPECT_NEAR(Length(P(7) - P(5)), d57, 1e-9);
        EXPECT_NEAR(Length(P(6) - P(4)), d46, 1e-9);
        EXPECT_NEAR(Length(Pivot() - P(4)), pivotTo4, 1e-9);
        EXPECT_NEAR(Length(Pivot() - P(7)), pivotTo7, 1e-9);
        for (int n = 1; n <= 3; ++n) ExpectNear(P(n), first[n - 1], 0, "first molecule");
    }
}

TEST_F(AlignFourAtoms_, RefusesPairsThatDoNotLieOneInEachMolecule) {
    struct Case {
        int a, b, c, d, first;
    };
    // In turn: both pairs straddle the split, only the second pair does, all four atoms are in the
    // second molecule, there is no split at all, atom 9 is beyond the last atom 7, and atom 0 is
    // below the first.
    const Case cases[] = {{1, 4, 2, 5, 3}, {1, 2, 3, 4, 3}, {4, 5, 6, 7, 3}, {1, 2, 4, 5, 0}, {1, 2, 4, 9, 3},
                          {0, 2, 4, 5, 3}};
    for (const Case& c : cases) {
        Reset();
        w.mol.FirstMaxAtmNum = c.first;
        const TStringList text = w.mol.ExtractedPdb;
        const Vec3 p4 = P(4);
        const int paints = w.paints;
        w.log.Clear();
        Align(c.a, c.b, c.c, c.d);
        EXPECT_EQ(w.log.Entries(), (std::vector<std::string>{"Atom1 and atom2 should be in the 1st molecule and",
                                                             "atom3 and atom4 should be in the 2nd molecule, and vice versa."}));
        // A refusal still paints once, though nothing moved.
        EXPECT_EQ(w.paints, paints + 1);
        EXPECT_EQ(Length(P(4) - p4), 0);
        EXPECT_EQ(w.mol.ExtractedPdb, text);
        EXPECT_FALSE(w.menu.Undo1.Enabled);
    }
}

TEST_F(AlignFourAtoms_, RefreshesTheBondsThatTouchTheSecondMolecule) {
    // A bond between the molecules (3-4) is one of them.
    w.Load({Hetatm(1, " C1", "AAA", 'A', 1, 0, 0, 0), Hetatm(2, " C2", "AAA", 'A', 1, 1.5, 0, 0),
            Hetatm(3, " C3", "AAA", 'A', 1, 2, 1.4, 0), Hetatm(4, " C4", "BBB", 'B', 2, 3.4, 1.6, 0.2),
            Hetatm(5, " C5", "BBB", 'B', 2, 4.0, 2.9, 0.9), Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2, 4}),
            Conect({4, 3, 5}), Conect({5, 4})});
    w.mol.FirstMaxAtmNum = 3;
    Align(1, 2, 4, 5);
    // Bonds 1-2 and 2-3 must stay unmarked. Atom 4 lands at x = 1.5, so bond 3-4 goes from about
    // 1.43 to about 1.49 and its stored length has to follow.
    for (int32_t j = 0; j < w.mol.BondCount; ++j) {
        const int32_t p = w.mol.BondList[0][static_cast<size_t>(j)], q = w.mol.BondList[1][static_cast<size_t>(j)];
        const bool touches = p > 3 || q > 3;
        EXPECT_EQ(w.mol.BondMoved[static_cast<size_t>(j)], touches) << p << "-" << q;
        if (touches) {
            EXPECT_NEAR(w.mol.BondLength[static_cast<size_t>(j)], Length(P(q) - P(p)), 1e-12) << p << "-" << q;
        }
    }
}

TEST_F(AlignFourAtoms_, CoincidentAtomsGiveFinitePositions) {
    // The arrays count from 0, so atom 2 is put on atom 1 and atom 5 on atom 4. Neither pair then
    // has a direction, and dividing by its zero length would give NaN.
    w.mol.AtomX[1] = w.mol.AtomX[0];
    w.mol.AtomY[1] = w.mol.AtomY[0];
    w.mol.AtomZ[1] = w.mol.AtomZ[0];
    w.mol.AtomX[4] = w.mol.AtomX[3];
    w.mol.AtomY[4] = w.mol.AtomY[3];
    w.mol.AtomZ[4] = w.mol.AtomZ[3];
    Align(1, 2, 4, 5);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(std::isfinite(P(n).x) && std::isfinite(P(n).y) && std::isfinite(P(n).z)) << n;
    }
    // The gap of 1.5 holds whichever direction is used instead.
    EXPECT_NEAR(Length(P(4) - P(1)), 1.5, 1e-9);
}

TEST_F(AlignFourAtoms_, KeepsTheMoveInTheTextAndUndoesInOneStep) {
    const Vec3 before[] = {P(4), P(5), P(6), P(7)};
    const Vec3 pivot = Pivot();
    const TStringList text = w.mol.ExtractedPdb;
    Align(1, 2, 4, 5);
    EXPECT_TRUE(w.menu.Undo1.Enabled);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Align Four Atoms");
    EXPECT_EQ(w.mol.UndoBuffer, text);
    for (int k = 0; k < text.Count(); ++k) EXPECT_EQ(w.mol.ExtractedPdb[k] == text[k], k < 3 || k >= 7) << k;
    EXPECT_EQ(Copy(w.mol.ExtractedPdb[4], 1, 30), Copy(text[4], 1, 30));
    ModelContext ctx = w.Context();
    Undo1Click(ctx);
    // Undo goes back through the text with its three decimals, hence half of the last place as
    // tolerance.
    for (int n = 4; n <= 7; ++n) ExpectNear(P(n), before[n - 4], 0.0005, "undone");
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 3);
    ExpectNear(Pivot(), pivot, 0, "pivot");
    EXPECT_EQ(w.mol.PDB_ResName[4], "BBB");
}

}  // namespace
}  // namespace vexel::test
