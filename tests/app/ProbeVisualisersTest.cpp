#include "app/ProbeVisualisers.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Workspace.h"
#include "jobs/ProbeSeries.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Prompts.h"
#include "platform/ShellQuote.h"
#include "tests/support/AtomModel.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// The members are built in declaration order, so scale gets a workspace that already exists. A
// form made inside a test body is destroyed before the fixture, so it never outlives ws.
class ProbeVisualisers : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        // The workspace holds a plain pointer: dialogs take their answers from this queue, and a
        // test reads the messages back through Messages().
        ws.prompts = &prompts;
        ws.ini.NboNedaIni = std::make_unique<TIniFile>(test::TempDir() + "/NBONEDA.ini");
        // An MSMS surface with normals before the probe points arrive.
        ws.viewState.SesVertexX = ws.viewState.SesVertexY = ws.viewState.SesVertexZ = {1, 2};
        // Two vertices with two normals serve as the mark of an untouched surface: after a failed
        // read both counts must still be 2.
        ws.viewState.SesNormalX = ws.viewState.SesNormalY = ws.viewState.SesNormalZ = {0, 0};
        ws.viewState.SesVertexCount = 2;
    }
    // Gives the test its own copy, since tests overwrite inputs and the forms write result files
    // beside them. The copy takes the files directly in the folder, not its subfolders, and throws
    // if a file is already there, so copy a fixture once per test.
    std::string Copy(const char* fixture) {
        const std::string to = test::TempDir() + "/" + fixture;
        std::filesystem::copy(test::OwnFixture(std::string("jobs/paa/") + fixture), to);
        return to;
    }
    Workspace ws;
    ScriptedPrompts prompts;
    ScaleColorForm scale{ws};
};

TEST_F(ProbeVisualisers, NboStericEnergiesColourTheProbePoints) {
    const std::string folder = Copy("nbo");
    NboVisualiserForm f(ws);
    EXPECT_FALSE(ws.menuItems["NBOonSESUtilities1"].Enabled);
    prompts.AnswerFolder(folder);
    f.Controls.UserClick("Button4");
    EXPECT_TRUE(f.Controls.Enabled("Button2"));
    f.Controls.UserClick("Button2");
    const ViewState& v = ws.viewState;
    // An assertion that stops the test, because the next check reads index 3.
    ASSERT_EQ(v.SesVertexCount, 4);
    EXPECT_DOUBLE_EQ(v.SesVertexZ[3], 5);
    EXPECT_TRUE(v.SesNormalX.empty());  // probe points have no normals
    const ProbeAnalysisResults& paa = ws.globals.paa;
    // The array has one entry per probe point, with 0 where no value was found. The file holds
    // just the two values found, so its line numbers need not be point numbers.
    EXPECT_EQ(paa.PAAValue1, (std::vector<double>{12.5, 2.5, 0, 0}));
    EXPECT_EQ(ReadFileBytes(folder + "/StericEnergies.txt"), "12.500\r\n2.500\r\n");
    EXPECT_TRUE(ws.log.Contains("### No total steric exchange energy for point(s) 3: the result file lists only the values found."));
    // The smallest value (0, of the point without one) is white, not bin 1.
    EXPECT_EQ(paa.PAALevel1, (std::vector<double>{10, 2, 0, 0}));
    EXPECT_EQ(ws.globals.PAAVertexColor[3], (RGBA{1, 1, 1, 1}));
    EXPECT_EQ(ws.globals.PAAVertexColor[0], (RGBA{1, 0, 1, 1}));
    EXPECT_TRUE(ws.globals.ShowPAAResult);
    EXPECT_EQ(f.Controls.ItemCount("ComboBox1"), 4);
    EXPECT_TRUE(ws.menu.SeeThrough2.Enabled);
    // Steric energies give one value per point, so the choice between two directions has no use
    // here; the donor-acceptor test below needs it.
    EXPECT_FALSE(f.Controls.Enabled("RadioGroup1"));
    EXPECT_TRUE(f.FormClose());
    EXPECT_FALSE(ws.globals.ShowPAAResult);
    EXPECT_TRUE(ws.menuItems["NBOonSESUtilities1"].Enabled);
}

TEST_F(ProbeVisualisers, NboDonorAcceptorSumsOfBothDirections) {
    const std::string folder = Copy("nbo");
    NboVisualiserForm f(ws);
    prompts.AnswerFolder(folder);
    f.Controls.UserClick("Button4");
    // One click fills both directions: PAAValue1 and DA_1-2.txt, PAAValue2 and DA_2-1.txt.
    f.Controls.UserClick("Button3");
    const ProbeAnalysisResults& paa = ws.globals.paa;
    EXPECT_EQ(paa.PAAValue1, (std::vector<double>{2, 0, 0, 0}));
    EXPECT_EQ(paa.PAAValue2, (std::vector<double>{0.5, 0.5, 0, 0}));
    // Unlike the steric file, this one has a line for a sum of 0, and the numbers carry no padding
    // zeros.
    EXPECT_EQ(ReadFileBytes(folder + "/DA_1-2.txt"), "2\r\n0\r\n");
    EXPECT_EQ(ReadFileBytes(folder + "/DA_2-1.txt"), "0.5\r\n0.5\r\n");
    EXPECT_EQ(paa.PAALevel2, (std::vector<double>{10, 10, 0, 0}));
    // The second point is 0 in the first direction and 0.5 in the second, so magenta, the top
    // level, proves that the colours now come from PAAValue2.
    f.Controls.UserSelectItem("RadioGroup1", 1);
    EXPECT_EQ(ws.globals.PAAVertexColor[1], (RGBA{1, 0, 1, 1}));
    // The item index is the zero-based vertex. Edit2 follows the direction chosen above: the first
    // one would give 0.
    f.Controls.UserSelectItem("ComboBox1", 1);
    EXPECT_EQ(f.Controls.Text("Edit2"), "0.5");
    EXPECT_EQ(ws.globals.PAASelectedVertex, 1);
}

TEST_F(ProbeVisualisers, BadFieldOrMismatchedListChangesNothing) {
    const std::string folder = Copy("nbo");
    // The label is there but its field is no number. That is an error, whereas a point without a
    // value merely counts as 0.
    test::WriteTempFile(folder + "/2.out", " Total steric exchange energy:    abcdefgh\r\n");
    NboVisualiserForm f(ws);
    prompts.AnswerFolder(folder);
    f.Controls.UserClick("Button4");
    f.Controls.UserClick("Button2");
    // One bad point rejects the whole set: neither the surface nor the result file may be changed
    // before every point has been read.
    EXPECT_EQ(ws.viewState.SesVertexCount, 2);  // the MSMS surface is still there, with its normals
    EXPECT_EQ(ws.viewState.SesNormalX.size(), 2u);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].find("2.out, line 1"), std::string::npos) << prompts.Messages()[0];
    EXPECT_FALSE(FileExists(folder + "/StericEnergies.txt"));
    test::WriteTempFile(folder + "/NBOPAA_List.txt", "1.gjf\r\n");
    // The folder is not chosen again, so this click must read the list file afresh to notice that
    // it names one input.
    f.Controls.UserClick("Button2");
    EXPECT_NE(prompts.Messages()[1].find("names 1 inputs, but there are 4 probe points"), std::string::npos);
    EXPECT_EQ(ws.viewState.SesVertexCount, 2);
}

TEST_F(ProbeVisualisers, NedaTermsLevelsAndWorksheetLines) {
    const std::string folder = Copy("neda");
    NedaVisualiserForm f(ws, scale);
    prompts.AnswerFolder(folder);
    f.Controls.UserClick("Button1");
    EXPECT_EQ(f.Controls.Text("Edit3"), folder);
    f.Controls.UserClick("Button2");
    // A reference, not a copy: once another term is chosen below, the same name shows the new
    // values.
    const ProbeAnalysisResults& paa = ws.globals.paa;
    ASSERT_EQ(ws.viewState.SesVertexCount, 8);
    // Points 1, 2 and 7 have an energy. The others are 0 for different reasons: united probe (3),
    // broken target (4), invalid deletion energy (5), summary cut short (6) and no output (8). The
    // value set to 0.00 in 2.out belongs to another term, as point 2 keeps 2.5 here.
    EXPECT_EQ(paa.NedaE, (std::vector<double>{-4.25, 2.5, 0, 0, 0, 0, 5, 0}));
    EXPECT_EQ(paa.UnitedProbe, (std::vector<char>{0, 0, 1, 0, 0, 0, 0, 0}));
    for (const char* line : {"Too large value found in 2.out was set to 0.00", "Probe atom in 3.out was united to parent molecule.",
                             "Target molecule in 4.out was broken by the probe atom.",
                             "### The NEDA summary in 6.out is cut short: it counts as no summary."})
        EXPECT_TRUE(ws.log.Contains(line)) << line;
    EXPECT_DOUBLE_EQ(paa.PAALevel1[0], -5.01);  // the only negative value
    // Negative and positive values are scaled apart. The positives 2.5 and 5 fit 5 * (v - min) /
    // (max - min) + 0.01, which gives 0.01 and 5.01.
    EXPECT_DOUBLE_EQ(paa.PAALevel1[1], 0.01);
    EXPECT_DOUBLE_EQ(paa.PAALevel1[6], 5.01);
    const NedaColours d = DefaultNedaColours();
    EXPECT_EQ(paa.PAAColor1[0], NedaColourRGBA(d[0]));
    // The energy of this point is 0 as well, but the united flag goes before the level and picks
    // colour 12 instead of colour 6.
    EXPECT_EQ(paa.PAAColor1[2], NedaColourRGBA(d[11]));  // united
    EXPECT_EQ(paa.PAAColor1[4], NedaColourRGBA(d[5]));   // invalid deletion energy: exact 0
    EXPECT_EQ(paa.PAAColor1[7], NedaColourRGBA(d[5]));   // no output
    EXPECT_EQ(f.Controls.Text("Label5"), "5");
    EXPECT_EQ(f.Controls.Text("Label4"), "-4.25");
    EXPECT_EQ(f.Controls.Text("Edit1"), "-4.25");
    EXPECT_TRUE(f.Controls.Enabled("Button2"));
    // Another term: the united point keeps colour 12.
    f.Controls.UserSelectItem("RadioGroup1", 7);
    EXPECT_EQ(paa.PAAValue1[0], 1.0);
    EXPECT_EQ(paa.PAAColor1[2], NedaColourRGBA(d[11]));
    // Equal values leave no range to divide by, so they take the top level, as the lone negative
    // value did.
    EXPECT_EQ(paa.PAALevel1[0], 5.01);  // equal positive values
    f.FormClose();
    EXPECT_FALSE(ws.globals.ShowPAAResult);
    // Closing ends the display but does not bring back the earlier surface: the probe points stay.
    EXPECT_EQ(ws.viewState.SesVertexCount, 8);
}

TEST_F(ProbeVisualisers, ScaleColorAppliesSavesOrCancels) {
    NedaVisualiserForm f(ws, scale);
    // Panels count from 1 and the colour array from 0, so panel 6 edits ncl[5].
    f.PanelClick(6);
    EXPECT_EQ(scale.Controls.Text("Label4"), "Level exact 0 or no value");
    EXPECT_EQ(scale.Controls.Position("ScrollBar1"), 255);
    scale.Controls.UserSetPosition("ScrollBar2", 10);
    scale.Controls.UserClick("Button1");
    // Red is the lowest byte, then green, then blue: 255, 10 and 255 make 0xFF0AFF.
    EXPECT_EQ(ws.globals.paa.ncl[5], 255 | (10 << 8) | (255 << 16));
    EXPECT_EQ(f.Controls["Panel6"].Color, 0xFF0AFF);
    // Cancel takes back the colour even after it has been applied.
    scale.Controls.UserClick("Button2");
    EXPECT_EQ(ws.globals.paa.ncl[5], DefaultNedaColours()[5]);
    f.PanelClick(1);
    scale.Controls.UserSetChecked("CheckBox1", true);
    EXPECT_EQ(scale.Controls.Text("Button1"), "Apply and Save");
    scale.Controls.UserSetPosition("ScrollBar1", 7);
    scale.Controls.UserClick("Button1");
    EXPECT_EQ(TIniFile(test::TempDir() + "/NBONEDA.ini").ReadInteger("Color1", "ncl1_R", -1), 7);
    EXPECT_FALSE(scale.Shown);
}

// The Linux script of a Firefly series, run with a stand-in firefly that checks each INPUT
// against the line of Vexel.ver its title names and prints a real Firefly output without a
// NEDA summary: every point then has no value.
TEST_F(ProbeVisualisers, NedaScriptRunsTheSeriesAndTheVisualiserReadsIt) {
    VEXEL_REQUIRE_REAL_OUTPUT(output, "firefly-8.0/dvb_sp.out");
    // The space in the folder name makes the script fail wherever it leaves a path unquoted.
    const std::string folder = test::TempDir() + "/series dir", firefly = test::TempDir() + "/firefly";
    std::filesystem::create_directories(firefly);
    std::string t = "#!/bin/bash\nfail() { echo \"stand-in firefly: $1\"; exit 3; }\n";
    t += "[ \"$(head -n 1 INPUT | tr -d '\\r')\" = '!*** Firefly INPUT generated by Vexel 27.6.1.64 ***' ] || fail header\n";
    // The point number is what follows the last # of the title. The CR goes first, or it would
    // stay at the end of k.
    t += "k=$(grep 'at point #' INPUT | tr -d '\\r' | sed 's/.*#//')\n";
    // The line before the first " $END" line is the probe, the last atom listed, with its
    // coordinates in fields 3 to 5. Both sides are printed with three decimals, so the number
    // formats of the two files need not agree.
    t += "probe=$(grep -B1 '^ \\$END' INPUT | head -n 1 | awk '{printf \"%.3f %.3f %.3f\", $3, $4, $5}')\n";
    t += "want=$(sed -n \"${k}p\" " + ShellQuote(folder + "/Vexel.ver") + " | awk '{printf \"%.3f %.3f %.3f\", $1, $2, $3}')\n";
    t += "[ \"$probe\" = \"$want\" ] || fail \"point $k: $probe, not $want\"\n";
    t += "cat " + ShellQuote(output) + "\n";
    test::WriteTempFile(firefly + "/firefly", t);
    ::chmod((firefly + "/firefly").c_str(), 0755);

    ProbeSeriesOptions o;
    o.Gaussian = false;
    o.Probe = ProbeElementOf(0, "");
    o.TitleStem = "*** NEDA / Probe Atom Analysis (Type 3)  at point #";
    o.Keywords = {"$CONTRL RUNTYP=ENERGY $END"};
    o.GamessBase = firefly;
    o.GamessExeName = "firefly";
    o.Folder = folder;
    std::vector<ProbePoint> points;
    // z runs from 2 to 4 in steps of about 0.222, so the points still differ at three decimals and
    // a mix-up shows.
    for (int k = 0; k < 10; ++k) points.push_back({0, 0, 2 + 2.0 * k / 9});
    Log log;
    ASSERT_TRUE(WriteProbeSeries(test::ModelOfAtoms({{"O", 0, 0, 0}, {"H", 0, 0.76, -0.48}}), o, points, log, prompts));
    ProcessOptions run;
    run.Program = "/bin/bash";
    run.Arguments = {folder + "/Vexel_NEDA.sh"};
    run.StdoutFile = test::TempDir() + "/script.log";
    run.StderrToStdout = true;
    const ProcessResult r = RunProcess(run);
    ASSERT_TRUE(r.Started);
    EXPECT_EQ(r.ExitCode, 0) << ReadFileBytes(run.StdoutFile);
    for (int k = 1; k <= 10; ++k) ASSERT_TRUE(FileExists(folder + "/" + std::to_string(k) + ".out")) << k;
    EXPECT_EQ(ReadFileBytes(folder + "/1.out"), ReadFileBytes(output));  // CR LF kept
    EXPECT_EQ(ReadFileBytes(run.StdoutFile).find("stand-in firefly"), std::string::npos);

    NedaVisualiserForm f(ws, scale);
    prompts.AnswerFolder(folder);
    f.Controls.UserClick("Button1");
    f.Controls.UserClick("Button2");
    ASSERT_EQ(ws.viewState.SesVertexCount, 10);
    for (const RGBA& c : ws.globals.PAAVertexColor) EXPECT_EQ(c, NedaColourRGBA(DefaultNedaColours()[5]));
}

}  // namespace
}  // namespace vexel
