/*
 * Saves preferences into an INI file and checks what lands there, through the raw bytes on disk
 * for order, comments and line ends, and through ReadString for single values. Tests on an
 * existing file write its bytes first, load them, change a field of s and then save, because a
 * load replaces s with fresh settings. A save merges into what the file already holds instead of
 * rewriting it. Its result tells whether the file was written, while a single refused value leaves
 * the result true and shows up in the log.
 */
#include "settings/PreferencesWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileIO.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "settings/PreferenceKeys.h"
#include "tests/settings/PreferencesWorld.h"

namespace vexel {
namespace {

using test::PreferencesWorld;

class SavingPreferences : public PreferencesWorld {
protected:
    // Reads the bytes from disk and not through settingsIni, since comments, blank lines, line
    // ends and the spelling of section names cannot be seen through ReadString.
    std::string FileText() { return ReadFileBytes(dir + "Vexel.ini"); }
    // The split drops the line ends but keeps blank lines as empty entries, which the order test
    // relies on to see the gaps between sections.
    std::vector<std::string> FileLines() {
        TStringList l;
        l.SetText(FileText());
        return l.Lines();
    }
};

// No file is written beforehand, so the order comes from the writer alone. A key added to the
// writer has to be added here at the same place.
TEST_F(SavingPreferences, AFreshFileHasTheSectionsAndKeysInTheWritersOrder) {
    ASSERT_TRUE(SavePreferences(Settings{}, *settingsIni, log));
    std::vector<std::string> expected;
    // Puts an empty line before a section unless it is the first, so the file neither starts nor
    // ends with a blank one: "MousePickSize", "", "[AppControl]", "Linux".
    auto section = [&](const std::string& name, const std::vector<std::string>& keys) {
        if (!expected.empty()) expected.emplace_back();
        expected.push_back("[" + name + "]");
        for (const auto& k : keys) expected.push_back(k);
    };
    // A colour is stored as four keys with the index as part of the name, so "Bond_Color" stands
    // for Bond_Color[0] to Bond_Color[3].
    auto color = [](const std::string& name) {
        return std::vector<std::string>{name + "[0]", name + "[1]", name + "[2]", name + "[3]"};
    };
    // Flattens groups of keys in the order given, because colours and single keys alternate within
    // a section. BondProperties becomes 4 + 4 + 4 + 2 = 14 keys.
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    section("OpenGL", {"L0x", "L0y", "L0z", "L0w", "L1x", "L1y", "L1z", "L1w", "L2x", "L2y", "L2z",
                       "L2w", "L3x", "L3y", "L3z", "L3w", "L4x", "L4y", "L4z", "L4w", "SHININESS", "L0SR",
                       "L0SG", "L0SB", "L0SA", "L0AR", "L0AG", "L0AB", "L0AA", "L0DR", "L0DG", "L0DB", "L0DA",
                       "L0CA", "L1CA", "L2CA", "L3CA", "L4CA", "MousePickSize"});
    section("AppControl", {"Linux"});
    section("BondProperties", join({color("Bond_Color"), {"BondRadius", "BondCriterion", "BondLimit", "HX_Max"},
                                    color("H_Bond_Color"), {"H_BondCriterion", "H_BondAngleCriterion"}}));
    section("BackgroundColor", {"BG_Red", "BG_Green", "BG_Blue"});
    section("ArrowProperties", join({color("Arrow_Color"), {"Arrow_Rad"}, color("ArrowHead_Color"),
                                     {"ArrowHead_Rad", "ArrowHead_Len"}}));
    section("GraphicsQuality", {"HdivBS", "VdivBS", "HdivCPK", "VdivCPK"});
    section("SpinningRate", {"SpinRate"});
    section("DotSurfaceProperties", join({color("Dot_Color"), {"Dot_Ball"}}));
    section("IsoSurfaceProperties", join({color("ElDensColor"), color("P_ElPotColor"), color("N_ElPotColor")}));
    section("MOProperties", join({color("PPhase_Color"), color("NPhase_Color"), {"MODotSize"}}));
    section("ExternalProgram",
            {"TinkerBase", "TinkerPrm", "GamessBase", "MsmsBase", "WinGamessBase", "GaussianBase", "MOPACBase",
             "TinkerExeName", "TinkerPrmName", "GamessExeName", "MsmsExeName", "WinGamessExeName",
             "GaussianExeName", "MOPACExeName", "usePCGAMESS", "onlySymUnique"});
    section("GamessOptions",
            {"icharg", "mult",   "scftyp", "runtyp", "maxit",  "timlim",    "memory",   "opttol", "nstep",  "method",
             "hess",   "gbasis", "dftb",   "ngauss", "exetyp", "damp",      "shift",    "rstrct", "dirscf", "local",
             "guess",  "irest",  "mesh",   "pace",   "saddle", "forwrd",    "npoint",   "stride", "dfttyp", "ieden",
             "iepot",  "homominus", "lumoplus", "ndfunc", "npfunc", "nffunc", "diffsp", "diffs"});
    section("Miscellaneous", {"MolekelBase", "MolekelExeName"});
    section("PositionAndSize", {"MFTop", "MFLeft", "MFWidth", "MFHeight", "F2Top", "F2Left"});
    section("LabelColor", {"LB_Red", "LB_Green", "LB_Blue"});
    section("Tetrahedron", {"TH_red", "TH_green", "TH_blue", "TH_al", "TH_lw"});

    std::vector<std::string> written;
    // Keeps the part before the first '='. On a header or a blank line find gives npos, and substr
    // then returns the whole line, so these pass through unchanged.
    for (const std::string& line : FileLines()) written.push_back(line.substr(0, line.find('=')));
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SavingPreferences, WritesValuesInTheirFileForms) {
    Settings s;
    // A float near 0.9 is really 0.89999997615814..., and the file shows it with 15 significant
    // digits, hence 0.899999976158142. The value 0.75 is exact in binary and stays short.
    s.Bond_Color[0] = 0.9f;
    s.Arrow_Color[0] = 0.57f;
    s.NPhase_Color[1] = 0.75f;
    s.SHININESS = -5;
    s.Linux = false;
    s.SpinRate = 1.5;
    ASSERT_TRUE(SavePreferences(s, *settingsIni, log));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"BondProperties|Bond_Color[0]", "0.899999976158142"},
        {"ArrowProperties|Arrow_Color[0]", "0.569999992847443"},
        {"MOProperties|NPhase_Color[1]", "0.75"},
        {"OpenGL|SHININESS", "-5"},
        {"OpenGL|L0z", "10"},
        {"AppControl|Linux", "0"},
        {"SpinningRate|SpinRate", "1.5"},
        {"BondProperties|BondRadius", "0.17"},
        {"ExternalProgram|usePCGAMESS", "1"},
        {"ExternalProgram|GamessExeName", "firefly"},
    };
    for (const auto& [where, text] : cases) {
        SCOPED_TRACE(where);
        // The bar separates section from key because keys hold brackets themselves.
        // "BondProperties|Bond_Color[0]" is cut at index 14.
        const size_t bar = where.find('|');
        // The fallback "<missing>" tells an absent key from one that is present with an empty
        // value.
        EXPECT_EQ(settingsIni->ReadString(where.substr(0, bar), where.substr(bar + 1), "<missing>"), text);
    }
}

TEST_F(SavingPreferences, PassThroughKeysKeepTheFileTextAndMissingOnesGetTheValueInEffect) {
    // Covers the forms a present key can take: plain text, a number in hex, a word where a switch
    // is expected, and nothing at all after the '='.
    Write("Vexel.ini",
          "[ExternalProgram]\nGamessBase=/opt/firefly\nusePCGAMESS=0x0\nonlySymUnique=maybe\n"
          "[GamessOptions]\nngauss=\nscftyp=UHF\n");
    // Has to come before the changes to s, which it would wipe. It also fills the folders the file
    // does not name, such as TinkerBase.
    Load();
    s.gbasis = "STO";          // changed by the options window, not yet in the file
    s.GamessBase = "/changed";  // in the file: the file's text wins
    s.onlySymUnique = true;
    ASSERT_TRUE(SavePreferences(s, *settingsIni, log));
    // The two switches do not keep their text: 0x0 comes back as 0 and "maybe" as 1, which agrees
    // with the value set above. TinkerBase and WinGamessExeName are not in the file and so get
    // what the load put into s.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"GamessBase", "/opt/firefly"}, {"usePCGAMESS", "0"}, {"onlySymUnique", "1"},
        {"TinkerBase", dir + "tinker"}, {"WinGamessExeName", "gamess.00.x"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(settingsIni->ReadString("ExternalProgram", key, "<missing>"), text);
    }
    // An empty value counts as present, so it is kept and not replaced by the value in effect.
    EXPECT_EQ(settingsIni->ReadString("GamessOptions", "ngauss", "<missing>"), "");
    EXPECT_EQ(settingsIni->ReadString("GamessOptions", "scftyp", "<missing>"), "UHF");
    EXPECT_EQ(settingsIni->ReadString("GamessOptions", "gbasis", "<missing>"), "STO");
    EXPECT_EQ(settingsIni->ReadString("GamessOptions", "dfttyp", "<missing>"), "B3LYP");
    EXPECT_EQ(settingsIni->ReadString("Miscellaneous", "MolekelBase", "<missing>"), dir + "molekel");
}

TEST_F(SavingPreferences, LoadSaveLoadChangesNothing) {
    // EyeZdiff and LB_Font are not among the keys of a fresh file, so the save has to leave their
    // lines in place for the second load to find them.
    Write("Vexel.ini",
          "[OpenGL]\nL0x=1.5\nL0DR=0.3\n[AppControl]\nLinux=0\nEyeZdiff=12.5\nLB_Font=Courier\n"
          "[BondProperties]\nBond_Color[0]=0.33\nBondRadius=0.2\n[ExternalProgram]\nTinkerBase=/opt/tinker\n"
          "[GamessOptions]\ngbasis=N21\n[PositionAndSize]\nMFTop=5\nF2Left=-7\n[Tetrahedron]\nTH_al=0.35\n");
    Load();
    // Copied now because the second load overwrites s.
    const Settings first = s;
    ASSERT_TRUE(SavePreferences(s, *settingsIni, log));
    const std::string once = FileText();
    Load();
    // Going key by key lets the trace name the section and key that drifted.
    for (const PreferenceKey& k : PreferenceKeys()) {
        SCOPED_TRACE(std::string(k.Section) + " " + std::string(k.Key));
        EXPECT_TRUE(SamePreferenceValue(s, first, k));
    }
    ASSERT_TRUE(SavePreferences(s, *settingsIni, log));
    // Comparing bytes catches a text that changes although its value does not. Fifteen digits read
    // back to the same float, so a second pass has nothing to alter.
    EXPECT_EQ(FileText(), once);
}

TEST_F(SavingPreferences, AHandEditedFileLosesNothingButTheChangedValues) {
    // Gathers what a rewrite could lose: both comment signs, an unknown section and an unknown
    // key, names in other case, blanks around '=', a value starting with '#', and a section with
    // no blank line before it.
    const std::string original =
        "; my preferences, edited by hand\r\n"
        "[MyNotes]\r\n"
        "remember=the GAMESS folder moved\r\n"
        "\r\n"
        "[appcontrol]\r\n"
        "# keep the box quiet\r\n"
        "ExceptionMessage=off\r\n"
        "linux=1\r\n"
        "NotAKeyOfTheProgram=42\r\n"
        "\r\n"
        "[BondProperties]\r\n"
        "BondRadius = 0.2\r\n"
        "bond_color[1]=0.5\r\n"
        "\r\n"
        "[spinningrate]\r\n"
        "spinRate=0.7\r\n"
        "\r\n"
        "[Gaussian]\r\n"
        "CustomRoute31=# an extra route\r\n"
        "[ExternalProgram]\r\n"
        "GamessBase=/home/me/firefly\r\n"
        "DFTBpath1=/data/dftb\r\n";
    Write("Vexel.ini", original);
    Load();
    s.BondRadius = 0.25;  // the one value the user changes in the program
    ASSERT_TRUE(SavePreferences(s, *settingsIni, log));

    const std::string text = FileText();
    EXPECT_NE(text.find("\r\n"), std::string::npos) << "line ends kept";
    // Each text is searched together with its line end, so a line that got something appended
    // would fail as well.
    for (const char* kept : {"; my preferences, edited by hand", "[MyNotes]", "remember=the GAMESS folder moved",
                             "[appcontrol]", "# keep the box quiet", "ExceptionMessage=off",
                             "NotAKeyOfTheProgram=42", "CustomRoute31=# an extra route",
                             "GamessBase=/home/me/firefly", "DFTBpath1=/data/dftb", "[spinningrate]"}) {
        SCOPED_TRACE(kept);
        EXPECT_NE(text.find(std::string(kept) + "\r\n"), std::string::npos);
    }
    // This search minds the case, so the user's "[appcontrol]" does not match and a hit could only
    // be a section the save had added.
    EXPECT_EQ(text.find("[AppControl]"), std::string::npos) << "no second section for a key in other case";
    EXPECT_EQ(text.find("[SpinningRate]"), std::string::npos);
    EXPECT_EQ(settingsIni->ReadString("BondProperties", "BondRadius", ""), "0.25");
    EXPECT_EQ(settingsIni->ReadString("SpinningRate", "spinRate", ""), "0.7");

    // Taken after the edit, so the reload below must bring back 0.25 for BondRadius and not the
    // 0.2 of the original file.
    const Settings before = s;
    Load();
    for (const PreferenceKey& k : PreferenceKeys()) {
        SCOPED_TRACE(std::string(k.Section) + " " + std::string(k.Key));
        EXPECT_TRUE(SamePreferenceValue(s, before, k));
    }
    EXPECT_EQ(s.ExceptionMessage, "off");
    // The file spells this key "bond_color[1]", so the value arrives only if keys are matched
    // without regard to case.
    EXPECT_FLOAT_EQ(s.Bond_Color[1], 0.5f);
}

TEST_F(SavingPreferences, AFailedSaveLeavesTheFileAsItWasAndIsLogged) {
    const std::string original = "[AppControl]\nLinux=0\n; note\n";
    Write("Vexel.ini", original);
    // A folder where the staged copy would go makes the save fail part-way.
    std::filesystem::create_directory(dir + "Vexel.ini.saving");
    // The inner folder keeps the blocking one from being empty, so it cannot be removed by a plain
    // delete or replaced by a rename.
    std::filesystem::create_directory(dir + "Vexel.ini.saving/inside");
    EXPECT_FALSE(SavePreferences(Settings{}, *settingsIni, log));
    // The save breaks off at the staged copy, before the real file is replaced, so the old bytes
    // must still be there.
    EXPECT_EQ(FileText(), original);
    ASSERT_EQ(log.Entries().size(), 1u);
    // A rfind from position 0 that gives 0 means "starts with". Only the start is compared because
    // the reason after it may differ between systems.
    EXPECT_EQ(log.Entries()[0].rfind("### Save Current Preferences to Vexel.ini failed: ", 0), 0u) << log.Entries()[0];
}

TEST_F(SavingPreferences, AValueWithALineBreakIsRefusedAndTheRestIsSaved) {
    Settings s;
    // Written as it stands, this value would end its own line after "c:\m" and the rest would be
    // read back as an [AppControl] section that sets ExceptionMessage.
    s.MolekelBase = "c:\\m\r\n[AppControl]\r\nExceptionMessage=OFF";
    ASSERT_TRUE(SavePreferences(s, *settingsIni, log));
    // The key is left out entirely, neither cut at the break nor written empty, and the next key
    // of the same section is still saved.
    EXPECT_FALSE(settingsIni->ValueExists("Miscellaneous", "MolekelBase"));
    EXPECT_TRUE(settingsIni->ValueExists("Miscellaneous", "MolekelExeName"));
    EXPECT_FALSE(settingsIni->ValueExists("AppControl", "ExceptionMessage"));
    // Searches the raw text too, since a leftover piece of the value could sit where a lookup by
    // key would not find it.
    EXPECT_EQ(FileText().find("OFF"), std::string::npos);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0], "### [Miscellaneous] MolekelBase was not written: its value holds a line break.");
}

}  // namespace
}  // namespace vexel
