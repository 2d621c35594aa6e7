// "Find Neighboring Fragments" from the main menu on crambin fragmented by the FMO 5.5 panel: the
// finder mirrors its control model, lists the neighbours of fragment 10 in ascending order,
// proposes the export's name from the model, renumbers the export, follows a new definition and
// closes with the panel.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fmo/ui/ControlPanel55.h"
#include "fmo/ui/NeighbouringFragmentsWindows.h"
#include "platform/StringList.h"
#include "tests/ui/FrameBoxes.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class NeighbouringFragmentsWindow : public StartedMainWindow {
protected:
    // Crambin without its TER line, fragmented from the panel's buttons.
    TForm156* Fragmented() {
        const std::string pdb = RealOutput("gamess-fmo-5.5/1crn-addH.pdb");
        if (pdb.empty()) return nullptr;
        const std::string withoutTer = WithoutTerLines(pdb);
        form->CommandLineWakeUp(WriteTempFile("1crn-noTER.pdb", withoutTer));
        Item("FMOInput1")->trigger();
        TForm156* w = Window<TForm156>("Form156");
        if (!w) return nullptr;
        w->Button7->click();
        w->Button4->click();
        w->Button3->click();
        PumpEvents();
        return w;
    }
    template <class W>
    W* In(QWidget* window, const char* name) {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(NeighbouringFragmentsWindow, CrambinFragmentTenFromTheMenuToTheExport) {
    EXPECT_FALSE(ItemEnabled("FindNeighboringFragments1"));
    TForm156* panel = Fragmented();
    if (!panel) GTEST_SKIP() << "gamess-fmo-5.5/1crn-addH.pdb is not there";
    ASSERT_EQ(ws().session.NumFrag, 43);
    ASSERT_TRUE(ItemEnabled("FindNeighboringFragments1"));
    Item("FindNeighboringFragments1")->trigger();
    auto* finder = Window<TForm137>("Form137");
    ASSERT_NE(finder, nullptr);
    EXPECT_FALSE(ItemEnabled("FindNeighboringFragments1"));
    EXPECT_EQ(finder->windowTitle().toStdString(), "Find Neighboring Fragments");
    EXPECT_TRUE(test::HasMinimiseAndCloseOnly(finder));
    auto* combo1 = In<QComboBox>(finder, "ComboBox1");
    EXPECT_EQ(combo1->count(), 43);
    EXPECT_EQ(In<QLineEdit>(finder, "Edit1")->text(), "2.5");
    EXPECT_EQ(In<QLineEdit>(finder, "Edit2")->text(), "4.0");
    EXPECT_FALSE(In<QPushButton>(finder, "Button2")->isEnabled());
    EXPECT_FALSE(In<QPushButton>(finder, "Button4")->isEnabled());
    combo1->setCurrentIndex(9);
    emit combo1->activated(9);
    In<QPushButton>(finder, "Button1")->click();
    auto* combo2 = In<QComboBox>(finder, "ComboBox2");
    ASSERT_GT(combo2->count(), 1);
    int last = 0;
    for (int k = 0; k < combo2->count(); ++k) {
        const int n = combo2->itemText(k).toInt();
        EXPECT_GT(n, last);
        EXPECT_NE(n, 10);
        last = n;
    }
    EXPECT_EQ(combo2->currentText(), combo2->itemText(0));
    EXPECT_TRUE(In<QPushButton>(finder, "Button2")->isEnabled());
    auto* grid = In<QTableView>(finder, "StringGrid1");
    ASSERT_GT(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), " Ref. Atom");
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), "1");

    // The export with renumbering: the model's name, then serials 1..n.
    In<QCheckBox>(finder, "CheckBox2")->click();
    const std::string out = GetCurrentDir() + "/nf10.pdb";
    prompts.AnswerSave(out);
    In<QPushButton>(finder, "Button4")->click();
    ASSERT_FALSE(prompts.History().empty());
    EXPECT_EQ(prompts.History().back().Options.FileName, "1crn-noTER_NF(ref_10)_2.5-4.0A");
    TStringList lines;
    lines.LoadFromFile(out);
    int serial = 0;
    for (int k = 0; k < lines.Count(); ++k)
        if (lines[k].rfind("HETATM", 0) == 0) {
            EXPECT_EQ(std::stoi(lines[k].substr(6, 5)), ++serial);
        }
    EXPECT_GT(serial, 20);
    EXPECT_EQ(lines[lines.Count() - 1], "END");

    // Moving the upper bound back shows "4" in the box and in the name.
    auto* bar2 = In<QScrollBar>(finder, "ScrollBar2");
    bar2->setValue(41);
    bar2->setValue(40);
    EXPECT_EQ(In<QLineEdit>(finder, "Edit2")->text(), "4");

    // A new definition refills the reference list and clears the result.
    panel->Button3->click();
    PumpEvents();
    EXPECT_EQ(combo2->count(), 0);
    EXPECT_FALSE(In<QPushButton>(finder, "Button4")->isEnabled());
    EXPECT_EQ(combo1->count(), 43);

    // Closing the panel closes the finder, and its viewer with it.
    panel->close();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm137>("Form137"), nullptr);
    EXPECT_EQ(Window<TForm138>("Form138"), nullptr);
    EXPECT_FALSE(ItemEnabled("FindNeighboringFragments1"));
}

}  // namespace
}  // namespace vexel::test
