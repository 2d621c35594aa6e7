// The dialogs a tool window asks for, on an X display framed by the window manager: where they
// stand, and what becomes of them when their window goes while they are open.
#include <QApplication>
#include <QGuiApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "edit/ui/CloselyLocatedAtomsWindows.h"
#include "jobs/ui/MopacInputWindow.h"
#include "jobs/ui/UTChemInputWindow.h"
#include "platform/ui/ConfirmationDialogs.h"
#include "platform/ui/DialogOwner.h"
#include "platform/ui/QtPrompts.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/support/TestData.h"
#include "tests/support/WindowManager.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The MOPAC input window of mopac-2016/h2o.out, whose "Save As MOPAC Input" saves into the
// MOPAC folder, with the program's real dialogs.
class ToolWindowDialogs : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Start();
        form->show();
        WaitUntilOnScreen(form.get());
    }

    // Reads the output and opens its MOPAC window; false when the output is not there.
    bool OpenMopacWindow() {
        output_ = RealOutput("mopac-2016/h2o.out");
        if (output_.empty()) return false;
        // Reading it may ask a question of its own, answered as cancelled.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        closer.start(50);
        form->CommandLineWakeUp(output_);
        closer.stop();
        prompts_ = std::make_unique<QtPrompts>(form.get());
        ws().prompts = prompts_.get();
        ws().settings.MOPACBase = TempDir() + "/mopac";
        std::filesystem::create_directories(ws().settings.MOPACBase);
        return OpenAgain() != nullptr;
    }

    TForm61* OpenAgain() {
        form->MenuChanged();
        PumpEvents();
        Item("MOPAC")->trigger();
        TForm61* w = Window<TForm61>("Form61");
        if (w != nullptr) WaitUntilOnScreen(w);
        return w;
    }

    std::string Saved() const { return TempDir() + "/mopac/answered.dat"; }

    // The window's frame as the X server holds it now (Qt's own record follows the server's news
    // only as its events are handled): an empty rectangle while the window has no frame.
    static QRect Frame(const QWidget* window) {
        int x = 0, y = 0, width = 0, height = 0;
        return ServerFrameGeometry(window->winId(), x, y, width, height) ? QRect(x, y, width, height) : QRect();
    }

    // A dialog the window manager has framed and shown.
    static bool Settled(const QDialog* dialog) {
        const QWindow* native = dialog->windowHandle();
        return native != nullptr && native->isExposed() && !Frame(dialog).isEmpty();
    }

    // A dialog that has the keyboard: a key pressed now goes to it, not to the window under it. The
    // program has heard it has the focus, and the window manager, whose close key acts on the
    // window it holds active, has answered that it is that window.
    static bool HasKeyboard(const QDialog* dialog) {
        return dialog->windowHandle() != nullptr && QGuiApplication::focusWindow() == dialog->windowHandle() &&
               ActiveWindow() == dialog->winId();
    }

    // A dialog that is never ready, or that outlives its answer (the program's fault, or a window
    // manager that does not show it), fails the test after some 2,000 looks and is cancelled,
    // rather than waiting for ever.
    static bool WaitedTooLong(QDialog* dialog, int& looks, const char* what = "never became ready") {
        if (++looks <= 2000) return false;
        const QRect frame = Frame(dialog);
        ADD_FAILURE() << dialog->metaObject()->className() << " " << what << ": exposed "
                      << (dialog->windowHandle() && dialog->windowHandle()->isExposed()) << ", frame " << frame.width() << "x"
                      << frame.height() << " at " << frame.x() << "," << frame.y();
        dialog->reject();
        // A dialog without its native window ends only by a hide.
        if (!dialog->isHidden()) dialog->hide();
        return true;
    }

    // Whether the dialog's frame stands with its middle within 2 pixels of the point, once it has
    // settled: the window manager may still be placing it when it is shown, so the place is
    // looked at again (at most 300 times, a few seconds) until it is there.
    static bool CentredOn(const QDialog* dialog, const QPoint& point, int& looks) {
        const QPoint centre = Frame(dialog).center();
        return (std::abs(centre.x() - point.x()) <= 2 && std::abs(centre.y() - point.y()) <= 2) || ++looks > 300;
    }

    // Clicks "Save As MOPAC Input" on the window and hands each dialog on the screen, once the
    // window manager shows it and has given it the keyboard (a key pressed before would go to the
    // window under it), and is ready when asked, to answer, until the click has been dealt with.
    void SaveAs(TForm61* w, const std::function<void(QDialog*)>& answer,
                const std::function<bool(QDialog*)>& ready = nullptr,
                const std::function<void(QDialog*)>& again = nullptr) {
        Ask([w] { w->findChild<QPushButton*>("Button4")->click(); }, answer, ready, again);
    }

    // The same for any action that asks.
    void Ask(const std::function<void()>& action, const std::function<void(QDialog*)>& answer,
             const std::function<bool(QDialog*)>& ready = nullptr,
             const std::function<void(QDialog*)>& again = nullptr) {
        QPointer<QDialog> handled;
        int looks = 0;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A dialog that has lost its native window is no modal widget of Qt's, though it may
            // still be running: neither shown nor hidden by its end.
            if (dialog == nullptr && handled && !handled->isHidden()) dialog = handled;
            if (dialog == nullptr) return;
            if (dialog == handled) {
                // Answered and still there: a key the display lost under load is pressed again
                // (every 300 looks), and a dialog that outlives its answer fails the test.
                if (!WaitedTooLong(dialog, looks, "still stands after its answer") && looks % 300 == 0 && again)
                    again(dialog);
                return;
            }
            if (!Settled(dialog) || (ready && !ready(dialog))) {
                if (WaitedTooLong(dialog, looks)) handled = dialog;
                return;
            }
            looks = 0;
            handled = dialog;
            answer(dialog);
        });
        driver.start(10);
        action();
        driver.stop();
        PumpEvents();
    }

    // Whether a click in the middle of the window reaches it, pressed through the X server as the
    // user's hand does (a window that a modal dialog blocks never sees it), once the window is
    // raised above any other there. The click is taken off before a control acts on it.
    static bool ClickReaches(QWidget* window) {
        struct Catcher : QObject {
            QWidget* window = nullptr;
            int presses = 0;
            bool eventFilter(QObject* o, QEvent* e) override {
                // A press soon after the last one at that place comes as a double click.
                const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
                if ((!press && e->type() != QEvent::MouseButtonRelease) || !o->isWidgetType() ||
                    static_cast<QWidget*>(o)->window() != window)
                    return false;
                if (press) ++presses;
                return true;
            }
        } catcher;
        catcher.window = window;
        QCoreApplication::instance()->installEventFilter(&catcher);
        window->raise();
        int x = 0, y = 0, width = 0, height = 0;
        const bool clicked = EventuallyTrue([&] {
            return ServerGeometry(window->winId(), x, y, width, height) &&
                   ClickOn(window->winId(), x + width / 2, y + height / 2);
        });
        const bool reached = clicked && EventuallyTrue([&] { return catcher.presses > 0; });
        QCoreApplication::instance()->removeEventFilter(&catcher);
        return reached;
    }

    // Names the saved file in a save dialog and accepts it.
    void ChooseSaved(QDialog* dialog) { Choose(dialog, TempDir() + "/mopac", "answered.dat"); }
    static void Choose(QDialog* dialog, const std::string& folder, const std::string& name) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->setDirectory(QString::fromStdString(folder));
        files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(name));
        dialog->done(QDialog::Accepted);
    }

    std::string output_;
    std::unique_ptr<QtPrompts> prompts_;
};

// Each dialog stands over the middle of the window that asked for it, as far as the screen lets it.
TEST_F(ToolWindowDialogs, ADialogOpensCentredOverTheWindowThatAsked) {
    if (!OpenMopacWindow()) GTEST_SKIP() << "real output mopac-2016/h2o.out not found beside the project (../shared/testdata); skipped";
    VEXEL_REQUIRE_WINDOW_MANAGER();
    QPointer<TForm61> w = Window<TForm61>("Form61");
    WriteTempFile("mopac/answered.dat", "old\n");
    std::vector<std::string> seen;
    int looks = 0;
    const auto centred = [&](QDialog* dialog) { return CentredOn(dialog, Frame(w).center(), looks); };
    SaveAs(w, [&](QDialog* dialog) {
        looks = 0;
        const QPoint owner = Frame(w).center(), centre = Frame(dialog).center();
        seen.push_back(dialog->metaObject()->className());
        SCOPED_TRACE(seen.back());
        EXPECT_LE(std::abs(centre.x() - owner.x()), 2);
        EXPECT_LE(std::abs(centre.y() - owner.y()), 2);
        if (qobject_cast<QFileDialog*>(dialog)) ChooseSaved(dialog);
        else dialog->done(QMessageBox::No);
    }, centred);
    EXPECT_EQ(seen, (std::vector<std::string>{"QFileDialog", "QMessageBox"}));
}

// The "Confirmation" questions stand in the middle of the screen, each time they are asked (the
// dialog is made once and shown again).
TEST_F(ToolWindowDialogs, AConfirmationOpensCentredOnTheScreen) {
    if (!OpenMopacWindow()) GTEST_SKIP() << "real output mopac-2016/h2o.out not found beside the project (../shared/testdata); skipped";
    VEXEL_REQUIRE_WINDOW_MANAGER();
    TForm61* w = Window<TForm61>("Form61");
    const QPoint middle = w->screen()->availableGeometry().center();
    for (const char* question : {"Do you want to force FMO to use isolated atom(s)?", "Would you like to protonate HIS #12?",
                                 "Do you want to force FMO to use isolated atom(s)?"}) {
        SCOPED_TRACE(question);
        QApplication::setActiveWindow(w);
        QPoint centre;
        QTimer driver;
        int looks = 0, waited = 0;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<TOKBottomDlg*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            if (!Settled(dialog) || !CentredOn(dialog, middle, looks)) {
                if (WaitedTooLong(dialog, waited)) driver.stop();
                return;
            }
            driver.stop();
            centre = Frame(dialog).center();
            dialog->CancelBtn->click();
        });
        driver.start(10);
        EXPECT_FALSE(prompts_->Question(question, "Yes", "No"));
        EXPECT_LE(std::abs(centre.x() - middle.x()), 2) << centre.x();
        EXPECT_LE(std::abs(centre.y() - middle.y()), 2) << centre.y();
    }
}

// The window whose dialog is open goes — the window manager's close key on the dialog, the
// window's native window destroyed under the dialog, the dialog's own native window destroyed (by
// the program, or by another X client, as `xdotool windowclose` does), unmapped by another client,
// or both windows destroyed — at the file dialog or at the question whether to overwrite: the
// dialog ends as cancelled, nothing is written, the window that asked and the main window take a
// click at once when they stand, and the window opens again from its menu item.
TEST_F(ToolWindowDialogs, ADialogWhoseWindowGoesIsCancelledAndTheWindowOpensAgain) {
    if (!OpenMopacWindow()) GTEST_SKIP() << "real output mopac-2016/h2o.out not found beside the project (../shared/testdata); skipped";
    VEXEL_REQUIRE_WINDOW_MANAGER();
    enum class Goes { CloseKey, WindowsNativeWindow, DialogsNativeWindow, BothNativeWindows, DestroyedByAnotherClient,
                      UnmappedByAnotherClient };
    struct Case {
        const char* what;
        bool atOverwrite;  // else at the file dialog
        Goes goes;
    };
    const std::vector<Case> cases = {
        {"Alt+F4 at the file dialog", false, Goes::CloseKey},
        {"the window's native window destroyed at the file dialog", false, Goes::WindowsNativeWindow},
        // On the window opened again.
        {"Alt+F4 at the overwrite question", true, Goes::CloseKey},
        {"the window's native window destroyed at the overwrite question", true, Goes::WindowsNativeWindow},
        // The dialog's own native window goes with no hide of the dialog: Qt then counts it as
        // not visible while it still runs.
        {"the file dialog's native window destroyed", false, Goes::DialogsNativeWindow},
        {"the overwrite question's native window destroyed", true, Goes::DialogsNativeWindow},
        // Both go, the dialog's first, as when the window manager closes the window with its dialog.
        {"both native windows destroyed at the file dialog", false, Goes::BothNativeWindows},
        // Qt keeps a dialog whose window another client took as shown, only no longer exposed.
        {"the file dialog's window destroyed by another X client", false, Goes::DestroyedByAnotherClient},
        {"the overwrite question's window destroyed by another X client", true, Goes::DestroyedByAnotherClient},
        {"the file dialog's window unmapped by another X client", false, Goes::UnmappedByAnotherClient},
        {"the overwrite question's window unmapped by another X client", true, Goes::UnmappedByAnotherClient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Saved());
        if (c.atOverwrite) WriteTempFile("mopac/answered.dat", "old\n");
        QPointer<TForm61> w = Window<TForm61>("Form61");
        if (w == nullptr) w = OpenAgain();
        ASSERT_NE(w, nullptr);
        int dialogs = 0;
        SaveAs(w, [&](QDialog* dialog) {
            ++dialogs;
            const bool last = !c.atOverwrite || qobject_cast<QMessageBox*>(dialog) != nullptr;
            if (!last) return ChooseSaved(dialog);
            if (c.goes == Goes::WindowsNativeWindow) w->windowHandle()->destroy();
            else if (c.goes == Goes::DialogsNativeWindow) dialog->windowHandle()->destroy();
            else if (c.goes == Goes::BothNativeWindows) {
                dialog->windowHandle()->destroy();
                w->windowHandle()->destroy();
            } else if (c.goes == Goes::DestroyedByAnotherClient) {
                ASSERT_TRUE(DestroyWindowFromOutside(dialog->winId())) << "the X server refused the destroy";
            } else if (c.goes == Goes::UnmappedByAnotherClient) {
                ASSERT_TRUE(UnmapWindowFromOutside(dialog->winId())) << "the X server refused the unmap";
            }
            else ASSERT_TRUE(PressKeys({"Alt_L", "F4"})) << "no keyboard on the display";
        }, [&](QDialog* dialog) {
            const bool last = !c.atOverwrite || qobject_cast<QMessageBox*>(dialog) != nullptr;
            return c.goes != Goes::CloseKey || !last || HasKeyboard(dialog);
        }, [&](QDialog* dialog) {
            if (c.goes == Goes::CloseKey && HasKeyboard(dialog)) PressKeys({"Alt_L", "F4"});
        });
        EXPECT_EQ(dialogs, c.atOverwrite ? 2 : 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (c.atOverwrite) EXPECT_EQ(ReadFile(Saved()), "old\n");
        else EXPECT_FALSE(std::filesystem::exists(Saved()));
        // Back in the program's own loop, a closed window is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PumpEvents();
        if (c.goes == Goes::WindowsNativeWindow || c.goes == Goes::BothNativeWindows) {
            EXPECT_TRUE(w == nullptr || !w->isVisible()) << "the window without its native window was not closed";
        } else if (c.goes != Goes::CloseKey) {
            // Only the dialog went: the program takes input at once. The window that asked is
            // clicked last, so that the next case asks from it, as the user's click makes it active.
            ASSERT_TRUE(w && StandsOnScreen(w)) << "the window that asked went with its dialog";
            EXPECT_TRUE(ClickReaches(form.get())) << "the main window takes no click";
            EXPECT_TRUE(ClickReaches(w)) << "the window that asked takes no click";
            EXPECT_TRUE(EventuallyTrue([&] { return QApplication::activeWindow() == w; }))
                << "the click did not make it active";
        }
        // The next case asks from it.
        TForm61* again = OpenAgain();
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(StandsOnScreen(again)) << "the window did not open again";
    }
}

// Another X client takes the window of a dialog away — destroys it, as `xdotool windowclose` does,
// or unmaps it, and the window manager lets it go — at every kind of prompt, and at a dialog that
// no window asked for: the prompt ends as cancelled, no modal dialog is left, and the main window
// takes a click at once. The confirmation, made once and shown again, stands on the screen the next
// time it is asked and takes its answer. So does a dialog that no window manager keeps.
TEST_F(ToolWindowDialogs, APromptWhoseWindowAnotherClientTakesEndsAsCancelled) {
    VEXEL_REQUIRE_WINDOW_MANAGER();
    prompts_ = std::make_unique<QtPrompts>(form.get());
    FileDialogOptions o;
    o.Title = "Save As MOPAC Input";
    o.InitialDir = TempDir();
    o.FileName = "Vexel.dat";
    struct Prompt {
        const char* what;
        std::function<bool()> ask;  // true: the prompt took the dialog as answered
    };
    const std::string question = "Do you want to force FMO to use isolated atom(s)?";
    const std::vector<Prompt> prompts = {
        {"message", [&] { prompts_->Message("done"); return false; }},
        {"yes or no", [&] { return prompts_->YesNo("Vexel.dat already exists. Overwrite?"); }},
        {"open", [&] { return prompts_->OpenFile(o).Accepted; }},
        {"save", [&] { return prompts_->SaveFile(o).Accepted; }},
        {"folder", [&] { return !prompts_->SelectFolder("Folder", TempDir()).empty(); }},
        {"confirmation", [&] { return prompts_->Question(question, "Yes", "No"); }},
        {"a dialog no window asked for", [] {
             QMessageBox box(QMessageBox::Information, "Vexel", "done", QMessageBox::Ok);
             return ExecOver(&box, nullptr) != QDialog::Rejected;
         }},
    };
    struct Taking {
        const char* what;
        bool (*take)(unsigned long);
    };
    for (const Taking& t : {Taking{"destroyed", DestroyWindowFromOutside}, Taking{"unmapped", UnmapWindowFromOutside}}) {
        for (const Prompt& p : prompts) {
            SCOPED_TRACE(std::string(p.what) + ", its window " + t.what + " by another X client");
            form->activateWindow();
            bool answered = true;
            int dialogs = 0;
            Ask([&] { answered = p.ask(); },
                [&](QDialog* dialog) {
                    ++dialogs;
                    ASSERT_TRUE(t.take(dialog->winId())) << "the X server refused it";
                });
            EXPECT_EQ(dialogs, 1);
            EXPECT_FALSE(answered);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_TRUE(ClickReaches(form.get())) << "the main window takes no click";
        }
        // The confirmation is shown again on a window of its own, and answered.
        bool yes = false;
        Ask([&] { yes = prompts_->Question(question, "Yes", "No"); },
            [](QDialog* dialog) { static_cast<TOKBottomDlg*>(dialog)->OKBtn->click(); });
        EXPECT_TRUE(yes) << "the confirmation asked again after its window was " << t.what << " took no answer";
        // A window that no window manager keeps (it bypasses it) has nothing but the unmap to tell.
        QMessageBox bare(QMessageBox::Information, "Vexel", "done", QMessageBox::Ok);
        bare.setWindowFlag(Qt::BypassWindowManagerHint);
        int looks = 0;
        bool taken = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (!taken && bare.windowHandle() && bare.windowHandle()->isExposed()) {
                taken = true;
                EXPECT_TRUE(t.take(bare.winId())) << "the X server refused it";
            } else if (WaitedTooLong(&bare, looks, taken ? "still stands after its window went" : "never became ready")) {
                driver.stop();
            }
        });
        driver.start(10);
        EXPECT_EQ(ExecOver(&bare, nullptr), QDialog::Rejected) << "the dialog no window manager keeps";
        driver.stop();
        EXPECT_TRUE(taken);
    }
}

// The window manager hides the file dialog, with the window that asked, while another desktop is
// shown, and shows it again when its desktop comes back: the dialog stays open and takes its
// answer. Destroyed by another X client while it is hidden, it ends as cancelled, and nothing is
// written.
TEST_F(ToolWindowDialogs, ADialogOnADesktopNotShownStaysOpenUntilItsWindowGoes) {
    if (!OpenMopacWindow()) GTEST_SKIP() << "real output mopac-2016/h2o.out not found beside the project (../shared/testdata); skipped";
    VEXEL_REQUIRE_WINDOW_MANAGER();
    if (DesktopCount() < 2) GTEST_SKIP() << "the window manager keeps one desktop only; skipped";
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed while its desktop is not shown" : "answered once its desktop is shown again");
        QPointer<TForm61> w = Window<TForm61>("Form61");
        ASSERT_NE(w, nullptr);
        std::filesystem::remove(Saved());
        int dialogs = 0;
        bool stayed = false;
        SaveAs(w, [&](QDialog* dialog) {
            ++dialogs;
            ASSERT_TRUE(SwitchToDesktop(1)) << "the window manager did not show desktop 2";
            const bool hidden = EventuallyTrue([&] { return !dialog->isVisible() || !dialog->windowHandle()->isExposed(); });
            stayed = dialog->isVisible();
            if (destroyed && stayed) {
                EXPECT_TRUE(DestroyWindowFromOutside(dialog->winId())) << "the X server refused it";
            }
            ASSERT_TRUE(SwitchToDesktop(0)) << "the window manager did not show desktop 1 again";
            ASSERT_TRUE(hidden) << "the window manager did not hide the dialog";
            if (destroyed) return;
            ASSERT_TRUE(EventuallyTrue([&] { return dialog->windowHandle()->isExposed(); })) << "the dialog did not come back";
            ChooseSaved(dialog);
        });
        EXPECT_TRUE(stayed) << "the dialog ended while its desktop was not shown";
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(std::filesystem::exists(Saved()), !destroyed);
        if (destroyed) {
            EXPECT_TRUE(ClickReaches(w)) << "the window that asked takes no click";
        }
    }
}

// The user gives the window that asked the keyboard back while its file dialog is open and presses
// the window manager's close key there (the window active, not its dialog): the dialog ends as
// cancelled, nothing is written, and the window closes as asked and opens again from its menu
// item. Every window that asks through the program's prompts takes this road.
TEST_F(ToolWindowDialogs, TheCloseKeyOnTheWindowThatAskedCancelsItsDialog) {
    if (!OpenMopacWindow()) GTEST_SKIP() << "real output mopac-2016/h2o.out not found beside the project (../shared/testdata); skipped";
    VEXEL_REQUIRE_WINDOW_MANAGER();
    const std::string answers = TempDir() + "/answers";
    std::filesystem::create_directories(answers);
    ws().settings.SCRATCH = answers;
    const auto closelyLocated = [&]() -> QWidget* {
        form->ItemClicked("FindCloselyLocatedAtoms1");
        auto* w = form->findChild<TForm121*>();
        if (w == nullptr) return nullptr;
        w->Button1->click();  // Find: the saves need a result
        return w;
    };
    struct Case {
        const char* what;
        std::function<QWidget*()> open;
        std::function<void(QWidget*)> ask;
        const char* answer;  // the name a user would give
    };
    const std::vector<Case> cases = {
        {"Save As MOPAC Input", [&] { return OpenAgain(); },
         [](QWidget* w) { static_cast<TForm61*>(w)->Button4->click(); }, "answered.dat"},
        {"Save As UTChem Input",
         [&]() -> QWidget* {
             Item("UTChem1")->trigger();
             return Window<TForm54>("Form54");
         },
         [](QWidget* w) { static_cast<TForm54*>(w)->Button2->click(); }, "answered.ut"},
        {"Save As PNG of the Closely Located Atoms", closelyLocated,
         [](QWidget* w) {
             auto* cla = static_cast<TForm121*>(w);
             ASSERT_TRUE(cla->Button5->isEnabled());
             cla->PngButton->click();
             cla->Button5->click();
         },
         "answered.png"},
        {"Save Closely Located Atoms As PDB", closelyLocated,
         [](QWidget* w) {
             auto* cla = static_cast<TForm121*>(w);
             ASSERT_TRUE(cla->Button6->isEnabled());
             cla->Button6->click();
         },
         "answered.pdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<QWidget> w = c.open();
        ASSERT_NE(w, nullptr);
        WaitUntilOnScreen(w);
        w->activateWindow();
        ASSERT_TRUE(EventuallyTrue([&] { return QApplication::activeWindow() == w; })) << "the window is not active";
        int dialogs = 0, pressedAgain = 0;
        bool answered = false;
        const auto closeKeyOnTheWindow = [&] { return FocusAndPressKeys(w->winId(), {"Alt_L", "F4"}); };
        Ask([&] { c.ask(w); },
            [&](QDialog* dialog) {
                ++dialogs;
                EXPECT_EQ(dialog->parentWidget(), w.data()) << "the dialog does not stand over the window that asked";
                ASSERT_TRUE(closeKeyOnTheWindow()) << "no keyboard on the display, or the window manager kept the focus on the dialog";
            },
            [](QDialog* dialog) { return HasKeyboard(dialog); },
            // Still there: the key is pressed again (one the display lost under load), and at last
            // the dialog is answered as the user would answer it.
            [&](QDialog* dialog) {
                if (w && ++pressedAgain < 5) return void(closeKeyOnTheWindow());
                answered = true;
                Choose(dialog, answers, c.answer);
            });
        EXPECT_EQ(dialogs, 1);
        EXPECT_FALSE(answered) << "the dialog stood after its window's close key";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(std::filesystem::is_empty(answers)) << "something was written";
        for (const auto& e : std::filesystem::directory_iterator(answers)) std::filesystem::remove_all(e.path());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PumpEvents();
        EXPECT_TRUE(w == nullptr || !w->isVisible()) << "the window was not closed";
        QPointer<QWidget> again = c.open();
        ASSERT_NE(again, nullptr);
        WaitUntilOnScreen(again);
        EXPECT_TRUE(StandsOnScreen(again)) << "the window did not open again";
        again->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PumpEvents();
    }
}

}  // namespace
}  // namespace vexel::test
