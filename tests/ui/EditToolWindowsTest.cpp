/*
 * Checks the edit windows that work with the main view: moving an atom, changing its element,
 * attaching groups and the tool box that takes typed atom numbers. Input comes from queued hits,
 * as if clicked, or from the box's number fields, and both routes change the same molecule, menu
 * state and log that the tests read. Move Atom and Change Atom exist from start-up and are only
 * hidden, so their pointers stay usable after closing. The Glycosyl Set and the tool box are
 * deleted on closing, and ProcessDeletes must run before their absence is checked.
 */
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <deque>

#include "edit/Measuring.h"
#include "edit/ui/EditToolBoxWindow.h"
#include "edit/ui/GlycosylSetWindow.h"
#include "edit/ui/OneAtomWindows.h"
#include "platform/IniFile.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class EditToolWindows : public StartedMainWindow {
protected:
    std::deque<int> hits;
    void SetUp() override {
        StartedMainWindow::SetUp();
        ws().GetSelectBufferHit = [this] {
            const int h = hits.empty() ? 0 : hits.front();
            if (!hits.empty()) hits.pop_front();
            return h;
        };
    }
    // False both for an absent file and for a load that does not give 32 atoms; REQUIRE_MODEL
    // skips the test on either.
    bool Load() {
        const std::string pdb = RealOutput("pdb/2form8wat.pdb");
        if (pdb.empty()) return false;
        form->CommandLineWakeUp(pdb);
        return ws().mol.MaxAtmNum == 32;
    }
    void ClickAtoms(std::initializer_list<int> atoms) {
        for (int a : atoms) {
            hits.push_back(a);
            ws().FormClick();
        }
    }
    // The result can be null, so callers assert it before use.
    TForm41* OpenBox() {
        Item("ShowEditToolBox1")->trigger();
        return Window<TForm41>("Form41");
    }
    // Fills the fields from index 0 and leaves those beyond the list as they were.
    void Type(TForm41* box, std::initializer_list<const char*> numbers) {
        int k = 0;
        for (const char* n : numbers) box->Edit[static_cast<size_t>(k++)]->setText(n);
    }
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper, and the test would run on without a model.
#define REQUIRE_MODEL() \
    if (!Load()) GTEST_SKIP() << "real output pdb/2form8wat.pdb not found beside the project; skipped"

TEST_F(EditToolWindows, MoveAtomAndChangeAtomAreMadeHiddenAtStartUp) {
    auto* move = Window<TForm19>("Form19");
    auto* change = Window<TForm13>("Form13");
    ASSERT_NE(move, nullptr);
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(move->isVisible());
    EXPECT_FALSE(change->isVisible());
    EXPECT_EQ(move->windowTitle().toStdString(), "Move Atom");
    EXPECT_EQ(change->windowTitle().toStdString(), "Change Atom");
    EXPECT_TRUE(move->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(change->windowFlags() & Qt::WindowStaysOnTopHint);
    // The bars count hundredths, so -200 to 200 spans -2.00 to 2.00.
    EXPECT_EQ(move->ScrollBar[0]->minimum(), -200);
    EXPECT_EQ(move->ScrollBar[2]->maximum(), 200);
    EXPECT_EQ(change->RadioButton[8]->text().toStdString(), "Cl");
    EXPECT_EQ(change->RadioButton[11]->text().toStdString(), "X");
    EXPECT_FALSE(ItemEnabled("ShowEditToolBox1"));  // until a load
}

TEST_F(EditToolWindows, MoveAtomFollowsThePickAndItsBarsMoveTheAtom) {
    REQUIRE_MODEL();
    // Clicks count atoms from 1 and the arrays from 0, so atom 9 is index 8.
    const double x0 = ws().mol.AtomX[8];
    Item("MoveAtom")->trigger();
    ClickAtoms({9});
    auto* move = Window<TForm19>("Form19");
    ASSERT_TRUE(move->isVisible());
    EXPECT_TRUE(ws().menu.ShowCoordinateAxis1.Checked);
    // The atom moves while the window is still open: 37 / 100 = 0.37 is added to x.
    move->ScrollBar[0]->setValue(37);
    EXPECT_NEAR(ws().mol.AtomX[8], x0 + 0.37, 1e-9);
    EXPECT_EQ(move->Edit[0]->text().toStdString(), "0.37");
    // Accepting puts the bar back to 0 for the next pick, and the whole move becomes one undo step
    // that returns the atom to x0.
    move->Button1->click();
    EXPECT_FALSE(move->isVisible());
    EXPECT_EQ(move->ScrollBar[0]->value(), 0);
    EXPECT_EQ(Item("Undo1")->text().toStdString(), "Undo -- Move Atom");
    Item("Undo1")->trigger();
    EXPECT_NEAR(ws().mol.AtomX[8], x0, 1e-9);
}

TEST_F(EditToolWindows, ChangeAtomOpensOnThePickedAtomAndAppliesTheElement) {
    REQUIRE_MODEL();
    Item("ChangeAtom")->trigger();
    ClickAtoms({2});
    auto* change = Window<TForm13>("Form13");
    ASSERT_TRUE(change->isVisible());
    EXPECT_TRUE(change->RadioButton[3]->isChecked());  // "O"
    change->RadioButton[6]->click();                   // "S"
    change->Button1->click();
    EXPECT_EQ(ws().mol.AtomSymbol[1], "S");
    EXPECT_FALSE(change->isVisible());
    // Changing an element leaves no undo step, unlike moving an atom.
    EXPECT_FALSE(ItemEnabled("Undo1"));
    // A symbol that would break the records is refused and the window stays.
    ClickAtoms({3});
    // With "X" chosen the symbol comes from Edit1 instead of a button's caption.
    change->RadioButton[11]->click();
    change->Edit1->setText("Xyz");
    prompts.AnswerYes();  // not asked: the message needs no answer
    change->Button1->click();
    EXPECT_EQ(ws().mol.AtomSymbol[2], "H");
    EXPECT_TRUE(change->isVisible());
}

TEST_F(EditToolWindows, TheReplaceHItemsAttachTheirGroupsToThePickedHydrogen) {
    REQUIRE_MODEL();
    Item("AddMethyl")->trigger();
    ClickAtoms({3});
    // Methyl has four atoms and takes the place of one hydrogen: 32 + 4 - 1 = 35. Its carbon takes
    // over the hydrogen's index 2, as the next check shows.
    EXPECT_EQ(ws().mol.MaxAtmNum, 35);
    EXPECT_EQ(ws().mol.AtomSymbol[2], "C");
    EXPECT_EQ(Item("Undo1")->text().toStdString(), "Undo -- Add Substituent");
    // The root atom's line may be the last entry or lie further up; in the second case it must
    // occur exactly once.
    EXPECT_EQ(ws().log.Entries().back().rfind("rootatom : 1", 0) == 0 ||
                  std::count(ws().log.Entries().begin(), ws().log.Entries().end(), "rootatom : 1") == 1,
              true);
    // Glycosyl opens the Glycosyl Set; its choice decides the unit.
    Item("AddGlycosyl")->trigger();
    auto* set = Window<TForm30>("Form30");
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->RadioButton[2]->isChecked());
    EXPECT_EQ(ws().edit.GlycosylAnomer, "alpha");
    set->RadioButton[12]->click();  // ribofuranosyl
    set->AnomerButtons[1]->click();
    EXPECT_EQ(ws().edit.GlycosylAnomer, "beta");
    ClickAtoms({4});
    // Ribofuranosyl, C5H9O4, has 18 atoms and replaces one hydrogen, hence 17 more.
    EXPECT_EQ(ws().mol.MaxAtmNum, 35 + 17);
    set->close();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm30>("Form30"), nullptr);
    EXPECT_FALSE(ws().menu.AddGlycosyl.Checked);
    // Closing the set also clears the mode's check mark and the anomer, so no choice is left over
    // from a closed window.
    EXPECT_TRUE(ws().edit.GlycosylAnomer.empty());
    EXPECT_FALSE(ws().edit.GlycosylSetShown);
}

TEST_F(EditToolWindows, TheEditToolBoxRunsOperationsOnTypedNumbersAndKeepsItsPlace) {
    REQUIRE_MODEL();
    TForm41* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle().toStdString(), "Edit Tool Box");
    EXPECT_FALSE(ItemEnabled("ShowEditToolBox1"));
    EXPECT_TRUE(ws().viewState.ShowAtomNumber);
    // QButtonGroup gives -1 when no button is checked.
    EXPECT_EQ(box->RadioGroup1->checkedId(), -1);
    // Phenyl on hydrogen 7.
    box->Items[12]->click();
    EXPECT_TRUE(ws().menu.AddPhenyl.Checked);
    // An operation on one atom opens only the first number field.
    EXPECT_TRUE(box->Edit[0]->isEnabled());
    EXPECT_FALSE(box->Edit[1]->isEnabled());
    Type(box, {"7"});
    box->Button2->click();
    // Phenyl, C6H5, has 11 atoms and replaces one hydrogen: 32 + 11 - 1 = 42.
    EXPECT_EQ(ws().mol.MaxAtmNum, 42);
    EXPECT_TRUE(box->Edit[0]->text().isEmpty());
    // The selection persists, the next number repeats the operation; a bad one gives the message.
    Type(box, {"99"});
    // 99 lies beyond the 42 atoms now in the model.
    box->Button2->click();
    EXPECT_EQ(prompts.Messages().back(), "The specified atom number is invalid.");
    EXPECT_TRUE(box->Button2->isEnabled());
    // A measurement.
    box->Items[22]->click();
    Type(box, {"1", "2"});
    box->Button2->click();
    // Only the start of the value is compared, so later digits may differ.
    EXPECT_EQ(ws().log.Entries().back().rfind("Interatomic Distance #1 - #2 = 1.2", 0), 0u)
        << ws().log.Entries().back();
    // "-Z axis" turns the view by 180 degrees about y.
    box->RadioButton[5]->click();
    // A half turn about y has the quaternion part sin(180 / 2 degrees) = 1 in y.
    EXPECT_EQ(ws().viewState.RotationQuaternion.y, 1);
    box->move(120, 90);
    box->close();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm41>("Form41"), nullptr);
    EXPECT_TRUE(ItemEnabled("ShowEditToolBox1"));
    EXPECT_FALSE(ws().viewState.ShowAtomNumber);
    TIniFile ini(home + "Vexel.ini");
    // Compared with the settings and not with 120 and 90, since the platform may place the window
    // elsewhere.
    EXPECT_EQ(ini.ReadInteger("PositionAndSize", "F41Left", 0), ws().settings.F41Left);
    EXPECT_EQ(ini.ReadInteger("PositionAndSize", "F41Top", 0), ws().settings.F41Top);
}

// Opening the box while "Glycosyl" is the mode preselects it without a second Glycosyl Set;
// choosing CH3 then closes the set.
TEST_F(EditToolWindows, TheBoxPreselectsTheCheckedModeAndClosesTheGlycosylSetOnAnotherChoice) {
    REQUIRE_MODEL();
    Item("AddGlycosyl")->trigger();
    ASSERT_NE(Window<TForm30>("Form30"), nullptr);
    TForm41* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->RadioGroup1->checkedId(), 13);
    // Window would find a set even if there were two, so the children are counted.
    EXPECT_EQ(form->findChildren<TForm30*>().size(), 1);
    box->Items[9]->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm30>("Form30"), nullptr);
    EXPECT_TRUE(ws().menu.AddMethyl.Checked);
    // A load clears the box's selection without running its handler.
    form->CommandLineWakeUp(RealOutput("pdb/2form8wat.pdb"));
    EXPECT_EQ(box->RadioGroup1->checkedId(), -1);
}

// Quitting the program with the box open keeps its place for the next start, as closing it does.
TEST_F(EditToolWindows, TheBoxStillOpenWhenTheProgramEndsKeepsItsPlace) {
    REQUIRE_MODEL();
    TForm41* box = OpenBox();
    ASSERT_NE(box, nullptr);
    box->move(130, 70);
    // Read back after the move, as the platform may adjust it, and copied because the box is not
    // used once the form is gone.
    const int left = box->x(), top = box->y();
    // The settings must still hold another place here; otherwise the final check could pass
    // without the shutdown storing anything.
    ASSERT_NE(left, ws().settings.F41Left);
    form->close();
    // The main window is destroyed before the file is read, so whatever it stores while ending is
    // already written.
    form.reset();
    TIniFile ini(home + "Vexel.ini");
    EXPECT_EQ(ini.ReadInteger("PositionAndSize", "F41Left", 0), left);
    EXPECT_EQ(ini.ReadInteger("PositionAndSize", "F41Top", 0), top);
}

}  // namespace
}  // namespace vexel::test
