/*
 * Drives the angle and length panel through the main window, with a four-atom chain loaded from a
 * temporary file. Each editing test picks a menu command, feeds atom clicks to the workspace, then
 * sets a scroll bar and measures the molecule itself as well as the panel's text. The command has
 * to come before the clicks, since it decides which bar they enable. Closing the panel keeps the
 * change and leaves an undo entry, while Button2 takes it back and leaves none.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "edit/EditGeometry.h"
#include "edit/Measuring.h"
#include "edit/ui/AnglePanelWindow.h"
#include "platform/Format.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// C1-C2-C3-C4 with a bend at each inner atom, so that a turn about C2-C3 moves C4.
std::string Chain() {
    std::string text;
    const double xyz[4][3] = {{-0.5, 1.4, 0}, {0, 0, 0}, {1.5, 0, 0}, {2.0, 0.4, 1.3}};
    // Atom serials start at 1, so they match the CONECT records below and the atom numbers the
    // tests click.
    for (int k = 0; k < 4; ++k)
        text += Format("HETATM%5d  C%d  BUT A   1    %8.3f%8.3f%8.3f  1.00  0.00\n", k + 1, k + 1, xyz[k][0],
                       xyz[k][1], xyz[k][2]);
    text += "CONECT    1    2\nCONECT    2    1    3\nCONECT    3    2    4\nCONECT    4    3\nEND\n";
    return text;
}

class AnglePanelWindow : public test::StartedMainWindow {
protected:
    void SetUp() override {
        test::StartedMainWindow::SetUp();
        form->CommandLineWakeUp(test::WriteTempFile("chain.pdb", Chain()));
        // The tests address atoms 1 to 4 directly, so a failed load has to stop here.
        ASSERT_EQ(ws().mol.MaxAtmNum, 4);
        panel = form->findChild<TForm17*>("Form17");
        ASSERT_NE(panel, nullptr);
    }
    // Clicks on the view that pick the given atoms.
    void ClickAtoms(std::initializer_list<int> atoms) {
        // Each pick is faked by replacing the hit test with one that returns the wanted atom. The
        // lambda captures the number by value because it stays installed after the loop ends.
        for (int a : atoms) {
            ws().GetSelectBufferHit = [a] { return a; };
            ws().FormClick();
        }
    }
    // In degrees, read afresh from the current model positions. The chain starts about 73 degrees
    // from planar, so a turn of 30 does not cross 180, where a signed angle would wrap.
    double Dihedral() const {
        const Molecule& m = form->workspace().mol;
        return SignedDihedralRadians(ModelPosition(m, 1), ModelPosition(m, 2), ModelPosition(m, 3),
                                     ModelPosition(m, 4)) * 180 / 3.141592653589793;
    }
    TForm17* panel = nullptr;
};

TEST_F(AnglePanelWindow, IsMadeHiddenAtStartUpAndStaysOnTopWithAFixedBorder) {
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle().toStdString(), "Angle / Length Modification Panel");
    EXPECT_TRUE(panel->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(panel->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(panel->ScrollBar1->isEnabled());
    EXPECT_EQ(panel->ScrollBar1->minimum(), -180);
    EXPECT_EQ(panel->ScrollBar1->maximum(), 180);
    EXPECT_EQ(panel->ScrollBar2->minimum(), -100);
    EXPECT_EQ(panel->ScrollBar2->maximum(), 100);
    EXPECT_EQ(panel->ScrollBar1->pageStep(), 10);
    EXPECT_EQ(panel->Edit1->text().toStdString(), "0");
    EXPECT_EQ(panel->CheckBox1->text().toStdString(), "Fine adjustment");
    for (const char* item : {"MoveGroupAlongBond1", "MoveGroupwithAngleChange1", "RotateGroupAroundBond1",
                             "ModifyBondLength1", "ModifyBondAngle1", "ModifyDihedralAngle"})
        EXPECT_TRUE(form->HasCommand(item)) << item;
}

TEST_F(AnglePanelWindow, ClicksSetUpTheBarMovesTheGroupAndTheCloseBoxKeepsIt) {
    const double start = Dihedral();
    form->ItemClicked("RotateGroupAroundBond1");
    ASSERT_TRUE(ws().menu.RotateGroupAroundBond1.Checked);
    ClickAtoms({2, 3});
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->ScrollBar1->isEnabled());
    EXPECT_FALSE(panel->ScrollBar2->isEnabled());
    EXPECT_EQ(panel->Edit1->text().toStdString(), "0.0");

    panel->ScrollBar1->setValue(30);
    EXPECT_NEAR(Dihedral(), start + 30, 1e-9);
    EXPECT_EQ(panel->Edit1->text().toStdString(), "30");
    EXPECT_EQ(panel->Edit3->text().toStdString(), " ------");

    panel->close();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_NEAR(Dihedral(), start + 30, 1e-9);
    ASSERT_TRUE(Item("Undo1")->isEnabled());
    EXPECT_EQ(Item("Undo1")->text().toStdString(), "Undo -- Rotate Group Around Bond");

    form->ItemClicked("Undo1");
    // The tolerance is far wider than the 1e-9 used for the move: undo has to restore the angle
    // only to within 0.05 degrees.
    EXPECT_NEAR(Dihedral(), start, 0.05);
}

TEST_F(AnglePanelWindow, CancelMovesTheGroupBackAndFineAdjustmentScalesTheSteps) {
    // A reference, not a copy, so the later lengths see the moved atoms.
    const Molecule& m = ws().mol;
    const double d = Length(ModelPosition(m, 4) - ModelPosition(m, 3));
    form->ItemClicked("ModifyBondLength1");
    ClickAtoms({3, 4});
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->ScrollBar2->isEnabled());
    panel->CheckBox1->setChecked(true);
    panel->ScrollBar2->setValue(10);
    // With fine adjustment on, 10 steps of the bar lengthen the bond by 0.001, which is 0.0001 a
    // step.
    EXPECT_NEAR(Length(ModelPosition(m, 4) - ModelPosition(m, 3)), d + 0.001, 1e-12);
    EXPECT_EQ(panel->Edit2->text().toStdString(), "0.001");
    panel->Button2->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_NEAR(Length(ModelPosition(m, 4) - ModelPosition(m, 3)), d, 1e-12);
    EXPECT_FALSE(Item("Undo1")->isEnabled());
}

}  // namespace
}  // namespace vexel
