#include <QPushButton>
#include <QScrollBar>

#include "app/ui/OpenGLLightsDialog.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

using gltest::FillAtoms;
using gltest::kRed;
using gltest::MainViewFixture;

class LightsDialog : public MainViewFixture {
protected:
    TForm152* OpenDialog() {
        return TForm152::OpenGL1Click(DisplaySettingHost{ws, panel->View(), nullptr, nullptr}, nullptr);
    }
};

// Light 0 moved behind the molecule leaves its front lit by the ambient light only; "Cancel"
// puts light 0 back in front, in OpenGL as in the settings.
TEST_F(LightsDialog, LightBehindTheSphereDarkensItAndCancelRestoresIt) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    const QPoint centre = Project(0, 0, 0);
    const int litRed = qRed(Grab().pixel(centre));
    TForm152* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    d->ScrollBar[3]->setValue(-10);  // light 0's z
    const int behindRed = qRed(Grab().pixel(centre));
    d->Button1->click();
    const int restoredRed = qRed(Grab().pixel(centre));
    EXPECT_GT(litRed, 200);
    EXPECT_LT(behindRed, litRed - 60);
    EXPECT_NEAR(restoredRed, litRed, 3);
}

TEST_F(LightsDialog, DiffuseRedBarChangesTheLitColour) {
    FillAtoms(ws.mol, {{0, 0, 0}}, {&kRed});
    const QPoint side = Project(0.25, 0.2, 0);  // away from the highlight
    const int litRed = qRed(Grab().pixel(side));
    TForm152* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    d->ScrollBar[30]->setValue(3);  // light 0 diffuse red 0.3
    const int dimRed = qRed(Grab().pixel(side));
    d->close();
    EXPECT_EQ(ws.settings.L0Diffuse[0], 0.3f);
    EXPECT_LT(dimRed, litRed - 60);
}

}  // namespace
}  // namespace vexel
