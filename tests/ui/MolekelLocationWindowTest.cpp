/*
 * Drives the Molekel path window by itself, without the main window: the fixture hands it its own
 * settings, menu state, log, scripted prompts and INI file, and counts its two callbacks. Tests
 * type or browse to a path, click the buttons and check what reached the settings, the file and
 * the menu. The window deletes itself after closing, so tests that close it run ProcessDeletes()
 * before looking at the pointer.
 */
#include "settings/ui/MolekelLocationWindow.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "settings/MolekelLocation.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::EnsureApp;
using test::ProcessDeletes;

class MolekelLocationWindow : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        iniName = std::string("Molekel_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        // The name is built from the test's name, so tests don't share a file; one left by an
        // earlier run would spoil the check that nothing was written.
        DeleteFile(iniName);
        ini = std::make_unique<TIniFile>(iniName);
        form = new TForm38(MolekelLocationContext{settings, menu, *ini, log, prompts, [this] { ++invoked; },
                                                  [this] { ++menuChanges; }});
        form->show();
    }
    void TearDown() override { delete form.data(); }

    std::string iniName;
    std::unique_ptr<TIniFile> ini;
    Settings settings;
    MenuState menu;
    Log log;
    ScriptedPrompts prompts;
    int invoked = 0;
    int menuChanges = 0;
    // Turns null once the window is deleted, so TearDown's delete does nothing after a test that
    // closed it.
    QPointer<TForm38> form;
};

TEST_F(MolekelLocationWindow, OpensEmptyWithInvokeDisabled) {
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_FALSE(form->Button4->isEnabled());
}

TEST_F(MolekelLocationWindow, WrongPathWarnsAndWritesNothing) {
    form->Edit1->setText("/nowhere/molekel");
    form->Button2->click();
    EXPECT_EQ(prompts.Messages(), (std::vector<std::string>{kMolekelMissing}));
    EXPECT_FALSE(form->Button4->isEnabled());
    EXPECT_FALSE(FileExists(iniName));
    // The folder part of the rejected path still reaches the settings in memory; only the INI file
    // is withheld.
    EXPECT_EQ(settings.MolekelBase, "/nowhere");
}

TEST_F(MolekelLocationWindow, ExistingPathIsSavedAndMolekelCanBeInvoked) {
    const std::string exe = GetCurrentDir() + "/molekel/bin/molekel";
    ForceDirectories(ExtractFileDir(exe));
    WriteFileAtomically(exe, "");
    // Typed with quotes around it; the box must show the path without them afterwards.
    form->Edit1->setText(QString::fromStdString("\"" + exe + "\""));
    form->Button2->click();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(form->Edit1->text().toStdString(), exe);
    EXPECT_TRUE(form->Button4->isEnabled());
    // A second reader sees what is on disk, and the default "?" would expose a missing key.
    TIniFile check(iniName);
    EXPECT_EQ(check.ReadString("Miscellaneous", "MolekelBase", "?"), ExtractFileDir(exe));
    EXPECT_EQ(check.ReadString("Miscellaneous", "MolekelExeName", "?"), "molekel");
    EXPECT_EQ(check.ReadString("PositionAndSize", "F2Left", "?"), "27");
    form->Button4->click();
    ProcessDeletes();
    EXPECT_EQ(invoked, 1);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(menu.InvokeMolekel1.Enabled);
}

TEST_F(MolekelLocationWindow, BrowseAsksForTheExecutable) {
    prompts.AnswerOpen("/opt/molekel/molekel");
    form->Button1->click();
    EXPECT_EQ(form->Edit1->text(), "/opt/molekel/molekel");
    EXPECT_EQ(prompts.History().back().Options.Title, "Specify Molekel executable");
}

TEST_F(MolekelLocationWindow, CloseReenablesTheMenuItem) {
    form->Button3->click();
    ProcessDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(menu.InvokeMolekel1.Enabled);
    EXPECT_EQ(invoked, 0);
}

}  // namespace
}  // namespace vexel
