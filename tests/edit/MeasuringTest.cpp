/*
 * Drives the measuring modes as a user would: a mode item is toggled, its click handler runs, and
 * atoms are clicked through the dispatcher, after which the last log entry must hold the formatted
 * value. Expected lines are compared as whole strings, so the wording, the serials, their order
 * and the seven decimals all count. The cases go from a real structure through degenerate
 * geometries to an animation frame and a scan point that stand in for the model's coordinates. The
 * arc cosine that needs clamping is tested on its own at the end.
 */
#include <gtest/gtest.h>

#include "edit/ClickDispatcher.h"
#include "edit/EditModes.h"
#include "edit/Measuring.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

class Measuring : public InOwnFolder {
protected:
    EditWorld w;

    // A mode item chosen in the menu, then clicks on the atoms.
    void Measure(ModeItem item, std::initializer_list<uint32_t> atoms) {
        EditContext ctx = w.Context();
        ToggleModeItem(w.menu, item);
        ModeItemClick(ctx, item);
        for (uint32_t a : atoms) DispatchClick(ctx, a);
    }
    // An empty log gives an empty string, because back() on an empty container is undefined.
    std::string LastLine() const { return w.log.Entries().empty() ? "" : w.log.Entries().back(); }
    // Serials follow the order of the points, starting at 1, so the clicks in a test name atoms by
    // their place in its list.
    void LoadAtoms(const std::vector<std::array<double, 3>>& xyz) {
        std::vector<std::string> lines;
        int n = 0;
        for (const auto& p : xyz) lines.push_back(Hetatm(++n, " C", "LIG", 'A', 1, p[0], p[1], p[2]));
        w.Load(lines);
        // A failed ASSERT returns from this helper alone; the calling test goes on with its
        // clicks.
        ASSERT_EQ(w.mol.MaxAtmNum, n);
        w.menu.ShowSelectedAtomNumber1.Checked = false;
    }
};

TEST_F(Measuring, ReadsTheThreeValuesOfARealProtein) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1tii.pdb");
    w.LoadFile(path);
    // The clicks below go up to serial 617, so a shorter structure must stop the test here.
    ASSERT_GT(w.mol.MaxAtmNum, 617);
    w.menu.ShowSelectedAtomNumber1.Checked = false;
    Measure(ModeItem::InteratomicDistance1, {77, 617});
    EXPECT_EQ(LastLine(), "Interatomic Distance #77 - #617 = 2.0309402 Angstrom");
    Measure(ModeItem::BondAngle1, {76, 77, 617});
    EXPECT_EQ(LastLine(), "Bond Angle #76 - #77 - #617 = 100.9236602 degrees");
    Measure(ModeItem::DihedralAngle1, {76, 77, 617, 616});
    EXPECT_EQ(LastLine(), "Dihedral Angle #76 - #77 - #617 - #616 = 92.1881937 degrees");
}

TEST_F(Measuring, EdgeGeometriesGiveTheirExactLines) {
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> atoms;
        ModeItem item;
        std::vector<uint32_t> clicks;
        std::string line;
    };
    // In the four-atom cases the axis 2-3 runs along z, so the dihedral can be read in the x-y
    // plane. In "negative" atom 1 lies at azimuth 0 and atom 4 at (1, -1), which is -45; its
    // mirror image at (1, 1) gives +45, so a lost sign shows up.
    const std::vector<Case> cases = {
        {"distance of an atom to itself", {{0, 0, 0}, {1, 0, 0}}, ModeItem::InteratomicDistance1, {1, 1},
         "Interatomic Distance #1 - #1 = 0.0000000 Angstrom"},
        {"unit distance", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, ModeItem::InteratomicDistance1, {1, 2},
         "Interatomic Distance #1 - #2 = 1.0000000 Angstrom"},
        {"right angle", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, ModeItem::BondAngle1, {1, 2, 3},
         "Bond Angle #1 - #2 - #3 = 90.0000000 degrees"},
        // Collinear atoms put the cosine ratio a rounding step past -1: clamped, 180, no NaN.
        {"collinear", {{0.1, 0.2, 0.3}, {1.4, 2.5, 3.6}, {2.7, 4.8, 6.9}}, ModeItem::BondAngle1, {1, 2, 3},
         "Bond Angle #1 - #2 - #3 = 180.0000000 degrees"},
        {"cis", {{1, 1, 0}, {0, 0, 0}, {0, 0, 1.5}, {1, 1, 1.5}}, ModeItem::DihedralAngle1, {1, 2, 3, 4},
         "Dihedral Angle #1 - #2 - #3 - #4 = 0.0000000 degrees"},
        {"trans", {{1, 1, 0}, {0, 0, 0}, {0, 0, 1.5}, {-1, -1, 1.5}}, ModeItem::DihedralAngle1, {1, 2, 3, 4},
         "Dihedral Angle #1 - #2 - #3 - #4 = 180.0000000 degrees"},
        {"negative", {{1, 0, 0}, {0, 0, 0}, {0, 0, 1.5}, {1, -1, 1.5}}, ModeItem::DihedralAngle1, {1, 2, 3, 4},
         "Dihedral Angle #1 - #2 - #3 - #4 = -45.0000000 degrees"},
        {"its mirror image", {{1, 0, 0}, {0, 0, 0}, {0, 0, 1.5}, {1, 1, 1.5}}, ModeItem::DihedralAngle1,
         {1, 2, 3, 4}, "Dihedral Angle #1 - #2 - #3 - #4 = 45.0000000 degrees"},
        // Three collinear atoms: the zero normal counts as 0.01 long and the cosine is 0.
        {"collinear three of four", {{0, 0, -1}, {0, 0, 0}, {0, 0, 1.5}, {1, 0, 2}}, ModeItem::DihedralAngle1,
         {1, 2, 3, 4}, "Dihedral Angle #1 - #2 - #3 - #4 = 90.0000000 degrees"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the log emptied, a case that logs nothing fails on its own missing line, not on the
        // previous case's result.
        w.log.Clear();
        LoadAtoms(c.atoms);
        EditContext ctx = w.Context();
        ToggleModeItem(w.menu, c.item);
        ModeItemClick(ctx, c.item);
        for (uint32_t a : c.clicks) DispatchClick(ctx, a);
        EXPECT_EQ(LastLine(), c.line);
        // The mode is left on for the next case's own choice.
        ToggleModeItem(w.menu, c.item);
    }
}

TEST_F(Measuring, CoincidentVertexAndThirdAtomAreReportedBeforeTheAngle) {
    LoadAtoms({{1, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    Measure(ModeItem::BondAngle1, {1, 2, 3});
    const auto& e = w.log.Entries();
    // Checked before the index below, since size() - 2 is unsigned and would wrap round on a
    // shorter log.
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[e.size() - 2], "SelectedAtom3 = SelectedAtom2");
    EXPECT_EQ(e.back(), "Bond Angle #1 - #2 - #3 = 90.0000000 degrees");
}

// The same two atoms are 1 apart in the model, 2 in the frame and 3 in the scan point, so the
// printed number tells which source was read.
TEST_F(Measuring, ReadsTheGeometryTheViewShows) {
    LoadAtoms({{0, 0, 0}, {1, 0, 0}});
    // The running normal-mode frame wins over the model.
    w.session.AnimationOn = true;
    w.session.AnimFrameIndex = 1;
    // The outer index is the frame, counted from 0, and the inner one the atom: frame 1 is {0, 2},
    // a distance of 2, while frame 0 would give 1.
    w.session.AnimFrameX = {{0, 1}, {0, 2}};
    w.session.AnimFrameY = {{0, 0}, {0, 0}};
    w.session.AnimFrameZ = {{0, 0}, {0, 0}};
    Measure(ModeItem::InteratomicDistance1, {1, 2});
    EXPECT_EQ(LastLine(), "Interatomic Distance #1 - #2 = 2.0000000 Angstrom");
    // Then the PES scan point shown.
    w.session.AnimationOn = false;
    // ShownPoint takes the addresses of these vectors, so they must outlive the clicks that read
    // them.
    const std::vector<double> x{0, 3}, y{0, 0}, z{0, 0};
    w.edit.windows.ShownPesPoint = [&] { return ShownPoint{&x, &y, &z}; };
    // The distance mode chosen above is still on, so two more clicks make a second measurement.
    EditContext ctx = w.Context();
    DispatchClick(ctx, 1);
    DispatchClick(ctx, 2);
    EXPECT_EQ(LastLine(), "Interatomic Distance #1 - #2 = 3.0000000 Angstrom");
}

// The inputs are the first doubles beyond 1 and -1 or a step like it, where std::acos returns NaN.
// A real NaN must still come out as NaN, so the clamp may not turn it into an angle.
TEST(EditGeometry, ArcCosineOfARatioJustPastOneIsClamped) {
    EXPECT_DOUBLE_EQ(ArcCosClamped(1.0000000000000002), 0);
    EXPECT_DOUBLE_EQ(ArcCosClamped(-1.0000000000000002), kEditPi);
    EXPECT_DOUBLE_EQ(ArcCosClamped(0), kEditPi / 2);
    EXPECT_TRUE(std::isnan(ArcCosClamped(std::nan(""))));
}

}  // namespace
}  // namespace vexel::test
