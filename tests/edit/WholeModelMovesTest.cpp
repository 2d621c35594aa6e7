/*
 * Tests the operations that move a whole model or snap its atoms: centring, bringing an atom to
 * the origin, mirroring and snapping, together with the zoom that fits the view. The same geometry
 * is held in up to three places: the model's coordinates with three decimals, the exact input
 * coordinates, and a GAMESS precise set in the session. A move has to change them together, or a
 * later use of an exact set would bring back the old position. The tests therefore load text with
 * more digits than the model keeps and compare the sets after each move.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "edit/WholeModelMoves.h"
#include "model/CifReader.h"
#include "model/FreeXyzFiles.h"
#include "model/UndoAndReset.h"
#include "model/ViewFit.h"
#include "tests/edit/GeometryWorld.h"
#include "tests/model/CoordinateFileFixture.h"

namespace vexel::test {
namespace {

class WholeModelMoves : public InOwnFolder {
protected:
    GeometryWorld w;
    EditContext Ctx() { return w.Context(); }

    // Three atoms read with exact coordinates, and a GAMESS precise set beside them.
    void LoadExact() {
        // The seventh decimals vanish when rounded to three, so a move that refilled the exact set
        // from the model would show.
        LoadFileOfKind(w, "exact.xyz", "3\n\nC 1.0000001 2.0 3.0\nO 2.2 2.0000002 3.0\nH 5.0 6.0 7.0000003\n",
                       LoadFFXYZ);
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        ASSERT_TRUE(w.mol.HasInputCoords);
        // The precise set starts as a copy of the input set, so both have to receive the same
        // shift.
        w.session.HasGamessPreciseCoords = true;
        w.session.GamessPreciseX = w.mol.InputX;
        w.session.GamessPreciseY = w.mol.InputY;
        w.session.GamessPreciseZ = w.mol.InputZ;
    }
    // Both exact sets still the model's geometry, to the rounding of its three decimals.
    void ExpectSetsFollowTheModel() {
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Rounding shifts a coordinate by at most 0.0005, so a point by at most 0.0005 *
            // sqrt(3), about 0.00087, which stays below the limit.
            EXPECT_LT(Distance(InputAt(w.mol, i), AtomAt(w.mol, i)), 1e-3);
            EXPECT_LT(Distance({w.session.GamessPreciseX[i], w.session.GamessPreciseY[i], w.session.GamessPreciseZ[i]},
                               AtomAt(w.mol, i)),
                      1e-3);
        }
    }
    TStringList SavedXyz() {
        const std::string file = TempDir() + "/saved.xyz";
        w.prompts.AnswerSave(file);
        ModelContext ctx = w.Context();
        SaveasWebLab1Click(ctx);
        return ReadLines(file);
    }
};

TEST_F(WholeModelMoves, CentringMovesBothExactSetsAndEndsThePrincipalAxesCopy) {
    LoadExact();
    // Set beforehand, so that the check at the end proves that centring cleared it.
    w.session.PrincipalAxesDone = true;
    EditContext ctx = Ctx();
    Movetocenter1Click(ctx);
    // Box of x 1 .. 5, y 2 .. 6, z 3 .. 7: centre (3, 4, 5).
    EXPECT_NEAR(w.mol.InputX[0], -2.0, 1e-6);
    // 7.0000003 - 5. The centre comes from the rounded model; the exact set would put it at
    // 5.00000015 and miss this value by more than the tolerance.
    EXPECT_NEAR(w.session.GamessPreciseZ[2], 2.0000003, 1e-9);
    // The pivot takes the same shift as the atoms, -3 in x.
    EXPECT_NEAR(w.session.PivotX, -3.0, 1e-6);
    ExpectSetsFollowTheModel();
    EXPECT_FALSE(w.session.PrincipalAxesDone);
    EXPECT_EQ(w.paints > 0, true);
}

TEST_F(WholeModelMoves, AutoCenteringOfEveryExactReaderCentresTheExactCoordinates) {
    struct Case {
        const char* Name;
        std::string File, Text;
        // The reader is part of the case, as each one has to centre its exact coordinates itself.
        void (*Load)(ModelContext&);
    };
    const std::vector<Case> cases = {
        {"free XYZ", "a.xyz", "3\n\nC 11.0000001 2.0 3.0\nO 12.2 2.0 3.0\nH 15.0 6.0 7.0000003\n", LoadFFXYZ},
        {"cc2", "a.cc2", CcFile(CcWater()), LoadCC12},
        {"vcc", "a.vcc", VccFile(VccWater()), LoadVCC},
        {"CIF", "a.cif",
         Lines({"data_t", "_cell_length_a 10", "_cell_length_b 10", "_cell_length_c 10", "_cell_angle_alpha 90",
                "_cell_angle_beta 90", "_cell_angle_gamma 90", "loop_", "_atom_site_label", "_atom_site_type_symbol",
                "_atom_site_fract_x", "_atom_site_fract_y", "_atom_site_fract_z", "C1 C 0.71234567 0.5 0.5",
                "O1 O 0.83234567 0.5 0.5"}),
         LoadCIF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        // Ticked before loading, because the centring happens while the file is read.
        v.menu.AutoCentering.Checked = true;
        LoadFileOfKind(v, c.File, c.Text, c.Load);
        ASSERT_GT(v.mol.MaxAtmNum, 1);
        ASSERT_TRUE(v.mol.HasInputCoords);
        double lo = 1e9, hi = -1e9;
        for (size_t i = 0; i < static_cast<size_t>(v.mol.MaxAtmNum); ++i) {
            EXPECT_LT(Distance(InputAt(v.mol, i), AtomAt(v.mol, i)), 1e-3) << i;
            lo = std::min(lo, v.mol.InputX[i]);
            hi = std::max(hi, v.mol.InputX[i]);
        }
        // A centred box has opposite bounds, so their sum is zero. The margin allows for a centre
        // taken from rounded coordinates.
        EXPECT_NEAR(lo + hi, 0, 1e-3);
    }
}

TEST_F(WholeModelMoves, OneAtomGoesToTheOriginWithItsExactCoordinatesButNotThePivot) {
    LoadFileOfKind(w, "one.xyz", "1\n\nC 1.5 2.5 3.5\n", LoadFFXYZ);
    ASSERT_EQ(w.mol.MaxAtmNum, 1);
    // A value that any shift would change. With a single atom the pivot stays, unlike in the
    // centring of several.
    w.session.PivotX = 4;
    EditContext ctx = Ctx();
    Movetocenter1Click(ctx);
    EXPECT_EQ(w.mol.AtomX[0], 0);
    EXPECT_EQ(w.mol.AtomZ[0], 0);
    EXPECT_EQ(w.mol.InputY[0], 0);
    EXPECT_EQ(w.session.PivotX, 4);
}

TEST_F(WholeModelMoves, ZoomBoxLeavesOutDummyAtomsExceptTheFirst) {
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        // The largest absolute coordinate that counts, times 2.5: 5 gives 12.5 and 90 gives 225.
        // The width of the box, 8 in the first case, does not enter.
        double Zoom;
    };
    const std::vector<Case> cases = {
        {"bounds -3..5, -1..1, -2..2", {Hetatm(1, " C", "LIG", 'A', 1, -3, -1, -2), Hetatm(2, " C", "LIG", 'A', 1, 5, 1, 2)}, 12.5},
        {"a far dummy atom counts for nothing",
         {Hetatm(1, " C", "LIG", 'A', 1, -3, -1, -2), Hetatm(2, " C", "LIG", 'A', 1, 5, 1, 2),
          Hetatm(3, "Du", "LIG", 'A', 1, 90, 0, 0)},
         12.5},
        {"a dummy atom first counts",
         {Hetatm(1, "Du", "LIG", 'A', 1, 90, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, -3, -1, -2)},
         225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        v.Load(c.Lines);
        ModelContext ctx = v.EditWorld::ModelWorld::Context();
        AutoZoomToModel(ctx);
        EXPECT_NEAR(v.session.EyeZdiff, c.Zoom, 1e-9);
    }
}

TEST_F(WholeModelMoves, OnlyAnAtomOfTheModelIsMovedToTheOrigin) {
    LoadExact();
    // 4 is one past the last atom. The two large values do not fit into 32 bits, so the range has
    // to be checked before any narrowing.
    const std::vector<int64_t> outside = {0, -1, 4, 2147483648LL, -2147483649LL};
    for (int64_t n : outside) {
        SCOPED_TRACE(n);
        w.edit.LastPickedAtom = static_cast<int32_t>(n);
        EditContext ctx = Ctx();
        MoveSpecifiedAtomToCenter(ctx, n);
        EXPECT_NEAR(w.mol.AtomX[0], 1.0, 1e-6);
    }
    // The menu handler takes its atom from the last pick instead of an argument.
    w.edit.LastPickedAtom = 2;
    EditContext ctx = Ctx();
    Movespecifiedatomtocenter1Click(ctx);
    EXPECT_EQ(w.mol.AtomX[1], 0);
    EXPECT_EQ(w.mol.AtomY[1], 0);
    // The shift is the rounded position of the atom, so the exact coordinate may keep a remainder
    // below the third decimal.
    EXPECT_NEAR(w.mol.InputX[1], 0, 1e-3);
    ExpectSetsFollowTheModel();
}

TEST_F(WholeModelMoves, MirrorsNegateOneAxisOfModelAndExactSetsAndRebuild) {
    struct Case {
        MirrorPlane Plane;
        // Index of the coordinate that changes sign, the one perpendicular to the plane: z for XY.
        int Axis;
    };
    for (const Case& c : {Case{MirrorPlane::XY, 2}, Case{MirrorPlane::YZ, 0}, Case{MirrorPlane::ZX, 1}}) {
        SCOPED_TRACE(c.Axis);
        GeometryWorld v;
        LoadFileOfKind(v, "exact.xyz", "3\n\nC 1.0000001 2.0 3.0\nO 2.2 2.0000002 3.0\nH 5.0 6.0 7.0000003\n",
                       LoadFFXYZ);
        // Copies, not references, since the mirror changes the vectors in place.
        const std::vector<double> before[3] = {v.mol.InputX, v.mol.InputY, v.mol.InputZ};
        v.session.PivotY = 3;
        // The mirror must leave this entry standing: it makes no undo step of its own, and
        // mirroring again is the way back.
        v.menu.Undo1.Caption = "Undo -- Delete Atom";
        v.menu.Undo1.Enabled = true;
        v.session.PrincipalAxesDone = true;
        EditContext ctx = v.Context();
        ReflectInPlane(ctx, c.Plane);
        const std::vector<double>* input[3] = {&v.mol.InputX, &v.mol.InputY, &v.mol.InputZ};
        const std::vector<double>* model[3] = {&v.mol.AtomX, &v.mol.AtomY, &v.mol.AtomZ};
        for (int k = 0; k < 3; ++k)
            for (size_t i = 0; i < 3; ++i) {
                const double expected = k == c.Axis ? -before[k][i] : before[k][i];
                // Changing a sign is exact in floating point, so the input set is compared without
                // a tolerance, while the model set is rounded.
                EXPECT_EQ((*input[k])[i], expected);
                EXPECT_NEAR((*model[k])[i], expected, 5e-4);
            }
        // The record text is rebuilt from the new coordinates and must still be made of HETATM
        // records.
        EXPECT_EQ(v.mol.ExtractedPdb[0].substr(0, 6), "HETATM");
        EXPECT_EQ(v.session.PivotY, 0);
        EXPECT_EQ(v.menu.Undo1.Caption, "Undo -- Delete Atom");
        EXPECT_FALSE(v.session.PrincipalAxesDone);
        // Twice gives the model back.
        ReflectInPlane(ctx, c.Plane);
        EXPECT_EQ(v.mol.InputX, before[0]);
        EXPECT_EQ(v.mol.InputZ, before[2]);
    }
}

TEST_F(WholeModelMoves, MirrorThatWouldWidenARecordIsRefusedAndMovesNothing) {
    // 9999.000 fills the eight columns of a PDB coordinate. Mirrored, -9999.000 would need nine
    // and push the rest of the record to the right.
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 9999.0, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 9998.0, 0, 0)});
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EditContext ctx = Ctx();
    ReflectInYZPlane(ctx);
    // Refused as a whole: the atom stays, and the single message names the first one that does not
    // fit.
    EXPECT_EQ(w.mol.AtomX[0], 9999.0);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_NE(w.prompts.Messages()[0].find("Atom #1"), std::string::npos);
}

TEST_F(WholeModelMoves, SnapsMoveOnlyAtomsStrictlyWithinTheToleranceOfTheirTarget) {
    struct Case {
        const char* Name;
        SnapTarget Target;
        // The tolerance is 0.6. An axis snap needs both other coordinates within it: with 0.1 and
        // 0.9 the atom keeps even the 0.1. For the plane x = y the difference counts, here 0.3,
        // and x takes the value of y.
        Xyz Before, After;
    };
    const std::vector<Case> cases = {
        {"xy plane", SnapTarget::XYPlane, {1, 2, 0.5}, {1, 2, 0}},
        {"tolerance itself is not within", SnapTarget::XYPlane, {1, 2, 0.6}, {1, 2, 0.6}},
        {"xz plane", SnapTarget::XZPlane, {1, -0.3, 2}, {1, 0, 2}},
        {"yz plane", SnapTarget::YZPlane, {0.2, 1, 2}, {0, 1, 2}},
        {"x axis needs both", SnapTarget::XAxis, {3, 0.1, 0.9}, {3, 0.1, 0.9}},
        {"x axis", SnapTarget::XAxis, {3, 0.1, -0.2}, {3, 0, 0}},
        {"y axis", SnapTarget::YAxis, {0.1, 3, -0.2}, {0, 3, 0}},
        {"z axis", SnapTarget::ZAxis, {0.1, -0.2, 3}, {0, 0, 3}},
        {"plane x = y moves x", SnapTarget::YXLine, {1.0, 1.3, 2.0}, {1.3, 1.3, 2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        // The second atom is far from every target, also from x = y with a difference of 3, so no
        // snap may touch it.
        const std::string text = "2\n\nC " + FloatToStr(c.Before.x) + " " + FloatToStr(c.Before.y) + " " +
                                 FloatToStr(c.Before.z) + "\nO 10.0000001 13 17\n";
        LoadFileOfKind(v, "snap.xyz", text, LoadFFXYZ);
        ASSERT_EQ(v.mol.MaxAtmNum, 2);
        EditContext ctx = v.Context();
        Snap(ctx, c.Target);
        EXPECT_NEAR(v.mol.AtomX[0], c.After.x, 1e-12);
        EXPECT_NEAR(v.mol.AtomY[0], c.After.y, 1e-12);
        EXPECT_NEAR(v.mol.AtomZ[0], c.After.z, 1e-12);
        EXPECT_NEAR(v.mol.InputX[0], c.After.x, 1e-12);
        EXPECT_NEAR(v.mol.InputZ[0], c.After.z, 1e-12);
        // The far atom keeps its exact coordinates.
        EXPECT_EQ(v.mol.InputX[1], 10.0000001);
    }
}

// A snap that brings two of many unbonded atoms into bonding distance must not be undone by
// the automatic completion of bonds, which rebuilds from the text of before the snap.
TEST_F(WholeModelMoves, SnapIsNotUndoneByTheAutomaticCompletionOfBonds) {
    // Both z values are within the tolerance of 0.6, so the two atoms end in the plane, 2.0 apart
    // instead of about 2.28.
    std::vector<std::string> lines = {Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0.55),
                                      Hetatm(2, " C", "LIG", 'A', 1, 0, 2.0, -0.55)};
    // These carbons are 10 apart and at z = 50, so they neither bond to one another nor snap.
    for (int k = 0; k < 25; ++k) lines.push_back(Hetatm(3 + k, " C", "LIG", 'A', 1, 10.0 * (k + 1), 50, 50));
    w.Load(lines);
    ASSERT_EQ(w.mol.MaxAtmNum, 27);
    // The completion must not have run during loading, or it could no longer interfere with the
    // snap.
    ASSERT_EQ(w.session.MissingBondsCompleted, 0);
    EditContext ctx = Ctx();
    SnapToXYPlane(ctx);
    EXPECT_EQ(w.mol.AtomZ[0], 0);
    EXPECT_EQ(w.mol.AtomZ[1], 0);
}

}  // namespace
}  // namespace vexel::test
