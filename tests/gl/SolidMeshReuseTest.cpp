// The meshes of the solids are reused while only the view turns, and rebuilt on any change of the
// model, so a frame never shows a stale model.
#include <gtest/gtest.h>

#include "app/ui/GlPrimitives.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

using namespace gltest;

TEST_F(MainViewFixture, TurningReusesTheMeshAndAnEditRebuildsIt) {
    FillAtoms(ws.mol, {{0, 0, 0}, {1.5, 0, 0}}, {&kRed, &kBlue});
    const GlPrimitives& prim = panel->View()->Primitives();
    Grab();
    const auto builds = prim.SolidMeshBuilds();
    ASSERT_GE(builds, 1u);
    SetOrientation(ws.viewState, TQuaternion{0.9659258262890683, 0, 0.25881904510252074, 0});
    QImage img = Grab();
    EXPECT_EQ(prim.SolidMeshBuilds(), builds);
    EXPECT_TRUE(AnyNear(img, Project(1.5, 0, 0), 0, 0, 255) || qBlue(img.pixel(Project(1.5, 0, 0))) > 150);

    // The blue atom moves and turns red: the next frame shows both changes.
    ws.mol.AtomY[1] = 1.2;
    ws.mol.AtomColor[1] = &kRed;
    img = Grab();
    EXPECT_EQ(prim.SolidMeshBuilds(), builds + 1);
    EXPECT_GT(qRed(img.pixel(Project(1.5, 1.2, 0))), 200);
    EXPECT_LT(qRed(img.pixel(Project(1.5, 0, 0))), 100);  // background where it was
}

}  // namespace
}  // namespace vexel
