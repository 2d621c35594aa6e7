#include "platform/ui/QtPrompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/ui/DialogOwner.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

TEST(QtNameFilter, WritesQtsFilterForm) {
    struct Case {
        FileFilter filter;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"PDB (*.pdb;*.ent)", {"*.pdb", "*.ent"}}, "PDB (*.pdb *.ent)"},
        {{"PDB", {"*.pdb", "*.ent"}}, "PDB (*.pdb *.ent)"},
        {{"All (*.*)", {"*.*"}}, "All (*)"},
        {{"MOPAC output (*.out) ", {"*.out"}}, "MOPAC output (*.out)"},
        {{"Cube files (Gaussian) (*.cub)", {"*.cub"}}, "Cube files (Gaussian) (*.cub)"},
        {{"", {"*.log"}}, "*.log"},
        {{"(*.log)", {"*.log"}}, "*.log"},
        {{"Anything", {}}, "Anything (*)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.Description);
        EXPECT_EQ(QtNameFilter(c.filter), c.expected);
    }
}

TEST(QtNameFilter, ConvertsEveryEntryOfTheOriginalsForm) {
    std::vector<std::string> converted;
    for (const FileFilter& f : ParseFileFilter("PDB (*.pdb;*.ent)|*.pdb;*.ent|All (*.*)|*.*"))
        converted.push_back(QtNameFilter(f));
    EXPECT_EQ(converted, (std::vector<std::string>{"PDB (*.pdb *.ent)", "All (*)"}));
}

// The folder a save dialog shows when it opens; the dialog is cancelled at once.
std::string SaveDialogOpensIn(const std::string& initialDir) {
    test::EnsureApp();
    QtPrompts prompts(nullptr);
    std::string shown = "(no dialog)";
    QTimer::singleShot(0, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            shown = QFile::encodeName(dialog->directory().absolutePath()).toStdString();
            dialog->reject();
        }
    });
    FileDialogOptions o;
    o.Title = "Save As PDB";
    o.InitialDir = initialDir;
    o.FileName = "model";
    prompts.SaveFile(o);
    return shown;
}

TEST(QtPromptsDialogs, ASaveDialogOpensInItsFolderElseInTheWorkingFolder) {
    const std::string here = GetCurrentDir();
    std::filesystem::create_directories(here + "/CC");
    struct Case {
        std::string InitialDir;
        std::string Shown;
    };
    const std::vector<Case> cases = {
        {here + "/CC", here + "/CC"},
        {here + "/CC/", here + "/CC"},
        {"", here},
        {"C:\\ff71g", here},
        {here + "/no/such/folder", here},
        {".\\CC", here + "/CC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.InitialDir);
        EXPECT_EQ(SaveDialogOpensIn(c.InitialDir), c.Shown);
    }
}

// The name the real save dialog hands back for a name typed into it: the dialog's default
// extension is added unless the name ends in an extension of its filters; a dot inside the name
// ("..._2.5-4.0A") is none.
TEST(QtPromptsDialogs, ASavedNameTakesTheDefaultExtensionUnlessItEndsInOne) {
    test::EnsureApp();
    const std::string here = GetCurrentDir();
    struct Case {
        std::string typed, expected;
    };
    const std::vector<Case> cases = {
        {"1crn_NF(ref_10)_2.5-4.0A", "1crn_NF(ref_10)_2.5-4.0A.pdb"},
        {"model", "model.pdb"},
        {"model.pdb", "model.pdb"},
        {"model.PDB", "model.PDB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QtPrompts prompts(nullptr);
        QTimer::singleShot(0, [&c] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                dialog->selectFile(QString::fromStdString(c.typed));
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        FileDialogOptions o;
        o.Title = "Save Neighboring Fragments As PDB";
        o.InitialDir = here;
        o.Filter = "PDB file ( *.pdb )|*.pdb";
        o.DefaultExt = "pdb";
        const FileDialogResult r = prompts.SaveFile(o);
        ASSERT_TRUE(r.Accepted);
        EXPECT_EQ(r.FileName, here + "/" + c.expected);
    }
}

// The window each dialog shown through the prompts stands over, in the order shown; every dialog
// is closed at once.
std::vector<std::string> DialogOwners(const std::function<void()>& ask) {
    std::vector<std::string> owners;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&owners] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || !dialog->isVisible()) return;
        owners.push_back(dialog->parentWidget() ? dialog->parentWidget()->objectName().toStdString() : "(none)");
        dialog->reject();
    });
    closer.start(0);
    ask();
    return owners;
}

// A dialog a tool window asks for stands over that window, not over the main window: closing a
// dialog of the main window brings the main window up over the tool window that asked, hiding
// it. Right after a dialog has closed no window is active; the next dialog (the question whether
// to overwrite the chosen file) goes over the same window.
TEST(QtPromptsDialogs, ADialogStandsOverTheWindowThatAskedForIt) {
    test::EnsureApp();
    QWidget main;
    main.setObjectName("MainForm");
    QWidget tool(&main, Qt::Window);
    tool.setObjectName("Form61");
    main.show();
    tool.show();
    QtPrompts prompts(&main);
    FileDialogOptions o;
    o.Title = "Save As MOPAC Input";
    o.InitialDir = GetCurrentDir();

    QApplication::setActiveWindow(&tool);
    EXPECT_EQ(DialogOwners([&] {
                  prompts.SaveFile(o);
                  QApplication::setActiveWindow(nullptr);
                  prompts.YesNo("Vexel.dat already exists. Overwrite?");
                  prompts.Message("done");
              }),
              (std::vector<std::string>{"Form61", "Form61", "Form61"}));

    // The main window's own dialogs stay over it.
    QApplication::setActiveWindow(&main);
    EXPECT_EQ(DialogOwners([&] { prompts.OpenFile(o); }), std::vector<std::string>{"MainForm"});

    // With no window of the program active, nor one asked from before, over the main window.
    QtPrompts fresh(&main);
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(DialogOwners([&] { fresh.Message("started"); }), std::vector<std::string>{"MainForm"});
}

// A window may go while a dialog over it is open (a job that ends closes it): the dialog goes
// with it, and the prompt answers as if it had been cancelled.
TEST(QtPromptsDialogs, ADialogWhoseWindowGoesEndsAsCancelled) {
    test::EnsureApp();
    QWidget main;
    main.setObjectName("MainForm");
    main.show();
    QtPrompts prompts(&main);
    FileDialogOptions o;
    o.Title = "Save As MOPAC Input";
    o.InitialDir = GetCurrentDir();
    o.FileName = "Vexel.dat";
    struct Ask {
        const char* what;
        std::function<bool()> answer;  // true: the prompt took the dialog as accepted
    };
    const std::vector<Ask> asks = {
        {"message", [&] { prompts.Message("done"); return false; }},
        {"yes or no", [&] { return prompts.YesNo("Vexel.dat already exists. Overwrite?"); }},
        {"save", [&] { return prompts.SaveFile(o).Accepted; }},
        {"folder", [&] { return !prompts.SelectFolder("Folder", GetCurrentDir()).empty(); }},
        // Made once, without a parent: the window's going does not take it along.
        {"confirmation", [&] { return prompts.Question("Do you want to force FMO to use isolated atom(s)?", "Yes", "No"); }},
    };
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.what);
        auto* tool = new QWidget(&main, Qt::Window);
        tool->show();
        QApplication::setActiveWindow(tool);
        QTimer closer;
        bool leftOpen = false;
        QObject thisAsk;  // drops the look below once the prompt has answered
        QObject::connect(&closer, &QTimer::timeout, [&closer, &leftOpen, &thisAsk, tool] {
            if (!QApplication::activeModalWidget()) return;
            closer.stop();
            delete tool;
            // Behind what the window's going asked for: a dialog still open here was left open.
            QMetaObject::invokeMethod(&thisAsk, [&leftOpen] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    leftOpen = true;
                    d->reject();
                }
            }, Qt::QueuedConnection);
        });
        closer.start(0);
        EXPECT_FALSE(ask.answer());
        EXPECT_FALSE(leftOpen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A tool window whose native window goes under its dialog closes as its own close would close
// it: a window that hides on a close then shows again from its menu, and one that refuses the
// close (a job it waits for) stays on the screen.
TEST(QtPromptsDialogs, AWindowWhoseNativeWindowGoesUnderItsDialogClosesAndShowsAgain) {
    test::EnsureApp();
    class Tool : public QWidget {
    public:
        Tool(QWidget* main, bool refuse) : QWidget(main, Qt::Window), refuse_(refuse) {}
        int closes = 0;

    protected:
        void closeEvent(QCloseEvent* e) override {
            ++closes;
            e->setAccepted(!refuse_);
        }

    private:
        bool refuse_;
    };
    QWidget main;
    main.show();
    QtPrompts prompts(&main);
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refusing the close" : "hiding on a close");
        Tool tool(&main, refuse);
        tool.show();
        QApplication::setActiveWindow(&tool);
        QTimer destroyer;
        QObject::connect(&destroyer, &QTimer::timeout, [&] {
            if (!QApplication::activeModalWidget()) return;
            destroyer.stop();
            tool.windowHandle()->destroy();
        });
        destroyer.start(0);
        EXPECT_FALSE(prompts.YesNo("Vexel.dat already exists. Overwrite?"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(tool.closes, 1);
        EXPECT_EQ(tool.isVisible(), refuse);
        tool.show();
        EXPECT_TRUE(StandsOnScreen(&tool));
    }
}

// An answer given while the window that asked goes (in the same moment, before the dialog has
// seen the window go) is no answer: the prompt answers as if cancelled, so nothing is written
// for a window that is not there. With the window kept, the same answer is taken.
TEST(QtPromptsDialogs, AnAnswerGivenAsItsWindowGoesIsRefused) {
    test::EnsureApp();
    QWidget main;
    main.show();
    QtPrompts prompts(&main);
    FileDialogOptions o;
    o.Title = "Save As MOPAC Input";
    o.InitialDir = GetCurrentDir();
    o.FileName = "Vexel.dat";
    struct Ask {
        const char* what;
        std::function<bool()> ask;  // true: the prompt took the answer
        std::function<void(QDialog*)> accept;
    };
    const std::vector<Ask> asks = {
        {"yes or no", [&] { return prompts.YesNo("Vexel.dat already exists. Overwrite?"); },
         [](QDialog* d) { d->done(QMessageBox::Yes); }},
        {"save", [&] { return prompts.SaveFile(o).Accepted; }, [](QDialog* d) { d->accept(); }},
        {"confirmation", [&] { return prompts.Question("Do you want to force FMO to use isolated atom(s)?", "Yes", "No"); },
         [](QDialog* d) { d->done(1); }},
    };
    enum class Goes { Stays, Hidden, NativeWindowDestroyed };
    for (const Ask& ask : asks) {
        for (const Goes goes : {Goes::Stays, Goes::Hidden, Goes::NativeWindowDestroyed}) {
            SCOPED_TRACE(std::string(ask.what) + (goes == Goes::Stays    ? ", window kept"
                                                  : goes == Goes::Hidden ? ", window hidden"
                                                                         : ", native window destroyed"));
            QWidget tool(&main, Qt::Window);
            tool.show();
            QApplication::setActiveWindow(&tool);
            QTimer answerer;
            QObject::connect(&answerer, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                answerer.stop();
                if (goes == Goes::Hidden) tool.hide();
                if (goes == Goes::NativeWindowDestroyed) tool.windowHandle()->destroy();
                ask.accept(dialog);
            });
            answerer.start(0);
            EXPECT_EQ(ask.ask(), goes == Goes::Stays);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}

}  // namespace
}  // namespace vexel
