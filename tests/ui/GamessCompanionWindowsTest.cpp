// The companion windows of the GAMESS options window through the main window: MCSCF Options,
// the Z-matrix and relaxed PES scan window, and the SIMOMM layers chosen by clicks.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

#include "edit/ClickDispatcher.h"
#include "jobs/ui/GamessOptionsWindow.h"
#include "jobs/ui/GamessPreviewWindow.h"
#include "jobs/ui/McscfOptionsWindow.h"
#include "jobs/ui/SimommLayersWindow.h"
#include "jobs/ui/ZMatrixScanWindow.h"
#include "model/PdbLoader.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// Shared ground for the companion window tests: a three-atom water model, an options window opened
// from the menu, and helpers that imitate the user's input. Tests close a window with close() or
// its own button and then run ProcessDeletes, so that a later lookup by name cannot find the old
// one.
class GamessCompanions : public StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        // Fixed before an options window opens, so that each test starts from the same basis and
        // without a functional.
        ws().settings.gbasis = "N31";
        ws().settings.dfttyp = "NONE";
    }
    // Writes oxygen and two hydrogens with their bonds to a PDB file and runs the loader directly
    // instead of through a menu command and its file prompt. The closing ASSERT leaves only this
    // helper, so a failed load is recorded but the calling test runs on.
    void LoadWater() {
        const std::string text = Lines({Hetatm(1, " O", "HOH", 'A', 1, 0, 0, 0.119),
                                        Hetatm(2, " H", "HOH", 'A', 1, 0, 0.763, -0.477),
                                        Hetatm(3, " H", "HOH", 'A', 1, 0, -0.763, -0.477), Conect({1, 2, 3}),
                                        Conect({2, 1}), Conect({3, 1})});
        const std::string path = WriteTempFile("water.pdb", text);
        form->RunModelStep([&](ModelContext& ctx) {
            ctx.mol.CurrentFileName = path;
            LoadPDB(ctx);
        });
        // The loader was called without its menu command, so the menu is brought up to date here.
        form->MenuChanged();
        ASSERT_EQ(ws().mol.MaxAtmNum, 3);
    }
    // Opens the Firefly variant for true and the GAMESS variant for false. A function that returns
    // a value cannot use ASSERT, so callers must check the pointer for null themselves.
    TForm12* OpenOptions(bool firefly) {
        Item(firefly ? "Gamess1" : "WinGamess1")->trigger();
        TForm12* w = Window<TForm12>("Form12");
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Chooses an item as the user would. Qt does not emit activated for setCurrentIndex, so it is
    // emitted by hand, after the index is set, and a handler reads the new text. A text missing
    // from the list gives -1 and fails.
    static void Pick(QComboBox* box, const char* text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text;
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // setText does not emit textEdited, the signal of a user's typing, so it follows by hand.
    static void Type(QLineEdit* edit, const char* text) {
        edit->setText(text);
        emit edit->textEdited(text);
    }
};

TEST_F(GamessCompanions, McscfOptionsKeepsTheElectronsAndEnablesExecuteOnApply) {
    LoadWater();
    TForm12* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    Pick(options->ComboBox3, "MCSCF");  // opens the MCSCF window
    TForm34* mcscf = Window<TForm34>("Form34");
    ASSERT_NE(mcscf, nullptr);
    EXPECT_EQ(mcscf->windowTitle(), "MCSCF Options");
    // Neutral water has 10 electrons, and the first lists hold them as 2 x (4 + 1) + 0.
    EXPECT_EQ(mcscf->ComboBox4->currentText(), "4");
    EXPECT_EQ(mcscf->ComboBox6->currentText(), "1");
    EXPECT_EQ(mcscf->ComboBox8->currentText(), "0");
    EXPECT_EQ(mcscf->ComboBox10->currentText(), "0");
    EXPECT_FALSE(mcscf->Button1->isEnabled());
    // These two buttons stay off while the MCSCF window is open and come back once it has closed.
    EXPECT_FALSE(options->Button4->isEnabled());
    EXPECT_FALSE(options->Button6->isEnabled());
    options->ShowMCSCFOptions();  // a second opening raises the one window
    EXPECT_EQ(options->findChildren<TForm34*>().size(), 1);
    Pick(mcscf->ComboBox4, "3");
    // One orbital fewer in the first list moves its pair to the second: 2 x (3 + 2) is still 10.
    EXPECT_EQ(mcscf->ComboBox6->currentText(), "2");
    EXPECT_TRUE(mcscf->Button1->isEnabled());
    // A change not yet applied blocks this button in the options window; applying it below gives
    // the button back.
    EXPECT_FALSE(options->Button1->isEnabled());
    const size_t seen = prompts.Messages().size();
    mcscf->Button1->click();
    // Applying must raise no message. The text after << is evaluated only on failure, when the
    // counts differ, so back() is not called on an empty list in a passing run.
    EXPECT_EQ(prompts.Messages().size(), seen) << prompts.Messages().back();
    EXPECT_FALSE(mcscf->Button1->isEnabled());
    EXPECT_TRUE(options->Button1->isEnabled());
    // Both counts are strings, so "3" + "2" joins to "32" and one comparison checks the pair.
    EXPECT_EQ(ws().gamess.Mcscf.DrtNmcc + ws().gamess.Mcscf.DrtNdoc, "32");
    // A charge change in the options window refills the MCSCF lists.
    Pick(options->ComboBox1, "2");
    EXPECT_EQ(mcscf->ComboBox4->currentText(), "3");
    EXPECT_TRUE(mcscf->Button1->isEnabled());
    mcscf->Button2->click();  // Close applies: 8 electrons, 2 (3 + 1) + 0
    ProcessDeletes();
    EXPECT_EQ(Window<TForm34>("Form34"), nullptr);
    EXPECT_TRUE(options->Button4->isEnabled());
    EXPECT_TRUE(options->Button6->isEnabled());
    EXPECT_FALSE(ws().gamess.Form12->MCSCFOptionsOpen);
    options->close();
    ProcessDeletes();
}

// The window has a fixed size and no column headers: every value and caption of the grid shows
// whole in its cell (the cell draws its text inside a margin each side) and every column inside
// the grid's view.
TEST_F(GamessCompanions, TheZMatrixGridShowsEveryValueAndCaptionWhole) {
    LoadWater();
    TForm12* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    // Opens the Z-matrix window from the options window.
    options->Button5->click();
    TForm86* scan = Window<TForm86>("Form86");
    ASSERT_NE(scan, nullptr);
    // Lets pending events run before the widths and rectangles below are measured.
    PumpEvents();
    QTableWidget* grid = scan->StringGrid1;
    // One row of captions and one for each of the three atoms.
    ASSERT_EQ(grid->rowCount(), 4);
    // Each hydrogen lies 0.763 sideways and 0.596 below the oxygen, so the angle is 2 x atan(0.763
    // / 0.596), about 104.0 degrees. The format pads on the left, hence the trim.
    EXPECT_EQ(grid->item(3, 5)->text().trimmed().left(4), "104.");  // the H-O-H angle, in "%12.5f"
    const QFontMetrics metrics(grid->font());
    // Qt's common style insets item text by this metric plus one pixel on each side.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    int columns = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        columns += grid->columnWidth(c);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QString text = grid->item(r, c)->text();
            // elidedText returns its input unchanged only if it fits the width, so equality means
            // that nothing is cut off.
            EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, grid->columnWidth(c) - 2 * margin), text)
                << "row " << r << " column " << c << " \"" << text.toStdString() << "\"";
        }
    }
    // The viewport leaves out the grid's frame, so a sum within its width needs no sideways
    // scrolling.
    EXPECT_LE(columns, grid->viewport()->width());
    EXPECT_TRUE(scan->rect().contains(grid->geometry()));
    scan->close();
    ProcessDeletes();
    options->close();
    ProcessDeletes();
}

TEST_F(GamessCompanions, PesScanShowsTheZMatrixAndAppliesTheScan) {
    LoadWater();
    TForm12* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    options->Button5->click();
    TForm86* scan = Window<TForm86>("Form86");
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->windowTitle(), "Z-Matrix and Relaxed PES Scan Options");
    EXPECT_FALSE(options->Button5->isEnabled());
    EXPECT_EQ(options->ComboBox4->currentText(), "RSURFACE");
    ASSERT_EQ(scan->StringGrid1->rowCount(), 4);
    EXPECT_EQ(scan->StringGrid1->item(0, 3)->text(), "  Stretch");
    EXPECT_EQ(scan->StringGrid1->item(3, 1)->text(), "H");
    EXPECT_TRUE(ws().session.ZMatrixMode);
    EXPECT_TRUE(ws().viewState.ShowAtomNumber);
    // Row 3 is the third atom, because row 0 holds captions; the view state keeps it counted from
    // zero, as 2.
    scan->StringGrid1->setCurrentCell(3, 5);
    EXPECT_EQ(scan->Edit1->text(), "3");
    EXPECT_TRUE(ws().viewState.ZMatrixCellSelected);
    EXPECT_EQ(ws().viewState.ZMatSelAtom[0], 2);
    Pick(scan->ComboBox3, "3");
    Type(scan->Edit2, "2.0");
    const size_t seen = prompts.Messages().size();
    scan->Button2->click();
    EXPECT_EQ(prompts.Messages().size(), seen) << prompts.Messages().back();
    EXPECT_TRUE(ws().gamess.ZMatrixApplied);
    EXPECT_EQ(options->Memo1->toPlainText(), "3");
    EXPECT_TRUE(options->CheckBox6->isChecked());
    EXPECT_TRUE(options->Button1->isEnabled());
    // The line is put together from the window: 3 steps from ComboBox3, the typed 2.0 unchanged,
    // and the selected 3 as the index of VECT1.
    EXPECT_EQ(ws().gamess.SurfGroupLines[0], " $SURF NDISP1=3 DISP1=2.0 VECT1(3)=1 ORIG1=0");
    scan->close();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm86>("Form86"), nullptr);
    EXPECT_TRUE(options->Button5->isEnabled());
    // Closing the window withdraws the applied scan as well as the Z-matrix mode.
    EXPECT_FALSE(ws().gamess.ZMatrixApplied);
    EXPECT_FALSE(ws().session.ZMatrixMode);
    options->close();
    ProcessDeletes();
}

TEST_F(GamessCompanions, SimommLayersAreChosenByClicksAndApplied) {
    LoadWater();
    TForm12* options = OpenOptions(false);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->CheckBox11->isChecked());
    ASSERT_TRUE(ItemEnabled("SIMOMMLayers1"));
    Item("SIMOMMLayers1")->trigger();
    TForm101* layers = Window<TForm101>("Form101");
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->windowTitle(), "SIMOMM Layers Specification");
    EXPECT_TRUE(ws().viewState.SIMOMMLayerMode);
    // Atom clicks reach the window through this pointer, so it has to be null again once the
    // window is gone.
    EXPECT_EQ(ws().edit.picks.Form101, &layers->Core());
    Item("SIMOMMLayers1")->trigger();  // a second opening raises the one window
    EXPECT_EQ(form->findChildren<TForm101*>().size(), 1);
    // Sends a click on an atom, counted from 1, through the dispatcher with a context made anew
    // for each click.
    auto click = [&](uint32_t atom) {
        EditContext ctx = ws().EditCtx();
        DispatchClick(ctx, atom, true);
    };
    click(1);
    click(3);
    layers->RadioButton2->click();
    // Atom 3 was put in the first layer above; clicking it under the second choice moves it, so
    // the layers end as H, L, L and only atom 1 is a QM atom.
    click(3);
    click(2);
    EXPECT_EQ(ws().mol.SimommLayer, (std::vector<std::string>{"H", "L", "L"}));
    layers->Button3->click();  // Apply
    ProcessDeletes();
    EXPECT_EQ(Window<TForm101>("Form101"), nullptr);
    EXPECT_EQ(ws().edit.picks.Form101, nullptr);
    EXPECT_FALSE(ws().viewState.SIMOMMLayerMode);
    EXPECT_EQ(ws().mol.SimommQmAtoms.Lines(), std::vector<std::string>{"1"});
    EXPECT_TRUE(options->CheckBox11->isChecked());
    EXPECT_TRUE(options->CheckBox11->isEnabled());

    // The SIMOMM input carries the model's MM3 coordinates, typed by the TINKER road, and the
    // applied QM atoms in place of a $DATA group.
    ws().settings.WinGamessBase = home;
    ws().settings.TinkerBase = home;
    options->Button6->click();
    TForm57* preview = Window<TForm57>("Form57");
    ASSERT_NE(preview, nullptr);
    // The added line break lets a group that ends the text still match a search ending in "
    // $END\n".
    const std::string text = preview->Memo1->toPlainText().toStdString() + "\n";
    const std::string tinxyz = " $TINXYZ\n" + ws().mm3.MM3InputLines.Text(LineBreak::LF) + " $END\n";
    EXPECT_NE(text.find(tinxyz), std::string::npos) << text;
    // A heading line and one line for each atom, so index 1 is the oxygen.
    ASSERT_EQ(ws().mm3.MM3InputLines.Count(), 4);
    EXPECT_EQ(ws().mm3.MM3InputLines[1].substr(0, 9), "     1  O");
    EXPECT_EQ(ws().mm3.MM3AtomType, (std::vector<int32_t>{6, 21, 21}));
    EXPECT_NE(text.find(" $LINK SIMOMM=.TRUE.\n  IQMATM(1)=1\n $END\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(" $DATA"), std::string::npos);
    preview->close();
    ProcessDeletes();
    options->close();
    ProcessDeletes();

    // A model loaded while the window is open cancels it.
    Item("SIMOMMLayers1")->trigger();
    ASSERT_NE(Window<TForm101>("Form101"), nullptr);
    // The options window is already closed here, so it is the load alone that ends the layer
    // choice.
    LoadWater();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm101>("Form101"), nullptr);
    EXPECT_EQ(ws().edit.picks.Form101, nullptr);
    EXPECT_FALSE(ws().viewState.SIMOMMLayerMode);
}

}  // namespace
}  // namespace vexel::test
