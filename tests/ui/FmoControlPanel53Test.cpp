// The FMO 5.3 control panel through the FMO menu: the version choice opens the navy window at
// its own place, without the controls 5.3 lacks; it fragments crambin and its closing stores
// its own five keys.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fmo/ui/ControlPanel53.h"
#include "platform/IniFile.h"
#include "tests/support/TestData.h"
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
    EXPECT_GE(w->ComboBox3->x(), 400);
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

}  // namespace
}  // namespace vexel::test
