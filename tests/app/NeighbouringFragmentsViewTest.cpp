// The neighbouring-fragment viewer's core: the fixed colours of its draw list, its own trackball
// step and its zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/NeighbouringFragmentsView.h"
#include "fmo/NeighbouringFragments.h"
#include "fmo/NeighbouringFragmentsSnapshot.h"
#include "model/Molecule.h"
#include "settings/Settings.h"

namespace vexel {
namespace {

// The atoms hold pointers to this record, so it must outlive the molecule; at namespace scope it
// does.
const RGBA kGreen{0, 1, 0, 1};
constexpr RGBA kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1}, kPurple{0.9f, 0, 0.8f, 1};

class NeighbouringFragmentsView : public ::testing::Test {
protected:
    // Atoms 1..6 on the x axis. Reference {1, 2}, found {3, 4} and {5}; atom 6 belongs to a
    // fragment that is not found. Bonds 1-2, 2-3 (A-B), 3-4, 4-5, 5-6, 1-3.
    void SetUp() override {
        const size_t n = 6;
        mol.MaxAtmNum = 6;
        for (size_t i = 0; i < n; ++i) {
            mol.AtomX.push_back(1.3 * static_cast<double>(i));
            mol.AtomY.push_back(0);
            mol.AtomZ.push_back(0);
            // Serials run from 10 to 15 and so differ from the atom numbers 1 to 6, which exposes
            // code that mixes the two.
            mol.AtomSerial.push_back(static_cast<int32_t>(10 + i));
        }
        mol.AtomSymbol.assign(n, "C");
        mol.AtomRadius.assign(n, 0.4);
        mol.AtomColor.assign(n, &kGreen);
        mol.FP_Mark = {"", "A", "B", "", "", ""};
        // Row 0 holds the first atom of each bond and row 1 the second, counted from 1.
        mol.BondList = {{1, 2, 3, 4, 5, 1}, {2, 3, 4, 5, 6, 3}};
        mol.BondAngles.assign(2, std::vector<double>(6, 90));
        mol.BondLength.assign(6, 1.3);
        mol.BondCount = mol.MaxBond = 6;
        mol.FMO_Frag = {{1, 2}, {3, 4}, {5}, {6}};
        // Atom 5 lies at x = 5.2, 3.9 from atom 2 of the reference, and atom 6 lies 5.2 from it.
        // The distance 4.0 falls between, so fragment 3 is found and fragment 4 is not.
        result = FindNeighbouringFragments(mol, 4, {"1", 1.0, 4.0, true});
        // The order matters: the marks are made from the search result, and the snapshot from
        // both.
        MarkNFMem(result, 6, marks);
        shot = RefreshNF(mol, result, marks);
    }
    std::vector<RGBA> AtomColours(const LocalStructureDrawList& l) {
        std::vector<RGBA> c;
        for (const LsvAtom& a : l.atoms) c.push_back(a.colour);
        return c;
    }
    std::vector<RGBA> BondColours(const LocalStructureDrawList& l) {
        std::vector<RGBA> c;
        for (const LsvBond& b : l.bonds) c.push_back(b.colour);
        return c;
    }

    Molecule mol;
    Settings settings;
    NeighbouringFragmentsResult result;
    std::vector<uint8_t> marks;
    NeighbouringFragmentsSnapshot shot;
};

TEST_F(NeighbouringFragmentsView, ReferenceRedNeighbourYellowOthersInTheirColours) {
    ASSERT_EQ(result.NearFrag, (std::vector<int32_t>{2, 3}));
    // The number is a place in NearFrag counted from 1, not a fragment number: place 2 of {2, 3}
    // is fragment 3, which is atom 5.
    SetNFNeighbour(shot, result, 2);  // fragment 3 in yellow
    LocalStructureDrawList l = BuildNFDrawList(shot, marks, settings, false);
    // Five colours for six atoms, because atom 6 is in no marked fragment and is left out.
    EXPECT_EQ(AtomColours(l), (std::vector<RGBA>{kRed, kRed, kGreen, kGreen, kYellow}));
    // 1-2 red, 2-3 between the marks A and B, 3-4 neither, 4-5 yellow by atom 5, 5-6 to the
    // unmarked atom 6 drawn whole and yellow, 1-3 red.
    EXPECT_EQ(BondColours(l), (std::vector<RGBA>{kRed, kPurple, settings.Bond_Color, kYellow, kYellow, kRed}));
    EXPECT_FALSE(l.labels);
    // The other neighbour; the same bond without fractioning marks is red.
    SetNFNeighbour(shot, result, 1);
    // The draw list is built from the snapshot and not from the molecule, so the emptied marks
    // count only after the refresh below.
    mol.FP_Mark.assign(6, "");
    shot = RefreshNF(mol, result, marks);
    // The refreshed snapshot replaces the old one as a whole, so the neighbour is chosen again on
    // it.
    SetNFNeighbour(shot, result, 1);
    l = BuildNFDrawList(shot, marks, settings, true);
    EXPECT_EQ(AtomColours(l), (std::vector<RGBA>{kRed, kRed, kYellow, kYellow, kGreen}));
    // Bond 2-3 joins red atom 2 to yellow atom 3 and is red, so the reference wins over the
    // neighbour. Bond 5-6 touches neither and falls back to the colour of the settings.
    EXPECT_EQ(BondColours(l), (std::vector<RGBA>{kRed, kRed, kYellow, kYellow, settings.Bond_Color, kRed}));
    EXPECT_TRUE(l.labels);
    // Labels carry the serial of the file, 10, not the atom number 1.
    EXPECT_EQ(l.atoms.front().serial, 10);
    // A fragment that was not found marks nothing yellow.
    SetNFNeighbour(shot, result, 3);
    // NearFrag has two entries, so place 3 must be refused rather than read past its end.
    EXPECT_EQ(AtomColours(BuildNFDrawList(shot, marks, settings, false)),
              (std::vector<RGBA>{kRed, kRed, kGreen, kGreen, kGreen}));
}

TEST_F(NeighbouringFragmentsView, AnAtomInReferenceAndNeighbourIsRed) {
    mol.FMO_Frag = {{1, 2}, {2, 3}};
    result = FindNeighbouringFragments(mol, 2, {"1", 1.0, 4.0, true});
    ASSERT_EQ(result.NearFrag, std::vector<int32_t>{2});
    MarkNFMem(result, 6, marks);
    shot = RefreshNF(mol, result, marks);
    SetNFNeighbour(shot, result, 1);
    // Atom 2 is in both fragments and stays red; atom 3, in the neighbour alone, is yellow.
    EXPECT_EQ(AtomColours(BuildNFDrawList(shot, marks, settings, false)), (std::vector<RGBA>{kRed, kRed, kYellow}));
}

TEST_F(NeighbouringFragmentsView, ClearedMarksEmptyTheScene) {
    marks.assign(6, 0);  // "Set Polarizable Buffer"
    // The marks are passed beside the snapshot, so clearing them empties the scene without a
    // refresh.
    const LocalStructureDrawList l = BuildNFDrawList(shot, marks, settings, false);
    EXPECT_TRUE(l.atoms.empty());
    EXPECT_TRUE(l.bonds.empty());
    marks.clear();  // a copy older than the marks
    // An empty marks array counts as nothing marked, although the snapshot still has atoms; it
    // must not be indexed by them.
    EXPECT_TRUE(BuildNFDrawList(shot, marks, settings, false).atoms.empty());
}

TEST(NeighbouringFragmentsViewTurn, ShiftStepsTenDegreesAndADragTurnsByTwiceTheDistance) {
    struct Case {
        int dx, dy;
        double z;
    } shifted[] = {{0, 3, -0.087155742}, {-3, 0, -0.087155742}, {3, 0, 0.087155742}, {0, -3, 0.087155742}, {-2, -5, -0.087155742}};
    // A step is ten degrees whatever the distance, so w and z are the cosine and sine of five. A
    // sideways move decides the sign before a vertical one: {-2, -5} turns like {-3, 0}, though -5
    // alone would turn the other way. Each case starts from a fresh state, so the result is the
    // step itself.
    for (const Case& c : shifted) {
        NFViewState v;
        v.MouseX = 100;
        v.MouseY = 100;
        ASSERT_TRUE(NFViewMouseMove(v, false, true, true, false, 100 + c.dx, 100 + c.dy));
        EXPECT_DOUBLE_EQ(v.NFViewQuaternion.w, 0.996194698) << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(v.NFViewQuaternion.z, c.z) << c.dx << "," << c.dy;
        EXPECT_EQ(v.MouseX, 100 + c.dx);
    }
    NFViewState v;
    // From (0, 0) to (3, 4) is a distance of 5, so the turn is 10 degrees and t is half of it. The
    // axis lies across the drag: x takes 4/5 and y takes 3/5.
    ASSERT_TRUE(NFViewMouseMove(v, false, true, false, false, 3, 4));
    const double t = 5 * 3.14159265358979 / 180;
    EXPECT_DOUBLE_EQ(v.NFViewQuaternion.w, std::cos(t));
    EXPECT_DOUBLE_EQ(v.NFViewQuaternion.x, 4 * std::sin(t) / 5);
    EXPECT_DOUBLE_EQ(v.NFViewQuaternion.y, 3 * std::sin(t) / 5);
    // One row of the rotation times the matching column of its inverse must give 1, which fails if
    // only one of the two matrices is updated.
    EXPECT_NEAR(v.NFViewRotation[0] * v.NFViewInverseRotation[0] + v.NFViewRotation[4] * v.NFViewInverseRotation[1] +
                    v.NFViewRotation[8] * v.NFViewInverseRotation[2],
                1, 1e-12);
    // Alt or no button: the pointer is stored, nothing turns; the lock stops everything.
    const TQuaternion before = v.NFViewQuaternion;
    ASSERT_TRUE(NFViewMouseMove(v, false, true, false, true, 30, 40));
    ASSERT_TRUE(NFViewMouseMove(v, false, false, false, false, 60, 80));
    EXPECT_EQ(v.NFViewQuaternion.w, before.w);
    EXPECT_EQ(v.MouseX, 60);
    // Under the lock the pointer isn't stored either, so MouseX stays at 60.
    EXPECT_FALSE(NFViewMouseMove(v, true, true, false, false, 0, 0));
    EXPECT_EQ(v.MouseX, 60);
}

TEST(NeighbouringFragmentsViewZoom, ZoomRunsFromMinusToPlusFourHundredAndNotBelowZeroInOrtho) {
    struct Case {
        int position;
        bool ortho;
        int kept;
    } cases[] = {{-401, false, -400}, {-5, false, -5}, {401, false, 400}, {-5, true, 0}, {7, true, 7}};
    // The upper limit is the same in both projections; only the lower one rises from -400 to 0 in
    // ortho, which turns -5 into 0.
    for (const Case& c : cases) EXPECT_EQ(NFZoomPosition(c.position, c.ortho), c.kept) << c.position;
    // The wheel obeys the same lower limit: one step down from 0 stays at 0 in ortho and reaches
    // -1 otherwise. With the last flag set, the position doesn't move at all.
    EXPECT_EQ(NFWheelPosition(0, -1, true, false), 0);
    EXPECT_EQ(NFWheelPosition(0, -1, false, false), -1);
    EXPECT_EQ(NFWheelPosition(3, +1, false, false), 4);
    EXPECT_EQ(NFWheelPosition(3, +1, false, true), 3);
    NFViewState v;
    v.NFViewZoom = 7;
    EXPECT_DOUBLE_EQ(NFViewModelView(v)[14], -12);  // the eye at zoom + 5
    // At zoom 0 the orthographic box spans +-2 Angstrom.
    EXPECT_DOUBLE_EQ(LocalStructureProjection(true, 0, 300, 200)[0], 0.5);
}

}  // namespace
}  // namespace vexel
