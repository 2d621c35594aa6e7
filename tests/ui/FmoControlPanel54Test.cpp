// The FMO 5.4 control panel through the FMO menu: the version choice opens the navy window at
// its own place, without the controls 5.4 lacks; the picks stay with it across a version change
// and its closing stores its own five keys.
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
#include <utility>
#include <vector>

#include "fmo/ui/ControlPanel54.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// Drives the 5.4 panel as a user would, from the menu items and the panel's own widgets, and
// checks what reaches the window, the shared workspace and the files. A version item is triggered
// before "FMOInput1", because that command opens the panel of the version chosen at that moment.
// The first test keeps one panel through opening, widening, picking and closing, then reads the
// stored place back. The second fragments a protein, saves an input and scans its text. A closed
// panel is looked up again after ProcessDeletes, which completes its removal.
std::string UnbondedCarbons(int n) {
    std::string text;
    // The atoms lie on the x axis, 3 Angstrom apart: with n = 12 the serials run from 1 to 12 and
    // x from 0.000 to 33.000. The picks of atoms 3 and 7 below need n to be at least 7.
    for (int k = 0; k < n; ++k)
        text += Format("HETATM%5d  C   MOL A   1    %8.3f%8.3f%8.3f  1.00  0.00\n", k + 1, 3.0 * k, 0.0, 0.0);
    return text + "END\n";
}

class FmoPanel54Window : public StartedMainWindow {};

// The search goes down through nested containers and also finds hidden labels. The whole text must
// match, so a caption with a trailing space in the panel needs that space here too.
bool HasLabel(const QWidget* window, const char* caption) {
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->text().toStdString() == caption) return true;
    return false;
}

TEST_F(FmoPanel54Window, OpensNavyAtItsPlaceKeepsThePicksAndStoresItsKeys) {
    Item("UseFMO54GUI1")->trigger();
    EXPECT_EQ(Item("FMOInput1")->text().toStdString(), "FMO 5.4 (Gamess) Control Panel");
    form->CommandLineWakeUp(WriteTempFile("carbons.pdb", UnbondedCarbons(12)));
    Item("FMOInput1")->trigger();
    EXPECT_EQ(Window<TForm156>("Form156"), nullptr);
    TForm154* w = Window<TForm154>("Form154");
    ASSERT_NE(w, nullptr);
    w->show();
    PumpEvents();
    EXPECT_EQ(w->windowTitle().toStdString(), "FMO 5.4 (Gamess)  Control Panel ");
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 0, 0x80));
    EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(w->width(), 415);
    EXPECT_EQ(w->height(), 678);
    EXPECT_EQ(ws().edit.picks.Form154, w->Core());
    EXPECT_FALSE(ItemEnabled("FMOInput1"));
    // The controls 5.4 lacks are not shown; the shared ones are, in 5.4's states.
    for (QWidget* lacking : {static_cast<QWidget*>(w->CheckBox29), static_cast<QWidget*>(w->CheckBox25),
                             static_cast<QWidget*>(w->ComboBox42), static_cast<QWidget*>(w->Edit13)})
        EXPECT_TRUE(lacking->isHidden());
    // The tools of the fragmentation by hand and its files are the shared ones, shown.
    for (const auto& [button, caption] : std::vector<std::pair<QPushButton*, const char*>>{
             {w->Button10, "Define"}, {w->Button11, "Undefine"}, {w->Button15, "Exchange"},
             {w->Button16, "Define"}, {w->Button17, "Undefine"}, {w->Button18, "Load NBF File"},
             {w->Button19, "Save As NBF File"}, {w->Button20, "Load RSQ File"}, {w->Button24, "Add IFP"},
             {w->Button22, "Del IFP"}, {w->Button23, "Define Domain"}, {w->Button21, "Load Water for EFP"},
             {w->Button5, "Load Def. File"}, {w->Button6, "Save As Def. File"}}) {
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_FALSE(button->isHidden()) << caption;
        EXPECT_EQ(button->text().toStdString(), caption);
    }
    EXPECT_FALSE(w->CheckBox7->isChecked());
    EXPECT_EQ(w->CheckBox2->text().toStdString(), "PIEDA ");
    EXPECT_FALSE(w->CheckBox21->isChecked());
    EXPECT_EQ(w->ComboBox36->currentText().toStdString(), "Local");
    EXPECT_EQ(w->ComboBox9->currentIndex(), -1);  // IDISP shows its "1" as a text
    EXPECT_EQ(w->ComboBox9->currentText().toStdString(), "1");
    for (const char* caption : {"Number of Node", "Number of CPU Core per Node", "Memory per Node"})
        EXPECT_TRUE(HasLabel(w, caption)) << caption;
    EXPECT_EQ(w->ComboBox34->count(), 3);
    // Mapping to the window makes the result independent of the parents in between. At x 400 or
    // more, at most 15 pixels of the box fit into the narrow width of 415; the rest needs the wide
    // one.
    EXPECT_GE(w->ComboBox3->mapTo(w, QPoint(0, 0)).x(), 400);
    w->CheckBox1->click();
    EXPECT_EQ(w->width(), 1036);
    w->CheckBox1->click();
    EXPECT_EQ(w->width(), 415);

    // A version change while the panel is open: the picks still reach it.
    Item("UseFMO55GUI1")->trigger();
    ws().edit.picks.FPPickEnabled = true;
    for (int atom : {3, 7}) {
        // This stands in for the hit test of a mouse click. The atom is captured by value, since
        // the hook stays installed after the loop variable is gone.
        ws().GetSelectBufferHit = [atom] { return atom; };
        ASSERT_TRUE(ws().FormClick);
        ws().FormClick();
    }
    PumpEvents();
    EXPECT_EQ(w->Edit3->text().toStdString(), "3");
    EXPECT_EQ(w->Edit4->text().toStdString(), "7");

    w->move(140, 80);
    PumpEvents();
    // Both values are read before the closing, because w is no longer valid after ProcessDeletes.
    // The events pumped after the move let the new place reach Core first.
    const int top = w->Core()->Top, left = w->Core()->Left;
    w->Button2->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm154>("Form154"), nullptr);
    EXPECT_EQ(ws().edit.picks.Form154, nullptr);
    EXPECT_EQ(ws().edit.picks.OpenFmoPanel, nullptr);
    EXPECT_TRUE(ItemEnabled("FMOInput1"));
    TIniFile winPos(home + "WinPos.ini");
    EXPECT_EQ(winPos.ReadInteger("Form154", "F154_T", -1), top);
    EXPECT_EQ(winPos.ReadInteger("Form154", "F154_L", -1), left);
    EXPECT_EQ(winPos.ReadInteger("Form154", "F154_W1", -1), 415);
    EXPECT_EQ(winPos.ReadInteger("Form154", "F154_W2", -1), 1036);
    EXPECT_EQ(winPos.ReadInteger("Form154", "F154_H", -1), 678);
    // The default -1 shows that the key is absent. The version was switched to 5.5 while this
    // panel was open, yet its closing writes under its own section and not under that of the 5.5
    // window.
    EXPECT_EQ(winPos.ReadInteger("Form156", "F156_T", -1), -1);
}

// "Make FMO Input" of the 5.4 panel on the fragmented crambin with 6-31G: the 5.4 header, the
// layer set and MINI in $FMOHYB, MINI on every bond line, LF only.
TEST_F(FmoPanel54Window, MakeFmoInputWritesTheTwoBasisInputOfCrambin) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    const std::string withoutTer = WithoutTerLines(pdb);
    Item("UseFMO54GUI1")->trigger();
    form->CommandLineWakeUp(WriteTempFile("1crn-noTER.pdb", withoutTer));
    Item("FMOInput1")->trigger();
    TForm154* w = Window<TForm154>("Form154");
    ASSERT_NE(w, nullptr);
    // The order matters: Button7 resets the fragmentation, Button4 cuts at the peptide bonds and
    // Button3 forms the fragments from those cuts. Button8 is expected to be enabled once they
    // exist.
    w->Button7->click();
    w->CheckBox7->click();
    w->Button4->click();
    w->Button3->click();
    PumpEvents();
    ASSERT_TRUE(w->Button8->isEnabled());
    ASSERT_TRUE(ChooseListItem(w->ComboBox5, "6-31G"));
    const std::string path = TempDir() + "/1crn-fmo54.inp";
    prompts.AnswerSave(path);
    w->Button8->click();
    PumpEvents();
    // Binary mode keeps a carriage return in the text on platforms that translate line ends, so
    // the check for '\r' below can see one.
    std::ifstream written(path, std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    const std::string input = text.str();
    EXPECT_EQ(input.rfind("!*** FMO 5.4 (Gamess) INPUT generated by ", 0), 0u);
    EXPECT_EQ(input.find('\r'), std::string::npos);
    // The line break inside the pattern ties the 6-31G set to the first place in the group. The
    // MINI pattern starts with a line break so that it matches a header and not the end of a bond
    // line.
    EXPECT_NE(input.find(" $FMOHYB\n 6-31G    9   5\n"), std::string::npos);
    EXPECT_NE(input.find("\n MINI         5   5\n"), std::string::npos);
    std::istringstream lines(input);
    int bonds = 0;
    bool on = false;
    for (std::string l; std::getline(lines, l);) {
        // Counting starts after the group's opening line and stops at the next " $END"; the ends
        // of earlier groups are passed over while the flag is off.
        if (l == " $FMOBND") {
            on = true;
        } else if (on && l == " $END") {
            break;
        } else if (on) {
            ++bonds;
            EXPECT_EQ(l.substr(l.size() - 10), "      MINI") << l;
        }
    }
    EXPECT_EQ(bonds, 45);  // as in the reference input
    EXPECT_EQ(ws().log.Entries().back(), "Make FMO Input : Done");
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel::test
