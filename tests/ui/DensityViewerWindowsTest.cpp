// The "ElDens & ElPot Viewer" and the "Cross Section Controller" from the menu: a density cube
// loaded, its isosurface shown, the slab laid, moved, turned and exported through GNUPLOT, and
// both windows closed back to ball and stick; psi4's water density and a potential cube through
// the same road; the slab of psi4's orbitals cutting the orbital the cube viewer calculated last.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "results/ui/CrossSectionWindow.h"
#include "results/ui/CubeOrbitalViewerWindow.h"
#include "results/ui/ElDensViewerWindow.h"
#include "tests/results/CubeFixtures.h"
#include "tests/support/StandInGate.h"
#include "tests/support/TestData.h"
#include "tests/support/WidgetPixels.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class DensityViewerWindows : public test::StartedMainWindow {
protected:
    // A density cube of 6 x 6 x 7 points centred on the origin, through the menu.
    void LoadDensity() {
        test::GaussianCubeContent s;
        s.Orbitals.clear();
        s.nx = s.ny = 6;
        s.Origin[0] = -0.5;
        s.Origin[1] = -0.625;
        s.Origin[2] = -0.9;
        std::string text = test::GaussianCube(s);
        text.replace(0, text.find('\n'), " Electron Density of the tests");
        prompts.AnswerOpen(test::WriteTempFile("density.cube", text));
        Item("GaussianCubeDensityViewer1")->trigger();
    }
    // GNUPLOT as a link in a folder of the test, its plots in the dumb terminal; false when it
    // is not installed.
    bool UseGnuplotIn(const std::string& base) {
        std::filesystem::create_directories(base);
        const bool gnuplot = ProgramAvailable("/usr/bin/gnuplot");
        if (gnuplot) std::filesystem::create_symlink("/usr/bin/gnuplot", base + "/gnuplot");
        setenv("GNUTERM", "dumb", 1);
        ws().settings.GnuplotBase = base;
        ws().settings.GnuplotExeName = "gnuplot";
        return gnuplot;
    }
    // A GNUPLOT that plots nothing: the files the export writes are there whatever is installed.
    void UseStandInGnuplotIn(const std::string& base) {
        std::filesystem::create_directories(base);
        test::WriteTempFile(base + "/gnuplot", "#!/bin/bash\nexit 0\n");
        std::filesystem::permissions(base + "/gnuplot", std::filesystem::perms::owner_all);
        ws().settings.GnuplotBase = base;
        ws().settings.GnuplotExeName = "gnuplot";
    }
};

TEST_F(DensityViewerWindows, IsosurfaceThenSlabExportedAndBothClosed) {
    LoadDensity();
    ASSERT_TRUE(ws().results.cube.ElDensReady) << ws().log.Text();
    ASSERT_TRUE(ItemEnabled("ElDensandElPot1"));
    Item("ElDensandElPot1")->trigger();
    auto* f25 = Window<TForm25>("Form25");
    ASSERT_NE(f25, nullptr);
    EXPECT_EQ(f25->windowTitle(), "ElDens & ElPot Viewer");
    EXPECT_TRUE(f25->RadioButton1->isChecked());
    EXPECT_FALSE(f25->RadioButton2->isEnabled());
    EXPECT_TRUE(f25->Button1->isEnabled());
    EXPECT_EQ(f25->Edit1->text(), "0.1");
    EXPECT_FALSE(ItemEnabled("ElDensandElPot1"));
    // An isovalue in the fixture's values (1e-3 .. 0.5).
    f25->ScrollBar1->setValue(100);
    EXPECT_EQ(f25->Edit1->text(), "0.01");
    f25->Edit1->setText("0.002");
    emit f25->Edit1->textEdited("0.002");
    f25->Edit2->setText("0.5");
    emit f25->Edit2->textEdited("0.5");
    f25->Button1->click();
    EXPECT_TRUE(ws().session.ShowElDens);
    EXPECT_TRUE(ws().globals.IsoDensShown) << ws().log.Text();
    EXPECT_TRUE(ws().mol.StickWithSurfaceMode);
    EXPECT_TRUE(ItemEnabled("CrossSectionController1"));
    // A load while the viewer is open keeps its item disabled and refreshes its choices, the
    // texts as they were; the model is new, so the controller waits for its isosurface.
    LoadDensity();
    test::PumpEvents();
    EXPECT_FALSE(ItemEnabled("ElDensandElPot1"));
    EXPECT_TRUE(f25->RadioButton1->isChecked());
    EXPECT_TRUE(f25->Button1->isEnabled());
    EXPECT_EQ(f25->Edit1->text(), "0.002");
    EXPECT_FALSE(ItemEnabled("CrossSectionController1"));
    f25->Button1->click();
    EXPECT_TRUE(ws().globals.IsoDensShown) << ws().log.Text();
    EXPECT_TRUE(ItemEnabled("CrossSectionController1"));

    // The controller, with GNUPLOT in a folder of the test.
    const std::string base = test::TempDir() + "/gnuplot";
    const bool gnuplot = UseGnuplotIn(base);
    const size_t messages = prompts.Messages().size();
    Item("CrossSectionController1")->trigger();
    auto* f33 = Window<TForm33>("Form33");
    ASSERT_NE(f33, nullptr);
    EXPECT_EQ(f33->windowTitle(), "Cross Section Controller");
    EXPECT_FALSE(ItemEnabled("CrossSectionController1"));
    EXPECT_TRUE(ws().menu.ShowCoordinateAxis1.Checked);
    EXPECT_TRUE(ws().globals.ShowCrossSection);
    // Every length names its unit: "Angstroms" stands after the thickness's box as well.
    test::PumpEvents();
    bool thicknessUnit = false;
    for (const QLabel* l : f33->findChildren<QLabel*>()) {
        const QRect unit = l->geometry(), box = f33->Edit8->geometry();
        if (l->text() == "Angstroms" && l->isVisible() && unit.left() > box.right() && unit.center().y() >= box.top() &&
            unit.center().y() <= box.bottom())
            thicknessUnit = true;
    }
    EXPECT_TRUE(thicknessUnit);
    // The edge from the cube: its longest edge 7 x 0.3 bohr.
    EXPECT_EQ(f33->ScrollBar7->value(), 6);
    EXPECT_EQ(f33->Edit7->text(), "0.6");
    EXPECT_EQ(f33->Button1->isEnabled(), gnuplot);
    EXPECT_EQ(prompts.Messages().size(), messages + (gnuplot ? 0 : 1));
    // Moves and turns reach the main view's corners.
    f33->ScrollBar7->setValue(20);  // E 2.0: the whole grid
    f33->ScrollBar8->setValue(20);  // T 0.2: the two middle planes
    f33->ScrollBar1->setValue(25);
    EXPECT_EQ(f33->Edit1->text(), "0.25");
    EXPECT_DOUBLE_EQ(ws().globals.CrossSectionVertexX[0], -2 + 0.25);
    f33->ScrollBar4->setValue(90);
    EXPECT_EQ(f33->Edit4->text(), "90");
    EXPECT_NEAR(ws().globals.CrossSectionVertexZ[0], 2, 1e-12);
    f33->Button2->click();
    EXPECT_EQ(f33->Edit1->text(), "0.0");
    EXPECT_EQ(f33->ScrollBar4->value(), 0);
    EXPECT_DOUBLE_EQ(ws().globals.CrossSectionVertexX[0], -2);
    if (gnuplot) {
        f33->Button1->click();
        EXPECT_TRUE(f33->Button1->isEnabled());
        EXPECT_TRUE(ws().log.Contains("GNUPLOT : Done")) << ws().log.Text();
        for (const char* name : {"Vexel.dat", "Vexel_Wire.dat", "Vexel.plt", "Vexel_Wire.plt", "Vexel.sh", "Vexel.ps"})
            EXPECT_TRUE(FileExists(base + "/" + name)) << name;
    }
    f33->Button3->click();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm33>("Form33"), nullptr);
    EXPECT_FALSE(ws().globals.ShowCrossSection);
    EXPECT_TRUE(ItemEnabled("CrossSectionController1"));
    EXPECT_FALSE(ws().menu.ShowCoordinateAxis1.Checked);

    // Closing the viewer gives ball and stick.
    f25->Button2->click();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm25>("Form25"), nullptr);
    EXPECT_TRUE(ws().mol.BallAndStickMode);
    EXPECT_FALSE(ws().session.ShowElDens);
    EXPECT_TRUE(ItemEnabled("ElDensandElPot1"));
}

// A density shown with the controller open, then MOPAC's glycine: the density went with its
// molecule. The viewer offers nothing to calculate, the controller's item stays disabled when the
// open controller closes, and nothing is drawn around glycine.
TEST_F(DensityViewerWindows, AnotherMoleculeTakesTheGridsFromTheViewerAndTheController) {
    VEXEL_REQUIRE_REAL_OUTPUT(glycine, "mopac-22/glycine_pm6_dipole.out");
    const std::string psi4 = test::RealOutput("psi4-1.3.2/water-density.gaussian-layout.cube");
    if (psi4.empty()) {
        LoadDensity();
    } else {
        prompts.AnswerOpen(psi4);
        Item("GaussianCubeDensityViewer1")->trigger();
    }
    ASSERT_TRUE(ws().results.cube.ElDensReady) << ws().log.Text();
    Item("ElDensandElPot1")->trigger();
    auto* f25 = Window<TForm25>("Form25");
    ASSERT_NE(f25, nullptr);
    f25->Edit1->setText("0.002");
    emit f25->Edit1->textEdited("0.002");
    f25->Button1->click();
    ASSERT_TRUE(ws().session.ShowElDens);
    ASSERT_TRUE(ItemEnabled("CrossSectionController1"));
    UseStandInGnuplotIn(test::TempDir() + "/standin");
    Item("CrossSectionController1")->trigger();
    auto* f33 = Window<TForm33>("Form33");
    ASSERT_NE(f33, nullptr);
    ASSERT_TRUE(ws().menu.ShowCoordinateAxis1.Checked);

    prompts.AnswerOpen(glycine);
    Item("LoadMOPACOutputforOptimizedGeometry1")->trigger();
    ASSERT_EQ(ws().mol.MaxAtmNum, 10) << ws().log.Text();
    test::PumpEvents();
    // The slab's axes went with it.
    EXPECT_FALSE(ws().menu.ShowCoordinateAxis1.Checked);
    const CubeGrid& g = ws().results.cube;
    EXPECT_FALSE(g.ElDensReady);
    EXPECT_TRUE(g.DisplayDensityGrid.empty());
    EXPECT_FALSE(ws().session.ShowElDens);
    // Glycine is drawn: the view left the stick-with-surface model of the density.
    EXPECT_TRUE(ws().mol.BallAndStickMode);
    EXPECT_FALSE(ws().mol.StickWithSurfaceMode);
    EXPECT_FALSE(f25->RadioButton1->isEnabled());
    EXPECT_FALSE(f25->RadioButton2->isEnabled());
    // A disabled choice on the navy window is greyed, not white as an enabled one.
    for (const QRadioButton* choice : {f25->RadioButton1, f25->RadioButton2}) {
        const test::CaptionLook look = test::LookOfCaption(choice);
        EXPECT_FALSE(test::NearColour(look.Text, Qt::white, 40)) << look.Text.name().toStdString();
        EXPECT_GE(look.Contrast, 3.0) << look.Text.name().toStdString() << " on " << look.Background.name().toStdString();
    }
    EXPECT_FALSE(f25->Button1->isEnabled());
    EXPECT_FALSE(ItemEnabled("ElDensandElPot1"));
    EXPECT_FALSE(ItemEnabled("CrossSectionController1"));
    f33->Button3->click();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm33>("Form33"), nullptr);
    EXPECT_FALSE(ItemEnabled("CrossSectionController1"));
    f25->Button2->click();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm25>("Form25"), nullptr);
    EXPECT_TRUE(ItemEnabled("ElDensandElPot1"));
    EXPECT_FALSE(ItemEnabled("CrossSectionController1"));
}

// psi4's water orbitals shown by the cube viewer with the controller open, then MOPAC's glycine:
// the orbitals and their lobes went with the water. The viewer stays open with nothing to
// calculate, the controller finds nothing to cut, and the next orbital cube is offered again.
TEST_F(DensityViewerWindows, AnotherMoleculeTakesTheOrbitalsFromTheCubeViewerAndTheController) {
    VEXEL_REQUIRE_REAL_OUTPUT(orbitals, "psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(glycine, "mopac-22/glycine_pm6_dipole.out");
    prompts.AnswerOpen(orbitals);
    Item("GaussianCubeMOViewer1")->trigger();
    ASSERT_EQ(ws().results.cube.CubeMOList, (std::vector<int>{5, 6})) << ws().log.Text();
    Item("CUBEMOViewer1")->trigger();
    auto* viewer = Window<TForm31>("Form31");
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(ChooseListItem(viewer->ComboBox1, "6"));
    viewer->Button1->click();
    ASSERT_TRUE(ws().session.MOLobesReady);
    const std::string base = test::TempDir() + "/plots";
    UseStandInGnuplotIn(base);
    Item("CrossSectionController1")->trigger();
    auto* f33 = Window<TForm33>("Form33");
    ASSERT_NE(f33, nullptr);
    ASSERT_TRUE(ws().menu.ShowCoordinateAxis1.Checked);

    prompts.AnswerOpen(glycine);
    Item("LoadMOPACOutputforOptimizedGeometry1")->trigger();
    ASSERT_EQ(ws().mol.MaxAtmNum, 10) << ws().log.Text();
    test::PumpEvents();
    // The slab's axes went with it.
    EXPECT_FALSE(ws().menu.ShowCoordinateAxis1.Checked);
    EXPECT_FALSE(ws().session.MOLobesReady);
    EXPECT_FALSE(CubeOrbitalsReady(ws().results.cube));
    EXPECT_TRUE(ws().results.cube.CubeValues.empty());
    ASSERT_EQ(Window<TForm31>("Form31"), viewer);
    EXPECT_EQ(viewer->ComboBox1->count(), 0);
    EXPECT_FALSE(viewer->Button1->isEnabled());
    EXPECT_FALSE(viewer->Button3->isEnabled());
    const size_t messages = prompts.Messages().size();
    f33->Button1->click();
    EXPECT_EQ(prompts.Messages().size(), messages + 1);
    EXPECT_FALSE(FileExists(base + "/Vexel.dat"));

    // The water's orbitals again: the open viewer offers them.
    prompts.AnswerOpen(orbitals);
    Item("GaussianCubeMOViewer1")->trigger();
    test::PumpEvents();
    EXPECT_EQ(viewer->ComboBox1->count(), 2);
    EXPECT_TRUE(viewer->Button1->isEnabled());
    viewer->Button1->click();
    EXPECT_TRUE(ws().session.MOLobesReady);
    f33->Button3->click();
    viewer->Button2->click();
    test::ProcessDeletes();
}

// GNUPLOT is waited for with the windows usable; the controller refuses to close meanwhile.
TEST_F(DensityViewerWindows, TheControllerStaysWhileGnuplotRuns) {
    LoadDensity();
    ws().menuItems["CrossSectionController1"].Enabled = true;
    form->MenuChanged();
    const std::string base = test::TempDir() + "/standin";
    std::filesystem::create_directories(base);
    // A stand-in that lasts until the close has been asked for and leaves the picture GNUPLOT would.
    test::WriteTempFile(base + "/gnuplot",
                        "#!/bin/bash\n" + test::UntilLetGo(base + "/go") + "echo '%!PS-Adobe-2.0' > Vexel.ps\n");
    std::filesystem::permissions(base + "/gnuplot", std::filesystem::perms::owner_all);
    ws().settings.GnuplotBase = base;
    ws().settings.GnuplotExeName = "gnuplot";
    Item("CrossSectionController1")->trigger();
    auto* f33 = Window<TForm33>("Form33");
    ASSERT_NE(f33, nullptr);
    f33->ScrollBar8->setValue(20);
    f33->setAttribute(Qt::WA_DeleteOnClose, false);
    bool closedDuringRun = false;
    QTimer::singleShot(0, f33, [f33, &closedDuringRun, base] {
        closedDuringRun = !f33->close() || f33->Running();
        test::LetGo(base + "/go");
    });
    f33->Button1->click();
    EXPECT_TRUE(closedDuringRun);
    EXPECT_TRUE(f33->isVisible());
    EXPECT_FALSE(f33->Running());
    EXPECT_TRUE(f33->Button1->isEnabled());
    EXPECT_TRUE(FileExists(base + "/Vexel.ps")) << ws().log.Text();
    EXPECT_TRUE(f33->close());
}

// The road on real values: psi4's total density of water as an isosurface and a slab exported
// through GNUPLOT; then a potential cube of point charges on the same water, written beside its
// cube as "ElPotGrid.txt" and shown as its positive and negative isosurfaces.
TEST_F(DensityViewerWindows, Psi4WaterDensityAndAPointChargePotentialThroughTheViewer) {
    VEXEL_REQUIRE_REAL_OUTPUT(density, "psi4-1.3.2/water-density.gaussian-layout.cube");
    prompts.AnswerOpen(density);
    Item("GaussianCubeDensityViewer1")->trigger();
    ASSERT_TRUE(ws().results.cube.ElDensReady) << ws().log.Text();
    EXPECT_EQ(ws().mol.MaxAtmNum, 3);
    Item("ElDensandElPot1")->trigger();
    auto* f25 = Window<TForm25>("Form25");
    ASSERT_NE(f25, nullptr);
    EXPECT_EQ(f25->Edit1->text(), "0.1");
    f25->Button1->click();
    EXPECT_TRUE(ws().globals.IsoDensShown);
    EXPECT_GT(ws().globals.NumIsoDensPoint, 0);

    const std::string base = test::TempDir() + "/gnuplot";
    const bool gnuplot = UseGnuplotIn(base);
    Item("CrossSectionController1")->trigger();
    auto* f33 = Window<TForm33>("Form33");
    ASSERT_NE(f33, nullptr);
    if (gnuplot) {
        f33->Button1->click();
        EXPECT_TRUE(ws().log.Contains("GNUPLOT : Done")) << ws().log.Text();
        EXPECT_TRUE(FileExists(base + "/Vexel.ps"));
    }
    f33->Button3->click();
    f25->Button2->click();
    test::ProcessDeletes();

    ASSERT_TRUE(ForceDirectories(test::TempDir() + "/cubes"));
    const std::string potential = test::WriteTempFile("cubes/charges.cube", test::WritePlainCube(test::PlainCube{}, test::PointCharges));
    prompts.AnswerOpen(potential);
    ASSERT_TRUE(ItemEnabled("GaussianCubeElectrostaticPotViewer1"));
    Item("GaussianCubeElectrostaticPotViewer1")->trigger();
    ASSERT_TRUE(ws().results.cube.ElPotReady) << ws().log.Text();
    EXPECT_TRUE(FileExists(test::TempDir() + "/cubes/ElPotGrid.txt"));
    Item("ElDensandElPot1")->trigger();
    f25 = Window<TForm25>("Form25");
    ASSERT_NE(f25, nullptr);
    EXPECT_FALSE(f25->RadioButton1->isEnabled());
    EXPECT_TRUE(f25->RadioButton2->isChecked());
    f25->Button1->click();
    EXPECT_GT(ws().globals.NumIsoPotPosPoint, 0);
    EXPECT_GT(ws().globals.NumIsoPotNegPoint, 0);
    f25->Button2->click();
    test::ProcessDeletes();
}

// The slab cuts the grid the cube viewer showed last: psi4's orbitals 5 and 6 of water loaded
// from the menu, orbital 6 calculated in the viewer, the controller opened from the menu, and
// the contour data holding orbital 6 on the grid plane next to z = 0; once the viewer is closed
// and psi4's density is loaded, the same slab holds the density there.
TEST_F(DensityViewerWindows, TheSlabCutsTheOrbitalTheCubeViewerCalculatedThenTheDensity) {
    VEXEL_REQUIRE_REAL_OUTPUT(orbitals, "psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(density, "psi4-1.3.2/water-density.gaussian-layout.cube");
    prompts.AnswerOpen(orbitals);
    Item("GaussianCubeMOViewer1")->trigger();
    ASSERT_EQ(ws().results.cube.CubeMOList, (std::vector<int>{5, 6})) << ws().log.Text();
    // The values of both orbitals as the file gives them, before anything else is loaded.
    const CubeGrid cube = ws().results.cube;
    const GridFrame grid = cube.OrbitalFrame;
    ASSERT_EQ(grid.nx, 21);
    ASSERT_EQ(grid.nz, 25);
    Item("CUBEMOViewer1")->trigger();
    auto* viewer = Window<TForm31>("Form31");
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(ChooseListItem(viewer->ComboBox1, "6"));
    viewer->Button1->click();
    ASSERT_TRUE(ws().session.MOLobesReady);
    ASSERT_TRUE(ItemEnabled("CrossSectionController1"));

    const std::string base = test::TempDir() + "/plots";
    UseStandInGnuplotIn(base);
    Item("CrossSectionController1")->trigger();
    auto* f33 = Window<TForm33>("Form33");
    ASSERT_NE(f33, nullptr);
    ASSERT_TRUE(f33->Button1->isEnabled());
    // The whole x-y extent of the grid, and 0.05 Angstrom either side of the plane z = 0: of the
    // planes 0.3 bohr apart only k = 13 (z = -0.0339 bohr) lies inside.
    EXPECT_EQ(f33->Edit7->text(), "2.5");
    f33->ScrollBar8->setValue(5);
    const int k = 13;
    ASSERT_LT(std::fabs(grid.Z(k)), 0.05);
    ASSERT_GT(std::fabs(grid.Z(k - 1)), 0.05);
    ASSERT_GT(std::fabs(grid.Z(k + 1)), 0.05);

    // Each line of the contour data: the point's x and y (the slab unturned at the origin) and
    // its value, which must be the value at (i, j, k) of the orbital at list position `m`, or the
    // density when m is -1.
    const auto cutValues = [&](int m, const std::vector<double>& densityGrid) {
        f33->Button1->click();
        TStringList lines;
        EXPECT_TRUE(lines.TryLoadFromFile(base + "/Vexel.dat")) << ws().log.Text();
        EXPECT_EQ(lines.Count(), grid.nx * grid.ny) << ws().log.Text();
        int differFromOrbital5 = 0;
        for (const std::string& l : lines) {
            const double u = StrToFloat(Copy(l, 1, 15)), v = StrToFloat(Copy(l, 18, 15)),
                         value = StrToFloat(Copy(l, 35, 15));
            const int i = static_cast<int>(std::lround((u / grid.Scale - grid.OriginX) / grid.StepX));
            const int j = static_cast<int>(std::lround((v / grid.Scale - grid.OriginY) / grid.StepY));
            EXPECT_NEAR(u, grid.X(i), 1e-6) << l;
            EXPECT_NEAR(v, grid.Y(j), 1e-6) << l;
            const double expected =
                m < 0 ? densityGrid[CubeIndex(ws().results.cube, i, j, k)] : cube.CubeValues[CubeValueIndex(cube, i, j, k, m)];
            EXPECT_NEAR(value, expected, 1e-6) << l;
            if (std::fabs(value - cube.CubeValues[CubeValueIndex(cube, i, j, k, 0)]) > 1e-4) ++differFromOrbital5;
        }
        return differFromOrbital5;
    };
    EXPECT_GT(cutValues(1, {}), 100);

    // Closed, the viewer's orbital is no longer what the main view shows: with no density there
    // is nothing to cut, and nothing is written.
    viewer->Button2->click();
    test::ProcessDeletes();
    ASSERT_FALSE(ws().session.MOLobesReady);
    std::filesystem::remove(base + "/Vexel.dat");
    const size_t messages = prompts.Messages().size();
    f33->Button1->click();
    EXPECT_EQ(prompts.Messages().size(), messages + 1);
    EXPECT_FALSE(FileExists(base + "/Vexel.dat"));
    // psi4's density of the same water on the same grid.
    prompts.AnswerOpen(density);
    Item("GaussianCubeDensityViewer1")->trigger();
    ASSERT_TRUE(ws().results.cube.ElDensReady) << ws().log.Text();
    ASSERT_EQ(Window<TForm33>("Form33"), f33);
    EXPECT_GT(cutValues(-1, ws().results.cube.DisplayDensityGrid), 100);
    f33->Button3->click();
    test::ProcessDeletes();
}

}  // namespace
}  // namespace vexel
