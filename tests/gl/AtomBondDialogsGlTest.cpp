// The Atom Properties and Bond Properties dialogs change the main view at once: pixels of an
// atom and of a bond while a bar moves and after "Cancel".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>

#include "app/AtomBondProperties.h"
#include "app/ui/AtomPropertiesDialog.h"
#include "app/ui/BondPropertiesDialog.h"
#include "app/ui/MainForm.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using gltest::FillAtoms;

// Both tests share this two-atom scene and read the same point three times: before the dialog
// opens, while its bars are changed, and after Button2, the Cancel button, is clicked.
class AtomBondDialogsGl : public test::StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        form->resize(500, 400);
        form->show();
        // A carbon and an oxygen 2 apart on the x axis, bonded, in their element colours.
        Workspace& ws = form->workspace();
        Molecule& m = ws.mol;
        AtomPropertyTable& t = ws.settings.AtomProp;
        // Entries 6 and 8 are the atomic numbers of carbon and oxygen. Colours go in as addresses
        // of the settings table's own entries.
        FillAtoms(m, {{-1, 0, 0}, {1, 0, 0}}, {&t[6].Color, &t[8].Color});
        m.AtomSymbol = {"C", "O"};
        m.AtomBallRadius = {t[6].Ball, t[8].Ball};
        m.AtomRadius = m.AtomBallRadius;
        m.AtomCPKRadius = {1.7, 1.52};
        m.ModelLoaded = true;
        m.BondCount = 1;
        // There is one bond, so each inner list has one entry: the bond runs from atom 1 to atom
        // 2, counted from 1. Its length of 2 matches the x positions -1 and 1.
        m.BondList = {{1}, {2}};
        m.BondAngles = {{90}, {0}};
        m.BondLength = {2};
        SetDialogItemEnabled(ws, "AtomProperties1", true);
        SetDialogItemEnabled(ws, "BondProperties1", true);
        form->MenuChanged();
        // Handles the pending show and resize events, so the view has its final size before the
        // first grab.
        test::PumpEvents();
    }
    // Renders a fresh frame on request, so a changed colour shows without waiting for a paint
    // event.
    QImage Grab() { return form->View->View()->grabFramebuffer(); }
    // Projects a model-space point with the view's current matrices and cuts the result to whole
    // pixels. It relies on image pixels matching widget units, since the projection uses the
    // widget's width and height.
    QRgb PixelAt(const QImage& img, double x, double y, double z) {
        MainGLView* v = form->View->View();
        double wx = 0, wy = 0, depth = 0;
        EXPECT_TRUE(ProjectToWindow(v->CurrentProjection(), v->CurrentModelView(), v->width(), v->height(), x, y,
                                    z, wx, wy, depth));
        return img.pixel(int(wx), int(wy));
    }
};

TEST_F(AtomBondDialogsGl, TheRedBarTurnsEveryCarbonRedAndCancelTurnsItBack) {
    // Below left of the centre, away from the highlight.
    const QRgb before = PixelAt(Grab(), -1.1, -0.1, 0);
    form->ItemClicked("AtomProperties1");
    TForm6* d = form->findChild<TForm6*>("Form6");
    ASSERT_NE(d, nullptr);
    // The element is chosen before the bars move, so that their values apply to carbon.
    d->ComboBox1->setCurrentText("C");
    d->ScrollBar1->setValue(100);
    d->ScrollBar2->setValue(0);
    d->ScrollBar3->setValue(0);
    const QRgb red = PixelAt(Grab(), -1.1, -0.1, 0);
    d->Button2->click();
    const QRgb after = PixelAt(Grab(), -1.1, -0.1, 0);
    // Carbon must start out more green than red; otherwise the red reading would not prove that
    // the bars had any effect.
    EXPECT_LT(qRed(before), 60);
    EXPECT_GT(qGreen(before), 60);
    EXPECT_GT(qRed(red), 150);
    EXPECT_LT(qGreen(red), 60);
    EXPECT_EQ(after, before);
}

TEST_F(AtomBondDialogsGl, TheBondColourBarsRecolourTheBondAtOnce) {
    const QRgb before = PixelAt(Grab(), 0, -0.05, 0.15);
    form->ItemClicked("BondProperties1");
    TForm7* d = form->findChild<TForm7*>("Form7");
    ASSERT_NE(d, nullptr);
    // Only green and blue drop to 0. Red keeps its starting value, so the grey-white bond turns
    // red.
    d->ScrollBar2->setValue(0);
    d->ScrollBar3->setValue(0);
    const QRgb red = PixelAt(Grab(), 0, -0.05, 0.15);
    d->Button2->click();
    const QRgb after = PixelAt(Grab(), 0, -0.05, 0.15);
    EXPECT_GT(qGreen(before), 150);  // grey-white 0.9
    EXPECT_GT(qRed(red), 150);
    EXPECT_LT(qGreen(red), 60);
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace vexel
