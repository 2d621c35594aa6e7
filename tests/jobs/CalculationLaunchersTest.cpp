/*
 * Checks the values that input windows for Gaussian, ONIOM layers, UTChem, MOPAC and NEDA probe
 * atom analysis start with, without opening a window. Each test fills a molecule, settings and,
 * where needed, a launch state, passes them to a preset function and compares the returned struct
 * field by field. Most tests share one small water molecule; an empty Molecule stands for no model
 * loaded. The last test checks the table that lists the launchers themselves.
 */
#include "jobs/CalculationLaunchers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/jobs/Mm3Molecules.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// Bonds number the atoms from 1, so {1, 2} and {1, 3} tie the oxygen to each hydrogen. ModelLoaded
// is set by hand because nothing is read from disk; the file name is only text for titles and base
// names.
Molecule Water(const std::string& file) {
    Molecule mol;
    test::SetMolecule(mol, {{"O", 0, 0, 0.119}, {"H", 0, 0.763, -0.477}, {"H", 0, -0.763, -0.477}}, {{1, 2}, {1, 3}});
    mol.CurrentFileName = file;
    mol.ModelLoaded = true;
    return mol;
}

TEST(CalculationLaunchers, TitleAndBaseNameOfTheCurrentFile) {
    EXPECT_EQ(LauncherBaseName("/home/me/jobs/water.pdb"), "water");
    EXPECT_EQ(LauncherBaseName("water.pdb"), "water");
    EXPECT_EQ(LauncherBaseName(""), "");
    // 1 + 36 + 4 = 41 characters, one more than the title keeps: the first is dropped and the last
    // 40 stay. The same text at exactly 40 characters comes back unchanged.
    const std::string long41 = "/" + std::string(36, 'd') + ".pdb";
    ASSERT_EQ(long41.size(), 41u);
    EXPECT_EQ(LauncherTitleText(long41), long41.substr(1));
    EXPECT_EQ(LauncherTitleText(long41.substr(1)), long41.substr(1));
}

TEST(CalculationLaunchers, GaussianWindowPresets) {
    Settings s;
    s.Mem = "2GB";
    s.Nproc = "4";
    GaussianLaunchState st;
    st.ChargeItems = {"-2", "-1", "0", "1", "2"};
    st.MultiplicityItems = {"1", "2", "3"};
    // The first fields are input; chk, memo2, combo1 and execute are the expected results, execute
    // being the state of Button3. Only the Mac case sets mac.
    struct Case {
        const char* name;
        std::string file;
        int atoms;
        std::string route;
        std::string charge;
        bool linux;
        std::string chk, memo2;
        ComboPreset combo1;
        bool execute;
        bool mac = false;
    };
    // An empty route and one of spaces both give the default route, and an empty file name gives
    // ChkFile. In the charge list "0" sits at index 2 and "1" at index 3; "-13" is not listed, so
    // the index is -1 while the text is kept.
    const std::vector<Case> cases = {
        {"a blank route", "/any/where/water.pdb", 3, " ", "0", false, "%Chk=water", "#T RHF/6-31G(d) Opt Test", {2, "0"}, true},
        {"own route", "water.pdb", 3, "#P B3LYP/6-31G(d) Opt", "1", false, "%Chk=water", "#P B3LYP/6-31G(d) Opt", {3, "1"},
         true},
        {"no file name", "", 3, "", "-13", false, "%Chk=ChkFile", "#T RHF/6-31G(d) Opt Test", {-1, "-13"}, true},
        // The Linux mode runs here; the Mac mode's Wine form does not.
        {"Linux mode", "/w/water.pdb", 3, "# HF", "0", true, "%Chk=water", "# HF", {2, "0"}, true},
        {"Mac mode", "/w/water.pdb", 3, "# HF", "0", true, "%Chk=water", "# HF", {2, "0"}, false, true},
    };
    // s and st are shared by the cases, so each pass must set every field that varies.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.CustomRoute1 = c.route;
        s.Linux = c.linux;
        s.WineskinApp = c.mac;
        st.GaussCharge1 = c.charge;
        const GaussianInputPresets p = Gaussian1Presets(Water(c.file), s, st);
        EXPECT_EQ(p.Memo1, (TStringList{c.chk, "%Mem=2GB", "%NProcShared=4"}));
        EXPECT_EQ(p.Memo2, TStringList{c.memo2});
        EXPECT_EQ(p.Memo3, TStringList{"*** " + c.file + " ***"});
        EXPECT_EQ(p.ComboBox1, c.combo1);
        EXPECT_EQ(p.ComboBox2, (ComboPreset{0, "1"}));
        EXPECT_TRUE(p.Button1Enabled);
        EXPECT_EQ(p.Button3Enabled, c.execute);
        EXPECT_TRUE(p.GeometryButtonsEnabled);
        EXPECT_FALSE(p.Button4Enabled);  // no server set
        EXPECT_EQ(p.Label28, "-----");
    }
    // Without a model: the save and geometry buttons stay disabled and the memos empty.
    st.SshServer = "hpc.example.org";
    st.SshUserName = "me";
    st.HasProductGeometry = true;
    // The server name and the product geometry come from st, so they take effect even with no
    // molecule.
    const GaussianInputPresets none = Gaussian1Presets(Molecule{}, s, st);
    EXPECT_TRUE(none.Memo1.Empty());
    EXPECT_FALSE(none.Button1Enabled);
    EXPECT_FALSE(none.Button3Enabled);
    EXPECT_FALSE(none.GeometryButtonsEnabled);
    EXPECT_TRUE(none.Button4Enabled);
    EXPECT_EQ(none.Label14, "hpc.example.org");
    EXPECT_EQ(none.Label29, "OK");
    EXPECT_TRUE(none.Button13Visible);
}

class GaussianBatchScript : public test::InOwnFolder {};

// Only a plain file name of the program folder is read as the batch job script.
TEST_F(GaussianBatchScript, IsReadFromTheProgramFolderOnly) {
    // The trailing slash matters, since the file name is appended to dir directly.
    const std::string dir = test::TempDir() + "/home/";
    std::filesystem::create_directories(dir);
    test::WriteTempFile(dir + "pbs.sh", "#!/bin/bash\n#PBS -l nodes=1\n");
    // This file really exists one level above the program folder, so "../outside.sh" is refused
    // for its form and not because nothing is there.
    test::WriteTempFile(test::TempDir() + "/outside.sh", "secret\n");
    GaussianLaunchState st;
    st.ProgramDir = dir;
    for (const char* name : {"pbs.sh", "../outside.sh", "missing.sh", ""}) {
        SCOPED_TRACE(name);
        st.BatchJobScript = name;
        const GaussianInputPresets p = Gaussian1Presets(Molecule{}, Settings{}, st);
        const bool read = std::string(name) == "pbs.sh";
        EXPECT_EQ(p.BatchScriptLoaded, read);
        EXPECT_EQ(p.Label10, read ? "pbs.sh" : "");
        EXPECT_EQ(p.Form125Memo1, read ? (TStringList{"#!/bin/bash", "#PBS -l nodes=1"}) : TStringList{});
    }
}

TEST(CalculationLaunchers, OniomLayersPresets) {
    Molecule mol = Water("w.pdb");
    mol.ONIOMLayer = {"H", "L", "M"};
    OniomLaunchState st;
    // Every combo gets the same items, so an item's index equals its value; "-3" is not among them
    // and gives index -1 with its text kept.
    for (auto& items : st.Items) items = {"0", "1", "2"};
    st.C_Model = "-3";
    const OniomLayersPresets two = ONIOMLayers1Presets(mol, st);
    EXPECT_EQ(two.Combo[0], (ComboPreset{0, "0"}));
    EXPECT_EQ(two.Combo[2], (ComboPreset{-1, "-3"}));
    EXPECT_EQ(two.Combo[3], (ComboPreset{1, "1"}));
    EXPECT_FALSE(two.CheckBox1Checked);
    EXPECT_FALSE(two.IntermediateControlsEnabled);
    EXPECT_EQ(two.tmpONIOMLayer, (std::vector<std::string>{"H", "L", "M"}));
    st.IsONIOM3Layer = true;
    const OniomLayersPresets three = ONIOMLayers1Presets(mol, st);
    EXPECT_TRUE(three.CheckBox1Checked);
    EXPECT_TRUE(three.IntermediateControlsEnabled);
    EXPECT_TRUE(three.RadioButton2Enabled);
}

TEST(CalculationLaunchers, UTChemAndMopacPresets) {
    Settings s;
    s.MOPACExeName = "MOPAC2016.exe";
    const Molecule mol = Water("/data/water.pdb");
    const UTChemInputPresets u = UTChem1Presets(mol, s);
    EXPECT_EQ(u.Edit1, "*** /data/water.pdb");
    EXPECT_EQ(u.Edit2, "/work/utchem");
    EXPECT_EQ(u.Edit3, "1");

    const MopacInputPresets m = MOPACPresets(mol, s);
    // The caption takes the executable's name without its .exe ending.
    EXPECT_EQ(m.Caption, "MOPAC2016 Input Options");
    EXPECT_EQ(m.Edit1, s.MOPAC_Custom1);
    EXPECT_EQ(m.Edit2, "--- /data/water.pdb ---");
    EXPECT_EQ(m.Edit3, "MOPAC input generated by Vexel 27.6.1.64");
    EXPECT_EQ(m.Edit4, "water");
    // One heading row and three atoms; row 2 is therefore atom 2, the first hydrogen. Coordinates
    // are padded to ten characters with five decimals, each followed by a "1" cell.
    ASSERT_EQ(m.StringGrid1.size(), 4u);
    EXPECT_EQ(m.StringGrid1[0], (std::array<std::string, 8>{"", "", "       X", "", "       Y", "", "       Z", ""}));
    EXPECT_EQ(m.StringGrid1[2], (std::array<std::string, 8>{"2", "H", "   0.00000", "1", "   0.76300", "1", "  -0.47700", "1"}));
    EXPECT_EQ(m.tmpZ, (std::vector<std::string>{"   0.11900", "  -0.47700", "  -0.47700"}));
    EXPECT_TRUE(m.ShowAtomNumber);
    // With no atoms only the heading row remains.
    EXPECT_EQ(MOPACPresets(Molecule{}, s).StringGrid1.size(), 1u);
}

TEST(CalculationLaunchers, FireflyProbeAtomAnalysisNeedsAnMsmsSurface) {
    Settings s;
    s.NboNedaFireflyLine[1] = " $contrl runtyp=eda $end";
    s.NboNedaFireflyLine[7] = " $neda $end";
    s.NboNedaAdditionalLine[3] = " $system mwords=10 $end";
    struct Case {
        int vertices;
        size_t normals;
        bool opens;
    };
    // Both counts must be non-zero, and 5 normals for 12 vertices are too few; only 12 with 12
    // opens the window.
    for (const Case& c : std::vector<Case>{{0, 0, false}, {12, 0, false}, {0, 12, false}, {12, 5, false}, {12, 12, true}}) {
        SCOPED_TRACE(c.vertices * 100 + static_cast<int>(c.normals));
        // New prompts for each case keep an earlier refusal's message out of the next comparison.
        ScriptedPrompts prompts;
        const std::optional<NedaPaaPresets> p = NEDAPAA1Presets(s, c.vertices, c.normals, prompts);
        EXPECT_EQ(p.has_value(), c.opens);
        EXPECT_EQ(prompts.Messages(), c.opens ? std::vector<std::string>{} : std::vector<std::string>{kNedaPaaNeedsSurface});
        // A refused launch returns an empty optional, which must not be dereferenced below.
        if (!p) continue;
        EXPECT_FALSE(p->IsGaussian_NBO);
        EXPECT_EQ(p->Edit3, "*** NEDA / Probe Atom Analysis (Type 1) at point #");
        EXPECT_EQ(p->Memo2, (TStringList{" $contrl runtyp=eda $end", " $neda $end"}));
        EXPECT_EQ(p->Memo1, TStringList{" $system mwords=10 $end"});
        EXPECT_FALSE(p->GaussianGroupShown);
        EXPECT_TRUE(p->FireflyGroupShown);
    }
}

TEST(CalculationLaunchers, EveryLauncherNamesItsWindowAndWhetherItLocksItsItem) {
    const std::vector<CalculationLauncher>& all = CalculationLaunchers();
    ASSERT_EQ(all.size(), 10u);
    EXPECT_STREQ(all[0].Caption, "Gaussian Input");
    // Building a std::string compares the item's text rather than a pointer. ONIOMLayers1 is the
    // one launcher that leaves its menu item enabled.
    for (const CalculationLauncher& l : all) EXPECT_EQ(l.DisablesItem, std::string(l.MenuItem) != "ONIOMLayers1") << l.MenuItem;
}

}  // namespace
}  // namespace vexel
