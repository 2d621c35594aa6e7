/*
 * Checks the frame angles that the group edits compute from atom positions, and the atom group
 * that each set-up routine leaves behind. The frame tests build a small bond graph, place its
 * atoms, run CalcGroupAngles2 or CalcGroupAngles3, then read the angles and signs or pass vectors
 * through a FrameTransform built from them. The set-up tests call the Prepare routines and compare
 * the member list or the resulting axis. SetGraph has to come before Place, because it sizes the
 * coordinate arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "edit/GroupFrameMath.h"
#include "edit/GroupMoves.h"
#include "platform/Text.h"
#include "tests/edit/EditWorld.h"
#include "tests/edit/GraphModel.h"

namespace vexel::test {
namespace {

constexpr double kPi = 3.141592653589793;

// n is the atom number counted from 1, so atom 1 goes to index 0; it must lie within the size
// given to SetGraph.
void Place(Molecule& mol, int n, Vec3 p) {
    mol.AtomX[static_cast<size_t>(n - 1)] = p.x;
    mol.AtomY[static_cast<size_t>(n - 1)] = p.y;
    mol.AtomZ[static_cast<size_t>(n - 1)] = p.z;
}

void ExpectNear(const Vec3& got, const Vec3& want, double tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST(GroupFrame, TurnsTheAxisOntoPlusYAndBack) {
    // The axes cover both signs of x, x = 0, and the z and x directions each way. None is parallel
    // to y; that case has its own test below.
    const Vec3 axes[] = {{1, 2, 3}, {-1, 0.5, -2}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-3, 0, 0}, {0.2, -4, 0.1}};
    for (const Vec3& d : axes) {
        EditWorld w;
        SetGraph(w.mol, 3, {{1, 2}});
        Place(w.mol, 1, {1, 1, 1});
        // Atom 1 is off the origin, so the angles come out right only if they are taken from the
        // difference of the two positions.
        Place(w.mol, 2, Vec3{1, 1, 1} + d);
        EditContext ctx = w.Context();
        CalcGroupAngles2(ctx, 1, 2);
        const FrameTransform f(w.edit.group.Frame);
        const std::string what = FloatToStr(d.x) + " " + FloatToStr(d.y) + " " + FloatToStr(d.z);
        // The turn keeps the length: the axis (-3, 0, 0) must arrive as (0, 3, 0).
        ExpectNear(f.ToFrame(d), {0, Length(d), 0}, 1e-12, what);
        const Vec3 v{0.3, -1.7, 2.2};
        ExpectNear(f.FromFrame(f.ToFrame(v)), v, 1e-12, what);
        // An axis with x exactly 0, such as (0, 0, -1), counts as positive.
        EXPECT_EQ(w.edit.group.Frame.thetaGSign, d.x < 0 ? -1 : 1) << what;
    }
}

TEST(GroupFrame, AxisAlongYAndCoincidentAtomsUseTheReplacedLengths) {
    struct Case {
        const char* name;
        Vec3 d;
        double thetaG, phiG;
    };
    const Case cases[] = {
        {"along +y", {0, 2, 0}, kPi / 2, 0},
        {"along -y", {0, -2, 0}, kPi / 2, kPi},
        {"coincident", {0, 0, 0}, kPi / 2, kPi / 2},
    };
    for (const Case& c : cases) {
        EditWorld w;
        SetGraph(w.mol, 2, {{1, 2}});
        // Atom 1 stays at the origin where SetGraph puts it, so c.d is the axis itself.
        Place(w.mol, 2, c.d);
        EditContext ctx = w.Context();
        CalcGroupAngles2(ctx, 1, 2);
        EXPECT_NEAR(w.edit.group.Frame.thetaG, c.thetaG, 1e-15) << c.name;
        EXPECT_NEAR(w.edit.group.Frame.phiG, c.phiG, 1e-15) << c.name;
        EXPECT_EQ(w.edit.group.Frame.thetaGSign, 1) << c.name;
        // An empty log shows that the zero lengths gave real angles and did not pass through the
        // fallback that sets an angle to 0.0.
        EXPECT_TRUE(w.log.Entries().empty()) << c.name;
    }
}

TEST(GroupFrame, AnAngleThatIsNotANumberBecomesZeroWithItsLine) {
    EditWorld w;
    SetGraph(w.mol, 3, {{1, 2}, {2, 3}});
    Place(w.mol, 2, {std::numeric_limits<double>::quiet_NaN(), 1, 1});
    Place(w.mol, 3, {0, 1, 0});
    EditContext ctx = w.Context();
    // Atoms 3 and 2 form the axis here, so the bad coordinate spoils thetaG and phiG. Atom 1 and
    // atom 3 are finite, which leaves kappaG without a line.
    CalcGroupAngles3(ctx, 1, 3, 2);
    EXPECT_EQ(w.edit.group.Frame.thetaG, 0);
    EXPECT_EQ(w.edit.group.Frame.phiG, 0);
    EXPECT_EQ(w.log.Entries(), (std::vector<std::string>{"thetaG was set to 0.0", "phiG was set to 0.0"}));
    EditWorld v;
    SetGraph(v.mol, 3, {{1, 2}, {2, 3}});
    // Now the axis atoms 2 and 3 are finite and only the third atom is bad, so kappaG alone is
    // reset and logged.
    Place(v.mol, 1, {std::numeric_limits<double>::infinity(), 0, 0});
    Place(v.mol, 3, {0, 1, 0});
    EditContext vctx = v.Context();
    CalcGroupAngles3(vctx, 1, 2, 3);
    EXPECT_EQ(v.edit.group.Frame.kappaG, 0);
    EXPECT_EQ(v.log.Entries(), (std::vector<std::string>{"kappaG was set to 0.0"}));
}

TEST(GroupFrame, TheKappaTurnBringsTheThirdAtomIntoThePlaneAtPositiveZ) {
    // None of these points lies on the line through atoms 2 and 3; there the z after the turn
    // would be 0 and the strict test below would fail.
    const Vec3 thirds[] = {{1, 0.5, 0.3}, {-1, 0.5, 0.3}, {0.2, -1, -2}, {-0.7, 2, -0.1}, {0, 1, 1}, {0, 1, -1}};
    for (const Vec3& a : thirds) {
        EditWorld w;
        SetGraph(w.mol, 3, {{1, 2}, {2, 3}});
        Place(w.mol, 1, a);
        Place(w.mol, 2, {0.1, 0.2, 0.3});
        Place(w.mol, 3, {1.1, 1.4, 0.8});
        EditContext ctx = w.Context();
        CalcGroupAngles3(ctx, 1, 2, 3);
        const FrameTransform f(w.edit.group.Frame);
        // Atom 2 is the origin of the frame, so its position is subtracted before the turn onto y
        // and then the kappa turn.
        const Vec3 u = f.Kappa(f.ToFrame(a - Vec3{0.1, 0.2, 0.3}));
        const std::string what = FloatToStr(a.x) + " " + FloatToStr(a.y) + " " + FloatToStr(a.z);
        EXPECT_NEAR(u.x, 0, 1e-12) << what;
        EXPECT_GT(u.z, 0) << what;
        ExpectNear(f.InverseKappa(u), f.ToFrame(a - Vec3{0.1, 0.2, 0.3}), 1e-12, what);
    }
}

TEST(GroupFrame, AThirdAtomOnTheAxisLineGivesAQuarterTurn) {
    EditWorld w;
    SetGraph(w.mol, 3, {{1, 2}, {2, 3}});
    // Atoms 1, 2 and 3 sit at y = -1, 0 and 1.5 on one line, so the third atom has no direction
    // away from the axis to measure kappa from.
    Place(w.mol, 1, {0, -1, 0});
    Place(w.mol, 3, {0, 1.5, 0});
    EditContext ctx = w.Context();
    CalcGroupAngles3(ctx, 1, 2, 3);
    EXPECT_NEAR(w.edit.group.Frame.kappaG, kPi / 2, 1e-15);
    EXPECT_EQ(w.edit.group.Frame.kappaGSign, 1);
}

// ---- The set-up routines ----

// Chain 1-2-3-4-5 with a branch 6 on 3; atom 1 is a hydrogen in some cases.
struct SetUpCase {
    const char* name;
    std::function<void(EditContext&)> run;
    // The expected lines in list order: the far side sorted as text, then the bond's end atom
    // where it moves too.
    std::vector<std::string> group;
    bool hydrogenFirst = false;
};

TEST(GroupSetUp, EachRoutinePreparesItsGroup) {
    auto n = [](std::initializer_list<int> k) {
        std::vector<std::string> s;
        for (int v : k) s.push_back(IntToStr(v));
        return s;
    };
    // Along a bond the end atom joins the group; in a rotation it lies on the axis and is left
    // out. From a hydrogen the group is every other atom, even the unconnected 7. Bond 4-5 is in
    // the ring, so only 5 remains. An atom number outside 1 to 7 leaves the group empty.
    const std::vector<SetUpCase> cases = {
        {"Move Group Along Bond", [](EditContext& c) { PrepareMoveGroupAlongBond(c, 2, 3); }, n({4, 5, 6, 3})},
        {"Move Group Along Bond from a hydrogen",
         [](EditContext& c) { PrepareMoveGroupAlongBond(c, 1, 2); },
         n({3, 4, 5, 6, 7, 2}),
         true},
        {"Move Group Along Bond in a ring stays with b", [](EditContext& c) { PrepareMoveGroupAlongBond(c, 4, 5); },
         n({5})},
        {"Rotate Group Around Bond", [](EditContext& c) { PrepareRotateGroupAroundBond(c, 2, 3); }, n({4, 5, 6})},
        {"Rotate Group Around Bond from a hydrogen",
         [](EditContext& c) { PrepareRotateGroupAroundBond(c, 1, 2); },
         n({3, 4, 5, 6, 7}),
         true},
        {"Move Group with Angle Change", [](EditContext& c) { PrepareMoveGroupWithAngleChange(c, 1, 2, 3); },
         n({4, 5, 6, 3})},
        {"Modify Bond Length", [](EditContext& c) { PrepareModifyBondLength(c, 2, 3); }, n({3})},
        {"Modify Bond Angle", [](EditContext& c) { PrepareModifyBondAngle(c, 1, 2, 3); }, n({3})},
        {"Modify Dihedral Angle", [](EditContext& c) { PrepareModifyDihedralAngle(c, 1, 2, 3, 4); }, n({4})},
        {"an atom outside the model", [](EditContext& c) { PrepareMoveGroupAlongBond(c, 2, 99); }, {}},
        {"atom 0", [](EditContext& c) { PrepareModifyDihedralAngle(c, 0, 2, 3, 4); }, {}},
    };
    for (const SetUpCase& c : cases) {
        EditWorld w;
        // 4-5-6 close a ring through 3 (3-4, 4-5, 5-6, 6-3); 7 is another molecule.
        SetGraph(w.mol, 7, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 3}});
        w.mol.AtomSymbol[0] = c.hydrogenFirst ? "H" : "C";
        // The points follow a parabola, so no two atoms coincide and no three lie on a line.
        for (int k = 1; k <= 7; ++k) Place(w.mol, k, {1.0 * k, 0.5 * k * k, 0.1 * k});
        w.mol.GroupMemberList.Add("99");  // an earlier group never survives a set-up
        EditContext ctx = w.Context();
        c.run(ctx);
        EXPECT_EQ(w.mol.GroupMemberList.Lines(), c.group) << c.name;
    }
}

TEST(GroupSetUp, TheFrameFollowsTheBondOfTheEdit) {
    EditWorld w;
    SetGraph(w.mol, 4, {{1, 2}, {2, 3}, {3, 4}});
    const Vec3 p[] = {{0, 0, 0}, {1.5, 0, 0}, {2, 1.4, 0.3}, {3.4, 1.6, 1.1}};
    for (int k = 0; k < 4; ++k) Place(w.mol, k + 1, p[k]);
    EditContext ctx = w.Context();
    struct Axis {
        const char* name;
        std::function<void()> run;
        Vec3 from, to;
    };
    // Bond length runs from 3 to 2, against the numbering, so a frame with its direction reversed
    // would fail. The angle and dihedral edits both take the axis from 2 to 3.
    const Axis axes[] = {
        {"Move Group Along Bond", [&] { PrepareMoveGroupAlongBond(ctx, 1, 2); }, p[0], p[1]},
        {"Modify Bond Length", [&] { PrepareModifyBondLength(ctx, 3, 2); }, p[2], p[1]},
        {"Modify Bond Angle", [&] { PrepareModifyBondAngle(ctx, 1, 2, 3); }, p[1], p[2]},
        {"Modify Dihedral Angle", [&] { PrepareModifyDihedralAngle(ctx, 1, 2, 3, 4); }, p[1], p[2]},
    };
    // The routines share one world, so each must replace the frame left by the one before.
    for (const Axis& a : axes) {
        a.run();
        const Vec3 d = a.to - a.from;
        ExpectNear(FrameTransform(w.edit.group.Frame).ToFrame(d), {0, Length(d), 0}, 1e-12, a.name);
    }
}

}  // namespace
}  // namespace vexel::test
