/*
 * Triggers main window menu items by name and checks that the worksheet's state, the menu marks
 * and the memo agree afterwards, then tests an event filter for tool tips on its own. The window
 * tests begin with Start() and read results back through ws(), the menu actions and the memo. Most
 * items act as switches, so a second trigger is used to show the way back.
 */
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolTip>

#include <string>

#include "app/ui/HintHidePause.h"
#include "app/ui/Worksheet.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class MotionCommands : public test::MainWindowFixture {
protected:
    QColor MemoBackground() const { return form->Form2->Memo1->palette().color(QPalette::Base); }
    // Splitting keeps empty parts, so a memo that ended in a newline would give an empty string
    // here, not its last written text.
    std::string LastLine() const {
        const QStringList lines = form->Form2->Memo1->toPlainText().split('\n');
        return lines.isEmpty() ? std::string() : lines.last().toStdString();
    }
};

TEST_F(MotionCommands, ProjectionSwitchColoursTheWorksheetAndAppendsItsLine) {
    Start();
    EXPECT_EQ(MemoBackground(), QColor(Qt::white));
    Item("OrthographicProjection1")->trigger();
    EXPECT_TRUE(ws().viewState.OrthographicProjection);
    EXPECT_EQ(LastLine(), "###  Orthographic Projection  ###");
    EXPECT_EQ(MemoBackground(), QColor(0xFF, 0xFB, 0xF0));
    // A platform-mode switch recolours the text and keeps the background.
    Item("LinuxMode1")->trigger();
    EXPECT_EQ(MemoBackground(), QColor(0xFF, 0xFB, 0xF0));
    // The same item switches back: the flag clears, the other line is appended and the background
    // returns to white.
    Item("OrthographicProjection1")->trigger();
    EXPECT_FALSE(ws().viewState.OrthographicProjection);
    EXPECT_EQ(LastLine(), "###  Perspective Projection  ###");
    EXPECT_EQ(MemoBackground(), QColor(Qt::white));
}

TEST_F(MotionCommands, AutoZoomFollowsItsCheckMark) {
    Start();
    ASSERT_TRUE(ws().settings.AutoZoom);
    ASSERT_TRUE(Item("AutoZoom1")->isChecked());
    Item("AutoZoom1")->trigger();
    EXPECT_FALSE(ws().settings.AutoZoom);
    EXPECT_FALSE(Item("AutoZoom1")->isChecked());
    Item("AutoZoom1")->trigger();
    EXPECT_TRUE(ws().settings.AutoZoom);
}

TEST_F(MotionCommands, SkippingDetectionSetsTheHydrogenBondMarkOpposite) {
    Start();
    ASSERT_TRUE(Item("SkipHydrogenBondDetection1")->isChecked());
    // The item starts checked, so this first trigger turns skipping off, and the mark for showing
    // hydrogen bonds must come on.
    Item("SkipHydrogenBondDetection1")->trigger();
    EXPECT_FALSE(ws().menu.SkipHydrogenBondDetection1.Checked);
    EXPECT_TRUE(ws().menu.ShowHydrogenBonds1.Checked);
    EXPECT_TRUE(Item("ShowHydrogenBonds1")->isChecked());
    Item("SkipHydrogenBondDetection1")->trigger();
    EXPECT_TRUE(ws().menu.SkipHydrogenBondDetection1.Checked);
    EXPECT_FALSE(Item("ShowHydrogenBonds1")->isChecked());
}

TEST_F(MotionCommands, HydrogenBondItemChecksItselfOnceEnabled) {
    Start();
    ws().menu.ShowHydrogenBonds1.Enabled = true;  // as after a build with detection
    form->MenuChanged();
    Item("ShowHydrogenBonds1")->trigger();
    EXPECT_TRUE(ws().menu.ShowHydrogenBonds1.Checked);
    Item("ShowHydrogenBonds1")->trigger();
    EXPECT_FALSE(ws().menu.ShowHydrogenBonds1.Checked);
}

TEST(HintHidePauseFilter, ShowsAWidgetsHintItself) {
    test::EnsureApp();
    HintHidePause filter;
    // Installed on the application, the filter sees the label's events before the label does.
    qApp->installEventFilter(&filter);
    QLabel label("zoom bar");
    label.setToolTip("Zoom : 12");
    label.show();
    // The help event is built by hand, so no hovering or tool tip delay is involved.
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&label, &event);
    EXPECT_EQ(QToolTip::text().toStdString(), "Zoom : 12");
    QToolTip::hideText();
    // A widget without a hint is left to its own handling.
    QLabel plain("plain");
    plain.show();
    QHelpEvent other(QEvent::ToolTip, QPoint(2, 2), plain.mapToGlobal(QPoint(2, 2)));
    // The call goes through QObject, where eventFilter is public; false means the event travels on
    // to the widget.
    EXPECT_FALSE(static_cast<QObject&>(filter).eventFilter(&plain, &other));
    qApp->removeEventFilter(&filter);
}

}  // namespace
}  // namespace vexel
