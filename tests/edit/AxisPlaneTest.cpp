/*
 * Moves and turns a five-atom model so that atom #1 lies at the origin, atom #2 on a chosen axis
 * and atom #3 in a plane through that axis. The fixture loads the model, opens the tool on it and
 * passes choices through the same change handlers that enable the buttons. An alignment writes an
 * .xyz file and reloads it, so results are read back from the model and not from the tool's state.
 * The turn into a plane comes after the alignment, since it turns about the axis already set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "edit/AxisPlane.h"
#include "model/UndoAndReset.h"
#include "platform/Paths.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// Five atoms in general position, one of them a dummy atom of a TER record.
std::vector<std::string> Model() {
    return {Atom(1, " C", "LIG", 'A', 1, 1.0, 2.0, 3.0), Atom(2, " C", "LIG", 'A', 1, 2.2, 2.5, 3.4),
            Atom(3, " O", "LIG", 'A', 1, 2.9, 3.6, 2.8),  Ter(4, "LIG", 'A', 1),
            Atom(5, " H", "LIG", 'B', 2, 0.4, 1.3, 3.9)};
}

class AxisPlaneTest : public InOwnFolder {
protected:
    EditWorld w;
    AxisPlaneState s;

    void SetUp() override {
        InOwnFolder::SetUp();
        w.Load(Model(), "mol.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 5);
        ModelContext ctx = w.ModelWorld::Context();
        OpenAxisPlane(ctx, s);
        w.session.AxisPlaneToolOpen = true;
        // Set after the first load, so the counter sees only loads made by the tests themselves.
        w.session.CloseForm172 = [this] { ++closed; };
    }
    ModelContext Ctx() { return w.ModelWorld::Context(); }
    // List indexes start at 0 and atom numbers at 1, hence a - 1 beside the text of a; axis is 0,
    // 1 or 2 for X, Y or Z. The axis index must be set before its handler runs, as the handler
    // gets nothing but the state.
    void Choose(int32_t a, int32_t b, int axis) {
        ModelContext ctx = Ctx();
        s.ComboBox1Index = a - 1;
        AxisPlaneAtomChanged(ctx, s, 1, std::to_string(a));
        s.ComboBox2Index = b - 1;
        AxisPlaneAtomChanged(ctx, s, 2, std::to_string(b));
        s.ComboBox3Index = axis;
        AxisPlaneAxisChanged(s);
    }
    std::array<double, 3> At(int32_t atom) const {
        // The reloaded file's own coordinates; the model's are rounded to three decimals.
        const size_t i = static_cast<size_t>(atom - 1);
        if (w.mol.HasInputCoords) return {w.mol.InputX[i], w.mol.InputY[i], w.mol.InputZ[i]};
        return {w.mol.AtomX[i], w.mol.AtomY[i], w.mol.AtomZ[i]};
    }
    int closed = 0;
};

TEST_F(AxisPlaneTest, OpeningProposesTheBaseNameAndCopiesTheModel) {
    EXPECT_EQ(s.Edit1, "mol_aligned");
    EXPECT_EQ(s.tmpX.size(), 5u);
    EXPECT_FALSE(s.Button1Enabled);
}

TEST_F(AxisPlaneTest, AtomOneGoesToTheOriginAndAtomTwoOntoThePositiveAxis) {
    // The distance between atoms 1 and 2, from the differences 1.2, 0.5 and 0.4: about 1.360.
    // Moving and turning keep it, so it is the coordinate expected on the axis.
    const double d = std::sqrt(1.2 * 1.2 + 0.5 * 0.5 + 0.4 * 0.4);
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE("axis " + AxisItems()[static_cast<size_t>(axis)]);
        OpenAxisPlane(Ctx(), s);
        Choose(1, 2, axis);
        ASSERT_TRUE(s.Button1Enabled);
        ModelContext ctx = Ctx();
        AlignAlongAxis(ctx, s);
        EXPECT_EQ(w.mol.CurrentFileName, IncludeTrailingPathDelimiter(GetCurrentDir()) + "mol_aligned.xyz");
        ASSERT_EQ(w.mol.MaxAtmNum, 5);
        for (double v : At(1)) EXPECT_NEAR(v, 0, 1e-9);
        const auto p2 = At(2);
        EXPECT_EQ(w.mol.AtomSymbol[3], "Du");
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(p2[static_cast<size_t>(k)], k == axis ? d : 0, 1e-6);
        EXPECT_TRUE(s.ComboBox4Enabled && s.ComboBox5Enabled);
        EXPECT_EQ(closed, 0);  // its own reload keeps the window open
        TStringList written;
        written.LoadFromFile("mol_aligned.xyz");
        EXPECT_EQ(written.Count(), 5);  // dummy atom included, replaced without asking
        s.Edit1 = "mol";  // the next round starts from "mol" again
        w.mol.CurrentFileName = "mol.pdb";
    }
}

TEST_F(AxisPlaneTest, AtomThreeTurnsIntoThePlaneAndOnTheAxisIsRefused) {
    Choose(1, 2, 0);
    ModelContext ctx = Ctx();
    AlignAlongAxis(ctx, s);
    s.ComboBox4Index = 2;
    AxisPlaneAtomChanged(ctx, s, 3, "3");
    // Atom 2 was put on X, so only the two planes that contain X are offered.
    EXPECT_EQ(s.ComboBox5Items, (std::vector<std::string>{"XY", "ZX"}));
    s.ComboBox5Index = 0;
    AxisPlanePlaneChanged(s);
    ASSERT_TRUE(s.Button3Enabled);
    RotateIntoPlane(ctx, s);
    EXPECT_NEAR(At(3)[2], 0, 1e-9);
    // Zero z alone would also allow the half of the plane below the axis; the turn ends on the
    // positive side.
    EXPECT_GT(At(3)[1], 0);
    EXPECT_NEAR(At(2)[1], 0, 1e-9);  // the axis stays

    // Atom #2 lies on the axis: no turn, no NaN, a line says why.
    const auto before = At(4);
    AxisPlaneAtomChanged(ctx, s, 3, "2");
    RotateIntoPlane(ctx, s);
    EXPECT_EQ(At(4), before);
    EXPECT_EQ(w.log.Entries().back(), "### Atom #2 lies on the X-axis: it cannot be turned into a plane. Choose another atom #3. ###");
    for (double v : s.tmpY) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(AxisPlaneTest, AtomTwoOnMinusZSkipsTheFirstPass) {
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 0, 0, -1.5),
            Hetatm(3, " H", "LIG", 'A', 1, 1, 0, 0)});
    ModelContext ctx = Ctx();
    OpenAxisPlane(ctx, s);
    // Atom 2 has no x or y part, so the first norm is 0 and there is no direction to turn by. It
    // must still go from z = -1.5 to +1.5.
    Choose(1, 2, 2);
    w.log.Clear();
    AlignAlongAxis(ctx, s);
    ASSERT_GE(w.log.Entries().size(), 2u);
    EXPECT_EQ(w.log.Entries()[1], "norm : 0");
    EXPECT_NEAR(At(2)[2], 1.5, 1e-9);
}

TEST_F(AxisPlaneTest, MidpointGoesToTheOrigin) {
    Choose(1, 2, 1);
    ASSERT_TRUE(s.Button4Enabled);
    ModelContext ctx = Ctx();
    MidpointToOrigin(ctx, s);
    // If the midpoint of two atoms is the origin, their coordinates cancel in pairs.
    EXPECT_NEAR(At(1)[0] + At(2)[0], 0, 1e-9);
    EXPECT_NEAR(At(1)[2] + At(2)[2], 0, 1e-9);
}

TEST_F(AxisPlaneTest, BadBaseNamesAndTypedNumbersAreRefused) {
    Choose(1, 2, 0);
    ModelContext ctx = Ctx();
    for (const std::string name : {"", "sub/name", ".hidden"}) {
        SCOPED_TRACE("[" + name + "]");
        s.Edit1 = name;
        EXPECT_FALSE(WriteAndReloadAligned(ctx, s));
        EXPECT_EQ(w.mol.CurrentFileName.substr(w.mol.CurrentFileName.size() - 7), "mol.pdb");
    }
    for (const std::string typed : {"abc", "0", "6", "-1", ""}) {
        SCOPED_TRACE("[" + typed + "]");
        AxisPlaneAtomChanged(ctx, s, 2, typed);
        // Choose set Ref2 to 2; text that is no number from 1 to 5 leaves it there.
        EXPECT_EQ(s.Ref2, 2);
    }
}

TEST_F(AxisPlaneTest, LoadingAnotherModelClosesTheWindow) {
    w.Load(Model(), "other.pdb");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(w.session.AxisPlaneToolOpen);
}

}  // namespace
}  // namespace vexel::test
