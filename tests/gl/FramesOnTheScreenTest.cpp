// Every window of the program lies inside the screen's available area by its whole frame, title
// bar included, as the window manager draws it: one whose own place is partly off the screen
// opens moved in, and one that grows past the screen's edge while open is moved back.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

#include "biopolymer/ui/MoleculeLoaderWindows.h"
#include "fmo/ui/ControlPanel55.h"
#include "platform/IniFile.h"
#include "results/ui/LevelWindows.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/support/TestData.h"
#include "tests/support/WindowManager.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class WindowsStayOnTheScreen : public StartedMainWindow {
protected:
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QRect Frame(const QWidget* w) { return w->windowHandle()->frameGeometry(); }
    static std::string Text(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }
};

// The test's display has a window manager, which frames the main window: its place is that of
// the frame, the client area below the title bar.
TEST_F(WindowsStayOnTheScreen, TheMainWindowIsPlacedByItsFrame) {
    VEXEL_REQUIRE_WINDOW_MANAGER();
    form->move(Available().topLeft() + QPoint(30, 0));
    form->show();
    WaitUntilOnScreen(form.get());
    EXPECT_EQ(Frame(form.get()).topLeft(), Available().topLeft() + QPoint(30, 0));
    EXPECT_GT(form->geometry().top(), Frame(form.get()).top()) << "no title bar above the client area";
    EXPECT_TRUE(Available().contains(Frame(form.get())));
}

// The orbital level windows have their places 4 pixels above the top of the screen: their frames
// open at the top, title bars whole, at their own left edges.
TEST_F(WindowsStayOnTheScreen, TheOrbitalLevelWindowsOpenWithTheirTitleBarsInside) {
    form->show();
    WaitUntilOnScreen(form.get());
    Item("GaussianMOLevelsGraphicalViewer1")->trigger();
    Item("GAMESSGaussianMOLevelsGraphicalViewerBeta1")->trigger();
    PumpEvents();
    const std::pair<QWidget*, int> windows[] = {{Window<TForm40>("Form40"), 161}, {Window<TForm88>("Form88"), 408}};
    for (const auto& [w, left] : windows) {
        ASSERT_NE(w, nullptr);
        WaitUntilOnScreen(w);
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(Available().contains(Frame(w)));
        EXPECT_EQ(Frame(w).topLeft(), QPoint(left, Available().top()));
        if (WindowManagerRunning()) {
            EXPECT_GT(w->geometry().top(), Frame(w).top());
        }
    }
}

// The FMO panel widens to show its options: moved to the right, it comes back left so that its
// frame's right edge stays on the screen.
TEST_F(WindowsStayOnTheScreen, AWindowThatGrowsPastTheEdgeMovesBack) {
    form->show();
    WaitUntilOnScreen(form.get());
    form->CommandLineWakeUp(OwnFixture("model/pept.mol2"));
    Item("FMOInput1")->trigger();
    auto* panel = Window<TForm156>("Form156");
    ASSERT_NE(panel, nullptr);
    panel->show();
    WaitUntilOnScreen(panel);
    panel->move(600, 100);
    WaitUntilOnScreen(panel);
    ASSERT_EQ(Frame(panel).topLeft(), QPoint(600, 100));
    panel->CheckBox1->click();
    WaitUntilOnScreen(panel);
    EXPECT_EQ(panel->width(), 1256);
    EXPECT_TRUE(Available().contains(Frame(panel))) << Frame(panel).x() << "," << Frame(panel).y() << " "
                                                    << Frame(panel).width() << "x" << Frame(panel).height();
    EXPECT_EQ(Frame(panel).top(), 100);
}

// A 2-D map's place (left 170, top 4, 869 by 873 for the PIEDA map, 869 by 833 for the PA and FA
// maps) is that of its frame: each opens there with its title bar on the screen, stores the same
// frame when its chart goes, and opens there again.
TEST_F(WindowsStayOnTheScreen, AStoredPlaceIsTheFramesAndStaysWhereItWas) {
    form->show();
    WaitUntilOnScreen(form.get());
    const struct {
        const char *chart, *map, *key, *place;
    } maps[] = {{"Form110", "Form118", "F118_", "170,4 869x873"},
                {"Form159", "Form160", "F160_", "170,4 869x833"},
                {"Form175", "Form176", "F176_", "170,4 869x833"}};
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        prompts.AnswerOpen(OwnFixture("fmo/three_atoms_charts.out"));
        Item("LoadFMOoutputout1")->trigger();
        for (const auto& m : maps) {
            SCOPED_TRACE(m.map);
            auto* chart = Window<QWidget>(m.chart);
            ASSERT_NE(chart, nullptr);
            auto* showMap = chart->findChild<QCheckBox*>("CheckBox14");
            ASSERT_NE(showMap, nullptr);
            showMap->setChecked(true);
            QWidget* map = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == m.map && w->isVisible()) map = w;
            ASSERT_NE(map, nullptr);
            WaitUntilOnScreen(map);
            EXPECT_EQ(Text(Frame(map)), m.place);
            if (WindowManagerRunning()) {
                EXPECT_GT(map->geometry().top(), Frame(map).top());
            }
            chart->close();
            ProcessDeletes();
            PumpEvents();
            const TIniFile winPos(ws().ProgramDir + "WinPos.ini");
            const std::string k = m.key;
            EXPECT_EQ(Text(QRect(winPos.ReadInteger(m.map, k + "L", 0), winPos.ReadInteger(m.map, k + "T", 0),
                                 winPos.ReadInteger(m.map, k + "W", 0), winPos.ReadInteger(m.map, k + "H", 0))),
                      m.place);
        }
    }
}

// Where a window is when it first draws itself on the screen: its client area as the program
// holds it, and its frame as the window manager drew it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~FirstPaint() override {
        if (w_) w_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen && w_->windowHandle() && w_->windowHandle()->isExposed()) {
            seen = true;
            client = w_->geometry();
            frame = w_->windowHandle()->frameGeometry();
            const QMargins m = w_->windowHandle()->frameMargins();
            framedClient = frame.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
        }
        return false;
    }
    bool seen = false;
    QRect client, frame, framedClient;

private:
    QPointer<QWidget> w_;
};

// The distance notice is made at the start, hidden, and a load that finds two atoms too close
// centres it on the screen by its frame (move()) before it shows it. Closed, and shown again
// after it was moved while hidden, it opens with its frame there, and the program holds its
// client area where the window manager put it: Qt takes such a place as the client area's while
// the frame of the hidden window is unknown, and a window placed again from that place was sent
// a title bar higher than it was, its frame left where it was asked for and the program holding
// its client area above the frame's title bar.
TEST_F(WindowsStayOnTheScreen, AWindowShownAgainOpensWhereItWasMovedWhileHidden) {
    form->show();
    WaitUntilOnScreen(form.get());
    auto* notice = Window<TForm123>("Form123");
    ASSERT_NE(notice, nullptr);
    const std::string pdb = WriteTempFile("close.pdb",
                                          "HETATM    1  C   MOL A   1       0.000   0.000   0.000  1.00  0.00\n"
                                          "HETATM    2  C   MOL A   1       0.500   0.000   0.000  1.00  0.00\n"
                                          "END\n");
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        FirstPaint painted(notice);
        form->CommandLineWakeUp(pdb);
        PumpEvents();
        ASSERT_TRUE(notice->isVisible());
        WaitUntilOnScreen(notice);
        const QPoint asked = Available().center() - notice->rect().center();
        ASSERT_TRUE(painted.seen);
        EXPECT_EQ(painted.frame.topLeft(), asked);
        EXPECT_EQ(Text(painted.client), Text(painted.framedClient)) << "as it came on the screen";
        EXPECT_EQ(Frame(notice).topLeft(), asked);
        EXPECT_EQ(notice->pos(), asked);
        EXPECT_TRUE(AgreesWithTheServer(notice)) << Text(notice->geometry()) << " in the program";
        // Closed as the window manager closes it (the notice has no close button of its own).
        notice->close();
        ASSERT_FALSE(notice->isVisible());
        WaitUntilOffScreen(notice);
    }
}

}  // namespace
}  // namespace vexel::test
