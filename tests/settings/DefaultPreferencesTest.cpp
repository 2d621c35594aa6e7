/*
 * Checks the reset to default preferences and the installation of the file it reads. A reset takes
 * DefaultVexel.ini from the program folder, or a built-in set with a message when that file is
 * missing, and still draws a few keys from Vexel.ini. The shipped file, the built-in set and the
 * writer's output have to agree, so a change to one default shows up in several tests here.
 * Installation copies the shipped file only when the folder has none, and logs a failure.
 */
#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "settings/DefaultPreferencesFile.h"
#include "settings/PreferenceKeys.h"
#include "settings/PreferencesLoader.h"
#include "settings/PreferencesWriter.h"
#include "tests/settings/PreferencesWorld.h"

namespace vexel {
namespace {

using test::PreferencesWorld;

class DefaultPreferences : public PreferencesWorld {
protected:
    void Reset() { LoadDefaultPreferences(s, menu, *settingsIni, dir, prompts); }
};

TEST_F(DefaultPreferences, WithoutTheFileTheBuiltInDefaultSetAppliesWithAMessage) {
    // Both values differ from the defaults and are loaded first. The reset must then replace the
    // colour but keep the Mac mode, which tells a real reset from settings that were never
    // changed.
    Write("Vexel.ini", "[BondProperties]\nBond_Color[0]=0.1\n[AppControl]\nWineskinApp=1\n");
    Load();
    Reset();
    EXPECT_EQ(prompts.Messages(),
              std::vector<std::string>{"DefaultVexel.ini does not exist. Thus, internal default settings are applied."});
    EXPECT_EQ(s.Bond_Color, (RGBA{0.63f, 0.75f, 0.95f, 1}));
    EXPECT_EQ(s.NPhase_Color, (RGBA{0, 0.7f, 1, 1}));
    EXPECT_EQ(s.gbasis, "PM3");
    EXPECT_EQ(s.ngauss, "3");
    EXPECT_EQ(s.WinGamessExeName, "gamess.00.x");
    EXPECT_EQ(s.WinGamessBase, dir + "gamess");
    EXPECT_EQ(s.MFTop, 106);
    EXPECT_EQ(s.MFLeft, 411);
    EXPECT_EQ(s.MFWidth, 608);
    EXPECT_EQ(s.MFHeight, 586);
    EXPECT_EQ(s.F2Top, 106);
    EXPECT_EQ(s.F2Left, 27);
    EXPECT_TRUE(s.WineskinApp) << "the Mac mode is not reset";
}

TEST_F(DefaultPreferences, SevenKeysComeFromVexelIni) {
    // The two files disagree on seven keys, and Vexel.ini must win for those. There is no Load
    // before the reset, so the reset itself has to read them from settingsIni.
    Write("Vexel.ini",
          "[SpinningRate]\nspinRate=0.5\n[AppControl]\nMBoxMargin=2.5\n[GraphicsQuality]\nHdivBS=8\nVdivBS=9\n"
          "HdivCPK=10\nVdivCPK=11\n[MOProperties]\nMODotSize=0.07\n");
    Write("DefaultVexel.ini",
          "[SpinningRate]\nspinRate=2\n[AppControl]\nMBoxMargin=9\nTransSens=0.05\n[GraphicsQuality]\nHdivBS=64\n"
          "VdivBS=64\nHdivCPK=64\nVdivCPK=64\n[MOProperties]\nMODotSize=0.5\n");
    Reset();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_DOUBLE_EQ(s.SpinRate, 0.5);
    EXPECT_DOUBLE_EQ(s.MBoxMargin, 2.5);
    EXPECT_EQ(s.HdivBS, 8);
    EXPECT_EQ(s.VdivBS, 9);
    EXPECT_EQ(s.HdivCPK, 10);
    EXPECT_EQ(s.VdivCPK, 11);
    // Derived from HdivBS, so it must follow the 8 of Vexel.ini and not the 64 of the default
    // file.
    EXPECT_EQ(s.SphereSlices, 8);
    EXPECT_DOUBLE_EQ(s.MODotSize, 0.07);
    // TransSens is not one of the seven keys, so the default file decides it.
    EXPECT_DOUBLE_EQ(s.TransSens, 0.05);
}

TEST_F(DefaultPreferences, CheckMarksFollowTheFileButAFalseAutoCenteringLeavesIt) {
    Write("DefaultVexel.ini", "[AppControl]\nAutoCentering=0\nShowHydrogenBonds=1\nSkipHBondDetection=0\n");
    // Set beforehand because AutoCentering=0 does not clear the mark; a file can switch this item
    // on but not off. The other two items take the file's value either way.
    menu.AutoCentering.Checked = true;
    Reset();
    EXPECT_TRUE(menu.AutoCentering.Checked);
    EXPECT_TRUE(menu.ShowHydrogenBonds1.Checked);
    EXPECT_FALSE(menu.SkipHydrogenBondDetection1.Checked);
}

TEST_F(DefaultPreferences, LeavesTheAuxiliaryFilesValuesAlone) {
    Write("CurrDir.ini", "[CurrDir]\nPDB=/home/u/pdb\n");
    Write("VdwRadii.ini", "[Radii]\nvdw_C=1.9\n");
    Write("NBONEDA.ini", "[Gaussian]\nRoute=# HF\n");
    // Load fills the values of the three auxiliary files; the reset that follows must not put them
    // back to their defaults.
    Load();
    Reset();
    EXPECT_EQ(s.CurrDirPDB, "/home/u/pdb");
    EXPECT_DOUBLE_EQ(s.vdw_C, 1.9);
    EXPECT_EQ(s.NboNedaRoute, "# HF");
}

TEST_F(DefaultPreferences, LoadingTheShippedFileEqualsTheBuiltInDefaultSet) {
    ASSERT_TRUE(InstallDefaultPreferences(dir, log));
    Reset();
    EXPECT_TRUE(prompts.Messages().empty());
    Settings builtIn;
    ScriptedPrompts quiet;
    // Without the file the next call takes the built-in route. Its missing-file message goes to
    // quiet, and the same settingsIni serves both calls, so the keys taken from Vexel.ini cannot
    // cause a difference.
    std::filesystem::remove(dir + "DefaultVexel.ini");
    LoadDefaultPreferences(builtIn, menu, *settingsIni, dir, quiet);
    for (const PreferenceKey& k : PreferenceKeys()) {
        SCOPED_TRACE(std::string(k.Section) + " " + std::string(k.Key));
        EXPECT_TRUE(SamePreferenceValue(s, builtIn, k));
    }
}

// Compares bytes, not values, so key order, number format and blank lines count too. After a
// change to a default or to the writer, the shipped file has to be generated again from the file
// this test leaves.
TEST(ShippedDefaultPreferences, IsWhatTheWriterWritesForTheDefaultSet) {
    const std::string generated = test::TempDir() + "/GeneratedDefaultVexel.ini";
    // A file left by an earlier run could otherwise lend its content to the result, since the
    // writer is given an ini that may already exist.
    std::filesystem::remove(generated);
    TIniFile ini(generated);
    Log log;
    ASSERT_TRUE(WriteAllPreferences(DefaultPreferenceSettings(), ini, log));
    ASSERT_TRUE(FileExists(ShippedDefaultPreferencesPath())) << ShippedDefaultPreferencesPath();
    EXPECT_EQ(ReadFileBytes(ShippedDefaultPreferencesPath()), ReadFileBytes(generated))
        << "regenerate share/DefaultVexel.ini from " << generated << " (VEXEL_KEEP_TEST_DIR=1 keeps it)";
}

class InstallingDefaultPreferences : public PreferencesWorld {};

TEST_F(InstallingDefaultPreferences, CopiesTheShippedFileOnlyWhenMissing) {
    ASSERT_TRUE(InstallDefaultPreferences(dir, log));
    EXPECT_EQ(ReadFileBytes(dir + "DefaultVexel.ini"), ReadFileBytes(ShippedDefaultPreferencesPath()));
    Write("DefaultVexel.ini", "[AppControl]\nTransSens=0.02\n");
    // The second installation finds a file and reports success without touching it, so a user's
    // edited defaults survive a new start.
    ASSERT_TRUE(InstallDefaultPreferences(dir, log));
    EXPECT_EQ(ReadFileBytes(dir + "DefaultVexel.ini"), "[AppControl]\nTransSens=0.02\n");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(InstallingDefaultPreferences, AnInstalledProgramTakesTheCopyBesideItElseTheSourceTreeOne) {
    std::filesystem::create_directories(dir + "usr/bin");
    std::filesystem::create_directories(dir + "usr/share/vexel");
    Write("usr/share/vexel/DefaultVexel.ini", "[AppControl]\nTransSens=0.03\n");
    // The path is worked out from the program's own place: usr/bin/vexel leads to
    // usr/share/vexel/DefaultVexel.ini. No program file is needed at that place.
    ASSERT_TRUE(InstallDefaultPreferences(dir, log, ShippedDefaultPreferencesPath(dir + "usr/bin/vexel")));
    EXPECT_EQ(ReadFileBytes(dir + "DefaultVexel.ini"), "[AppControl]\nTransSens=0.03\n");
    // A program without a copy beside it, or of unknown place, reads the source tree's.
    for (const std::string& exe : {dir + "build/vexel", std::string()}) {
        SCOPED_TRACE(exe);
        const std::string path = ShippedDefaultPreferencesPath(exe);
        ASSERT_TRUE(FileExists(path)) << path;
        EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(vexel::test::SourceFile("share/DefaultVexel.ini")));
    }
}

TEST_F(InstallingDefaultPreferences, AMissingShippedFileIsLogged) {
    // The third argument replaces the source of the copy. With nothing there, the call must return
    // false, leave no partial file in the folder and log one entry.
    EXPECT_FALSE(InstallDefaultPreferences(dir, log, dir + "nowhere/DefaultVexel.ini"));
    EXPECT_FALSE(FileExists(dir + "DefaultVexel.ini"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].rfind("### DefaultVexel.ini could not be installed: ", 0), 0u);
}

}  // namespace
}  // namespace vexel
