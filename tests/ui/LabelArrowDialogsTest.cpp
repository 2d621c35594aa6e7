// The Label Properties and Arrow Properties dialogs offscreen: what opening shows, the live
// bars, the label range, Apply, Cancel and the close box.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Workspace.h"
#include "app/ui/ArrowPropertiesDialog.h"
#include "app/ui/LabelPropertiesDialog.h"
#include "app/ui/MainForm.h"
#include "app/ui/ScreenshotCaptureWindow.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::EnsureApp;
using test::ProcessDeletes;

// Reads a row of bars into one vector, so that a single comparison covers the row and a failure
// prints all its values.
std::vector<int> Positions(const std::vector<QScrollBar*>& bars) {
    std::vector<int> p;
    for (QScrollBar* b : bars) p.push_back(b->value());
    return p;
}

std::vector<std::string> Texts(const std::vector<QLineEdit*>& edits) {
    std::vector<std::string> t;
    for (QLineEdit* e : edits) t.push_back(e->text().toStdString());
    return t;
}

// Runs the dialogs without the main window: a plain widget owns them, the workspace holds the
// model and settings, and the hooks count or record what the dialogs report back.
class PropertiesDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        owner = std::make_unique<QWidget>();
        ws.prompts = &prompts;
        // A program folder with a Vexel.ini whose text must survive every dialog.
        const std::string dir = GetCurrentDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::create_directories(dir);
        iniPath = dir + "Vexel.ini";
        WriteFileAtomically(iniPath, "[LabelProperties]\nLB_Red=0.5\n");
        ws.ini.Open(dir);
        hooks.FormPaint = [this] { ++paints; };
        hooks.MenuChanged = [this] { ++menuChanges; };
        hooks.ExceptionHandler = [this](const std::string& m) { errors.push_back(m); };
    }
    // The owner goes first, while the workspace and hooks still exist. Left to the destructor,
    // hooks would be destroyed before owner, because members are destroyed in reverse order of
    // declaration.
    void TearDown() override {
        owner.reset();
        ProcessDeletes();
        EXPECT_EQ(ReadFileBytes(iniPath), "[LabelProperties]\nLB_Red=0.5\n");  // no dialog writes the INI file
    }
    // Sets only the atom count and the label marks, which start as all visible. The assign also
    // wipes the marks left by an earlier pass of a loop.
    void LoadAtoms(int n) {
        ws.mol.MaxAtmNum = n;
        ws.mol.AtomLabelVisible.assign(size_t(n), true);
    }
    // A choice from a combo box's list, as the user makes it.
    static void Choose(QComboBox* box, int index) {
        // Setting the index from code does not emit textActivated, which Qt keeps for the user's
        // own choice, so the signal is emitted by hand.
        box->setCurrentIndex(index);
        emit box->textActivated(box->currentText());
    }
    static void Type(QComboBox* box, const QString& text) {
        // In the same way setText does not emit textEdited; without the next line the dialog would
        // not hear of the typing.
        box->lineEdit()->setText(text);
        emit box->lineEdit()->textEdited(text);
    }
    static std::vector<QScrollBar*> Bars(TForm56* f) {
        return {f->ScrollBar1, f->ScrollBar2, f->ScrollBar3, f->ScrollBar4, f->ScrollBar5, f->ScrollBar6, f->ScrollBar7};
    }
    // In the same order as Bars, so that position i of both lists belongs to the same setting.
    static std::vector<QLineEdit*> Edits(TForm56* f) {
        return {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6, f->Edit7};
    }

    Workspace ws;
    ScriptedPrompts prompts;
    std::unique_ptr<QWidget> owner;
    PropertiesDialogHooks hooks;
    std::string iniPath;
    int paints = 0, menuChanges = 0;
    std::vector<std::string> errors;
};

// The first three edits show the bar position itself, the other four show it divided by 100:
// position 10 reads "0.1" and 60 reads "0.6". The first bar stands at 100 although the INI file
// has LB_Red=0.5, so opening the INI does not by itself change the settings.
TEST_F(PropertiesDialogs, LabelDialogOpensOnStartUpValuesAndModelRange) {
    LoadAtoms(30);
    QPointer<TForm56> f = TForm56::LabelProperties1Click(ws, hooks, owner.get());
    EXPECT_EQ(Positions(Bars(f)), (std::vector<int>{100, 100, 0, 10, 0, 60, 20}));
    EXPECT_EQ(Texts(Edits(f)), (std::vector<std::string>{"100", "100", "0", "0.1", "0", "0.6", "0.2"}));
    EXPECT_EQ(f->ComboBox1->currentText(), "1");
    EXPECT_EQ(f->ComboBox2->currentText(), "30");
    EXPECT_EQ(f->ComboBox2->count(), 30);
    EXPECT_FALSE(ws.menuItems["LabelProperties1"].Enabled);
    EXPECT_EQ(f->windowTitle(), "Label Properties");
    // One instance: a second open raises the first.
    EXPECT_EQ(TForm56::LabelProperties1Click(ws, hooks, owner.get()), f.data());
}

TEST_F(PropertiesDialogs, LabelRangeInEitherOrderThenCancelRestoresAll) {
    LoadAtoms(30);
    // Lies beyond the bar's range, so opening the dialog changes it to 1.0. Cancel must still
    // bring back 1.5, which requires the copy for Cancel to be taken before the bars write their
    // values back.
    ws.settings.LB_dZ = 1.5;
    QPointer<TForm56> f = TForm56::LabelProperties1Click(ws, hooks, owner.get());
    EXPECT_EQ(ws.settings.LB_dZ, 1.0);  // the bar's range, written back at opening
    Choose(f->ComboBox1, 11);  // "12"
    Choose(f->ComboBox2, 4);   // "5"
    std::vector<bool> expected(30, false);
    // Labels 5 to 12, both ends included, are the indexes 4 to 11, although "from" is the larger
    // number here.
    for (int i = 4; i < 12; ++i) expected[size_t(i)] = true;
    EXPECT_EQ(ws.mol.AtomLabelVisible, expected);
    f->ScrollBar1->setValue(40);
    EXPECT_EQ(ws.settings.LB_Red, 0.4);
    EXPECT_EQ(f->Edit1->text(), "40");
    // Cancel changes the marks and colours back, so the model has to be painted again.
    const int paintsBefore = paints;
    f->Button2->click();  // Cancel
    EXPECT_GT(paints, paintsBefore);
    EXPECT_EQ(ws.mol.AtomLabelVisible, std::vector<bool>(30, true));
    EXPECT_EQ(ws.settings.LB_Red, 1.0);
    EXPECT_EQ(ws.settings.LB_dZ, 1.5);
    EXPECT_TRUE(ws.menuItems["LabelProperties1"].Enabled);
    ProcessDeletes();
    EXPECT_TRUE(f.isNull());
}

TEST_F(PropertiesDialogs, TypedLetterGoesToTheHandlerAndKeepsTheLabels) {
    LoadAtoms(10);
    QPointer<TForm56> f = TForm56::LabelProperties1Click(ws, hooks, owner.get());
    Type(f->ComboBox1, "3");
    Type(f->ComboBox2, "6");
    const std::vector<bool> before = ws.mol.AtomLabelVisible;
    // Atoms 3, 4, 5 and 6.
    EXPECT_EQ(std::count(before.begin(), before.end(), true), 4);
    // The text is not a number, so the error reaches the exception handler, and the marks must not
    // have been touched by then.
    Type(f->ComboBox2, "x");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(ws.mol.AtomLabelVisible, before);
}

// Closing by the box counts as accepting, just like Apply; only Cancel takes the changes back. The
// model and LB_Size are set anew in each pass, because the first pass leaves them changed.
TEST_F(PropertiesDialogs, ApplyAndCloseBoxKeepTheNewValues) {
    for (bool apply : {true, false}) {
        SCOPED_TRACE(apply);
        LoadAtoms(5);
        ws.settings.LB_Size = 0.2;
        QPointer<TForm56> f = TForm56::LabelProperties1Click(ws, hooks, owner.get());
        f->ScrollBar7->setValue(55);
        Choose(f->ComboBox1, 2);  // labels 3 to 5
        if (apply)
            f->Button1->click();
        else
            f->close();
        ProcessDeletes();
        EXPECT_TRUE(f.isNull());
        EXPECT_EQ(ws.settings.LB_Size, 0.55);
        EXPECT_EQ(ws.mol.AtomLabelVisible, (std::vector<bool>{false, false, true, true, true}));
        EXPECT_TRUE(ws.menuItems["LabelProperties1"].Enabled);
    }
}

// With no visible label there is no first or last one to select, so the box keeps its design text.
// That text is not a number, and choosing the other end of the range therefore reports an error.
TEST_F(PropertiesDialogs, LabelDialogWithoutVisibleLabelsChoosesNoEntry) {
    LoadAtoms(4);
    ws.mol.AtomLabelVisible.assign(4, false);
    QPointer<TForm56> f = TForm56::LabelProperties1Click(ws, hooks, owner.get());
    EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(f->ComboBox1->currentText(), "ComboBox1");
    Choose(f->ComboBox2, 1);  // "from" still holds its design text
    EXPECT_EQ(errors.size(), 1u);
    // Changed behind the dialog's back, so that the restored marks differ from the current ones
    // and Cancel's effect can be seen.
    ws.mol.AtomLabelVisible.assign(4, true);
    f->Button2->click();
    EXPECT_EQ(ws.mol.AtomLabelVisible, std::vector<bool>(4, false));
}

TEST_F(PropertiesDialogs, ArrowDialogShowsValuesAndCancelRestoresExactCopies) {
    ws.session.DipoleMagnifyingFactor = 1;
    ws.settings.Arrow_Rad = 0.035;
    QPointer<TForm35> f = TForm35::ArrowProperties1Click(ws, hooks, owner.get());
    const std::vector<QScrollBar*> bars = {f->ScrollBar1, f->ScrollBar2, f->ScrollBar3, f->ScrollBar4,
                                           f->ScrollBar5, f->ScrollBar6, f->ScrollBar7, f->ScrollBar8,
                                           f->ScrollBar9, f->ScrollBar10};
    // The bars hold hundredths, except the last, which holds the dipole factor as a whole number.
    // Arrow_Rad 0.035 would be 3.5 and lands on position 4, which is why the setting reads 0.04
    // once the dialog is open.
    EXPECT_EQ(Positions(bars), (std::vector<int>{57, 90, 57, 4, 95, 24, 0, 10, 20, 1}));
    EXPECT_EQ(Texts({f->Edit1, f->Edit2, f->Edit4, f->Edit8, f->Edit10}),
              (std::vector<std::string>{"0.57", "0.9", "0.04", "0.1", "1"}));
    EXPECT_EQ(ws.settings.Arrow_Rad, 0.04);
    EXPECT_FALSE(ws.menuItems["ArrowProperties1"].Enabled);
    f->ScrollBar10->setValue(5);
    EXPECT_EQ(ws.session.DipoleMagnifyingFactor, 5);
    EXPECT_EQ(f->Edit10->text(), "5");
    f->ScrollBar6->setValue(80);
    EXPECT_FLOAT_EQ(ws.settings.ArrowHead_Color[1], 0.8f);
    f->Button2->click();
    EXPECT_EQ(ws.session.DipoleMagnifyingFactor, 1);
    EXPECT_EQ(ws.settings.Arrow_Rad, 0.035);
    // Compared exactly, since Cancel puts back the saved copy. A value worked out from the bar
    // position would give 0.04 instead of 0.035 for the radius above.
    EXPECT_EQ(ws.settings.ArrowHead_Color[1], 0.24f);
    EXPECT_TRUE(ws.menuItems["ArrowProperties1"].Enabled);
    ProcessDeletes();
    EXPECT_TRUE(f.isNull());
}

TEST_F(PropertiesDialogs, ArrowDialogApplyKeepsAndReopensFresh) {
    QPointer<TForm35> f = TForm35::ArrowProperties1Click(ws, hooks, owner.get());
    f->ScrollBar9->setValue(150);
    f->Button1->click();
    EXPECT_EQ(ws.settings.ArrowHead_Len, 1.5);
    EXPECT_TRUE(ws.menuItems["ArrowProperties1"].Enabled);
    // Reopened at once (before the closed one is deleted): a new dialog, not the closed one.
    QPointer<TForm35> g = TForm35::ArrowProperties1Click(ws, hooks, owner.get());
    // The closed dialog is still alive at this point, so a search for an existing instance must
    // pass over it.
    EXPECT_NE(g.data(), f.data());
    EXPECT_EQ(g->ScrollBar9->value(), 150);
}

class LabelCaptureCommands : public test::StartedMainWindow {};

// Each menu item opens its window once and stays disabled while the window is open.
TEST_F(LabelCaptureCommands, MenuItemsOpenTheirWindows) {
    // The second argument is a null pointer that carries only the window type; it is never
    // dereferenced. The search by type also shows that exactly one such window exists.
    auto openOne = [&](const char* item, auto* kind) -> QWidget* {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        form->ItemClicked(item);
        const QList<Kind*> open = form->findChildren<Kind*>();
        EXPECT_EQ(open.size(), 1) << item;
        EXPECT_FALSE(form->Item(item)->isEnabled()) << item;
        return open.isEmpty() ? nullptr : open.front();
    };
    for (const char* item : {"LabelProperties1", "ArrowProperties1", "ShowCaptureScreenButton1"}) {
        QWidget* w = std::string(item) == "LabelProperties1"  ? openOne(item, static_cast<TForm56*>(nullptr))
                     : std::string(item) == "ArrowProperties1" ? openOne(item, static_cast<TForm35*>(nullptr))
                                                               : openOne(item, static_cast<TForm47*>(nullptr));
        ASSERT_NE(w, nullptr);
        w->close();
        // The window must be gone before the next pass.
        ProcessDeletes();
        EXPECT_TRUE(form->Item(item)->isEnabled()) << item;
    }
}

}  // namespace
}  // namespace vexel
