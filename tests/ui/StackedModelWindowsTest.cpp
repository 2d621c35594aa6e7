// The two stacked-model windows through the ELG menu: numeric labels on while open, the item
// kept disabled across a load, the ethane stacked ten times through the widgets, the item and
// the labels back after closing.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "elg/ui/StackedModelWindows.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class StackedModelWindows : public StartedMainWindow {
protected:
    std::string LoadEthane() {
        std::ifstream in(OwnFixture("elg/polyethylene-unit.pdb"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string path = WriteTempFile("polyethylene-unit.pdb", text.str());
        form->CommandLineWakeUp(path);
        return path;
    }
};

TEST_F(StackedModelWindows, StacksTheEthaneTenTimes) {
    const std::string path = LoadEthane();
    ASSERT_EQ(ws().mol.MaxAtmNum, 8);
    ASSERT_TRUE(ItemEnabled("MakeModelbyUnitStacking1"));
    Item("MakeModelbyUnitStacking1")->trigger();
    TForm170* w = Window<TForm170>("Form170");
    ASSERT_NE(w, nullptr);
    PumpEvents();
    EXPECT_FALSE(ItemEnabled("MakeModelbyUnitStacking1"));
    EXPECT_TRUE(ws().viewState.ShowAtomNumber);
    form->CommandLineWakeUp(path);  // a load while open keeps the item off
    PumpEvents();
    EXPECT_FALSE(ItemEnabled("MakeModelbyUnitStacking1"));
    auto* remH = w->findChild<QComboBox*>("ComboBox2");
    remH->setCurrentIndex(remH->findText("2"));
    emit remH->activated(remH->currentIndex());
    w->findChild<QPushButton*>("Button1")->click();
    auto* trans = w->findChild<QLineEdit*>("Edit5");
    trans->setText("2.55");
    emit trans->textEdited("2.55");
    auto* stacks = w->findChild<QComboBox*>("ComboBox1");
    stacks->setCurrentIndex(stacks->findText("10"));
    emit stacks->activated(stacks->currentIndex());
    PumpEvents();
    EXPECT_EQ(w->StringGrid1->rowCount(), 10);
    auto* make = w->findChild<QPushButton*>("Button5");
    ASSERT_TRUE(make->isEnabled());
    make->click();
    EXPECT_EQ(ws().log.Entries().back(), "*** Make GAMESS/ELG input and Gaussian input : Finished ***");
    EXPECT_TRUE(std::filesystem::exists("polyethylene-unit_unit_stacked-10.xyz"));
    EXPECT_TRUE(std::filesystem::exists("polyethylene-unit_unit_stacked-10_elg.inp"));
    EXPECT_TRUE(std::filesystem::exists("polyethylene-unit_unit_stacked-10.gjf"));
    w->findChild<QPushButton*>("Button6")->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm170>("Form170"), nullptr);
    EXPECT_TRUE(ItemEnabled("MakeModelbyUnitStacking1"));
    EXPECT_FALSE(ws().viewState.ShowAtomNumber);
}

TEST_F(StackedModelWindows, ClipWindowOpensAndCloses) {
    LoadEthane();
    ASSERT_TRUE(ItemEnabled("ModelStacking1"));
    Item("ModelStacking1")->trigger();
    TForm169* w = Window<TForm169>("Form169");
    ASSERT_NE(w, nullptr);
    PumpEvents();
    EXPECT_FALSE(ItemEnabled("ModelStacking1"));
    EXPECT_TRUE(ws().viewState.ShowAtomNumber);
    EXPECT_FALSE(w->findChild<QPushButton*>("Button1")->isEnabled());
    EXPECT_EQ(w->findChild<QLineEdit*>("Edit2")->text().toStdString(), "polyethylene-unit");
    w->findChild<QPushButton*>("Button2")->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm169>("Form169"), nullptr);
    EXPECT_TRUE(ItemEnabled("ModelStacking1"));
    EXPECT_FALSE(ws().viewState.ShowAtomNumber);
}

}  // namespace
}  // namespace vexel::test
