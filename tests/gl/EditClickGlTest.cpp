// A click on an atom of the main view, as the user makes it (mouse moved there, pressed,
// released), through the view's selection pass into the click dispatcher.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "app/EditClicks.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

using namespace gltest;

class EditClickGl : public MainViewFixture {
protected:
    void SetUp() override {
        MainViewFixture::SetUp();
        InstallEditHooks(ws);
        // Connects the workspace's click hook to the dispatcher, so that a click on the view runs
        // the real edit code. The lambda uses this fixture's workspace and must not outlive it.
        ws.FormClick = [this] { FormClick(ws); };
        std::string text;
        const double x[3] = {-1.5, 0, 1.5};
        for (int k = 0; k < 3; ++k)
            text += Format("HETATM%5d  C   LIG A   1    %8.3f%8.3f%8.3f  1.00  0.00\n", k + 1, x[k], 0.0, 0.0);
        // Each bond is listed from both its ends, giving the chain 1-2-3 in which atoms 1 and 3
        // are not bonded.
        text += "CONECT    1    2\nCONECT    2    1    3\nCONECT    3    2\n";
        ws.mol.CurrentFileName = test::WriteTempFile("chain.pdb", text);
        ModelContext ctx = ws.Context();
        LoadPDB(ctx);
        ASSERT_EQ(ws.mol.MaxAtmNum, 3);
        Grab();  // the frame that fixes the projection
    }
    // Project needs a frame already drawn, which SetUp provides. sendEvent delivers each event
    // before it returns, so a test can check the result straight after the call.
    void ClickOn(double x, double y, double z) {
        const QPoint p = Project(x, y, z);
        MainGLView* v = panel->View();
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(v, &press);
        // Qt reports the buttons still held after the event, so a release names the left button as
        // its cause but has none in its state.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(v, &release);
    }
};

TEST_F(EditClickGl, ClicksOnTwoAtomsMeasureTheirDistance) {
    ws.menu.InteratomicDistance1.Checked = true;
    ClickOn(-1.5, 0, 0);
    ClickOn(1.5, 0, 0);
    // From x = -1.5 to x = 1.5 is 3.0. The entry is expected last in the log, after the second
    // click.
    EXPECT_EQ(ws.log.Entries().back(), "Interatomic Distance #1 - #3 = 3.0000000 Angstrom");
}

TEST_F(EditClickGl, ClickOnAnAtomDeletesIt) {
    ws.menu.DeleteAtom.Checked = true;
    ClickOn(1.5, 0, 0);
    EXPECT_EQ(ws.mol.MaxAtmNum, 2);
    EXPECT_EQ(ws.menu.Undo1.Caption, "Undo -- Delete Atom");
}

}  // namespace
}  // namespace vexel
