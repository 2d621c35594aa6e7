// Atoms that all sit at one point (a converter that lost the coordinates and wrote zeros), opened
// from the command line: the main view shows what the three distinct balls among them show, hands
// the renderer no more triangles than for those three, however many copies there are, and a
// click at the centre picks the atom it picks among the three.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "app/ui/GlPrimitives.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "platform/Format.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// n HETATM records at the origin, carbon, oxygen and hydrogen in turn.
std::string AtomsAtOnePoint(const std::string& name, int n) {
    std::string text;
    for (int k = 0; k < n; ++k) {
        const char* symbol = k % 3 == 2 ? "H" : k % 3 == 1 ? "O" : "C";
        text += Format("HETATM%5d %-4s LIG A   1    %8.3f%8.3f%8.3f  1.00  0.00\n", k + 1, Format("%2s", symbol), 0.0,
                       0.0, 0.0);
    }
    return test::WriteTempFile(name, text + "END\n");
}

class CoincidentAtomsView : public test::MainWindowFixture {
protected:
    struct Frame {
        QImage picture;
        size_t triangles = 0;
        int atoms = 0;
        int picked = 0;
    };
    Frame Open(const std::string& path) {
        form->CommandLineWakeUp(path);
        test::PumpEvents();
        MainGLView* view = form->View->View();
        Frame f;
        f.picture = view->grabFramebuffer();
        f.triangles = view->Primitives().SolidTrianglesDrawn();
        f.atoms = ws().mol.MaxAtmNum;
        // A click at the centre picks the first atom of the largest ball, as among the three.
        ws().viewState.MousePosX = view->width() / 2;
        ws().viewState.MousePosY = view->height() / 2;
        ws().viewState.PickPass = true;
        ws().viewState.FPPickAtoms = true;
        f.picked = view->GetSelectBufferHit();
        ws().viewState.PickPass = false;
        ws().viewState.FPPickAtoms = false;
        return f;
    }
};

TEST_F(CoincidentAtomsView, ThousandsOfCopiesDrawAsTheDistinctBallsDo) {
    Start();
    form->resize(700, 600);
    form->show();
    test::PumpEvents();
    const Frame three = Open(AtomsAtOnePoint("three.pdb", 3));
    const Frame many = Open(AtomsAtOnePoint("many.pdb", 3000));
    ASSERT_EQ(three.atoms, 3);
    ASSERT_EQ(many.atoms, 3000);
    EXPECT_EQ(ws().session.EyeZdiff, 0);  // the view fits the model as for the three
    ASSERT_GT(three.triangles, 0u);
    EXPECT_EQ(many.triangles, three.triangles);
    EXPECT_GE(three.picked, 1);
    EXPECT_EQ(many.picked, three.picked);
    ASSERT_EQ(many.picture.size(), three.picture.size());
    const int w = three.picture.width(), h = three.picture.height();
    int ballPixels = 0;
    const QRgb background = three.picture.pixel(2, 2);
    for (const QPoint p : {QPoint(w / 2, h / 2), QPoint(w / 2 + 20, h / 2 - 15), QPoint(w / 2 - 40, h / 2 + 30),
                           QPoint(w / 2, h / 2 + 90), QPoint(w / 4, h / 4), QPoint(2, 2)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_TRUE(gltest::NearColour(many.picture.pixel(p), qRed(three.picture.pixel(p)),
                                       qGreen(three.picture.pixel(p)), qBlue(three.picture.pixel(p)), 2));
        ballPixels += three.picture.pixel(p) != background;
    }
    EXPECT_GE(ballPixels, 2);  // the places look at the balls, not only at the background
}

}  // namespace
}  // namespace vexel
