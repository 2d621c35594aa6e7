// The "ElDens & ElPot Viewer" and the "Cross Section Controller" from the menu: a density cube
// loaded, its isosurface shown, the slab laid, moved, turned and exported through GNUPLOT, and
// both windows closed back to ball and stick; psi4's water density and a potential cube through
// the same road.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "results/ui/CrossSectionWindow.h"
#include "results/ui/ElDensViewerWindow.h"
#include "tests/results/CubeFixtures.h"
#include "tests/support/TestData.h"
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
    // A load while the viewer is open keeps its item disabled and refreshes its choices.
    LoadDensity();
    EXPECT_FALSE(ItemEnabled("ElDensandElPot1"));
    EXPECT_TRUE(f25->RadioButton1->isChecked());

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

// GNUPLOT is waited for with the windows usable; the controller refuses to close meanwhile.
TEST_F(DensityViewerWindows, TheControllerStaysWhileGnuplotRuns) {
    LoadDensity();
    ws().menuItems["CrossSectionController1"].Enabled = true;
    form->MenuChanged();
    const std::string base = test::TempDir() + "/standin";
    std::filesystem::create_directories(base);
    // A stand-in that takes a moment and leaves the picture GNUPLOT would.
    test::WriteTempFile(base + "/gnuplot", "#!/bin/bash\nsleep 0.3\necho '%!PS-Adobe-2.0' > Vexel.ps\n");
    std::filesystem::permissions(base + "/gnuplot", std::filesystem::perms::owner_all);
    ws().settings.GnuplotBase = base;
    ws().settings.GnuplotExeName = "gnuplot";
    Item("CrossSectionController1")->trigger();
    auto* f33 = Window<TForm33>("Form33");
    ASSERT_NE(f33, nullptr);
    f33->ScrollBar8->setValue(20);
    f33->setAttribute(Qt::WA_DeleteOnClose, false);
    bool closedDuringRun = false;
    QTimer::singleShot(0, f33, [f33, &closedDuringRun] {
        closedDuringRun = !f33->close() || f33->Running();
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

}  // namespace
}  // namespace vexel
