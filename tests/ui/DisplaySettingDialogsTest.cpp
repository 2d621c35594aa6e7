/*
 * Opens the display-setting dialogs on a started main window, moves their controls from code and
 * checks the settings behind them. Opening a dialog copies the exact values and may round the live
 * ones to the bars' whole steps; from then on a bar movement goes straight into the settings.
 * Cancel puts the copies back, while apply and the close box leave the new values. A dialog's menu
 * item is disabled while it is open and enabled again as soon as it closes, but the widget stays a
 * child of the form until `ProcessDeletes()` has run, so tests that count dialogs or open one
 * again call that first.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/ui/BackgroundColorDialog.h"
#include "app/ui/GraphicsQualityDialog.h"
#include "app/ui/GraphicsQualityHook.h"
#include "app/ui/MainForm.h"
#include "app/ui/MousePickingSensitivityDialog.h"
#include "app/ui/OpenGLLightsDialog.h"
#include "app/ui/SpinningRateDialog.h"
#include "app/ui/SurfaceColourDialogs.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

// A main window on an empty program folder of the test's own; the dialogs open from its menu.
class DisplaySettingDialogs : public test::StartedMainWindow {
protected:
    Settings& s() { return form->workspace().settings; }

    // Opens a dialog by its menu item and returns it.
    template <class Dialog>
    Dialog* Open(const char* item, const char* objectName) {
        // The search is by type and name below the form and gives null if nothing opened. A closed
        // dialog that still awaits deletion could be found too, so run `ProcessDeletes()` before
        // opening the same one again.
        form->ItemClicked(item);
        return form->findChild<Dialog*>(objectName);
    }
    template <class Dialog>
    int Count(const char* objectName) {
        // Looks at direct children only, so that a widget of the same name deeper in the tree does
        // not add to the count.
        return int(form->findChildren<Dialog*>(objectName, Qt::FindDirectChildrenOnly).size());
    }
};

// Every dialog: one instance, its menu item disabled while it is open and enabled by the close box.
TEST_F(DisplaySettingDialogs, EachDialogOpensOnceAndItsItemFollowsIt) {
    // `launch` calls the dialog's own static opener, because its return value matters here: the
    // new dialog, or null while one is already open. A click through the form returns no dialog.
    struct Case {
        const char* item;
        const char* objectName;
        std::function<QWidget*()> launch;
    };
    // The launchers copy this raw pointer; the fixture's form outlives the loop, so it stays valid
    // for them.
    TMainForm* f = form.get();
    const Case cases[] = {
        {"Background1", "Form5", [f] { return TForm5::Background1Click(HostOf(*f), f); }},
        {"SpinningRate1", "Form10", [f] { return TForm10::SpinningRate1Click(HostOf(*f), f); }},
        {"GraphicsQuality21", "Form11", [f] { return TForm11::GraphicsQuality21Click(HostOf(*f), f); }},
        {"MousePickingSensitivity1", "Form151",
         [f] { return TForm151::MousePickingSensitivity1Click(HostOf(*f), f); }},
        {"OpenGL1", "Form152", [f] { return TForm152::OpenGL1Click(HostOf(*f), f); }},
        {"DotSurfaceProperties1", "Form15", [f] { return TForm15::DotSurfaceProperties1Click(HostOf(*f), f); }},
        {"MOProperties", "Form24", [f] { return TForm24::MOPropertiesClick(HostOf(*f), f); }},
        {"IsosurfaceProperties1", "Form26", [f] { return TForm26::IsosurfaceProperties1Click(HostOf(*f), f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QWidget* d = c.launch();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), c.objectName);
        EXPECT_FALSE(ItemEnabled(c.item));
        form->ItemClicked(c.item);  // a disabled item runs nothing
        EXPECT_EQ(c.launch(), nullptr);
        EXPECT_EQ(form->findChildren<QWidget*>(c.objectName, Qt::FindDirectChildrenOnly).size(), 1u);
        // The item must be enabled right after the close, before the deferred deletion. `d`
        // dangles once `ProcessDeletes()` has run, so the last check searches by name instead.
        d->close();
        EXPECT_TRUE(ItemEnabled(c.item));
        ProcessDeletes();
        EXPECT_EQ(form->findChildren<QWidget*>(c.objectName, Qt::FindDirectChildrenOnly).size(), 0u);
    }
}

// ---------------------------------------------------------------- Background Color

TEST_F(DisplaySettingDialogs, BackgroundShowsStartUpColourWithoutChangingIt) {
    auto* d = Open<TForm5>("Background1", "Form5");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Background Color");
    // The bars hold hundredths of a component: green 0.38 shows as 38 and blue 0.67 as 67, and the
    // edit boxes show the same whole numbers.
    EXPECT_EQ(d->ScrollBar1->value(), 0);
    EXPECT_EQ(d->ScrollBar2->value(), 38);
    EXPECT_EQ(d->ScrollBar3->value(), 67);
    EXPECT_EQ(d->Edit2->text(), "38");
    EXPECT_EQ(d->Edit3->text(), "67");
    // 0.67 already lies on a bar step, so opening must leave the very same double, hence the exact
    // comparison.
    EXPECT_EQ(s().BG_Blue, 0.67);
    EXPECT_FALSE(ItemEnabled("Background1"));
    // A second opening raises the open one.
    EXPECT_EQ(TForm5::Background1Click(HostOf(*form), form.get()), nullptr);
    EXPECT_EQ(Count<TForm5>("Form5"), 1);
}

TEST_F(DisplaySettingDialogs, BackgroundCancelRestoresTheExactOffGridColour) {
    // 0.123 falls between two bar steps: the bar takes 12 and the live value becomes 0.12. Only a
    // copy made before that rounding can bring 0.123 back.
    s().BG_Red = 0.123;
    auto* d = Open<TForm5>("Background1", "Form5");
    EXPECT_EQ(s().BG_Red, 0.12);  // the bar's step from the opening on
    d->ScrollBar1->setValue(25);
    EXPECT_EQ(s().BG_Red, 0.25);
    EXPECT_EQ(d->Edit1->text(), "25");
    d->Button2->click();
    EXPECT_EQ(s().BG_Red, 0.123);
    EXPECT_EQ(s().BG_Green, 0.38);
    EXPECT_TRUE(ItemEnabled("Background1"));
    ProcessDeletes();
    EXPECT_EQ(Count<TForm5>("Form5"), 0);
}

TEST_F(DisplaySettingDialogs, BackgroundPresetMovesTheBarsAndApplyKeepsIt) {
    auto* d = Open<TForm5>("Background1", "Form5");
    // This preset is 0, 0.38, 0.8. Red and green equal the start-up colour, so the blue bar's move
    // from 67 to 80 is what shows that the preset took effect.
    d->Panels[1]->click();
    EXPECT_EQ(s().BG_Red, 0);
    EXPECT_EQ(s().BG_Green, 0.38);
    EXPECT_EQ(s().BG_Blue, 0.8);
    EXPECT_EQ(d->ScrollBar3->value(), 80);
    EXPECT_EQ(d->Edit3->text(), "80");
    d->Button1->click();
    EXPECT_EQ(s().BG_Blue, 0.8);
    EXPECT_TRUE(ItemEnabled("Background1"));
}

TEST_F(DisplaySettingDialogs, CloseBoxKeepsTheValuesAndEnablesTheItem) {
    auto* d = Open<TForm5>("Background1", "Form5");
    d->ScrollBar2->setValue(90);
    // The close box acts like apply, not like cancel: the 0.9 from bar position 90 stays.
    d->close();
    EXPECT_EQ(s().BG_Green, 0.9);
    EXPECT_TRUE(ItemEnabled("Background1"));
    // The next opening is a new dialog with new copies.
    ProcessDeletes();
    auto* again = Open<TForm5>("Background1", "Form5");
    ASSERT_NE(again, nullptr);
    again->ScrollBar2->setValue(10);
    // Cancel goes back to the 0.9 found at this opening, not to the start-up 0.38, so the copies
    // belong to one opening only.
    again->Button2->click();
    EXPECT_EQ(s().BG_Green, 0.9);
}

// ---------------------------------------------------------------- Spinning Rate

TEST_F(DisplaySettingDialogs, SpinningRateCancelRestoresTheValueBeforeRounding) {
    // 0.125 is 12.5 bar steps, halfway between two positions. The bar takes the even one, 12, and
    // the live value becomes 0.12 until cancel restores 0.125.
    s().SpinRate = 0.125;
    auto* d = Open<TForm10>("SpinningRate1", "Form10");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ScrollBar1->value(), 12);
    EXPECT_EQ(d->Edit1->text(), "0.12");
    EXPECT_EQ(s().SpinRate, 0.12);
    EXPECT_FALSE(ItemEnabled("SpinningRate1"));
    d->ScrollBar1->setValue(250);
    EXPECT_EQ(s().SpinRate, 2.5);
    d->Button2->click();
    EXPECT_EQ(s().SpinRate, 0.125);
    EXPECT_TRUE(ItemEnabled("SpinningRate1"));
}

TEST_F(DisplaySettingDialogs, SpinningRateApplyKeepsTheBarsValue) {
    auto* d = Open<TForm10>("SpinningRate1", "Form10");
    EXPECT_EQ(d->ScrollBar1->value(), 30);
    // The text carries no padding zeros: position 30 gives "0.3", not "0.30".
    EXPECT_EQ(d->Edit1->text(), "0.3");
    d->ScrollBar1->setValue(500);
    d->Button1->click();
    EXPECT_EQ(s().SpinRate, 5);
    EXPECT_TRUE(ItemEnabled("SpinningRate1"));
}

// ---------------------------------------------------------------- Graphics Quality

TEST_F(DisplaySettingDialogs, GraphicsQualityMakesSlicesAndStacksOneNumberAndCancelRestoresBoth) {
    // Slices and stacks differ on purpose. The one bar can show only a single number, so opening
    // copies the 16 slices over the 8 stacks, and cancel has to bring back two different values.
    s().HdivBS = 16;
    s().VdivBS = 8;
    s().HdivCPK = 200;  // beyond the bar, untouched while the CPK bar is inactive
    auto* d = Open<TForm11>("GraphicsQuality21", "Form11");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(ItemEnabled("GraphicsQuality21"));
    EXPECT_TRUE(d->ScrollBar1->isEnabled());
    EXPECT_FALSE(d->ScrollBar2->isEnabled());
    EXPECT_EQ(s().VdivBS, 16);
    EXPECT_EQ(d->Edit1->text(), "16");
    EXPECT_EQ(d->Edit2->text(), "200");
    EXPECT_EQ(s().HdivCPK, 200);
    // The active bar writes four settings at once: both divisions of its own model and the sphere
    // pair.
    d->ScrollBar1->setValue(40);
    EXPECT_EQ(s().HdivBS, 40);
    EXPECT_EQ(s().VdivBS, 40);
    EXPECT_EQ(s().SphereSlices, 40);
    EXPECT_EQ(s().SphereStacks, 40);
    // Disabling a Qt scroll bar stops the user but not `setValue()`, which still emits its signal.
    // The dialog's handler therefore has to ignore the inactive bar by itself, or the 200 would
    // become 50.
    d->ScrollBar2->setValue(50);  // inactive: nothing changes
    EXPECT_EQ(s().HdivCPK, 200);
    d->Button2->click();
    EXPECT_EQ(s().HdivBS, 16);
    EXPECT_EQ(s().VdivBS, 8);
    EXPECT_EQ(s().HdivCPK, 200);
    // The sphere pair follows the restored divisions of the active model, 16 and 8.
    EXPECT_EQ(s().SphereSlices, 16);
    EXPECT_EQ(s().SphereStacks, 8);
    EXPECT_TRUE(ItemEnabled("GraphicsQuality21"));
}

TEST_F(DisplaySettingDialogs, GraphicsQualityFollowsTheDisplayModelCommands) {
    // The dialog chooses its active bar by the checked model item when it opens, so these flags
    // must be set before `Open`.
    ws().menu.CPK1.Checked = true;
    ws().menu.BallAndStick1.Checked = false;
    auto* d = Open<TForm11>("GraphicsQuality21", "Form11");
    EXPECT_FALSE(d->ScrollBar1->isEnabled());
    EXPECT_TRUE(d->ScrollBar2->isEnabled());
    d->ScrollBar2->setValue(20);
    EXPECT_EQ(s().HdivCPK, 20);
    EXPECT_EQ(s().SphereSlices, 20);
    // Reaches the open dialog through the form and switches its bars in place, without a new
    // opening.
    UpdateGraphicsQualityDialog(*form, GraphicsQualityControls::BallAndStick);
    EXPECT_TRUE(d->ScrollBar1->isEnabled());
    EXPECT_TRUE(d->Edit1->isEnabled());
    EXPECT_FALSE(d->ScrollBar2->isEnabled());
    EXPECT_FALSE(d->Edit2->isEnabled());
    UpdateGraphicsQualityDialog(*form, GraphicsQualityControls::None);
    // The casts give the list one element type, since bars and edit boxes are different classes.
    for (QWidget* w : {static_cast<QWidget*>(d->ScrollBar1), static_cast<QWidget*>(d->ScrollBar2),
                       static_cast<QWidget*>(d->Edit1), static_cast<QWidget*>(d->Edit2)})
        EXPECT_FALSE(w->isEnabled());
    // Apply must also work with both bars off, and keeps the 20 set while the CPK bar was active.
    d->Button1->click();
    EXPECT_EQ(s().HdivCPK, 20);
    EXPECT_EQ(s().VdivCPK, 20);
    // A closed dialog is not reached any more.
    UpdateGraphicsQualityDialog(*form, GraphicsQualityControls::CPK);
    // The call is made once while the closed dialog may still await deletion and once after it is
    // gone. Nothing is compared; both calls simply have to cope without an open dialog.
    ProcessDeletes();
    UpdateGraphicsQualityDialog(*form, GraphicsQualityControls::CPK);
}

TEST_F(DisplaySettingDialogs, GraphicsQualityAntialiasingStaysAfterCancel) {
    ws().globals.WireAntialiasing = false;
    auto* d = Open<TForm11>("GraphicsQuality21", "Form11");
    EXPECT_FALSE(d->CheckBox1->isChecked());
    // The check box writes the global at once and, unlike the division counts, is not among the
    // values that cancel restores.
    d->CheckBox1->setChecked(true);
    EXPECT_TRUE(ws().globals.WireAntialiasing);
    d->Button2->click();
    EXPECT_TRUE(ws().globals.WireAntialiasing);
}

// ---------------------------------------------------------------- Mouse Picking Sensitivity

TEST_F(DisplaySettingDialogs, MousePickingApplyWritesTheSizeToVexelIni) {
    auto* d = Open<TForm151>("MousePickingSensitivity1", "Form151");
    ASSERT_NE(d, nullptr);
    // This bar counts tenths: size 10 is position 100, and position 25 below gives 2.5.
    EXPECT_EQ(d->ScrollBar1->value(), 100);
    EXPECT_EQ(d->Edit1->text(), "10");
    EXPECT_FALSE(ItemEnabled("MousePickingSensitivity1"));
    d->ScrollBar1->setValue(25);
    EXPECT_EQ(s().MousePickSize, 2.5);
    EXPECT_EQ(d->Edit1->text(), "2.5");
    d->Button1->click();
    EXPECT_TRUE(ItemEnabled("MousePickingSensitivity1"));
    // Read through a separate `TIniFile` on the same path, not through the object the window
    // holds. The "?" default would show up if the key had not been written.
    TIniFile check(home + "Vexel.ini");
    EXPECT_EQ(check.ReadString("OpenGL", "MousePickSize", "?"), "2.5");
    EXPECT_EQ(check.ReadFloat("OpenGL", "MousePickSize", 0), 2.5);
}

TEST_F(DisplaySettingDialogs, MousePickingCancelRestoresExactlyAndWritesNothing) {
    // 3.14159 is 31.4 tenths, so the bar takes 31 and the live size becomes 3.1; cancel must
    // return all the digits.
    s().MousePickSize = 3.14159;
    auto* d = Open<TForm151>("MousePickingSensitivity1", "Form151");
    EXPECT_EQ(d->ScrollBar1->value(), 31);
    EXPECT_EQ(s().MousePickSize, 3.1);
    d->ScrollBar1->setValue(150);
    d->Button2->click();
    EXPECT_EQ(s().MousePickSize, 3.14159);
    EXPECT_TRUE(ItemEnabled("MousePickingSensitivity1"));
    TIniFile check(home + "Vexel.ini");
    // Getting the default back means that the key is absent, so neither the bar movement nor
    // cancel has saved anything.
    EXPECT_EQ(check.ReadString("OpenGL", "MousePickSize", "?"), "?");
}

TEST_F(DisplaySettingDialogs, MousePickingUnwritableFileKeepsTheDialogOpen) {
    // The Worksheet writes its place through the file it was given at start-up: keep that one
    // alive and put it back, whatever the test's outcome.
    struct RestoreIni {
        // `slot` refers to the workspace's pointer and `saved` takes over its object, which leaves
        // the slot null until the next statement fills it. The destructor moves the object back
        // even when an ASSERT returns from the test early.
        std::unique_ptr<TIniFile>& slot;
        std::unique_ptr<TIniFile> saved;
        ~RestoreIni() { slot = std::move(saved); }
    } restore{ws().ini.SettingsIni, std::move(ws().ini.SettingsIni)};
    // The folder does not exist, so saving has to fail when apply is clicked.
    ws().ini.SettingsIni = std::make_unique<TIniFile>(GetCurrentDir() + "/no/such/folder/Vexel.ini");
    // Start-up may already have left messages, so the test checks for exactly one more rather than
    // for a total.
    const size_t messagesBefore = prompts.Messages().size();
    auto* d = Open<TForm151>("MousePickingSensitivity1", "Form151");
    d->ScrollBar1->setValue(40);
    d->Button1->click();
    // Only the saving failed: the new size, 40 tenths, stays in force while the dialog remains
    // open with its item disabled.
    EXPECT_EQ(s().MousePickSize, 4);
    EXPECT_FALSE(d->IsClosed());
    EXPECT_FALSE(ItemEnabled("MousePickingSensitivity1"));
    ASSERT_EQ(prompts.Messages().size(), messagesBefore + 1);
    EXPECT_NE(prompts.Messages().back().find("Vexel.ini"), std::string::npos) << prompts.Messages().back();
    // The close box still works after the failed apply and enables the item again.
    d->close();
    EXPECT_TRUE(ItemEnabled("MousePickingSensitivity1"));
}

// ---------------------------------------------------------------- Surface colours

TEST_F(DisplaySettingDialogs, MolecularSurfaceBarsEditColourRadiusAndPointSize) {
    // 0.065 is 6.5 steps of the radius bar, which takes 6, so the live radius is 0.06 until
    // cancel.
    s().Dot_Ball = 0.065;
    auto* d = TForm15::DotSurfaceProperties1Click(HostOf(*form), form.get());
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(ItemEnabled("DotSurfaceProperties1"));
    EXPECT_EQ(d->ScrollBar1->value(), 100);
    EXPECT_EQ(d->ScrollBar3->value(), 0);
    EXPECT_EQ(d->ScrollBar4->value(), 6);
    EXPECT_EQ(s().Dot_Ball, 0.06);
    EXPECT_EQ(d->ScrollBar5->value(), 1);
    d->ScrollBar2->setValue(40);
    d->ScrollBar4->setValue(20);
    d->ScrollBar5->setValue(4);
    // Colour components are floats and the radius is a double, hence 0.4f beside 0.2. Position 20
    // of the radius bar sets both `Dot_Ball` and `MarbleRadius`, while the point size takes its
    // bar's value unscaled.
    EXPECT_EQ(s().Dot_Color[1], 0.4f);
    EXPECT_EQ(s().Dot_Ball, 0.2);
    EXPECT_EQ(ws().globals.MarbleRadius, 0.2);
    EXPECT_EQ(ws().globals.DotPointSize, 4);
    EXPECT_EQ(d->Edit2->text(), "0.4");
    // Cancel has to write the saved radius to both places, so `MarbleRadius` also ends at the
    // unrounded 0.065.
    d->Button2->click();
    EXPECT_EQ(s().Dot_Color, (RGBA{1, 1, 0, 1}));
    EXPECT_EQ(s().Dot_Ball, 0.065);
    EXPECT_EQ(ws().globals.MarbleRadius, 0.065);
    EXPECT_EQ(ws().globals.DotPointSize, 1);
    EXPECT_TRUE(ItemEnabled("DotSurfaceProperties1"));
}

TEST_F(DisplaySettingDialogs, OrbitalColoursFollowTheChosenPhase) {
    s().MODotSize = 0.035;
    auto* d = TForm24::MOPropertiesClick(HostOf(*form), form.get());
    ASSERT_NE(d, nullptr);
    // The dialog opens with the first phase chosen, so the bars show and edit `PPhase_Color`: blue
    // 0.5 is position 50.
    EXPECT_TRUE(d->RadioButton1->isChecked());
    EXPECT_EQ(d->ScrollBar3->value(), 50);
    EXPECT_EQ(d->Edit3->text(), "50");
    EXPECT_EQ(s().MODotSize, 0.04);  // ties to even: 3.5 gives 4
    EXPECT_EQ(s().PPhase_Color, (RGBA{1, 0, 0.5f, 1}));
    d->ScrollBar2->setValue(30);
    EXPECT_EQ(s().PPhase_Color[1], 0.3f);
    // Choosing the other phase loads its colour into the same bars. That loading must not write
    // into the colour just left, or the red of `PPhase_Color` would drop from 1 to 0; the check
    // after the next bar movement covers this.
    d->RadioButton2->setChecked(true);
    EXPECT_FALSE(d->RadioButton1->isChecked());
    EXPECT_EQ(d->ScrollBar1->value(), 0);
    EXPECT_EQ(d->ScrollBar2->value(), 0);
    d->ScrollBar1->setValue(70);
    EXPECT_EQ(s().NPhase_Color[0], 0.7f);
    EXPECT_EQ(s().PPhase_Color[0], 1);
    // Cancel restores both phases, not just the one chosen at the time.
    d->Button2->click();
    EXPECT_EQ(s().PPhase_Color, (RGBA{1, 0, 0.5f, 1}));
    EXPECT_EQ(s().NPhase_Color, (RGBA{0, 0, 0.5f, 1}));
    EXPECT_EQ(s().MODotSize, 0.035);
    EXPECT_TRUE(ItemEnabled("MOProperties"));
}

TEST_F(DisplaySettingDialogs, IsosurfaceBarsEditNoColourUntilOneIsChosen) {
    auto* d = TForm26::IsosurfaceProperties1Click(HostOf(*form), form.get());
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(ItemEnabled("IsosurfaceProperties1"));
    // No colour is chosen at the opening, so the box has nothing to show yet.
    EXPECT_EQ(d->Edit1->text(), "");
    d->ScrollBar1->setValue(20);  // no colour chosen: only the box
    EXPECT_EQ(d->Edit1->text(), "0.2");
    EXPECT_EQ(s().ElDensColor, (RGBA{0, 1, 0, 1}));
    // The choice loads `P_ElPotColor` into the bars, so the 20 set before is replaced by 100 for
    // red 1, and green 0.4 shows as 40.
    d->RadioButton2->setChecked(true);
    EXPECT_EQ(d->ScrollBar1->value(), 100);
    EXPECT_EQ(d->ScrollBar2->value(), 40);
    EXPECT_EQ(d->Edit2->text(), "0.4");
    d->ScrollBar3->setValue(90);
    EXPECT_EQ(s().P_ElPotColor[2], 0.9f);
    d->RadioButton3->setChecked(true);
    d->ScrollBar1->setValue(10);
    EXPECT_EQ(s().N_ElPotColor[0], 0.1f);
    // Both colours edited in this opening go back, although only the last one is still chosen.
    d->Button2->click();
    EXPECT_EQ(s().P_ElPotColor, (RGBA{1, 0.4f, 0, 1}));
    EXPECT_EQ(s().N_ElPotColor, (RGBA{0, 0.7f, 1, 1}));
    EXPECT_TRUE(ItemEnabled("IsosurfaceProperties1"));
}

// ---------------------------------------------------------------- OpenGL Lights

TEST_F(DisplaySettingDialogs, LightsOpenWithStartUpValues) {
    auto* d = Open<TForm152>("OpenGL1", "Form152");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "OpenGL Lights");
    EXPECT_FALSE(ItemEnabled("OpenGL1"));
    // The controls sit in arrays and are addressed by number, and their scales differ: position
    // bars are whole units, colour bars tenths (0.4 is 4) and attenuation bars hundredths (1 is
    // 100).
    EXPECT_EQ(d->ScrollBar[3]->value(), 10);
    EXPECT_EQ(d->Edit[3]->text(), "10");
    EXPECT_EQ(d->ScrollBar[10]->value(), 4);  // specular 0.4 each
    EXPECT_EQ(d->Edit[10]->text(), "0.4");
    EXPECT_EQ(s().L0SR, 0.4f);
    EXPECT_EQ(d->ScrollBar[9]->value(), 128);
    EXPECT_EQ(d->Edit[9]->text(), "128");
    EXPECT_EQ(d->ScrollBar[30]->value(), 10);
    EXPECT_EQ(d->ScrollBar[34]->value(), 100);
    EXPECT_EQ(d->Edit[34]->text(), "1");
    EXPECT_EQ(d->ScrollBar[39]->value(), 45);
    EXPECT_EQ(d->ScrollBar[40]->value(), 5);
    // Attenuation controls run from 34 to 38, one for each light from 0 to 4. At the opening the
    // labels and edit boxes are off while the bars are on.
    for (int n = 0; n < 5; ++n) {
        EXPECT_FALSE(d->AttenuationLabel[size_t(n)]->isEnabled());
        EXPECT_TRUE(d->ScrollBar[size_t(34 + n)]->isEnabled());
        EXPECT_FALSE(d->Edit[size_t(34 + n)]->isEnabled());
    }
}

TEST_F(DisplaySettingDialogs, LightsWBarEnablesOnlyThatLightsAttenuation) {
    auto* d = Open<TForm152>("OpenGL1", "Form152");
    d->ScrollBar[21]->setValue(1);  // light 2's w
    // A position component is kept twice, as a scalar and inside the light's vector, and the bar
    // has to update both.
    EXPECT_EQ(s().L2w, 1);
    EXPECT_EQ(s().L2Position[3], 1);
    // Light 2 uses attenuation control 34 + 2 = 36. The streamed `n` names the light if a check
    // fails.
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(d->AttenuationLabel[size_t(n)]->isEnabled(), n == 2) << n;
        EXPECT_EQ(d->Edit[size_t(34 + n)]->isEnabled(), n == 2) << n;
    }
    // Back at w = 0 the light's attenuation bar is switched off together with its label, unlike at
    // the opening.
    d->ScrollBar[21]->setValue(0);
    EXPECT_FALSE(d->AttenuationLabel[2]->isEnabled());
    EXPECT_FALSE(d->ScrollBar[36]->isEnabled());
}

TEST_F(DisplaySettingDialogs, LightsCancelRestoresExactValuesOfEveryLight) {
    // Both copies of each value are set alike, so that the restored scalar and vector can be
    // checked against the same number.
    s().L0x = 2.4f;
    s().L0Position[0] = 2.4f;
    s().L0AR = 0.25f;
    s().L0Ambient[0] = 0.25f;
    s().L4CA = 0.333f;
    auto* d = Open<TForm152>("OpenGL1", "Form152");
    // A position bar moves in whole units, so 2.4 becomes 2. The colour 0.25 is 2.5 tenths, a tie
    // that goes to 2 and gives 0.2.
    EXPECT_EQ(s().L0x, 2);      // moved to the bar's step
    EXPECT_EQ(s().L0AR, 0.2f);  // 2.5 goes to the even position
    d->ScrollBar[16]->setValue(-30);  // light 3 z
    d->ScrollBar[23]->setValue(44);   // light 4 y
    d->ScrollBar[36]->setValue(500);  // light 2 attenuation
    d->ScrollBar[39]->setValue(180);
    d->ScrollBar[40]->setValue(0);
    EXPECT_EQ(s().L3Position[2], -30);
    EXPECT_EQ(s().L4Position[1], 44);
    EXPECT_EQ(s().L0Position[2], 10);  // the other lights stay
    // Position 500 in hundredths gives 5.
    EXPECT_EQ(s().L2CA, 5);
    EXPECT_EQ(ws().viewState.Fovy, 180);
    EXPECT_EQ(ws().viewState.EyeZ0, 0);
    // In this dialog `Button1` cancels and `Button2` applies, the reverse of the other dialogs
    // tested here.
    d->Button1->click();
    EXPECT_EQ(s().L0x, 2.4f);
    // The whole vector is compared, so a restore that missed one component or touched another
    // would show.
    EXPECT_EQ(s().L0Position, (RGBA{2.4f, 0, 10, 0}));
    EXPECT_EQ(s().L0AR, 0.25f);
    EXPECT_EQ(s().L0Ambient[0], 0.25f);
    EXPECT_EQ(s().L3Position, (RGBA{0, 0, 0, 0}));
    EXPECT_EQ(s().L4Position, (RGBA{0, 0, 0, 0}));
    EXPECT_EQ(s().L2CA, 1);
    EXPECT_EQ(s().L4CA, 0.333f);
    EXPECT_EQ(s().L0SR, 0.4f);
    EXPECT_EQ(s().SHININESS, 128);
    EXPECT_EQ(ws().viewState.Fovy, 45);
    EXPECT_EQ(ws().viewState.EyeZ0, 5);
    EXPECT_TRUE(ItemEnabled("OpenGL1"));
}

TEST_F(DisplaySettingDialogs, LightsApplyKeepsAndWritesNothing) {
    // A missing file reads as an empty string here and below, so the comparison holds whether or
    // not start-up has written one.
    const std::string before = FileExists(home + "Vexel.ini") ? ReadFileBytes(home + "Vexel.ini") : "";
    auto* d = Open<TForm152>("OpenGL1", "Form152");
    d->ScrollBar[9]->setValue(64);
    d->ScrollBar[3]->setValue(-10);
    // `Button2` is the apply button here. The new values stay in the settings for this run, but
    // unlike the mouse picking dialog it leaves Vexel.ini byte for byte as it was.
    d->Button2->click();
    EXPECT_EQ(s().SHININESS, 64);
    EXPECT_EQ(s().L0z, -10);
    EXPECT_EQ(s().L0Position[2], -10);
    EXPECT_TRUE(ItemEnabled("OpenGL1"));
    const std::string after = FileExists(home + "Vexel.ini") ? ReadFileBytes(home + "Vexel.ini") : "";
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace vexel
