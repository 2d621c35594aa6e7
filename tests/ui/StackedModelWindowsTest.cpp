// The two stacked-model windows through the ELG menu: numeric labels on while open, the item
// kept disabled across a load, the ethane stacked ten times through the widgets, the item and
// the labels back after closing.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "elg/StackingPictures.h"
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

// The stacking window's two examples, each above its caption.
TEST_F(StackedModelWindows, StackingWindowShowsTheTwoCapExamples) {
    LoadEthane();
    Item("MakeModelbyUnitStacking1")->trigger();
    TForm170* w = Window<TForm170>("Form170");
    ASSERT_NE(w, nullptr);
    PumpEvents();
    const QImage shown = w->grab().toImage();
    for (const char* caption : {"RemH = 2", "RemH = 4"}) {
        QLabel* label = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == caption) label = l;
        ASSERT_NE(label, nullptr) << caption;
        ASSERT_TRUE(label->isVisible());
        // Above the caption, the picture: a white area with blue and red in it.
        const QRect over(label->x() - 150, label->y() - StackingExample::Height, 360, StackingExample::Height - 4);
        int blue = 0, red = 0, white = 0;
        for (int y = over.top(); y <= over.bottom(); ++y)
            for (int x = over.left(); x <= over.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
                red += c.red() > 200 && c.blue() < 60 && c.green() < 60;
                white += c == Qt::white;
            }
        EXPECT_GT(blue, 20) << caption;
        EXPECT_GT(red, 20) << caption;
        EXPECT_GT(white, over.width() * over.height() / 2) << caption;
    }
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == "will help you to determine this value.") return;
    ADD_FAILURE() << "the hint's last line is missing";
}

// The window as the user sees it, at the place of a child, in window pixels.
QColor PixelAt(QWidget* window, QPoint at) { return window->grab().toImage().pixelColor(at); }

bool Near(const QColor& c, int rgb) {
    return std::abs(c.red() - ((rgb >> 16) & 0xff)) < 40 && std::abs(c.green() - ((rgb >> 8) & 0xff)) < 40 &&
           std::abs(c.blue() - (rgb & 0xff)) < 40;
}

// The captions "e.g.", "(H)" and "... in the above example" refer to the example picture: it is
// shown above the controls, with the captions laid on it and its caps ringed blue and red.
TEST_F(StackedModelWindows, ClipWindowShowsTheExampleItsCaptionsReferTo) {
    LoadEthane();
    Item("ModelStacking1")->trigger();
    TForm169* w = Window<TForm169>("Form169");
    ASSERT_NE(w, nullptr);
    PumpEvents();
    auto* image = w->findChild<QWidget*>("Image1");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isVisible());
    EXPECT_TRUE(w->rect().contains(image->geometry()));
    const QRect at = image->geometry();
    for (const char* caption : {"e.g.", "(H)", " :  capping H of frozen side", " :  capping H of active side"}) {
        QLabel* label = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == caption) label = l;
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_TRUE(at.contains(label->geometry())) << caption;
    }
    QLabel* bondLength = nullptr;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text().endsWith("length in the above example)")) bondLength = l;
    ASSERT_NE(bondLength, nullptr);
    EXPECT_GT(bondLength->mapTo(w, QPoint(0, 0)).y(), at.bottom());
    // The caps' rings and the legend circles, at their right-hand and top points.
    const QPoint origin = at.topLeft();
    EXPECT_TRUE(Near(PixelAt(w, origin + QPoint(142 + 9, 62)), kFrozenCapBlue));
    EXPECT_TRUE(Near(PixelAt(w, origin + QPoint(274 + 9, 62)), kActiveCapRed));
    EXPECT_TRUE(Near(PixelAt(w, origin + QPoint(14, ClipUnitExample::FrozenLegend.y)), kFrozenCapBlue));
    EXPECT_TRUE(Near(PixelAt(w, origin + QPoint(14, ClipUnitExample::ActiveLegend.y)), kActiveCapRed));
    // The chain's bonds are drawn between the atoms.
    EXPECT_TRUE(Near(PixelAt(w, origin + QPoint(208, 62)), 0x000000));
    w->findChild<QPushButton*>("Button2")->click();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel::test
