// The FMO 4.1 control panel through the FMO menu: the black window at its own place and size,
// its two widths and two heights, the non-bonded group only in expert mode, one size line in
// the Worksheet, crambin's fragments, and only its place stored on closing.
#include <QCheckBox>
#include <QComboBox>
#include <QPalette>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "fmo/ui/ControlPanel41.h"
#include "platform/IniFile.h"
#include "tests/support/TestData.h"
#include "tests/ui/FmoPanelButtons.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// Drops the lines that start with TER, because that record would end the chain, and ends the
// others with a line feed. A file that cannot be opened gives an empty string.
std::string CrambinWithoutTer41(const std::string& path) {
    std::ifstream in(path);
    std::string text;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("TER", 0) != 0) text += line + "\n";
    return text;
}

class FmoPanel41Window : public StartedMainWindow {
protected:
    // Counts the panel's size lines in the whole log, so a resize that added a second line instead
    // of keeping one would show.
    long SizeLines() {
        const auto& e = ws().log.Entries();
        return std::count_if(e.begin(), e.end(),
                             [](const std::string& s) { return s.starts_with("FMO Control Panel       F140_"); });
    }
};

TEST_F(FmoPanel41Window, OpensBlackWithTwoSizesAndFragmentsCrambin) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    // The version choice renames the shared FMO input item, which then opens the panel of that
    // version.
    Item("UseFMO41GUI1")->trigger();
    EXPECT_EQ(Item("FMOInput1")->text().toStdString(), "FMO 4.1 (Gamess) Control Panel");
    form->CommandLineWakeUp(WriteTempFile("crambin.pdb", CrambinWithoutTer41(pdb)));
    Item("FMOInput1")->trigger();
    TForm140* w = Window<TForm140>("Form140");
    ASSERT_NE(w, nullptr);
    w->show();
    PumpEvents();
    EXPECT_EQ(w->windowTitle().toStdString(), "FMO 4.1 (Gamess)  Control Panel");
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(w->width(), 406);
    EXPECT_EQ(w->height(), 560);
    // The main view reaches the open panel through this pointer; it must be null again after
    // closing, or a pick would go to a deleted window.
    EXPECT_EQ(ws().edit.picks.Form140, w->Core());
    // The casts give the list one element type, without which it could not be deduced from mixed
    // widget classes.
    for (QWidget* lacking : {static_cast<QWidget*>(w->CheckBox29), static_cast<QWidget*>(w->CheckBox25),
                             static_cast<QWidget*>(w->ComboBox34), static_cast<QWidget*>(w->ComboBox36)})
        EXPECT_TRUE(lacking->isHidden());
    EXPECT_TRUE(w->Button16->isHidden());
    EXPECT_EQ(w->CheckBox6->text().toStdString(), "Break Base");
    EXPECT_EQ(w->ComboBox3->count(), 3);

    // This box changes only the width, 406 to 912; CheckBox10 below changes only the height, 560
    // to 656, and brings up Button16.
    w->CheckBox1->click();
    PumpEvents();
    EXPECT_EQ(w->width(), 912);
    EXPECT_EQ(w->height(), 560);
    w->CheckBox10->click();
    PumpEvents();
    EXPECT_EQ(w->height(), 656);
    EXPECT_FALSE(w->Button16->isHidden());
    // The window has changed size twice, yet one line stands in the log with the latest numbers.
    EXPECT_EQ(SizeLines(), 1);
    EXPECT_EQ(ws().log.Entries().back(), "FMO Control Panel       F140_W2 : 912        F140_H2 : 656");
    w->CheckBox10->click();
    w->CheckBox1->click();
    PumpEvents();
    EXPECT_EQ(w->height(), 560);
    EXPECT_EQ(w->width(), 406);
    EXPECT_TRUE(w->Button16->isHidden());
    EXPECT_EQ(SizeLines(), 1);

    // The order matters: these two clicks come before Button4 is usable, and Button4 before
    // Button3, which makes the fragments.
    w->Button7->click();
    w->CheckBox7->click();
    ASSERT_TRUE(w->Button4->isEnabled());
    w->Button4->click();
    ASSERT_TRUE(w->Button3->isEnabled());
    w->Button3->click();
    PumpEvents();
    // Crambin has 46 residues and three disulfide bridges; one fragment per residue with each
    // bridged pair joined gives 46 - 3 = 43.
    EXPECT_EQ(ws().session.NumFrag, 43);
    // The 4.1 definition leaves the options as the user had them: the window stays narrow.
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->width(), 406);
    EXPECT_TRUE(w->Button8->isEnabled());
    // A bond picked in the main view reaches this panel and is defined at once.
    ExpectABondPickDefinesAtOnce(w, ws());

    // Read before closing, since the panel and its core are gone after ProcessDeletes.
    const int top = w->Core()->Top, left = w->Core()->Left;
    w->Button2->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm140>("Form140"), nullptr);
    EXPECT_EQ(ws().edit.picks.Form140, nullptr);
    TIniFile winPos(home + "WinPos.ini");
    // The default of -1 marks a missing key, so a place that was not stored does not pass
    // unnoticed.
    EXPECT_EQ(winPos.ReadInteger("Form140", "F140_T", -1), top);
    EXPECT_EQ(winPos.ReadInteger("Form140", "F140_L", -1), left);
    EXPECT_FALSE(winPos.ValueExists("Form140", "F140_W1"));
    EXPECT_FALSE(winPos.ValueExists("Form140", "F140_H2"));
}

TEST_F(FmoPanel41Window, MakeFmoInputWritesThe41InputOfCrambin) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    Item("UseFMO41GUI1")->trigger();
    form->CommandLineWakeUp(WriteTempFile("crambin41.pdb", CrambinWithoutTer41(pdb)));
    Item("FMOInput1")->trigger();
    TForm140* w = Window<TForm140>("Form140");
    ASSERT_NE(w, nullptr);
    w->Button7->click();
    w->CheckBox7->click();
    w->Button4->click();
    w->Button3->click();
    PumpEvents();
    ASSERT_TRUE(w->Button8->isEnabled());

    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand to run the panel's handler. A text that is not found ends only this lambda.
    auto choose = [](QComboBox* box, const char* text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text;
        box->setCurrentIndex(i);
        emit box->activated(i);
    };
    // DFT is chosen only to see its effect on the other controls; RHF is set again before the
    // input is written.
    choose(w->ComboBox4, "DFT");
    PumpEvents();
    EXPECT_FALSE(w->CheckBox2->isChecked());
    EXPECT_TRUE(w->ComboBox15->isEnabled());
    choose(w->ComboBox4, "RHF");
    choose(w->ComboBox5, "STO-3G");
    PumpEvents();
    const std::string path = TempDir() + "/1crn-fmo41.inp";
    // The answer is set before the click because the save prompt comes up during it.
    prompts.AnswerSave(path);
    w->Button8->click();
    PumpEvents();
    EXPECT_TRUE(w->Button8->isEnabled());
    // Binary mode keeps carriage returns that text mode would drop on Windows, so the search for
    // them below means something.
    std::ifstream written(path, std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    const std::string input = text.str();
    // rfind with position 0 matches only at the very start of the text.
    EXPECT_EQ(input.rfind("!*** FMO 4.1 (Gamess) INPUT generated by Vexel 27.6.1.64 ***\n", 0), 0u);
    EXPECT_EQ(input.find('\r'), std::string::npos);
    EXPECT_NE(input.find(" $FMOHYB\n STO-3G       5   5\n"), std::string::npos);
    EXPECT_NE(input.find("\n MINI         5   5\n"), std::string::npos);
    // Guards the subtraction below: with fewer than 9 characters the unsigned result would wrap
    // round and substr would throw. The 9 are a line feed, seven spaces and a line feed.
    ASSERT_GE(input.size(), 9u);
    EXPECT_EQ(input.substr(input.size() - 9), "\n       \n");
    EXPECT_EQ(ws().log.Entries().back(), "Make FMO Input : Done");
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel::test
