#pragma once
// A main window on a fresh program folder of the test's own, for the motion and view point
// tools: the windows they open are found by name among the main window's children.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "tests/support/TestData.h"

namespace vexel::test {

inline void EnsureMotionApp() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

class MotionToolsWindow : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        EnsureMotionApp();
        home = GetCurrentDir() + "/home/";
        std::filesystem::create_directories(home);
    }
    void TearDown() override {
        form.reset();
        InOwnFolder::TearDown();
    }
    TMainForm& Start() {
        MainFormOptions o;
        o.prompts = &prompts;
        o.ProgramDir = home;
        o.ExePath = "/usr/local/bin/vexel";
        o.PhraseIndex = 0;
        form = std::make_unique<TMainForm>(o);
        return *form;
    }
    Workspace& ws() { return form->workspace(); }
    QAction* Item(const char* name) const {
        QAction* a = form->Item(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // A window closed with delete-on-close goes at once.
    static void Reap() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    template <class W>
    W* Window(const char* name) const {
        return form->findChild<W*>(name);
    }

    std::string home;
    ScriptedPrompts prompts;
    std::unique_ptr<TMainForm> form;
};

}  // namespace vexel::test
