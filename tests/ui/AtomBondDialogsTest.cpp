/*
 * Opens the atom and bond property dialogs from the main form's menu items, moves their widgets,
 * and checks what reaches the settings, the molecule, the menu items and the files on disk. Load
 * comes first, except where the refusal without a model is tested; an open helper then clicks the
 * item and looks the dialog up among the form's children. Edits reach the settings while a dialog
 * is still open, so Cancel has to put old values back, whereas Apply and the close box keep the
 * new ones. Closed dialogs are destroyed late: ProcessDeletes must run before a test checks that
 * one is gone.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AtomBondProperties.h"
#include "app/ui/AtomPropertiesDialog.h"
#include "app/ui/BondPropertiesDialog.h"
#include "app/ui/MainForm.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& dir) {
    // Keyed by full path, so comparing two snapshots catches a file added, removed or changed. A
    // rewrite with the same bytes goes unnoticed.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[e.path().string()] = ReadFileBytes(e.path().string());
    return files;
}

// A main window on a program folder of its own with a small peptide loaded; the two dialog
// items enabled as the ball-and-stick model leaves them.
class AtomBondDialogs : public test::StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        Workspace& w = ws();
        // The callback already installed is copied and called from the new one, so counting does
        // not replace the painting. It may be empty, and calling an empty std::function would
        // throw.
        auto paint = w.view.FormPaint;
        w.view.FormPaint = [this, paint] {
            ++paints;
            if (paint) paint();
        };
    }
    // The ASSERT leaves only this helper, not the test that called it: after a failed load the
    // test still runs on.
    void Load() {
        form->CommandLineWakeUp(test::OwnFixture("model/pept.mol2"));
        ASSERT_GT(ws().mol.MaxAtmNum, 0);
        SetDialogItemEnabled(ws(), "AtomProperties1", true);
        SetDialogItemEnabled(ws(), "BondProperties1", true);
        form->MenuChanged();
    }
    // Gives null when the form has no such child, which is how the tests see that a dialog was
    // refused.
    TForm6* Form6() { return form->findChild<TForm6*>("Form6"); }
    TForm7* Form7() { return form->findChild<TForm7*>("Form7"); }
    TForm6* OpenAtomProperties() {
        form->ItemClicked("AtomProperties1");
        return Form6();
    }
    TForm7* OpenBondProperties() {
        form->ItemClicked("BondProperties1");
        return Form7();
    }
    // The index of the first atom of an element symbol.
    size_t FirstAtom(const std::string& symbol) {
        // Without a match this records a failure and returns 0, so the caller carries on with atom
        // 0 and later mismatches may only be a consequence.
        for (size_t i = 0; i < ws().mol.AtomSymbol.size(); ++i)
            if (ws().mol.AtomSymbol[i] == symbol) return i;
        ADD_FAILURE() << "no " << symbol;
        return 0;
    }

    // Calls of FormPaint since the last reset. Opening a dialog may paint too, so tests set it to
    // 0 just before the edit they watch.
    int paints = 0;
};

// ---- Atom Properties ----

TEST_F(AtomBondDialogs, AtomPropertiesNeedsALoadedModel) {
    // The item is enabled by hand with no model loaded, so that the click gets as far as the
    // command's own check. The refusal must give one message and leave the item enabled for
    // another try.
    SetDialogItemEnabled(ws(), "AtomProperties1", true);
    form->MenuChanged();
    const size_t before = prompts.Messages().size();
    EXPECT_EQ(OpenAtomProperties(), nullptr);
    ASSERT_EQ(prompts.Messages().size(), before + 1);
    EXPECT_EQ(prompts.Messages().back(), "Load molecular model before changing atom properties.");
    EXPECT_TRUE(ItemEnabled("AtomProperties1"));
}

TEST_F(AtomBondDialogs, EveryWayOfClosingTheAtomDialogEnablesItsItemAgain) {
    Load();
    for (const char* way : {"Apply", "Cancel", "close box"}) {
        SCOPED_TRACE(way);
        // A QPointer turns null when its object is destroyed; a raw pointer would dangle after
        // ProcessDeletes and could not be tested.
        QPointer<TForm6> dialog = OpenAtomProperties();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), "Atom Properties");
        EXPECT_FALSE(ItemEnabled("AtomProperties1"));
        if (std::string(way) == "Apply")
            dialog->Button1->click();
        else if (std::string(way) == "Cancel")
            dialog->Button2->click();
        else
            dialog->close();
        ProcessDeletes();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_TRUE(ItemEnabled("AtomProperties1"));
    }
}

TEST_F(AtomBondDialogs, ASecondOpenRaisesTheOpenAtomDialog) {
    Load();
    TForm6* first = OpenAtomProperties();
    ASSERT_NE(first, nullptr);
    // A display-model command may enable the item while the dialog is open.
    SetDialogItemEnabled(ws(), "AtomProperties1", true);
    // With the item enabled again the second click really reaches the command. It must return the
    // dialog already there, and disable the item once more.
    form->MenuChanged();
    EXPECT_EQ(OpenAtomProperties(), first);
    EXPECT_EQ(form->findChildren<TForm6*>().size(), 1);
    EXPECT_FALSE(ItemEnabled("AtomProperties1"));
}

// The bars count in hundredths: position 41 stands for 0.41 in the edit box and in the settings.
// The first three bars are the colour components and the fourth is the ball radius.
TEST_F(AtomBondDialogs, ChoosingCarbonShowsItsValuesAndMovingBarsChangesEveryCarbon) {
    Load();
    TForm6* d = OpenAtomProperties();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->ScrollBar1->isEnabled());
    d->ComboBox1->setCurrentText("C");
    EXPECT_TRUE(d->ScrollBar4->isEnabled());
    EXPECT_EQ((std::vector<int>{d->ScrollBar1->value(), d->ScrollBar2->value(), d->ScrollBar3->value(),
                                d->ScrollBar4->value()}),
              (std::vector<int>{0, 41, 36, 33}));
    EXPECT_EQ((std::vector<QString>{d->Edit1->text(), d->Edit2->text(), d->Edit3->text(), d->Edit4->text()}),
              (std::vector<QString>{"0", "0.41", "0.36", "0.33"}));

    const size_t carbon = FirstAtom("C");
    paints = 0;
    d->ScrollBar1->setValue(50);
    EXPECT_EQ(d->Edit1->text(), "0.5");
    EXPECT_EQ((*ws().mol.AtomColor[carbon])[0], 0.5f);
    EXPECT_GT(paints, 0);
    d->ScrollBar4->setValue(50);
    // The table is indexed by atomic number, so 6 is carbon and 8, used further down, is oxygen.
    EXPECT_EQ(ws().settings.AtomProp[6].Ball, 0.5);
    EXPECT_EQ(ws().mol.AtomBallRadius[carbon], 0.5);
    // In the ball-and-stick model the drawn radius follows the ball radius, so both change
    // together. The space-filling case is tested with Apply below.
    EXPECT_EQ(ws().mol.AtomRadius[carbon], 0.5);
}

// Filling the bars must not count as an edit. The values are chosen to fall between bar steps:
// 0.937 puts the bar at 94, and writing that back would turn the entry into 0.94. The edit box
// still shows the exact 0.937.
TEST_F(AtomBondDialogs, ShowingAnElementWritesNothingBackIntoIt) {
    Load();
    AtomPropertyTable& table = ws().settings.AtomProp;
    table[6].Ball = 0.937;  // as a hand-edited file may hold
    table[8].Ball = 0.925;
    table[8].Color = {0.123f, 0.456f, 0.789f, 1};
    const AtomPropertyTable before = table;
    TForm6* d = OpenAtomProperties();
    ASSERT_NE(d, nullptr);
    // Switching back and forth moves the bars between different values each time, and "c" passes
    // through the state with no element chosen, so a stray write to the previous or next element
    // would show.
    for (const char* symbol : {"C", "O", "C", "c", "H", "Du"}) d->ComboBox1->setCurrentText(symbol);
    d->ComboBox1->setCurrentText("C");
    EXPECT_EQ(d->ScrollBar4->value(), 94);
    EXPECT_EQ(d->Edit4->text(), "0.937");
    EXPECT_EQ(table.Entries, before.Entries);
}

TEST_F(AtomBondDialogs, ALowerCaseSymbolChoosesNoElement) {
    Load();
    TForm6* d = OpenAtomProperties();
    ASSERT_NE(d, nullptr);
    const AtomPropertyTable before = ws().settings.AtomProp;
    d->ComboBox1->setCurrentText("c");
    // setValue works on a disabled bar too and still emits its signal, so this tests that the
    // handlers write nothing without an element, not merely that the bars are greyed out.
    for (QScrollBar* bar : {d->ScrollBar1, d->ScrollBar2, d->ScrollBar3, d->ScrollBar4}) bar->setValue(77);
    EXPECT_EQ(ws().settings.AtomProp.Entries, before.Entries);
}

TEST_F(AtomBondDialogs, AtomCancelRestoresEveryElementAndTheAtomRadii) {
    Load();
    const AtomPropertyTable before = ws().settings.AtomProp;
    // A copy, not a reference: the dialog changes the molecule's own vector while it is open.
    const std::vector<double> radii = ws().mol.AtomRadius;
    TForm6* d = OpenAtomProperties();
    ASSERT_NE(d, nullptr);
    d->ComboBox1->setCurrentText("C");
    // Two elements are edited before the cancel, so restoring only the one chosen last would not
    // be enough.
    d->ScrollBar2->setValue(5);
    d->ScrollBar4->setValue(90);
    d->ComboBox1->setCurrentText("N");
    d->ScrollBar3->setValue(12);
    d->Button4->click();  // defaults for all; Cancel still goes back to the opening
    // Restoring the defaults also clears the chosen element, which leaves the bars disabled until
    // another is picked.
    EXPECT_TRUE(d->ComboBox1->currentText().isEmpty());
    EXPECT_FALSE(d->ScrollBar1->isEnabled());
    d->Button2->click();
    ProcessDeletes();
    EXPECT_EQ(ws().settings.AtomProp.Entries, before.Entries);
    EXPECT_EQ(ws().mol.AtomRadius, radii);
}

TEST_F(AtomBondDialogs, TheCloseBoxKeepsTheChanges) {
    Load();
    TForm6* d = OpenAtomProperties();
    ASSERT_NE(d, nullptr);
    d->ComboBox1->setCurrentText("O");
    d->ScrollBar1->setValue(20);
    d->close();
    ProcessDeletes();
    // Position 20 became 0.2 and outlives the dialog: the close box acts like Apply here, not like
    // Cancel.
    EXPECT_EQ(ws().settings.AtomProp[8].Color[0], 0.2f);
}

TEST_F(AtomBondDialogs, SaveWritesTheTableAndLeavesTheSpaceFillingSection) {
    Load();
    // The file exists beforehand with one section that the dialog does not own, so Save has to
    // merge into it instead of replacing it.
    WriteFileAtomically(home + "AtomProp.ini", "[CPK]\nC_CPK=2.5\n");
    TForm6* d = OpenAtomProperties();
    ASSERT_NE(d, nullptr);
    d->ComboBox1->setCurrentText("H");
    d->ScrollBar3->setValue(93);
    d->ScrollBar4->setValue(25);
    d->Button3->click();
    EXPECT_EQ(Form6(), d);  // the dialog stays open
    TIniFile check(home + "AtomProp.ini");
    // Colours are floats and are written with 15 significant digits, so 0.93 comes out as
    // 0.930000007152557. The ball radii are doubles and keep their short form, as 0.25 does.
    EXPECT_EQ(check.ReadString("Color", "H_Color[2]", "?"), "0.930000007152557");
    EXPECT_EQ(check.ReadString("Color", "H_Color[3]", "?"), "1");
    EXPECT_EQ(check.ReadString("Color", "C_Color[1]", "?"), "0.409999996423721");
    EXPECT_EQ(check.ReadString("Ball", "H_Ball", "?"), "0.25");
    // Du was never chosen in the dialog; its entry is there because Save writes the table, not
    // just the element on show.
    EXPECT_EQ(check.ReadString("Ball", "Du_Ball", "?"), "1");
    EXPECT_EQ(check.ReadString("CPK", "C_CPK", "?"), "2.5");
    // The "?" is the default given to ReadString, so getting it back means that Save added no such
    // key.
    EXPECT_EQ(check.ReadString("CPK", "H_CPK", "?"), "?");
}

TEST_F(AtomBondDialogs, AtomApplyGivesTheSpheresTheRadiiOfTheModelInUse) {
    Load();
    Molecule& m = ws().mol;
    TForm6* d = OpenAtomProperties();
    ASSERT_NE(d, nullptr);
    d->ComboBox1->setCurrentText("C");
    d->ScrollBar4->setValue(60);
    // The user switches to the space-filling model while the dialog is open.
    m.BallAndStickMode = false;
    // Only the mode flags change here, and no radii are recomputed. Apply must therefore look at
    // the mode itself: the ball radius takes 0.6 from the bar, but the drawn radius must come from
    // the space-filling radii and the sphere slices from HdivCPK.
    m.CPKMode = true;
    d->Button1->click();
    ProcessDeletes();
    const size_t carbon = FirstAtom("C");
    EXPECT_EQ(m.AtomBallRadius[carbon], 0.6);
    EXPECT_EQ(m.AtomRadius[carbon], m.AtomCPKRadius[carbon]);
    EXPECT_EQ(ws().settings.SphereSlices, ws().settings.HdivCPK);
}

TEST_F(AtomBondDialogs, OpeningAndClosingTheAtomDialogUntouchedChangesNothing) {
    Load();
    // A value between two bar steps, so a write-back on showing carbon or on closing would round
    // it and be noticed.
    ws().settings.AtomProp[6].Ball = 0.937;
    const AtomPropertyTable before = ws().settings.AtomProp;
    const std::vector<double> radii = ws().mol.AtomRadius;
    const auto files = FolderBytes(home);
    TForm6* d = OpenAtomProperties();
    ASSERT_NE(d, nullptr);
    d->ComboBox1->setCurrentText("C");
    d->close();
    ProcessDeletes();
    EXPECT_EQ(ws().settings.AtomProp.Entries, before.Entries);
    EXPECT_EQ(ws().mol.AtomRadius, radii);
    EXPECT_EQ(FolderBytes(home), files);
}

// ---- Bond Properties ----

struct BondSettings {
    // The values the bond dialog can edit, gathered from the settings and, for the two line-style
    // members, from the view state, so that a test can compare them in one go.
    RGBA Bond_Color, H_Bond_Color;
    double BondRadius, BondCriterion, BondLimit, HX_Max, H_BondCriterion, H_BondAngleCriterion;
    bool HBondBrokenLine;
    int HBondLineWidth;
    // Compares member by member and exactly, without a tolerance. A member added here takes part
    // by itself, but BondSettingsOf must fill it as well.
    bool operator==(const BondSettings&) const = default;
};

BondSettings BondSettingsOf(const Workspace& ws) {
    const Settings& s = ws.settings;
    // The order must follow the declaration of the members. Six of them are doubles in a row, so a
    // swapped pair would still compile.
    return {s.Bond_Color,    s.H_Bond_Color,    s.BondRadius,           s.BondCriterion,
            s.BondLimit,     s.HX_Max,          s.H_BondCriterion,      s.H_BondAngleCriterion,
            ws.viewState.HBondBrokenLine, ws.viewState.HBondLineWidth};
}

TEST_F(AtomBondDialogs, TheBondDialogOpensOnTheStartUpValues) {
    Load();
    TForm7* d = OpenBondProperties();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Bond Properties");
    EXPECT_FALSE(ItemEnabled("BondProperties1"));
    std::vector<int> positions;
    std::vector<std::string> texts;
    // The expected lists below follow this order, not the numbers: their sixth entries, 260 and
    // "2.6", belong to bar 12. Bars 10 and 13 count in whole units, so 90 reads "90"; the others
    // count in hundredths, so 17 reads "0.17".
    for (int n : {1, 2, 3, 4, 5, 12, 11, 6, 7, 8, 9, 10, 13}) {
        positions.push_back(d->Bar(n)->value());
        texts.push_back(d->Box(n)->text().toStdString());
    }
    EXPECT_EQ(positions, (std::vector<int>{90, 90, 90, 17, 210, 260, 150, 0, 100, 50, 250, 90, 2}));
    EXPECT_EQ(texts, (std::vector<std::string>{"0.9", "0.9", "0.9", "0.17", "2.1", "2.6", "1.5", "0", "1", "0.5",
                                               "2.5", "90", "2"}));
    EXPECT_TRUE(d->CheckBox1->isChecked());
}

TEST_F(AtomBondDialogs, BondBarsEditLiveAndCancelRestoresAllButTheLineStyle) {
    Load();
    ws().settings.BondCriterion = 4.5;  // beyond the bar
    ws().settings.BondRadius = 0.175;
    const BondSettings before = BondSettingsOf(ws());
    QPointer<TForm7> d = OpenBondProperties();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ws().settings.BondCriterion, 4.5);
    // 4.5 would need position 450, but the bar stops at 400. The box shows the true value and the
    // setting keeps it until the bar is really moved.
    EXPECT_EQ(d->ScrollBar5->value(), 400);
    EXPECT_EQ(d->Edit5->text(), "4.5");

    paints = 0;
    d->ScrollBar5->setValue(380);
    EXPECT_EQ(ws().settings.BondCriterion, 3.8);
    EXPECT_EQ(paints, 0);  // the criteria do not show
    d->ScrollBar4->setValue(30);
    EXPECT_EQ(ws().settings.BondRadius, 0.3);
    EXPECT_GT(paints, 0);
    d->ScrollBar6->setValue(20);
    // Bar 6 changes the first component only; 1 and 0.5 are the start-up values of bars 7 and 8.
    EXPECT_EQ(ws().settings.H_Bond_Color, (RGBA{0.2f, 1, 0.5f, 1}));
    d->ScrollBar10->setValue(120);
    EXPECT_EQ(d->Edit10->text(), "120");
    EXPECT_EQ(ws().settings.H_BondAngleCriterion, 120);
    d->ScrollBar13->setValue(5);
    EXPECT_EQ(d->Edit13->text(), "5");
    d->CheckBox1->setChecked(false);
    EXPECT_FALSE(ws().viewState.HBondBrokenLine);

    d->Button2->click();
    ProcessDeletes();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(ItemEnabled("BondProperties1"));
    // Cancel brings back the values from before the opening, including the 4.5 that the bar could
    // not show. The broken-line flag and the line width live in the view state and keep their
    // edits, so they are overwritten in the expected copy.
    BondSettings expected = before;
    expected.HBondBrokenLine = false;
    expected.HBondLineWidth = 5;
    EXPECT_EQ(BondSettingsOf(ws()), expected);
}

TEST_F(AtomBondDialogs, BondApplyKeepsTheValuesAndGivesStickSpheresTheNewRadius) {
    Load();
    ws().menuItems["BallAndStick1"].Checked = false;
    ws().menuItems["Stick1"].Checked = true;
    // The marks are changed in the item table first; Push then hands them on to the menus and the
    // view state, so it has to come before the dialog opens.
    ws().menuItems.Push(ws().menu, ws().programMenu, ws().viewState);
    QPointer<TForm7> d = OpenBondProperties();
    ASSERT_NE(d, nullptr);
    d->ScrollBar4->setValue(30);
    d->Button1->click();
    ProcessDeletes();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(ItemEnabled("BondProperties1"));
    EXPECT_EQ(ws().settings.BondRadius, 0.3);
    // In the stick model a sphere is drawn at 0.95 of the bond radius, here 0.95 * 0.3 = 0.285.
    EXPECT_EQ(ws().mol.AtomRadius[0], 0.95 * 0.3);
}

TEST_F(AtomBondDialogs, OpeningAndClosingTheBondDialogUntouchedChangesNothing) {
    Load();
    Settings& s = ws().settings;
    // 4.5 lies beyond the bar's end, and 0.175 and 0.937 lie between its steps, so taking any of
    // them back from a bar would change it.
    s.BondCriterion = 4.5;
    s.BondRadius = 0.175;
    s.H_BondCriterion = 0.8;
    s.Bond_Color = {0.937f, 0.1f, 0.2f, 0.5f};
    const BondSettings before = BondSettingsOf(ws());
    const auto files = FolderBytes(home);
    // Both rounds compare with the same first snapshot, so a change left by the close box would
    // also show after Apply.
    for (const char* way : {"close box", "Apply"}) {
        SCOPED_TRACE(way);
        TForm7* d = OpenBondProperties();
        ASSERT_NE(d, nullptr);
        if (std::string(way) == "Apply")
            d->Button1->click();
        else
            d->close();
        ProcessDeletes();
        EXPECT_EQ(BondSettingsOf(ws()), before);
        EXPECT_TRUE(ItemEnabled("BondProperties1"));
    }
    EXPECT_EQ(FolderBytes(home), files);
}

TEST_F(AtomBondDialogs, ADialogOutlivingNoMainWindowIsSafe) {
    Load();
    QPointer<TForm6> atom = OpenAtomProperties();
    QPointer<TForm7> bond = OpenBondProperties();
    ASSERT_TRUE(atom && bond);
    // The dialogs are children of the form, so Qt destroys them along with it, even while both are
    // open. No ProcessDeletes is needed, as this deletion is immediate.
    form.reset();
    EXPECT_TRUE(atom.isNull());
    EXPECT_TRUE(bond.isNull());
}

}  // namespace
}  // namespace vexel
