/*
 * Runs the start of the main window in a scratch program folder and checks what it leaves behind:
 * folders on disk, the log banner, settings, menu marks and shared globals. A test writes its INI
 * entries first, because FormCreate reads them as it runs, and then calls Start. Loading the
 * default preferences, the menu steps and closing are tried on a workspace that has already been
 * started. A few helpers, such as the version parsing, are called directly with tables of input.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/PreferenceReset.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "settings/DefaultPreferencesFile.h"
#include "settings/ProgramPaths.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

class Startup : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        // The slash at the end matters: file and folder names are joined straight onto home.
        home = GetCurrentDir() + "/home/";
        std::filesystem::create_directories(home);
        ws.prompts = &prompts;
    }
    // Writes lines into an INI file of the program folder before start-up.
    void Ini(const std::string& file, const std::string& section, const std::string& key, const std::string& value) {
        // The TIniFile lives for this one statement, so no open object is left on the file when
        // FormCreate reads it.
        TIniFile(home + file).WriteString(section, key, value);
    }
    // The phrase number picks the saying at the end of the banner, so the log is the same on each
    // run.
    void Start(size_t phrase = 0) { FormCreate(ws, StartupOptions{home, "/usr/local/bin/vexel", phrase}); }

    std::string home;
    Workspace ws;
    ScriptedPrompts prompts;
};

TEST_F(Startup, EmptyProgramFolderWarnsOnceAndCreatesTheFolders) {
    Start();
    // Comparing the whole list also proves that no second message was shown.
    EXPECT_EQ(prompts.Messages(), (std::vector<std::string>{kMissingVexelIni}));
    EXPECT_TRUE(ws.ini.IsOpen());
    EXPECT_TRUE(DirectoryExists(home + "PDB"));
    EXPECT_TRUE(DirectoryExists(home + "PDB/OptResults"));
    EXPECT_TRUE(DirectoryExists(home + "PDB/IRCResults"));
    // The job folders of the outside programs, where Preview and Execute write.
    for (const char* folder : {"firefly", "gamess", "mopac", "msms", "tinker", "gaussian"})
        EXPECT_TRUE(DirectoryExists(home + folder)) << folder;
    // With no entry in an INI file the folder falls back to one below the program folder. It has
    // no slash at the end, while ProgramDir keeps its own.
    EXPECT_EQ(ws.settings.WinGamessBase, home + "gamess");
    // Start-up writes no setting: the INI files appear only when something is saved.
    EXPECT_FALSE(FileExists(home + "Vexel.ini"));
    EXPECT_EQ(ws.ProgramDir, home);
    EXPECT_EQ(ws.mol.CurrentFileDir, home + "PDB");
}

// The default set is installed into the program folder on the first start, so that "Load
// Default Preferences" finds it; a copy the user edited stays.
TEST_F(Startup, FirstStartInstallsTheDefaultPreferencesAndKeepsAnEditedCopy) {
    Start();
    ASSERT_TRUE(FileExists(home + "DefaultVexel.ini"));
    EXPECT_EQ(ReadFileBytes(home + "DefaultVexel.ini"), ReadFileBytes(ShippedDefaultPreferencesPath()));
    test::WriteTempFile(home + "DefaultVexel.ini", "[AppControl]\nTransSens=0.02\n");
    // A second workspace over the same folder stands for the next start of the program.
    Workspace again;
    again.prompts = &prompts;
    FormCreate(again, StartupOptions{home, "/usr/local/bin/vexel", 0});
    EXPECT_EQ(ReadFileBytes(home + "DefaultVexel.ini"), "[AppControl]\nTransSens=0.02\n");
    // Finding the user's copy in place is the normal case and must not be reported in the log.
    for (const std::string& line : again.log.Entries()) EXPECT_EQ(line.find("DefaultVexel.ini"), std::string::npos);
}

TEST_F(Startup, PresentVexelIniGivesNoMessage) {
    Ini("Vexel.ini", "AppControl", "Linux", "0");
    Start();
    EXPECT_TRUE(prompts.Messages().empty());
    // Linux mode is on when the file says nothing, as the banner test shows, so the 0 written
    // above is what turns it off.
    EXPECT_FALSE(ws.menuItems["LinuxMode1"].Checked);
    EXPECT_EQ(ws.log.Entries().front(), "###  Vexel 27.6.1.64  (64bit Windows mode)  ###");
}

TEST_F(Startup, ExistingFoldersAndTheirFilesAreKept) {
    std::filesystem::create_directories(home + "PDB/OptResults");
    test::WriteTempFile(home + "PDB/OptResults/keep.pdb", "END\n");
    Start();
    EXPECT_TRUE(FileExists(home + "PDB/OptResults/keep.pdb"));
    EXPECT_TRUE(DirectoryExists(home + "PDB/IRCResults"));
}

TEST_F(Startup, WritesTheBannerIntoTheLog) {
    Start(3);
    const auto& e = ws.log.Entries();
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[0], "###  Vexel 27.6.1.64  (64bit Linux-WINE mode)  ###");
    EXPECT_EQ(e[3], " << Ab ovo usque ad mala. >>");
}

TEST_F(Startup, ZoomBarTakesTheLoadedZoomRoundedToEven) {
    struct Case {
        const char* stored;
        int position;
        double eye;
    };
    // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4. 0.4 rounds to 0, where the
    // bar already stands; nothing moves, so the view keeps the exact 0.4.
    const std::vector<Case> cases = {{"2.5", 2, 2}, {"3.5", 4, 4}, {"0.4", 0, 0.4}, {"-7", -7, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Ini("Vexel.ini", "AppControl", "EyeZdiff", c.stored);
        // Each case needs a new workspace, because the outcome depends on where the bar stood
        // before.
        Workspace w;
        w.prompts = &prompts;
        FormCreate(w, StartupOptions{home, "", 0});
        EXPECT_EQ(w.session.ScrollBar1Position, c.position);
        EXPECT_DOUBLE_EQ(w.session.EyeZdiff, c.eye);
    }
}

// "Load Default Preferences" gives the set's zoom to the view by the same rule: the bar moves to
// it rounded, and a bar that moves gives the view its integral position; one that stays keeps
// the exact zoom.
TEST_F(Startup, LoadDefaultPreferencesTakesTheZoomOfTheSetAsTheStartDoes) {
    Start();
    struct Case {
        const char* stored;
        int position;
        double eye;
    };
    // The bar stands at 120 before each case. 120.4 rounds to 120 and moves nothing, so the exact
    // zoom stays. 0.4 is a move this time and gives 0, unlike at the start. 900 is cut to 400, the
    // upper end of the bar.
    const std::vector<Case> cases = {
        {"2.5", 2, 2}, {"0.4", 0, 0}, {"120.4", 120, 120.4}, {"-7", -7, -7}, {"900", 400, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Ini("DefaultVexel.ini", "AppControl", "EyeZdiff", c.stored);
        // Zoom and bar are both put back, or the case before would decide whether the bar moves.
        ws.session.EyeZdiff = 120;
        ws.session.ScrollBar1Position = 120;
        LoadDefaultPreferences1Click(ws);
        EXPECT_EQ(ws.session.ScrollBar1Position, c.position);
        EXPECT_DOUBLE_EQ(ws.session.EyeZdiff, c.eye);
    }
    EXPECT_EQ(prompts.Messages().size(), 1u) << "only the missing Vexel.ini of the start";
}

TEST_F(Startup, FMOVersionChoosesCaptionAndCheckedItem) {
    struct Case {
        const char* version;
        const char* checked;
        const char* caption;
    };
    // The version must match exactly. An empty, unknown or blank-padded one checks the 5.5 item,
    // yet the caption shows the text as stored: "5.4 " keeps its blank and leaves two spaces
    // before the bracket.
    const std::vector<Case> cases = {
        {"4.1", "UseFMO41GUI1", "FMO 4.1 (Gamess) Control Panel"},
        {"5.3", "UseFMO53GUI1", "FMO 5.3 (Gamess) Control Panel"},
        {"5.4", "UseFMO54GUI1", "FMO 5.4 (Gamess) Control Panel"},
        {"5.5", "UseFMO55GUI1", "FMO 5.5 (Gamess) Control Panel"},
        {"", "UseFMO55GUI1", "FMO  (Gamess) Control Panel"},
        {"5.4 ", "UseFMO55GUI1", "FMO 5.4  (Gamess) Control Panel"},
        {"6.0", "UseFMO55GUI1", "FMO 6.0 (Gamess) Control Panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        MainMenuModel items;
        SetFMOVersionMenu(c.version, items);
        EXPECT_EQ(items["FMOInput1"].Caption, c.caption);
        // Looks at all four items, so a mark left on a second one fails too.
        for (const char* name : {"UseFMO41GUI1", "UseFMO53GUI1", "UseFMO54GUI1", "UseFMO55GUI1"})
            EXPECT_EQ(items[name].Checked, std::string(name) == c.checked) << name;
    }
}

TEST_F(Startup, FMOVersionFromVexelIniReachesTheMenuAndItsMirror) {
    Ini("Vexel.ini", "FMO", "FMOVersion", "5.3");
    Start();
    // The menu exists twice, by name in menuItems and as fields in ws.menu. The start has to bring
    // both to the same state.
    EXPECT_TRUE(ws.menuItems["UseFMO53GUI1"].Checked);
    EXPECT_EQ(ws.menu.FMOInput1.Caption, "FMO 5.3 (Gamess) Control Panel");
}

TEST_F(Startup, WinGamessExeVersionIsCutFromTheName) {
    struct Case {
        const char* name;
        const char* version;
    };
    // The name is cut after its first dot, and then the last extension goes if a dot is left:
    // "a.b.c.exe" becomes "b.c.exe" and then "b.c". "gamess.exe" leaves "exe" with no further dot,
    // so that is returned, and a name without a dot comes back whole.
    const std::vector<Case> cases = {{"gamess.11-32.exe", "11-32"}, {"gamess.exe", "exe"}, {"rungms", "rungms"},
                                     {"a.b.c.exe", "b.c"}, {"", ""}, {".", ""}};
    for (const Case& c : cases) EXPECT_EQ(WinGamessExeVersion(c.name), c.version) << c.name;
}

TEST_F(Startup, MacModeDisablesLinuxModeAndHidesTheFolderReset) {
    Ini("Vexel.ini", "AppControl", "WineskinApp", "1");
    Ini("Vexel.ini", "AppControl", "Linux", "1");
    Start();
    EXPECT_FALSE(ws.menuItems["LinuxMode1"].Checked);
    EXPECT_FALSE(ws.menuItems["LinuxMode1"].Enabled);
    EXPECT_FALSE(ws.menuItems["ResetCurrentDirectoryofPDB1"].Visible);
    EXPECT_FALSE(ws.menu.ResetCurrentDirectoryofPDB1.Visible);
    // Mac mode changes only the menu item: the stored Linux setting stays on although the item is
    // unchecked and disabled.
    EXPECT_TRUE(ws.settings.Linux);
}

TEST_F(Startup, SettingsGiveTheirMenuMarks) {
    Ini("Vexel.ini", "AppControl", "AutoZoom", "0");
    Ini("Vexel.ini", "ExternalProgram", "onlySymUnique", "0");
    Start();
    EXPECT_FALSE(ws.menuItems["AutoZoom1"].Checked);
    EXPECT_FALSE(ws.menuItems["ShowOnlySymmetryUniqueforGAMESS1"].Checked);
    EXPECT_FALSE(ws.menu.ShowOnlySymmetryUniqueforGAMESS1.Checked);
    // The file has no Linux entry here, so this mark comes from the default.
    EXPECT_TRUE(ws.menuItems["LinuxMode1"].Checked);
}

TEST_F(Startup, TinkerBuildersNeedTheirProgramAndTheParameterFile) {
    struct Case {
        bool protein, nucleic, prm;
        bool peptide, nucleotide;
        bool linuxNames = false;  // "protein" and "nucleic", as a Linux TINKER names them
    };
    // Each builder needs its own program and amber99.prm. The second row has only the protein
    // program, so only the peptide builder is on; the third has both programs but no parameter
    // file, so both are off. The last row repeats the second with the Linux names.
    const std::vector<Case> cases = {{true, true, true, true, true},
                                     {true, false, true, true, false},
                                     {true, true, false, false, false},
                                     {false, false, true, false, false},
                                     {true, false, true, true, false, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // A folder of its own for each case, so that files left by an earlier one cannot enable a
        // builder.
        const std::string bin = GetCurrentDir() + "/tinker" + std::to_string(n++) + "/bin";
        const std::string prm = bin + "/../params";
        // bin has to exist first, because the params path runs through "bin/.." and cannot be
        // resolved without it.
        std::filesystem::create_directories(bin);
        std::filesystem::create_directories(prm);
        // Empty files are enough: the start looks for the programs by name and does not run them.
        if (c.protein) test::WriteTempFile(bin + (c.linuxNames ? "/protein" : "/Protein.exe"), "");
        if (c.nucleic) test::WriteTempFile(bin + (c.linuxNames ? "/nucleic" : "/Nucleic.exe"), "");
        if (c.prm) test::WriteTempFile(prm + "/amber99.prm", "");
        Ini("Vexel.ini", "ExternalProgram", "TinkerBase", bin);
        Ini("Vexel.ini", "ExternalProgram", "TinkerPrm", prm);
        Workspace w;
        w.prompts = &prompts;
        FormCreate(w, StartupOptions{home, "", 0});
        EXPECT_EQ(w.menuItems["PeptideSequencer1"].Enabled, c.peptide);
        EXPECT_EQ(w.menuItems["NucleotideSequencer1"].Enabled, c.nucleotide);
        EXPECT_EQ(w.programMenu.PeptideSequencer1.Enabled, c.peptide);
    }
}

TEST_F(Startup, FMOPanelPlacesComeFromWinPosExceptTheSizesOfTheNewestPanel) {
    Ini("WinPos.ini", "Form103", "F103_T", "33");
    Ini("WinPos.ini", "Form140", "F140_H2", "700");
    Ini("WinPos.ini", "Form154", "F154_L", "12");
    Ini("WinPos.ini", "Form156", "F156_T", "44");
    Ini("WinPos.ini", "Form156", "F156_W2", "999");
    Start();
    const MainWindowGlobals& g = ws.globals;
    EXPECT_EQ(g.F103_T, 33);
    // No F103_L was written, so this is the default; an entry for one side of a panel leaves the
    // others alone.
    EXPECT_EQ(g.F103_L, 8);
    EXPECT_EQ(g.F140_H2, 700);
    EXPECT_EQ(g.F154_L, 12);
    EXPECT_EQ(g.F154_H, 678);
    EXPECT_EQ(g.F156_T, 44);
    EXPECT_EQ(g.F156_L, 61);
    EXPECT_EQ(g.F156_W1, 415);
    // The 999 in the file is passed over: Form156 takes its place from WinPos.ini but keeps its
    // built-in widths and height.
    EXPECT_EQ(g.F156_W2, 1256);
    EXPECT_EQ(g.F156_H, 706);
}

TEST_F(Startup, LissajousParametersComeFromTheirFile) {
    Ini("Lissajous.ini", "Freq", "w2", "2.5");
    Ini("Lissajous.ini", "TimeStep", "s", "0.1");
    Start();
    // w1 and p3 are not in the file and keep their defaults, so a partly filled file is enough.
    EXPECT_DOUBLE_EQ(ws.viewState.Lissajous_w1, 1.0);
    EXPECT_DOUBLE_EQ(ws.viewState.Lissajous_w2, 2.5);
    EXPECT_DOUBLE_EQ(ws.viewState.Lissajous_p3, 0.25);
    EXPECT_DOUBLE_EQ(ws.viewState.Lissajous_s, 0.1);
}

TEST_F(Startup, SharedStateStartsAsTheWindowNeedsIt) {
    Ini("Vexel.ini", "DotSurfaceProperties", "Dot_Ball", "0.2");
    Start();
    const MainWindowGlobals& g = ws.globals;
    // The Dot_Ball entry of the settings arrives here as the marble radius.
    EXPECT_DOUBLE_EQ(g.MarbleRadius, 0.2);
    EXPECT_TRUE(g.ShowHiddenControls);
    EXPECT_TRUE(ws.viewState.FPPickAtoms);
    EXPECT_EQ(g.GaussCharge2, "0");
    // Charge and multiplicity are kept as text, hence the comparison with strings.
    EXPECT_EQ(g.GaussMult3, "1");
    EXPECT_EQ(g.WinGamessExeVer, "00");  // gamess.00.x, the version rungms runs by default
    EXPECT_EQ(g.ExeDrive, "");
    EXPECT_DOUBLE_EQ(g.BoxSizeY, 15.0);
    // A quaternion with w = 1 is the unturned view.
    EXPECT_EQ(ws.viewState.RotationQuaternion.w, 1.0);
}

TEST_F(Startup, DriveLetterOfAUnixExecutableLeavesTheFoldersAlone) {
    Ini("Vexel.ini", "AppControl", "UseVexelDriveLetter", "1");
    Ini("Vexel.ini", "ExternalProgram", "GamessBase", "D:\\ff71g");
    Start();
    // The path of the executable, /usr/local/bin/vexel, has no drive letter to hand on. With the
    // option on, D: must still stay and not be replaced by an empty drive.
    EXPECT_EQ(ws.settings.GamessBase, "D:\\ff71g");
}

TEST_F(Startup, MenuStepsKeepTheTwoCopiesOfThePdbFolderTogether) {
    Start();
    // The folder is held in both ws.settings and ws.mol. This step changes the settings' copy, and
    // the next one must already find it in the model; a change to the model then has to come back
    // to the settings.
    RunWithMenuMirrors(ws, [&] { ws.settings.CurrDirPDB = "/a/settings"; });
    EXPECT_EQ(ws.settings.CurrDirPDB, "/a/settings");
    RunWithMenuMirrors(ws, [&] {
        EXPECT_EQ(ws.mol.CurrDirPDB, "/a/settings");
        ws.mol.CurrDirPDB = "/b/model";
    });
    EXPECT_EQ(ws.settings.CurrDirPDB, "/b/model");
}

TEST_F(Startup, MenuStepsSeeAndKeepTheMenuItemsAlsoWhenTheyThrow) {
    Start();
    // Set by name before the step, so the step sees it in ws.menu only if menuItems was copied
    // there first.
    ws.menuItems["Verbose1"].Checked = true;
    EXPECT_THROW(RunWithMenuMirrors(ws,
                                    [&] {
                                        EXPECT_TRUE(ws.menu.Verbose1.Checked);
                                        ws.menu.Undo1.Enabled = true;
                                        throw std::runtime_error("step failed");
                                    }),
                 std::runtime_error);
    // The way back must run while the exception passes through, or whatever a step changed before
    // it failed would be lost. The exception itself still reaches the caller.
    EXPECT_TRUE(ws.menuItems["Undo1"].Enabled);
}

TEST_F(Startup, FormCloseWritesTheLastFoldersAndTheLinuxFlag) {
    Start();
    ws.settings.CurrDirPDB = "/data/pdb";
    ASSERT_TRUE(FormClose(ws));
    EXPECT_EQ(TIniFile(home + "CurrDir.ini").ReadString("CurrDir", "PDB", ""), "/data/pdb");
    // The start writes no settings and the fallback given here is empty, so "1" can only come from
    // closing.
    EXPECT_EQ(TIniFile(home + "Vexel.ini").ReadString("AppControl", "Linux", ""), "1");
}

}  // namespace
}  // namespace vexel
