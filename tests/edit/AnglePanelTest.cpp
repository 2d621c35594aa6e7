/*
 * Drives the angle and length panel without a window: a test sets up an operation on a small
 * chain, moves a bar, then applies or cancels, and compares the atoms with positions taken
 * beforehand. The bar handlers move atoms in the model at once, while the structure text and the
 * undo copy wait for Apply, or for a new set-up that finds a move still pending. Cancel takes back
 * the total moved since the set-up, so the panel's last position and totals must start at zero for
 * each operation. The last test takes the same path through mode item and atom clicks on a real
 * protein.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "edit/ClickDispatcher.h"
#include "edit/EditGeometry.h"
#include "edit/EditModes.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "model/Refresh.h"
#include "model/UndoAndReset.h"
#include "platform/Text.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// Multiply degrees by it to get radians, divide radians by it to get degrees.
constexpr double kDeg = 3.141592653589793 / 180;

// A chain C1-C2-C3-C4-O5 of residue BUT whose dihedral 1-2-3-4 is +170 degrees, and a water
// (6-8) that no move of the chain touches.
std::vector<std::string> Chain() {
    // C2 is the origin, C3 lies on the x axis and C1 points to +y, so the dihedral is simply the
    // angle of C4 around x: y4 is about -1.418 and z4 about 0.250. The offset 0.51 along x gives a
    // 3-4 bond of about 1.53 and an angle 2-3-4 of about 109.5 degrees.
    const double c = std::cos(170 * kDeg), s = std::sin(170 * kDeg);
    const double x4 = 1.53 + 0.51, y4 = 1.44 * c, z4 = 1.44 * s;
    return {Hetatm(1, " C1", "BUT", 'A', 1, -0.51, 1.44, 0), Hetatm(2, " C2", "BUT", 'A', 1, 0, 0, 0),
            Hetatm(3, " C3", "BUT", 'A', 1, 1.53, 0, 0),     Hetatm(4, " C4", "BUT", 'A', 1, x4, y4, z4),
            Hetatm(5, " O5", "BUT", 'A', 1, x4 + 1.2, y4 - 0.5, z4 + 0.6),
            Hetatm(6, " O", "HOH", 'W', 2, 10, 10, 10),      Hetatm(7, " H", "HOH", 'W', 2, 10.96, 10, 10),
            Hetatm(8, " H", "HOH", 'W', 2, 9.76, 10.93, 10),
            Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2, 4}), Conect({4, 3, 5}), Conect({5, 4}),
            Conect({6, 7, 8}), Conect({7, 6}), Conect({8, 6})};
}

class AnglePanel : public InOwnFolder {
protected:
    EditWorld w;
    int shown = 0, hidden = 0;

    void SetUp() override {
        InOwnFolder::SetUp();
        // The window calls are replaced by counters, so tests can check how often the panel was
        // shown or hidden.
        w.edit.windows.ShowAnglePanel = [this] { ++shown; };
        w.edit.windows.HideAnglePanel = [this] { ++hidden; };
        w.Load(Chain());
        ASSERT_EQ(w.mol.MaxAtmNum, 8);
    }

    Vec3 P(int n) const { return ModelPosition(w.mol, n); }
    // Atom n is at index n - 1 of the result.
    std::vector<Vec3> All() const {
        std::vector<Vec3> p;
        for (int n = 1; n <= w.mol.MaxAtmNum; ++n) p.push_back(P(n));
        return p;
    }
    double Distance(int a, int b) const { return Length(P(b) - P(a)); }
    double AngleDeg(int a, int b, int c) const { return BondAngleRadians(P(a), P(b), P(c)) / kDeg; }
    double DihedralDeg(int a, int b, int c, int d) const { return SignedDihedralRadians(P(a), P(b), P(c), P(d)) / kDeg; }

    // As the click dispatcher sets the panel up for each mode.
    void SetUpLength(PanelOperation op, int a, int b) {
        // The Prepare call comes first and currentValue is measured after it; Form17SetUp comes
        // last, when the fields are filled.
        EditContext ctx = w.Context();
        if (op == PanelOperation::MoveGroupAlongBond)
            PrepareMoveGroupAlongBond(ctx, a, b);
        else
            PrepareModifyBondLength(ctx, a, b);
        AnglePanelState& p = w.edit.panel;
        p.atom1 = a;
        p.atom2 = b;
        // A length operation uses only the second row. Its bar starts at 0, so the positions given
        // later count from the geometry at set-up.
        p.ScrollBar1Enabled = false;
        p.Edit1.clear();
        p.ScrollBar2Enabled = true;
        p.ScrollBar2Position = 0;
        p.currentValue = Distance(a, b);
        p.Edit2 = "0.0";
        p.Edit3 = FloatToStr(p.currentValue);
        Form17SetUp(ctx, op);
    }
    // c and d stay 0 for operations that need fewer atoms. The panel's atoms are filled in before
    // the Prepare call.
    void SetUpAngle(PanelOperation op, int a, int b, int c = 0, int d = 0) {
        EditContext ctx = w.Context();
        AnglePanelState& p = w.edit.panel;
        p.atom1 = a;
        p.atom2 = b;
        p.atom3 = c;
        p.atom4 = d;
        switch (op) {
            case PanelOperation::RotateGroupAroundBond: PrepareRotateGroupAroundBond(ctx, a, b); break;
            case PanelOperation::MoveGroupWithAngleChange: PrepareMoveGroupWithAngleChange(ctx, a, b, c); break;
            case PanelOperation::ModifyBondAngle: PrepareModifyBondAngle(ctx, a, b, c); break;
            case PanelOperation::ModifyDihedralAngle: PrepareModifyDihedralAngle(ctx, a, b, c, d); break;
            // FAIL returns from this function at once, so a length operation passed here never
            // reaches Form17SetUp.
            default: FAIL();
        }
        p.ScrollBar2Enabled = false;
        p.Edit2.clear();
        p.ScrollBar1Enabled = true;
        p.ScrollBar1Position = 0;
        p.Edit1 = "0.0";
        // The dihedral is kept without its sign, from 0 to 180 degrees in radians. A rotation
        // around a bond has c = 0 and leaves currentValue as it was, since it has no single angle
        // to show.
        if (op == PanelOperation::ModifyDihedralAngle)
            p.currentValue = UnsignedDihedralRadians(P(a), P(b), P(c), P(d));
        else if (c != 0)
            p.currentValue = BondAngleRadians(P(a), P(b), P(c));
        p.Edit3 = op == PanelOperation::RotateGroupAroundBond ? "" : FloatToStr(p.currentValue / kDeg);
        Form17SetUp(ctx, op);
    }
    // Takes the absolute position of the bar, not a step: Bar1(37) followed by Bar1(-120) turns
    // the group back by 157 units.
    void Bar1(int position) {
        EditContext ctx = w.Context();
        Form17ScrollBar1Change(ctx, position);
    }
    void Bar2(int position) {
        EditContext ctx = w.Context();
        Form17ScrollBar2Change(ctx, position);
    }
    void Apply() {
        EditContext ctx = w.Context();
        Form17ExecApply(ctx);
    }
    void Cancel() {
        EditContext ctx = w.Context();
        Form17Button2Click(ctx);
    }
    void Undo() {
        ModelContext ctx = w.Context();
        Undo1Click(ctx);
    }
    // A rebuild from the structure text as it stands.
    void RebuildFromText() {
        // Positions that were never written to ExtractedPdb are lost here, which is how the tests
        // tell a kept move from a pending one.
        w.mol.EditedPdbText = w.mol.ExtractedPdb;
        ModelContext ctx = w.Context();
        Refresh(ctx);
    }
    void ExpectAt(const std::vector<Vec3>& want, double tol, const char* what) const {
        for (int n = 1; n <= w.mol.MaxAtmNum; ++n) {
            const Vec3 got = P(n), p = want[static_cast<size_t>(n - 1)];
            EXPECT_NEAR(got.x, p.x, tol) << what << " atom " << n;
            EXPECT_NEAR(got.y, p.y, tol) << what << " atom " << n;
            EXPECT_NEAR(got.z, p.z, tol) << what << " atom " << n;
        }
    }
};

TEST_F(AnglePanel, LengthBarStepsAHundredthOrATenThousandthOfAnAngstrom) {
    struct Case {
        PanelOperation op;
        bool fine;
        double step;
        const char* differentials;
        bool sideMoves;  // O5 follows C4
    };
    // Position 10 means 10 x 0.01 = 0.1 in the coarse setting and 10 x 0.0001 = 0.001 in the fine
    // one. Changing the bond length moves atom 4 alone, while the group move carries O5 along.
    const Case cases[] = {
        {PanelOperation::ModifyBondLength, false, 0.1, "0.1", false},
        {PanelOperation::ModifyBondLength, true, 0.001, "0.001", false},
        {PanelOperation::MoveGroupAlongBond, false, 0.1, "0.1", true},
        {PanelOperation::MoveGroupAlongBond, true, 0.001, "0.001", true},
    };
    for (const Case& c : cases) {
        const std::vector<Vec3> start = All();
        const double d0 = Distance(3, 4), d45 = Distance(4, 5);
        SetUpLength(c.op, 3, 4);
        w.edit.panel.CheckBox1 = c.fine;
        Bar2(10);
        EXPECT_NEAR(Distance(3, 4), d0 + c.step, 1e-12);
        EXPECT_EQ(w.edit.panel.Edit2, c.differentials);
        EXPECT_EQ(w.edit.panel.Edit3, FloatToStr(d0 + c.step));
        if (c.sideMoves)
            EXPECT_NEAR(Distance(4, 5), d45, 1e-12);
        else
            EXPECT_NEAR(Length(P(5) - start[4]), 0, 0);
        // The side of atom 3 and the water may not move by even a rounding error.
        for (int n : {1, 2, 3, 6, 7, 8}) EXPECT_EQ(Length(P(n) - start[static_cast<size_t>(n - 1)]), 0) << n;
        Cancel();
        // The model isn't reloaded between cases, so this also secures the starting geometry of
        // the next one.
        ExpectAt(start, 1e-12, "after Cancel");
    }
}

TEST_F(AnglePanel, AngleBarTurnsTheGroupLeftHandedForANegativeStep) {
    const double dihedral = DihedralDeg(1, 2, 3, 4), angle = AngleDeg(2, 3, 4), d34 = Distance(3, 4);
    const Vec3 c1 = P(1);
    SetUpAngle(PanelOperation::RotateGroupAroundBond, 2, 3);
    // A turn of -10 takes the dihedral from about 170 to 160. Angle 2-3-4 and bond 3-4 must hold,
    // as atoms 2 and 3 lie on the axis.
    Bar1(-10);
    EXPECT_NEAR(DihedralDeg(1, 2, 3, 4), dihedral - 10, 1e-9);
    EXPECT_NEAR(AngleDeg(2, 3, 4), angle, 1e-9);
    EXPECT_NEAR(Distance(3, 4), d34, 1e-12);
    EXPECT_EQ(Length(P(1) - c1), 0);
    EXPECT_EQ(w.edit.panel.Edit3, " ------");
    EXPECT_EQ(w.edit.panel.Edit1, "-10");
    w.edit.panel.CheckBox1 = true;  // a hundredth of a degree per unit from here on
    // Only the step from the last position is scaled by the new unit: from -10 to -110 is -100
    // hundredths, or -1 degree, which makes -11 in all. Scaling the whole position would give
    // -1.1.
    Bar1(-110);
    EXPECT_NEAR(DihedralDeg(1, 2, 3, 4), dihedral - 11, 1e-9);
    EXPECT_EQ(w.edit.panel.Edit1, "-11");
}

TEST_F(AnglePanel, ABarMovedOutAndBackLeavesTheGroupWhereItStarted) {
    const std::vector<Vec3> start = All();
    SetUpAngle(PanelOperation::RotateGroupAroundBond, 2, 3);
    // The steps are +37, -157 and +120 degrees, which add up to zero; the tolerance covers the
    // rounding of three turns.
    Bar1(37);
    Bar1(-120);
    Bar1(0);
    EXPECT_EQ(w.edit.panel.Edit1, "0");
    ExpectAt(start, 1e-12, "angle bar");
    // Ends the rotation before the length operation begins, so no move is pending at the next
    // set-up.
    Cancel();
    SetUpLength(PanelOperation::MoveGroupAlongBond, 3, 4);
    Bar2(73);
    Bar2(-100);
    Bar2(0);
    EXPECT_EQ(w.edit.panel.Edit2, "0");
    ExpectAt(start, 1e-12, "length bar");
}

TEST_F(AnglePanel, CancelPutsTheGroupBackWhereTheOperationBegan) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        // Tells which of the two bars drives the operation.
        bool angleRow;
    };
    const Case cases[] = {
        {"rotation", [this] { SetUpAngle(PanelOperation::RotateGroupAroundBond, 2, 3); }, true},
        {"angle change", [this] { SetUpAngle(PanelOperation::MoveGroupWithAngleChange, 2, 3, 4); }, true},
        {"bond angle", [this] { SetUpAngle(PanelOperation::ModifyBondAngle, 2, 3, 4); }, true},
        {"dihedral", [this] { SetUpAngle(PanelOperation::ModifyDihedralAngle, 1, 2, 3, 4); }, true},
        {"move along bond", [this] { SetUpLength(PanelOperation::MoveGroupAlongBond, 3, 4); }, false},
        {"bond length", [this] { SetUpLength(PanelOperation::ModifyBondLength, 3, 4); }, false},
    };
    // Flag and text are fixed before the loop, so the checks after it cover all six operations
    // together.
    w.mol.HasInputCoords = true;
    const TStringList text = w.mol.ExtractedPdb;
    for (const Case& c : cases) {
        const std::vector<Vec3> start = All();
        const int hiddenBefore = hidden;
        c.setUp();
        // The positions make steps of 25, -65, 130 and -77, a net 13, and it is this net move that
        // Cancel has to reverse.
        for (int pos : {25, -40, 90, 13}) c.angleRow ? Bar1(pos) : Bar2(pos);
        Cancel();
        ExpectAt(start, 1e-9, c.name);
        const AnglePanelState& p = w.edit.panel;
        EXPECT_FALSE(p.Visible) << c.name;
        EXPECT_EQ(hidden, hiddenBefore + 1) << c.name;
        EXPECT_EQ(p.GroupMoveLastPos, 0) << c.name;
        EXPECT_EQ(p.GroupMoveTotalAngle, 0) << c.name;
        EXPECT_EQ(p.GroupMoveTotalLength, 0) << c.name;
        EXPECT_EQ(p.Operation, PanelOperation::None) << c.name;
    }
    // Cancel keeps the model's flags and its text, and takes no undo copy.
    EXPECT_TRUE(w.mol.HasInputCoords);
    EXPECT_EQ(w.mol.ExtractedPdb, text);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
}

TEST_F(AnglePanel, AngleChangesOpenTheAngleAndKeepTheGroupRigid) {
    const double angle = AngleDeg(2, 3, 4), d45 = Distance(4, 5);
    SetUpAngle(PanelOperation::MoveGroupWithAngleChange, 2, 3, 4);
    Bar1(10);
    EXPECT_NEAR(AngleDeg(2, 3, 4), angle + 10, 1e-9);
    EXPECT_NEAR(Distance(4, 5), d45, 1e-12);
    // The strings must match exactly, so the wanted value goes through radians and back, as the
    // panel holds its angle in radians.
    EXPECT_EQ(w.edit.panel.Edit3, FloatToStr((angle + 10) * kDeg / kDeg));
    Cancel();
    const Vec3 o5 = P(5);
    SetUpAngle(PanelOperation::ModifyBondAngle, 2, 3, 4);
    Bar1(-15);
    EXPECT_NEAR(AngleDeg(2, 3, 4), angle - 15, 1e-9);
    EXPECT_EQ(Length(P(5) - o5), 0);  // the bond angle moves the third atom alone
    // With O5 left behind while C4 moves, bond 4-5 changes its length.
    EXPECT_NE(Distance(4, 5), d45);
}

TEST_F(AnglePanel, DihedralStepsStartFromTheRecomputedUnsignedValue) {
    SetUpAngle(PanelOperation::ModifyDihedralAngle, 1, 2, 3, 4);
    const double before = w.edit.panel.currentValue;  // 170 to the three decimals of the text
    ASSERT_NEAR(before / kDeg, 170, 0.01);
    Bar1(20);  // +170 turns on to 190, which is -170
    // The field shows the plain sum, about 190, while currentValue is measured again from the
    // atoms and folds to 360 - 190 = 170.
    EXPECT_EQ(w.edit.panel.Edit3, FloatToStr((before + 20 * kDeg) * 180 / 3.141592653589793));
    EXPECT_NEAR(w.edit.panel.currentValue / kDeg, 360 - (before / kDeg + 20), 1e-9);
    EXPECT_NEAR(DihedralDeg(1, 2, 3, 4), before / kDeg + 20 - 360, 1e-9);
    const double recomputed = w.edit.panel.currentValue;
    // One more degree is added to the folded 170, so the field shows about 171. The atoms really
    // turn on from 190 to 191, that is -169, and the remeasured value drops to 169.
    Bar1(21);
    EXPECT_EQ(w.edit.panel.Edit3, FloatToStr((recomputed + kDeg) * 180 / 3.141592653589793));
    EXPECT_NEAR(w.edit.panel.currentValue / kDeg, recomputed / kDeg - 1, 1e-9);
}

TEST_F(AnglePanel, TheMenuMarksChangedMeanwhileDoNotChangeTheOperation) {
    const std::vector<Vec3> start = All();
    const double angle = AngleDeg(2, 3, 4), dihedral = DihedralDeg(1, 2, 3, 4);
    w.menu.RotateGroupAroundBond1.Checked = true;
    SetUpAngle(PanelOperation::RotateGroupAroundBond, 2, 3);
    // The operation was fixed at set-up. If the bar handler followed the menu marks, this step
    // would open the bond angle; instead the angle stays and the dihedral grows by 5.
    w.menu.RotateGroupAroundBond1.Checked = false;
    w.menu.ModifyBondAngle1.Checked = true;
    Bar1(5);
    EXPECT_NEAR(AngleDeg(2, 3, 4), angle, 1e-9);
    EXPECT_NEAR(DihedralDeg(1, 2, 3, 4), dihedral + 5, 1e-9);
    w.menu.ModifyBondAngle1.Checked = false;
    w.menu.ModifyDihedralAngle.Checked = true;
    // Cancel must likewise reverse a rotation although the dihedral item is now marked.
    Cancel();
    ExpectAt(start, 1e-9, "Cancel");
}

TEST_F(AnglePanel, ApplyKeepsTheMoveInTheTextAndOneUndoBringsTheOldGeometryBack) {
    const std::vector<Vec3> start = All();
    const TStringList oldText = w.mol.ExtractedPdb;
    w.mol.HasInputCoords = true;
    // The flags are raised first so that the checks below can see Apply lower them.
    w.session.HasGamessPreciseCoords = w.session.FromUTChemOutput = true;
    SetUpAngle(PanelOperation::RotateGroupAroundBond, 2, 3);
    Bar1(60);
    // Taken before Apply, as the reference for both the written columns and the rebuilt model.
    const std::vector<Vec3> moved = All();
    Apply();
    EXPECT_FALSE(w.edit.panel.Visible);
    EXPECT_TRUE(w.menu.Undo1.Enabled);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Rotate Group Around Bond");
    EXPECT_EQ(w.mol.UndoBuffer, oldText);
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_FALSE(w.session.HasGamessPreciseCoords);
    EXPECT_FALSE(w.session.FromUTChemOutput);
    // Only the coordinate columns of the moved atoms changed; names and residues stay.
    ASSERT_EQ(w.mol.ExtractedPdb.Count(), oldText.Count());
    for (int k = 0; k < oldText.Count(); ++k) {
        const bool movedAtom = k == 3 || k == 4;
        EXPECT_EQ(w.mol.ExtractedPdb[k] == oldText[k], !movedAtom) << k;
        EXPECT_EQ(Copy(w.mol.ExtractedPdb[k], 1, 30), Copy(oldText[k], 1, 30)) << k;
    }
    // Columns 31 to 54 hold x, y and z, eight characters each with three decimals.
    EXPECT_EQ(Copy(w.mol.ExtractedPdb[3], 31, 24),
              Format("%8.3f%8.3f%8.3f", moved[3].x, moved[3].y, moved[3].z));
    // A later rebuild from the text keeps the move.
    RebuildFromText();
    // Rounding to three decimals costs at most 0.0005 in each coordinate.
    ExpectAt(moved, 0.0005, "rebuilt");
    // One Undo: the old geometry and the residue names.
    Undo();
    ExpectAt(start, 0.0005, "undone");
    EXPECT_EQ(w.mol.PDB_ResName[3], "BUT");
    EXPECT_FALSE(w.menu.Undo1.Enabled);
}

TEST_F(AnglePanel, TheNextOperationCountsItsDifferentialsFromZero) {
    SetUpAngle(PanelOperation::RotateGroupAroundBond, 2, 3);
    Bar1(40);
    Apply();
    SetUpAngle(PanelOperation::ModifyBondAngle, 2, 3, 4);
    const double angle = AngleDeg(2, 3, 4);
    // If Apply left the last position at 40, this would be read as a step of -35 degrees instead
    // of +5.
    Bar1(5);
    EXPECT_EQ(w.edit.panel.Edit1, "5");
    EXPECT_NEAR(AngleDeg(2, 3, 4), angle + 5, 1e-9);
}

TEST_F(AnglePanel, ApplyWithNothingMovedTakesNoUndoCopy) {
    SetUpLength(PanelOperation::ModifyBondLength, 3, 4);
    // Set after the set-up, so it is Apply that clears both values, even though no atom moved and
    // there is nothing to undo.
    w.mol.HasInputCoords = true;
    w.mol.FirstMaxAtmNum = 5;
    Apply();
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
}

TEST_F(AnglePanel, ARebuildWhileShownEndsTheOperationWithoutMovingAnything) {
    const std::vector<Vec3> start = All();
    w.mol.HasInputCoords = true;
    SetUpAngle(PanelOperation::RotateGroupAroundBond, 2, 3);
    EXPECT_EQ(shown, 1);
    Bar1(30);
    // The 30 degrees exist only in the model, not in the text, so the rebuild drops them and has
    // to close the panel as well.
    RebuildFromText();
    EXPECT_FALSE(w.edit.panel.Visible);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(w.edit.panel.Operation, PanelOperation::None);
    EXPECT_EQ(w.edit.panel.GroupMoveLastPos, 0);
    ExpectAt(start, 0.0005, "rebuilt");
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    // Nothing is left over for the bar to move.
    Bar1(60);
    ExpectAt(start, 0.0005, "bar after the rebuild");
}

TEST_F(AnglePanel, ASetUpWhileAMoveIsUnderWayKeepsThatMoveFirst) {
    SetUpAngle(PanelOperation::RotateGroupAroundBond, 2, 3);
    Bar1(30);
    const std::vector<Vec3> rotated = All();
    // Raised while the rotation is pending, so its clearing below shows that the next set-up kept
    // that move just as Apply would.
    w.mol.HasInputCoords = true;
    // No Apply or Cancel came before this. The pending rotation gets its own undo entry and the
    // totals go back to zero before the new operation counts.
    SetUpLength(PanelOperation::ModifyBondLength, 3, 4);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Rotate Group Around Bond");
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_EQ(w.edit.panel.GroupMoveLastPos, 0);
    EXPECT_EQ(w.edit.panel.GroupMoveTotalAngle, 0);
    // The bond is measured on the rotated atoms, so the new operation starts from the kept
    // geometry.
    EXPECT_NEAR(w.edit.panel.currentValue, Distance(3, 4), 1e-15);
    const double d = Distance(3, 4);
    Bar2(20);
    EXPECT_NEAR(Distance(3, 4), d + 0.2, 1e-12);
    // Takes back only the 0.2 of the length operation; the rotation is no longer part of the
    // totals.
    Cancel();
    ExpectAt(rotated, 1e-9, "the rotation stays");
    RebuildFromText();
    ExpectAt(rotated, 0.0005, "and is in the text");
}

TEST_F(AnglePanel, AnAngleBarWithoutAnAngleOperationMovesNothing) {
    const std::vector<Vec3> start = All();
    SetUpLength(PanelOperation::ModifyBondLength, 3, 4);
    const double value = w.edit.panel.currentValue;
    // The handler still updates its text field and the value, but with a length operation set it
    // has no turn to carry out.
    Bar1(30);
    ExpectAt(start, 0, "length operation");
    EXPECT_NEAR(w.edit.panel.currentValue, value + 30 * kDeg, 1e-15);
    EXPECT_EQ(w.edit.panel.Edit1, "30");
}

TEST_F(AnglePanel, ACoordinateBeyondTheColumnsIsRefusedAndTheGroupGoesBack) {
    SetUpLength(PanelOperation::ModifyBondLength, 3, 4);
    const TStringList text = w.mol.ExtractedPdb;
    Bar2(50);
    // Index 3 is atom 4. Eight columns with three decimals end at 9999.999, and an x of about
    // 20002 needs nine characters.
    w.mol.AtomX[3] += 20000;  // as a long series of moves could leave it
    // x is read after both the bar's move and the push; the shift holds only the bar's part of the
    // 0.5 along the bond.
    const double x = w.mol.AtomX[3], shift = w.edit.panel.GroupMoveTotalShift[0];
    Apply();
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_NE(w.prompts.Messages()[0].find("Atom #4"), std::string::npos);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    EXPECT_EQ(w.mol.ExtractedPdb, text);
    EXPECT_FALSE(w.edit.panel.Visible);
    // The refusal takes back the panel's own shift and nothing else, so the atom is still about
    // 20000 away.
    EXPECT_NEAR(w.mol.AtomX[3], x - shift, 1e-9);
}

// ---- Through the click dispatcher, on a real protein ----

TEST_F(AnglePanel, RotatesASideChainOfARealProteinByClicksAndUndoesInOneStep) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1tii.pdb");
    // A separate world with its own counter; the chain loaded by the fixture plays no part here.
    EditWorld p;
    int shownHere = 0;
    p.edit.windows.ShowAnglePanel = [&] { ++shownHere; };
    p.LoadFile(path);
    ASSERT_GT(p.mol.MaxAtmNum, 5000);
    // CA and CB of the last lysine: its side chain turns about CA-CB.
    int ca = 0, cb = 0;
    // Searches from the end for the CB of the last lysine, then on backwards from there to the
    // nearest CA, which precedes CB within a residue. Without a lysine both stay 0 and the ASSERT
    // below stops the test.
    for (int i = p.mol.MaxAtmNum - 1; i >= 0 && cb == 0; --i)
        if (p.mol.PDB_ResName[static_cast<size_t>(i)] == "LYS" && Trim(p.mol.PDB_AtomName[static_cast<size_t>(i)]) == "CB") {
            cb = i + 1;
            for (int k = i; k >= 0 && ca == 0; --k)
                if (Trim(p.mol.PDB_AtomName[static_cast<size_t>(k)]) == "CA") ca = k + 1;
        }
    ASSERT_GT(ca, 0);
    std::vector<Vec3> start;
    for (int n = 1; n <= p.mol.MaxAtmNum; ++n) start.push_back(ModelPosition(p.mol, n));
    const TStringList names = p.mol.ExtractedPdb;
    EditContext ctx = p.Context();
    // The item is toggled before its click handler runs. CA is then clicked before CB, and the
    // group that turns is the side beyond the second atom.
    ToggleModeItem(p.menu, ModeItem::RotateGroupAroundBond1);
    ModeItemClick(ctx, ModeItem::RotateGroupAroundBond1);
    DispatchClick(ctx, static_cast<uint32_t>(ca));
    DispatchClick(ctx, static_cast<uint32_t>(cb));
    ASSERT_EQ(shownHere, 1);
    ASSERT_EQ(p.edit.panel.Group.size(), 4u);  // CG, CD, CE, NZ
    const int nz = p.edit.panel.Group.back();
    Form17ScrollBar1Change(ctx, 90);
    Form17ExecApply(ctx);
    int movedAtoms = 0;
    for (int n = 1; n <= p.mol.MaxAtmNum; ++n)
        movedAtoms += Length(ModelPosition(p.mol, n) - start[static_cast<size_t>(n - 1)]) > 1e-9;
    EXPECT_GE(movedAtoms, 3);  // CG lies off the axis too, unless the chain is straight
    // A quarter turn moves an atom by 1.414 times its distance from the axis, so 0.5 asks for a
    // distance of at least about 0.35.
    EXPECT_GT(Length(ModelPosition(p.mol, nz) - start[static_cast<size_t>(nz - 1)]), 0.5);
    EXPECT_EQ(p.menu.Undo1.Caption, "Undo -- Rotate Group Around Bond");
    ModelContext mctx = p.Context();
    Undo1Click(mctx);
    ASSERT_EQ(p.mol.MaxAtmNum, static_cast<int32_t>(start.size()));
    for (int n = 1; n <= p.mol.MaxAtmNum; ++n)
        EXPECT_NEAR(Length(ModelPosition(p.mol, n) - start[static_cast<size_t>(n - 1)]), 0, 1e-9) << n;
    EXPECT_EQ(p.mol.ExtractedPdb, names);
}

}  // namespace
}  // namespace vexel::test
