/*
 * Checks how MSMS output becomes the displayed surface and how an electrostatic potential is
 * mapped onto it. ParseMsmsOutput() reads the vertex and face files of the MSMS folder with the
 * scale and offset applied, ParseMsmsLog() reports volume and area, and LoadMSMSvert1Click() loads
 * a vertex file chosen by hand. MapElPotOntoSES() then colours the vertices held in the view state
 * from the grid in the results, so surface and grid must both be set before it is called. All of
 * them share one workspace, and refused input must leave the earlier surface as it was.
 */
#include "app/MsmsSurfaceCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Prompts.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// Points the workspace at the small sample surface of four vertices and two faces. A test that
// needs damaged or absent files switches MsmsBase to a temporary folder instead of changing the
// samples.
class MsmsSurfaceCommands : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        ws.prompts = &prompts;
        ws.settings.MsmsBase = test::OwnFixture("results/msms");
    }
    // A potential grid of 4 points a side, 2 bohr apart from the origin (nodes at 0, 1.058,
    // 2.117, 3.175 Angstrom), value v everywhere.
    void PotentialGrid(double v) {
        CubeGrid& c = ws.results.cube;
        c.nxcube = c.nycube = c.nzcube = 4;
        c.CubeStepX = c.CubeStepY = c.CubeStepZ = 2.0;
        // 64 is 4 * 4 * 4, one value for each node.
        c.ElPotGrid.assign(64, v);
        c.ElPotReady = true;
        // The frame is taken last, once the counts and steps are set. The mapping compares it with
        // the frame of the current cube, so a copy taken earlier would describe another grid.
        c.PotentialFrame = CubeFrameOf(c);
    }
    Workspace ws;
    ScriptedPrompts prompts;
};

TEST_F(MsmsSurfaceCommands, RunOutputIsScaledShiftedAndEnablesTheSurfaceModels) {
    ws.globals.SesScale = 1.5;
    ws.globals.SesOffsetX = 1;
    ASSERT_TRUE(ParseMsmsOutput(ws));
    const ViewState& v = ws.viewState;
    ASSERT_EQ(v.SesVertexCount, 4);
    // The first vertex is (2, 2, 2) in the file. Scale 1.5 and x offset 1 give 2 * 1.5 + 1 = 4 for
    // x and 3 for y and z, while the normal stays unscaled.
    EXPECT_DOUBLE_EQ(v.SesVertexX[0], 4);
    EXPECT_DOUBLE_EQ(v.SesVertexY[0], 3);
    EXPECT_DOUBLE_EQ(v.SesVertexZ[0], 3);
    EXPECT_DOUBLE_EQ(v.SesNormalX[0], 0.577);
    EXPECT_EQ(v.SesFaceCount, 2);
    EXPECT_EQ(v.SesFaceVertex2, (std::vector<int32_t>{2, 3}));
    for (const MenuItemState* item : {&ws.menu.SeeThrough1, &ws.menu.SeeThrough2, &ws.menu.DotSurfaceandWire1,
                                      &ws.menu.DotSurfaceProperties1})
        EXPECT_TRUE(item->Enabled) << item->Caption;
    ParseMsmsLog(ws);
    EXPECT_TRUE(ws.log.Contains("### Numerical Volume and Area calculated by MSMS. ###"));
    EXPECT_TRUE(ws.log.Contains("SES_Volume :     123.456 Ang**3"));
    EXPECT_TRUE(ws.log.Contains("SES_Area :     234.567 Ang**2"));
}

TEST_F(MsmsSurfaceCommands, FailedReadKeepsTheSurfaceAndTheMenu) {
    // A one-vertex surface stands for the earlier result, so that a partial read would show.
    ws.viewState.SesVertexX = ws.viewState.SesVertexY = ws.viewState.SesVertexZ = {1};
    ws.viewState.SesVertexCount = 1;
    const std::string folder = test::TempDir() + "/msms";
    std::filesystem::create_directories(folder);
    // Only the vertex file is copied. The first read therefore finds good vertices but no faces,
    // and must not store the half it has.
    std::filesystem::copy_file(ws.settings.MsmsBase + "/Vexel.vert", folder + "/Vexel.vert");
    ws.settings.MsmsBase = folder;
    EXPECT_FALSE(ParseMsmsOutput(ws));  // no face file
    // Three header lines come before the face. Its last index is 5 with just four vertices read,
    // so the whole surface is refused and not only this face.
    test::WriteTempFile(folder + "/Vexel.face", "#\n#\n#\n     1      2      5\n");
    EXPECT_FALSE(ParseMsmsOutput(ws));  // vertex 5 of 4
    EXPECT_EQ(ws.viewState.SesVertexCount, 1);
    EXPECT_EQ(ws.viewState.SesVertexX, std::vector<double>{1});
    EXPECT_FALSE(ws.menu.SeeThrough1.Enabled);
    EXPECT_TRUE(ws.log.Contains("##### The MSMS surface is not read; the previous surface is kept."));
    ParseMsmsLog(ws);  // no Vexel.out
    EXPECT_TRUE(ws.log.Contains("##### " + folder + "/Vexel.out cannot be read."));
}

TEST_F(MsmsSurfaceCommands, VertexFileByHandIsUnscaledAndKeepsTheFaces) {
    ws.globals.SesScale = 1.5;
    ws.globals.SesOffsetX = 1;
    // The lone index 9 marks the old face lists, so a load that cleared or replaced them would be
    // noticed.
    ws.viewState.SesFaceCount = 1;
    ws.viewState.SesFaceVertex1 = ws.viewState.SesFaceVertex2 = ws.viewState.SesFaceVertex3 = {9};
    // The answer has to be queued before the click, because the command asks for its file while it
    // runs.
    prompts.AnswerOpen(ws.settings.MsmsBase + "/Vexel.vert");
    LoadMSMSvert1Click(ws);
    ASSERT_EQ(prompts.History().size(), 1u);
    const FileDialogOptions& o = prompts.History()[0].Options;
    EXPECT_EQ(o.Title, "Load new MSMS Vertex File for SES");
    EXPECT_EQ(o.InitialDir, ws.settings.MsmsBase);
    EXPECT_EQ(o.FilterIndex, 2);
    EXPECT_EQ(ParseFileFilter(o.Filter)[1].Description, "All files ( *.* )");
    EXPECT_EQ(ws.viewState.SesVertexCount, 4);
    // With the scale and offset set above, a read through ParseMsmsOutput() would give 4; the raw
    // 2 shows that neither is applied here.
    EXPECT_DOUBLE_EQ(ws.viewState.SesVertexX[0], 2);
    EXPECT_EQ(ws.viewState.SesFaceVertex1, std::vector<int32_t>{9});
    EXPECT_TRUE(ws.menu.SeeThrough2.Enabled);
}

TEST_F(MsmsSurfaceCommands, FileByHandThatIsNoVertexFileOrCancelChangesNothing) {
    prompts.AnswerOpen(ws.settings.MsmsBase + "/Vexel.face");
    LoadMSMSvert1Click(ws);
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{"Please select MSMS vertex file"});
    // An empty answer is a cancelled dialog: no message is added and nothing is loaded.
    prompts.AnswerOpen("");
    LoadMSMSvert1Click(ws);
    EXPECT_EQ(ws.viewState.SesVertexCount, 0);
    EXPECT_FALSE(ws.menu.SeeThrough1.Enabled);
    // A folder that does not exist is not offered as the starting folder; the dialog gets an empty
    // one instead.
    ws.settings.MsmsBase = test::TempDir() + "/no-such-folder";
    prompts.AnswerOpen("");
    LoadMSMSvert1Click(ws);
    EXPECT_EQ(prompts.History().back().Options.InitialDir, "");
}

TEST_F(MsmsSurfaceCommands, OwnSurfaceLoadsAndMaps) {
    ASSERT_TRUE(ParseMsmsOutput(ws));
    PotentialGrid(0.02);
    // Nodes 1 and 2 lie at 1.058 and 2.117, so a coordinate of 2 falls into cell 1 on each axis.
    // The flat index is (1 * 4 + 1) * 4 + 1 = 21.
    ws.results.cube.ElPotGrid[(1 * 4 + 1) * 4 + 1] = -0.03;  // the cell of vertex 1 (2, 2, 2)
    MapElPotOntoSES(ws);
    const MainWindowGlobals& g = ws.globals;
    ASSERT_TRUE(g.SesPotMapShown);
    EXPECT_TRUE(ws.log.Contains("... mapping electrostatic potential onto SES"));
    // The other vertices see the uniform 0.02, which is thus the maximum, and the single changed
    // node gives the minimum.
    EXPECT_TRUE(ws.log.Contains("MaxPot : 0.02"));
    EXPECT_TRUE(ws.log.Contains("MinPot : -0.03"));
    EXPECT_EQ(ws.log.Entries().back(), "Done");
    ASSERT_EQ(g.SesEdgeColorTable.size(), 4u);
    // The ends of the colour scale: vertex 1 holds the lowest potential and is blue, vertex 4
    // holds the highest and is red.
    EXPECT_EQ(g.SesEdgeColorTable[0], (RGBA{0, 0, 0.8f, 1}));
    EXPECT_EQ(g.SesEdgeColorTable[3], (RGBA{1, 0, 0, 1}));
    // Vertices 1-2 and 1-3 are 0.3 apart, 2-3 0.42: two segments.
    ASSERT_EQ(g.SesEdgeCount, 2);
    // The two rows hold the start and the end of each segment, counted from zero: the segments run
    // from 0 to 1 and from 0 to 2, and the longer side from 1 to 2 is left out.
    EXPECT_EQ(g.SesEdgeColorIndex[0], (std::vector<int>{0, 0}));
    EXPECT_EQ(g.SesEdgeColorIndex[1], (std::vector<int>{1, 2}));
}

TEST_F(MsmsSurfaceCommands, SurfaceOffTheGridOrOnAnotherFrameIsNotMapped) {
    ASSERT_TRUE(ParseMsmsOutput(ws));
    PotentialGrid(0.01);
    // A marker value: a refused mapping must not touch the segments already there.
    ws.globals.SesEdgeCount = 3;
    // Changing the counts after the frame was recorded makes the potential belong to another grid,
    // although it is still flagged as ready.
    ws.results.cube.nxcube = ws.results.cube.nycube = ws.results.cube.nzcube = 2;  // a later cube
    MapElPotOntoSES(ws);
    EXPECT_FALSE(ws.globals.SesPotMapShown);
    EXPECT_EQ(ws.globals.SesEdgeCount, 3);
    EXPECT_TRUE(ws.log.Contains("Warning: Potential Map is not produced."));
    // On its own frame, but vertex 4 at 3.0 lies in the last cell and the rest inside: move it out.
    PotentialGrid(0.01);
    // The last node is at 3.175, so 3.5 is outside along x only. That leaves three vertices inside
    // in x and four in y and z, the numbers in the log below. One vertex outside is enough to
    // refuse the map.
    ws.viewState.SesVertexX[3] = 3.5;
    ws.log.Clear();
    MapElPotOntoSES(ws);
    EXPECT_FALSE(ws.globals.SesPotMapShown);
    EXPECT_EQ(ws.log.Entries(), (std::vector<std::string>{"... mapping electrostatic potential onto SES",
                                                           "Warning: Potential Map is not produced.", "X : 3",
                                                           "Y : 4", "Z : 4"}));
}

TEST_F(MsmsSurfaceCommands, NoVertexMapsNothingAndSaysDone) {
    // Neither a surface nor a grid is set. The extremes must come out as 0 and not as the start
    // values of a search, and the map still counts as shown.
    MapElPotOntoSES(ws);
    EXPECT_TRUE(ws.globals.SesPotMapShown);
    EXPECT_EQ(ws.log.Entries(), (std::vector<std::string>{"... mapping electrostatic potential onto SES",
                                                           "MaxPot : 0", "MinPot : 0", "Done"}));
}

}  // namespace
}  // namespace vexel
