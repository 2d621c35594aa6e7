/*
 * Drives the View Point Controller window, TForm84, through the main window's menu and checks what
 * it does to the shared view state. A test calls Start, opens the window with Open, then moves
 * bars, types into boxes or clicks buttons, and reads the outcome from the rotation matrix, the
 * session and the widgets. Bars 1 to 3 hold the view direction in tenths, while bar 4 and the main
 * window's ScrollBar1 show one common zoom. The last tests cover the lock and what closing the
 * window puts back.
 */
#include "edit/ui/ViewPointController.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <vector>

#include "app/ui/MainViewPanel.h"
#include "edit/ui/LissajousWindow.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

class ViewPointController : public test::MainWindowFixture {
protected:
    TForm84* Open() {
        Item("ViewController1")->trigger();
        return Window<TForm84>("Form84");
    }
    // The model direction that faces the viewer.
    std::array<double, 3> Facing() {
        const TRotmat& m = ws().viewState.RotationMatrix;
        return {m[2], m[6], m[10]};
    }
    // Only the direction counts, not its length: the expected vector is divided by its norm, so
    // (3, 1, 1) and (6, 2, 2) ask for the same view. A zero vector has no direction and must not
    // be passed.
    void ExpectFacing(double x, double y, double z) {
        const double n = std::sqrt(x * x + y * y + z * z);
        const auto f = Facing();
        EXPECT_NEAR(f[0], x / n, 1e-9);
        EXPECT_NEAR(f[1], y / n, 1e-9);
        EXPECT_NEAR(f[2], z / n, 1e-9);
    }
    std::string Text(QLineEdit* e) { return e->text().toStdString(); }
};

TEST_F(ViewPointController, OpensAlongOneOneOneWithTheMainZoom) {
    Start();
    // Set before the controller opens, so that 35 can reach its zoom bar only by being read at
    // opening.
    form->View->ScrollBar1->setValue(35);
    TForm84* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle().toStdString(), "View Point Controller");
    EXPECT_TRUE(ws().viewState.ViewControllerOpen);
    EXPECT_FALSE(Item("ViewController1")->isEnabled());
    EXPECT_EQ(f->ScrollBar4->value(), 35);
    EXPECT_EQ(Text(f->Edit4), "35");
    EXPECT_EQ(Text(f->Edit1), "1");
    EXPECT_EQ(Text(f->Edit3), "1");
    ExpectFacing(1, 1, 1);
}

TEST_F(ViewPointController, ReadoutShowsTheCurrentOrientation) {
    Start();
    TForm84* f = Open();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(ws().session.ViewControllerReadout);
    // The scalar part comes first: 0.6 is the cosine of half the angle, so the angle is 2 *
    // acos(0.6) = 1.8546, about the x axis. The sine of the whole angle is 2 * 0.6 * 0.8 = 0.96,
    // which the matrix boxes show with both signs.
    SetOrientation(ws().viewState, {0.6, 0.8, 0, 0});
    // SetOrientation gets the view state alone, so the test calls the readout itself to refresh
    // the boxes.
    ws().session.ViewControllerReadout();
    EXPECT_EQ(Text(f->Edit(5)), "1.8546");
    EXPECT_EQ(Text(f->Edit(6)), "0.8000");
    EXPECT_EQ(Text(f->Edit(10)), "0.9600");
    EXPECT_EQ(Text(f->Edit(21)), "-0.9600");
    EXPECT_EQ(Text(f->Edit(27)), "1.0000");
    // The boxes are numbered from 1 to 27; a number on either side of that range yields null.
    EXPECT_EQ(f->Edit(28), nullptr);
    EXPECT_EQ(f->Edit(0), nullptr);
}

TEST_F(ViewPointController, SetTakesTheBoxesAndMovesTheBarsRoundedToEven) {
    struct Case {
        const char* typed;
        int bar;
        double applied;
        const char* shown;
    };
    // A bar counts tenths and a half goes to the even neighbour: 2.26 gives 22.6 and so 23, while
    // 2.25 gives 22.5 and so 22. A bar that moves rewrites its box from the rounded value. -35
    // would be -350, but the bar ends at -200.
    const std::vector<Case> cases = {
        {"1.04", 10, 1.04, "1.04"},  // the bar does not move: the typed value stays
        {"2.26", 23, 2.3, "2.3"},
        {"2.25", 22, 2.2, "2.2"},
        {"-35", -200, -20, "-20"},
    };
    Start();
    TForm84* f = Open();
    ASSERT_NE(f, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f->Button1->click();  // back to (1, 1, 1)
        f->Edit3->setText(c.typed);
        f->Button2->click();
        EXPECT_EQ(f->ScrollBar3->value(), c.bar);
        EXPECT_DOUBLE_EQ(f->S3, c.applied);
        EXPECT_EQ(Text(f->Edit3), c.shown);
        // The tolerance of 1e-9 tells 1.04 from 1.0, so the first case also proves that the typed
        // value turns the view although the bar stayed at 10.
        ExpectFacing(1, 1, c.applied);
    }
}

TEST_F(ViewPointController, SetStopsAtABoxThatIsNoNumber) {
    Start();
    TForm84* f = Open();
    ASSERT_NE(f, nullptr);
    f->Edit1->setText("3");
    f->Edit2->setText("up");
    f->Edit3->setText("-4");
    // The boxes are taken in order. "3" moves the first bar to 30, "up" ends the run, and the
    // third component keeps its 1 from opening.
    f->Button2->click();
    EXPECT_EQ(f->ScrollBar1->value(), 30);  // moved, and applied through its own rule
    EXPECT_EQ(f->ScrollBar3->value(), 10);  // never reached
    ExpectFacing(3, 1, 1);
}

TEST_F(ViewPointController, DefaultSettingViewsAlongOneOneOneAtZoom20) {
    Start();
    TForm84* f = Open();
    ASSERT_NE(f, nullptr);
    // Both bars leave their opening value of 10 first, so the click on Button1 has something to
    // put back.
    f->ScrollBar1->setValue(-50);
    f->ScrollBar2->setValue(0);
    f->Button1->click();
    for (QScrollBar* b : {f->ScrollBar1, f->ScrollBar2, f->ScrollBar3}) EXPECT_EQ(b->value(), 10);
    EXPECT_EQ(f->ScrollBar4->value(), 20);
    EXPECT_EQ(form->View->ScrollBar1->value(), 20);
    EXPECT_EQ(ws().session.EyeZdiff, 20);
    EXPECT_EQ(Text(f->Edit2), "1");
    ExpectFacing(1, 1, 1);
}

TEST_F(ViewPointController, ZoomBarsFollowEachOther) {
    Start();
    TForm84* f = Open();
    ASSERT_NE(f, nullptr);
    f->ScrollBar4->setValue(-30);
    EXPECT_EQ(form->View->ScrollBar1->value(), -30);
    EXPECT_EQ(ws().session.EyeZdiff, -30);
    EXPECT_EQ(Text(f->Edit4), "-30");
    form->View->ScrollBar1->setValue(55);
    EXPECT_EQ(f->ScrollBar4->value(), 55);
    EXPECT_EQ(Text(f->Edit4), "55");
    // In orthographic projection neither bar goes below 0.
    Item("OrthographicProjection1")->trigger();
    // The bar stands at 55 here, so reaching 0 shows that the request for -10 was limited, not
    // ignored.
    f->ScrollBar4->setValue(-10);
    EXPECT_EQ(f->ScrollBar4->value(), 0);
    EXPECT_EQ(form->View->ScrollBar1->value(), 0);
    EXPECT_EQ(ws().session.EyeZdiff, 0);
}

TEST_F(ViewPointController, LockStopsTheSpinAndFreezesZoomAndBars) {
    Start();
    Workspace& w = ws();
    // Kept because the lock switches Auto Zoom off, and unlocking has to bring back this very
    // value.
    const bool autoZoom = w.settings.AutoZoom;
    // The spin starts before the window opens, so the lock meets a running motion that it must
    // stop.
    Item("AutoRotationaboutY1")->trigger();
    ASSERT_TRUE(w.viewState.Spinning);
    TForm84* f = Open();
    ASSERT_NE(f, nullptr);
    f->CheckBox1->setChecked(true);
    EXPECT_TRUE(w.viewState.LockViewPoint);
    EXPECT_FALSE(w.viewState.Spinning);
    EXPECT_FALSE(w.viewState.SpinAboutY);
    EXPECT_FALSE(Item("AutoRotationaboutY1")->isChecked());
    EXPECT_FALSE(w.settings.AutoZoom);
    EXPECT_FALSE(Item("AutoZoom1")->isEnabled());
    for (QScrollBar* b : {form->View->ScrollBar1, form->View->ScrollBar2, form->View->ScrollBar3, f->ScrollBar1,
                          f->ScrollBar4})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(f->Edit1->isEnabled());
    EXPECT_FALSE(f->Button1->isEnabled());
    EXPECT_TRUE(f->Button2->isEnabled());  // "Set" applies what the boxes hold
    // The motions cannot start while locked.
    Item("AutoRotationaboutX1")->trigger();
    Item("ViewAlong3DLissajousCurve1")->trigger();
    EXPECT_FALSE(w.viewState.Spinning);
    EXPECT_EQ(Window<TForm141>("Form141"), nullptr);
    f->CheckBox1->setChecked(false);
    EXPECT_FALSE(w.viewState.LockViewPoint);
    EXPECT_EQ(w.settings.AutoZoom, autoZoom);
    EXPECT_TRUE(Item("AutoZoom1")->isEnabled());
    EXPECT_TRUE(form->View->ScrollBar2->isEnabled());
    EXPECT_TRUE(f->ScrollBar4->isEnabled());
}

TEST_F(ViewPointController, LockClosesTheLissajousWindow) {
    Start();
    Item("ViewAlong3DLissajousCurve1")->trigger();
    // QPointer turns null once the window is destroyed, which is how the test sees the closing
    // without touching a dead object.
    QPointer<TForm141> lissajous = Window<TForm141>("Form141");
    ASSERT_TRUE(lissajous);
    TForm84* f = Open();
    ASSERT_NE(f, nullptr);
    f->CheckBox1->setChecked(true);
    ProcessDeletes();
    EXPECT_FALSE(lissajous);
    EXPECT_FALSE(ws().viewState.Spinning);
    EXPECT_FALSE(ws().viewState.LissajousMode);
    EXPECT_TRUE(Item("ViewAlong3DLissajousCurve1")->isEnabled());
}

TEST_F(ViewPointController, ClosingUndoesTheLockOnlyWhenLocked) {
    for (const bool lock : {false, true}) {
        SCOPED_TRACE(lock ? "locked" : "unlocked");
        // Each pass gets a new main window, and the reset at the end of the loop body destroys it,
        // so the locked pass inherits nothing from the unlocked one.
        Start();
        Workspace& w = ws();
        // Auto Zoom turned off by hand before: an unlocked close leaves it off.
        Item("AutoZoom1")->trigger();
        ASSERT_FALSE(w.settings.AutoZoom);
        // The second trigger turns Auto Zoom on again, so both passes reach the controller with it
        // on.
        Item("AutoZoom1")->trigger();
        ASSERT_TRUE(w.settings.AutoZoom);
        QPointer<TForm84> f = Open();
        ASSERT_TRUE(f);
        if (lock) f->CheckBox1->setChecked(true);
        f->close();
        ProcessDeletes();
        EXPECT_FALSE(f);
        EXPECT_FALSE(w.viewState.ViewControllerOpen);
        EXPECT_FALSE(w.viewState.LockViewPoint);
        EXPECT_TRUE(w.settings.AutoZoom);
        EXPECT_TRUE(Item("AutoZoom1")->isEnabled());
        EXPECT_TRUE(Item("ViewController1")->isEnabled());
        EXPECT_TRUE(form->View->ScrollBar1->isEnabled());
        EXPECT_TRUE(form->View->ScrollBar3->isEnabled());
        // The session reaches the controller through these two callables. Closing must empty them,
        // or a later zoom change would call into a destroyed window.
        EXPECT_FALSE(w.session.ViewControllerReadout);
        EXPECT_FALSE(w.session.ViewControllerFollowZoom);
        // The main zoom bar no longer reaches a closed controller.
        form->View->ScrollBar1->setValue(12);
        EXPECT_EQ(w.session.EyeZdiff, 12);
        form.reset();
    }
}

}  // namespace
}  // namespace vexel
