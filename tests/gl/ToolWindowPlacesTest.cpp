// Where the tool windows of the main window open: beside it when they have no stored place, at
// their stored place when they have one.
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>

#include <vector>

#include "app/ToolWindowPlacement.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/PeriodicTableWindows.h"
#include "app/ui/Worksheet.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::PumpEvents;

class ToolWindowPlaces : public test::StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        const QRect screen = form->screen()->availableGeometry();
        form->move(screen.topLeft() + QPoint(10, 20));
        form->resize(340, 300);
        form->show();
        test::WaitUntilOnScreen(form.get());
    }
    // The window that the menu item opens.
    QWidget* Open(const char* item) {
        const QWidgetList before = QApplication::topLevelWidgets();
        form->ItemClicked(item);
        PumpEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible()) {
                test::WaitUntilOnScreen(w);
                return w;
            }
        return nullptr;
    }
    // A window's place is its frame's, as the window manager drew it.
    static QRect Frame(const QWidget* w) { return w->windowHandle()->frameGeometry(); }
    QRect ViewOnScreen() const { return QRect(form->View->mapToGlobal(QPoint(0, 0)), form->View->size()); }
};

TEST_F(ToolWindowPlaces, ToolWindowsOpenBesideTheMainWindowNotOverTheView) {
    std::vector<QWidget*> opened;
    for (const char* item : {"SpinningRate1", "Background1", "MousePickingSensitivity1", "LabelProperties1"}) {
        SCOPED_TRACE(item);
        QWidget* w = Open(item);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(Frame(w).intersects(ViewOnScreen()))
            << Frame(w).x() << "," << Frame(w).y() << " " << Frame(w).width() << "x" << Frame(w).height();
        EXPECT_EQ(Frame(w).x(), Frame(form.get()).right() + 1);
        opened.push_back(w);
    }
    // Each one's caption stays visible below the one before.
    for (size_t k = 1; k < opened.size(); ++k)
        EXPECT_EQ(Frame(opened[k]).y(), Frame(opened[k - 1]).y() + kToolWindowCascadeStep);
}

TEST_F(ToolWindowPlaces, StoredPlacesAreKept) {
    ws().globals.PeriodicTableLeft = 60;
    ws().globals.PeriodicTableTop = 90;  // over the view: the user put it there
    QWidget* table = Open("ShowPeriodicTable2");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Frame(table).topLeft(), QPoint(60, 90));
    test::WaitUntilOnScreen(form->Form2);
    EXPECT_EQ(Frame(form->Form2).topLeft(), QPoint(ws().settings.F2Left, ws().settings.F2Top));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Makes a window the active one as the window manager's focus would, at once: where the window
// manager puts the focus, and when, is its own affair.
void TurnTo(QWidget* w) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(w);
    QT_WARNING_POP
}

// The user turns from the main window to a tool window and back, and closes the tool window: the
// view keeps its picture, not drawing the scene again as the focus comes and goes.
TEST_F(ToolWindowPlaces, TheViewIsNotRedrawnAsTheFocusComesAndGoes) {
    QWidget* w = Open("SpinningRate1");
    ASSERT_NE(w, nullptr);
    TurnTo(w);
    ASSERT_EQ(QApplication::activeWindow(), w);
    PumpEvents();
    PaintCounter counter;
    QWidget* view = form->View->View();
    view->installEventFilter(&counter);
    for (QWidget* turnedTo : {static_cast<QWidget*>(form.get()), w, static_cast<QWidget*>(form.get())}) {
        TurnTo(turnedTo);
        EXPECT_EQ(QApplication::activeWindow(), turnedTo);
        EXPECT_EQ(QApplication::focusWidget() == view, turnedTo == form.get());
        PumpEvents();
    }
    TurnTo(w);
    w->close();
    TurnTo(form.get());
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    PumpEvents();
    view->removeEventFilter(&counter);
    EXPECT_EQ(counter.paints, 0);
}

}  // namespace
}  // namespace vexel
