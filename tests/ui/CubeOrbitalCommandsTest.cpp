#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "results/ui/CubeOrbitalViewerWindow.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vexel {
namespace {

class CubeOrbitalWindow : public test::MainWindowFixture {};

TEST_F(CubeOrbitalWindow, GaussianCubeFromTheMenuKeepsItsFolder) {
    Start();
    Workspace& ws = form->workspace();
    test::GaussianCubeContent s;
    s.Orbitals = {5, 6};
    const std::string cube = test::WriteTempFile("water.cube", test::GaussianCube(s));
    prompts.AnswerOpen(cube);
    Item("GaussianCubeMOViewer1")->trigger();
    EXPECT_EQ(ws.mol.MaxAtmNum, 3);
    EXPECT_EQ(ws.results.cube.CubeMOList, (std::vector<int>{5, 6}));
    EXPECT_TRUE(CubeOrbitalsReady(ws.results.cube));
    EXPECT_TRUE(ws.menu.CUBEMOViewer1.Enabled);
    EXPECT_EQ(ws.settings.CurrDirGaussianScr, ExtractFilePath(cube));

    // A cancelled dialog leaves the folder setting alone.
    prompts.AnswerOpen("");
    Item("GaussianCubeMOViewer1")->trigger();
    EXPECT_EQ(ws.settings.CurrDirGaussianScr, ExtractFilePath(cube));
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

// psi4's own cubes, refused one after the other by the orbital and the density commands: each
// refusal says which line is not as the Gaussian layout has it, and the caption keeps naming the
// cube whose water is on show.
TEST_F(CubeOrbitalWindow, RefusedCubesSayWhichLineDepartsAndTheCaptionStaysOnTheModelShown) {
    VEXEL_REQUIRE_REAL_OUTPUT(relaid, "psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(orbital, "psi4-1.3.2/water-mo5.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(density, "psi4-1.3.2/water-density.cube");
    Start();
    Workspace& ws = form->workspace();
    prompts.AnswerOpen(relaid);
    Item("GaussianCubeMOViewer1")->trigger();
    ASSERT_EQ(ws.results.cube.CubeMOList, (std::vector<int>{5, 6}));
    const std::string caption = form->windowTitle().toStdString(), name = ws.mol.CaptionFileName;
    ASSERT_NE(caption.find(name), std::string::npos);
    struct Refusal {
        const char* command;
        const std::string& file;
        const char* refused;
        const char* why;
    } refusals[] = {
        {"GaussianCubeMOViewer1", orbital, "Warning: Loaded file does NOT contain Gaussian Cube MO.",
         "##### Line 10, after the 3 atom lines, holds grid values where an orbital cube has its orbital index line "
         "(the orbital count and the orbital numbers)."},
        {"GaussianCubeDensityViewer1", density, "Warning: Loaded file does NOT contain Gaussian Electron Density.",
         "##### Line 1, the title \"Psi4 Gaussian Cube File.\", does not hold \"Density\", and line 2 does not begin "
         "with \"Electron density from\"."},
    };
    for (const Refusal& r : refusals) {
        prompts.AnswerOpen(r.file);
        Item(r.command)->trigger();
        EXPECT_EQ(test::EntryAfter(ws.log, r.refused), r.why) << r.command;
        EXPECT_EQ(ws.mol.CaptionFileName, name) << r.command;
        EXPECT_EQ(form->windowTitle().toStdString(), "Vexel 27.6.1.64     ..." + name) << r.command;
    }
    EXPECT_EQ(ws.mol.MaxAtmNum, 3);
    EXPECT_EQ(ws.results.cube.CubeMOList, (std::vector<int>{5, 6}));
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

// The viewer opened through the menu on the cube just loaded.
TForm31* OpenCubeViewerOnLoadedCube(TMainForm& form, ScriptedPrompts& prompts, const std::string& cube) {
    prompts.AnswerOpen(cube);
    form.ItemClicked("GaussianCubeMOViewer1");
    form.ItemClicked("CUBEMOViewer1");
    return form.findChild<TForm31*>("Form31");
}

// The orbital set held is that of the output read last; a cube of water after divinylbenzene's
// GAMESS output or glycine's MOPAC output shows none of that set's energies, labels or HOMO.
TEST_F(CubeOrbitalWindow, WaterCubesAfterAnotherMoleculesOutputShowNoEnergies) {
    struct Road {
        const char* output;
        const char* command;
    };
    const std::vector<Road> roads = {{"gamess-us-2017/dvb_gopt_a.out", "LoadNewGamessOutput"},
                                     {"mopac-22/glycine_pm6_dipole.out", "LoadMOPACOutputforOptimizedGeometry1"}};
    const std::vector<std::string> cubes = {"psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube",
                                            "psi4-1.3.2/water-mo1-mo5.gaussian-layout.cube"};
    for (const Road& road : roads)
        for (const std::string& name : cubes) {
            SCOPED_TRACE(std::string(road.output) + " then " + name);
            const std::string output = test::RealOutput(road.output), cube = test::RealOutput(name);
            if (output.empty() || cube.empty()) GTEST_SKIP() << road.output << " or " << name << " is not there";
            Start();
            prompts.AnswerOpen(output);
            form->ItemClicked(road.command);
            ASSERT_FALSE(ws().results.orbitals.MOEnergy.empty()) << ws().log.Text();
            TForm31* viewer = OpenCubeViewerOnLoadedCube(*form, prompts, cube);
            ASSERT_NE(viewer, nullptr) << ws().log.Text();
            EXPECT_EQ(ws().mol.MaxAtmNum, 3);
            EXPECT_EQ(viewer->Edit3->text(), "Not available");
            EXPECT_EQ(viewer->Edit4->text(), "---");
            EXPECT_EQ(viewer->Label6->text(), "");
            // Choosing another orbital of the cube shows none either.
            viewer->ComboBox1->setCurrentIndex(1);
            viewer->ComboBox1Change();
            EXPECT_EQ(viewer->Edit3->text(), "Not available");
            EXPECT_EQ(viewer->Edit4->text(), "---");
            EXPECT_EQ(prompts.PendingAnswers(), 0u);
            form.reset();
            test::ProcessDeletes();
        }
}

// The atoms of the last "COORDINATES OF ALL ATOMS ARE (ANGS)" block of a GAMESS output, in bohr,
// as a cube of that molecule lists them.
std::vector<test::CubeAtom> AllAtomsInBohrOfOutput(const std::string& path) {
    TStringList lines;
    lines.LoadFromFile(path);
    int heading = -1;
    for (int i = 0; i < lines.Count(); ++i)
        if (lines[i].find("COORDINATES OF ALL ATOMS ARE (ANGS)") != std::string::npos) heading = i;
    std::vector<test::CubeAtom> atoms;
    for (int i = heading + 3; heading >= 0 && i < lines.Count() && !Trim(lines[i]).empty(); ++i) {
        char label[16];
        double charge, x, y, z;
        if (std::sscanf(lines[i].c_str(), "%15s %lf %lf %lf %lf", label, &charge, &x, &y, &z) != 5) break;
        atoms.push_back({static_cast<int>(charge), x / 0.52917721, y / 0.52917721, z / 0.52917721});
    }
    return atoms;
}

// A cube of the molecule of the output read before it shows the output's energies, labels and
// HOMO, whether the model shows all its atoms or only the symmetry-unique ones.
TEST_F(CubeOrbitalWindow, CubeOfTheOutputsOwnMoleculeShowsItsEnergies) {
    VEXEL_REQUIRE_REAL_OUTPUT(output, "gamess-us-2017/dvb_gopt_a.out");
    test::GaussianCubeContent s;
    s.Orbitals = {35, 36};
    s.Atoms = AllAtomsInBohrOfOutput(output);
    ASSERT_EQ(s.Atoms.size(), 20u);
    const std::string cube = test::WriteTempFile("dvb.cube", test::GaussianCube(s));
    for (bool uniqueOnly : {true, false}) {
        SCOPED_TRACE(uniqueOnly ? "symmetry-unique atoms shown" : "all atoms shown");
        Start();
        if (ws().menu.ShowOnlySymmetryUniqueforGAMESS1.Checked != uniqueOnly)
            form->ItemClicked("ShowOnlySymmetryUniqueforGAMESS1");
        prompts.AnswerOpen(output);
        form->ItemClicked("LoadNewGamessOutput");
        EXPECT_EQ(ws().mol.MaxAtmNum, uniqueOnly ? 10 : 20);
        const OrbitalSet& set = ws().results.orbitals;
        ASSERT_EQ(set.MOEnergy.size(), 45u) << ws().log.Text();
        TForm31* viewer = OpenCubeViewerOnLoadedCube(*form, prompts, cube);
        ASSERT_NE(viewer, nullptr) << ws().log.Text();
        EXPECT_EQ(viewer->Edit3->text().toStdString(), FloatToStr(set.MOEnergy[34]));
        EXPECT_EQ(viewer->Edit4->text().toStdString(), set.MOSymmetry[34]);
        EXPECT_EQ(viewer->Label6->text(), "cf. HOMO: #35");
        viewer->ComboBox1->setCurrentIndex(1);
        viewer->ComboBox1Change();
        EXPECT_EQ(viewer->Edit3->text().toStdString(), FloatToStr(set.MOEnergy[35]));

        // A cube of another molecule loaded while the viewer is open takes the texts away.
        prompts.AnswerOpen(test::WriteTempFile("water.cube", test::GaussianCube(test::GaussianCubeContent{})));
        form->ItemClicked("GaussianCubeMOViewer1");
        EXPECT_EQ(viewer->Edit3->text(), "Not available");
        EXPECT_EQ(viewer->Edit4->text(), "---");
        EXPECT_EQ(viewer->Label6->text(), "");
        EXPECT_EQ(prompts.PendingAnswers(), 0u);
        form.reset();
        test::ProcessDeletes();
    }
}

}  // namespace
}  // namespace vexel
