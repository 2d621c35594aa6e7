/*
 * Checks the turn of a model to its principal axes of inertia: the shift to the centre of mass,
 * the rotation, the refusals, and what later moves, saves and Undo make of the result. The usual
 * path loads a model into a GeometryWorld, makes an edit where one is needed, runs
 * TransformToPrincipalAxes, and compares coordinates, log lines and session flags with a snapshot.
 * That snapshot has to be taken after the last edit and before the turn. Tests that run a table of
 * models build a new world for each case, so no log line, undo copy or pivot carries over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "edit/AtomBondEdits.h"
#include "edit/EditCycle.h"
#include "edit/MissingBonds.h"
#include "edit/PrincipalAxes.h"
#include "edit/WholeModelMoves.h"
#include "model/FreeXyzFiles.h"
#include "model/GamessInputReader.h"
#include "model/UndoAndReset.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "tests/edit/GeometryWorld.h"
#include "tests/model/CoordinateFileFixture.h"

namespace vexel::test {
namespace {

// Gives each test one world of its own; the tests with a table of models leave w alone and work on
// a local v instead.
class PrincipalAxes : public InOwnFolder {
protected:
    GeometryWorld w;
    void Turn() {
        GeometryContext ctx = w.Geo();
        TransformToPrincipalAxes(ctx);
    }
    // The file name is handed to the prompts before the click, because the save asks for it while
    // it runs.
    TStringList SavedXyz(const std::string& name) {
        const std::string file = TempDir() + "/" + name;
        w.prompts.AnswerSave(file);
        ModelContext ctx = w.Context();
        SaveasWebLab1Click(ctx);
        return ReadLines(file);
    }
    // Copies the model coordinates, so the result stays as a snapshot when a later turn changes
    // the arrays. Index i holds the atom with serial i + 1.
    std::vector<Xyz> Atoms() const {
        std::vector<Xyz> a;
        for (size_t i = 0; i < static_cast<size_t>(w.mol.MaxAtmNum); ++i) a.push_back(AtomAt(w.mol, i));
        return a;
    }
    bool Logged(const std::string& line) const { return LogCount(w.log, line) > 0; }
};

// Scalar triple product of the edges from a, which is six times the volume of the tetrahedron. A
// rotation or shift keeps its sign and a mirror flips it: the origin with unit points on x, y and
// z gives 1, and with the x point at -1 it gives -1.
double SignedVolume(const Xyz& a, const Xyz& b, const Xyz& c, const Xyz& d) {
    const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, v[3] = {c.x - a.x, c.y - a.y, c.z - a.z},
                 t[3] = {d.x - a.x, d.y - a.y, d.z - a.z};
    return u[0] * (v[1] * t[2] - v[2] * t[1]) - u[1] * (v[0] * t[2] - v[2] * t[0]) + u[2] * (v[0] * t[1] - v[1] * t[0]);
}

TEST_F(PrincipalAxes, DivinylbenzeneStaysPlanarAndItsTurnedAndMirroredGeometryIsSaved) {
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-us-2017/dvb_sp.inp");
    w.mol.CurrentFileName = inp;
    ModelContext load = w.Context();
    LoadGamessInput(load);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    ASSERT_TRUE(w.mol.HasInputCoords);
    std::vector<Xyz> before;
    // The reference comes from the exact input coordinates, since the distances below are compared
    // to 1e-9, far finer than three-decimal structure text could hold.
    for (size_t i = 0; i < 20; ++i) before.push_back(InputAt(w.mol, i));

    Turn();
    ASSERT_TRUE(w.session.PrincipalAxesDone);
    EXPECT_TRUE(Logged("Transformation of Principal Axes of Inertia Moment :  done"));
    const std::vector<Xyz> after = Atoms();
    // Rigid: every distance kept; planar: one coordinate is zero for every atom.
    for (size_t i = 0; i < 20; ++i)
        for (size_t j = 0; j < i; ++j) EXPECT_NEAR(Distance(after[i], after[j]), Distance(before[i], before[j]), 1e-9);
    // Largest distance from zero along each axis. The smallest of the three is tested, so the
    // check does not depend on which axis ends up normal to the molecular plane.
    double spread[3] = {0, 0, 0};
    for (const Xyz& a : after) {
        spread[0] = std::max(spread[0], std::fabs(a.x));
        spread[1] = std::max(spread[1], std::fabs(a.y));
        spread[2] = std::max(spread[2], std::fabs(a.z));
    }
    EXPECT_LT(std::min({spread[0], spread[1], spread[2]}), 1e-9);
    // The axes are principal: no product of inertia is left.
    double ixy = 0, ixz = 0, iyz = 0, ixx = 0;
    // Sums the off-diagonal elements of the inertia tensor about the origin, where the turn has
    // put the centre of mass. They vanish only for the masses the axes were found with, hence
    // IsotopeMass. Ixx serves as the scale, which makes the tolerance relative to the size of the
    // molecule.
    for (size_t i = 0; i < 20; ++i) {
        const double m = IsotopeMass(w.mol.AtomSymbol[i]);
        ixy -= m * after[i].x * after[i].y;
        ixz -= m * after[i].x * after[i].z;
        iyz -= m * after[i].y * after[i].z;
        ixx += m * (after[i].y * after[i].y + after[i].z * after[i].z);
    }
    EXPECT_LT(std::fabs(ixy) + std::fabs(ixz) + std::fabs(iyz), 1e-8 * ixx);
    // These two files have one line per atom, unlike the Save As file below, whose 22 lines are
    // two leading lines and 20 atoms.
    EXPECT_EQ(ReadLines("PAT_1.xyz").Count(), 20);
    EXPECT_EQ(ReadLines("PAT_2.xyz").Count(), 20);

    // Save As XYZ writes the turned geometry, with ten decimals.
    TStringList xyz = SavedXyz("turned.xyz");
    ASSERT_EQ(xyz.Count(), 22);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(xyz[2 + i], Format("%-3s%2s%17.10f%17.10f%17.10f", w.mol.AtomSymbol[i], std::string("  "), after[i].x,
                                     after[i].y, after[i].z));
    // A mirror afterwards: the exact coordinates were turned too, so they are what is written.
    EditContext edit = w.Context();
    // Reflecting in the YZ plane negates x alone. It also ends the principal axes state, so the
    // save that follows has to find the turned geometry in the exact coordinates.
    ReflectInYZPlane(edit);
    EXPECT_FALSE(w.session.PrincipalAxesDone);
    xyz = SavedXyz("mirrored.xyz");
    ASSERT_EQ(xyz.Count(), 22);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(xyz[2 + i], Format("%-3s%2s%17.10f%17.10f%17.10f", w.mol.AtomSymbol[i], std::string("  "), -after[i].x,
                                     after[i].y, after[i].z));
}

// An unknown symbol yields mass 0 instead of an error, and so does a known one in the wrong case:
// "Cl" and "CL" match, "cl" does not. Atoms of mass 0 add nothing to the centre of mass or the
// tensor.
TEST(IsotopeMasses, SymbolsMatchInTheirOwnCaseOrInCapitals) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"H", 1.007825}, {"C", 12},       {"Cl", 34.968853}, {"CL", 34.968853}, {"cl", 0},     {"h", 0},
        {"He", 4.002603}, {"HE", 4.002603}, {"Du", 0},      {"X", 0},          {"D", 0},      {"Rn", 222},
        {"Tc", 98},       {"Fr", 0},        {"", 0},        {"CLX", 0},        {"Ni", 57.935347},
    };
    for (const auto& [symbol, mass] : cases) EXPECT_EQ(IsotopeMass(symbol), mass) << symbol;
}

// Distances alone cannot tell a rotation from a mirror image, so the test uses the signed volume
// of four atoms that do not share a plane. Here it is 1.656 before the turn, and a mirrored result
// would give -1.656.
TEST_F(PrincipalAxes, TurnIsAProperRotationThatKeepsTheHandedness) {
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 0.1, 0.2, 0.3), Hetatm(2, " F", "LIG", 'A', 1, 1.4, 0.5, -0.2),
            Hetatm(3, "Cl", "LIG", 'A', 1, -0.7, 1.6, 0.4), Hetatm(4, "Br", "LIG", 'A', 1, -0.5, -1.2, 1.5),
            Hetatm(5, " H", "LIG", 'A', 1, 0.2, -0.1, -0.8)});
    const std::vector<Xyz> before = Atoms();
    Turn();
    const std::vector<Xyz> after = Atoms();
    const double v0 = SignedVolume(before[0], before[1], before[2], before[3]);
    EXPECT_NEAR(SignedVolume(after[0], after[1], after[2], after[3]), v0, 1e-9);
    // The sign of an eigenvector is arbitrary, so either message is correct. Negating all nine
    // elements of a 3 by 3 matrix flips the sign of its determinant, which turns a reflection into
    // a proper rotation.
    EXPECT_TRUE(Logged("Det(T) > 0 : Right-hand System") || Logged("T(i,j) => -T(i,j) to keep the molecular configuration."));
}

// With every x and y at 0 the products of inertia are 0 as well, so the Jacobi step is skipped.
// The centre of mass lies at z = 47.188813 / 27.994915, about 1.6856, which takes the carbon from
// 1 to about -0.6856.
TEST_F(PrincipalAxes, MoleculeOnTheZAxisIsOnlyShiftedToItsCentreOfMass) {
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 1), Hetatm(2, " O", "LIG", 'A', 1, 0, 0, 2.2)});
    Turn();
    EXPECT_TRUE(Logged("*** Inertia Tensor is already diagonalized!"));
    EXPECT_FALSE(Logged("Finding Eigenvalues and Eigenvectors by Jacobi Method"));
    EXPECT_EQ(w.mol.AtomX[0], 0);
    const double mc = 12, mo = 15.994915;
    EXPECT_NEAR(w.mol.AtomZ[0], 1 - (mc * 1 + mo * 2.2) / (mc + mo), 1e-6);
    EXPECT_TRUE(w.session.PrincipalAxesDone);
}

// A single atom is its own centre of mass, so its tensor is all zeros and counts as diagonal.
TEST_F(PrincipalAxes, OneAtomEndsAtTheOriginAndThePivotStays) {
    w.Load({Hetatm(1, " O", "HOH", 'A', 1, 1, 2, 3)});
    w.session.PivotX = 5;
    Turn();
    EXPECT_EQ(w.mol.AtomX[0], 0);
    EXPECT_EQ(w.mol.AtomZ[0], 0);
    EXPECT_EQ(w.session.PivotX, 5);
    EXPECT_TRUE(Logged("*** Inertia Tensor is already diagonalized!"));
}

// Refusals put back the coordinates of the start, moves made since the last rewrite included,
// and leave the user's undo copy alone.
TEST_F(PrincipalAxes, RefusalsKeepTheCoordinatesAndTheUndoOfBefore) {
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        std::string Line;
    };
    // The first case has no total mass to divide by. In the second, two oxygens of mass m at (1,
    // 1, 0) and (-1, -1, 0) give Ixx = Iyy = 2m, Izz = 4m and Ixy = -2m, so the tensor is not
    // diagonal and its eigenvalues are 0, 4m and 4m.
    const std::vector<Case> cases = {
        {"every mass 0", {Hetatm(1, "Du", "LIG", 'A', 1, 1, 1, 0), Hetatm(2, "Du", "LIG", 'A', 1, 2, 3, 0)},
         "Transformation of principal axes are NOT performed!"},
        {"two equal eigenvalues", {Hetatm(1, " O", "LIG", 'A', 1, 1, 1, 0), Hetatm(2, " O", "LIG", 'A', 1, -1, -1, 0)},
         "Eigen values of Inertia Tensor are in degenerate."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        v.Load(c.Lines);
        ASSERT_EQ(v.mol.MaxAtmNum, 2);
        EditContext edit = v.Context();
        TakeUndoCopy(edit, "Delete Atom");
        // The extra line marks this very copy. A turn that goes through replaces the copy but
        // keeps the menu caption, so the caption alone would not reveal a copy taken by a refused
        // turn.
        v.mol.UndoBuffer.Add("REMARK the user's undo copy");
        MoveSpecifiedAtomToCenter(edit, 2);  // a move the structure text does not hold
        const std::vector<double> x = v.mol.AtomX, y = v.mol.AtomY, z = v.mol.AtomZ;
        const double pivot = v.session.PivotX;
        GeometryContext ctx = v.Geo();
        TransformToPrincipalAxes(ctx);
        EXPECT_EQ(LogCount(v.log, c.Line), 1);
        // Exact equality asks for the saved values themselves; shifting the atoms back by the
        // centre of mass could leave rounding differences.
        EXPECT_EQ(v.mol.AtomX, x);
        EXPECT_EQ(v.mol.AtomY, y);
        EXPECT_EQ(v.mol.AtomZ, z);
        EXPECT_EQ(v.session.PivotX, pivot);
        EXPECT_EQ(v.mol.UndoBuffer.Lines().back(), "REMARK the user's undo copy");
        EXPECT_EQ(v.menu.Undo1.Caption, "Undo -- Delete Atom");
        EXPECT_TRUE(v.menu.Undo1.Enabled);
        EXPECT_FALSE(v.session.PrincipalAxesDone);
    }
}

TEST_F(PrincipalAxes, CopyEndsWithEveryLoadRebuildUndoAndMove) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas capture nothing and get the world
        // as their argument.
        void (*After)(GeometryWorld&);
    };
    const std::vector<Case> cases = {
        {"load", [](GeometryWorld& v) { v.Load({Hetatm(1, " O", "HOH", 'A', 1, 1, 2, 3)}); }},
        {"rebuild of an edit", [](GeometryWorld& v) {
             EditContext c = v.Context();
             ConvertToEnantiomer(c);
         }},
        {"undo", [](GeometryWorld& v) {
             ModelContext c = v.Context();
             Undo1Click(c);
         }},
        {"centring", [](GeometryWorld& v) {
             EditContext c = v.Context();
             Movetocenter1Click(c);
         }},
        {"snap", [](GeometryWorld& v) {
             EditContext c = v.Context();
             SnapToXYPlane(c);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        v.Load({Hetatm(1, " C", "LIG", 'A', 1, 0.1, 0.2, 0.3), Hetatm(2, " O", "LIG", 'A', 1, 1.4, 0.5, -0.2),
                Hetatm(3, " N", "LIG", 'A', 1, -0.7, 1.6, 0.4)});
        EditContext edit = v.Context();
        // Gives the undo case an enabled menu item, which the turn leaves as it finds it.
        TakeUndoCopy(edit, "Delete Atom");
        GeometryContext ctx = v.Geo();
        TransformToPrincipalAxes(ctx);
        // Without this the check after the action would also pass for a turn that had been
        // refused.
        ASSERT_TRUE(v.session.PrincipalAxesDone);
        c.After(v);
        EXPECT_FALSE(v.session.PrincipalAxesDone);
    }
}

// The turn takes the undo copy: Undo after an edit and a turn gives the edited model, with the
// pivot it had, not the model from before the edit.
TEST_F(PrincipalAxes, UndoAfterAnEditAndATurnGivesTheEditedModel) {
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;  // the hydrogen, atom 4, is deleted by the edit
        const char* Line;
    };
    const std::vector<Case> cases = {
        {"turned",
         {Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " O", "LIG", 'A', 1, 1.2, 0.3, 0.2),
          Hetatm(3, " N", "LIG", 'A', 1, -0.8, 1.1, 0.3), Hetatm(4, " H", "LIG", 'A', 1, -0.8, 1.6, 1.2)},
         "Transformation of Principal Axes of Inertia Moment :  done"},
        {"only shifted, on the z axis",
         {Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0.3), Hetatm(2, " O", "LIG", 'A', 1, 0, 0, 1.6),
          Hetatm(3, " N", "LIG", 'A', 1, 0, 0, -1.1), Hetatm(4, " H", "LIG", 'A', 1, 0, 0, -2.1)},
         "*** Inertia Tensor is already diagonalized!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        v.Load(c.Lines);
        EditContext edit = v.Context();
        // The edit's own undo copy still has four atoms, so the atom count after Undo shows
        // whether the turn replaced it.
        DeleteAtom(edit, 4);
        ASSERT_EQ(v.mol.MaxAtmNum, 3);
        ASSERT_EQ(v.menu.Undo1.Caption, "Undo -- Delete Atom");
        const std::vector<double> x = v.mol.AtomX, y = v.mol.AtomY, z = v.mol.AtomZ;
        // Set after the edit, so these pivot values can come back only from a copy taken by the
        // turn.
        v.session.PivotX = 2;
        v.session.PivotZ = -3;
        GeometryContext ctx = v.Geo();
        TransformToPrincipalAxes(ctx);
        ASSERT_EQ(LogCount(v.log, c.Line), 1);
        // Both branches have to move the atoms in z; otherwise the comparison after Undo would
        // prove nothing.
        ASSERT_NE(v.mol.AtomZ, z);
        EXPECT_EQ(v.menu.Undo1.Caption, "Undo -- Delete Atom");  // the item as the edit left it
        EXPECT_TRUE(v.menu.Undo1.Enabled);
        ModelContext m = v.Context();
        Undo1Click(m);
        ASSERT_EQ(v.mol.MaxAtmNum, 3);
        // Exact equality holds although Undo goes through the text: these coordinates have at most
        // three decimals, so they are written and read back without loss.
        EXPECT_EQ(v.mol.AtomX, x);
        EXPECT_EQ(v.mol.AtomY, y);
        EXPECT_EQ(v.mol.AtomZ, z);
        EXPECT_EQ(v.session.PivotX, 2);
        EXPECT_EQ(v.session.PivotZ, -3);
    }
}

// Undo restores the structure text, which the turn did not rewrite: the turned exact
// coordinates no longer describe the restored atoms. An edit that moved nothing keeps them.
TEST_F(PrincipalAxes, UndoKeepsOnlyTheExactCoordinatesThatStillDescribeTheAtoms) {
    struct Case {
        const char* Name;
        bool Turn;
        bool ExactAfterUndo;
    };
    // The second case is the control: it shows that Undo by itself does not drop the exact
    // coordinates, so their loss in the first case comes from the turn.
    for (const Case& c : {Case{"after the turn", true, false}, Case{"without a move", false, true}}) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        // 0.1000001 and 0.4000002 have more digits than the structure text keeps, so the exact
        // coordinates really differ from the text.
        LoadFileOfKind(v, "m.xyz", "3\n\nC 0.1000001 0.2 0.3\nO 1.4 0.5 -0.2\nN -0.7 1.6 0.4000002\n", LoadFFXYZ);
        ASSERT_TRUE(v.mol.HasInputCoords);
        EditContext edit = v.Context();
        CompleteMissingBonds1Click(edit);  // takes the undo copy
        ASSERT_TRUE(v.mol.HasInputCoords);
        if (c.Turn) {
            GeometryContext ctx = v.Geo();
            TransformToPrincipalAxes(ctx);
        }
        ModelContext m = v.Context();
        Undo1Click(m);
        EXPECT_EQ(v.mol.HasInputCoords, c.ExactAfterUndo);
    }
}

}  // namespace
}  // namespace vexel::test
