/*
 * Exercises the window that holds the paths of the external programs: how it fills its fields, and
 * what Apply, Close and the browse buttons leave behind. Settings a test needs are put in place
 * before the window opens, because the fields are filled on opening. The tests then work the real
 * widgets, while scripted prompts answer the file dialogs and record the messages. Results are
 * read from the widgets, from the settings and menu state the fixture shares with the window, and
 * from the ini file. Tests that ask whether the window has gone run ProcessDeletes first, so that
 * deferred deletes are carried out.
 */
#include "settings/ui/ProgramLocationsWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::EnsureApp;
using test::ProcessDeletes;

std::string T(QLineEdit* e) { return e->text().toStdString(); }

// A program folder of real (empty) files below the test's own folder.
struct Installation {
    std::string root;
    explicit Installation(const std::string& name) {
        // Starting from the working folder makes the paths absolute, as the window's warnings
        // demand: with "inst", P("g16/g16") is the working folder plus "/inst/g16/g16".
        root = GetCurrentDir() + "/" + name;
        for (const char* f : {"tinker/bin/minimize", "tinker/bin/minimize.exe", "tinker/bin/Protein.exe",
                              "tinker/params/amber99.prm", "tinker/params/mm3.prm", "firefly/firefly", "msms/msms",
                              "gamess/rungms", "g16/g16", "mopac/mopac"})
            Touch(root + "/" + f);
        // SetInstalledFields enters just the name "scratch" for this folder beside rungms. A name
        // without such a folder, like "noscratch" in a later test, brings the $USERSCR warning.
        ForceDirectories(root + "/gamess/scratch");
        ForceDirectories(root + "/dftb/3ob-3-1");
    }
    static void Touch(const std::string& path) {
        // The folder has to come first, since a file cannot be written into a folder that is not
        // there.
        ForceDirectories(ExtractFileDir(path));
        WriteFileAtomically(path, "");
    }
    std::string P(const std::string& rel) const { return root + "/" + rel; }
};

// Owns all the state the window works on. The window changes these very objects, which is how the
// tests see its effects, so they must outlive it.
class ProgramLocationsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        // The test's name goes into the file name, so no test reads what another has saved.
        iniName = std::string("Vexel_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        // Removes what an earlier run left; the Close test takes a missing file as proof that
        // nothing was written.
        DeleteFile(iniName);
        ini = std::make_unique<TIniFile>(iniName);
    }
    void TearDown() override {
        // The pointer is null if the window has already deleted itself, and deleting null does
        // nothing. A window still open must go here, before the members it uses are destroyed.
        delete form.data();
    }
    // Takes *ini at the time of the call, so a test that wants another ini file must replace it
    // before Open.
    ProgramLocationsContext Context() {
        return ProgramLocationsContext{settings, drives, menu, programMenu, *ini, log, prompts, dialogDirChanged,
                                       "/usr/bin/vexel", [this] { ++menuChanges; }};
    }
    TForm9* Open() {
        // The QPointer turns null by itself when the window is deleted, which is how the tests
        // tell a closed window from an open one.
        form = LocationofExternalPrograms1Click(Context(), nullptr);
        return form.data();
    }
    // Needs Open first, as it writes through form. With these values and the files of
    // Installation, Apply finds nothing to warn about; tests spoil single fields afterwards to
    // provoke a warning.
    void SetInstalledFields(const Installation& in) {
        form->Edit1->setText(QString::fromStdString(in.P("tinker/bin/minimize")));
        form->Edit4->setText(QString::fromStdString(in.P("tinker/params/amber99.prm")));
        form->Edit2->setText(QString::fromStdString(in.P("firefly/firefly")));
        form->Edit3->setText(QString::fromStdString(in.P("msms/msms")));
        form->Edit5->setText(QString::fromStdString(in.P("gamess/rungms")));
        form->Edit6->setText(QString::fromStdString(in.P("g16/g16")));
        form->Edit7->setText(QString::fromStdString(in.P("mopac/mopac")));
        form->Edit8->setText("scratch");
    }

    std::string iniName;
    std::unique_ptr<TIniFile> ini;
    Settings settings;
    ProgramDrives drives;
    MenuState menu;
    ProgramMenuItems programMenu;
    Log log;
    ScriptedPrompts prompts;
    bool dialogDirChanged = false;
    int menuChanges = 0;
    QPointer<TForm9> form;
};

TEST_F(ProgramLocationsWindow, OpensFilledFromTheSettings) {
    settings.GamessBase = "/opt/firefly";
    settings.GamessExeName = "firefly";
    settings.WinGamessBase = "C:\\gamess-64";
    settings.WinGamessExeName = "gamess.exe";
    settings.USERSCR = "scr";
    settings.usePCGAMESS = false;
    settings.onlySymUnique = true;
    Open();
    // Folder and name are joined in the folder's own style: a slash here, a backslash for the
    // "C:\\gamess-64" folder below.
    EXPECT_EQ(T(form->Edit2), "/opt/firefly/firefly");
    EXPECT_EQ(T(form->Edit5), "C:\\gamess-64\\gamess.exe");
    EXPECT_EQ(T(form->Edit8), "scr");
    EXPECT_TRUE(form->Edit8->isEnabled());  // Linux-WINE mode
    // usePCGAMESS false shows as index 1. Apply goes the other way: index 1 is saved as "0".
    EXPECT_EQ(form->RadioGroup1ItemIndex(), 1);
    EXPECT_TRUE(form->CheckBox2->isChecked());
    // Filling the check box ran its click rule.
    EXPECT_TRUE(menu.ShowOnlySymmetryUniqueforGAMESS1.Checked);
    // The item stays disabled as long as the window is open; Close, or an Apply without warnings,
    // enables it again.
    EXPECT_FALSE(programMenu.LocationofExternalPrograms1.Enabled);
    // FMO 5.5 needs no DFTB folders.
    EXPECT_FALSE(form->Edit9->isEnabled());
    EXPECT_FALSE(form->Button13->isEnabled());
    EXPECT_FALSE(form->LabelDFTB->isEnabled());
    EXPECT_TRUE(form->Label15->isEnabled());
    EXPECT_EQ(form->Edit9->text(), "");
}

TEST_F(ProgramLocationsWindow, Fmo53ShowsTheDftbFolders) {
    settings.FMOVersion = "5.3";
    // Two settings change in this test: "5.3" brings the DFTB fields into use, and leaving Linux
    // mode disables the scratch folder in Edit8.
    settings.Linux = false;
    settings.DFTBpath4 = "C:\\gamess-64\\matsci-0-3";
    Open();
    EXPECT_TRUE(form->Edit9->isEnabled());
    EXPECT_TRUE(form->LabelDFTB->isEnabled());
    EXPECT_FALSE(form->Label15->isEnabled());
    EXPECT_FALSE(form->Edit8->isEnabled());
    EXPECT_EQ(T(form->Edit12), "C:\\gamess-64\\matsci-0-3");
}

TEST_F(ProgramLocationsWindow, ApplyWithEveryProgramPresentSavesAndCloses) {
    const Installation in("inst");
    Open();
    SetInstalledFields(in);
    form->SetRadioGroup1ItemIndex(1);
    form->CheckBox2->setChecked(false);
    form->Button1->click();
    // An empty history means that no question, message or file dialog was shown at all, so each
    // program was found.
    EXPECT_TRUE(prompts.History().empty());
    ProcessDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(programMenu.LocationofExternalPrograms1.Enabled);
    EXPECT_TRUE(programMenu.Tinker1.Enabled);
    EXPECT_TRUE(programMenu.Msms1.Enabled);
    EXPECT_TRUE(programMenu.PeptideSequencer1.Enabled);
    EXPECT_FALSE(programMenu.NucleotideSequencer1.Enabled);
    // The path is split at its last separator: ".../gamess/rungms" gives the folder ".../gamess",
    // without a slash at the end.
    EXPECT_EQ(settings.WinGamessBase, in.P("gamess"));
    EXPECT_FALSE(settings.usePCGAMESS);
    EXPECT_FALSE(settings.onlySymUnique);
    EXPECT_GT(menuChanges, 0);
    // A second reader takes the values from the file itself, so they show what Apply wrote. The
    // default "?" would give away a missing key.
    TIniFile check(iniName);
    EXPECT_EQ(check.ReadString("ExternalProgram", "GamessBase", "?"), in.P("firefly"));
    EXPECT_EQ(check.ReadString("ExternalProgram", "GamessExeName", "?"), "firefly");
    EXPECT_EQ(check.ReadString("ExternalProgram", "usePCGAMESS", "?"), "0");
    // Apply saves this option along with the paths, though the test enters nothing for it.
    EXPECT_EQ(check.ReadString("GamessOptions", "opttol", "?"), "4");
}

TEST_F(ProgramLocationsWindow, ApplyWithProblemsWarnsOnceAndStaysOpen) {
    const Installation in("inst2");
    Open();
    SetInstalledFields(in);
    // The quotes are dropped on Apply: the field then shows /nowhere/g16, which is split into the
    // folder "/nowhere" and the name "g16".
    form->Edit6->setText("\"/nowhere/g16\"");
    form->Edit8->setText("noscratch");
    form->Button1->click();
    ProcessDeletes();
    // Stops the test if the window has gone, since the next line reads a field through the
    // pointer.
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(T(form->Edit6), "/nowhere/g16");
    // Both problems share one message, the scratch folder ahead of Gaussian, although the fields
    // were set the other way round.
    EXPECT_EQ(prompts.Messages(),
              (std::vector<std::string>{"************************ WARNING ************************\r\n"
                                        "$USERSCR for Gamess does not exist in the specified absolute path.\r\n"
                                        "Gaussian executable does not exist in the specified absolute path.\r\n"}));
    // Applied and saved all the same.
    EXPECT_EQ(settings.GaussianBase, "/nowhere");
    EXPECT_EQ(settings.USERSCR, "noscratch");
    TIniFile check(iniName);
    EXPECT_EQ(check.ReadString("ExternalProgram", "GaussianExeName", "?"), "g16");
    EXPECT_FALSE(programMenu.LocationofExternalPrograms1.Enabled);
}

TEST_F(ProgramLocationsWindow, BrowseButtonsAskWithTheirTitlesAndFilters) {
    struct Case {
        // Functions look up the widgets because the table is built before the window exists.
        std::function<QPushButton*(TForm9&)> button;
        std::function<QLineEdit*(TForm9&)> field;
        std::string title, filter;
    };
    const std::string exe = "Exe files ( *.exe )|*.exe|All files ( *.* )|*.*";
    const std::string all = "All files ( *.* )|*.*";
    const std::vector<Case> cases = {
        {[](TForm9& f) { return f.Button3; }, [](TForm9& f) { return f.Edit1; }, "Specify Tinker executable", exe},
        {[](TForm9& f) { return f.Button6; }, [](TForm9& f) { return f.Edit4; }, "Specify Tinker force field parameter",
         "Tinker force field ( *.prm )|*.prm"},
        {[](TForm9& f) { return f.Button5; }, [](TForm9& f) { return f.Edit3; }, "Specify MSMS executable", exe},
        {[](TForm9& f) { return f.Button8; }, [](TForm9& f) { return f.Edit6; }, "Specify Gaussian executable", all},
        {[](TForm9& f) { return f.Button9; }, [](TForm9& f) { return f.Edit7; }, "Specify MOPAC2012 executable", exe},
        {[](TForm9& f) { return f.Button4; }, [](TForm9& f) { return f.Edit2; }, "Specify Firefly executable", all},
        {[](TForm9& f) { return f.Button7; }, [](TForm9& f) { return f.Edit5; }, "Specify GAMESS (US) executable", all},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Reset in each round; a true left by the previous button would hide one that fails to set
        // it.
        dialogDirChanged = false;
        // The answer must be ready before the click, since the click asks at once and has filled
        // the field when it returns.
        prompts.AnswerOpen("/chosen/program");
        c.button(*form)->click();
        EXPECT_TRUE(dialogDirChanged);
        EXPECT_EQ(T(c.field(*form)), "/chosen/program");
        const ScriptedPrompts::Asked& asked = prompts.History().back();
        EXPECT_EQ(asked.Kind, "OpenFile");
        EXPECT_EQ(asked.Options.Title, c.title);
        EXPECT_EQ(asked.Options.Filter, c.filter);
        EXPECT_EQ(asked.Options.FileName, "");
        // Cancel leaves the field alone.
        prompts.AnswerOpen("");
        c.button(*form)->click();
        EXPECT_EQ(T(c.field(*form)), "/chosen/program");
    }
}

TEST_F(ProgramLocationsWindow, WindowsModeOffersExeFilesForGaussian) {
    settings.Linux = false;
    Open();
    prompts.AnswerOpen("");
    form->Button8->click();
    // In Linux mode the same button offers all files only, as the table of the previous test has
    // it.
    EXPECT_EQ(prompts.History().back().Options.Filter, "Exe files ( *.exe )|*.exe|All files ( *.* )|*.*");
}

TEST_F(ProgramLocationsWindow, DftbBrowseSetsFieldAndSettingAtOnce) {
    settings.FMOVersion = "5.3";
    settings.DFTBpath2 = "/opt/dftb/mio-1-1";
    Open();
    prompts.AnswerFolder("Z:\\home\\user\\3ob-3-1");
    form->Button10->click();
    // Wine's usual Z: drive stands for the root folder, so the drive letter is dropped and the
    // backslashes become slashes.
    EXPECT_EQ(T(form->Edit9), "/home/user/3ob-3-1");
    // No Apply has been clicked: choosing the folder already changes the setting.
    EXPECT_EQ(settings.DFTBpath1, "/home/user/3ob-3-1");
    EXPECT_EQ(prompts.History().back().Text, "Select Folder");
    prompts.AnswerFolder("/opt/dftb/matsci-0-3");
    form->Button13->click();
    EXPECT_EQ(settings.DFTBpath4, "/opt/dftb/matsci-0-3");
    // The window also remembers the last folder chosen, whichever of the buttons asked for it.
    EXPECT_EQ(form->SelectFolder, "/opt/dftb/matsci-0-3");
    prompts.AnswerFolder("");  // cancelled
    form->Button11->click();
    EXPECT_EQ(settings.DFTBpath2, "/opt/dftb/mio-1-1");
    EXPECT_EQ(T(form->Edit10), "/opt/dftb/mio-1-1");
}

TEST_F(ProgramLocationsWindow, CloseDiscardsTheFieldsAndReenablesTheMenu) {
    settings.GamessBase = "/opt/firefly";
    Open();
    form->Edit2->setText("/changed/firefly");
    form->Button2->click();
    ProcessDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(programMenu.LocationofExternalPrograms1.Enabled);
    EXPECT_EQ(settings.GamessBase, "/opt/firefly");
    // SetUp removed the file, so its absence shows that neither opening nor closing the window
    // saves anything.
    EXPECT_FALSE(FileExists(iniName));
}

TEST_F(ProgramLocationsWindow, CheckBoxMirrorsIntoTheMenu) {
    // Starting unchecked makes setChecked(true) a real change; a check box sends no signal for a
    // state it already has.
    settings.onlySymUnique = false;
    Open();
    form->CheckBox2->setChecked(true);
    EXPECT_TRUE(menu.ShowOnlySymmetryUniqueforGAMESS1.Checked);
    EXPECT_FALSE(settings.onlySymUnique);  // only Apply changes the setting
    form->CheckBox2->setChecked(false);
    EXPECT_FALSE(menu.ShowOnlySymmetryUniqueforGAMESS1.Checked);
}

TEST_F(ProgramLocationsWindow, FailedWriteIsReportedAndTheWindowStaysOpen) {
    // Must come before Open, which hands the ini file to the window. The folder does not exist, so
    // the write fails at Apply.
    ini = std::make_unique<TIniFile>("no_such_folder/Vexel.ini");
    settings.TinkerBase = "C:\\Program Files\\Tinker\\bin";
    Open();
    form->Button1->click();
    ProcessDeletes();
    ASSERT_FALSE(form.isNull());
    // The "Program Files" note of the default TINKER folder, the warnings, then the write error.
    const std::vector<std::string> shown = prompts.Messages();
    // Guards the indexing below, which needs three messages.
    ASSERT_EQ(shown.size(), 3u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the message begins with this text.
    EXPECT_EQ(shown[0].rfind("There is an external program installed in C:\\Program Files.", 0), 0u);
    EXPECT_EQ(shown[1].rfind("************************ WARNING", 0), 0u);
    // Only some text is required, so the test does not depend on the wording of the error.
    EXPECT_FALSE(shown[2].empty());
    EXPECT_TRUE(log.Contains("### "));  // the error also reaches the Worksheet
    EXPECT_FALSE(programMenu.LocationofExternalPrograms1.Enabled);
}

}  // namespace
}  // namespace vexel
