/*
 * Checks the loading of preferences at start-up, from Vexel.ini and from the auxiliary files for
 * radii, last folders and keyword lines. Two tests walk the whole key list, once without a file
 * and once with a changed value for each key, so a new key is covered as soon as it is listed.
 * Tables of small files then fix how single values are parsed, with a default taking the place of
 * a value that cannot be read. Other checks cover values derived after reading, such as light
 * vectors and radii, and the warning about programs in a root folder.
 */
#include "settings/PreferencesLoader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>

#include "platform/Text.h"
#include "settings/PreferenceKeys.h"
#include "settings/PreferencesWriter.h"
#include "settings/ProgramFolders.h"
#include "tests/settings/PreferencesWorld.h"

namespace vexel {
namespace {

using test::PreferencesWorld;

class StartupLoader : public PreferencesWorld {};

TEST_F(StartupLoader, WithoutAnyFileEveryKeyHasItsDefault) {
    Load();
    Settings defaults;
    // These defaults depend on the program folder, so a plain Settings object does not have them
    // and the comparison needs them filled in.
    SetProgramFolderDefaults(defaults, dir);  // the program folders under the program folder
    for (const PreferenceKey& k : PreferenceKeys()) {
        SCOPED_TRACE(std::string(k.Section) + " " + std::string(k.Key));
        EXPECT_TRUE(SamePreferenceValue(s, defaults, k));
    }
    // The light vectors are put together from separate number keys, so the loop over the keys does
    // not check them.
    EXPECT_EQ(s.L0Position, (RGBA{0, 0, 10, 0}));
    EXPECT_EQ(s.L0Specular, (RGBA{0.4f, 0.4f, 0.4f, 0.4f}));
    EXPECT_EQ(s.L1Specular, (RGBA{0, 0, 0, 1}));
    EXPECT_EQ(s.L4Specular, (RGBA{0, 0, 0, 1}));
    EXPECT_EQ(s.L0Ambient, (RGBA{0, 0, 0, 1}));
    EXPECT_EQ(s.L0Diffuse, (RGBA{1, 1, 1, 1}));
    // Derived from MouseSens: 0.1 / 10 = 0.01. The next value is BondRadius reduced by five per
    // cent, 0.17 * 0.95 = 0.1615, and the sphere divisions come from the graphics quality keys.
    EXPECT_DOUBLE_EQ(s.MouseSensRight, 0.01);
    EXPECT_DOUBLE_EQ(s.StickRadius, 0.1615);
    EXPECT_EQ(s.SphereSlices, 16);
    EXPECT_EQ(s.SphereStacks, 16);
    EXPECT_TRUE(menu.SkipHydrogenBondDetection1.Checked);
    EXPECT_FALSE(menu.ShowHydrogenBonds1.Checked);
    EXPECT_FALSE(menu.AutoCentering.Checked);
    EXPECT_TRUE(s.Linux);  // the native mode of this build
    EXPECT_TRUE(prompts.History().empty());
}

TEST_F(StartupLoader, HasTwoHundredNinetyOneKeysInTwentyThreeSections) {
    std::vector<std::string> sections;
    for (const PreferenceKey& k : PreferenceKeys()) {
        if (std::find(sections.begin(), sections.end(), k.Section) == sections.end())
            sections.emplace_back(k.Section);
    }
    // A fixed count, so that a key lost or added by accident is noticed. A deliberate change to
    // the list has to change these two numbers as well.
    EXPECT_EQ(PreferenceKeys().size(), 291u);
    EXPECT_EQ(sections.size(), 23u);
}

// A value unlike the default, as file text, for every kind of key.
std::string OtherValueText(const Settings& d, const PreferenceKey& k) {
    const std::string text = PreferenceValueText(d, k);
    if (std::holds_alternative<bool Settings::*>(k.Target)) return text == "1" ? "0" : "1";
    // The sum stays an integer, unlike the 1.25 added to the other numbers, which an integer key
    // would reject in favour of its default.
    if (std::holds_alternative<int Settings::*>(k.Target)) return IntToStr(StrToInt(text) + 7);
    // The key's name is part of the value, so two string keys read into each other's members would
    // be noticed. The inner blanks must survive the reading.
    if (std::holds_alternative<std::string Settings::*>(k.Target)) return "v " + std::string(k.Key) + " x";
    const double other = StrToFloat(text) + 1.25;
    if (std::holds_alternative<double Settings::*>(k.Target)) return FloatToStr(other);
    // Narrowing to float and back gives the text that the loaded member will produce. For example
    // 0.4 + 1.25 = 1.65, but a float holds about 1.64999998, and comparing with 1.65 would fail.
    return FloatToStr(static_cast<double>(static_cast<float>(other)));  // as a float key holds it
}

TEST_F(StartupLoader, AFileWithEveryKeySetsEveryMember) {
    const Settings defaults;
    std::vector<std::string_view> sections;
    for (const PreferenceKey& k : PreferenceKeys()) {
        if (std::find(sections.begin(), sections.end(), k.Section) == sections.end()) sections.push_back(k.Section);
    }
    std::string file;
    // The keys are gathered section by section, so that each section heading occurs once in the
    // file even if the key list does not keep a section together.
    for (std::string_view section : sections) {
        file += "[" + std::string(section) + "]\n";
        for (const PreferenceKey& k : PreferenceKeys()) {
            if (k.Section == section) file += std::string(k.Key) + "=" + OtherValueText(defaults, k) + "\n";
        }
    }
    Write("Vexel.ini", file);
    Load();
    for (const PreferenceKey& k : PreferenceKeys()) {
        SCOPED_TRACE(std::string(k.Section) + " " + std::string(k.Key));
        // Both sides are compared as text, which serves the different kinds of key with one line.
        EXPECT_EQ(PreferenceValueText(s, k), OtherValueText(defaults, k));
    }
    // Each default component plus 1.25: 0 becomes 1.25 and 10 becomes 11.25.
    EXPECT_EQ(s.L0Position, (RGBA{1.25f, 1.25f, 11.25f, 1.25f}));
    EXPECT_EQ(s.L0Diffuse, (RGBA{2.25f, 2.25f, 2.25f, 2.25f}));
    // Unchanged although the value of each listed key was changed, so no key sets this vector.
    EXPECT_EQ(s.L2Specular, (RGBA{0, 0, 0, 1}));
    // The derived values must come from the loaded numbers, not from the defaults: 1.35 / 10 =
    // 0.135 and 1.42 * 0.95 = 1.349. The sphere divisions are 16 + 7 = 23.
    EXPECT_DOUBLE_EQ(s.MouseSensRight, (0.1 + 1.25) / 10);
    EXPECT_DOUBLE_EQ(s.StickRadius, (0.17 + 1.25) * 0.95);
    EXPECT_EQ(s.SphereSlices, 23);
    EXPECT_EQ(s.SphereStacks, 23);
    EXPECT_TRUE(menu.ShowHydrogenBonds1.Checked);
    EXPECT_TRUE(menu.AutoCentering.Checked);
    EXPECT_FALSE(menu.SkipHydrogenBondDetection1.Checked);
}

// A file's text and a check on what loading it leaves in the settings and the menu marks.
struct LoaderCase {
    const char* name;
    const char* file;
    std::function<void(const Settings&, const MenuState&)> check;
};

TEST_F(StartupLoader, ReadsEachValueByItsKind) {
    // The rules shown here hold key by key: one value that cannot be read falls back to its own
    // default and leaves its neighbours alone. An empty string is a value, while an empty number
    // is not.
    const std::vector<LoaderCase> cases = {
        {"section and key in other letter case", "[bondPROPERTIES]\nbondcriterion=1.9\n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.BondCriterion, 1.9); }},
        {"blanks around names and values", "  [ AppControl ]  \n  NearMissLength  =  0.45  \n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.NearMissLength, 0.45); }},
        {"empty string value stays empty", "[AppControl]\nLB_Font=\n",
         [](const Settings& s, const MenuState&) { EXPECT_EQ(s.LB_Font, ""); }},
        {"missing string key gives the default", "[AppControl]\nLB_Size=0.3\n",
         [](const Settings& s, const MenuState&) { EXPECT_EQ(s.LB_Font, "Arial"); }},
        {"empty number gives the default", "[AppControl]\nSafetyModeLevel=\nMouseSens=\n",
         [](const Settings& s, const MenuState&) {
             EXPECT_EQ(s.SafetyModeLevel, 300);
             EXPECT_DOUBLE_EQ(s.MouseSens, 0.1);
         }},
        {"malformed float gives the default", "[BondProperties]\nBondCriterion=2.1x\nBondLimit=1,5\n",
         [](const Settings& s, const MenuState&) {
             EXPECT_DOUBLE_EQ(s.BondCriterion, 2.1);
             // A comma is not a decimal separator. The text 1,5 is rejected as a whole and gives
             // the default 2.6, instead of being read as 1.
             EXPECT_DOUBLE_EQ(s.BondLimit, 2.6);
         }},
        {"NaN and infinity give the default", "[BondProperties]\nBondRadius=NAN\nHX_Max=INF\n",
         [](const Settings& s, const MenuState&) {
             EXPECT_DOUBLE_EQ(s.BondRadius, 0.17);
             EXPECT_DOUBLE_EQ(s.HX_Max, 1.5);
             // The derived radius is worked out after the fallback, so a NaN in the file does not
             // spread into it: 0.17 * 0.95 = 0.1615.
             EXPECT_DOUBLE_EQ(s.StickRadius, 0.1615);
         }},
        {"malformed integer gives the default", "[AppControl]\nSafetyModeLevel=3.5\nAllowedIsolatedAtoms=ten\n",
         [](const Settings& s, const MenuState&) {
             // An integer key does not round or cut a fraction: 3.5 is malformed and gives 300.
             EXPECT_EQ(s.SafetyModeLevel, 300);
             EXPECT_EQ(s.AllowedIsolatedAtoms, 20);
         }},
        {"hexadecimal integers", "[AppControl]\nSafetyModeLevel=0x1F4\n[GraphicsQuality]\nHdivBS=0x20\n",
         [](const Settings& s, const MenuState&) {
             // 0x1F4 is 500 and 0x20 is 32; the second also reaches the derived sphere divisions.
             EXPECT_EQ(s.SafetyModeLevel, 500);
             EXPECT_EQ(s.HdivBS, 32);
             EXPECT_EQ(s.SphereSlices, 32);
         }},
        {"any non-zero integer is true", "[AppControl]\nShowHydrogenBonds=2\nasPNG=0\nEM64T=0x10\n",
         [](const Settings& s, const MenuState& m) {
             // Booleans are read as integers, hexadecimal ones included, so 2 and 0x10 both count
             // as true.
             EXPECT_TRUE(m.ShowHydrogenBonds1.Checked);
             EXPECT_FALSE(s.asPNG);
             EXPECT_TRUE(s.EM64T);
         }},
        {"a boolean that is no integer gives the default", "[AppControl]\nShowHydrogenBonds=yes\nasPNG=false\n",
         [](const Settings& s, const MenuState& m) {
             EXPECT_FALSE(m.ShowHydrogenBonds1.Checked);
             // The word false is not an integer, so this key goes to its default, which is true.
             // Only a number can switch it off.
             EXPECT_TRUE(s.asPNG);
         }},
        {"EyeZdiff above 400 becomes 400", "[AppControl]\nEyeZdiff=1000\n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.EyeZdiff, 400); }},
        {"EyeZdiff has no lower limit", "[AppControl]\nEyeZdiff=-1000\n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.EyeZdiff, -1000); }},
        {"EyeZdiff of 400 stays", "[AppControl]\nEyeZdiff=400\n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.EyeZdiff, 400); }},
        {"one colour component alone", "[BondProperties]\nBond_Color[2]=0.25\n",
         [](const Settings& s, const MenuState&) { EXPECT_EQ(s.Bond_Color, (RGBA{0.9f, 0.9f, 0.25f, 1})); }},
        {"four colour components narrowed to floats",
         "[MOProperties]\nNPhase_Color[0]=0.1\nNPhase_Color[1]=0.2\nNPhase_Color[2]=0.3\nNPhase_Color[3]=0.5\n",
         [](const Settings& s, const MenuState&) { EXPECT_EQ(s.NPhase_Color, (RGBA{0.1f, 0.2f, 0.3f, 0.5f})); }},
        {"spinRate sets SpinRate", "[SpinningRate]\nspinRate=1.5\n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.SpinRate, 1.5); }},
        {"the writer's spelling SpinRate reads too", "[SpinningRate]\nSpinRate=2.5\n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.SpinRate, 2.5); }},
        {"a key outside the list is never read", "[Gaussian]\nCustomRoute31=# HF\nCustomRoute30=# MP2\n",
         [](const Settings& s, const MenuState&) { EXPECT_EQ(s.CustomRoute30, "# MP2"); }},
        {"a key in the wrong section is not read", "[AppControl]\nBondCriterion=1.0\n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.BondCriterion, 2.1); }},
        {"the first of repeated keys counts", "[AppControl]\nTransSens=0.5\nTransSens=0.7\n",
         [](const Settings& s, const MenuState&) { EXPECT_DOUBLE_EQ(s.TransSens, 0.5); }},
        {"light values become the light vectors",
         "[OpenGL]\nL1x=1\nL1y=2\nL1z=3\nL1w=1\nL0DR=0.5\nL0AA=0.25\nL0SG=0.75\n",
         [](const Settings& s, const MenuState&) {
             EXPECT_EQ(s.L1Position, (RGBA{1, 2, 3, 1}));
             // Only the red part of the diffuse light is in the file; the other components keep
             // their defaults of 1. The ambient alpha and the specular green below are mixed with
             // defaults in the same way.
             EXPECT_EQ(s.L0Diffuse, (RGBA{0.5f, 1, 1, 1}));
             EXPECT_EQ(s.L0Ambient, (RGBA{0, 0, 0, 0.25f}));
             EXPECT_EQ(s.L0Specular, (RGBA{0.4f, 0.75f, 0.4f, 0.4f}));
         }},
        {"Linux-WINE mode off", "[AppControl]\nLinux=0\n",
         [](const Settings& s, const MenuState&) { EXPECT_FALSE(s.Linux); }},
        {"CR LF line ends", "[AppControl]\r\nLB_Font=Courier New\r\nMouseSens=0.2\r\n",
         [](const Settings& s, const MenuState&) {
             // The carriage return belongs to the line end and must not stay at the end of the
             // font name.
             EXPECT_EQ(s.LB_Font, "Courier New");
             EXPECT_DOUBLE_EQ(s.MouseSensRight, 0.02);
         }},
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Vexel.ini", c.file);
        Load();
        c.check(s, menu);
    }
}

TEST_F(StartupLoader, FalseAutoCenteringLeavesTheCheckMarkAsItWas) {
    Write("Vexel.ini", "[AppControl]\nAutoCentering=0\n");
    menu.AutoCentering.Checked = true;
    // The mark is set before this direct call, so the loader meets a marked item. AutoCentering=0
    // leaves it alone, since the loader only ever sets this mark.
    LoadPreferences(s, menu, Files(), dir, prompts);
    EXPECT_TRUE(menu.AutoCentering.Checked);
}

TEST_F(StartupLoader, NumbersUseThePointWhateverTheLocale) {
    // Copied into a string because the pointer returned by setlocale may be overwritten by the
    // next call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.utf8")) GTEST_SKIP() << "locale de_DE.utf8 not installed";
    // The C++ streams follow the global locale and the C functions follow setlocale, so both are
    // set to one that uses a decimal comma.
    const std::locale savedGlobal = std::locale::global(std::locale("de_DE.utf8"));
    Write("Vexel.ini", "[BondProperties]\nBondCriterion=1.75\nBondRadius=0,2\n");
    Load();
    EXPECT_DOUBLE_EQ(s.BondCriterion, 1.75);
    EXPECT_DOUBLE_EQ(s.BondRadius, 0.17);  // a comma is no decimal separator here
    s.BondRadius = 0.25;
    ASSERT_TRUE(SavePreferences(s, *settingsIni, log));
    // The writer has to use the point as well, or the loader would reject its own file: 0,25 would
    // come back as the default.
    EXPECT_EQ(settingsIni->ReadString("BondProperties", "BondRadius", ""), "0.25");
    EXPECT_EQ(settingsIni->ReadString("BondProperties", "BondCriterion", ""), "1.75");
    // The C++ locale goes back first, because setting a named global locale also changes the C
    // locale. The saved C locale then has the last word.
    std::locale::global(savedGlobal);
    std::setlocale(LC_ALL, saved.c_str());
}

struct RootCase {
    const char* name;
    const char* file;
    // The lines about Tinker and PC GAMESS end in CR LF even when nothing follows, while the MSMS
    // line has no line end. The expected texts keep that difference.
    const char* message;  // "" for none
};

TEST_F(StartupLoader, WarnsOnceAboutProgramsInARootFolder) {
    const std::vector<RootCase> cases = {
        {"long folders", "[ExternalProgram]\nTinkerBase=C:\\tinker\n", ""},
        {"TINKER in a drive root", "[ExternalProgram]\nTinkerBase=C:\\\n",
         "************************ WARNING ************************\r\n"
         "Tinker executable should not be installed in the root folder.\r\n"},
        {"MSMS alone has no line end", "[ExternalProgram]\nMsmsBase=/\n",
         "************************ WARNING ************************\r\n"
         "MSMS executable should not be installed in the root folder."},
        // An empty folder is no folder at all: it gets its place under the program folder.
        {"all four empty", "[ExternalProgram]\nTinkerBase=\nTinkerPrm=\nGamessBase=\nMsmsBase=\n", ""},
        {"all four in roots", "[ExternalProgram]\nTinkerBase=C:\\\nTinkerPrm=/\nGamessBase=D:\\\nMsmsBase=/\n",
         "************************ WARNING ************************\r\n"
         "Tinker executable should not be installed in the root folder.\r\n"
         "Tinker parameter should not be installed in the root folder.\r\n"
         "PC GAMESS executable should not be installed in the root folder.\r\n"
         "MSMS executable should not be installed in the root folder."},
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Vexel.ini", c.file);
        ScriptedPrompts p;
        // Fresh settings and prompts for each case, so that neither a root folder nor a message
        // from the case before can count here.
        s = Settings{};
        LoadPreferences(s, menu, Files(), dir, p);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(p.Messages().empty());
        } else {
            // One message carries the lines for all the folders concerned, so even four root
            // folders interrupt the user once.
            EXPECT_EQ(p.Messages(), std::vector<std::string>{c.message});
        }
    }
    EXPECT_EQ(s.TinkerBase, "C:\\");  // warned about, not changed
}

class AuxiliaryFiles : public PreferencesWorld {};

TEST_F(AuxiliaryFiles, WithoutThemTheDefaultsComeFromTheProgramFolders) {
    Load();
    EXPECT_DOUBLE_EQ(s.vdw_C, 1.7);
    EXPECT_DOUBLE_EQ(s.vdw_X, 2);
    EXPECT_EQ(s.CurrDirPDB, dir + "PDB");
    EXPECT_EQ(s.CurrDirGaussian, dir + "gaussian");
    // The scratch, NBOPAA and NEDAPAA folders have no place of their own and start in the Gaussian
    // folder, while Gamess starts in firefly.
    EXPECT_EQ(s.CurrDirGaussianScr, dir + "gaussian");
    EXPECT_EQ(s.CurrDirNBOPAA, dir + "gaussian");
    EXPECT_EQ(s.CurrDirNEDAPAA, dir + "gaussian");
    EXPECT_EQ(s.CurrDirGamess, dir + "firefly");
    EXPECT_EQ(s.NboNedaRoute, "");
    EXPECT_EQ(s.NboNedaFireflyLine[15], "");
}

TEST_F(AuxiliaryFiles, LastFoldersFollowTheLoadedProgramFolders) {
    // The last folders are worked out after the main file is read, so they follow /opt/g16 and not
    // the built-in folder. A key in CurrDir.ini still goes before that, as Gamess shows.
    Write("Vexel.ini", "[ExternalProgram]\nGaussianBase=/opt/g16\nGamessBase=/opt/gamess\n");
    Write("CurrDir.ini", "[CurrDir]\nGamess=/home/u/gms\n");
    Load();
    EXPECT_EQ(s.CurrDirGaussian, "/opt/g16");
    EXPECT_EQ(s.CurrDirNEDAPAA, "/opt/g16");
    EXPECT_EQ(s.CurrDirGamess, "/home/u/gms");
    EXPECT_EQ(s.CurrDirPDB, dir + "PDB");
}

TEST_F(AuxiliaryFiles, ReadsRadiiFoldersAndKeywordLines) {
    Write("VdwRadii.ini", "[Radii]\nvdw_C=1.8\nvdw_H=bad\nvdw_Fe=2.0\n");
    Write("CurrDir.ini", "[CurrDir]\nPDB=\nGaussian=/data/g\n");
    Write("NBONEDA.ini",
          "[Gaussian]\nRoute=# B3LYP/6-31G(d) Pop=NBORead\nNBO=$NBO BNDIDX $END\n"
          "[Firefly]\nLine1= $CONTRL RUNTYP=EDA $END\nLine15=last\nLine16=ignored\n"
          "[Additional]\nLine3=third\n");
    Load();
    EXPECT_DOUBLE_EQ(s.vdw_C, 1.8);
    EXPECT_DOUBLE_EQ(s.vdw_H, 1.2);
    // A key that is present but empty gives an empty folder. Only a missing key falls back to the
    // program's folder.
    EXPECT_EQ(s.CurrDirPDB, "");
    EXPECT_EQ(s.CurrDirGaussian, "/data/g");
    EXPECT_EQ(s.NboNedaRoute, "# B3LYP/6-31G(d) Pop=NBORead");
    EXPECT_EQ(s.NboNedaNBO, "$NBO BNDIDX $END");
    // The blank after the equals sign is dropped, so a keyword line cannot keep its leading blank
    // through this file. The index is the number in the key name, with 15 as the last Firefly
    // line.
    EXPECT_EQ(s.NboNedaFireflyLine[1], "$CONTRL RUNTYP=EDA $END");
    EXPECT_EQ(s.NboNedaFireflyLine[15], "last");
    EXPECT_EQ(s.NboNedaAdditionalLine[3], "third");
}

}  // namespace
}  // namespace vexel
