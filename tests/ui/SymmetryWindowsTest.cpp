/*
 * Drives the axis alignment window and the symmetry operation window through the started main
 * form, from menu item to button click, and reads the outcome back from the widgets and from the
 * shared workspace. A model is loaded first, then the menu item is triggered, and the window is
 * looked up by its object name. Choices and clicks in the window change the molecule, the view
 * state and the menu state in that workspace, which is where the tests check them. A closed window
 * goes away through deferred deletion, so pending deletes are processed before a test concludes
 * that a window is gone or has survived.
 */
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "edit/ui/AxisPlaneWindow.h"
#include "edit/ui/SymmetryOperationWindow.h"
#include "model/GamessInputReader.h"
#include "model/StructureText.h"
#include "tests/support/WidgetPixels.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

using SymmetryWindows = StartedMainWindow;

// Works on a copy in the temporary folder because the symmetry window names its result after the
// loaded file and in the same folder; loading the test data directly would put that result among
// the test data. An earlier copy of the same name is overwritten.
std::string CopyHere(const std::string& path) {
    const std::string copy = TempDir() + "/" + ExtractFileName(path);
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

// The GAMESS input reader, as its menu item runs it after the dialog.
void LoadInput(TMainForm& form, const std::string& path) {
    // The reader is handed over without a path, so the file name has to be in the molecule before
    // the step runs.
    form.workspace().mol.CurrentFileName = path;
    form.RunModelStep(LoadGamessInput);
}

// Selects an entry as a user would. Qt emits activated only for user interaction, not for
// setCurrentIndex, so a handler on that signal would not run unless it is emitted here. The index
// is set first so that the handler sees the new choice.
void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

TEST_F(SymmetryWindows, AxisPlaneWindowAlignsAndAnotherLoadClosesIt) {
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-us-2017/dvb_sp.inp");
    const std::string copy = CopyHere(inp);
    LoadInput(*form, copy);
    ASSERT_EQ(ws().mol.MaxAtmNum, 20);
    Item("bySettingSpecifiedAtomstoAxis1")->trigger();
    TForm172* w = Window<TForm172>("Form172");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("bySettingSpecifiedAtomstoAxis1"));
    EXPECT_TRUE(ws().viewState.ShowAtomNumber);
    EXPECT_EQ(w->Edit1->text().toStdString(), "dvb_sp_aligned");
    // The note on the optional turn reads as two lines.
    EXPECT_EQ(w->findChild<QLabel*>("Label8")->text().split('\n'),
              QStringList({"Optionally the whole molecule can be rotated around the axis",
                           "so that atom #3 is placed in the specified plane."}));
    EXPECT_FALSE(w->Button1->isEnabled());
    // Indexes count from 0: atom #1, atom #2 and the Z axis. These three are enough to enable
    // Button1; the plane choice in ComboBox4 only opens after the alignment.
    Choose(w->ComboBox1, 0);
    Choose(w->ComboBox2, 1);
    Choose(w->ComboBox3, 2);  // Z
    ASSERT_TRUE(w->Button1->isEnabled());
    w->Button1->click();
    const Molecule& m = ws().mol;
    ASSERT_EQ(m.MaxAtmNum, 20);
    // Both atoms must have x = y = 0 to lie on the Z axis; the z check below also fixes the
    // direction, with the second atom on the positive side.
    EXPECT_NEAR(m.InputX[0], 0, 1e-9);
    EXPECT_NEAR(m.InputY[0], 0, 1e-9);
    EXPECT_NEAR(m.InputX[1], 0, 1e-9);
    EXPECT_NEAR(m.InputY[1], 0, 1e-9);
    EXPECT_GT(m.InputZ[1], 2.8);
    EXPECT_TRUE(w->ComboBox4->isEnabled());
    EXPECT_EQ(Window<TForm172>("Form172"), w);  // its own reload keeps it

    // Loading the same file from outside the window counts as a new model, unlike the reload after
    // the alignment, so the window must close and give back its menu item and the atom numbers.
    LoadInput(*form, copy);
    ProcessDeletes();
    EXPECT_EQ(Window<TForm172>("Form172"), nullptr);
    EXPECT_TRUE(ItemEnabled("bySettingSpecifiedAtomstoAxis1"));
    EXPECT_FALSE(ws().viewState.ShowAtomNumber);
}

TEST_F(SymmetryWindows, SymmetryWindowAppliesSymmetrizesAndReloads) {
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-us-2017/dvb_sp.inp");
    LoadInput(*form, CopyHere(inp));
    ASSERT_EQ(ws().mol.MaxAtmNum, 20);
    ASSERT_TRUE(ItemEnabled("OnebyOneforSymmetryElement1"));
    Item("OnebyOneforSymmetryElement1")->trigger();
    TForm171* w = Window<TForm171>("Form171");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("OnebyOneforSymmetryElement1"));
    EXPECT_EQ(w->Edit2->text().toStdString(), "dvb_sp_");
    EXPECT_FALSE(w->Button2->isEnabled());
    // The side lists open greyed with their captions; the result grid's rows are 18 pixels at
    // 96 dots per inch.
    for (QWidget* side : std::vector<QWidget*>{w->ComboBox1, w->ComboBox4, w->ComboBox5, w->Label14, w->Label4, w->Label16})
        EXPECT_FALSE(side->isEnabled()) << side->objectName().toStdString();
    // The scale is a whole number of at least 1: 96 or 120 dots per inch give 18 pixels, 144 gives
    // 1.5, rounded to 2, and so 36.
    EXPECT_EQ(w->StringGrid1->rowHeight(0), 18 * std::max(1, int(std::nearbyint(w->logicalDpiY() / 96.0))));
    Choose(w->ComboBox3, 11);  // C2(theta): Apply waits for the angle
    EXPECT_FALSE(w->Button2->isEnabled());
    EXPECT_TRUE(w->ComboBox1->isEnabled());
    EXPECT_TRUE(w->Label14->isEnabled());
    EXPECT_FALSE(w->Label4->isEnabled());
    EXPECT_FALSE(w->Label16->isEnabled());
    Choose(w->ComboBox1, 18);  // 5 pi / 8
    // cos(5 pi / 8) = -0.3827 and sin = 0.9239; a length of 600 with both signs reversed gives
    // 229.6 and -554.3, which match the expected values once cut toward zero.
    EXPECT_EQ(ws().viewState.SymAxisX1, 229);
    EXPECT_EQ(ws().viewState.SymAxisY1, -554);
    EXPECT_TRUE(ws().viewState.SymC2AxisShown);
    // A plain C2 needs no angle, so the drawn axis and the angle left from the previous choice
    // must both go, and Apply is ready at once.
    Choose(w->ComboBox3, 0);  // C2
    EXPECT_FALSE(ws().viewState.SymC2AxisShown);
    EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(w->Label14->isEnabled());
    ASSERT_TRUE(w->Button2->isEnabled());
    w->Button2->click();
    // One row more than the 20 atoms.
    EXPECT_EQ(w->StringGrid1->rowCount(), 21);
    ASSERT_TRUE(w->Button5->isEnabled());
    w->Button5->click();
    EXPECT_EQ(w->Edit2->text().toStdString(), "dvb_sp_C2");
    ASSERT_TRUE(w->Button6->isEnabled());
    // The reload replaces the current file with the symmetrized one, yet the window must outlive
    // it, as the same pointer shows.
    w->Button6->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm171>("Form171"), w);
    EXPECT_EQ(ws().mol.CurrentFileName, TempDir() + "/dvb_sp_C2.xyz");
    w->close();
    ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("OnebyOneforSymmetryElement1"));
    EXPECT_FALSE(ws().menu.ShowCoordinateAxis1.Checked);
}

// The view buttons lie on a black panel, the snap buttons with their tolerance on a cream one.
// The window opens at its client size on white; the symmetrizer row lies below that area and
// shows once the user enlarges the window.
TEST_F(SymmetryWindows, SymmetryWindowOpensWhiteAtItsSizeWithTheSymmetrizerRowBelow) {
    form->CommandLineWakeUp(WriteTempFile("two.pdb", ShortAtomLine(1, "C", 0, 0, 0) + "\n" +
                                                         ShortAtomLine(2, "O", 0, 0, 1.2) + "\n"));
    Item("OnebyOneforSymmetryElement1")->trigger();
    TForm171* w = Window<TForm171>("Form171");
    ASSERT_NE(w, nullptr);
    // Lets the pending show and layout events run, so that size, pixels and visible regions are
    // final.
    PumpEvents();
    EXPECT_EQ(w->size(), QSize(393, 721));
    // Points near the edges, at 393 by 721: (2, 2), (390, 360) and (390, 718).
    for (const QPoint& p : {QPoint(2, 2), QPoint(w->width() - 3, w->height() / 2), QPoint(w->width() - 3, w->height() - 3)})
        EXPECT_EQ(ColourAt(w, p), QColor(Qt::white)) << p.x() << "," << p.y();
    for (QWidget* row : {static_cast<QWidget*>(w->Button1), static_cast<QWidget*>(w->Edit1)})
        EXPECT_TRUE(row->visibleRegion().isEmpty()) << row->objectName().toStdString();
    EXPECT_FALSE(w->Button3->visibleRegion().isEmpty());  // "Close"
    w->resize(393, 900);
    PumpEvents();
    for (QWidget* row : {static_cast<QWidget*>(w->Button1), static_cast<QWidget*>(w->Edit1)}) {
        // The visible region must equal the full rectangle, so a row that is partly clipped or
        // covered fails too.
        EXPECT_EQ(row->visibleRegion().boundingRect(), row->rect()) << row->objectName().toStdString();
        EXPECT_LE(row->mapTo(w, QPoint(0, row->height())).y(), w->height());
    }
}

TEST_F(SymmetryWindows, SymmetryWindowHoldsItsViewAndSnapControlsOnColouredPanels) {
    form->CommandLineWakeUp(WriteTempFile("two.pdb", ShortAtomLine(1, "C", 0, 0, 0) + "\n" +
                                                         ShortAtomLine(2, "O", 0, 0, 1.2) + "\n"));
    ASSERT_EQ(ws().mol.MaxAtmNum, 2);
    Item("OnebyOneforSymmetryElement1")->trigger();
    TForm171* w = Window<TForm171>("Form171");
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* panel;
        QColor colour;
        std::vector<const char*> controls;
    };
    const Case cases[] = {
        {"Panel1",
         QColor(Qt::black),
         {"Label11", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6"}},
        {"Panel2",
         QColor(255, 251, 240),
         {"Label12", "Label13", "Label18", "Button7", "Button8", "Button9", "Button10", "Button11", "Button12",
          "Label19", "ScrollBar1", "Edit3", "Label20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        auto* panel = w->findChild<QFrame*>(c.panel);
        ASSERT_NE(panel, nullptr);
        // A plain child widget paints its palette's window colour only with this flag set; the
        // colour check alone would pass on a panel that never shows it.
        EXPECT_TRUE(panel->autoFillBackground());
        EXPECT_EQ(panel->palette().color(QPalette::Window), c.colour);
        for (const char* name : c.controls) {
            auto* control = w->findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name;
            // The parent must be the panel itself: a control merely placed over it would fail
            // here.
            EXPECT_EQ(control->parentWidget(), panel) << name;
            // Readable on the panel's colour.
            EXPECT_NE(control->palette().color(QPalette::WindowText), c.colour) << name;
        }
    }
    for (QRadioButton* b : w->findChild<QFrame*>("Panel1")->findChildren<QRadioButton*>())
        EXPECT_TRUE(b->font().bold()) << b->objectName().toStdString();
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel::test
