// The sphere-and-cylinder display models rendered through the X server: pixels at a few places.
#include <gtest/gtest.h>

#include <QImage>

#include "app/DisplayModelSelection.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

using namespace gltest;

const RGBA kGreen{0, 1, 0, 1};

// Allows a difference of 3 a channel, so a lit surface, or a see-through one drawn over the
// backdrop, fails the check.
bool Background(QRgb c) { return NearColour(c, 0, 97, 171, 3); }

class DisplayModels : public MainViewFixture {
protected:
    // Two atoms 2 apart on the x axis, bonded, with ball radius 0.4 and CPK radius 1.5.
    void TwoBondedAtoms() {
        // The picture tests work by colour: red marks the left atom and blue the right one, so a
        // pixel tells which ball was drawn there.
        FillAtoms(ws.mol, {{-1, 0, 0}, {1, 0, 0}}, {&kRed, &kBlue});
        Molecule& m = ws.mol;
        m.AtomBallRadius = {0.4, 0.4};
        m.AtomCPKRadius = {1.5, 1.5};
        m.ModelLoaded = true;
        m.BondCount = 1;
        // Atom numbers are 1-based and stored by row: BondList[0][k] and BondList[1][k] are the
        // two ends of bond k. The angles and the length below are filled in by hand, so moving an
        // atom here means changing them too; 2 is the distance from x = -1 to x = 1.
        m.BondList = {{1}, {2}};
        m.BondAngles = {{90}, {0}};  // along +x: 90 degrees from z, no turn about z
        m.BondLength = {2};
    }
    // Makes the click on the menu items first and runs the model command second, because the
    // command is handed those same items and should find them as the click left them.
    void Choose(const char* item) {
        ws.menuItems.Click(item);
        ApplyDisplayModelCommand(item, ws.mol, ws.settings, ws.menuItems);
    }
};

TEST_F(DisplayModels, CpkFillsTheGapThatBallAndStickLeavesBetweenAtoms) {
    TwoBondedAtoms();
    Choose("BallAndStick1");
    QImage img = Grab();
    // The point lies 0.7 above the middle of the bond, sqrt(1 + 0.49) = 1.22 from either centre:
    // outside the balls of radius 0.4 and inside the CPK spheres of radius 1.5. The same pixel
    // therefore has to change from background to atom.
    const QPoint gap = Project(0, 0.7, 0);
    EXPECT_TRUE(Background(img.pixel(gap))) << std::hex << img.pixel(gap);
    EXPECT_TRUE(NearColour(img.pixel(Project(0, 0, 0.2)), 230, 230, 230, 60));  // the bond
    EXPECT_GT(qRed(img.pixel(Project(-1, 0, 0))), 200);
    Choose("CPK1");
    img = Grab();
    EXPECT_FALSE(Background(img.pixel(gap))) << std::hex << img.pixel(gap);
}

TEST_F(DisplayModels, StickModelDrawsThinJointsOnly) {
    TwoBondedAtoms();
    Choose("Stick1");
    QImage img = Grab();
    // At 0.3 from the centre the point is inside the ball of radius 0.4 but has to be outside the
    // joint of the stick model, so this one pixel tells the two models apart.
    const QPoint beside = Project(-1, 0.3, 0);
    EXPECT_TRUE(Background(img.pixel(beside)));
    EXPECT_GT(qRed(img.pixel(Project(-1, 0, 0))), 150);  // the joint keeps the element colour
    Choose("BallAndStick1");
    img = Grab();
    EXPECT_GT(qRed(img.pixel(beside)), 150);
}

TEST_F(DisplayModels, TwoMoleculesInRedAndGreen) {
    TwoBondedAtoms();
    // Both atoms get the same blue, so red and green in the picture can come only from the
    // colouring by molecule.
    ws.mol.AtomColor = {&kBlue, &kBlue};
    // The first molecule ends at atom 1, which leaves atom 2 to the second.
    ws.mol.FirstMaxAtmNum = 1;
    ws.menuItems["DifferentColorforEachMolecule1"].Checked = true;
    const QImage img = Grab();
    const QRgb first = img.pixel(Project(-1, 0, 0)), second = img.pixel(Project(1, 0, 0));
    EXPECT_GT(qRed(first), 200);
    EXPECT_LT(qBlue(first), 140);
    EXPECT_GT(qGreen(second), 200);
    EXPECT_LT(qRed(second), 140);
}

TEST_F(DisplayModels, RainbowFragmentsColourAtomsAndOnlyInnerBonds) {
    FillAtoms(ws.mol, {{-1.5, 0, 0}, {0, 0, 0}, {1.5, 0, 0}}, {&kBlue, &kBlue, &kBlue});
    Molecule& m = ws.mol;
    m.BondCount = 1;
    m.BondList = {{1}, {2}};
    m.BondAngles = {{90}, {0}};
    m.BondLength = {1.5};
    m.FMO_Frag = {{1}, {2, 99}};  // 99 names no atom: skipped
    ws.session.NumFrag = 2;
    // One entry for each atom, with the 1-based number of its fragment and 0 for none. It has to
    // agree with the lists in FMO_Frag above.
    ws.session.AtomFragIndex = {1, 2, 0};
    ws.session.RainbowFragment = true;
    const QImage img = Grab();
    // Below left of the centres, away from the highlight of the lights.
    const QRgb red = img.pixel(Project(-1.5 - 0.15, -0.15, 0)), orange = img.pixel(Project(-0.15, -0.15, 0));
    EXPECT_GT(qRed(red), 200);
    EXPECT_LT(qGreen(red), 100);
    EXPECT_GT(qRed(orange), 200);
    EXPECT_GT(qGreen(orange), 80);
    EXPECT_LT(qGreen(orange), 200);
    EXPECT_LT(qBlue(orange), 100);
    EXPECT_TRUE(Background(img.pixel(Project(1.5, 0, 0))));  // in no fragment: no sphere
    const QRgb bond = img.pixel(Project(-0.75, 0, 0.17));  // between two fragments: white
    EXPECT_GT(qRed(bond), 180);
    EXPECT_GT(qGreen(bond), 180);
    EXPECT_GT(qBlue(bond), 180);
}

TEST_F(DisplayModels, HiddenFragmentIsSeeThroughOverTheShownOne) {
    // A large shown green atom behind a small hidden one in a see-through white.
    FillAtoms(ws.mol, {{0.5, 0, -1.5}, {0.5, 0, 0.3}}, {&kBlue, &kBlue});
    // The large ball reaches forward to z = -1.5 + 1.2 = -0.3 and the small one back to 0.3 - 0.4
    // = -0.1, so they do not touch and the small one is wholly in front.
    ws.mol.AtomRadius = {1.2, 0.4};
    ws.mol.FMO_Frag = {{1}, {2}};
    SessionState& ss = ws.session;
    ss.NumFrag = 2;
    ss.AtomFragIndex = {1, 2};
    ss.FragVisible = {1, 0};
    // The atoms themselves are blue, so the green seen below comes from the fragment's colour. The
    // hidden fragment's red must not show: TransparentColor takes its place.
    ss.FragColor = {kGreen, kRed};
    ss.ColoredFragmentModel = true;
    ws.globals.TransparentColor = {1, 1, 1, 0.3f};
    QImage img = Grab();
    const QPoint front = Project(0.5, 0, 0.3);
    const QRgb seen = img.pixel(front);
    EXPECT_GT(qGreen(seen), qRed(seen) + 40) << std::hex << seen;  // the green shows through
    EXPECT_GT(qRed(seen), 30) << std::hex << seen;                  // tinted by the white
    ws.globals.TransparentColor = {1, 1, 1, 1};  // opaque: the hidden atom covers the green one
    img = Grab();
    EXPECT_GT(qRed(img.pixel(front)), 180);
}

TEST_F(DisplayModels, AnimationDrawsTheFrameAndStepsUnlessStopped) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    SessionState& ss = ws.session;
    ss.AnimationOn = true;
    ss.VibFrameCount = 2;
    // Indexed by frame, then atom: the single atom is at x = -1 in frame 0 and at x = 1 in frame
    // 1. Neither is its place in the molecule, x = 0, which must stay empty.
    ss.AnimFrameX = {{-1}, {1}};
    ss.AnimFrameY = ss.AnimFrameZ = {{0}, {0}};
    ss.StopFrameByFrame = true;
    const QImage img = Grab();
    EXPECT_GT(qRed(img.pixel(Project(-1, 0, 0))), 200);
    EXPECT_TRUE(Background(img.pixel(Project(0, 0, 0))));
    EXPECT_EQ(ss.AnimFrameIndex, 0);
    ss.StopFrameByFrame = false;
    Grab();
    EXPECT_NE(ss.AnimFrameIndex, 0);
}

TEST_F(DisplayModels, PesViewerDrawsTheGeometryOfTheChosenScanPoint) {
    TwoBondedAtoms();
    ViewState& v = ws.viewState;
    v.PESViewerOn = true;
    v.PESPointIndex = 1;
    // Indexed by scan point, then atom. PESPointIndex counts from 0, so 1 chooses the second row.
    v.PESGeomX = {{-1, 1}, {-1, 1}};
    v.PESGeomY = {{0, 0}, {1, 1}};  // point 1 lifts both atoms by 1
    v.PESGeomZ = {{0, 0}, {0, 0}};
    // Each scan point carries its own bond angles and lengths. They are equal here because lifting
    // both atoms by 1 neither turns nor stretches the bond.
    ws.session.PesBondAngles = {{{{90}, {0}}}, {{{90}, {0}}}};
    ws.session.PesBondLength = {{2}, {2}};
    const QImage img = Grab();
    EXPECT_GT(qRed(img.pixel(Project(-1, 1, 0))), 200);
    EXPECT_TRUE(Background(img.pixel(Project(-1, 0, 0))));
    EXPECT_TRUE(NearColour(img.pixel(Project(0, 1, 0.2)), 230, 230, 230, 60));  // the bond moved too
}

TEST_F(DisplayModels, OrbitalMarblesAreDrawnBeforeTheAtoms) {
    FillAtoms(ws.mol, {{-1, 0, 0}}, {&kBlue});
    SessionState& ss = ws.session;
    ss.MOLobesReady = ss.ShowMOMarble = true;
    ss.MOPosDotX = {1};
    ss.MOPosDotY = ss.MOPosDotZ = {0};
    // The marble at x = 1 with size 0.3 is well clear of the atom at x = -1, and red against blue
    // shows which of the two a pixel belongs to.
    ws.settings.MODotSize = 0.3;
    ws.settings.PPhase_Color = {1, 0, 0, 1};
    const QImage img = Grab();
    EXPECT_GT(qRed(img.pixel(Project(1, 0, 0))), 200);
    EXPECT_GT(qBlue(img.pixel(Project(-1, 0, 0))), 200);
}

}  // namespace
}  // namespace vexel
