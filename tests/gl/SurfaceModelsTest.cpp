// The stick model with a dotted or marbled molecular surface and the isosurfaces, and the OpenGL
// test window with its metaballs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QImage>
#include <QPointer>
#include <QScrollBar>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/OpenGLTestWindow.h"
#include "platform/Prompts.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using namespace gltest;

// Channels here run from 0 to 1, so this reads back as (255, 255, 0). Blue sticks and the blue
// background both lack red, so a dot cannot be mistaken for either.
const RGBA kYellow{1, 1, 0, 1};

// Two rows: the first and the second end of each entry.
template <typename T>
std::array<std::vector<T>, 2> Rows(std::vector<T> first, std::vector<T> second) {
    // Entry i runs from [0][i] to [1][i], so both vectors need the same length. They are taken by
    // value and moved into the array.
    return {std::move(first), std::move(second)};
}

// One blue atom at the origin in stick-with-surface mode, with yellow as the dot colour and no
// surface chosen. Each test supplies its vertices through SetSurface and switches on the drawing
// it wants, then reads pixels back where Project puts a model point.
class SurfaceView : public MainViewFixture {
protected:
    void SetUp() override {
        MainViewFixture::SetUp();
        FillAtoms(ws.mol, {{0, 0, 0}}, {&kBlue});
        ws.mol.StickWithSurfaceMode = true;
        ws.settings.Dot_Color = kYellow;
    }
    // Replaces the whole surface. The three coordinate lists and the count describe the same
    // vertices, so they are filled together here and a second call leaves nothing of the first.
    void SetSurface(const std::vector<TPoint3>& places) {
        ViewState& v = ws.viewState;
        v.SesVertexX.clear();
        v.SesVertexY.clear();
        v.SesVertexZ.clear();
        for (const TPoint3& p : places) {
            v.SesVertexX.push_back(p.x);
            v.SesVertexY.push_back(p.y);
            v.SesVertexZ.push_back(p.z);
        }
        v.SesVertexCount = int(places.size());
    }
    bool IsBackground(QRgb c) { return NearColour(c, 0, 97, 171, 3); }
    // The background's blue is 171 and its red 0, so it would pass the first two conditions by
    // itself. The last condition is what tells the atom from an empty picture.
    bool AtomShown(const QImage& img) {
        const QRgb c = img.pixel(Project(0, 0, 0));
        return qBlue(c) > 150 && qRed(c) < 120 && !IsBackground(c);
    }
};

// The mode alone draws nothing: with no dots, marbles, density or potential chosen, the atom is
// missing too, not just the surface vertex.
TEST_F(SurfaceView, NothingChosenDrawsNoStickModel) {
    SetSurface({{1.5, 0, 0}});
    const QImage img = Grab();
    EXPECT_TRUE(IsBackground(img.pixel(Project(0, 0, 0))));
    EXPECT_TRUE(IsBackground(img.pixel(Project(1.5, 0, 0))));
}

TEST_F(SurfaceView, DottedSurfaceDrawsEveryVertexInDotColourWithTheSticks) {
    SetSurface({{1.5, 0, 0}, {-1.4, 0.8, 0}, {0.3, -1.2, 0.5}});
    ws.menu.SeeThrough1.Checked = true;
    ws.globals.DotPointSize = 6;
    const QImage img = Grab();
    EXPECT_TRUE(AtomShown(img));
    for (const TPoint3& p : std::vector<TPoint3>{{1.5, 0, 0}, {-1.4, 0.8, 0}, {0.3, -1.2, 0.5}})
        EXPECT_TRUE(AnyNear(img, Project(p.x, p.y, p.z), 255, 255, 0)) << p.x;
    // The nearest vertex is about 1.9 units away, so background here shows that the dots stay
    // separate and the surface is not filled.
    EXPECT_TRUE(IsBackground(img.pixel(Project(-1.5, -1.2, 0))));
}

// Under a surface the molecule is plain sticks: element colours at shininess 128, whatever
// colouring, see-through part, frame or orbital lobes the other models would show.
TEST_F(SurfaceView, SticksUnderTheSurfaceKeepTheElementColours) {
    SetSurface({{1.5, 1.5, 0}});
    ws.menu.SeeThrough1.Checked = true;
    Molecule& m = ws.mol;
    SessionState& ss = ws.session;
    ViewState& v = ws.viewState;
    // A switch that would change the picture in the other models. It is called with true before
    // the frame and with false after it, so each setting is tried alone.
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const std::vector<Case> cases = {
        {"two molecules in two colours",
         [&](bool on) {
             ws.menuItems["DifferentColorforEachMolecule1"].Checked = on;
             m.FirstMaxAtmNum = on ? 1 : 0;
         }},
        {"highlighted residue",
         [&](bool on) {
             // The highlight needs a residue number that matches the atom's, so both are set to
             // "1"; otherwise the case would pass merely because nothing was selected.
             v.HighlightResidue = on;
             v.HighlightResSeq = "1";
             m.PDB_ResSeq = {"1"};
         }},
        {"local structure", [&](bool on) { ss.LSV1Shown = on; }},
        {"see-through rest", [&](bool on) { ss.LSTransparentUnselected = on; }},
        {"normal-mode frame",
         [&](bool on) {
             // The frame puts the single atom at x = -1.5 instead of 0. Had the animation been
             // followed, the atom would leave the origin and appear where the loop below expects
             // background.
             ss.AnimationOn = ss.StopFrameByFrame = on;
             ss.AnimFrameX = {{-1.5}};
             ss.AnimFrameY = ss.AnimFrameZ = {{0}};
             ss.AnimFrameIndex = 0;
             ss.VibFrameCount = 1;
         }},
        {"scan point",
         [&](bool on) {
             // As with the animation frame, the scan geometry moves the atom to x = -1.5, the
             // place checked for background.
             v.PESViewerOn = on;
             v.PESGeomX = {{-1.5}};
             v.PESGeomY = v.PESGeomZ = {{0}};
             v.PESPointIndex = 0;
         }},
        {"orbital lobes",
         [&](bool on) {
             // The lobe dot also sits at x = -1.5, so one background check serves the frame, the
             // scan point and the lobe.
             ss.MOLobesReady = ss.ShowMOMarble = on;
             ws.settings.MODotSize = 0.4;
             ss.MOPosDotX = {-1.5};
             ss.MOPosDotY = ss.MOPosDotZ = {0};
         }},
        {"shininess of the other models", [&](bool on) { ws.settings.SHININESS = on ? 1 : 128; }},
    };
    // Beside the ball's highlight: pure blue at shininess 128, paled by a broad highlight at 1.
    const QPoint side = Project(-0.15, -0.15, 0.45);
    // Stricter than AtomShown: a pale highlight adds red and green to the blue, and the limit of
    // 40 rejects it. The background fails as well, its green being 97.
    const auto blue = [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 40 && qGreen(c) < 40; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        const QImage img = Grab();
        c.set(false);
        EXPECT_TRUE(AtomShown(img)) << std::hex << img.pixel(Project(0, 0, 0));
        EXPECT_TRUE(blue(img.pixel(side))) << std::hex << img.pixel(side);
        EXPECT_TRUE(IsBackground(img.pixel(Project(-1.5, 0, 0)))) << "frames and lobes are not drawn";
        EXPECT_TRUE(AnyNear(img, Project(1.5, 1.5, 0), 255, 255, 0)) << "the surface is drawn";
    }
    // The same sticks under every overlay.
    ws.menuItems["DifferentColorforEachMolecule1"].Checked = true;
    // With a single atom, 1 puts it in the first molecule. The two-colour setting stays on for the
    // overlays below, which must ignore it just as the dotted surface did.
    m.FirstMaxAtmNum = 1;
    // The dots must be off here, since the dotted surface takes precedence over the density and
    // would hide which overlay was being tried.
    ws.menu.SeeThrough1.Checked = false;
    const std::vector<std::pair<const char*, std::function<void(bool)>>> overlays = {
        {"marbles", [&](bool on) { ws.menu.SeeThrough2.Checked = on; }},
        {"density", [&](bool on) { ss.ShowElDens = on; }},
        {"potential", [&](bool on) { ss.ShowElPot = on; }},
    };
    // No density or potential points are supplied, so this checks only that choosing an overlay is
    // enough to bring the sticks back.
    for (const auto& [name, set] : overlays) {
        SCOPED_TRACE(name);
        set(true);
        const QImage img = Grab();
        set(false);
        EXPECT_TRUE(AtomShown(img)) << std::hex << img.pixel(Project(0, 0, 0));
    }
}

// Both drawings are switched on with data of their own on opposite sides of the atom: the dot at x
// = 1.5, the density point at x = -1.5. Only the dot may appear.
TEST_F(SurfaceView, DottedSurfaceWinsOverTheDensity) {
    SetSurface({{1.5, 0, 0}});
    ws.menu.SeeThrough1.Checked = true;
    ws.globals.DotPointSize = 6;
    ws.session.ShowElDens = true;
    ws.globals.IsoDensShown = true;
    ws.globals.NumIsoDensPoint = 1;
    ws.globals.IsoDensX = {-1.5};
    ws.globals.IsoDensY = {0};
    ws.globals.IsoDensZ = {0};
    const QImage img = Grab();
    EXPECT_TRUE(AnyNear(img, Project(1.5, 0, 0), 255, 255, 0));
    EXPECT_FALSE(AnyNear(img, Project(-1.5, 0, 0), 0, 255, 0));
}

TEST_F(SurfaceView, PotentialMapReplacesDotsWithEdgesShadedEndToEnd) {
    SetSurface({{1.5, 0, 0}});
    ws.menu.SeeThrough1.Checked = true;
    ws.globals.DotPointSize = 6;
    MainWindowGlobals& g = ws.globals;
    g.SesPotMapShown = true;
    g.SesEdgeCount = 2;  // the second edge names a level outside the table: left out
    // Each row holds one end of both edges. Edge 0 goes from (-1.6, -1, 0) to (1.6, -1, 0) and
    // edge 1 does the same at y = 1.
    g.SesEdgeX = Rows<double>({-1.6, -1.6}, {1.6, 1.6});
    g.SesEdgeY = Rows<double>({-1.0, 1.0}, {-1.0, 1.0});
    g.SesEdgeZ = Rows<double>({0, 0}, {0, 0});
    // Edge 0 takes table entry 0 (red) at its first end and entry 1 (blue) at its second. Edge 1
    // ends in entry 7 of a table of two.
    g.SesEdgeColorIndex = Rows<int>({0, 0}, {1, 7});
    g.SesEdgeColorTable = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    const QImage img = Grab();
    EXPECT_FALSE(AnyNear(img, Project(1.5, 0, 0), 255, 255, 0));
    // x = -1.5 is 0.1 along an edge 3.2 long, about 3% of the way, so the colour is still almost
    // pure red. The point at x = 1.5 mirrors it near the blue end.
    EXPECT_TRUE(AnyNear(img, Project(-1.5, -1.0, 0), 240, 0, 15));
    EXPECT_TRUE(AnyNear(img, Project(1.5, -1.0, 0), 15, 0, 240));
    // The middle of edge 1: one bad index drops the whole edge, not only its bad end.
    EXPECT_TRUE(IsBackground(img.pixel(Project(0, 1.0, 0))));
}

TEST_F(SurfaceView, MarkerCubeSurroundsTheChosenVertexAndIgnoresBadIndices) {
    SetSurface({{1.5, 0, 0}, {-1.5, 0, 0}});
    ws.menu.SeeThrough1.Checked = true;
    MainWindowGlobals& g = ws.globals;
    g.ShowBoxAtVertex = true;
    // The two indices name different vertices, so the cube's place shows which one is in use: the
    // probe vertex now, the selected vertex once the result is shown.
    g.PAAProbeVertex = 0;
    g.PAASelectedVertex = 1;
    QImage img = Grab();
    EXPECT_TRUE(AnyNear(img, Project(1.5 + 0.3, 0, 0.3), 0, 255, 0));   // an edge parallel to y
    EXPECT_FALSE(AnyNear(img, Project(-1.5 + 0.3, 0, 0.3), 0, 255, 0));
    // With the probe-atom result shown the cube moves to the selected vertex.
    g.ShowPAAResult = true;
    // One colour for each of the two surface vertices; the list has to keep step with SetSurface.
    g.PAAVertexColor = {{1, 0, 0, 1}, {1, 0, 0, 1}};
    img = Grab();
    EXPECT_TRUE(AnyNear(img, Project(-1.5 + 0.3, 0, 0.3), 0, 255, 0));
    // Past the end of the two vertices: the cube must vanish rather than stay at its last place.
    g.PAASelectedVertex = 99;
    img = Grab();
    EXPECT_FALSE(AnyNear(img, Project(-1.5 + 0.3, 0, 0.3), 0, 255, 0));
}

TEST_F(SurfaceView, MarblesSitAtVerticesAndGrowByTheProbeSize) {
    SetSurface({{1.5, 0, 0}});
    ws.menu.SeeThrough2.Checked = true;
    MainWindowGlobals& g = ws.globals;
    QImage img = Grab();
    EXPECT_TRUE(AtomShown(img));
    const QRgb centre = img.pixel(Project(1.5, 0, 0));
    // Shading dims the yellow, so these are loose bounds. They still exclude the background, which
    // has no red and a blue of 171.
    EXPECT_GT(qRed(centre), 120);
    EXPECT_GT(qGreen(centre), 120);
    EXPECT_LT(qBlue(centre), 90);
    // 0.06 alone does not reach 0.18 off the vertex; 0.06 + 0.2 does.
    EXPECT_TRUE(IsBackground(img.pixel(Project(1.5 + 0.18, 0, 0))));
    // The result both enlarges the marble, to 0.26, and replaces the dot colour with the vertex's
    // own. Red with little green at 0.18 off the centre proves both at once.
    g.ShowPAAResult = true;
    g.PAAVertexColor = {{1, 0, 0, 1}};
    img = Grab();
    const QRgb grown = img.pixel(Project(1.5 + 0.18, 0, 0));
    EXPECT_GT(qRed(grown), 100);
    EXPECT_LT(qGreen(grown), 60);
}

TEST_F(SurfaceView, DensityPointsTakeThePointSizeLeftByTheDottedFrame) {
    SetSurface({{1.5, 0, 0}});
    ws.menu.SeeThrough1.Checked = true;
    ws.globals.DotPointSize = 8;
    // This frame is needed though its image is dropped: drawing the dots sets the point size to 8,
    // and the density frame below relies on that size still being in force.
    Grab();
    ws.menu.SeeThrough1.Checked = false;
    ws.session.ShowElDens = true;
    MainWindowGlobals& g = ws.globals;
    g.IsoDensShown = true;
    g.NumIsoDensPoint = 1;
    g.IsoDensX = {-1.5};
    g.IsoDensY = {0.5};
    g.IsoDensZ = {0};
    const QImage img = Grab();
    EXPECT_TRUE(AtomShown(img));
    const QPoint at = Project(-1.5, 0.5, 0);
    // Two pixels off the centre lies inside a point that reaches about 4 pixels each way, but
    // outside one of a single pixel.
    EXPECT_TRUE(NearColour(img.pixel(at + QPoint(2, 2)), 0, 255, 0, 30));  // 8 pixels wide
    EXPECT_FALSE(AnyNear(img, Project(1.5, 0, 0), 255, 255, 0));
}

TEST_F(SurfaceView, CrossSectionSlabBlendsOverTheBackground) {
    ws.session.ShowElDens = true;
    MainWindowGlobals& g = ws.globals;
    g.ShowCrossSection = true;
    g.CrossSectionAlpha = 0.5;
    // Two quads: one left of the atom, one right of it.
    g.CrossSectionVertexX = {-1.8, -1.0, -1.0, -1.8, 1.0, 1.8, 1.8, 1.0};
    // Every four entries make one quad: 0 to 3 span x from -1.8 to -1.0, and 4 to 7 span 1.0 to
    // 1.8.
    g.CrossSectionVertexY = {-0.4, -0.4, 0.4, 0.4, -0.4, -0.4, 0.4, 0.4};
    g.CrossSectionVertexZ = {0, 0, 0, 0, 0, 0, 0, 0};
    const QImage img = Grab();
    // Half white over (0, 97, 171) gives 127.5, then 48.5 + 127.5 = 176, then 85.5 + 127.5 = 213.
    EXPECT_TRUE(NearColour(img.pixel(Project(-1.4, 0, 0)), 128, 176, 213, 6)) << std::hex << img.pixel(Project(-1.4, 0, 0));
    EXPECT_TRUE(NearColour(img.pixel(Project(1.4, 0, 0)), 128, 176, 213, 6));
    EXPECT_TRUE(IsBackground(img.pixel(Project(0, 0.8, 0))));
}

// The slab lies over the molecule: what is behind it shows through it, on both roads that
// draw it (the orbital lobes' ball-and-stick model and the density isosurface).
TEST_F(MainViewFixture, CrossSectionSlabLetsWhatLiesBehindItShow) {
    struct Case {
        const char* road;
        std::function<void(Workspace&)> setUp;
        TPoint3 behind;                    // a point drawn behind the slab
        std::function<bool(QRgb)> shows;  // its colour seen through both faces of the slab
    };
    // The cases share one workspace and nothing is reset between them, so their order matters.
    // Reversed, the stick-with-surface mode would still be on when the orbital lobes' turn came.
    const std::vector<Case> cases = {
        {"orbital lobes over the ball-and-stick model",
         [](Workspace& w) {
             FillAtoms(w.mol, {{0, 0, -1}}, {&kRed});
             w.session.MOLobesReady = true;
         },
         {0, 0, -1},
         [](QRgb c) { return qRed(c) > 240 && qGreen(c) < 235; }},
        {"density isosurface over the sticks",
         [](Workspace& w) {
             FillAtoms(w.mol, {{-1.2, 0, 0}}, {&kBlue});
             w.mol.StickWithSurfaceMode = true;
             w.session.ShowElDens = true;
             // Seen through both faces, pure green becomes about (191, 255, 191), while the slab
             // over bare background has a green of only 216. The limit of 245 lies between them.
             w.settings.ElDensColor = {0, 1, 0, 1};
             MainWindowGlobals& g = w.globals;
             g.IsoDensShown = true;
             g.NumIsoDensPoint = 1;
             g.IsoDensX = {0.6};
             g.IsoDensY = {0.2};
             g.IsoDensZ = {-1};
         },
         {0.6, 0.2, -1},
         [](QRgb c) { return qGreen(c) > 245 && qRed(c) < 215; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        c.setUp(ws);
        MainWindowGlobals& g = ws.globals;
        g.ShowCrossSection = true;
        // Two faces at 0.5 let a quarter of what is behind through. The red atom can thus keep a
        // red near 255, where the slab over background reaches only 191.
        g.CrossSectionAlpha = 0.5;
        // The slab's two faces, squares 0.05 apart, each white with alpha 0.5.
        g.CrossSectionVertexX = {-2, 2, 2, -2, -2, 2, 2, -2};
        g.CrossSectionVertexY = {-2, -2, 2, 2, -2, -2, 2, 2};
        g.CrossSectionVertexZ = {0, 0, 0, 0, 0.05, 0.05, 0.05, 0.05};
        // The same scene is drawn twice, so drawing state left over from the first frame would
        // show up in the second.
        for (int frame = 0; frame < 2; ++frame) {
            const QImage img = Grab();
            const QPoint at = Project(c.behind.x, c.behind.y, c.behind.z);
            bool seen = false;
            // One matching pixel among the nine around the projected point is enough, which allows
            // for rounding to whole pixels.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) seen = seen || c.shows(img.pixel(at + QPoint(dx, dy)));
            EXPECT_TRUE(seen) << std::hex << img.pixel(at);
            // Beside it the slab over the background: 0.75 white.
            EXPECT_TRUE(NearColour(img.pixel(Project(1.5, -1.5, 0)), 191, 216, 234, 8))
                << std::hex << img.pixel(Project(1.5, -1.5, 0));
        }
    }
}

TEST_F(SurfaceView, PotentialPointsAndMeshOfBothSigns) {
    ws.session.ShowElPot = true;
    MainWindowGlobals& g = ws.globals;
    // This one flag is enough for both meshes: the blue negative mesh is expected below although
    // only the positive sign is set.
    g.HasPosElPot = true;  // the negative flag stays clear: the negative pass is empty anyway
    g.NumIsoPotPosPoint = 1;
    g.IsoPotPosX = {1.5};
    g.IsoPotPosY = {0};
    g.IsoPotPosZ = {0};
    g.ShowElPotMesh = true;
    g.ElPotPosMeshCount = 1;
    g.ElPotPosMeshX = Rows<double>({-1.6}, {1.6});
    g.ElPotPosMeshY = Rows<double>({-1.0}, {-1.0});
    g.ElPotPosMeshZ = Rows<double>({0}, {0});
    g.ElPotNegMeshCount = 1;
    g.ElPotNegMeshX = Rows<double>({-1.6}, {1.6});
    g.ElPotNegMeshY = Rows<double>({1.0}, {1.0});
    g.ElPotNegMeshZ = Rows<double>({0}, {0});
    QImage img = Grab();
    EXPECT_TRUE(AtomShown(img));
    // The points are opaque, so their colour arrives unmixed, unlike the mesh lines, which let 0.3
    // of the background through.
    EXPECT_TRUE(NearColour(img.pixel(Project(1.5, 0, 0)), 255, 102, 0, 8));
    // 0.7 red over the background (0, 97, 171), 0.7 blue likewise
    EXPECT_TRUE(AnyNear(img, Project(0.5, -1.0, 0), 179, 29, 51));
    // Blue is 0.7 * 255 + 0.3 * 171 = 230 and green is 0.3 * 97 = 29.
    EXPECT_TRUE(AnyNear(img, Project(0.5, 1.0, 0), 0, 29, 230));
    // With neither sign only the sticks.
    g.HasPosElPot = false;
    // The point and mesh data are still in place; only the flag has changed, so it alone must hold
    // them back.
    img = Grab();
    EXPECT_TRUE(AtomShown(img));
    EXPECT_TRUE(IsBackground(img.pixel(Project(1.5, 0, 0))));
    EXPECT_FALSE(AnyNear(img, Project(0.5, -1.0, 0), 179, 29, 51));
}

// ---------------------------------------------------------------- test window

using test::PumpEvents;

// Runs the whole main window, because the test window is opened by a menu item and shares the main
// window's workspace.
class OpenGLTestWindow : public test::StartedMainWindow {
protected:
    // Null when no test window is open. The window is looked up among the main form's children, so
    // it has to be asked for after the menu item was clicked.
    TForm163* TestWindow() {
        const auto found = form->findChildren<TForm163*>();
        return found.isEmpty() ? nullptr : found.front();
    }
};

TEST_F(OpenGLTestWindow, OpensDrawsAndClosesWithItsItemDisabledMeanwhile) {
    Workspace& ws = form->workspace();
    form->ItemClicked("OpenGLTest1");
    // A guarded pointer, which turns null when the window is deleted; the last check of this test
    // depends on it.
    QPointer<TForm163> w = TestWindow();
    ASSERT_TRUE(w);
    EXPECT_FALSE(ws.menuItems["OpenGLTest1"].Enabled);
    EXPECT_EQ(ws.globals.MetaballGridSize, 31);
    w->resize(400, 400);
    PumpEvents();
    const QImage img = w->View->grabFramebuffer();
    ASSERT_FALSE(img.isNull());
    if (const char* dir = std::getenv("VEXEL_SAVE_PNG")) img.save(QString(dir) + "/OpenGLTestWindow.png");
    EXPECT_GT(w->FramesDrawn(), 0);
    EXPECT_GT(w->LastTriangleCount(), 0u);
    EXPECT_TRUE(NearColour(img.pixel(3, 3), 255, 255, 255, 2));  // white clear colour
    // The green sphere fills the middle.
    const QRgb mid = img.pixel(img.width() / 2 - 40, img.height() / 2 + 40);
    // The clear colour is white, with green equal to red, so a strictly greater green means the
    // sphere was hit.
    EXPECT_GT(qGreen(mid), qRed(mid)) << std::hex << mid;
    // A second click while open makes no second window.
    form->ItemClicked("OpenGLTest1");
    EXPECT_EQ(form->findChildren<TForm163*>().size(), 1);
    w->close();
    // Closing alone is not enough: the events must run before the window is gone and its menu item
    // is checked.
    PumpEvents();
    EXPECT_TRUE(ws.menuItems["OpenGLTest1"].Enabled);
    EXPECT_FALSE(w);
}

TEST_F(OpenGLTestWindow, DragTurnsTheMainViewAndTheOptionsRebuildTheGrid) {
    Workspace& ws = form->workspace();
    form->ItemClicked("OpenGLTest1");
    TForm163* w = TestWindow();
    ASSERT_TRUE(w);
    // A move with no flag set comes first, so that the next one counts as a drag of 20 pixels to
    // the right from (10, 10).
    w->FormMouseMove(false, false, false, 10, 10);
    w->FormMouseMove(true, false, false, 30, 10);
    // An unturned view has w = 1 and y = 0. A sideways drag turns about the y axis, so w drops and
    // y leaves zero.
    EXPECT_LT(ws.viewState.RotationQuaternion.w, 0.9999);
    EXPECT_GT(std::fabs(ws.viewState.RotationQuaternion.y), 1e-3);
    // The test window turns the main view's rotation without marking the main view itself as being
    // dragged.
    EXPECT_FALSE(ws.viewState.MouseDragging);

    form->ItemClicked("MetaballOption1");
    const auto options = form->findChildren<TForm164*>();
    ASSERT_EQ(options.size(), 1);
    TForm164* o = options.front();
    EXPECT_FALSE(ws.menuItems["MetaballOption1"].Enabled);
    o->ScrollBar1->setValue(10);
    EXPECT_EQ(ws.globals.MetaballGridSize, 10);
    EXPECT_EQ(o->Edit1->text(), "10");
    // A grid of size 10 has points 0 to 10 on each axis, so index 10 is the far corner, at 1.0.
    // This shows that the open window's grid was rebuilt at once.
    EXPECT_FLOAT_EQ(w->Scene.Grid[GridIndex(10, 10, 10)].Position.X, 1.0f);
    o->CheckBox1->setChecked(false);
    o->CheckBox2->setChecked(true);
    EXPECT_FALSE(ws.globals.MetaballWireframe);
    EXPECT_TRUE(ws.globals.MetaballSmoothShading);
    w->View->grabFramebuffer();
    EXPECT_GT(w->LastTriangleCount(), 0u);
    // With the test window closed the options change only the setting.
    w->close();
    // From here on w must not be used: it is a plain pointer and the window is deleted as events
    // run. The options window has to cope without it.
    PumpEvents();
    o->ScrollBar1->setValue(20);
    EXPECT_EQ(ws.globals.MetaballGridSize, 20);
    o->close();
    PumpEvents();
    EXPECT_TRUE(ws.menuItems["MetaballOption1"].Enabled);
}

TEST_F(OpenGLTestWindow, ZoomStaysAtOrAboveZeroInOrthographicProjection) {
    Workspace& ws = form->workspace();
    // Set before the window opens, so the limit at zero is already in force for the first scroll.
    ws.viewState.OrthographicProjection = true;
    form->ItemClicked("OpenGLTest1");
    TForm163* w = TestWindow();
    ASSERT_TRUE(w);
    w->ScrollBar1->setValue(-30);
    // The negative value is pulled back in both the scroll bar and the stored zoom, which must
    // agree.
    EXPECT_EQ(w->ScrollBar1->value(), 0);
    EXPECT_EQ(ws.globals.GLTestZoom, 0);
    // Wheel up lowers the zoom, so at 0 it has no effect; wheel down raises it by 1.
    w->FormMouseWheelUp();
    EXPECT_EQ(w->ScrollBar1->value(), 0);
    w->FormMouseWheelDown();
    EXPECT_EQ(ws.globals.GLTestZoom, 1);
    // A locked view point makes the wheel do nothing, so the zoom stays at the 1 just reached.
    ws.viewState.LockViewPoint = true;
    w->FormMouseWheelDown();
    EXPECT_EQ(ws.globals.GLTestZoom, 1);
}

}  // namespace
}  // namespace vexel
