// The GAMESS options window on a loaded model, through the main menu: its variants, the binding
// of its widgets to the rules, Save Options and the next opening.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/GamessOptionsFile.h"
#include "jobs/ui/GamessOptionsWindow.h"
#include "model/GamessInputReader.h"
#include "platform/IniFile.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// Loads the real divinylbenzene input before each test and offers helpers that open, operate and
// close the options window. The tests need that molecule's electron and orbital counts as well as
// the basis and functional its input names.
class GamessWindow : public StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        path = RealOutput("gamess-us-2017/dvb_sp.inp");
        // A skip in SetUp also keeps the test body from running, so no test goes on without a
        // model.
        if (path.empty()) GTEST_SKIP() << "real output gamess-us-2017/dvb_sp.inp not found beside the project";
        form->RunModelStep([this](ModelContext& ctx) {
            ctx.mol.CurrentFileName = path;
            LoadGamessInput(ctx);
        });
        // A fatal failure in SetUp likewise stops the test before its body.
        ASSERT_EQ(ws().mol.MaxAtmNum, 20);
    }
    // May return null after recording a failure, so callers assert on the result before using it.
    TForm12* OpenWindow(bool firefly) {
        Item(firefly ? "Gamess1" : "WinGamess1")->trigger();
        TForm12* w = Window<TForm12>("Form12");
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The pending deletes have to run before the lookup, and the pointer passed in must not be
    // used afterwards.
    void CloseWindow(TForm12* w) {
        w->close();
        ProcessDeletes();
        EXPECT_EQ(Window<TForm12>("Form12"), nullptr);
    }
    // What the user does to a list: picks an item, or types a text.
    static void Pick(QComboBox* box, const char* text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text;
        // setCurrentIndex alone does not emit activated, which Qt keeps for the user's choice.
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // Works on editable boxes only, since lineEdit() is null for the others. The text need not be
    // in the list.
    static void Type(QComboBox* box, const char* text) {
        box->setEditText(text);
        emit box->lineEdit()->textEdited(text);
    }
    static void Type(QLineEdit* edit, const char* text) {
        edit->setText(text);
        emit edit->textEdited(text);
    }
    std::string path;
};

// Goes through both variants in turn on the same model. They share one window name and both menu
// items are disabled while it is open, so each round must close its window before the next can
// open.
TEST_F(GamessWindow, BothMenuItemsOpenTheirVariantOfTheWindowOnTheLoadedModel) {
    struct Case {
        bool Firefly;
        const char* Caption;
        const char* Runtyp7;
        int Dfttyps;
        const char* Dfttyp;
    };
    // The load ended with the job area's program check: UTChem follows the model in this mode.
    EXPECT_TRUE(ws().menu.UTChem1.Enabled);
    ws().settings.GamessExeName = "firefly";
    ws().settings.WinGamessExeName = "rungms";
    // The input's B3LYP is Firefly's B3LYP5.
    for (const Case& c : {Case{true, "Firefly (Linux Ver.) Input Options", "RSURFACE", 27, "B3LYP5"},
                          Case{false, "GAMESS (Linux Ver.) Input Options", "NMR", 24, "B3LYP"}}) {
        SCOPED_TRACE(c.Caption);
        TForm12* w = OpenWindow(c.Firefly);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle().toStdString(), c.Caption);
        ASSERT_EQ(w->ComboBox4->count(), 7);
        EXPECT_EQ(w->ComboBox4->itemText(6).toStdString(), c.Runtyp7);
        EXPECT_EQ(w->ComboBox18->count(), c.Dfttyps);
        EXPECT_EQ(w->ComboBox18->currentText().toStdString(), c.Dfttyp);
        EXPECT_EQ(w->ComboBox8->currentText().toStdString(), "STO");  // from the input
        // Divinylbenzene: 70 electrons, 60 orbitals.
        EXPECT_EQ(w->ComboBox29->count(), 35);
        // 70 electrons fill 70 / 2 = 35 orbitals, the length of the first list, and 60 - 35 = 25
        // remain for the second.
        EXPECT_EQ(w->ComboBox30->count(), 25);
        EXPECT_EQ(w->ComboBox29->isEnabled(), c.Firefly);
        EXPECT_EQ(w->Edit7->text().toStdString(), "dvb_sp");
        EXPECT_EQ(w->width(), 392);
        EXPECT_FALSE(w->Button1->isEnabled());
        EXPECT_EQ(w->Button5->isEnabled(), c.Firefly);
        EXPECT_FALSE(ItemEnabled("Gamess1"));
        EXPECT_FALSE(ItemEnabled("WinGamess1"));
        // This save command is offered only as long as the options window is open: it is off again
        // after the close below.
        EXPECT_TRUE(ws().menu.SaveAsGamess.Enabled);
        // A second click on the menu finds the window open.
        CloseWindow(w);
        EXPECT_TRUE(ItemEnabled("Gamess1"));
        EXPECT_TRUE(ItemEnabled("WinGamess1"));
        EXPECT_FALSE(ws().menu.SaveAsGamess.Enabled);
        EXPECT_FALSE(ws().gamess.Form12);
    }
}

TEST_F(GamessWindow, TheWidgetsHandTheUsersChangesToTheRulesAndShowWhatTheyDid) {
    TForm12* w = OpenWindow(true);
    ASSERT_NE(w, nullptr);
    Pick(w->ComboBox14, "MOSAVED");
    EXPECT_EQ(w->ComboBox15->currentText().toStdString(), "-1");
    Type(w->ComboBox1, "2");
    EXPECT_EQ(ws().settings.icharg, "2");
    // Charge 2 leaves 68 electrons, so the list shrinks from 35 to 68 / 2 = 34 entries.
    EXPECT_EQ(w->ComboBox29->count(), 34);
    w->CheckBox1->click();  // $ELDENS clears ICORBS
    EXPECT_FALSE(w->CheckBox8->isChecked());
    EXPECT_EQ(w->ComboBox17->currentText().toStdString(), "COARSE");
    EXPECT_TRUE(w->Edit3->isEnabled());
    w->CheckBox6->click();  // IFREEZ: the memo and the atom numbers
    EXPECT_TRUE(w->Memo1->isEnabled());
    EXPECT_TRUE(ws().viewState.ShowAtomNumber);
    w->CheckBox12->click();
    // The check box unfolds a further part of the window, which opened at a width of 392.
    EXPECT_EQ(w->width(), 537);
    Pick(w->ComboBox8, "PM3");
    // PM3 is a semiempirical method, so the functional list is switched off.
    EXPECT_FALSE(w->ComboBox18->isEnabled());
    EXPECT_EQ(w->ComboBox32->currentText().toStdString(), "NONE");
    Pick(w->ComboBox4, "SADPOINT");
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back(),
              "Get Hessian matrix before beginning SADPOINT calculation\r\nor use HESS=CALC at $STATPT option.");
    // A base name a script cannot carry is refused, and the last one comes back.
    Type(w->Edit7, "my job");
    // The name is judged when editing ends, not at each typed letter, and neither setText nor
    // textEdited sends that signal.
    emit w->Edit7->editingFinished();
    EXPECT_EQ(w->Edit7->text().toStdString(), "dvb_sp");
    w->Button2->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm12>("Form12"), nullptr);
    // The atom numbers were switched on by IFREEZ above and go off with the window.
    EXPECT_FALSE(ws().viewState.ShowAtomNumber);
    EXPECT_TRUE(ItemEnabled("Gamess1"));
}

// Changes a few options, saves them, reads the file back by itself, and then opens the window
// again to see which saved values return and which give way to the loaded input.
TEST_F(GamessWindow, SaveOptionsWritesTheKeysInTheirOrderAndTheNextOpeningShowsThem) {
    TForm12* w = OpenWindow(false);
    ASSERT_NE(w, nullptr);
    Pick(w->ComboBox4, "NMR");
    Pick(w->ComboBox2, "3");  // ROHF
    Type(w->Edit2, "80000000");
    Pick(w->ComboBox18, "BLYP");
    Pick(w->ComboBox29, "4");
    Type(w->ComboBox5, "150");  // typed beyond the list
    w->Button3->click();
    TIniFile ini(home + "Vexel.ini");
    TStringList keys;
    ini.ReadSection("GamessOptions", keys);
    // The whole list is compared, so a missing, extra or misplaced key fails.
    EXPECT_EQ(keys.Lines(), SavedGamessOptionKeys());
    const std::map<std::string, std::string> expected = {
        {"runtyp", "NMR"}, {"mult", "3"}, {"scftyp", "ROHF"}, {"memory", "80000000"},
        {"dfttyp", "BLYP"}, {"homominus", "4"}, {"maxit", "150"}, {"gbasis", "STO"}};
    // The default "?" tells a missing key from one saved with an empty value.
    for (const auto& [key, value] : expected) EXPECT_EQ(ini.ReadString("GamessOptions", key, "?"), value) << key;
    CloseWindow(w);
    // The first window was deleted by CloseWindow, so the pointer is taken afresh.
    w = OpenWindow(false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ComboBox4->currentText().toStdString(), "NMR");
    EXPECT_EQ(w->ComboBox2->currentText().toStdString(), "3");
    EXPECT_EQ(w->ComboBox3->currentText().toStdString(), "ROHF");
    EXPECT_EQ(w->Edit2->text().toStdString(), "80000000");
    // The functional of the loaded input comes before the saved one.
    EXPECT_EQ(w->ComboBox18->currentText().toStdString(), "B3LYP");
    // Only the display follows the input; the saved choice stays in the settings and is not
    // overwritten by opening the window.
    EXPECT_EQ(ws().settings.dfttyp, "BLYP");
    EXPECT_EQ(w->ComboBox29->currentText().toStdString(), "4");
    // A typed value that the list does not offer must survive the round trip too.
    EXPECT_EQ(w->ComboBox5->currentText().toStdString(), "150");
    CloseWindow(w);
}

}  // namespace
}  // namespace vexel::test
