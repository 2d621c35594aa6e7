// A density read from a GAMESS punch file's $CUBE group, through the real menu command, shown
// as its isosurface points in the stick-with-surface model of the main window's view.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "app/IsoSurfaceExtraction.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/results/CubeFixtures.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using namespace gltest;

class DensityIsosurface : public test::StartedMainWindow {};

TEST_F(DensityIsosurface, PunchDensityShowsItsShellInTheStickWithSurfaceModel) {
    // Water with a 5 x 5 x 5 density grid whose values rise along x, then y, then z.
    const std::string punch = test::WriteTempFile(
        "water-density.dat", " $DATA\n water\n $END\n" +
                                 test::TitledCubeGroup("ELECTRON DENSITY", 5, 5, 5, test::CubeWater()));
    form->resize(700, 600);
    form->show();
    test::PumpEvents();
    prompts.AnswerOpen(punch);
    form->ItemClicked("LoadNewGAMESSPunchpunforElDensElPot1");
    Workspace& w = ws();
    ASSERT_TRUE(w.results.cube.ElDensReady) << w.log.Text();
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    // What the viewer's "Calculate Isosurface and Show" does with its first values.
    ASSERT_TRUE(CalculateIsosurfaceAndShow(w, IsoSurfaceRequest{"0.1", "0.01", true}, true));
    const MainWindowGlobals& g = w.globals;
    ASSERT_EQ(g.NumIsoDensPoint, 5);  // values 0.10025 .. 0.10425 at i = 1, j = 0
    EXPECT_EQ(g.ElDensMeshCount, 3);  // every second point along z (0.32 Angstrom)
    w.globals.DotPointSize = 6;  // the size the density points take
    w.menu.SeeThrough1.Checked = true;
    form->repaint();
    test::PumpEvents();
    w.menu.SeeThrough1.Checked = false;
    MainGLView* view = form->View->View();
    view->update();
    test::PumpEvents();
    const QImage img = view->grabFramebuffer();
    if (const char* dir = std::getenv("VEXEL_SAVE_PNG")) img.save(QString(dir) + "/PunchDensityIsosurface.png");
    ASSERT_FALSE(img.isNull());
    int green = 0;
    for (int n = 0; n < g.NumIsoDensPoint; ++n) {
        double wx, wy, depth;
        ASSERT_TRUE(ProjectToWindow(view->CurrentProjection(), view->CurrentModelView(), view->width(),
                                    view->height(), g.IsoDensX[n], g.IsoDensY[n], g.IsoDensZ[n], wx, wy, depth));
        green += AnyNear(img, QPoint(int(std::floor(wx)), int(std::floor(wy))), 0, 255, 0);
    }
    EXPECT_EQ(green, g.NumIsoDensPoint);
}

}  // namespace
}  // namespace vexel
