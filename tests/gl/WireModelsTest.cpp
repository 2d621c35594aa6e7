// The wire family in the main view: line colours at bond midpoints, nothing where a ball would be.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "app/WireModelRules.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

using namespace gltest;

class WireModels : public MainViewFixture {
protected:
    // Atoms on the x axis, bond b joining atoms b+1 and b+2; the view in the wire family.
    void LineOfAtoms(const std::vector<double>& xs) {
        std::vector<TPoint3> places;
        for (double x : xs) places.push_back({x, 0, 0});
        FillAtoms(ws.mol, places, std::vector<const RGBA*>(xs.size(), &kRed));
        Molecule& m = ws.mol;
        m.BondList = {{}, {}};
        for (size_t b = 0; b + 1 < xs.size(); ++b) {
            m.BondList[0].push_back(int(b + 1));
            m.BondList[1].push_back(int(b + 2));
        }
        m.BondCount = int(xs.size()) - 1;
        m.BallAndStickMode = false;
        m.WireMode = true;
    }
    QPoint Mid(int bond) {
        const Molecule& m = ws.mol;
        const int a = m.BondList[0][size_t(bond)] - 1, b = m.BondList[1][size_t(bond)] - 1;
        return Project((m.AtomX[a] + m.AtomX[b]) / 2, 0, 0);
    }
    bool Background(QPoint p) { return NearColour(img.pixel(p), 0, 97, 171, 2); }

    QImage img;
};

TEST_F(WireModels, PlainWireIsAWhiteLineWithNoBallAtTheAtoms) {
    LineOfAtoms({-0.7, 0.7});
    ws.menu.Wire1.Checked = true;
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Mid(0), 255, 255, 255));
    // Inside the rim of the ball that ball and stick would draw (radius 0.5), off the line.
    EXPECT_TRUE(Background(Project(-0.7, 0.35, 0)));
    EXPECT_TRUE(Background(Project(0.7, -0.35, 0)));
}

TEST_F(WireModels, PlainWireShowsTheChosenResidueInGreen) {
    LineOfAtoms({-2, -0.7, 0.7, 2});
    ws.mol.PDB_ResSeq = {"7", "8", "8", "9"};
    ws.menu.Wire1.Checked = true;
    ws.viewState.HighlightResidue = true;
    ws.viewState.HighlightResSeq = "8";
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Mid(1), 0, 255, 0));
    EXPECT_TRUE(AnyNear(img, Mid(0), 255, 255, 255));  // into the neighbour: white
    EXPECT_FALSE(AnyNear(img, Mid(0), 0, 255, 0));
}

TEST_F(WireModels, ChainColouringHidesTheChainsOfAClearedFlag) {
    LineOfAtoms({-2, -0.7, 0.7, 2});
    ws.mol.NumTER = 2;
    ws.mol.TerBondIndex = {0, 1};
    ws.menu.WirecoloredbychainID1.Checked = true;
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Mid(0), 255, 0, 0));
    EXPECT_TRUE(AnyNear(img, Mid(1), 255, 255, 0));
    EXPECT_TRUE(AnyNear(img, Mid(2), 255, 255, 255));
    ws.session.ShowChain[ShowYellowChain] = false;
    img = Grab();
    EXPECT_TRUE(Background(Mid(1)));
    EXPECT_TRUE(AnyNear(img, Mid(2), 255, 255, 255));
}

TEST_F(WireModels, HelixStaysRedOverTheBackboneUntilItsItemIsUnchecked) {
    LineOfAtoms({-2, -0.7, 0.7, 2});
    ws.mol.HelixStartBond = {0};
    ws.mol.HelixEndBond = {0};
    for (const char* item : {"ShowAlphaHelixRed1", "ShowBetaSheetYellow1", "ShowBetaTurnGreen1", "ShowBackbonewhite1"})
        ws.menuItems[item].Checked = true;
    ws.menu.WirecoloredbySecondaryStructure1.Checked = true;
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Mid(0), 255, 0, 0));
    EXPECT_FALSE(AnyNear(img, Mid(0), 255, 255, 255));
    EXPECT_TRUE(AnyNear(img, Mid(2), 255, 255, 255));
    ws.menuItems["ShowAlphaHelixRed1"].Checked = false;
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Mid(0), 255, 255, 255));
    ws.menuItems["ShowBackbonewhite1"].Checked = false;
    img = Grab();
    EXPECT_TRUE(Background(Mid(2)));
}

TEST_F(WireModels, RainbowRunsRedToMagentaAlongTheBonds) {
    LineOfAtoms({-2.1, -1.5, -0.9, -0.3, 0.3, 0.9, 1.5, 2.1});  // seven bonds, one per band
    ws.menu.RainbowWire1.Checked = true;
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Mid(0), 255, 0, 0));
    EXPECT_TRUE(AnyNear(img, Mid(3), 0, 255, 0));
    EXPECT_TRUE(AnyNear(img, Mid(6), 255, 0, 255));
}

TEST_F(WireModels, TrapezoidalQuadsInResidueColoursWithTheRedBox) {
    // Three square residues side by side: corners N, CA, C, O counter-clockwise from lower left.
    std::vector<TPoint3> places;
    for (int r = 0; r < 3; ++r) {
        const double x = -1.5 + 1.5 * r;
        for (TPoint3 p : {TPoint3{x - 0.5, -0.5, 0}, {x + 0.5, -0.5, 0}, {x + 0.5, 0.5, 0}, {x - 0.5, 0.5, 0}})
            places.push_back(p);
    }
    FillAtoms(ws.mol, places, std::vector<const RGBA*>(places.size(), &kRed));
    Molecule& m = ws.mol;
    for (int r = 0; r < 3; ++r) {
        m.TQVertexList1.Add(std::to_string(4 * r + 1));
        m.TQVertexList2.Add(std::to_string(4 * r + 2));
        m.TQVertexList3.Add(std::to_string(4 * r + 3));
        m.TQVertexList4.Add(std::to_string(4 * r + 4));
    }
    m.TQColor = {{0, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}};
    m.TQResShown = {true, true, true};
    m.BallAndStickMode = false;
    m.WireMode = true;
    ws.menu.TrapezoidalQuad1.Checked = true;
    ws.viewState.ShowBox = true;
    // A box above the quads; its edge 0-1 runs along y = 1.2 in the plane z = 0.
    for (int k = 0; k < 8; ++k) {
        const int corner = k % 4;
        ws.viewState.BoxVertex[k] = {corner == 1 || corner == 2 ? 1.0 : -1.0, corner >= 2 ? 1.8 : 1.2,
                                     k < 4 ? 0.0 : -0.5};
    }
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Project(-1.5, -0.5, 0), 0, 255, 0));  // A-B of residue 1
    EXPECT_TRUE(AnyNear(img, Project(0, -0.5, 0), 255, 0, 255));    // A-B of residue 2
    EXPECT_TRUE(AnyNear(img, Project(1.5, 0.5, 0), 0, 255, 255));   // C-D of residue 3
    EXPECT_TRUE(AnyNear(img, Project(0, 1.2, 0), 255, 0, 0));       // the box's front edge
    m.TQResShown[1] = false;
    img = Grab();
    EXPECT_TRUE(Background(Project(0, -0.5, 0)));
    EXPECT_TRUE(AnyNear(img, Project(-1.5, -0.5, 0), 0, 255, 0));
    // Two residues are too few: no wire at all.
    m.TQVertexList3.Delete(2);
    img = Grab();
    EXPECT_TRUE(Background(Project(-1.5, -0.5, 0)));
}

TEST_F(WireModels, DottedSurfaceShowsTheVerticesInTheDotColour) {
    LineOfAtoms({-0.7, 0.7});
    ws.menu.DotSurfaceandWire1.Checked = true;
    ws.globals.DotPointSize = 5;
    ws.viewState.SesVertexX = {0};
    ws.viewState.SesVertexY = {1};
    ws.viewState.SesVertexZ = {0};
    ws.viewState.SesVertexCount = 1;
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Mid(0), 255, 255, 255));
    EXPECT_TRUE(AnyNear(img, Project(0, 1, 0), 255, 255, 0));  // Dot_Color starts yellow
    // A count past the vertices read draws only those that exist.
    ws.viewState.SesVertexCount = 40;
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Project(0, 1, 0), 255, 255, 0));
}

}  // namespace
}  // namespace vexel
