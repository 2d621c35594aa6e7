/*
 * Checks the tool windows that the main window's menu opens: atom highlight, periodic tables,
 * tetrahedron drawer and box drawer, along with the dipole moment message. Tests write a small
 * model or a setting straight into the workspace, open a window with Open, work its widgets, and
 * compare the view state, settings and globals with what the widgets show. Several close a window
 * and open it again, because its values must outlive it in the workspace. Closing is followed by
 * ProcessDeletes, so that the old window is gone before the next search for its type.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "app/ui/PeriodicTableWindows.h"
#include "edit/ui/AtomHighlightWindow.h"
#include "edit/ui/BoxDrawer.h"
#include "edit/ui/TetrahedronDrawer.h"
#include "model/SaveDialogFilter.h"
#include "tests/support/DialogFilters.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

class ViewTools : public test::StartedMainWindow {
protected:
    // A model of atoms at the given places.
    void SetModel(const std::vector<TPoint3>& atoms) {
        // Only the atom count and the three coordinate lists are written, and they must agree in
        // length. Elements, bonds and file name stay as they were, so a test that needs them has
        // to load a file instead.
        Molecule& m = ws().mol;
        m.MaxAtmNum = int(atoms.size());
        m.AtomX.clear(), m.AtomY.clear(), m.AtomZ.clear();
        for (const TPoint3& p : atoms) m.AtomX.push_back(p.x), m.AtomY.push_back(p.y), m.AtomZ.push_back(p.z);
    }
    void EnableHighlightItem() {
        // The flag alone changes only the menu state; MenuChanged carries it to the item that
        // ItemClicked will look at.
        ws().menu.PickOutSpecifiedAtom1.Enabled = true;
        form->MenuChanged();
    }
    // Gives the window only when exactly one of its type exists. Null therefore means either that
    // the item opened nothing or that a second copy is still alive, and callers assert on it
    // before use.
    template <class W>
    W* Open(const char* item) {
        form->ItemClicked(item);
        const auto found = form->findChildren<W*>();
        return found.size() == 1 ? found[0] : nullptr;
    }
};

TEST_F(ViewTools, EachLauncherDisablesItsItemUntilItsWindowCloses) {
    // The highlight item is the first case and has to be enabled like the others, so the test
    // provides an atom and enables it by hand.
    SetModel({{0, 0, 0}});
    EnableHighlightItem();
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"PickOutSpecifiedAtom1", "Form49"}, {"TetrahedronDrawer1", "Form155"}, {"BoxDrawer1", "Form165"},
        {"AboutVexel", "AboutBox"},          {"WineskinApp1", "Form148"},       {"WithWINEonUbuntu1", "Form149"},
        {"ShowPeriodicTable1", "Form55"},    {"ShowPeriodicTable2", "Form134"},
    };
    for (const auto& [item, window] : cases) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(ws().menuItems[item].Enabled);
        form->ItemClicked(item);
        // Found by object name, since the windows in the table have different types. The QPointer
        // turns null when the closed window is really deleted, not merely hidden.
        QPointer<QWidget> w = form->findChild<QWidget*>(window);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(ws().menuItems[item].Enabled);
        EXPECT_FALSE(form->Item(item)->isEnabled());
        // A second click on the disabled item opens nothing more.
        form->ItemClicked(item);
        EXPECT_EQ(form->findChildren<QWidget*>(window).size(), 1);
        w->close();
        ProcessDeletes();
        EXPECT_FALSE(w);
        EXPECT_TRUE(ws().menuItems[item].Enabled);
        EXPECT_TRUE(form->Item(item)->isEnabled());
    }
}

TEST_F(ViewTools, HighlightOnOneAtomListsOneEntryAndShowsItsCoordinates) {
    SetModel({{1, -2.5, 12.3456}});
    EnableHighlightItem();
    TForm49* w = Open<TForm49>("PickOutSpecifiedAtom1");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ComboBox1->count(), 1);
    EXPECT_EQ(w->ComboBox1->itemText(0).toStdString(), "1");
    EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
    // Coordinates are padded to eight characters with three decimals, so 12.3456 is rounded to
    // 12.346 and gets two leading blanks.
    EXPECT_EQ(w->Label7->text().toStdString(), "   1.000");
    EXPECT_EQ(w->Label8->text().toStdString(), "  -2.500");
    EXPECT_EQ(w->Label9->text().toStdString(), "  12.346");
    // These two choices need input coordinates kept with the model, and this one has none.
    EXPECT_FALSE(w->RadioButton2->isEnabled());
    EXPECT_FALSE(w->RadioButton3->isEnabled());
    EXPECT_TRUE(ws().session.HighlightSpecifiedAtoms);
    // The index counts from 0 while the list shows numbers from 1, so entry "1" is index 0 and -1
    // stands for no atom.
    EXPECT_EQ(ws().viewState.HighlightAtomIndex, 0);

    // A typed number that names no atom selects nothing and reads nothing.
    w->ComboBox1->setEditText("7");
    w->ComboBox1Change();
    EXPECT_EQ(ws().viewState.HighlightAtomIndex, -1);
    EXPECT_TRUE(w->Label7->text().isEmpty());

    // A rebuilt model closes the window.
    QPointer<TForm49> alive = w;
    ws().session.CloseForm49();
    ProcessDeletes();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(ws().session.HighlightSpecifiedAtoms);
}

TEST_F(ViewTools, HighlightOpensInLongFormatWhenInputCoordinatesAreKept) {
    SetModel({{1, 2, 3}});
    ws().mol.HasInputCoords = true;
    // Differs from the model's x of 1 in the second decimal, so the label reveals which of the two
    // sets it reads.
    ws().mol.InputX = {1.0123456789012};
    ws().mol.InputY = {2};
    ws().mol.InputZ = {3};
    EnableHighlightItem();
    TForm49* w = Open<TForm49>("PickOutSpecifiedAtom1");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->RadioButton2->isChecked());
    EXPECT_TRUE(w->CheckBox1->isChecked());
    // The long format has ten decimals, so 1.0123456789012 loses its last three digits.
    EXPECT_EQ(w->Label7->text().toStdString(), "1.0123456789");
    // Switches from the input coordinates to the model's own, still in the long format.
    w->RadioButton1->setChecked(true);
    EXPECT_EQ(w->Label7->text().toStdString(), "1.0000000000");
}

TEST_F(ViewTools, DipoleMessageOnlyWithoutStandardOrientation) {
    ws().menu.ShowDipoleMoment1.Enabled = true;
    form->MenuChanged();
    const size_t atStart = prompts.Messages().size();  // start-up may have said something
    form->ItemClicked("ShowDipoleMoment1");  // on, input orientation
    EXPECT_TRUE(ws().menu.ShowDipoleMoment1.Checked);
    ASSERT_EQ(prompts.Messages().size(), atStart + 1);
    EXPECT_EQ(prompts.Messages().back(), "Be sure to use Standard Orientation for Gaussian Coordinate System");
    form->ItemClicked("GaussianOutputCoordinate2");
    ASSERT_TRUE(ws().menu.GaussianOutputCoordinate2.Checked);
    // Counted again here because the first switching on has already added a message; only the
    // growth from this point matters.
    const size_t before = prompts.Messages().size();
    // The item toggles, so it has to go off before it can be switched on under standard
    // orientation, the case that must stay silent.
    form->ItemClicked("ShowDipoleMoment1");  // off, standard orientation
    form->ItemClicked("ShowDipoleMoment1");  // on again
    EXPECT_TRUE(ws().menu.ShowDipoleMoment1.Checked);
    EXPECT_EQ(prompts.Messages().size(), before);
}

TEST_F(ViewTools, PeriodicTablesShareOneRememberedPosition) {
    TForm55* ordinary = Open<TForm55>("ShowPeriodicTable1");
    ASSERT_NE(ordinary, nullptr);
    EXPECT_EQ(ordinary->pos(), QPoint(0, 0));
    // The position is stored when the window closes, and the other table, a window of a different
    // type, then opens at the same place.
    ordinary->move(123, 77);
    ordinary->close();
    ProcessDeletes();
    EXPECT_EQ(ws().globals.PeriodicTableLeft, 123);
    EXPECT_EQ(ws().globals.PeriodicTableTop, 77);
    TForm134* kanji = Open<TForm134>("ShowPeriodicTable2");
    ASSERT_NE(kanji, nullptr);
    EXPECT_EQ(kanji->pos(), QPoint(123, 77));
    EXPECT_GT(kanji->Picture->width(), 18 * 40);
}

// The Kanji table needs a font with traditional Chinese characters (build.sh installs one):
// every name of the basic CJK block is drawn from it; only the newest and rarest characters may
// fall back to the symbol. The ordinary table shows symbols only.
TEST_F(ViewTools, KanjiTableFindsTheCharactersOfTheElementNames) {
    TForm134* kanji = Open<TForm134>("ShowPeriodicTable2");
    ASSERT_NE(kanji, nullptr);
    const PeriodicTablePicture& picture = *kanji->Picture;
    ASSERT_FALSE(picture.KanjiFamily().isEmpty()) << "no font for traditional Chinese is installed";
    int drawn = 0;
    for (const ElementCell& e : PeriodicTableCells()) {
        // Taken as UCS-4 because some element characters lie beyond the 16-bit range, where a
        // single QChar would hold just half of a surrogate pair. An empty name gives 0, which
        // falls outside the block tested next.
        const uint code = QString::fromUtf8(e.Kanji).toUcs4().value(0);
        if (code >= 0x4E00 && code <= 0x9FA5) {
            EXPECT_TRUE(picture.DrawsKanji(e)) << e.Symbol;
        }
        // Counts characters outside the basic block too, so the limit of 110 also bounds how many
        // cells may fall back to the symbol.
        if (picture.DrawsKanji(e)) ++drawn;
    }
    EXPECT_GE(drawn, 110);
    kanji->close();
    ProcessDeletes();
    TForm55* ordinary = Open<TForm55>("ShowPeriodicTable1");
    ASSERT_NE(ordinary, nullptr);
    for (const ElementCell& e : PeriodicTableCells()) EXPECT_FALSE(ordinary->Picture->DrawsKanji(e)) << e.Symbol;
}

TEST_F(ViewTools, TetrahedronDrawerListsChecksAndDrawsFourAtoms) {
    SetModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    TForm155* w = Open<TForm155>("TetrahedronDrawer1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ComboBox1->count(), 4);
    EXPECT_TRUE(w->ComboBox1->currentText().isEmpty());
    EXPECT_FALSE(w->Button2->isEnabled());
    EXPECT_FALSE(ws().viewState.ShowTetrahedra);
    // The fourth entry repeats atom 1, so the first click must be refused and must add no row.
    const char* texts[4] = {"1", "2", "3", "1"};
    QComboBox* lists[4] = {w->ComboBox1, w->ComboBox2, w->ComboBox3, w->ComboBox4};
    for (int k = 0; k < 4; ++k) lists[k]->setEditText(texts[k]);
    w->Button1->click();
    EXPECT_EQ(prompts.Messages().back(), "Warning: Set four different atoms");
    EXPECT_EQ(ws().viewState.TetrahedronCount, 0);
    w->ComboBox4->setEditText("4");
    w->Button1->click();
    EXPECT_EQ(ws().viewState.TetrahedronCount, 1);
    EXPECT_EQ(w->Cell(0, 1), "1");
    // Cell takes the column before the row: (4, 1) is the fourth atom in the first row below the
    // header.
    EXPECT_EQ(w->Cell(4, 1), "4");
    EXPECT_TRUE(w->Button2->isEnabled());
    w->Button2->click();
    ASSERT_EQ(ws().viewState.TetrahedronList.size(), 1u);
    // P follows the order of the lists, so P[3] is atom 4 at (0, 0, 1).
    EXPECT_EQ(ws().viewState.TetrahedronList[0].P[3].z, 1);
    EXPECT_TRUE(ws().viewState.ShowTetrahedra);
    EXPECT_TRUE(ws().viewState.TetrahedronDrawEdge);

    // A model that shrank under the listed rows: refused with a message, the drawn ones stay.
    SetModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const size_t messages = prompts.Messages().size();
    w->Button2->click();
    EXPECT_EQ(prompts.Messages().size(), messages + 1);
    EXPECT_EQ(ws().viewState.TetrahedronList.size(), 1u);

    w->Button4->click();
    EXPECT_TRUE(ws().viewState.TetrahedronList.empty());
    // The row that remains is the header.
    EXPECT_EQ(w->StringGrid1->rowCount(), 1);
    EXPECT_FALSE(w->Button2->isEnabled());
    w->close();
    ProcessDeletes();
    EXPECT_FALSE(ws().viewState.ShowTetrahedra);
}

TEST_F(ViewTools, TetrahedronBarsOpenFromTheSettingsAndStoreOnClose) {
    // Larger than the line width bar accepts: the bar opens at 5, and that limited value is
    // written back to the settings.
    ws().settings.TH_lw = 10;
    TForm155* w = Open<TForm155>("TetrahedronDrawer1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ScrollBar4->value(), 60);
    EXPECT_EQ(w->Edit8->text().toStdString(), "0.6");
    EXPECT_EQ(w->ScrollBar1->value(), 60);
    EXPECT_EQ(w->ScrollBar5->value(), 5);
    EXPECT_EQ(ws().settings.TH_lw, 5);
    EXPECT_EQ(w->Edit9->text().toStdString(), "5");
    w->ScrollBar4->setValue(70);
    // The bar shows transparency in percent while the setting holds opacity: 70 gives 1 - 0.7 =
    // 0.3. The tolerance covers the rounding of that subtraction.
    EXPECT_NEAR(ws().settings.TH_al, 0.3, 1e-12);
    w->close();
    ProcessDeletes();
    w = Open<TForm155>("TetrahedronDrawer1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ScrollBar4->value(), 70);
    EXPECT_EQ(w->Edit8->text().toStdString(), "0.7");
}

TEST_F(ViewTools, BoxDrawerMovesTheBoxAndKeepsItBetweenOpenings) {
    TForm165* w = Open<TForm165>("BoxDrawer1");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ws().viewState.ShowBox);
    // The box opens with a side of 15 around the origin, so its vertices lie at plus and minus
    // 7.5.
    EXPECT_EQ(ws().viewState.BoxVertex[0].x, 7.5);
    EXPECT_EQ(ws().viewState.BoxVertex[5].z, -7.5);
    EXPECT_EQ(w->ScrollBar4->value(), 150);
    EXPECT_EQ(w->Edit4->text().toStdString(), "15");
    // Bars count tenths. The centre moves to x = 1.5, which puts vertex 0 at 1.5 + 7.5 = 9; the z
    // side becomes 4, which puts it at z = 2.
    w->ScrollBar1->setValue(15);
    w->ScrollBar6->setValue(40);
    EXPECT_EQ(ws().globals.BoxCenterX, 1.5);
    EXPECT_EQ(w->Edit1->text().toStdString(), "1.5");
    EXPECT_EQ(ws().viewState.BoxVertex[0].x, 9);
    EXPECT_EQ(ws().viewState.BoxVertex[0].z, 2);
    w->close();
    ProcessDeletes();
    EXPECT_FALSE(ws().viewState.ShowBox);
    w = Open<TForm165>("BoxDrawer1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ScrollBar1->value(), 15);
    EXPECT_EQ(w->ScrollBar6->value(), 40);
    EXPECT_EQ(w->Edit6->text().toStdString(), "4");
}

// "Save the Box as PDB file" asks on the PDB entry of the main window's shared save list, so the
// other kinds and the rest of the list stay offered, with the loaded file's name proposed.
TEST_F(ViewTools, BoxDrawerSavesThroughTheSharedSaveDialog) {
    // A real load is needed here, not SetModel, because the proposed name "water" comes from the
    // loaded file.
    form->CommandLineWakeUp(test::WriteTempFile("water.xyz", "3\nwater\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n"));
    ASSERT_EQ(ws().mol.MaxAtmNum, 3);
    TForm165* w = Open<TForm165>("BoxDrawer1");
    ASSERT_NE(w, nullptr);
    const std::string out = test::TempDir() + "/box.pdb";
    // The answer must be waiting before the click, since the dialog is asked for while the click
    // is handled.
    prompts.AnswerSave(out);
    w->Button1->click();
    ASSERT_FALSE(prompts.History().empty());
    const FileDialogOptions& o = prompts.History().back().Options;
    EXPECT_EQ(o.Title, "Save As PDB");
    EXPECT_EQ(o.FileName, "water");
    EXPECT_EQ(o.Filter, kSaveDialog1Filter);
    EXPECT_EQ(test::SelectedFilterEntry(o), "PDB file ( *.pdb )|*.pdb");
    EXPECT_EQ(test::OfferedFilters(o)[1], "Text file ( *.txt )");
    // Binary mode keeps the carriage return, which is part of the comparison.
    std::ifstream in(out, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The 56 characters are 14 up to the atom name, 16 blanks, three coordinates of 8 each and the
    // two of the line end. The coordinates thus start at column 31, as the PDB format requires.
    EXPECT_EQ(text.str().substr(0, 56), "HETATM    1  N" + std::string(16, ' ') + "   7.500  -7.500   7.500\r\n");
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel
