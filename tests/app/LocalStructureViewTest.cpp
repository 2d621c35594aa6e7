// The core of the local structure viewers: the copy and its centre, the draw list, the
// projection, the zoom, the shared trackball and the pick.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/LocalStructureView.h"
#include "app/SolidModelRules.h"
#include "app/ViewState.h"
#include "fmo/FmoState.h"
#include "model/ConRecColumns.h"

namespace vexel {
namespace {

// Kept at namespace scope because the model stores its address for each atom, and the pointer must
// stay valid as long as the model is used.
const RGBA kGrey{0.5f, 0.5f, 0.5f, 1};

// Model fills the molecule and resets the four viewer ranges, List takes a private copy and builds
// the draw list from it, and Atoms and Bonds turn that list into atom numbers that can be
// compared. A test sets its ranges after calling Model, since Model overwrites them. GoogleTest
// creates a new fixture object for each test, so no state carries over.
class LocalStructureView : public ::testing::Test {
protected:
    // Atoms along x at 10 + a, far from the origin; bonds i-(i+1) for the pairs given.
    void Model(const std::vector<std::string>& symbols, const std::vector<std::pair<int, int>>& bonds) {
        const size_t n = symbols.size();
        mol.MaxAtmNum = static_cast<int32_t>(n);
        mol.AtomSymbol = symbols;
        // Cleared because a test may call Model twice, and the loop below appends.
        mol.AtomSerial.clear();
        mol.AtomX.clear();
        for (size_t i = 0; i < n; ++i) {
            mol.AtomSerial.push_back(static_cast<int32_t>(i + 1));
            mol.AtomX.push_back(10.0 + double(i + 1));
        }
        mol.AtomY.assign(n, 20);
        mol.AtomZ.assign(n, -5);
        mol.AtomBallRadius.assign(n, 0.3);
        mol.AtomRadius.assign(n, 0.6);
        mol.AtomColor.assign(n, &kGrey);
        mol.FP_Mark.assign(n, "");
        // The bond arrays are sized for four bonds per atom, while BondCount tells how many
        // entries are in use.
        mol.MaxBond = static_cast<int32_t>(4 * n);
        mol.BondCount = static_cast<int32_t>(bonds.size());
        mol.BondList.assign(2, std::vector<int32_t>(static_cast<size_t>(mol.MaxBond), 0));
        mol.BondAngles.assign(2, std::vector<double>(static_cast<size_t>(mol.MaxBond), 0));
        mol.BondLength.assign(static_cast<size_t>(mol.MaxBond), 0);
        // Row 0 holds the atom number and rows 1 to 8 its partners, padded with 0. With bonds 1-2
        // and 2-3, the column of atom 2 reads 2, 1, 3, 0 and so on.
        mol.ConRec.assign(9, {});
        std::vector<std::vector<int32_t>> partners(n);
        for (size_t b = 0; b < bonds.size(); ++b) {
            mol.BondList[0][b] = bonds[b].first;
            mol.BondList[1][b] = bonds[b].second;
            mol.BondAngles[0][b] = 90;  // along +x
            mol.BondLength[b] = 1;
            partners[static_cast<size_t>(bonds[b].first - 1)].push_back(bonds[b].second);
            partners[static_cast<size_t>(bonds[b].second - 1)].push_back(bonds[b].first);
        }
        for (size_t i = 0; i < n; ++i) {
            if (partners[i].empty()) continue;  // no column for an unbonded atom
            mol.ConRec[0].push_back(static_cast<int32_t>(i + 1));
            for (size_t r = 1; r <= 8; ++r) mol.ConRec[r].push_back(r <= partners[i].size() ? partners[i][r - 1] : 0);
        }
        // Must follow the filling of the rows. Unbonded atoms have no column, so a column's
        // position can't be derived from the atom number.
        IndexConRecColumns(mol);
        // Each of the four viewers starts with the range 1 to 1, that is, atom 1 alone.
        for (int k = 0; k < 4; ++k) {
            s.LSFromAtom[k] = 1;
            s.LSToAtom[k] = 1;
        }
    }
    // Viewer numbers count from 1. The copy is taken afresh on each call, so a test that needs an
    // outdated copy has to call BuildDrawList itself.
    LocalStructureDrawList List(int n = 1) {
        TakePrivateCopy(copy, mol, s, n, true);
        return BuildDrawList(copy, ViewerConfig(n), LocalStructureDrawInputs{mol, s, fmo, settings, menu});
    }
    // Draw list entries hold 0-based indices; adding 1 gives the atom numbers that the
    // expectations use.
    static std::vector<int> Atoms(const LocalStructureDrawList& l) {
        std::vector<int> out;
        for (const LsvAtom& a : l.atoms) out.push_back(a.index + 1);
        return out;
    }
    // Each entry's 0-based bond index is looked up in the molecule, so the list must belong to the
    // current model. A pair keeps the order stored in BondList.
    std::vector<std::pair<int, int>> Bonds(const LocalStructureDrawList& l) const {
        std::vector<std::pair<int, int>> out;
        for (const LsvBond& b : l.bonds) out.push_back({mol.BondList[0][static_cast<size_t>(b.bond)], mol.BondList[1][static_cast<size_t>(b.bond)]});
        return out;
    }

    Molecule mol;
    SessionState s;
    FmoState fmo;
    Settings settings;
    MenuState menu;
    LocalStructureViewCopy copy;
};

TEST_F(LocalStructureView, CopyIsCentredOnTheBoxOfTheRange) {
    Model({"C", "C", "C", "C", "Du"}, {});
    s.LSFromAtom[1] = 2;
    s.LSToAtom[1] = 5;  // the dummy atom does not count
    TakePrivateCopy(copy, mol, s, 2, true);
    // Atoms 2 to 4 lie at x = 12 to 14, so element 0 of the box is the upper x and element 3 the
    // lower, and the centre is 13. Counting the dummy at 15 would move the centre to 13.5.
    EXPECT_DOUBLE_EQ(s.LSVBox[1][0], 14);
    EXPECT_DOUBLE_EQ(s.LSVBox[1][3], 12);
    EXPECT_DOUBLE_EQ(copy.LSViewCenterX, 13);
    EXPECT_DOUBLE_EQ(copy.LSViewX[2], 0);
    EXPECT_DOUBLE_EQ(copy.LSViewY[0], 0);
    EXPECT_DOUBLE_EQ(copy.LSViewRadius[0], 0.3);  // ball radii at creation
    // An empty fragment keeps the box and the centre; moved atoms are taken afresh.
    s.LSByFragment = true;
    // No atom belongs to viewer 2's fragment, so there is nothing to measure and the old centre 13
    // stays. Atom 1, moved to 100, is still copied again and lands at 100 - 13 = 87.
    mol.FragMem[1].assign(5, 0);
    mol.AtomX[0] = 100;
    MoveSelectedAtomsToCenter(copy, mol, s, 2);
    EXPECT_DOUBLE_EQ(copy.LSViewCenterX, 13);
    EXPECT_DOUBLE_EQ(copy.LSViewX[0], 87);
    // A single atom sits at the origin.
    Model({"O"}, {});
    TakePrivateCopy(copy, mol, s, 1, false);
    EXPECT_DOUBLE_EQ(copy.LSViewX[0], 0);
    // The last argument false takes AtomRadius, 0.6, instead of the ball radius 0.3.
    EXPECT_DOUBLE_EQ(copy.LSViewRadius[0], 0.6);
}

TEST_F(LocalStructureView, DrawListFollowsTheDefineMode) {
    // 1-2, 2-3 (3 "A", 4 "B"), 3-4, 4-5; atom 6 a hydrogen on 3 numbered outside the range.
    Model({"C", "C", "C", "C", "C", "H"}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {3, 6}});
    // The marks A on atom 3 and B on atom 4 make bond 3-4 the cut bond.
    mol.FP_Mark[2] = "A";
    mol.FP_Mark[3] = "B";
    struct Case {
        const char* name;
        bool fragment, segment, attachedH;
        int from, to;
        std::vector<int> atoms;
        std::vector<std::pair<int, int>> bonds;
    };
    // In range mode a bond needs both ends drawn, so 1-2 and 4-5 are left out for the range 2 to
    // 4. In fragment and segment mode one member end is enough: members 3 and 4 also bring in 2-3,
    // 4-5 and 3-6, although atoms 2, 5 and 6 are not drawn.
    const Case cases[] = {
        {"atom range", false, false, false, 2, 4, {2, 3, 4}, {{2, 3}, {3, 4}}},
        {"attached hydrogens", false, false, true, 2, 4, {2, 3, 4, 6}, {{2, 3}, {3, 4}, {3, 6}}},
        {"fragment members", true, false, false, 0, 0, {3, 4}, {{2, 3}, {3, 4}, {4, 5}, {3, 6}}},
        {"segment members", false, true, false, 0, 0, {3, 4}, {{2, 3}, {3, 4}, {4, 5}, {3, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session is shared by all rounds of the loop, so each mode flag is set every time.
        s.LSByFragment = c.fragment;
        s.LSBySegment = c.segment;
        s.LSShowAttachedH = c.attachedH;
        s.LSFromAtom[0] = c.from;
        s.LSToAtom[0] = c.to;
        // Membership is filled in for the range cases as well, which shows that it is ignored
        // there.
        mol.FragMem[0] = {0, 0, 1, 1, 0, 0};
        s.SegMem[0] = {0, 0, 1, 1, 0, 0};
        const LocalStructureDrawList l = List();
        EXPECT_EQ(Atoms(l), c.atoms);
        EXPECT_EQ(Bonds(l), c.bonds);
        // The cut bond: magenta except in segment mode.
        for (const LsvBond& b : l.bonds) {
            if (mol.BondList[0][static_cast<size_t>(b.bond)] == 3 && mol.BondList[1][static_cast<size_t>(b.bond)] == 4) {
                EXPECT_EQ(b.colour, (c.segment ? settings.Bond_Color : RGBA{0.9f, 0, 0.8f, 1}));
            }
        }
    }
}

// Marked the other way round, the cut bond is magenta in fragment mode only.
TEST_F(LocalStructureView, ReversedCutMarksColourOnlyInFragmentMode) {
    Model({"C", "C"}, {{1, 2}});
    // The B mark now sits on the bond's first atom and the A mark on its second, the reverse of
    // the order in the test above.
    mol.FP_Mark = {"B", "A"};
    s.LSToAtom[0] = 2;
    EXPECT_EQ(List().bonds.at(0).colour, settings.Bond_Color);
    s.LSByFragment = true;
    mol.FragMem[0] = {1, 1};
    EXPECT_EQ(List().bonds.at(0).colour, (RGBA{0.9f, 0, 0.8f, 1}));
}

TEST_F(LocalStructureView, ViewerOneMarksActiveFragmentsAndTheBuffer) {
    Model({"C", "C"}, {});
    s.LSByFragment = true;
    // Fragment numbers count from 1: atom 1 belongs to fragment 1, which is active, and atom 2 to
    // fragment 2, which is not.
    s.AtomFragIndex = {1, 2};
    fmo.FMO_ActiveFrag = {1, 0};
    // Both atoms are in layer 2, yet atom 1 comes out red, so the active fragment takes precedence
    // over the green of the buffer.
    fmo.FMO_AtomLayer = {"2", "2"};
    // All four viewers get the same members, so the grey of viewer 2 can only come from the viewer
    // number.
    for (size_t k = 0; k < 4; ++k) mol.FragMem[k] = {1, 1};
    const LocalStructureDrawList one = List(1);
    EXPECT_EQ(one.atoms[0].colour, (RGBA{1, 0, 0, 1}));
    EXPECT_EQ(one.atoms[1].colour, (RGBA{0, 1, 0, 1}));
    EXPECT_EQ(List(2).atoms[0].colour, kGrey);
    TakePrivateCopy(copy, mol, s, 1, true);
    LocalStructureDrawInputs in{mol, s, fmo, settings, menu};
    // Switching this off also removes the layer colour: atom 1 falls back to its own grey, not to
    // green.
    in.ShowActiveFragment = false;
    EXPECT_EQ(BuildDrawList(copy, ViewerConfig(1), in).atoms[0].colour, kGrey);
}

// Hydrogen-bond lines only with attached hydrogens and the menu item enabled and checked, and
// only for hydrogens whose partner lies in the range.
TEST_F(LocalStructureView, HydrogenBondLinesForHydrogensOfTheRange) {
    Model({"O", "H", "O", "H", "O"}, {{1, 2}, {3, 4}});
    mol.NumHydrogen = 2;
    mol.HBondTable.assign(8, std::vector<int32_t>(2, 0));
    // Rows 0 and 1 together pair hydrogen 2 with atom 3 and hydrogen 4 with atom 5.
    mol.HBondTable[0] = {2, 4};
    mol.HBondTable[1] = {3, 5};
    s.LSShowAttachedH = true;
    // Hydrogen 2 is bonded to atom 1, which is in the range, so its line is drawn. Hydrogen 4 is
    // bonded to atom 3 outside the range, which leaves one line out of two.
    s.LSToAtom[0] = 1;
    menu.ShowHydrogenBonds1.Enabled = true;
    menu.ShowHydrogenBonds1.Checked = true;
    EXPECT_EQ(List().hydrogenBonds.size(), 1u);
    menu.ShowHydrogenBonds1.Checked = false;
    EXPECT_TRUE(List().hydrogenBonds.empty());
}

TEST_F(LocalStructureView, EditedModelNeverReadsBeyondItsArrays) {
    Model({"C", "C", "C"}, {{1, 2}, {2, 3}});
    s.LSToAtom[0] = 3;
    TakePrivateCopy(copy, mol, s, 1, true);
    Model({"C"}, {});  // an edit since: one atom left
    // Model has reset the range to 1; setting it to 3 again makes it reach past the single atom
    // left.
    s.LSToAtom[0] = 3;
    EXPECT_FALSE(CopyMatchesModel(copy, mol));
    // Built directly from the outdated copy, because List would first replace it with a matching
    // one.
    const LocalStructureDrawList l = BuildDrawList(copy, ViewerConfig(1), LocalStructureDrawInputs{mol, s, fmo, settings, menu});
    EXPECT_EQ(l.atoms.size(), 1u);
    EXPECT_TRUE(l.bonds.empty());
}

TEST_F(LocalStructureView, ProjectionZoomAndCamera) {
    // Orthographic: the square |zoom + 2| on each side, whatever the shape.
    const TRotmat o = LocalStructureProjection(true, 3, 400, 200);
    // Zoom 3 gives a half width of |3 + 2| = 5 and so a scale of 1/5 on both axes, even in a 400
    // by 200 window.
    EXPECT_NEAR(o[0], 1.0 / 5, 1e-12);
    EXPECT_NEAR(o[5], 1.0 / 5, 1e-12);
    const TRotmat p = LocalStructureProjection(false, 0, 400, 200);
    EXPECT_NEAR(p[5] / p[0], 2, 1e-9);  // aspect 2
    // Element 5 is the cotangent of half the vertical opening angle, here 45 degrees in all;
    // element 0 is the same divided by the aspect 400 / 200.
    EXPECT_NEAR(p[5], 1 / std::tan(22.5 * M_PI / 180), 1e-9);
    ViewState v;
    // Element 14 is the shift along z in a column-major matrix: zoom 7 moves the model 12 units
    // away from the eye.
    EXPECT_DOUBLE_EQ(LocalStructureModelView(v, 7)[14], -12);
    struct Case {
        int n, position, step;
        bool lock;
        int expected;
    };
    // The upper limit depends on the viewer, 400 for viewer 1 and 100 for viewer 2. A locked view
    // point leaves the position alone.
    for (const Case& c : {Case{1, 400, +1, false, 400}, Case{1, 399, +1, false, 400}, Case{2, 100, +1, false, 100},
                          Case{2, 0, -1, false, 0}, Case{3, 50, -1, false, 49}, Case{4, 50, +1, true, 50}}) {
        v.LockViewPoint = c.lock;
        EXPECT_EQ(LsvWheelPosition(ViewerConfig(c.n), v, c.position, c.step), c.expected) << c.n << " " << c.position;
    }
}

TEST_F(LocalStructureView, DragTurnsTheSharedOrientationAndAMoveAloneNothing) {
    ViewState v;
    settings.MouseSens = 1;
    // Without a button the move returns false but still stores the pointer, which gives the next
    // drag its starting point.
    EXPECT_FALSE(LsvMouseMove(v, settings, false, false, false, 10, 10));  // pointer recorded only
    EXPECT_EQ(v.MousePosX, 10);
    EXPECT_TRUE(LsvMouseMove(v, settings, true, false, false, 20, 10));
    TRotmat inverse;
    // The conjugate of a unit quaternion is its inverse, so its matrix must match the inverse
    // matrix kept beside the quaternion.
    TQuaternion c{v.RotationQuaternion.w, -v.RotationQuaternion.x, -v.RotationQuaternion.y, -v.RotationQuaternion.z};
    Qrot(inverse, c);
    for (size_t i = 0; i < 16; ++i) EXPECT_NEAR(v.InverseRotationMatrix[i], inverse[i], 1e-12);
    // The component is the sine of half the angle, so 10 pixels at sensitivity 1 turn the model by
    // 20 degrees.
    EXPECT_NEAR(v.RotationQuaternion.y, std::sin(10 * M_PI / 180), 1e-9);  // about the vertical axis
    EXPECT_FALSE(LsvMouseMove(v, settings, true, false, true, 30, 10));      // Alt suppresses
    v.LockViewPoint = true;
    EXPECT_FALSE(LsvMouseMove(v, settings, true, false, false, 60, 60));
    // The move with Alt did not turn anything but still recorded 30; the locked move to 60
    // recorded nothing.
    EXPECT_EQ(v.MousePosX, 30);
}

TEST_F(LocalStructureView, PickFindsTheNearestDrawnAtomUnderTheViewersProjection) {
    Model({"C", "C", "C"}, {{1, 2}});
    s.LSFromAtom[0] = 1;
    s.LSToAtom[0] = 2;  // atom 3 is not drawn
    // The centre of atoms 1 and 2 is the origin, which puts them at x = -0.5 and 0.5.
    const LocalStructureDrawList l = List();
    ViewState v;
    const int w = 200, h = 200;
    const TRotmat proj = LocalStructureProjection(false, 0, w, h);
    const TRotmat mv = LocalStructureModelView(v, 0);
    double x = 0, y = 0, depth = 0;
    // Projecting with the same matrices that are passed to the pick gives the pixel where atom 2
    // appears.
    ASSERT_TRUE(ProjectToWindow(proj, mv, w, h, l.atoms[1].x, l.atoms[1].y, l.atoms[1].z, x, y, depth));
    // The flag true picks atoms and false picks bonds. The result is a 1-based number, and 0 means
    // that nothing was hit.
    EXPECT_EQ(LsvPick(l, mol, proj, mv, w, h, int(x), int(y), true, 0.17), 2);
    EXPECT_EQ(LsvPick(l, mol, proj, mv, w, h, 2, 2, true, 0.17), 0);
    // The hidden atom 3 lies at x = +1.5 from the centre: nothing is picked there.
    ASSERT_TRUE(ProjectToWindow(proj, mv, w, h, copy.LSViewX[2], 0, 0, x, y, depth));
    EXPECT_EQ(LsvPick(l, mol, proj, mv, w, h, int(x), int(y), true, 0.17), 0);
    // Between the two atoms lies bond 1.
    ASSERT_TRUE(ProjectToWindow(proj, mv, w, h, 0, 0, 0, x, y, depth));
    EXPECT_EQ(LsvPick(l, mol, proj, mv, w, h, int(x), int(y), false, 0.17), 1);
}

// The main view's attached hydrogens: the partner of the hydrogen's own column, also after an
// atom without bonds.
TEST_F(LocalStructureView, MainViewTakesTheHydrogensOwnPartner) {
    // Only atoms 3 and 4 have connection columns, so the hydrogen's column is the second one.
    // Using its atom number as the column would miss it.
    Model({"C", "C", "C", "H"}, {{3, 4}});  // atom 1 and 2 unbonded
    s.LSV1Shown = true;
    s.LSShowAttachedH = true;
    s.LSFromAtom[0] = 3;
    s.LSToAtom[0] = 3;
    // Viewer and atom are 0-based here: index 3 is the hydrogen, atom 4, which lies outside the
    // range and counts only through its partner, atom 3.
    EXPECT_TRUE(AtomInLocalStructure(mol, s, 0, 3));
    s.LSFromAtom[0] = s.LSToAtom[0] = 1;
    EXPECT_FALSE(AtomInLocalStructure(mol, s, 0, 3));
}

}  // namespace
}  // namespace vexel
