// The "Confirmation" dialogs answer the prompts' questions (Esc and closing mean no), and the
// optimisation panel hides on a close, stays during a job and forwards "Execute".
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fmo/ui/FragmentOptimizerWindow.h"
#include "platform/ui/ConfirmationDialogs.h"
#include "platform/ui/QtPrompts.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// The modal dialog on screen once the question is asked, handed to `act`.
void WhenShown(const std::function<void(TOKBottomDlg*)>& act) {
    // A zero timer fires once an event loop runs, which here is the modal loop inside Question, so
    // this must be called before Question blocks. The first visible dialog gets `act`; hidden ones
    // still among the top-level widgets are passed over.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TOKBottomDlg*>(w); d && d->isVisible()) {
                act(d);
                return;
            }
    });
}

// sendEvent delivers the press at once and straight to `w`, whatever has the focus, so the caller
// picks the receiver: the dialog itself for Esc, its OKBtn for Return.
void Key(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// The answer is arranged first and the question asked second, because Question returns only when
// the dialog has been answered. A case names the dialog it expects, since the text of the question
// decides which one comes up.
TEST(ConfirmationDialogs, EnterIsYesEscAndCloseAreNo) {
    test::EnsureApp();
    QtPrompts prompts(nullptr);
    struct Case {
        const char* text;
        std::function<void(TOKBottomDlg*)> act;
        bool answer;
        const char* dialog;
    };
    const Case cases[] = {
        {"Do you want to force FMO to use isolated atom(s)?", [](TOKBottomDlg* d) { Key(d, Qt::Key_Escape); }, false,
         "OKBottomDlg4"},
        {"Do you want to force FMO to use isolated atom(s)?", [](TOKBottomDlg* d) { Key(d->OKBtn, Qt::Key_Return); },
         true, "OKBottomDlg4"},
        {"Are you sure that GAMESS was compiled with\r\nMXATM larger than 2500 and related parameters?",
         [](TOKBottomDlg* d) { d->close(); }, false, "OKBottomDlg2"},
        {"Would you like to protonate HIS #12?", [](TOKBottomDlg* d) { d->OKBtn->click(); }, true, "OKBottomDlg3"},
    };
    for (const Case& c : cases) {
        // Captured by reference, which holds because the lambda runs while Question is still on
        // the stack. If no dialog appears, `seen` stays empty and the name check fails.
        std::string seen, caption, second;
        WhenShown([&](TOKBottomDlg* d) {
            seen = d->objectName().toStdString();
            caption = d->windowTitle().toStdString();
            second = d->Label2->text().toStdString();
            c.act(d);
        });
        EXPECT_EQ(prompts.Question(c.text, "Yes", "No"), c.answer) << c.text;
        EXPECT_EQ(seen, c.dialog);
        EXPECT_EQ(caption, "Confirmation");
        // The line break in the question splits it over two labels: what follows "\r\n" has to
        // arrive in Label2 without the break.
        if (std::string(c.dialog) == "OKBottomDlg2") {
            EXPECT_EQ(second, "MXATM larger than 2500 and related parameters?");
        }
    }
    // The hydrogen adders' captions, and "Yes" / "No" again at the next question.
    std::string yes;
    // The caption is read before the click, while the dialog is still open.
    WhenShown([&](TOKBottomDlg* d) {
        yes = d->OKBtn->text().toStdString();
        d->CancelBtn->click();
    });
    EXPECT_FALSE(prompts.Question("How do you treat existing hydrogens?", "Use", "Discard"));
    EXPECT_EQ(yes, "Use");
    WhenShown([&](TOKBottomDlg* d) {
        yes = d->OKBtn->text().toStdString();
        Key(d, Qt::Key_Escape);
    });
    // The answer is ignored here, since the caption is what counts: "Use" from the question before
    // must not linger on the button.
    prompts.Question("Would you like to protonate LYS #3?", "Yes", "No");
    EXPECT_EQ(yes, "Yes");
}

TEST(OptimizerPanel, CloseHidesItExceptDuringAJob) {
    test::EnsureApp();
    FragmentOptimizer core;
    int executed = 0, closed = 0, saved = 0;
    // The counters stand in for the owner's callbacks. `core` is declared before the panel and is
    // therefore destroyed after it.
    TForm150 panel(core, nullptr, [&] { ++executed; }, [&] { ++closed; }, [&](int, int) { ++saved; });
    panel.show();
    // With Running set the close is refused: the panel stays visible and `closed` stays 0. The
    // same call after Running is cleared hides it. `saved` is checked once, after both closes, so
    // its value of 1 also shows that the refused close saved nothing.
    core.Running = true;
    panel.close();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(closed, 0);
    core.Running = false;
    panel.close();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(saved, 1);
    auto* execute = panel.findChild<QPushButton*>("Button4");
    ASSERT_NE(execute, nullptr);
    EXPECT_FALSE(execute->isEnabled());  // the definer enables it
    // The enabled state is set in the core's control model and reaches the button at Sync. Without
    // Sync the button would stay disabled, and click() on a disabled button does nothing.
    core.Controls.SetEnabled("Button4", true);
    panel.Sync();
    execute->click();
    EXPECT_EQ(executed, 1);
}

// The panel's two groups carry their titles above their chosen items.
TEST(OptimizerPanel, GroupsShowTheirTitlesAndItems) {
    test::EnsureApp();
    FragmentOptimizer core;
    // Empty callbacks are enough, as this test neither closes the panel nor clicks "Execute".
    TForm150 panel(core, nullptr, {}, {}, {});
    const struct {
        const char* Group;
        const char* Title;
        std::vector<std::string> Items;
    } cases[] = {
        {"RadioGroup3", " Dangling atoms are capped with ", {"Hydrogen Atom", "CH3 and CONH2 / SCH3"}},
        {"RadioGroup2", " Which to be minimized? ", {"Single Fragment", "A Range Of Fragments", "All The Fragments"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Group);
        auto* box = panel.findChild<QGroupBox*>(c.Group);
        ASSERT_NE(box, nullptr);
        std::vector<std::string> items;
        // findChildren follows the order in which the buttons were added to the box, so the
        // comparison covers the order of the items as well as their texts.
        for (QRadioButton* r : box->findChildren<QRadioButton*>()) items.push_back(r->text().toStdString());
        EXPECT_EQ(items, c.Items);
        // Another choice keeps the title.
        box->findChildren<QRadioButton*>().back()->click();
        // The click on the last button must reach the model without a Sync: index 1 for the group
        // of two items, 2 for the group of three.
        EXPECT_EQ(core.Controls.ItemIndex(c.Group), static_cast<int>(c.Items.size()) - 1);
        EXPECT_EQ(box->title().toStdString(), c.Title);
    }
}

}  // namespace
}  // namespace vexel
