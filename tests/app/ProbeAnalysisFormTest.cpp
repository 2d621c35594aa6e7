/*
 * Drives the probe atom form through its named controls, without a real window, and checks the
 * preview and the input files it writes. The form works on the shared Workspace: opening takes a
 * copy of the surface vertices, the preview changes the vertices on show, and closing puts the
 * copy back if the surface is still the same one. One flag chooses between the NBO texts with .gjf
 * files and the NEDA texts with .inp files. Scripted prompts record messages and supply the folder
 * answers, which must be queued before the click that asks for them.
 */
#include "app/ProbeAnalysisForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Workspace.h"
#include "jobs/CalculationLaunchers.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "tests/support/AtomModel.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

class ProbeAnalysisWindow : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        ws.prompts = &prompts;
        ws.ini.NboNedaIni = std::make_unique<TIniFile>(test::TempDir() + "/NBONEDA.ini");
        ws.mol = test::ModelOfAtoms({{"O", 0, 0, 0}, {"H", 0, 0.76, -0.48}, {"H", 0, -0.76, -0.48}});
        ws.mol.ModelLoaded = true;
        ViewState& v = ws.viewState;
        // Six vertices stand at (i, 1, 0) with normals along z. So x tells which vertex was used,
        // and z holds nothing but the distance along the normal.
        for (int i = 0; i < 6; ++i) {
            v.SesVertexX.push_back(i);
            v.SesVertexY.push_back(1);
            v.SesVertexZ.push_back(0);
            v.SesNormalX.push_back(0);
            v.SesNormalY.push_back(0);
            v.SesNormalZ.push_back(1);
        }
        v.SesVertexCount = 6;
    }
    std::unique_ptr<ProbeAnalysisForm> Open(bool gaussian) {
        ProbeAnalysisEnv env;
        env.IsGaussian_NBO = gaussian;
        env.Link0Lines = [] { return TStringList{"%Chk=water"}; };
        // The callback counts calls through the fixture, so a form must be gone before the fixture
        // is; the tests keep theirs in local variables.
        env.ReenableOpener = [this] { ++reenabled; };
        return std::make_unique<ProbeAnalysisForm>(ws, env);
    }
    Workspace ws;
    ScriptedPrompts prompts;
    int reenabled = 0;
};

TEST_F(ProbeAnalysisWindow, BothOpenersNeedOneNormalPerVertex) {
    EXPECT_TRUE(ProbeAnalysisForm::CanOpen(ws, true));
    // Now there are 5 normals for 6 vertices, which both kinds must refuse.
    ws.viewState.SesNormalX.pop_back();
    EXPECT_FALSE(ProbeAnalysisForm::CanOpen(ws, true));
    EXPECT_FALSE(ProbeAnalysisForm::CanOpen(ws, false));
    // CanOpen shows the message itself, one for each refusal and in the wording of its kind; the
    // successful first call added none.
    EXPECT_EQ(prompts.Messages(), (std::vector<std::string>{kNboPaaNeedsSurface, kNedaPaaNeedsSurface}));
}

TEST_F(ProbeAnalysisWindow, TitlesOfThePlacements) {
    ws.settings.NboNedaRoute = "#P HF/3-21G Pop=NBORead";
    auto g = Open(true);
    EXPECT_EQ(g->Controls.Text("Edit3"), "*** NBO / Probe Atom Analysis (Type 1) at point #");
    EXPECT_EQ(g->Controls.Text("Edit1"), "#P HF/3-21G Pop=NBORead");
    EXPECT_FALSE(g->Controls["Memo2"].Visible);
    // Items count from 0, so item 1 is Type 2. Its title has two spaces before "at" where the
    // opening title has one, and the texts are compared exactly.
    g->Controls.UserSelectItem("RadioGroup2", 1);
    EXPECT_EQ(g->Controls.Text("Edit3"), "*** NBO / Probe Atom Analysis (Type 2)  at point #");
    EXPECT_TRUE(ws.globals.ShowNormalVector);
    EXPECT_TRUE(g->Controls.Enabled("ScrollBar2"));
    EXPECT_FALSE(g->Controls.Enabled("ScrollBar1"));
    g->FormClose();
    ws.settings.NboNedaFireflyLine[1] = "$CONTRL ICHARG=0 $END";
    ws.settings.NboNedaFireflyLine[3] = "$NEDA $END";
    auto f = Open(false);
    EXPECT_EQ(f->Controls.Text("Edit3"), "*** NEDA / Probe Atom Analysis (Type 1) at point #");
    EXPECT_EQ(f->Controls["Memo2"].Items, (std::vector<std::string>{"$CONTRL ICHARG=0 $END", "$NEDA $END"}));
    f->Controls.UserSelectItem("RadioGroup2", 2);
    EXPECT_EQ(f->Controls.Text("Edit3"), "*** NEDA / Probe Atom Analysis (Type 3)  at point #");
    EXPECT_TRUE(ws.globals.ShowPAALine);
    EXPECT_FALSE(ws.globals.ShowNormalVector);
}

TEST_F(ProbeAnalysisWindow, PreviewEndPointAlongTheChosenNormal) {
    auto f = Open(false);
    EXPECT_DOUBLE_EQ(ws.globals.PAAPointZ, 2.0);  // vertex 1 plus twice its normal
    // The bar counts in hundredths and holds the square of the distance, so 400 means 4.00 and a
    // length of 2.
    f->Controls.UserSetPosition("ScrollBar2", 400);
    f->Controls.UserSelectItem("ComboBox1", 4);
    // The item index is kept as it is: 4 is the fifth vertex, the one with x = 4.
    EXPECT_EQ(ws.globals.PAAProbeVertex, 4);
    EXPECT_DOUBLE_EQ(ws.globals.PAAPointX, 4);
    EXPECT_DOUBLE_EQ(ws.globals.PAAPointZ, 2);  // sqrt(4.00) from vertex 5
}

TEST_F(ProbeAnalysisWindow, PreviewExpansionIsUndoneOnlyOnTheSurfaceItWasTakenFrom) {
    {
        auto f = Open(false);
        f->Controls.UserClick("Button2");  // 1.60 about the origin
        // The vertex at x = 5 is moved to 5 * 1.60 = 8.
        EXPECT_DOUBLE_EQ(ws.viewState.SesVertexX[5], 8);
        f->FormClose();
        EXPECT_DOUBLE_EQ(ws.viewState.SesVertexX[5], 5);
        EXPECT_EQ(reenabled, 1);
    }
    auto f = Open(false);
    ws.viewState.SesVertexX = {42};  // a new MSMS surface arrived meanwhile
    ws.viewState.SesVertexCount = 1;
    // The generation is what tells the form that its copy belongs to an older surface. If it were
    // not raised, closing could write the six old vertices over the new one.
    ++ws.viewState.SesGeneration;
    f->FormClose();
    EXPECT_EQ(ws.viewState.SesVertexX, std::vector<double>{42});
}

TEST_F(ProbeAnalysisWindow, SavedKeywordsFillMissingLinesWithEmptyValues) {
    auto f = Open(false);
    std::vector<std::string> memo;
    // The memo has ten lines, fewer than the file has keys.
    for (int i = 1; i <= 10; ++i) memo.push_back("line " + std::to_string(i));
    f->Controls.SetItems("Memo2", memo);
    f->Controls.UserClick("Button3");
    const TIniFile ini(test::TempDir() + "/NBONEDA.ini");
    EXPECT_EQ(ini.ReadString("Firefly", "Line10", "?"), "line 10");
    // The default "?" tells a missing key from an empty one: Line11 must be written with no value,
    // so that an older text under that key can't survive.
    EXPECT_EQ(ini.ReadString("Firefly", "Line11", "?"), "");
    EXPECT_EQ(ini.ReadString("Additional", "Line3", "?"), "");
    EXPECT_EQ(ws.settings.NboNedaFireflyLine[1], "");  // the settings keep their start-up values
}

TEST_F(ProbeAnalysisWindow, CreateInputFilesChecksTheProbeAndTheFolder) {
    auto f = Open(true);
    // Item 4 takes its element from Edit4. While that is empty, the click ends with the message
    // and never asks for a folder.
    f->Controls.UserSelectItem("RadioGroup1", 4);
    f->Controls.UserClick("Button1");
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{"*** Specify Atom X ***"});
    f->Controls.UserSetText("Edit4", "Na");
    prompts.AnswerFolder("");  // cancelled
    f->Controls.UserClick("Button1");
    // No answer is left over, so the folder was really asked for and the cancel was taken.
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
    const std::string folder = test::TempDir() + "/series";
    prompts.AnswerFolder(folder);
    f->Controls.UserSelectItem("RadioGroup2", 2);
    f->Controls.UserClick("Button1");
    EXPECT_EQ(ws.settings.CurrDirNBOPAA, folder);
    // The list ends its lines with CR LF, unlike the inputs below; 14 characters are the first two
    // names of 7 each.
    EXPECT_EQ(ReadFileBytes(folder + "/NBOPAA_List.txt").substr(0, 14), "1.gjf\r\n2.gjf\r\n");
    // The surface has only six vertices, so a tenth file shows that the Type 3 series isn't one
    // file per vertex.
    EXPECT_TRUE(FileExists(folder + "/10.gjf"));
    const std::string first = ReadFileBytes(folder + "/1.gjf");
    EXPECT_NE(first.find("%Chk=water\n"), std::string::npos);  // LF: Gaussian on Linux reads it
    EXPECT_EQ(first.find('\r'), std::string::npos);
    EXPECT_NE(first.find("*** NBO / Probe Atom Analysis (Type 3)  at point #1\n"), std::string::npos);
    // The probe is numbered 4 because it follows the three atoms of the water.
    EXPECT_NE(first.find(" Na4           0.000000       0.000000       2.000000"), std::string::npos) << first;
}

TEST_F(ProbeAnalysisWindow, ExpandedSurfaceSeriesUsesTheCopyTakenOnOpening) {
    auto f = Open(false);
    f->Controls.UserClick("Button2");  // the preview changes the shown vertices, not the copy
    const std::string folder = test::TempDir() + "/neda";
    prompts.AnswerFolder(folder);
    f->Controls.UserSetPosition("ScrollBar1", 100);
    f->Controls.UserClick("Button1");
    // The preview scaled the shown vertices by 1.60, so taking them would give a y of 1.600; the
    // copy at position 100, a factor of 1.00, gives 1.000. The 31 characters are the first line
    // with its CR LF.
    EXPECT_EQ(ReadFileBytes(folder + "/Vexel.ver").substr(0, 31), "    0.000     1.000     0.000\r\n");
    // This placement writes one input for each of the six vertices.
    EXPECT_TRUE(FileExists(folder + "/6.inp"));
    EXPECT_DOUBLE_EQ(f->sqrrad, 1.0);
}

}  // namespace
}  // namespace vexel
