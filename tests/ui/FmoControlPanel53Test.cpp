// The FMO 5.3 control panel through the FMO menu: the version choice opens the navy window at
// its own place, without the controls 5.3 lacks; it fragments crambin and its closing stores
// its own five keys.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fmo/ui/ControlPanel53.h"
#include "platform/IniFile.h"
#include "tests/support/TestData.h"
#include "tests/ui/FmoPanelButtons.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// Crambin with its hydrogens, without the TER line that would end the chain.
std::string CrambinWithoutTer(const std::string& path) {
    std::ifstream in(path);
    std::string text;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("TER", 0) != 0) text += line + "\n";
    return text;
}

class FmoPanel53Window : public StartedMainWindow {};

TEST_F(FmoPanel53Window, OpensNavyAtItsPlaceFragmentsCrambinAndStoresItsKeys) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    Item("UseFMO53GUI1")->trigger();
    EXPECT_EQ(Item("FMOInput1")->text().toStdString(), "FMO 5.3 (Gamess) Control Panel");
    form->CommandLineWakeUp(WriteTempFile("crambin.pdb", CrambinWithoutTer(pdb)));
    Item("FMOInput1")->trigger();
    EXPECT_EQ(Window<TForm156>("Form156"), nullptr);
    TForm103* w = Window<TForm103>("Form103");
    ASSERT_NE(w, nullptr);
    w->show();
    PumpEvents();
    EXPECT_EQ(w->windowTitle().toStdString(), "FMO 5.3 (Gamess)  Control Panel ");
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 0, 0x80));
    EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(w->width(), 410);
    EXPECT_EQ(w->height(), 643);
    EXPECT_EQ(ws().edit.picks.Form103, w->Core());
    EXPECT_EQ(ws().edit.picks.Form154, nullptr);
    for (QWidget* lacking : {static_cast<QWidget*>(w->CheckBox29), static_cast<QWidget*>(w->CheckBox25),
                             static_cast<QWidget*>(w->ComboBox36), static_cast<QWidget*>(w->ComboBox42)})
        EXPECT_TRUE(lacking->isHidden());
    EXPECT_EQ(w->ComboBox34->count(), 5);  // "None" and the four DFTB folders
    EXPECT_EQ(w->CheckBox2->text().toStdString(), "PIEDA ");
    EXPECT_EQ(w->ComboBox9->currentText().toStdString(), "1");
    EXPECT_EQ(w->ComboBox9->currentIndex(), 1);  // IDISP "1" chosen as an item on 5.3
    for (const char* caption : {"Number of Node", "Number of CPU Core per Node", "Memory per Node"}) {
        bool shown = false;
        for (const QLabel* l : w->findChildren<QLabel*>()) shown = shown || l->text().toStdString() == caption;
        EXPECT_TRUE(shown) << caption;
    }
    EXPECT_GE(w->ComboBox3->mapTo(w, QPoint(0, 0)).x(), 400);
    w->CheckBox1->click();
    EXPECT_EQ(w->width(), 1036);
    w->CheckBox1->click();
    EXPECT_EQ(w->width(), 410);

    w->Button7->click();
    w->CheckBox7->click();
    ASSERT_TRUE(w->Button4->isEnabled());
    w->Button4->click();
    ASSERT_TRUE(w->Button3->isEnabled());
    w->Button3->click();
    PumpEvents();
    EXPECT_EQ(ws().session.NumFrag, 43);
    EXPECT_TRUE(w->Button6->isEnabled());
    // The fragments are ready for the input: the options show and the window widens.
    EXPECT_TRUE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->width(), 1036);
    // A bond picked in the main view reaches this panel and is defined at once.
    ExpectABondPickDefinesAtOnce(w, ws());

    const int top = w->Core()->Top, left = w->Core()->Left;
    w->Button2->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm103>("Form103"), nullptr);
    EXPECT_EQ(ws().edit.picks.Form103, nullptr);
    EXPECT_TRUE(ItemEnabled("FMOInput1"));
    TIniFile winPos(home + "WinPos.ini");
    EXPECT_EQ(winPos.ReadInteger("Form103", "F103_T", -1), top);
    EXPECT_EQ(winPos.ReadInteger("Form103", "F103_L", -1), left);
    EXPECT_EQ(winPos.ReadInteger("Form103", "F103_W1", -1), 410);
    EXPECT_EQ(winPos.ReadInteger("Form103", "F103_W2", -1), 1036);
    EXPECT_EQ(winPos.ReadInteger("Form103", "F103_H", -1), 643);
    EXPECT_EQ(winPos.ReadInteger("Form156", "F156_T", -1), -1);
}

// "Make FMO Input" of the 5.3 panel on the fragmented crambin: the 5.3 header, MINI on every
// bond line, LF only; "HF-3c" selects "3c" and a DFTB set turns it into "UFF".
TEST_F(FmoPanel53Window, MakeFmoInputWritesThe53InputOfCrambin) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    Item("UseFMO53GUI1")->trigger();
    form->CommandLineWakeUp(WriteTempFile("crambin.pdb", CrambinWithoutTer(pdb)));
    Item("FMOInput1")->trigger();
    TForm103* w = Window<TForm103>("Form103");
    ASSERT_NE(w, nullptr);
    w->Button7->click();
    w->CheckBox7->click();
    w->Button4->click();
    w->Button3->click();
    PumpEvents();
    ASSERT_TRUE(w->Button8->isEnabled());

    const int hf3c = w->ComboBox5->findText("HF-3c");
    w->ComboBox5->setCurrentIndex(hf3c);
    emit w->ComboBox5->activated(hf3c);
    PumpEvents();
    EXPECT_EQ(w->ComboBox18->currentText().toStdString(), "3c");
    w->ComboBox34->setCurrentIndex(1);
    emit w->ComboBox34->activated(1);
    PumpEvents();
    EXPECT_EQ(w->ComboBox18->itemText(4).toStdString(), "UFF");
    w->ComboBox34->setCurrentIndex(0);
    emit w->ComboBox34->activated(0);
    PumpEvents();

    ASSERT_TRUE(ChooseListItem(w->ComboBox5, "6-31G"));
    const std::string path = TempDir() + "/1crn-fmo53.inp";
    prompts.AnswerSave(path);
    w->Button8->click();
    PumpEvents();
    std::ifstream written(path, std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    const std::string input = text.str();
    EXPECT_EQ(input.rfind("!*** FMO 5.3 (Gamess) INPUT generated by Vexel 27.6.1.64 ***\n", 0), 0u);
    EXPECT_EQ(input.find('\r'), std::string::npos);
    EXPECT_NE(input.find(" $FMOHYB\n 6-31G    9   5\n"), std::string::npos);
    std::istringstream lines(input);
    int bonds = 0;
    bool on = false;
    for (std::string l; std::getline(lines, l);) {
        if (l == " $FMOBND") {
            on = true;
        } else if (on && l == " $END") {
            break;
        } else if (on) {
            ++bonds;
            EXPECT_EQ(l.substr(l.size() - 10), "      MINI") << l;
        }
    }
    EXPECT_EQ(bonds, 45);
    EXPECT_EQ(ws().log.Entries().back(), "Make FMO Input : Done");
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel::test
