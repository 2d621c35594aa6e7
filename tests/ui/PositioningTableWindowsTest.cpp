#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>

#include "app/ui/MainForm.h"
#include "edit/EditContext.h"
#include "edit/PickReceivers.h"
#include "edit/ui/AnglePanelWindow.h"
#include "edit/ui/CloselyLocatedAtomsWindows.h"
#include "edit/ui/OneAtomWindows.h"
#include "edit/ui/PositionTiltWindow.h"
#include "edit/ui/RenumberingWindow.h"
#include "edit/ui/ZMatrixEditorWindow.h"
#include "elg/ui/ElongationInputWindow.h"
#include "model/StructureText.h"
#include "platform/Text.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

class PositioningTables : public test::StartedMainWindow {
protected:
    // Five atoms: C at the origin bonded to H at (1, 0, 0), O, N and S further out.
    void LoadFive() {
        std::string text;
        const char* sym[5] = {"C", "H", "O", "N", "S"};
        const double x[5] = {0, 1, 0, 0, 2.5}, y[5] = {0, 0, 1.5, 0, 2}, z[5] = {0, 0, 0, 2, 0.5};
        for (int i = 0; i < 5; ++i) text += ShortAtomLine(i + 1, sym[i], x[i], y[i], z[i]) + "\n";
        text += ConectLine(1, {2}) + "\n" + ConectLine(2, {1}) + "\n";
        form->CommandLineWakeUp(test::WriteTempFile("five.pdb", text));
        ASSERT_EQ(ws().mol.MaxAtmNum, 5);
    }
    template <class W>
    W* Only() {
        const auto found = form->findChildren<W*>();
        return found.size() == 1 ? found[0] : nullptr;
    }
};

TEST_F(PositioningTables, PositioningWindowTurnsRightHandedAndItsCloseBoxDropsExactCoordinates) {
    LoadFive();
    ws().mol.HasInputCoords = true;
    form->ItemClicked("AdjustRelativeDistance1");
    TForm18* w = Only<TForm18>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ws().menuItems["AdjustRelativeDistance1"].Enabled);
    EXPECT_TRUE(ws().menuItems["ShowCoordinateAxis1"].Checked);
    w->ScrollBars[4]->setValue(90);  // about y
    EXPECT_EQ(w->Edits[4]->text(), "90");
    EXPECT_NEAR(ws().mol.AtomX[1], 0, 1e-12);
    EXPECT_NEAR(ws().mol.AtomZ[1], -1, 1e-12);  // x goes to -z
    w->ScrollBars[0]->setValue(50);
    EXPECT_EQ(w->Edits[0]->text(), "0.5");
    w->close();
    ProcessDeletes();
    EXPECT_EQ(Only<TForm18>(), nullptr);
    EXPECT_FALSE(ws().mol.HasInputCoords);
    EXPECT_TRUE(ws().menuItems["AdjustRelativeDistance1"].Enabled);
    EXPECT_FALSE(ws().menuItems["ShowCoordinateAxis1"].Checked);
}

TEST_F(PositioningTables, NewModelClosesThePositioningWindowAndKeepsItsExactCoordinates) {
    LoadFive();
    form->ItemClicked("AdjustRelativeDistance1");
    TForm18* w = Only<TForm18>();
    ASSERT_NE(w, nullptr);
    w->ScrollBars[0]->setValue(50);
    form->CommandLineWakeUp(test::WriteTempFile("three.xyz", "C 0 0 0\nO 1.2 0 0\nH -0.5 0.9 0\n"));
    ProcessDeletes();
    EXPECT_EQ(Only<TForm18>(), nullptr);
    ASSERT_EQ(ws().mol.MaxAtmNum, 3);
    EXPECT_TRUE(ws().mol.HasInputCoords);
    EXPECT_TRUE(ws().menuItems["AdjustRelativeDistance1"].Enabled);
}

TEST_F(PositioningTables, PositioningCancelPutsEveryAtomBack) {
    LoadFive();
    const std::vector<double> x = ws().mol.AtomX, z = ws().mol.AtomZ;
    form->ItemClicked("AdjustRelativeDistance1");
    TForm18* w = Only<TForm18>();
    ASSERT_NE(w, nullptr);
    w->ScrollBars[5]->setValue(30);
    w->ScrollBars[2]->setValue(-120);
    w->Button2->click();
    ProcessDeletes();
    EXPECT_EQ(ws().mol.AtomX, x);
    EXPECT_EQ(ws().mol.AtomZ, z);
    EXPECT_EQ(ws().session.PivotZ, 0);
}

TEST_F(PositioningTables, RenumberingByPicksAndItsRefusals) {
    LoadFive();
    form->ItemClicked("ReassignAtomNumbers");
    TForm63* w = Only<TForm63>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ws().edit.picks.Form63, w);
    EXPECT_EQ(w->RowCount(), 6);
    EXPECT_FALSE(ws().menuItems["ReassignAtomNumbers"].Enabled);
    EXPECT_FALSE(w->Button1->isEnabled());
    for (uint32_t pick : {5u, 3u, 5u, 0u}) {
        EditContext ctx = ws().EditCtx();
        uint32_t p = pick;
        FeedPickReceivers(ctx, p, true);
    }
    EXPECT_EQ(w->NewNumber(5), "1");
    EXPECT_EQ(w->NewNumber(3), "2");
    EXPECT_EQ(w->HitCounter(), 2);
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_FALSE(w->ComboBox1->isEnabled());
    // A number typed twice is refused by name.
    w->SetNewNumber(1, "2");
    w->Button1->click();
    EXPECT_EQ(prompts.Messages().back().rfind("The new number 2 is given twice", 0), 0u);
    EXPECT_EQ(ws().mol.AtomSymbol[0], "C");
    w->SetNewNumber(1, "");
    w->Button1->click();
    EXPECT_EQ(ws().mol.AtomSymbol[0], "S");
    EXPECT_EQ(ws().mol.AtomSymbol[1], "O");
    EXPECT_EQ(w->HitCounter(), 0);
    EXPECT_EQ(w->NewNumber(5), "");
    w->close();
    ProcessDeletes();
    EXPECT_EQ(ws().edit.picks.Form63, nullptr);
    EXPECT_TRUE(ws().menuItems["ReassignAtomNumbers"].Enabled);
}

// An open elongation input numbers the atoms of each unit serially while atoms are renumbered,
// and no longer once the renumbering window has closed.
TEST_F(PositioningTables, RenumberingMarksTheOpenElongationInputSerial) {
    LoadFive();
    ASSERT_TRUE(ItemEnabled("Elg2"));
    Item("Elg2")->trigger();
    TForm166* elg = Window<TForm166>("Form166");
    ASSERT_NE(elg, nullptr);
    auto* serial = elg->findChild<QCheckBox*>("CheckBox10");
    ASSERT_NE(serial, nullptr);
    ASSERT_FALSE(serial->isChecked());
    form->ItemClicked("ReassignAtomNumbers");
    TForm63* w = Only<TForm63>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(serial->isChecked());
    EXPECT_TRUE(ws().elgWindows.Form166->Controls.Checked("CheckBox10"));
    w->close();
    ProcessDeletes();
    EXPECT_FALSE(serial->isChecked());
    EXPECT_FALSE(ws().elgWindows.Form166->Controls.Checked("CheckBox10"));
    // Without the elongation input the renumbering opens and closes as ever.
    elg->close();
    ProcessDeletes();
    form->ItemClicked("ReassignAtomNumbers");
    w = Only<TForm63>();
    ASSERT_NE(w, nullptr);
    w->close();
    ProcessDeletes();
    EXPECT_TRUE(ws().menuItems["ReassignAtomNumbers"].Enabled);
}

TEST_F(PositioningTables, ZMatrixEditorRebuildsTheModelAndStaysOpen) {
    LoadFive();
    form->ItemClicked("ZMatrixEditor1");
    TForm173* w = Only<TForm173>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ws().session.ZMatrixMode);
    EXPECT_FALSE(w->Button3->isEnabled());
    w->Button2->click();
    EXPECT_TRUE(w->Button3->isEnabled());
    EXPECT_EQ(w->Grid->data(w->Grid->index(1, 1), Qt::DisplayRole).toString(), "    1");
    w->StringGrid1SelectCell(2, 5);
    EXPECT_TRUE(w->Button6->isEnabled());
    w->State.Grid[4].Bond = "3.00000";
    w->Button6->click();
    ASSERT_EQ(Only<TForm173>(), w);
    EXPECT_FALSE(ws().menuItems["ZMatrixEditor1"].Enabled);
    EXPECT_TRUE(w->Button5->isEnabled());
    EXPECT_EQ(ExtractFileName(ws().mol.CurrentFileName), "modified_zmat.xyz");
    // Another load closes the editor.
    LoadFive();
    ProcessDeletes();
    EXPECT_EQ(Only<TForm173>(), nullptr);
    EXPECT_FALSE(ws().session.ZMatrixMode);
    EXPECT_TRUE(ws().menuItems["ZMatrixEditor1"].Enabled);
}

// Choosing a cell in the grids themselves (not through their handlers) marks the atoms of the row.
TEST_F(PositioningTables, GridCellsChosenInTheViewsMarkTheirAtoms) {
    LoadFive();
    form->ItemClicked("ZMatrixEditor1");
    TForm173* z = Only<TForm173>();
    ASSERT_NE(z, nullptr);
    z->Button2->click();
    z->StringGrid1->setCurrentIndex(z->Grid->index(3, 3));  // row 4, the K of its angle
    EXPECT_TRUE(ws().viewState.ZMatrixCellSelected);
    EXPECT_EQ(ws().viewState.ZMatSelAtom[0], 3);
    EXPECT_EQ(ws().viewState.ZMatSelAtom[3], StrToInt(Trim(z->State.Grid[3].L)) - 1);
    EXPECT_TRUE(z->Button1->isEnabled());
    EXPECT_FALSE(z->Button6->isEnabled());
    z->StringGrid1->setCurrentIndex(z->Grid->index(1, 2));  // row 2, its bond
    EXPECT_EQ(ws().viewState.ZMatSelAtom, (std::array<int, 4>{1, 0, -1, -1}));
    EXPECT_FALSE(z->Button1->isEnabled());
    EXPECT_TRUE(z->Button6->isEnabled());

    form->ItemClicked("ReassignAtomNumbers");
    TForm63* r = Only<TForm63>();
    ASSERT_NE(r, nullptr);
    r->StringGrid1->setCurrentIndex(r->Table->index(4, 1));
    EXPECT_EQ(ws().viewState.ZMatSelAtom, (std::array<int, 4>{4, 0, -1, -1}));
    r->close();
    z->close();
    ProcessDeletes();
    EXPECT_FALSE(ws().viewState.ZMatrixCellSelected);
}

TEST_F(PositioningTables, ClosestAtomsAreFoundAndTheViewerShowsThem) {
    LoadFive();
    form->ItemClicked("FindCloselyLocatedAtoms1");
    TForm121* w = Only<TForm121>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ws().menuItems["FindCloselyLocatedAtoms1"].Enabled);
    EXPECT_TRUE(ws().viewState.Form121IsOpen);
    EXPECT_EQ(ws().viewState.CloseAtomsRefIndex, 0);
    w->Button1->click();
    EXPECT_EQ(w->Grid->rowCount(), 2);  // O and N; H is bonded
    EXPECT_EQ(w->Grid->data(w->Grid->index(0, 1), Qt::DisplayRole).toString(), "         3");
    TForm122* v = Only<TForm122>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->Shown.CLAAtomList, (std::vector<int32_t>{3, 4, 1}));
    EXPECT_TRUE(w->Button6->isEnabled());
    // A reference that is not an atom of the model searches nothing.
    w->ComboBox1->setEditText("9");
    EXPECT_FALSE(w->Button6->isEnabled());
    w->Button1->click();
    EXPECT_FALSE(w->Button6->isEnabled());
    EXPECT_EQ(v->Shown.CLARefAtom, 1);
    // One that is not a number says so, as every conversion does, and searches nothing: "Find"
    // comes back, the saves stay off (the last result belongs to another reference, and a save
    // would write it under settings it was not found with) and the viewer keeps that result.
    for (const char* text : {"abc", "", "2.5"}) {
        SCOPED_TRACE(text);
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        w->ComboBox1->setEditText(text);
        w->Button1->click();
        ASSERT_FALSE(prompts.Messages().empty());
        EXPECT_EQ(prompts.Messages().back(), message);
        EXPECT_EQ(ws().log.Entries().back(), "### " + message);
        EXPECT_TRUE(w->Button1->isEnabled());
        EXPECT_FALSE(w->Button5->isEnabled());
        EXPECT_FALSE(w->Button6->isEnabled());
        EXPECT_EQ(v->Shown.CLARefAtom, 1);
    }
    w->close();
    ProcessDeletes();
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(ws().menuItems["FindCloselyLocatedAtoms1"].Enabled);
    EXPECT_FALSE(ws().viewState.Form121IsOpen);
}

// Its pairs are atoms of the model it searched: a newly loaded model closes the window and its
// viewer, and the menu item comes back for the new one.
TEST_F(PositioningTables, NewModelClosesTheClosestAtomsWindow) {
    LoadFive();
    form->ItemClicked("FindCloselyLocatedAtoms1");
    TForm121* w = Only<TForm121>();
    ASSERT_NE(w, nullptr);
    w->Button1->click();
    TForm122* v = Only<TForm122>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    form->CommandLineWakeUp(test::WriteTempFile("three.xyz", "C 0 0 0\nO 1.2 0 0\nH -0.5 0.9 0\n"));
    ProcessDeletes();
    ASSERT_EQ(ws().mol.MaxAtmNum, 3);
    EXPECT_EQ(Only<TForm121>(), nullptr);
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(ws().menuItems["FindCloselyLocatedAtoms1"].Enabled);
    EXPECT_FALSE(ws().viewState.Form121IsOpen);
    EXPECT_EQ(ws().viewState.CloseAtomsRefIndex, -1);
}

// The " Edit and Measure Molecule " group runs the main menu's checked mode on typed atoms.
TEST_F(PositioningTables, ClosestAtomsWindowExecutesTheCheckedModeOnTypedAtoms) {
    LoadFive();
    form->ItemClicked("FindCloselyLocatedAtoms1");
    TForm121* w = Only<TForm121>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label8->text(), "-----------");
    EXPECT_FALSE(w->Edit2->isEnabled());
    form->ItemClicked("InteratomicDistance1");
    EXPECT_EQ(w->Label8->text(), "Measure Distance");
    EXPECT_TRUE(w->Edit2->isEnabled());
    EXPECT_TRUE(w->Edit3->isEnabled());
    EXPECT_FALSE(w->Edit4->isEnabled());
    const size_t logged = ws().log.Entries().size();
    w->Edit2->setText("3");
    w->Edit3->setText("4");
    w->Button4->click();
    ASSERT_EQ(ws().log.Entries().size(), logged + 1);
    EXPECT_EQ(ws().log.Entries().back(), "Interatomic Distance #3 - #4 = 2.5000 Angstrom");
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    EXPECT_TRUE(w->Button4->isEnabled());
    // The same atom twice: a message, no line.
    w->Edit2->setText("3");
    w->Edit3->setText("3");
    w->Button4->click();
    EXPECT_EQ(ws().log.Entries().size(), logged + 1);
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back(), "At least, one of the specified atom number is invalid.");
    // Delete Atom: the model loses the atom, the reference list follows and the search runs again.
    form->ItemClicked("DeleteAtom");
    EXPECT_EQ(w->Label8->text(), "Delete Atom");
    EXPECT_FALSE(w->Edit3->isEnabled());
    w->ComboBox1->setCurrentIndex(3);  // N
    w->Edit2->setText("3");
    w->Button4->click();
    EXPECT_EQ(ws().mol.MaxAtmNum, 4);
    EXPECT_EQ(w->ComboBox1->count(), 4);
    EXPECT_EQ(w->ComboBox1->currentText(), "3");  // N is atom 3 now
    TForm122* v = Only<TForm122>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Shown.CLARefAtom, 3);
    w->close();
    ProcessDeletes();
}

// The open window follows atoms that the edit tool windows move or change: each step of Move
// Atom and of the Angle / Length Modification Panel, their Cancel and Change Atom's Apply search
// again, so the list and the viewer show the model as it stands without a press of "Find".
TEST_F(PositioningTables, ClosestAtomsSearchAgainWhenToolWindowsMoveOrChangeAtoms) {
    LoadFive();
    form->ItemClicked("FindCloselyLocatedAtoms1");
    TForm121* w = Only<TForm121>();
    ASSERT_NE(w, nullptr);
    w->Button1->click();
    ASSERT_EQ(w->Grid->rowCount(), 2);  // O and N; S lies 3.24 Angstrom from C
    auto listed = [w] {
        std::vector<int> atoms;
        for (int r = 0; r < w->Grid->rowCount(); ++r)
            atoms.push_back(w->Grid->data(w->Grid->index(r, 1), Qt::DisplayRole).toString().trimmed().toInt());
        return atoms;
    };
    auto execute = [&](const char* mode, std::initializer_list<const char*> atoms) {
        form->ItemClicked(mode);
        QLineEdit* boxes[4] = {w->Edit2, w->Edit3, w->Edit4, w->Edit5};
        size_t k = 0;
        for (const char* a : atoms) boxes[k++]->setText(a);
        w->Button4->click();
    };

    // Move Atom on S: 0.5 Angstrom along -x brings it to 2.87 Angstrom.
    execute("MoveAtom", {"5"});
    auto* move = Window<TForm19>("Form19");
    ASSERT_NE(move, nullptr);
    ASSERT_TRUE(move->isVisible());
    move->ScrollBar[0]->setValue(-50);
    EXPECT_EQ(listed(), (std::vector<int>{3, 4, 5}));
    w->Button1->click();  // Cancel's own search is what takes S off the list again
    move->Button2->click();
    EXPECT_EQ(listed(), (std::vector<int>{3, 4}));

    // The length bar pulls S 0.3 Angstrom toward C: 2.94 Angstrom.
    w->Button1->click();
    ASSERT_EQ(listed(), (std::vector<int>{3, 4}));
    execute("ModifyBondLength1", {"1", "5"});
    auto* panel = Window<TForm17>("Form17");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    panel->ScrollBar2->setValue(-30);
    EXPECT_EQ(listed(), (std::vector<int>{3, 4, 5}));
    w->Button1->click();
    panel->Button2->click();
    EXPECT_EQ(listed(), (std::vector<int>{3, 4}));

    // O becomes S: the viewer takes the new element's radius of the atom it shows first.
    TForm122* v = Only<TForm122>();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->Shown.CLAAtomList.front(), 3);
    const double oxygen = v->Shown.CLAAtomRadius.front();
    execute("ChangeAtom", {"3"});
    auto* change = Window<TForm13>("Form13");
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(change->isVisible());
    change->RadioButton[6]->click();  // "S"
    change->Button1->click();
    ASSERT_EQ(ws().mol.AtomSymbol[2], "S");
    EXPECT_NE(ws().mol.AtomRadius[2], oxygen);
    EXPECT_EQ(v->Shown.CLAAtomRadius.front(), ws().mol.AtomRadius[2]);
    EXPECT_EQ(w->Grid->data(w->Grid->index(0, 2), Qt::DisplayRole).toString().trimmed(), "S");

    // A reference being typed that is no number yet: the steps of another window search
    // nothing and raise no box at each step.
    execute("MoveAtom", {"5"});
    ASSERT_TRUE(move->isVisible());
    w->ComboBox1->setEditText("a");
    const size_t asked = prompts.Messages().size(), logged = ws().log.Entries().size();
    for (int step : {-10, -20, -30}) move->ScrollBar[0]->setValue(step);
    EXPECT_EQ(prompts.Messages().size(), asked);
    EXPECT_EQ(ws().log.Entries().size(), logged);
    // Nor do they give the saves back: what the viewer shows was found for another reference.
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_FALSE(w->Button5->isEnabled());
    EXPECT_FALSE(w->Button6->isEnabled());
    move->Button2->click();
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel
