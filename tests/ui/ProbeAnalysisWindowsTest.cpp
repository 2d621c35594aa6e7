// The surface run and the probe chain through the main window: "MSMS" runs a stand-in msms and
// the surface shows; "Firefly NBO/NEDA/PAA" and the Gaussian Input window's "NBO / PAA" open the
// probe-atom window, which writes a series; both visualisers colour fixture folders, and the
// "Scale Color" window edits a level colour.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "jobs/CalculationLaunchers.h"
#include "jobs/ui/GaussianInputWindow.h"
#include "jobs/ui/MsmsCalculationWindow.h"
#include "jobs/ui/ProbeAnalysisWindow.h"
#include "jobs/ui/ProbeVisualiserWindows.h"
#include "model/PdbLoader.h"
#include "platform/FileIO.h"
#include "results/ui/ElDensViewerWindow.h"
#include "tests/jobs/MsmsStandIn.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/results/CubeFixtures.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// Shared steps of the tests below: LoadWater supplies a model, RunMsms puts a surface on the
// current model through the options window, and Copy supplies a result folder for the visualisers.
// The ASSERT macros inside these helpers leave only the helper, so a test goes on after a fatal
// failure in one of them.
class ProbeAnalysisWindows : public StartedMainWindow {
protected:
    void LoadWater() {
        // One oxygen and two hydrogens, with each bond listed from both of its ends by the CONECT
        // lines.
        const std::string text = test::Lines({Hetatm(1, " O1 ", "HOH", 'A', 1, 0, 0, 0.119),
                                              Hetatm(2, " H2 ", "HOH", 'A', 1, 0, 0.763, -0.477),
                                              Hetatm(3, " H3 ", "HOH", 'A', 1, 0, -0.763, -0.477),
                                              Conect({1, 2, 3}), Conect({2, 1}), Conect({3, 1})});
        const std::string path = WriteTempFile("water.pdb", text);
        form->RunModelStep([&](ModelContext& ctx) {
            // LoadPDB is handed only the context, so the path has to be in CurrentFileName before
            // the call.
            ctx.mol.CurrentFileName = path;
            LoadPDB(ctx);
        });
        form->MenuChanged();
        ASSERT_EQ(ws().mol.MaxAtmNum, 3);
    }
    // Pass false to keep the model already loaded; otherwise water replaces it first.
    void RunMsms(bool loadWater = true) {
        if (loadWater) LoadWater();
        int spheres = 0;
        for (int i = 0; i < ws().mol.MaxAtmNum; ++i) spheres += ws().mol.AtomSymbol[static_cast<size_t>(i)] != "Du";
        ws().settings.MsmsBase = TempDir() + "/msms";
        std::filesystem::create_directories(ws().settings.MsmsBase);
        WriteStandInMsms(ws().settings.MsmsBase, spheres, "3", "1.5");
        // The flag is written straight into the menu state, so MenuChanged has to follow before
        // the item is tested and clicked.
        ws().programMenu.Msms1.Enabled = true;
        form->MenuChanged();
        ASSERT_TRUE(ItemEnabled("Msms1"));
        form->ItemClicked("Msms1");
        auto* f14 = Window<TForm14>("Form14");
        ASSERT_NE(f14, nullptr);
        EXPECT_EQ(f14->windowTitle(), "Molecular Surface Calculation Options");
        EXPECT_FALSE(ItemEnabled("Msms1"));
        f14->Button3->click();
        EXPECT_EQ(f14->Edit1->text(), "3");
        EXPECT_EQ(f14->ScrollBar1->value(), 3);
        // This click runs the calculation and closes the window; after ProcessDeletes f14 must not
        // be used, so the check looks the window up by name again.
        f14->Button1->click();
        ProcessDeletes();
        EXPECT_EQ(Window<TForm14>("Form14"), nullptr);
        EXPECT_TRUE(ItemEnabled("Msms1"));
        ASSERT_EQ(ws().viewState.SesVertexCount, 4) << ws().log.Text();
        EXPECT_TRUE(ItemEnabled("SeeThrough1"));
    }
    std::string Copy(const char* fixture) {
        const std::string to = TempDir() + "/" + fixture;
        // Without copy options only the files directly in the folder are copied, not its
        // subfolders, and a file already at the target raises an exception. The visualiser gets a
        // folder of its own this way, apart from the shared fixture.
        std::filesystem::copy(OwnFixture(std::string("jobs/paa/") + fixture), to);
        return to;
    }
};

TEST_F(ProbeAnalysisWindows, MsmsRunShowsTheSurface) {
    RunMsms();
    for (const char* line : {"MSMS has started.", "*** Please wait. ***", "Calculation has finished.",
                             "SES_Volume :     123.456 Ang**3"})
        EXPECT_TRUE(ws().log.Contains(line)) << line;
}

// A surface run while the "ElDens & ElPot Viewer" is open on a potential grid offers that viewer
// the mapping of the potential onto the new surface: the cube loaded from the menu, the viewer
// opened from the menu, MSMS run through its window.
TEST_F(ProbeAnalysisWindows, AnMsmsRunOffersTheOpenPotentialViewerTheMapping) {
    prompts.AnswerOpen(WriteTempFile("charges.cube", WritePlainCube(PlainCube{}, PointCharges)));
    Item("GaussianCubeElectrostaticPotViewer1")->trigger();
    ASSERT_TRUE(ws().results.cube.ElPotReady) << ws().log.Text();
    Item("ElDensandElPot1")->trigger();
    auto* f25 = Window<TForm25>("Form25");
    ASSERT_NE(f25, nullptr);
    EXPECT_FALSE(f25->Button3->isEnabled());  // no surface yet
    // False keeps the model that came with the cube, since loading water here would replace it
    // under the open viewer.
    RunMsms(false);
    EXPECT_TRUE(f25->Button3->isEnabled());
    f25->Button2->click();
    ProcessDeletes();
}

TEST_F(ProbeAnalysisWindows, FireflyProbeWindowWritesALineSeries) {
    form->ItemClicked("NEDAPAA1");  // no surface yet
    EXPECT_EQ(Window<TForm145>("Form145"), nullptr);
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back(), kNedaPaaNeedsSurface);
    RunMsms();
    form->ItemClicked("NEDAPAA1");
    auto* f = Window<TForm145>("Form145");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(ItemEnabled("NEDAPAA1"));
    EXPECT_EQ(f->ComboBox1->count(), 4);
    EXPECT_FALSE(f->ComboBox1->isEditable());
    auto* line = f->findChild<QCheckBox*>("CheckBox2");
    ASSERT_NE(line, nullptr);
    // The button is found by its position among the window's radio buttons, so adding or moving
    // one ahead of it would make this index pick another mode.
    f->findChildren<QRadioButton*>()[7]->click();  // "Along user-specified line"
    EXPECT_TRUE(line->isChecked());
    EXPECT_EQ(f->findChild<QLineEdit*>("Edit3")->text(), "*** NEDA / Probe Atom Analysis (Type 3)  at point #");
    const std::string folder = TempDir() + "/series";
    prompts.AnswerFolder(folder);
    f->Button1->click();
    EXPECT_TRUE(FileExists(folder + "/10.inp"));
    EXPECT_TRUE(FileExists(folder + "/Vexel_NEDA.sh"));
    f->close();
    ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("NEDAPAA1"));
    // Closing the window must also switch off the line preview, which is a global flag and would
    // otherwise outlive it.
    EXPECT_FALSE(ws().globals.ShowPAALine);
}

// The walk of a real structure file: its surface, the previews and a series on the expanded surface.
TEST_F(ProbeAnalysisWindows, RealMolfileSurfaceAndAnExpandedSurfaceSeries) {
    VEXEL_REQUIRE_REAL_OUTPUT(mol, "structures/small01.mol");
    form->CommandLineWakeUp(mol);
    form->MenuChanged();
    ASSERT_EQ(ws().mol.MaxAtmNum, 36);
    RunMsms(false);
    EXPECT_TRUE(ws().log.Contains("SES_Area :     234.567 Ang**2"));
    form->ItemClicked("NEDAPAA1");
    auto* f = Window<TForm145>("Form145");
    ASSERT_NE(f, nullptr);
    f->findChild<QCheckBox*>("CheckBox3")->click();  // "Show Box at Vertex"
    EXPECT_TRUE(ws().globals.ShowBoxAtVertex);
    f->findChildren<QRadioButton*>()[6]->click();  // "Along expansion direction"
    EXPECT_TRUE(ws().globals.ShowNormalVector);
    // The mode in force at the click on Button1 decides the series, so the test returns here from
    // the preview mode. The title checked below then says Type 1.
    f->findChildren<QRadioButton*>()[5]->click();  // back to "On an expanded SES"
    const std::string folder = TempDir() + "/small01";
    prompts.AnswerFolder(folder);
    f->Button1->click();
    // The numbering stops at 4, the same as the number of surface vertices that RunMsms asserts.
    EXPECT_TRUE(FileExists(folder + "/4.inp"));
    EXPECT_FALSE(FileExists(folder + "/5.inp"));
    const std::string input = ReadFileBytes(folder + "/1.inp");
    EXPECT_NE(input.find("*** NEDA / Probe Atom Analysis (Type 1)  at point #1\n"), std::string::npos) << input;
    f->close();
    ProcessDeletes();
    EXPECT_FALSE(ws().globals.ShowBoxAtVertex);
}

TEST_F(ProbeAnalysisWindows, GaussianProbeWindowClosesWithTheGaussianInputWindow) {
    RunMsms();
    Item("Gaussian1")->trigger();
    TForm36* input = Window<TForm36>("Form36");
    ASSERT_NE(input, nullptr);
    input->Button13->click();
    auto* f = Window<TForm145>("Form145");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(input->Button13->isEnabled());
    EXPECT_EQ(f->findChild<QLineEdit*>("Edit3")->text(), "*** NBO / Probe Atom Analysis (Type 1) at point #");
    // Only the input window is closed here, and the probe window has to go with it. The pointer f
    // is dead after ProcessDeletes, hence the lookup by name.
    input->close();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm145>("Form145"), nullptr);
}

TEST_F(ProbeAnalysisWindows, GaussianVisualiserColoursAFixtureFolder) {
    // No MSMS run comes first: the four vertices expected below come from the copied folder.
    const std::string folder = Copy("nbo");
    form->ItemClicked("NBOonSESUtilities1");
    auto* f = Window<TForm144>("Form144");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Gaussian NBO/PAA Visualizer");
    EXPECT_FALSE(f->Button3->isEnabled());
    prompts.AnswerFolder(folder);
    f->Button4->click();
    // Qt ignores click() on a disabled button, so this works only if choosing the folder with
    // Button4 has enabled Button3.
    f->Button3->click();
    EXPECT_TRUE(ws().globals.ShowPAAResult);
    EXPECT_EQ(ws().viewState.SesVertexCount, 4);
    EXPECT_EQ(f->findChild<QComboBox*>("ComboBox1")->count(), 4);
    EXPECT_TRUE(ItemEnabled("SeeThrough2"));
    f->Button1->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm144>("Form144"), nullptr);
    EXPECT_FALSE(ws().globals.ShowPAAResult);
    EXPECT_TRUE(ItemEnabled("NBOonSESUtilities1"));
}

TEST_F(ProbeAnalysisWindows, FireflyVisualiserAndScaleColor) {
    const std::string folder = Copy("neda");
    form->ItemClicked("FireflyNEDAPAAUtility1");
    auto* f = Window<TForm146>("Form146");
    ASSERT_NE(f, nullptr);
    prompts.AnswerFolder(folder);
    f->Button1->click();
    f->Button2->click();
    EXPECT_EQ(ws().viewState.SesVertexCount, 8);
    // Without a name findChild returns the first match, so just one radio button is checked here.
    EXPECT_TRUE(f->findChild<QRadioButton*>()->isEnabled());
    f->Panels[5]->click();
    auto* scale = Window<TForm147>("Form147");
    ASSERT_NE(scale, nullptr);
    EXPECT_TRUE(scale->isVisible());
    scale->findChild<QScrollBar*>("ScrollBar2")->setValue(10);
    scale->Button1->click();
    // Three bytes are packed with the lowest first. The bar sets the middle one to 10 while the
    // other two are 255, which gives 0xFF0AFF. Panel 5 edits entry 5 of the colour table.
    EXPECT_EQ(ws().globals.paa.ncl[5], 255 | (10 << 8) | (255 << 16));
    // Closing the visualiser hides the colour window but does not delete it, so scale may still be
    // read after ProcessDeletes.
    f->close();
    ProcessDeletes();
    EXPECT_FALSE(scale->isVisible());
    EXPECT_NE(Window<TForm147>("Form147"), nullptr);  // hidden, never freed
    EXPECT_TRUE(ItemEnabled("FireflyNEDAPAAUtility1"));
}

}  // namespace
}  // namespace vexel::test
