// Every window of the program lies inside the screen's available area: one whose own place is
// partly off the screen opens moved in, and one that grows past the screen's edge while open is
// moved back.
#include <QCheckBox>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include "fmo/ui/ControlPanel55.h"
#include "results/ui/LevelWindows.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class WindowsStayOnTheScreen : public StartedMainWindow {
protected:
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

// The orbital level windows have their places 4 pixels above the top of the screen.
TEST_F(WindowsStayOnTheScreen, TheOrbitalLevelWindowsOpenWithTheirTopsInside) {
    Item("GaussianMOLevelsGraphicalViewer1")->trigger();
    Item("GAMESSGaussianMOLevelsGraphicalViewerBeta1")->trigger();
    PumpEvents();
    for (QWidget* w : {static_cast<QWidget*>(Window<TForm40>("Form40")), static_cast<QWidget*>(Window<TForm88>("Form88"))}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Available().contains(w->frameGeometry())) << w->objectName().toStdString();
        EXPECT_EQ(w->y(), Available().top()) << w->objectName().toStdString();
    }
}

// The FMO panel widens to show its options: moved to the right, it comes back left so that its
// right edge stays on the screen.
TEST_F(WindowsStayOnTheScreen, AWindowThatGrowsPastTheEdgeMovesBack) {
    form->CommandLineWakeUp(OwnFixture("model/pept.mol2"));
    Item("FMOInput1")->trigger();
    auto* panel = Window<TForm156>("Form156");
    ASSERT_NE(panel, nullptr);
    panel->show();
    PumpEvents();
    panel->move(600, 100);
    PumpEvents();
    ASSERT_EQ(panel->x(), 600);
    panel->CheckBox1->click();
    PumpEvents();
    EXPECT_EQ(panel->width(), 1256);
    EXPECT_TRUE(Available().contains(panel->frameGeometry()));
    EXPECT_EQ(panel->y(), 100);
}

}  // namespace
}  // namespace vexel::test
