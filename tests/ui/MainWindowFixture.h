#pragma once
// The main window offscreen (or under the test X server) on a fresh program folder of the test's
// own, with scripted answers, and what the window tests do with it: menu items by name, windows
// by name, posted events.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "tests/support/TestData.h"

namespace vexel::test {

// The test program's one application, made by the first test that needs it and named after the
// program ("ui_tests", "gl_tests"). Offscreen, its screen is 1280 by 1024 pixels, as under the
// test X server, rather than the platform's 800 by 600 that no window of the program was laid
// out for.
inline void EnsureApp() {
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    if (QApplication::instance()) return;
    // As the program does: every OpenGL window in one context group.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::filesystem::path screens;
    if (platform && std::string(platform) == "offscreen") {
        screens = std::filesystem::temp_directory_path() / ("vexel-screens-" + std::to_string(::getpid()) + ".json");
        std::ofstream(screens) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                               << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str(), 1);
    }
    new QApplication(argc, argv);
    if (!screens.empty()) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::error_code ec;
        std::filesystem::remove(screens, ec);
    }
}

// Windows closed with delete-on-close go at once.
inline void ProcessDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Lets shown windows lay out and draw their first frames.
inline void PumpEvents() {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// Whether the condition holds within a few seconds of events: what the window manager does for a
// request (a window raised) comes back in its own time.
template <class Condition>
bool EventuallyTrue(Condition condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 3000) return false;
        QApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

// The folder "home/" of the test's folder is the program folder. Start() makes the window, so a
// test may prepare the folder (INI files, programs) first; StartedMainWindow starts it in SetUp.
class MainWindowFixture : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        EnsureApp();
        home = GetCurrentDir() + "/home/";
        std::filesystem::create_directories(home);
    }
    void TearDown() override {
        form.reset();
        ProcessDeletes();
        InOwnFolder::TearDown();
    }

    // What every window is started with; a test changes a copy for a special start.
    MainFormOptions Options() {
        MainFormOptions o;
        o.prompts = &prompts;
        o.ProgramDir = home;
        o.ExePath = "/usr/local/bin/vexel";
        o.PhraseIndex = 0;
        return o;
    }
    TMainForm& Start() { return Start(Options()); }
    TMainForm& Start(const MainFormOptions& options) {
        form = std::make_unique<TMainForm>(options);
        return *form;
    }

    Workspace& ws() { return form->workspace(); }

    // The menu widget of an item that must exist.
    QAction* Item(const char* name) const {
        QAction* a = form->Item(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Whether an item is enabled, the menu widget and the item state agreeing.
    bool ItemEnabled(const char* name) {
        const bool state = ws().menuItems[name].Enabled;
        if (const QAction* a = Item(name)) {
            EXPECT_EQ(a->isEnabled(), state) << name;
        }
        return state;
    }
    // A window of the main window by its object name; null when none is open.
    template <class W>
    W* Window(const char* name) const {
        return form->findChild<W*>(name);
    }

    // The file name the last save dialog proposed; "" when none was asked.
    // Chooses an item of a list by its text as the user does: selected, then activated.
    // False when the list has no such item.
    static bool ChooseListItem(QComboBox* list, const QString& text) {
        const int index = list->findText(text);
        if (index < 0) return false;
        list->setCurrentIndex(index);
        emit list->activated(index);
        return true;
    }

    std::string ProposedSaveName() const {
        std::string proposed;
        for (const ScriptedPrompts::Asked& a : prompts.History())
            if (a.Kind == "SaveFile") proposed = a.Options.FileName;
        return proposed;
    }

    std::string home;
    ScriptedPrompts prompts;
    std::unique_ptr<TMainForm> form;
};

class StartedMainWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        Start();
    }
};

}  // namespace vexel::test
