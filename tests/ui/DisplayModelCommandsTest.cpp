/*
 * Clicks display-model items of a started main window and checks what they leave in the molecule
 * flags, in `ws().menu` and `ws().menuItems`, in an open graphics quality dialog and in the
 * positioning window's callback. Clicks go through the form by item name; a test that writes
 * `ws().menu` itself calls `MenuChanged()` before the next click, so that the form takes the new
 * value in.
 */
#include <QScrollBar>

#include <gtest/gtest.h>

#include <optional>

#include "app/ui/DisplaySettingDialog.h"
#include "app/ui/GraphicsQualityDialog.h"
#include "app/ui/MainForm.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class DisplayModelCommands : public test::StartedMainWindow {};

// The command's changes reach the mirrors too, so a later step that pulls the mirrors back
// into the items keeps them.
TEST_F(DisplayModelCommands, MenuClickSetsTheModelAndTheChangesSurviveTheNextStep) {
    // Switched on first, so that finding it off after CPK1 is the command's own doing.
    ws().menu.AtomProperties1.Enabled = true;
    form->MenuChanged();
    form->ItemClicked("CPK1");
    EXPECT_TRUE(ws().mol.CPKMode);
    EXPECT_FALSE(ws().mol.BallAndStickMode);
    EXPECT_TRUE(ws().menu.CPK1.Checked);
    EXPECT_FALSE(ws().menu.BallAndStick1.Checked);
    EXPECT_FALSE(ws().menu.AtomProperties1.Enabled);
    // The step itself does nothing; it only gives the menu synchronisation a chance to undo what
    // the command set.
    form->RunStep([] {});
    EXPECT_FALSE(ws().menuItems["AtomProperties1"].Enabled);
    form->ItemClicked("Wire1");
    form->ItemClicked("Stick1");
    form->RunStep([] {});
    EXPECT_TRUE(ws().mol.StickMode);
    EXPECT_FALSE(ws().menuItems["Wire1"].Checked);
    EXPECT_FALSE(ws().menuItems["CPK1"].Checked);
    EXPECT_TRUE(ws().menuItems["BondProperties1"].Enabled);
}

TEST_F(DisplayModelCommands, OpenGraphicsQualityDialogFollowsTheModel) {
    form->ItemClicked("GraphicsQuality21");
    auto* d = DisplaySettingDialog::OpenInstance<TForm11>(form.get(), "Form11");
    ASSERT_NE(d, nullptr);
    form->ItemClicked("CPK1");
    EXPECT_TRUE(d->ScrollBar2->isEnabled());
    EXPECT_FALSE(d->ScrollBar1->isEnabled());
    // Neither bar is active for this model, so Stick1 below has to switch ScrollBar1 on again.
    form->ItemClicked("RainbowWire1");
    EXPECT_FALSE(d->ScrollBar1->isEnabled());
    EXPECT_FALSE(d->ScrollBar2->isEnabled());
    form->ItemClicked("Stick1");
    EXPECT_TRUE(d->ScrollBar1->isEnabled());
}

TEST_F(DisplayModelCommands, DifferentColoursReachThePositioningWindowOnlyWhileItIsOpen) {
    // An optional tells "not called" from "called with false", and false is the value expected at
    // the end.
    std::optional<bool> box;
    ws().session.SetForm18CheckBox3 = [&](bool on) { box = on; };
    form->ItemClicked("DifferentColorforEachMolecule1");
    EXPECT_TRUE(ws().menuItems["DifferentColorforEachMolecule1"].Checked);
    EXPECT_FALSE(box.has_value());
    ws().menu.AdjustRelativeDistance1.Enabled = false;  // the window is open
    form->MenuChanged();
    // The first click checked the item, so this one unchecks it and has to pass false.
    form->ItemClicked("DifferentColorforEachMolecule1");
    ASSERT_TRUE(box.has_value());
    EXPECT_FALSE(*box);
    EXPECT_FALSE(ws().menuItems["DifferentColorforEachMolecule1"].Checked);
}

}  // namespace
}  // namespace vexel
