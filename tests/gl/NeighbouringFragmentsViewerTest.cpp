// The neighbouring-fragment viewer draws the reference red at its centre and the chosen
// neighbour yellow, turns on its own, hides on a close request and goes with the finder.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "fmo/ui/NeighbouringFragmentsWindows.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

const RGBA kGrey{0.5f, 0.5f, 0.5f, 1};

class NeighbouringFragmentsViewer : public ::testing::Test {
protected:
    void SetUp() override {
        gltest::App();
        ws.prompts = &prompts;
        // The reference far from the origin, a neighbour 2.8 Angstrom to its right, a third
        // fragment out of reach.
        gltest::FillAtoms(ws.mol, {{20, 20, 20}, {22.8, 20, 20}, {40, 20, 20}}, {&kGrey, &kGrey, &kGrey});
        ws.mol.FMO_Frag = {{1}, {2}, {3}};
        ws.session.NumFrag = 3;
        owner = std::make_unique<QWidget>();
        finder = OpenNeighbouringFragments(ws, {}, owner.get());
        ASSERT_NE(finder, nullptr);
    }
    QImage Grab() {
        TForm138* v = finder->Form138();
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        return v->View->grabFramebuffer();
    }
    void Click(const char* name) {
        QPushButton* b = finder->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    // Lit spheres: the hue, not the exact shade (the highlight whitens the middle).
    static bool Red(QRgb p) { return qRed(p) > 150 && qGreen(p) < qRed(p) - 80 && qBlue(p) < qRed(p) - 80; }
    static bool Yellow(QRgb p) {
        return qRed(p) > 120 && qGreen(p) > 120 && qBlue(p) < std::min(qRed(p), qGreen(p)) - 60;
    }

    Workspace ws;
    ScriptedPrompts prompts;
    std::unique_ptr<QWidget> owner;
    TForm137* finder = nullptr;
};

TEST_F(NeighbouringFragmentsViewer, ReferenceRedAtTheCentreNeighbourYellowBesideIt) {
    EXPECT_FALSE(ws.menu.FindNeighboringFragments1.Enabled);
    Click("Button1");
    EXPECT_EQ(finder->Grid->rowCount(), 1);
    EXPECT_EQ(finder->Grid->data(finder->Grid->index(0, 4), Qt::DisplayRole).toString(), "2.8");
    Click("Button2");
    TForm138* v = finder->Form138();
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(finder->findChild<QPushButton*>("Button2")->text(), "Close Viewer");
    v->resize(447, 412);
    v->ScrollBar1->setValue(10);  // the eye 15 Angstrom away
    const QImage img = Grab();
    const int cx = img.width() / 2, cy = img.height() / 2;
    EXPECT_TRUE(Red(img.pixel(cx, cy))) << std::hex << img.pixel(cx, cy);
    bool yellowRight = false;
    for (int x = cx + 10; x < img.width(); ++x) yellowRight = yellowRight || Yellow(img.pixel(x, cy));
    EXPECT_TRUE(yellowRight);
    EXPECT_TRUE(gltest::NearColour(img.pixel(5, 5), 0, 97, 171, 3)) << std::hex << img.pixel(5, 5);
    EXPECT_TRUE(gltest::NearColour(img.pixel(cx, 5), 0, 97, 171, 3));

    // A drag turns this viewer alone: the neighbour leaves the row, the main view keeps its turn.
    const TQuaternion main = ws.viewState.RotationQuaternion;
    const unsigned long long builds = v->prim.SolidMeshBuilds();
    v->FormMouseMove(false, false, false, 100, 100);
    v->FormMouseMove(true, false, false, 160, 100);  // 120 degrees about y
    EXPECT_NE(v->state.NFViewQuaternion.w, 1.0);
    EXPECT_EQ(ws.viewState.RotationQuaternion.w, main.w);
    EXPECT_EQ(ws.viewState.RotationQuaternion.x, main.x);
    const QImage turned = Grab();
    EXPECT_EQ(v->prim.SolidMeshBuilds(), builds);  // a turn keeps the meshes
    EXPECT_TRUE(Red(turned.pixel(cx, cy)));
    bool stillRight = false;
    for (int x = cx + 10; x < turned.width(); ++x) stillRight = stillRight || Yellow(turned.pixel(x, cy));
    EXPECT_FALSE(stillRight);
}

TEST_F(NeighbouringFragmentsViewer, CloseRequestHidesTheViewerAndTheFinderTakesItAlong) {
    Click("Button1");
    Click("Button2");
    TForm138* v = finder->Form138();
    v->close();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(finder->findChild<QPushButton*>("Button2")->text(), "Open Viewer");
    Click("Button2");
    EXPECT_TRUE(v->isVisible());
    QPointer<TForm138> viewer(v);
    QPointer<TForm137> window(finder);
    finder->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(ws.menu.FindNeighboringFragments1.Enabled);
}

TEST_F(NeighbouringFragmentsViewer, NoFragmentRefusesToOpen) {
    ws.session.NumFrag = 0;
    EXPECT_EQ(OpenNeighbouringFragments(ws, {}, owner.get()), nullptr);
    EXPECT_EQ(prompts.Messages().back(), "No FMO fragment");
}

}  // namespace
}  // namespace vexel
