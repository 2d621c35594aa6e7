// The "ElDens & ElPot Viewer" rules over its control model: the opening by the grids ready,
// the sliders and the texts each quantity keeps, the isosurface of a ready grid only, the
// mapping, the resets of the closing.
#include "app/ElDensViewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/MsmsSurfaceCommands.h"
#include "app/Startup.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "results/GaussianCubeOrbitals.h"
#include "tests/results/CubeFixtures.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

class ElDensViewer : public ::testing::Test {
protected:
    ElDensViewer() { ws.prompts = &prompts; }
    // Both grids on one frame of n x 1 x 1 points, 0.5 bohr apart.
    void Grids(bool density, bool potential) {
        CubeGrid& c = ws.results.cube;
        c.nxcube = 6;
        c.nycube = c.nzcube = 1;
        c.CubeStepX = c.CubeStepY = c.CubeStepZ = 0.5;
        c.DisplayDensityGrid = {0.105, 0.105, 0.5, 0.105, 0.104, 0.1};
        c.ElPotGrid = {0.105, -0.105, 0.5, 0.105, -0.104, 0.1};
        c.DensityFrame = c.PotentialFrame = CubeFrameOf(c);
        c.ElDensReady = density;
        c.ElPotReady = potential;
    }
    ElDensViewerForm& Open() {
        form = std::make_unique<ElDensViewerForm>(
            ws, MakeElDensViewerPreset(ws.results.cube, ws.viewState.SesVertexCount, ws.settings.Linux));
        return *form;
    }
    Workspace ws;
    ScriptedPrompts prompts;
    std::unique_ptr<ElDensViewerForm> form;
};

TEST_F(ElDensViewer, OpensOnTheGridsThatAreReady) {
    struct Case {
        bool density, potential;
        bool rb1Enabled, rb2Enabled, rb1, rb2, button1;
    };
    const Case cases[] = {
        {true, false, true, false, true, false, true},
        {false, true, false, true, false, true, true},
        {true, true, true, true, false, true, true},  // both: the potential ends chosen
        {false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        Grids(c.density, c.potential);
        ws.menu.ElDensandElPot1.Enabled = true;
        const ControlModel& m = Open().Controls;
        const std::string what = std::to_string(c.density) + std::to_string(c.potential);
        EXPECT_EQ(m.Enabled("RadioButton1"), c.rb1Enabled) << what;
        EXPECT_EQ(m.Enabled("RadioButton2"), c.rb2Enabled) << what;
        EXPECT_EQ(m.Checked("RadioButton1"), c.rb1) << what;
        EXPECT_EQ(m.Checked("RadioButton2"), c.rb2) << what;
        EXPECT_EQ(m.Enabled("Button1"), c.button1) << what;
        EXPECT_EQ(m.Text("Edit1"), "0.1") << what;
        EXPECT_EQ(m.Text("Edit2"), "0.01") << what;
        EXPECT_EQ(m.Position("ScrollBar1"), 1000) << what;
        EXPECT_TRUE(ws.session.ElDensElPotViewerOpen);
        EXPECT_FALSE(ws.menu.ElDensandElPot1.Enabled);
        form->FormClose();
        EXPECT_FALSE(ws.session.ElDensElPotViewerOpen);
        EXPECT_TRUE(ws.menu.ElDensandElPot1.Enabled);
    }
}

TEST_F(ElDensViewer, SlidersAndTheTextsEachQuantityKeeps) {
    Grids(true, true);
    ElDensViewerForm& f = Open();
    ControlModel& m = f.Controls;
    m.UserSetPosition("ScrollBar1", 2500);
    EXPECT_EQ(m.Text("Edit1"), "0.25");
    EXPECT_EQ(m.Text("Edit2"), "0.01");
    m.UserSetPosition("ScrollBar2", 20);
    EXPECT_EQ(m.Text("Edit2"), "0.05");
    // A typed isovalue that is no number: the thickness stays, a Worksheet line says why.
    m.UserSetText("Edit1", "abc");
    m.UserSetPosition("ScrollBar2", 30);
    EXPECT_EQ(m.Text("Edit2"), "0.05");
    EXPECT_TRUE(ws.log.Contains("### The isosurface value \"abc\" is not a number; the surface thickness is kept."));
    m.UserSetText("Edit1", "0.3");
    // To the density and back: each keeps its texts, the sliders go back to 1000 and 10.
    m.UserClick("RadioButton1");
    EXPECT_EQ(m.Text("Edit1"), "0.1");
    EXPECT_EQ(m.Text("Edit2"), "0.01");
    m.UserSetText("Edit1", "0.2");
    m.UserClick("RadioButton2");
    EXPECT_EQ(m.Text("Edit1"), "0.3");
    EXPECT_EQ(m.Text("Edit2"), "0.05");
    EXPECT_EQ(m.Position("ScrollBar1"), 1000);
    EXPECT_EQ(m.Position("ScrollBar2"), 10);
    m.UserClick("RadioButton1");
    EXPECT_EQ(m.Text("Edit1"), "0.2");
}

TEST_F(ElDensViewer, CalculateShowsOnlyAReadyGrid) {
    Grids(true, false);
    ws.mol.BallAndStickMode = true;
    ws.menu.AtomProperties1.Enabled = true;
    ElDensViewerForm& f = Open();
    f.Controls.UserClick("Button1");
    EXPECT_TRUE(ws.session.ShowElDens);
    EXPECT_FALSE(ws.session.ShowElPot);
    EXPECT_TRUE(ws.globals.IsoDensShown);
    EXPECT_TRUE(ws.mol.StickWithSurfaceMode);
    EXPECT_FALSE(ws.mol.BallAndStickMode);
    EXPECT_FALSE(ws.menu.AtomProperties1.Enabled);
    EXPECT_TRUE(ws.menuItems["CrossSectionController1"].Enabled);
    EXPECT_TRUE(f.Controls.Enabled("Button1"));
    // With a controller open its item stays disabled.
    ws.globals.ShowCrossSection = true;
    ws.menuItems["CrossSectionController1"].Enabled = false;
    f.Controls.UserClick("Button1");
    EXPECT_FALSE(ws.menuItems["CrossSectionController1"].Enabled);
    ws.globals.ShowCrossSection = false;
    // A later load cleared the density's flag: the old grid is not drawn as new, and the
    // flags keep their values.
    ws.results.cube.ElDensReady = false;
    ws.session.ShowElDens = false;
    f.Controls.UserClick("Button1");
    EXPECT_FALSE(ws.session.ShowElDens);
    EXPECT_TRUE(ws.log.Contains("### No electron density grid is loaded; nothing is extracted."));
    // A refused extraction (texts that are no numbers) keeps the flags too.
    ws.results.cube.ElDensReady = true;
    f.Controls.UserSetText("Edit2", "thin");
    f.Controls.UserClick("Button1");
    EXPECT_FALSE(ws.session.ShowElDens);
    // Empty boxes stand for 0.00.
    f.Controls.UserSetText("Edit1", "");
    f.Controls.UserSetText("Edit2", "");
    f.Controls.UserClick("Button1");
    EXPECT_EQ(f.Controls.Text("Edit1"), "0.00");
    EXPECT_TRUE(ws.session.ShowElDens);
}

TEST_F(ElDensViewer, ALoadWhileOpenRefreshesTheChoices) {
    Grids(true, false);
    ElDensViewerForm& f = Open();
    EXPECT_TRUE(f.Controls.Checked("RadioButton1"));
    // The potential replaced the density.
    Grids(false, true);
    f.GridsReplaced();
    EXPECT_FALSE(f.Controls.Enabled("RadioButton1"));
    EXPECT_TRUE(f.Controls.Enabled("RadioButton2"));
    EXPECT_TRUE(f.Controls.Checked("RadioButton2"));
    EXPECT_FALSE(f.Controls.Checked("RadioButton1"));
    // Nothing ready: nothing to calculate.
    Grids(false, false);
    f.GridsReplaced();
    EXPECT_FALSE(f.Controls.Checked("RadioButton2"));
    EXPECT_FALSE(f.Controls.Enabled("Button1"));
}

// The other quantity's cube loaded while the window is open: the refresh chooses it with the
// texts the window opened with (none was used for it yet), and its isosurface is found.
TEST_F(ElDensViewer, ARefreshOntoTheOtherQuantityOffersItsOpeningTexts) {
    struct Case {
        const char* name;
        bool densityFirst;
    };
    for (const Case& c : {Case{"density, then a potential", true}, Case{"potential, then a density", false}}) {
        SCOPED_TRACE(c.name);
        ws.session.ShowElDens = ws.session.ShowElPot = ws.globals.HasPosElPot = false;
        ws.globals.NumIsoDensPoint = 0;
        Grids(c.densityFirst, !c.densityFirst);
        ElDensViewerForm& f = Open();
        Grids(!c.densityFirst, c.densityFirst);
        f.GridsReplaced();
        EXPECT_TRUE(f.Controls.Checked(c.densityFirst ? "RadioButton2" : "RadioButton1"));
        EXPECT_EQ(f.Controls.Text("Edit1"), "0.1");
        EXPECT_EQ(f.Controls.Text("Edit2"), "0.01");
        f.Controls.UserClick("Button1");
        EXPECT_EQ(f.Controls.Text("Edit1"), "0.1");
        if (c.densityFirst) {
            EXPECT_TRUE(ws.session.ShowElPot);
            EXPECT_TRUE(ws.globals.HasPosElPot);
        } else {
            EXPECT_TRUE(ws.session.ShowElDens);
            EXPECT_GT(ws.globals.NumIsoDensPoint, 0);
        }
    }
}

TEST_F(ElDensViewer, MappingDisablesTheIsosurfaceAndClosingResetsTheView) {
    Grids(false, true);
    ElDensViewerForm& f = Open();
    EXPECT_FALSE(f.Controls.Enabled("Button3"));
    // The MSMS run window's hook enables the mapping once a potential is ready.
    f.EnableMapping();
    EXPECT_TRUE(f.Controls.Enabled("Button3"));
    f.Controls.UserClick("Button3");
    EXPECT_TRUE(f.Mapped);
    for (const char* c : {"ScrollBar1", "ScrollBar2", "CheckBox1", "Button1"}) EXPECT_FALSE(f.Controls.Enabled(c)) << c;
    EXPECT_TRUE(ws.menu.SeeThrough1.Checked);
    EXPECT_TRUE(ws.mol.StickWithSurfaceMode);
    // Choosing a quantity does not bring the calculation back.
    f.Controls.UserClick("RadioButton2");
    EXPECT_FALSE(f.Controls.Enabled("Button1"));
    // "Close": every flag cleared, ball and stick.
    ws.globals.IsoDensShown = ws.globals.ShowElPotMesh = true;
    ws.session.ShowElPot = true;
    f.Controls.UserClick("Button2");
    EXPECT_TRUE(f.Closed);
    EXPECT_TRUE(f.CloseRequested);
    EXPECT_FALSE(ws.globals.IsoDensShown || ws.globals.ShowElPotMesh || ws.globals.SesPotMapShown);
    EXPECT_FALSE(ws.session.ShowElPot || ws.session.ShowElDens);
    EXPECT_TRUE(ws.mol.BallAndStickMode);
    EXPECT_FALSE(ws.mol.StickWithSurfaceMode);
    EXPECT_TRUE(ws.menu.BallAndStick1.Checked);
    EXPECT_FALSE(ws.menu.SeeThrough1.Checked);
    EXPECT_TRUE(ws.menu.AtomProperties1.Enabled);
    EXPECT_FALSE(ws.menu.SecondaryStructureVisibility1.Enabled);
    EXPECT_FALSE(ws.session.ElDensElPotViewerOpen);
}

class ElDensViewerAfterANewModel : public test::InOwnFolder {};

// A density of water shown, then another molecule loaded with the viewer open: the grids went
// with the water, so the viewer extracts nothing more (its choice still stands until the window
// layer refreshes it, and then it offers nothing), and the "Cross Section Controller" waits for
// the next isosurface.
TEST_F(ElDensViewerAfterANewModel, AnotherMoleculeLeavesNoGridToShow) {
    Workspace ws;
    ScriptedPrompts prompts;
    ws.prompts = &prompts;
    InstallPreviousModelResets(ws);
    test::PlainCube c;
    c.Title = " water single point";
    c.Comment = " Electron density from Total SCF Density";
    const auto magnitude = [](double x, double y, double z) { return std::fabs(test::PointCharges(x, y, z)); };
    const std::string cube = test::WriteTempFile("density.cube", test::WritePlainCube(c, magnitude));
    prompts.AnswerOpen(cube);
    ResultsContext rc = ws.ResultsCtx();
    LoadGaussianCubeDensity(rc);
    ASSERT_TRUE(ws.results.cube.ElDensReady) << ws.log.Text();
    ElDensViewerForm f(ws, MakeElDensViewerPreset(ws.results.cube, ws.viewState.SesVertexCount, ws.settings.Linux));
    f.Controls.UserClick("Button1");
    ASSERT_TRUE(ws.session.ShowElDens);
    ASSERT_GT(ws.globals.NumIsoDensPoint, 0);
    ASSERT_TRUE(ws.menuItems["CrossSectionController1"].Enabled);

    ws.mol.CurrentFileName = test::WriteTempFile(
        "methane.pdb", "HETATM    1  C   MET     1       0.000   0.000   0.000\n"
                       "HETATM    2  H   MET     1       0.629   0.629   0.629\n"
                       "HETATM    3  H   MET     1      -0.629  -0.629   0.629\n"
                       "HETATM    4  H   MET     1      -0.629   0.629  -0.629\n"
                       "HETATM    5  H   MET     1       0.629  -0.629  -0.629\nEND\n");
    ModelContext ctx = ws.Context();
    LoadPDB(ctx);
    ASSERT_EQ(ws.mol.MaxAtmNum, 5) << ws.log.Text();
    // The new molecule is drawn in the model of the menu, not in the surface model of the water.
    EXPECT_FALSE(ws.mol.StickWithSurfaceMode);
    EXPECT_TRUE(ws.mol.BallAndStickMode);
    const CubeGrid& g = ws.results.cube;
    EXPECT_FALSE(g.ElDensReady);
    EXPECT_FALSE(g.ElPotReady);
    EXPECT_TRUE(g.DisplayDensityGrid.empty());
    EXPECT_FALSE(ws.menu.ElDensandElPot1.Enabled);
    EXPECT_FALSE(ws.menuItems["CrossSectionController1"].Enabled);
    ws.log.Clear();
    f.Controls.UserClick("Button1");
    EXPECT_FALSE(ws.session.ShowElDens);
    EXPECT_TRUE(ws.log.Contains("### No electron density grid is loaded; nothing is extracted."));
    EXPECT_FALSE(ws.menuItems["CrossSectionController1"].Enabled);
    f.GridsReplaced();
    EXPECT_FALSE(f.Controls.Enabled("RadioButton1"));
    EXPECT_FALSE(f.Controls.Enabled("Button1"));
    // The density of the new model is its own again.
    prompts.AnswerOpen(cube);
    LoadGaussianCubeDensity(rc);
    EXPECT_TRUE(ws.results.cube.ElDensReady);
    EXPECT_EQ(ws.mol.MaxAtmNum, 3);
}

class ElDensViewerOnMsms : public test::InOwnFolder {};

// MSMS files around the psi4 water: six vertices on the axes about each atom (1.5 Angstrom from
// the oxygen, 1.2 from the hydrogens), eight faces each.
void WriteStandInSurface(const std::string& folder) {
    const std::vector<test::CubeAtom> atoms = test::Psi4Water();
    std::string vert = "# MSMS solvent excluded surface vertices for Vexel.xyzr\n#vertex #sphere density probe_r\n";
    std::string face = "# MSMS solvent excluded surface faces for Vexel.xyzr\n#faces  #sphere density probe_r\n";
    vert += Format("%6d%8d%6.2f%6.2f", 18, 3, 1.0, 1.5) + "\n";
    face += Format("%6d%8d%6.2f%6.2f", 24, 3, 1.0, 1.5) + "\n";
    const double d[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (size_t a = 0; a < atoms.size(); ++a) {
        const double r = a == 0 ? 1.5 : 1.2;
        for (const auto& u : d)
            vert += Format("%9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %7d %7d %2d", atoms[a].X * kBohrToAngstrom + r * u[0],
                           atoms[a].Y * kBohrToAngstrom + r * u[1], atoms[a].Z3 * kBohrToAngstrom + r * u[2], u[0], u[1],
                           u[2], 0, static_cast<int>(a) + 1, 2) +
                    "\n";
        const int b = static_cast<int>(6 * a) + 1;
        for (int x : {0, 1})
            for (int y : {2, 3})
                for (int z : {4, 5}) face += Format("%6d%7d%7d%3d%6d", b + x, b + y, b + z, 1, 1) + "\n";
    }
    ForceDirectories(folder);
    test::WriteTempFile(folder + "/Vexel.vert", vert);
    test::WriteTempFile(folder + "/Vexel.face", face);
}

TEST_F(ElDensViewerOnMsms, ThePotentialOfPointChargesMapsOntoAStandInSurface) {
    Workspace ws;
    ScriptedPrompts prompts;
    ws.prompts = &prompts;
    const std::string cube = test::WriteTempFile("charges.cube", test::WritePlainCube(test::PlainCube{}, test::PointCharges));
    prompts.AnswerOpen(cube);
    ResultsContext rc = ws.ResultsCtx();
    LoadGaussianCubePotential(rc);
    ASSERT_TRUE(ws.results.cube.ElPotReady) << ws.log.Text();
    ws.settings.MsmsBase = test::TempDir() + "/msms";
    WriteStandInSurface(ws.settings.MsmsBase);
    ASSERT_TRUE(ParseMsmsOutput(ws)) << ws.log.Text();
    ASSERT_EQ(ws.viewState.SesVertexCount, 18);
    ElDensViewerForm f(ws, MakeElDensViewerPreset(ws.results.cube, ws.viewState.SesVertexCount, ws.settings.Linux));
    EXPECT_TRUE(f.Controls.Enabled("Button3"));
    EXPECT_TRUE(f.Controls.Enabled("Button4"));  // the Linux mode reloads MSMS output by hand
    f.Controls.UserClick("Button4");
    f.Controls.UserClick("Button3");
    EXPECT_TRUE(ws.globals.SesPotMapShown) << ws.log.Text();
    EXPECT_EQ(ws.globals.SesEdgeColorTable.size(), 18u);  // a colour a vertex
    // The surface reaches both signs: positive beyond the hydrogens, negative beyond the oxygen.
    double maxPot = 0, minPot = 0;
    for (const std::string& e : ws.log.Entries()) {
        if (e.rfind("MaxPot : ", 0) == 0) maxPot = StrToFloat(e.substr(9));
        if (e.rfind("MinPot : ", 0) == 0) minPot = StrToFloat(e.substr(9));
    }
    EXPECT_GT(maxPot, 0);
    EXPECT_LT(minPot, 0);
    EXPECT_TRUE(ws.menu.SeeThrough1.Checked);
}

}  // namespace
}  // namespace vexel
