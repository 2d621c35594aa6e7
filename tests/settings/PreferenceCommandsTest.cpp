/*
 * Checks the menu commands that change or save preferences, and what the main form stores when it
 * closes. Commands that write are judged by the exact bytes of the file, which also shows that
 * they add only their own keys. The others are judged by the settings, the menu marks and the log.
 * The fixture provides the settings, menu, log and INI files that the tests share.
 */
#include "settings/PreferenceCommands.h"

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "tests/settings/PreferencesWorld.h"

namespace vexel {
namespace {

using test::PreferencesWorld;

class PreferenceCommands : public PreferencesWorld {};

TEST_F(PreferenceCommands, SavePositionAndSizeWritesTheWindowsPlaceNotTheSettings) {
    s.LB_Red = 0.5;
    ASSERT_TRUE(SavePositionandSize(s, WindowPlace{10, 20, 800, 600}, *settingsIni, log));
    // The place comes from the WindowPlace argument in the order top, left, width, height, while
    // the label colour comes from the settings.
    EXPECT_EQ(ReadFileBytes(dir + "Vexel.ini"),
              "[PositionAndSize]\nMFTop=10\nMFLeft=20\nMFWidth=800\nMFHeight=600\n\n"
              "[LabelColor]\nLB_Red=0.5\nLB_Green=1\nLB_Blue=0\n");
    // Still the default: the command stores the window's place in the file without copying it back
    // to the settings.
    EXPECT_EQ(s.MFTop, 106);
}

TEST_F(PreferenceCommands, ResetCurrentDirectoryOfPDBPointsToTheProgramsFolder) {
    s.CurrDirPDB = "/elsewhere";
    ResetCurrentDirectoryofPDB(s, dir, log);
    // The reset value ends in a slash, unlike the start-up default for the same setting, which is
    // dir followed by PDB.
    EXPECT_EQ(s.CurrDirPDB, dir + "PDB/");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"*** Reset current directory of PDB to ", dir + "PDB/"}));
}

TEST_F(PreferenceCommands, ShowOnlySymmetryUniqueFollowsTheMark) {
    menu.ShowOnlySymmetryUniqueforGAMESS1.Checked = false;
    ShowOnlySymmetryUniqueforGAMESS(s, menu);
    EXPECT_FALSE(s.onlySymUnique);
    menu.ShowOnlySymmetryUniqueforGAMESS1.Checked = true;
    ShowOnlySymmetryUniqueforGAMESS(s, menu);
    EXPECT_TRUE(s.onlySymUnique);
}

TEST_F(PreferenceCommands, GaussianCoordinateItemsFormARadioPair) {
    struct Case {
        const char* name;
        // The menu has already toggled the clicked item when the handler runs. Clicking item 2
        // while item 1 is marked therefore arrives as true, true, and the handler has to clear
        // item 1.
        bool first, second;  // marks after the click toggled the clicked item
        int clicked;
        bool wantFirst, wantSecond;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"standard checked", true, true, 2, false, true, {"### Gaussian Coordinate System : Standard Orientation"}},
        {"input checked", true, true, 1, true, false, {"### Gaussian Coordinate System : Input Orientation"}},
        {"input unchecked", false, false, 1, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuState m;
        Log l;
        m.GaussianOutputCoordinate1.Checked = c.first;
        m.GaussianOutputCoordinate2.Checked = c.second;
        if (c.clicked == 1)
            GaussianOutputCoordinate1Click(m, l);
        else
            GaussianOutputCoordinate2Click(m, l);
        EXPECT_EQ(m.GaussianOutputCoordinate1.Checked, c.wantFirst);
        EXPECT_EQ(m.GaussianOutputCoordinate2.Checked, c.wantSecond);
        EXPECT_EQ(l.Entries(), c.lines);
    }
    EXPECT_TRUE(MenuState{}.GaussianOutputCoordinate1.Checked);
}

TEST_F(PreferenceCommands, CloseWritesTheFoldersTheModeAndTheWorksheetPlace) {
    s.CurrDirPDB = "/p";
    s.CurrDirGamess = "/g";
    s.Linux = false;
    s.F2Top = 3;
    s.F2Left = 4;
    ASSERT_TRUE(WriteMainFormCloseSettings(s, *currDirIni, *settingsIni, log));
    // Folders that are still empty are written as empty values, not left out.
    EXPECT_EQ(ReadFileBytes(dir + "CurrDir.ini"),
              "[CurrDir]\nPDB=/p\nGamess=/g\nGaussian=\nGaussianScr=\nNBOPAA=\nNEDAPAA=\n");
    // Only the mode and the worksheet's place are stored; the main window's place is not part of
    // closing.
    EXPECT_EQ(ReadFileBytes(dir + "Vexel.ini"), "[AppControl]\nLinux=0\n\n[PositionAndSize]\nF2Top=3\nF2Left=4\n");
}

TEST_F(PreferenceCommands, CloseInTheMacModeLeavesLinuxInTheFile) {
    Write("Vexel.ini", "[AppControl]\nLinux=1\n");
    // In the Mac mode the close must not write Linux. The setting and the file differ here, so a
    // write would be seen as 0.
    s.WineskinApp = true;
    s.Linux = false;
    ASSERT_TRUE(WriteMainFormCloseSettings(s, *currDirIni, *settingsIni, log));
    EXPECT_EQ(settingsIni->ReadString("AppControl", "Linux", ""), "1");
}

TEST_F(PreferenceCommands, AFolderWithALineBreakIsRefusedTheOthersAreWritten) {
    // Written as it stands, this value would spread over three lines and bring a Gamess key of its
    // own into the file.
    s.CurrDirPDB = "/p\n[CurrDir]\nGamess=/evil";
    s.CurrDirGamess = "/g";
    // A refused value is not a failed save: the call returns true, and the refusal shows only in
    // the log.
    ASSERT_TRUE(WriteMainFormCloseSettings(s, *currDirIni, *settingsIni, log));
    EXPECT_FALSE(currDirIni->ValueExists("CurrDir", "PDB"));
    EXPECT_EQ(currDirIni->ReadString("CurrDir", "Gamess", ""), "/g");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0], "### [CurrDir] PDB was not written: its value holds a line break.");
}

}  // namespace
}  // namespace vexel
