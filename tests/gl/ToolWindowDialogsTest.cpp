// The dialogs a tool window asks for, on an X display framed by the window manager: where they
// stand, and what becomes of them when their window goes while they are open.
#include <QApplication>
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

#include "jobs/ui/MopacInputWindow.h"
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

    // Clicks "Save As MOPAC Input" on the window and hands each dialog on the screen, once the
    // window manager shows it, to answer, until the click has been dealt with.
    void SaveAs(TForm61* w, const std::function<void(QDialog*)>& answer) {
        QPointer<QDialog> handled;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog == handled || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
                return;
            handled = dialog;
            answer(dialog);
        });
        driver.start(10);
        w->findChild<QPushButton*>("Button4")->click();
        driver.stop();
        PumpEvents();
    }

    // Names the saved file in a save dialog and accepts it.
    void ChooseSaved(QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->setDirectory(QString::fromStdString(TempDir() + "/mopac"));
        files->findChild<QLineEdit*>("fileNameEdit")->setText("answered.dat");
        dialog->done(QDialog::Accepted);
    }

    std::string output_;
    std::unique_ptr<QtPrompts> prompts_;
};

// Each dialog stands over the middle of the window that asked for it, as far as the screen lets it.
TEST_F(ToolWindowDialogs, ADialogOpensCentredOverTheWindowThatAsked) {
    if (!OpenMopacWindow()) GTEST_SKIP() << "real output mopac-2016/h2o.out not found beside the project (../shared/testdata); skipped";
    if (!WindowManagerRunning()) GTEST_SKIP() << "no window manager frames the windows";
    QPointer<TForm61> w = Window<TForm61>("Form61");
    WriteTempFile("mopac/answered.dat", "old\n");
    std::vector<std::string> seen;
    SaveAs(w, [&](QDialog* dialog) {
        const QPoint owner = w->frameGeometry().center(), centre = dialog->frameGeometry().center();
        seen.push_back(dialog->metaObject()->className());
        SCOPED_TRACE(seen.back());
        EXPECT_LE(std::abs(centre.x() - owner.x()), 2);
        EXPECT_LE(std::abs(centre.y() - owner.y()), 2);
        if (qobject_cast<QFileDialog*>(dialog)) ChooseSaved(dialog);
        else dialog->done(QMessageBox::No);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"QFileDialog", "QMessageBox"}));
}

// The "Confirmation" questions stand in the middle of the screen, each time they are asked (the
// dialog is made once and shown again).
TEST_F(ToolWindowDialogs, AConfirmationOpensCentredOnTheScreen) {
    if (!OpenMopacWindow()) GTEST_SKIP() << "real output mopac-2016/h2o.out not found beside the project (../shared/testdata); skipped";
    if (!WindowManagerRunning()) GTEST_SKIP() << "no window manager frames the windows";
    TForm61* w = Window<TForm61>("Form61");
    const QPoint middle = w->screen()->availableGeometry().center();
    for (const char* question : {"Do you want to force FMO to use isolated atom(s)?", "Would you like to protonate HIS #12?",
                                 "Do you want to force FMO to use isolated atom(s)?"}) {
        SCOPED_TRACE(question);
        QApplication::setActiveWindow(w);
        QPoint centre;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<TOKBottomDlg*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
            driver.stop();
            centre = dialog->frameGeometry().center();
            dialog->CancelBtn->click();
        });
        driver.start(10);
        EXPECT_FALSE(prompts_->Question(question, "Yes", "No"));
        EXPECT_LE(std::abs(centre.x() - middle.x()), 2) << centre.x();
        EXPECT_LE(std::abs(centre.y() - middle.y()), 2) << centre.y();
    }
}

// The window whose dialog is open goes — the window manager's close key on the dialog, or the
// window's native window destroyed under the dialog — at the file dialog or at the question
// whether to overwrite: the dialog ends as cancelled, nothing is written, and the window opens
// again from its menu item.
TEST_F(ToolWindowDialogs, ADialogWhoseWindowGoesIsCancelledAndTheWindowOpensAgain) {
    if (!OpenMopacWindow()) GTEST_SKIP() << "real output mopac-2016/h2o.out not found beside the project (../shared/testdata); skipped";
    if (!WindowManagerRunning()) GTEST_SKIP() << "no window manager frames the windows";
    struct Case {
        const char* what;
        bool atOverwrite;  // else at the file dialog
        bool destroyWindow;  // else Alt+F4
    };
    const std::vector<Case> cases = {
        {"Alt+F4 at the file dialog", false, false},
        {"the window's native window destroyed at the file dialog", false, true},
        // On the window opened again.
        {"Alt+F4 at the overwrite question", true, false},
        {"the window's native window destroyed at the overwrite question", true, true},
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
            if (c.destroyWindow) w->windowHandle()->destroy();
            else ASSERT_TRUE(PressKeys({"Alt_L", "F4"})) << "no keyboard on the display";
        });
        EXPECT_EQ(dialogs, c.atOverwrite ? 2 : 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (c.atOverwrite) EXPECT_EQ(ReadFile(Saved()), "old\n");
        else EXPECT_FALSE(std::filesystem::exists(Saved()));
        // Back in the program's own loop, a closed window is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PumpEvents();
        if (c.destroyWindow) {
            EXPECT_TRUE(w == nullptr || !w->isVisible()) << "the window without its native window was not closed";
        }
        // The next case asks from it.
        TForm61* again = OpenAgain();
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(StandsOnScreen(again)) << "the window did not open again";
    }
}

}  // namespace
}  // namespace vexel::test
