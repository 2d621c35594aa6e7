// The program folders on this system: a first start gets Linux program names and work folders
// under the program folder, a user's "Vexel.ini" keeps its own, and a folder that is not there
// is refused with the name of the setting to fix.
#include "settings/ProgramFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "settings/DefaultPreferencesFile.h"
#include "settings/ProgramPaths.h"
#include "settings/PreferencesLoader.h"
#include "tests/settings/PreferencesWorld.h"

namespace vexel::test {
namespace {

class ProgramFolders : public PreferencesWorld {};

// Nothing is written to the folder before the load, so the values come from the program's defaults
// and the folder passed as dir.
TEST_F(ProgramFolders, AFirstStartTakesLinuxProgramsAndFoldersUnderTheProgramFolder) {
    Load();
    EXPECT_TRUE(prompts.Messages().empty()) << "no root-folder warning";
    // The two CurrDir folders start out equal to the base folder of their program: CurrDirGamess
    // is the firefly folder and CurrDirGaussian the gaussian one.
    const std::vector<std::pair<std::string, std::string>> folders = {
        {s.TinkerBase, dir + "tinker"},       {s.TinkerPrm, dir + "tinker/params"},
        {s.GamessBase, dir + "firefly"},      {s.MsmsBase, dir + "msms"},
        {s.WinGamessBase, dir + "gamess"},    {s.GaussianBase, dir + "gaussian"},
        {s.MOPACBase, dir + "mopac"},         {s.DFTBpath1, dir + "dftb/3ob-3-1"},
        {s.DFTBpath4, dir + "dftb/matsci-0-3"}, {s.MolekelBase, dir + "molekel"},
        {s.CurrDirGamess, dir + "firefly"},   {s.CurrDirGaussian, dir + "gaussian"},
    };
    for (const auto& [value, expected] : folders) EXPECT_EQ(value, expected);
    // The order has to match the expected list below, which is compared as a whole.
    const std::vector<std::string> programs = {s.TinkerExeName, s.GamessExeName,   s.MsmsExeName,
                                               s.WinGamessExeName, s.GaussianExeName, s.MOPACExeName,
                                               s.GnuplotExeName, s.MolekelExeName};
    EXPECT_EQ(programs, (std::vector<std::string>{"minimize", "firefly", "msms", "gamess.00.x", "g16", "mopac",
                                                  "gnuplot", "molekel"}));
    // Gnuplot is the exception: its folder is a system one and does not lie under dir.
    EXPECT_EQ(s.GnuplotBase, "/usr/bin");
}

TEST_F(ProgramFolders, AUsersIniKeepsItsFoldersAndOnlyMissingOnesAreFilled) {
    // One file holds the different cases: a Windows path, which is kept although it means nothing
    // here, a Linux path, MsmsBase present but empty, and WinGamessBase not there at all.
    Write("Vexel.ini", "[ExternalProgram]\nGamessBase=C:\\ff71g\nMOPACBase=/opt/mopac\nMsmsBase=\n"
                       "MOPACExeName=MOPAC2016.exe\n[Miscellaneous]\nMolekelBase=/opt/molekel\n");
    Load();
    EXPECT_EQ(s.GamessBase, "C:\\ff71g");
    EXPECT_EQ(s.MOPACBase, "/opt/mopac");
    EXPECT_EQ(s.MOPACExeName, "MOPAC2016.exe");
    EXPECT_EQ(s.MolekelBase, "/opt/molekel");
    EXPECT_EQ(s.MsmsBase, dir + "msms");  // written empty: no folder at all
    // An absent key and an empty one end the same way, with the default folder under dir.
    EXPECT_EQ(s.WinGamessBase, dir + "gamess");
}

TEST_F(ProgramFolders, TheShippedDefaultSetNamesNoFolderOrProgramOfAnotherSystem) {
    // Must succeed before the file is opened. Without it the empty fallbacks below would say
    // nothing about the shipped set.
    ASSERT_TRUE(InstallDefaultPreferences(dir, log));
    const TIniFile shipped(dir + "DefaultVexel.ini");
    // Walks the program's own table of folders, so a folder added there is checked here without a
    // change to this test.
    for (const ProgramFolderDefault& f : ProgramFolderDefaults()) {
        const std::string section = f.Key == "MolekelBase" ? "Miscellaneous" : "ExternalProgram";
        EXPECT_EQ(shipped.ReadString(section, std::string(f.Key), "<missing>"), "") << f.Key;
    }
    // The fallback is ".exe" itself, so a key missing from the shipped file fails just like one
    // with a Windows name.
    for (const char* key : {"TinkerExeName", "GamessExeName", "MsmsExeName", "WinGamessExeName", "GaussianExeName",
                            "MOPACExeName"})
        EXPECT_EQ(ContainsText(shipped.ReadString("ExternalProgram", key, ".exe"), ".exe"), false) << key;
    EXPECT_EQ(shipped.ReadString("Utilities", "GnuplotBase", ""), "/usr/bin");
    // Loaded by "Load Default Preferences", the set takes the folders under the program folder.
    Settings loaded;
    // The shipped folders are empty, so the ones expected below can only come from the fill with
    // dir.
    LoadDefaultPreferences(loaded, menu, *settingsIni, dir, prompts);
    EXPECT_EQ(loaded.WinGamessBase, dir + "gamess");
    EXPECT_EQ(loaded.GamessBase, dir + "firefly");
}

TEST_F(ProgramFolders, TheStartUpMakesOnlyTheWorkFoldersStillAtTheirDefaultPlace) {
    // Moves one program away from its default place. Neither the chosen folder "mine" nor the
    // unused default "gamess" may then be created.
    Write("Vexel.ini", "[ExternalProgram]\nWinGamessBase=" + dir + "mine\n");
    Load();
    // Needs the loaded settings, since a folder qualifies by still being equal to its default
    // under dir.
    CreateDefaultWorkFolders(s, dir, log);
    for (const char* made : {"firefly", "tinker", "msms", "gaussian", "mopac", "molekel"})
        EXPECT_TRUE(DirectoryExists(dir + made)) << made;
    // "dftb" and "tinker/params" are left out for another reason: the settings still point at
    // their default places, yet the start-up does not make them.
    for (const char* left : {"gamess", "mine", "dftb", "tinker/params"})
        EXPECT_FALSE(DirectoryExists(dir + left)) << left;
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ProgramFolderProblem, NamesTheFolderAndTheSettingToFix) {
    // The current folder exists wherever the test runs, so it serves as the good case and as a
    // base for a path that is not there.
    const std::string here = GetCurrentDir();
    struct Case {
        std::string Key;
        std::string Folder;
        std::string Message;  // "" for a folder that is there
    };
    // The hint depends on the key: MolekelBase names just its INI section, the others also the
    // preferences page. An empty folder counts as one that does not exist and is quoted as "".
    const std::vector<Case> cases = {
        {"GamessBase", here, ""},
        {"WinGamessBase", "C:\\gamess.32",
         "The folder \"C:\\gamess.32\" of the setting WinGamessBase does not exist on this computer: set "
         "WinGamessBase (\"Preferences > External Programs\" or [ExternalProgram] in Vexel.ini) to an existing "
         "folder."},
        {"MolekelBase", here + "/missing",
         "The folder \"" + here + "/missing\" of the setting MolekelBase does not exist on this computer: set "
         "MolekelBase ([Miscellaneous] in Vexel.ini) to an existing folder."},
        {"MsmsBase", "",
         "The folder \"\" of the setting MsmsBase does not exist on this computer: set MsmsBase (\"Preferences > "
         "External Programs\" or [ExternalProgram] in Vexel.ini) to an existing folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key + " " + c.Folder);
        EXPECT_EQ(ProgramFolderProblem(c.Key, c.Folder), c.Message);
    }
}

}  // namespace
}  // namespace vexel::test
