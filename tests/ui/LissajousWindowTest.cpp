/*
 * Drives the Lissajous parameter window from the main window's menu and follows a value from
 * scroll bar to edit box to view state to "Lissajous.ini". Moving a bar rewrites its box, Button1
 * carries the boxes into the view state and Button4 writes them to the file, so the stages can
 * differ until the next button is pressed. Button5 and closing act on the motion flags and the
 * time, which live in the workspace and outlast the window. Start() has to come before Open(),
 * because the menu item belongs to the main window.
 */
#include "edit/ui/LissajousWindow.h"

#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <fstream>
#include <vector>

#include "platform/IniFile.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

class LissajousWindow : public test::MainWindowFixture {
protected:
    // Goes through the menu item so that its real command runs, then fetches the window under its
    // form name. The result can be null, so callers check it before they use the widgets.
    TForm141* Open() {
        Item("ViewAlong3DLissajousCurve1")->trigger();
        return Window<TForm141>("Form141");
    }
    // The bars hold whole numbers at different scales: tenths for the first three (13 is 1.3),
    // hundredths for ScrollBar6 (25 is 0.25) and thousandths for ScrollBar7 (15 is 0.015).
    static std::vector<int> Positions(const TForm141& f) {
        return {f.ScrollBar1->value(), f.ScrollBar2->value(), f.ScrollBar3->value(),
                f.ScrollBar5->value(), f.ScrollBar6->value(), f.ScrollBar7->value()};
    }
    // Lists the boxes in the same order as Positions(), so entry n of one belongs to entry n of
    // the other.
    static std::vector<std::string> Boxes(const TForm141& f) {
        std::vector<std::string> r;
        for (QLineEdit* e : {f.Edit1, f.Edit2, f.Edit3, f.Edit5, f.Edit6, f.Edit7}) r.push_back(e->text().toStdString());
        return r;
    }
};

TEST_F(LissajousWindow, OpensRunningWithTheParametersOnItsBars) {
    Start();
    Item("AutoRotationaboutX1")->trigger();  // a running spin gives way to the Lissajous motion
    ASSERT_TRUE(ws().viewState.SpinAboutX);
    TForm141* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle().toStdString(), "3D Lissajous Curve Parameters");
    EXPECT_EQ(Positions(*f), (std::vector<int>{10, 13, 17, 0, 25, 15}));
    EXPECT_EQ(Boxes(*f), (std::vector<std::string>{"1", "1.3", "1.7", "0", "0.25", "0.015"}));
    EXPECT_FALSE(f->Button1->isEnabled());
    EXPECT_FALSE(f->Button4->isEnabled());
    EXPECT_EQ(f->Button5->text().toStdString(), "Halt");
    const ViewState& v = ws().viewState;
    EXPECT_TRUE(v.LissajousMode);
    EXPECT_TRUE(v.Spinning);
    EXPECT_FALSE(v.SpinAboutX);
    EXPECT_FALSE(Item("AutoRotationaboutX1")->isChecked());
    EXPECT_FALSE(Item("ViewAlong3DLissajousCurve1")->isEnabled());
    EXPECT_FALSE(form->Submenu("SpinAbout1")->menuAction()->isEnabled());
}

TEST_F(LissajousWindow, ParameterOutsideItsBarShowsTheBarEndButKeepsMoving) {
    // Written before Start() so that the value is there when the parameters are read. At tenths,
    // 20 would need bar position 200; the bar ends at 100, which the box shows as 10, while the
    // parameter itself is not cut.
    TIniFile(home + "Lissajous.ini").WriteString("Freq", "w1", "20");
    Start();
    TForm141* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ScrollBar1->value(), 100);
    EXPECT_EQ(f->Edit1->text().toStdString(), "10");
    EXPECT_EQ(ws().viewState.Lissajous_w1, 20);
}

TEST_F(LissajousWindow, BarEditsTheBoxAndApplyThenSaveStoreIt) {
    Start();
    TForm141* f = Open();
    ASSERT_NE(f, nullptr);
    f->ScrollBar1->setValue(25);
    f->ScrollBar7->setValue(40);
    EXPECT_EQ(f->Edit1->text().toStdString(), "2.5");
    EXPECT_EQ(f->Edit7->text().toStdString(), "0.04");
    EXPECT_TRUE(f->Button1->isEnabled());
    EXPECT_FALSE(f->Button4->isEnabled());
    EXPECT_EQ(ws().viewState.Lissajous_w1, 1.0);  // nothing applied yet
    f->Button1->click();
    EXPECT_EQ(ws().viewState.Lissajous_w1, 2.5);
    EXPECT_EQ(ws().viewState.Lissajous_s, 0.04);
    EXPECT_FALSE(f->Button1->isEnabled());
    EXPECT_TRUE(f->Button4->isEnabled());
    f->Button4->click();
    EXPECT_FALSE(f->Button4->isEnabled());
    const TIniFile saved(home + "Lissajous.ini");
    EXPECT_EQ(saved.ReadString("Freq", "w1", ""), "2.5");
    // This parameter was not edited, yet it is in the file: saving writes the untouched values
    // along with the changed ones.
    EXPECT_EQ(saved.ReadString("Phase", "p3", ""), "0.25");
    EXPECT_EQ(saved.ReadString("TimeStep", "s", ""), "0.04");
}

// Button1 converts the boxes in order and stores each one as it goes, with no rollback, so an
// error in the second box leaves the first one applied.
TEST_F(LissajousWindow, TypingInABoxOffersApplyAndABadBoxStopsThere) {
    Start();
    // Without this setting the conversion error would not be put to the user, and the message
    // count below would be one lower.
    ws().settings.ExceptionMessage = "ON";
    TForm141* f = Open();
    ASSERT_NE(f, nullptr);
    f->Edit1->setText("3");
    EXPECT_TRUE(f->Button1->isEnabled());
    f->Edit2->setText("fast");
    f->Button1->click();
    EXPECT_EQ(ws().viewState.Lissajous_w1, 3);    // taken before the bad box
    EXPECT_EQ(ws().viewState.Lissajous_w2, 1.3);  // kept
    EXPECT_TRUE(f->Button1->isEnabled());
    EXPECT_FALSE(f->Button4->isEnabled());
    EXPECT_EQ(prompts.Messages().size(), 2u);  // the missing Vexel.ini, then the conversion error
}

TEST_F(LissajousWindow, DefaultSettingResetsTheBarsButNotTheParameters) {
    Start();
    TForm141* f = Open();
    ASSERT_NE(f, nullptr);
    f->ScrollBar2->setValue(50);
    f->ScrollBar6->setValue(150);
    f->Button1->click();
    // Moving the bars back counts as a new edit: Button1 is offered again and Button4 is
    // withdrawn, while the view state keeps 5 and 1.5 until the next Button1.
    f->Button3->click();
    EXPECT_EQ(Positions(*f), (std::vector<int>{10, 13, 17, 0, 25, 15}));
    EXPECT_EQ(Boxes(*f), (std::vector<std::string>{"1", "1.3", "1.7", "0", "0.25", "0.015"}));
    EXPECT_TRUE(f->Button1->isEnabled());
    EXPECT_FALSE(f->Button4->isEnabled());
    EXPECT_EQ(ws().viewState.Lissajous_w2, 5);
    EXPECT_EQ(ws().viewState.Lissajous_p3, 1.5);
    f->Button1->click();
    EXPECT_EQ(ws().viewState.Lissajous_w2, 1.3);
    EXPECT_EQ(ws().viewState.Lissajous_p3, 0.25);
}

TEST_F(LissajousWindow, HaltAndRunSwitchTheMotionOnly) {
    Start();
    TForm141* f = Open();
    ASSERT_NE(f, nullptr);
    // Any time other than zero will do: it shows that running again resumes from where the halt
    // left it and does not restart at 0.
    ws().session.LissajousTime = 0.6;
    f->Button5->click();
    EXPECT_EQ(f->Button5->text().toStdString(), "Run");
    EXPECT_FALSE(ws().viewState.LissajousMode);
    EXPECT_TRUE(ws().viewState.Spinning);
    f->Button5->click();
    EXPECT_EQ(f->Button5->text().toStdString(), "Halt");
    EXPECT_TRUE(ws().viewState.LissajousMode);
    EXPECT_EQ(ws().session.LissajousTime, 0.6);
}

TEST_F(LissajousWindow, CloseButtonAndCloseBoxEndTheMotion) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Close");
        Start();
        // A QPointer turns null when its widget is destroyed, so the check below tells a deleted
        // window from one that is merely hidden.
        QPointer<TForm141> f = Open();
        ASSERT_TRUE(f);
        ws().session.LissajousTime = 2;
        const TQuaternion turned = ws().viewState.RotationQuaternion = {0.8, 0, 0.6, 0};
        if (closeBox)
            f->close();
        else
            f->Button2->click();
        // No event loop runs in the test, so the posted deletion has to be carried out by hand
        // before the pointer is checked.
        ProcessDeletes();
        EXPECT_FALSE(f);
        const ViewState& v = ws().viewState;
        EXPECT_EQ(ws().session.LissajousTime, 0);
        EXPECT_FALSE(v.Spinning);
        EXPECT_FALSE(v.LissajousMode);
        EXPECT_EQ(v.RotationQuaternion.y, turned.y);
        EXPECT_TRUE(Item("ViewAlong3DLissajousCurve1")->isEnabled());
        EXPECT_TRUE(form->Submenu("SpinAbout1")->menuAction()->isEnabled());
        // And it opens again.
        EXPECT_NE(Open(), nullptr);
        // Takes down the main window together with the reopened Lissajous window, so the second
        // pass starts from a new one.
        form.reset();
    }
}

}  // namespace
}  // namespace vexel
