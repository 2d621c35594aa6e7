#include <QScrollBar>

#include "edit/ui/BoxDrawer.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

class BoxDrawerView : public gltest::MainViewFixture {};

TEST_F(BoxDrawerView, BoxEdgesAppearWhileTheWindowIsOpen) {
    // A box of edge 2 around the origin, in front of the eye; no atoms.
    ws.globals.BoxSizeX = ws.globals.BoxSizeY = ws.globals.BoxSizeZ = 2;
    const TPoint3 edgeMiddles[3] = {{0, -1, 1}, {1, 0, 1}, {-1, 1, 0}};  // edges 1-2, 4-1 and 3-7
    {
        const QImage before = Grab();
        for (const TPoint3& p : edgeMiddles) EXPECT_FALSE(gltest::AnyNear(before, Project(p.x, p.y, p.z), 255, 0, 0));
    }
    auto* w = new TForm165(ToolWindowContext{ws, {}, {}});
    w->show();
    const QImage open = Grab();
    for (const TPoint3& p : edgeMiddles)
        EXPECT_TRUE(gltest::AnyNear(open, Project(p.x, p.y, p.z), 255, 0, 0)) << p.x << "," << p.y << "," << p.z;
    // The bars move the drawn box: the centre 0.5 to the right.
    w->ScrollBar1->setValue(5);
    const QImage moved = Grab();
    EXPECT_TRUE(gltest::AnyNear(moved, Project(1.5, 0, 1), 255, 0, 0));
    w->close();  // deletes itself
    const QImage closed = Grab();
    EXPECT_FALSE(gltest::AnyNear(closed, Project(1.5, 0, 1), 255, 0, 0));
}

}  // namespace
}  // namespace vexel
