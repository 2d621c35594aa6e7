// The main view rendered through the X server: pixels at a few places and picks.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/Workspace.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/SceneRenderer.h"
#include "results/MopacOutputReader.h"
#include "tests/support/TestData.h"
#include "tests/gl/GlTestSupport.h"
#include "platform/Prompts.h"

namespace vexel {
namespace {

using namespace gltest;


bool IsLabelYellow(const QImage& img, int x, int y) {
    return img.valid(x, y) && NearColour(img.pixel(x, y), 255, 255, 0, 40);
}

// Label-coloured pixels in the rectangle between two window points, and the rectangle's size.
std::pair<int, int> LabelPixels(const QImage& img, QPoint from, QPoint to) {
    int yellow = 0, all = 0;
    for (int y = std::min(from.y(), to.y()); y <= std::max(from.y(), to.y()); ++y)
        for (int x = std::min(from.x(), to.x()); x <= std::max(from.x(), to.x()); ++x) {
            ++all;
            if (IsLabelYellow(img, x, y)) ++yellow;
        }
    return {yellow, all};
}

TEST_F(MainViewFixture, DrawsBackgroundAndAtomInItsColour) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    const QImage img = Grab();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(NearColour(img.pixel(2, 2), 0, 97, 171, 2)) << std::hex << img.pixel(2, 2);
    const QRgb centre = img.pixel(Project(0, 0, 0));
    EXPECT_GT(qRed(centre), 200);
    EXPECT_LT(qGreen(centre), 140);
    EXPECT_LT(qBlue(centre), 140);
}

// The light colours of the settings reach the view: with every light's diffuse and ambient
// colour black, the red atom loses its red.
TEST_F(MainViewFixture, LoadedLightColoursTakeEffect) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    const int litRed = qRed(Grab().pixel(Project(0, 0, 0)));
    ws.settings.L0Diffuse = {0, 0, 0, 1};
    ws.settings.L0Ambient = {0, 0, 0, 1};
    for (RGBA* p : {&ws.settings.L1Position, &ws.settings.L2Position, &ws.settings.L3Position,
                    &ws.settings.L4Position})
        *p = {0, 0, 0, 0};
    panel->ApplyLights();
    const int darkRed = qRed(Grab().pixel(Project(0, 0, 0)));
    EXPECT_GT(litRed, 200);
    EXPECT_LT(darkRed, litRed - 60);
}

TEST_F(MainViewFixture, BondCylinderRunsAlongItsAnglesAndPicksByBond) {
    // Atom 2 lies along +y of atom 1: 90 degrees from z, 90 degrees about z.
    FillAtoms(ws.mol, {{0, -0.7, 0}, {0, 0.7, 0}}, {&kRed, &kBlue});
    Molecule& m = ws.mol;
    m.BondCount = 1;
    m.BondList = {{1}, {2}};
    m.BondAngles = {{90}, {90}};
    m.BondLength = {1.4};
    const QImage img = Grab();
    const QRgb mid = img.pixel(Project(0, 0, 0.17));
    EXPECT_TRUE(NearColour(mid, 230, 230, 230, 60)) << std::hex << mid;  // Bond_Color 0.9 grey, lit
    EXPECT_TRUE(NearColour(img.pixel(Project(0.4, 0, 0)), 0, 97, 171, 2));  // beside the bond
    ws.viewState.FPPickAtoms = false;
    EXPECT_EQ(PickAt(Project(0, 0, 0.17)), 1);
    EXPECT_EQ(PickAt(Project(0.6, 0, 0)), 0);
}

TEST_F(MainViewFixture, ShowsYellowPositiveXAxis) {
    FillAtoms(ws.mol, {{0, 1.5, 0}}, {&kBlue});
    ws.menu.ShowCoordinateAxis1.Checked = true;
    const QImage img = Grab();
    EXPECT_TRUE(AnyNear(img, Project(1.5, 0, 0), 255, 255, 0));
    EXPECT_TRUE(AnyNear(img, Project(-1.5, 0, 0), 255, 255, 255));  // the negative half is white
}

// The label is the glyph's outline, not its cell: a bold "C" covers part of its cell and leaves
// its middle open.
TEST_F(MainViewFixture, AtomLabelsAreDrawnInTheLabelColour) {
    FillAtoms(ws.mol, {{-1, 0, 0}}, {&kBlue});
    ws.viewState.ShowAtomSymbols = true;
    ws.settings.LB_Size = 0.6;
    const QImage img = Grab();
    // The label sits right of the atom's front (offset 0.1, 0, 0.6); its cell is about 0.72 em
    // wide and high.
    const double em = 0.6, left = -1 + 0.1;
    const auto [yellow, cell] = LabelPixels(img, Project(left, 0, 0.6), Project(left + 0.72 * em, 0.72 * em, 0.6));
    EXPECT_GT(yellow, 20);
    EXPECT_LT(yellow, cell * 3 / 4) << yellow << " of " << cell;
    const QPoint middle = Project(left + 0.36 * em, 0.36 * em, 0.6);
    for (int d = -1; d <= 1; ++d) EXPECT_FALSE(IsLabelYellow(img, middle.x() + d, middle.y())) << d;
}

// Label texts are bytes of the Windows code page: 0x96 is the en dash, a bar at a third of the
// cell's height, and 0x93 the opening double quote, marks near its top. Neither may come out as
// the box of a missing glyph (a frame round the whole cell) or as nothing.
TEST_F(MainViewFixture, LabelBytesOfTheWindowsCodePageDrawTheirCharacters) {
    struct Case {
        const char* text;
        const char* name;
        bool low, middle, high;  // yellow near the baseline, at the dash's height, near the top
    };
    const std::vector<Case> cases = {
        {"\x96", "en dash", false, true, false},
        {"\x93", "opening double quote", false, false, true},
    };
    ws.settings.LB_Size = 1.0;  // one em is one unit
    const double left = -1.4 + 0.1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillAtoms(ws.mol, {{-1.4, 0, 0}}, {&kBlue});
        ws.mol.AtomSymbol.assign(1, c.text);
        ws.viewState.ShowAtomSymbols = true;
        const QImage img = Grab();
        // Bands of the cell's height (in em) over the middle of the glyph's width.
        auto band = [&](double from, double to) {
            return LabelPixels(img, Project(left + 0.15, from, 0.6), Project(left + 0.4, to, 0.6)).first;
        };
        const int low = band(0, 0.15), middle = band(0.2, 0.35), high = band(0.55, 0.7);
        EXPECT_EQ(low > 0, c.low) << low;
        EXPECT_EQ(middle > 0, c.middle) << middle;
        EXPECT_EQ(high > 0, c.high) << high;
    }
}

// The selection pass draws the labels too; every pick must leave the attribute stack as it
// found it, or a few picks fill it and every later one raises GL_STACK_OVERFLOW.
TEST_F(MainViewFixture, ManyPicksWithLabelsShownLeaveTheAttributeStackAsItWas) {
    FillAtoms(ws.mol, {{0, 0, 0}, {1.5, 0, 0}}, {&kRed, &kBlue});
    ws.viewState.ShowAtomNumber = ws.viewState.ShowAtomSymbols = true;
    Grab();
    MainGLView* view = panel->View();
    view->makeCurrent();
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint before = -1;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &before);
    view->doneCurrent();
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(PickAt(Project(0, -0.3, 0)), 1);
        ASSERT_EQ(PickAt(Project(1.5, -0.3, 0)), 2);
    }
    view->makeCurrent();
    GLint after = -1;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after);
    const GLenum error = glGetError();
    view->doneCurrent();
    EXPECT_EQ(after, before);
    EXPECT_EQ(error, GLenum(GL_NO_ERROR)) << std::hex << error;
    // The labels are still drawn after the picks.
    EXPECT_GT(LabelPixels(Grab(), Project(0.1, 0, 0.6), Project(0.7, 0.6, 0.6)).first, 20);
}

// Atom numbers shown (as Reassign Atom Numbers and the Edit Tool Box show them): a click on
// any atom's centre picks that atom through the view's own selection pass, the labels in front
// of the atoms taking none of the clicks.
TEST_F(MainViewFixture, EveryAtomOfBenzenePicksAtItsCentreWithItsNumberShown) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "mopac-2016/benzene.out");
    ws.mol.CurrentFileName = out;
    ResultsContext rc = ws.ResultsCtx();
    LoadMopacOptimizedGeometry(rc);
    ASSERT_EQ(ws.mol.MaxAtmNum, 12);
    ws.viewState.ShowAtomNumber = true;
    ws.viewState.ShowAtomSymbols = false;
    ASSERT_GT(LabelPixels(Grab(), Project(ws.mol.AtomX[0], ws.mol.AtomY[0], ws.mol.AtomZ[0]),
                          Project(ws.mol.AtomX[0] + 0.6, ws.mol.AtomY[0] + 0.6, ws.mol.AtomZ[0] + 0.6))
                  .first,
              0);  // the numbers are drawn
    for (int i = 0; i < 12; ++i) {
        const QPoint centre = Project(ws.mol.AtomX[size_t(i)], ws.mol.AtomY[size_t(i)], ws.mol.AtomZ[size_t(i)]);
        EXPECT_EQ(PickAt(centre), i + 1) << "atom " << i + 1 << " " << ws.mol.AtomSymbol[size_t(i)];
    }
}

TEST_F(MainViewFixture, PicksAtomAtItsCentreAndNothingAtACorner) {
    FillAtoms(ws.mol, {{0, 0, 0}, {1.5, 0, 0}}, {&kRed, &kBlue});
    Grab();
    EXPECT_EQ(PickAt(Project(0, 0, 0)), 1);
    EXPECT_EQ(PickAt(Project(1.5, 0, 0)), 2);
    EXPECT_EQ(PickAt(QPoint(3, 3)), 0);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(MainViewFixture, NearerAtomWinsThePick) {
    // Two atoms on the line of sight: the one nearer the eye (larger z) wins.
    FillAtoms(ws.mol, {{0, 0, -1}, {0, 0, 1}}, {&kRed, &kBlue});
    EXPECT_EQ(PickAt(Project(0, 0, 1)), 2);
}

TEST_F(MainViewFixture, TetrahedronDrawnAfterTheAtomsIsNotPickedAsTheLastAtom) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    ws.viewState.ShowTetrahedra = true;
    Tetrahedron t;
    t.P[0] = {1, 1, 0};
    t.P[1] = {2, 1, 0};
    t.P[2] = {1.5, 2, 0};
    t.P[3] = {1.5, 1.4, 0.5};
    ws.viewState.TetrahedronList.push_back(t);
    EXPECT_EQ(PickAt(Project(1.5, 1.3, 0.1)), 0);
    EXPECT_EQ(PickAt(Project(0, 0, 0)), 1);
}

TEST_F(MainViewFixture, ManyAtomsUnderALargePickSquareGrowTheBuffer) {
    // 2000 atoms in one column under the cursor overflow the 5000-word buffer; the nearest is
    // drawn last, so a pick that kept the first record would name the farthest.
    std::vector<TPoint3> places;
    for (int i = 0; i < 2000; ++i) places.push_back({0, 0, -20 + 0.01 * i});
    FillAtoms(ws.mol, places, std::vector<const RGBA*>(places.size(), &kRed));
    EXPECT_EQ(PickAt(Project(0, 0, 0)), 2000);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(MainViewFixture, ClickDuringSpinPicksNothing) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    ws.viewState.Spinning = true;
    EXPECT_EQ(PickAt(Project(0, 0, 0)), 0);
}

TEST_F(MainViewFixture, OrthographicViewDrawsAndPicks) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    panel->OrthographicProjection1Click(true);
    const QImage img = Grab();
    EXPECT_GT(qRed(img.pixel(Project(0, 0, 0))), 200);
    EXPECT_EQ(PickAt(Project(0, 0, 0)), 1);
    EXPECT_EQ(ws.log.Lines().back(), "###  Orthographic Projection  ###");
}

// Each layer alone draws in its colour where its geometry lies, and nothing is there without it;
// then all of them together draw without a GL error.
TEST_F(MainViewFixture, EveryOverlayLayerDrawsWithoutError) {
    FillAtoms(ws.mol, {{0, 0, 0}, {1.4, 0, 0}}, {&kRed, &kBlue});
    ws.mol.AtomRadius = {0.1, 0.1};  // small atoms hide nothing of the layers
    static const RGBA grey{0.5f, 0.5f, 0.5f, 1};  // and tint no lit layer
    ws.mol.AtomColor = {&grey, &grey};
    ws.settings.LB_Size = 0.6;
    ws.settings.Arrow_Rad = 0.12;  // a shaft wide enough to show its colour beside the highlight
    ViewState& v = ws.viewState;
    SessionState& ss = ws.session;
    using Check = std::function<bool(QRgb)>;
    const auto colour = [](int r, int g, int b) -> Check { return [=](QRgb c) { return NearColour(c, r, g, b, 40); }; };
    const Check green = colour(0, 255, 0), yellow = colour(255, 255, 0), red = colour(255, 0, 0),
                white = colour(255, 255, 255);
    const Check shaft = [](QRgb c) { return qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 30; };
    const Check head = [](QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; };
    struct Layer {
        const char* name;
        std::function<void(bool)> set;
        TPoint3 at;  // a point of the layer's geometry, off the atoms
        Check looks;
        int reach = 2;  // pixels around the point searched for the colour
    };
    // Cubes of half edge 0.3: the front edge parallel to x at y = z = 0.3 of the atom.
    const std::vector<Layer> layers = {
        {"highlighted atom", [&](bool on) { ss.HighlightSpecifiedAtoms = on; v.HighlightAtomIndex = 1; },
         {1.55, 0.3, 0.3}, green},
        {"z-matrix atoms", [&](bool on) { ss.ZMatrixMode = v.ZMatrixCellSelected = on; v.ZMatSelAtom = {0, -1, -1, -1}; },
         {0.15, 0.3, 0.3}, yellow},
        {"ONIOM layers", [&](bool on) { v.ONIOMLayerMode = on; ws.mol.ONIOMLayer = {"L", "M"}; },
         {1.55, 0.3, 0.3}, colour(0, 230, 0)},
        {"SIMOMM layer", [&](bool on) { v.SIMOMMLayerMode = on; ws.mol.SimommLayer = {"H", "L"}; },
         {0.15, 0.3, 0.3}, red},
        {"fractioning points", [&](bool on) { v.FMOPanelOpen = v.ShowFractioningPointBox = on; ws.mol.FP_Mark = {"", "B"}; },
         {1.55, 0.3, 0.3}, yellow},
        {"local structure box",
         [&](bool on) {
             ss.LSV2Shown = v.ShowLocalBox = on;
             const double box[6] = {1, 1, 1, -1, -1, -1};
             std::copy(box, box + 6, ss.LSVBox[1]);
         },
         {-0.5, 1, 1}, green},
        {"displacement arrow",
         [&](bool on) {
             v.ShowDisplacementVector = on;  // along +y from the first atom
             v.ModeArrowPolar = {90, 90};
             v.ModeArrowAzimuth = {90, 90};
             v.VibArrowLength = {1, 0};
             v.VibArrowEndX = {0, 1.4};
             v.VibArrowEndY = {1, 0};
             v.VibArrowEndZ = {0, 0};
         },
         {-0.07, 0.5, 0}, shaft},
        {"arrow head", [&](bool on) { v.ShowDisplacementVector = on; }, {0, 1.05, 0}, head},
        {"dipole moment",
         [&](bool on) {
             ws.menu.ShowDipoleMoment1.Checked = ss.DipoleReady = on;  // along +x below the atoms
             v.DipoleOriginX = -1.5;
             v.DipoleOriginY = -1;
             v.DipoleX = 1;
             v.DipoleLength = 1;
             v.DipoleTheta = 90;
         },
         {-1, -1.07, 0}, shaft},
        {"hydrogen bond",
         [&](bool on) {
             ws.menu.ShowHydrogenBonds1 = {on, on, on, ""};
             ws.mol.NumHydrogen = 1;
             ws.mol.HBondTable.assign(8, std::vector<int32_t>(1, 0));
             ws.mol.HBondTable[0][0] = 1;
             ws.mol.HBondTable[1][0] = 2;
         },
         {0.7, 0, 0}, colour(0, 255, 128)},
        {"atom label", [&](bool on) { v.ShowAtomSymbols = on; }, {0.1 + 0.1 * 0.6, 0.36 * 0.6, 0.6}, yellow},
        {"vertex number",
         [&](bool on) {
             v.ShowVertexNumber = on;
             v.SesVertexX = {-1.8};
             v.SesVertexY = {1};
             v.SesVertexZ = {0};
         },
         {-1.8 + 0.1 + 0.1, 1 + 0.1, 0.6}, yellow, 6},
        {"molecular box",
         [&](bool on) {
             ws.menu.MolecularBox.Checked = on;
             const double box[6] = {2, -1, 1.5, -1.5, 0.5, -0.5};  // MaxX, MinX, MaxY, MinY, MaxZ, MinZ
             std::copy(box, box + 6, v.MolBox);
         },
         {0.5, 1.5, 0.5}, red},
        {"guides", [&](bool on) { v.ShowGuides1.Checked = on; }, {-1, 1.1, 0}, white},
        {"coordinate axes", [&](bool on) { ws.menu.ShowCoordinateAxis1.Checked = on; }, {0, 1.5, 0}, red},
        {"C2 axis",
         [&](bool on) {
             v.SymC2AxisShown = on;
             v.SymAxisX1 = v.SymAxisY1 = -600;
             v.SymAxisX2 = v.SymAxisY2 = 600;
             v.SymAxisZ1 = v.SymAxisZ2 = 5;  // drawn in the xy plane whatever its z
         },
         {-1, -1, 0}, white},
        {"C3 axis",
         [&](bool on) {
             v.SymC3AxisShown = on;
             v.SymAxisX1 = v.SymAxisY1 = -600;
             v.SymAxisX2 = v.SymAxisY2 = 600;
             v.SymAxisZ1 = v.SymAxisZ2 = 1;
         },
         {-1, -1, 1}, white},
        {"box drawer",
         [&](bool on) {
             v.ShowBox = on;
             int k = 0;
             for (double z : {-0.5, 0.5})
                 for (auto [x, y] : {std::pair{-1.0, -1.2}, {1.0, -1.2}, {1.0, 1.2}, {-1.0, 1.2}})
                     v.BoxVertex[k++] = {x, y, z};
         },
         {0.5, 1.2, 0.5}, red},
    };
    for (const Layer& l : layers) {
        SCOPED_TRACE(l.name);
        l.set(false);
        const QPoint p = Project(l.at.x, l.at.y, l.at.z);
        const QImage without = Grab();
        l.set(true);
        const QImage with = Grab();
        l.set(false);
        EXPECT_TRUE(NearColour(without.pixel(p), 0, 97, 171, 3)) << std::hex << without.pixel(p);
        bool found = false;
        for (int dy = -l.reach; dy <= l.reach && !found; ++dy)
            for (int dx = -l.reach; dx <= l.reach && !found; ++dx)
                found = with.valid(p + QPoint(dx, dy)) && l.looks(with.pixel(p + QPoint(dx, dy)));
        EXPECT_TRUE(found) << std::hex << with.pixel(p);
    }

    FillAtoms(ws.mol, {{0, 0, 0}, {1.4, 0, 0}}, {&kRed, &kBlue});
    ws.session.HighlightSpecifiedAtoms = true;
    v.HighlightAtomIndex = 7;  // beyond the model: no cube, no crash
    ws.session.ZMatrixMode = v.ZMatrixCellSelected = true;
    v.ZMatSelAtom = {0, 1, 5, -1};
    v.ONIOMLayerMode = v.SIMOMMLayerMode = true;
    ws.mol.ONIOMLayer = {"H", "M"};
    v.FMOPanelOpen = v.ShowFractioningPointBox = true;
    ws.mol.FP_Mark = {"A"};
    ws.session.LSV1Shown = v.ShowLocalBox = true;
    v.ShowDisplacementVector = true;
    v.ModeArrowPolar = v.ModeArrowAzimuth = {0, 90};
    v.VibArrowLength = {1, 1};
    v.VibArrowEndX = v.VibArrowEndY = v.VibArrowEndZ = {0, 0};
    ws.menu.ShowDipoleMoment1.Checked = ws.session.DipoleReady = true;
    ws.menu.ShowHydrogenBonds1 = {true, true, true, ""};
    ws.mol.NumHydrogen = 1;
    ws.mol.HBondTable.assign(8, std::vector<int32_t>(1, 0));
    ws.mol.HBondTable[0][0] = 1;
    ws.mol.HBondTable[1][0] = 2;
    ws.mol.HBondTable[2][0] = 99;  // no such atom: skipped
    v.ShowAtomNumber = v.ShowAtomSymbols = true;
    v.ShowVertexNumber = true;
    v.SesVertexX = v.SesVertexY = v.SesVertexZ = {1, 2};
    ws.menu.MolecularBox.Checked = true;
    v.ShowGuides1.Checked = ws.menu.ShowCoordinateAxis1.Checked = true;
    v.SymC2AxisShown = v.SymC3AxisShown = v.SymPlaneShown = true;
    v.ShowBox = true;
    const QImage img = Grab();
    EXPECT_FALSE(img.isNull());
    EXPECT_GT(qRed(img.pixel(Project(-0.2, -0.25, 0.35))), 150);  // off the axes and cubes
    panel->View()->makeCurrent();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    panel->View()->doneCurrent();
}

TEST(PickRegionTest, LeavesOutOnlySpheresThatCannotReachTheSquare) {
    ViewState v;
    PickRegion pick;
    pick.Projection = ProjectionMatrix(ComputeProjection(v, 0, 200, 200));
    pick.ModelView = ModelViewMatrix(v, 0);
    pick.Width = pick.Height = 200;
    pick.X = pick.Y = 100;
    pick.Size = 10;
    struct Case {
        const char* name;
        TPoint3 p;
        double r;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"under the cursor", {0, 0, 0}, 0.5, true},
        {"far to the side", {1.5, 0, 0}, 0.2, false},
        {"large sphere reaching over", {1.5, 0, 0}, 1.4, true},
        {"at the eye", {0, 0, 4.95}, 0.2, true},
        {"behind the eye", {3, 0, 8}, 0.2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MayHitPickRegion(pick, c.p.x, c.p.y, c.p.z, c.r), c.expected);
    }
}

TEST_F(MainViewFixture, OverlayInFrontOfTheAtomWinsAndPicksNothing) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    // A symmetry axis line across the view, in front of the atom.
    ws.viewState.SymC3AxisShown = true;
    ws.viewState.SymAxisX1 = -600;
    ws.viewState.SymAxisX2 = 600;
    ws.viewState.SymAxisZ1 = ws.viewState.SymAxisZ2 = 2;
    EXPECT_EQ(PickAt(Project(0, 0, 2)), 0);
    EXPECT_EQ(PickAt(Project(0, 0.35, 0.3)), 1);  // off the line the atom is hit
}

TEST_F(MainViewFixture, ZoomBarWheelAndProjectionKeepTheirRules) {
    panel->FormMouseWheelDown();
    EXPECT_EQ(ws.session.EyeZdiff, 1);
    EXPECT_EQ(panel->ScrollBar1->toolTip().toStdString(), "Zoom : 1");
    panel->ScrollBar1->setValue(-30);
    EXPECT_EQ(ws.session.EyeZdiff, -30);
    panel->OrthographicProjection1Click(true);
    EXPECT_EQ(panel->ScrollBar1->value(), 0);
    EXPECT_EQ(ws.session.EyeZdiff, 0);
    EXPECT_EQ(panel->ScrollBar1->toolTip().toStdString(), "Zoom : 0 (Minimum in Orthographic Projection)");
    panel->FormMouseWheelUp();
    EXPECT_EQ(ws.session.EyeZdiff, 0);
    panel->ScrollBar1->setValue(500);
    EXPECT_EQ(ws.session.EyeZdiff, 400);
    ws.viewState.LockViewPoint = true;
    panel->FormMouseWheelDown();
    EXPECT_EQ(ws.session.EyeZdiff, 400);
}

TEST_F(MainViewFixture, RotationBarTurnsTheViewAndFixedDirectionResetsIt) {
    panel->ScrollBar2->setValue(90);  // 90 degrees about the vertical screen axis
    const auto x = MatApply(ws.viewState.RotationMatrix, 1, 0, 0, 0);
    EXPECT_NEAR(x[2], -1, 1e-9);
    EXPECT_EQ(panel->ScrollBar2->toolTip().toStdString(), "H : 90");
    panel->ViewalongZAxis1Click();
    EXPECT_EQ(panel->ScrollBar2->value(), 0);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(ws.viewState.RotationMatrix[i], IdentityMatrix()[i], 1e-12);
}

TEST_F(MainViewFixture, SpinRunsFromIdlePassesAndStops) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    panel->AutoRotationaboutY1Click(true);
    for (int i = 0; i < 200 && ws.viewState.SpinAngle < 1.0; ++i) QApplication::processEvents();
    EXPECT_GT(ws.viewState.SpinAngle, 0);
    panel->AutoRotationaboutY1Click(false);
    const double angle = ws.viewState.SpinAngle;
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_EQ(ws.viewState.SpinAngle, angle);
}

}  // namespace
}  // namespace vexel
