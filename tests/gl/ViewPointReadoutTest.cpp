/*
 * Checks that painting the main view carries state from the workspace into an open controller: the
 * orientation into its edit boxes on a rendered frame, and the session's zoom position into its
 * bar.
 */
#include <QLineEdit>

#include "edit/ui/ViewPointController.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

using ViewPointReadoutFrame = gltest::MainViewFixture;

TEST_F(ViewPointReadoutFrame, EveryFrameWritesTheOrientationWhileTheControllerIsOpen) {
    TForm84 controller(ViewPointControllerContext{ws, panel->ScrollBar1, panel->ScrollBar2, panel->ScrollBar3, {}, {}});
    ws.viewState.ViewControllerOpen = true;
    SetOrientation(ws.viewState, {0.6, 0.8, 0, 0});
    panel->View()->RenderNow();
    // With w = 0.6 and x = 0.8 the angle is 2·acos(0.6) = 1.8546 radians; the next two values are
    // ±2·0.6·0.8, the off-diagonal terms of that rotation's matrix.
    EXPECT_EQ(controller.Edit(5)->text().toStdString(), "1.8546");
    EXPECT_EQ(controller.Edit(10)->text().toStdString(), "0.9600");
    EXPECT_EQ(controller.Edit(21)->text().toStdString(), "-0.9600");
    // Once it counts as closed, frames leave its boxes alone.
    ws.viewState.ViewControllerOpen = false;
    // The identity has angle 0, so a box still reading 1.8546 shows that the frame did not write
    // it.
    SetOrientation(ws.viewState, {1, 0, 0, 0});
    panel->View()->RenderNow();
    EXPECT_EQ(controller.Edit(5)->text().toStdString(), "1.8546");
}

TEST_F(ViewPointReadoutFrame, ZoomSetByALoadMovesTheControllerBar) {
    TForm84 controller(ViewPointControllerContext{ws, panel->ScrollBar1, panel->ScrollBar2, panel->ScrollBar3, {}, {}});
    ws.viewState.ViewControllerOpen = true;
    ws.session.ScrollBar1Position = 42;  // as the fit to a loaded model sets it
    ws.session.EyeZdiff = 42;
    // Only session fields were set, so both bars can reach 42 only through this paint.
    panel->FormPaint();
    EXPECT_EQ(panel->ScrollBar1->value(), 42);
    EXPECT_EQ(controller.ScrollBar4->value(), 42);
    EXPECT_EQ(controller.Edit4->text().toStdString(), "42");
}

}  // namespace
}  // namespace vexel
