// The FMO 5.3, 5.4 and 5.5 panels from one panel model and one engine: the version rows, the
// controls and initial states of each, and the fragmentation rules that differ between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoCommands.h"
#include "fmo/FmoVersion.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/FragmentationEngine.h"
#include "fmo/PeptideCut.h"
#include "model/PdbLoader.h"
#include "platform/Text.h"
#include "tests/fmo/FmoReferenceInput.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/PeptideChain.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace version_rows {

// The rows are handed out by reference and the tests compare their addresses, so a generation must
// keep giving the same row object, not a copy.
const FmoVersionTraits& V54() { return FmoVersionRow(FmoGeneration::Fmo54); }
const FmoVersionTraits& V55() { return FmoVersionRow(FmoGeneration::Fmo55); }
const FmoVersionTraits& V53() { return FmoVersionRow(FmoGeneration::Fmo53); }
const FmoVersionTraits& V41() { return FmoVersionRow(FmoGeneration::Fmo41); }

// One engine serves the panels a test opens one after another, so what differs between two passes
// of a loop comes from the version row, or from FMO state the previous pass left behind.
class FmoVersionTest : public FmoWorld {
protected:
    FmoFragmentationEngine engine;
    FmoWindows windows;

    FmoPanel& PanelOf(const FmoVersionTraits& v) { return VersionPanel(v, engine); }
    void Model(const Chain& ch) { BondedAtoms(ch.symbols, ch.bonds); }
    // Compares whole lines, so the runs of spaces inside an expected line count too.
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST(FmoVersionRows, TheSettingChoosesTheRowOnce) {
    // The setting is matched as exact text, neither trimmed nor read as a number: "5.40" and "
    // 5.4" do not find the 5.4 row. What matches no row, the empty setting included, gets the 5.5
    // row.
    const struct {
        const char* setting;
        const FmoVersionTraits* row;
    } cases[] = {{"5.4", &V54()}, {"5.5", &V55()}, {"6.0", &V55()}, {"", &V55()},
                 {" 5.4", &V55()}, {"5.40", &V55()}, {"4.1", &V41()}, {"5.3", &V53()},
                 {"5.30", &V55()}, {"5.3 ", &V55()}};
    for (const auto& c : cases) EXPECT_EQ(FmoVersionForSetting(c.setting), c.row) << "[" << c.setting << "]";
    EXPECT_STREQ(V54().Caption, "FMO 5.4 (Gamess)  Control Panel ");
    EXPECT_STREQ(V55().Caption, "FMO 5.5 (Gamess) Control Panel");
    EXPECT_EQ(V55().OptionsLeft, FmoPanel::kOptionsLeft);
    EXPECT_NEAR(V54().OptionsLeft, 400, 10);
    EXPECT_EQ(V54().Color, 0x000080);
    EXPECT_EQ(V54().FontColor, 0xFFFFFF);
}

TEST_F(FmoVersionTest, EachPanelHasItsOwnControls) {
    const std::vector<std::string> lacking = {"ComboBox37", "ComboBox38", "ComboBox39", "ComboBox40", "ComboBox41",
                                              "ComboBox42", "ComboBox43", "ComboBox44", "Edit13",     "Edit18",
                                              "Edit23",     "CheckBox23", "CheckBox24", "CheckBox25", "CheckBox26",
                                              "CheckBox27", "CheckBox28", "CheckBox29", "CheckBox30"};
    for (const FmoVersionTraits* v : {&V54(), &V55()}) {
        FmoPanel& p = PanelOf(*v);
        EXPECT_EQ(p.Caption, v->Caption);
        EXPECT_EQ(&p.Version, v);
        // Tests both directions at once: a listed control must exist on 5.5 and must be missing on
        // 5.4. Rules shared by both panels therefore cannot name one of these without a check.
        for (const std::string& name : lacking) EXPECT_EQ(p.Controls.Has(name), v == &V55()) << v->Version << " " << name;
        for (const char* shared : {"Button7", "ComboBox19", "CheckBox7", "CheckBox21", "ComboBox36", "Edit12"})
            EXPECT_TRUE(p.Controls.Has(shared)) << shared;
    }
}

TEST_F(FmoVersionTest, InitialStatesFollowTheRow) {
    struct Case {
        const char* control;
        std::string text54, text55;
        int index54, index55;
        size_t items54, items55;
    };
    // Text and index are held apart because they can disagree: on 5.5 ComboBox18 shows "None" with
    // index -1, so no item is selected although a text is shown. ComboBox2 does the same with
    // "C-PCM" on 5.4.
    const Case cases[] = {
        {"ComboBox15", "None", "None", 0, 0, 7, 8},            // DFT: "M11" last in 5.4, "CAMB3LYP" in 5.5
        {"ComboBox18", "None", "None", 0, -1, 5, 5},           // Dispersion + CP
        {"ComboBox22", "None", "None", 0, -1, 3, 4},           // Excitation Method
        {"ComboBox36", "Local", "Partial", 0, 1, 2, 2},        // Screening
        {"ComboBox31", "NVE", "NVT", 0, 1, 2, 2},              // MD Type
        {"ComboBox2", "C-PCM", "C-PCM", -1, 0, 3, 3},          // TYPE
        {"ComboBox34", "None", "None", 0, 0, 3, 4},            // DFTB
    };
    for (const FmoVersionTraits* v : {&V54(), &V55()}) {
        const bool is54 = v == &V54();
        const ControlModel& m = PanelOf(*v).Controls;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v->Version) + " " + c.control);
            EXPECT_EQ(m.Text(c.control), is54 ? c.text54 : c.text55);
            EXPECT_EQ(m.ItemIndex(c.control), is54 ? c.index54 : c.index55);
            EXPECT_EQ(m[c.control].Items.size(), is54 ? c.items54 : c.items55);
        }
        // The item counts above would not notice a changed order or a swapped entry, so the last
        // DFT item and the full dispersion and DFTB lists are compared as well.
        EXPECT_EQ(m["ComboBox15"].Items.back(), is54 ? "M11" : "CAMB3LYP");
        EXPECT_EQ(m["ComboBox18"].Items, is54 ? kFmoDispersionAbInitio : kFmoDispersion);
        const std::vector<std::string> dftb54 = {"None", "3OB-3-1", "MATSCI03"},
                                       dftb55 = {"None", "3OB-3-1", "MATSCI03", "OB2W0PT3"};
        EXPECT_EQ(m["ComboBox34"].Items, is54 ? dftb54 : dftb55);
        EXPECT_EQ(m.Checked("CheckBox21"), !is54);  // DIRSCF
        EXPECT_EQ(m.Checked("CheckBox7"), !is54);   // Detach at N-Terminus
        EXPECT_EQ(m.Text("CheckBox2"), is54 ? "PIEDA " : "PIEDA  (Pair Interaction Energy Decomposition Analysis)");
    }
}

// Initial points may start at any atom but hydrogen (a reset deletes them on hydrogens) in both.
TEST_F(FmoVersionTest, TheInitialPointListHoldsTheHeavyAtoms) {
    // The list holds serials, not symbols. Atoms 1 and 3 are hydrogens and drop out, while "HE" at
    // 6 stays, so a test on the first letter alone would be wrong here.
    Atoms({"H", "C", "H", "N", "O", "HE"});
    for (const FmoVersionTraits* v : {&V54(), &V55()}) {
        const ControlModel& m = PanelOf(*v).Controls;
        EXPECT_EQ(m["ComboBox19"].Items, (std::vector<std::string>{"2", "4", "5", "6"})) << v->Version;
        EXPECT_EQ(m.Text("ComboBox19"), "2");
    }
    // With nothing but hydrogens the list has no entry to select, and the index has to be -1
    // rather than 0.
    Atoms({"H", "H"});
    EXPECT_EQ(PanelOf(V54()).Controls.ItemIndex("ComboBox19"), -1);
}

TEST_F(FmoVersionTest, ClosingWritesTheFiveKeysOfItsOwnSection) {
    for (const FmoVersionTraits* v : {&V54(), &V55()}) {
        FmoPanel& p = PanelOf(*v);
        // Five different values, so that two keys written the wrong way round would show. The
        // narrow and the wide width are stored separately, whichever of them the panel has at the
        // moment.
        p.Top = 11, p.Left = 22, p.PanelNarrowWidth = 333, p.PanelWideWidth = 1100, p.Height = 600;
        FormClose(p);
        const std::string key = v->KeyPrefix;
        // The default of -1 is none of the values set above, so a key that was not written fails
        // the comparison.
        EXPECT_EQ(winPos->ReadInteger(v->FormName, key + "T", -1), 11);
        EXPECT_EQ(winPos->ReadInteger(v->FormName, key + "L", -1), 22);
        EXPECT_EQ(winPos->ReadInteger(v->FormName, key + "W1", -1), 333);
        EXPECT_EQ(winPos->ReadInteger(v->FormName, key + "W2", -1), 1100);
        EXPECT_EQ(winPos->ReadInteger(v->FormName, key + "H", -1), 600);
    }
}

TEST_F(FmoVersionTest, ResizeLineAndWindowRulesUseTheRowsKeys) {
    w.menu.Verbose1.Checked = true;
    FmoPanelEnv env = Env();
    env.version = &V54();
    // The last two numbers return below as the wide width, 1036, and the height, 678. They differ
    // from the sizes passed to FormResize, which shows which of the two a click restores.
    env.place = FmoPanelPlace{157, 61, 415, 1036, 678};
    panel = std::make_unique<FmoPanel>(std::move(env));
    // The panel is still narrow here, so the width is logged under W1. After the click on
    // CheckBox1 it is wide, and the same call logs W2.
    FormResize(*panel, 420, 650);
    EXPECT_TRUE(Logged("FMO Control Panel       F154_W1 : 420        F154_H : 650"));
    Click("CheckBox1");
    EXPECT_EQ(panel->Width, 1036);  // the start-up width, not the one just resized to
    FormResize(*panel, 1100, 650);
    EXPECT_TRUE(Logged("FMO Control Panel       F154_W2 : 1100        F154_H : 650"));
    Click("CheckBox10");
    // As with the width, the click brings back the start-up height and not the 650 of the last
    // resize.
    EXPECT_EQ(panel->Height, 678);
    EXPECT_TRUE(M().Enabled("ComboBox19"));
    // The bond detachment rule works without the auxiliary-polarization mark 5.4 lacks.
    M().UserSelectItem("RadioGroup5", 1);
    EXPECT_TRUE(M().Enabled("RadioGroup6"));
    EXPECT_FALSE(M().Enabled("CheckBox2"));
}

TEST(IndatRunsTextTest, RunsOfThreeOrMoreAsFirstAndNegatedLast) {
    // The two writers differ in a run that does not open the list: for 1, 5, 6, 7 the 5.4 form
    // gives 1 5 -7 and the 5.5 form spells out 5 6 7. A run at the front is shortened by both, and
    // two neighbours such as 9 and 10 never make a run. The closing 0 is written even for an empty
    // fragment.
    const struct {
        std::vector<int32_t> members;
        std::vector<std::string> fields54, fields55;
    } cases[] = {
        {{5}, {"5", "0"}, {"5", "0"}},
        {{3, 4}, {"3", "4", "0"}, {"3", "4", "0"}},
        {{3, 4, 5}, {"3", "-5", "0"}, {"3", "-5", "0"}},
        {{1, 5, 6, 7}, {"1", "5", "-7", "0"}, {"1", "5", "6", "7", "0"}},
        {{1, 2, 3, 4, 7, 9, 10}, {"1", "-4", "7", "9", "10", "0"}, {"1", "-4", "7", "9", "10", "0"}},
        {{5, 7, 8, 9}, {"5", "7", "-9", "0"}, {"5", "7", "8", "9", "0"}},
        {{}, {"0"}, {"0"}},
    };
    // Cuts the text into columns of seven characters instead of splitting at blanks, so a field of
    // the wrong width fails here although its number is right.
    auto fields = [](const std::string& text) {
        EXPECT_EQ(text.size() % 7, 0u) << text;
        std::vector<std::string> f;
        for (size_t at = 0; at + 7 <= text.size(); at += 7) f.push_back(Trim(text.substr(at, 7)));
        return f;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fields(IndatRunsText(c.members)), c.fields54);
        EXPECT_EQ(fields(IndatText(c.members)), c.fields55);
    }
}

TEST_F(FmoVersionTest, ResidueNamesFollowTheRow) {
    // Three fragments: residues 12 to 14 (G, A, S), residue 15 alone, a water.
    Atoms({"C", "C", "C", "C", "O", "H", "H"});
    w.mol.FMO_Frag = {{1, 2, 3}, {4}, {5, 6, 7}};
    // A residue's number is its place in AlphaC. Eleven fillers with serials 101 to 111, outside
    // the seven atoms, push the alpha carbons 1 to 4 to places 12 to 15, which gives "Gly-12" and
    // "Val-15". Atoms 5 to 7 have no alpha carbon and are named as a water.
    for (int i = 1; i <= 11; ++i) fmo.AlphaC.Add(IntToStr(100 + i));
    for (int s = 1; s <= 4; ++s) fmo.AlphaC.Add(IntToStr(s));
    const struct {
        FmoGeneration generation;
        bool oneLetter;
        std::vector<std::string> residues, names;
    } cases[] = {
        {FmoGeneration::Fmo54, false, {"Gly", "Ala", "Ser", "Val"}, {"Gly-12", "Val-15", "HOH1"}},
        {FmoGeneration::Fmo54, true, {"G", "A", "S", "V"}, {"G12AS", "V15", "HOH1"}},
        {FmoGeneration::Fmo55, false, {"Gly", "Ala", "Ser", "Val"}, {"Gly-12-Ala-Ser", "Val-15", "HOH1"}},
        {FmoGeneration::Fmo55, true, {"G", "A", "S", "V"}, {"G-12-A-S", "V-15", "HOH1"}},
    };
    for (const auto& c : cases) {
        fmo.ResidueList.Clear();
        // ResidueList runs parallel to AlphaC, so it needs the same eleven fillers. Without them
        // the names would be taken from the wrong places.
        for (int i = 1; i <= 11; ++i) fmo.ResidueList.Add("Xaa");
        for (const std::string& r : c.residues) fmo.ResidueList.Add(r);
        FragmentationLists work;
        work.Generation = c.generation;
        work.OneLetterCode = c.oneLetter;
        FmoFragmentation f = Frag();
        NameFragments(f, work, 3, w.log);
        EXPECT_EQ(fmo.FMO_FragName, c.names);
    }
}

TEST_F(FmoVersionTest, TheAcetylLineNamesTheAmideNitrogenIn54) {
    const Chain ch = Chain::Build("AAA", true);  // methyl 1, carbonyl 5, amide nitrogen 7
    Model(ch);
    for (const FmoVersionTraits* v : {&V54(), &V55()}) {
        // The log is emptied for each row, so that a line left by the 5.4 pass cannot answer for
        // the 5.5 pass.
        w.log.Clear();
        FmoPanel& p = PanelOf(*v);
        Click("Button7");
        // The two panels start with opposite states of this box, so it is set explicitly to put
        // both on the same path. The reset before it comes first because the cut works on the
        // initial points that the reset finds.
        M().SetChecked("CheckBox7", true);
        ASSERT_TRUE(M().Enabled("Button4"));
        const PeptideCutResult r = engine.Peptide(p);
        EXPECT_TRUE(r.Succeeded);
        EXPECT_TRUE(Logged(v == &V54() ? "N-Term Acetyl found at Amide ( C = 5 : N = 7 )"
                                       : "N-Term Acetyl found at Amide ( C = 5 : N = 1 )"))
            << v->Version;
    }
    // Called directly, the last argument selects the 5.4 form of the line: although atom 1 is
    // passed in, the line names 7, the amide nitrogen.
    EXPECT_TRUE(IsNTermAcetyl(w.mol, 5, 1, w.log, true));
    EXPECT_EQ(w.log.Lines().back(), "N-Term Acetyl found at Amide ( C = 5 : N = 7 )");
}

// 5.4 has no amide cut, no C3'-O3' cut and no subsystems, whatever the lists held before.
TEST_F(FmoVersionTest, NoAmideCutAndNoSubsystemsIn54) {
    const Chain ch = Chain::Build("AAAAA");
    Model(ch);
    for (const FmoVersionTraits* v : {&V54(), &V55()}) {
        const bool is54 = v == &V54();
        FmoPanel& p = PanelOf(*v);
        // Leftovers of an earlier definition, planted to see who touches them. The 5.5 reset
        // empties the subsystems and its definition replaces both "old" lists, while the 5.4 run
        // has to leave the three as they are.
        fmo.preFMO_Subsystem = {1, 2};
        fmo.FMO_MolfrgStr = {"old"};
        fmo.FMO_IndatP = {"old"};
        Click("Button7");
        EXPECT_EQ(fmo.preFMO_Subsystem.empty(), !is54) << v->Version;
        // The 5.4 panel has no CheckBox29, and naming an unknown control throws, so the guard is
        // needed.
        if (!is54) M().SetChecked("CheckBox29", true);
        M().UserSelectItem("RadioGroup2", 1);
        Click("Button4");
        EXPECT_EQ(fmo.ConventionalPeptideCut, !is54);
        // RDA shows whether the conventional cut took place: it stays empty on 5.4 and receives
        // entries on 5.5 from the same clicks.
        EXPECT_EQ(p.Work.RDA.Count() == 0, is54);
        Click("Button3");
        EXPECT_GT(w.session.NumFrag, 1);
        EXPECT_EQ(fmo.FMO_MolfrgStr == std::vector<std::string>{"old"}, is54) << v->Version;
        EXPECT_EQ(fmo.FMO_IndatP == std::vector<std::string>{"old"}, is54) << v->Version;
    }
}

TEST_F(FmoVersionTest, ACommandIsNotEnteredFromInsideARun) {
    const Chain ch = Chain::Build("AAA");
    Model(ch);
    FmoPanel& p = PanelOf(V54());
    int nested = 0;
    // Paint is called while a command is running, so this tries to start a second command from
    // inside the first. The counter limits the attempt to the first call, and later calls just
    // count, including those of the second run below.
    p.env.Paint = [&] {
        if (nested++ == 0) engine.Run(p, FragmentationCommand::FindGroupMember);
    };
    engine.Run(p, FragmentationCommand::ResetAndFindInitialPoints);
    // Proves that Paint was really called. Otherwise the missing log line below would pass without
    // a nested command ever having been tried.
    EXPECT_GT(nested, 0);
    EXPECT_FALSE(w.log.Contains("Group Member in Each Fragment"));
    // Once the reset is over the definition runs.
    engine.Run(p, FragmentationCommand::FindGroupMember);
    EXPECT_TRUE(w.log.Contains("Group Member in Each Fragment"));
}

// ---- Real inputs ----

// The INDAT fields of each fragment of an FMO input ("indat(1)= 0" and the lists after it).
std::vector<std::vector<std::string>> ReferenceIndat(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<std::string>> frags;
    bool in_indat = false;
    // Lives outside the line loop because the list of one fragment may run over several lines of
    // the input.
    std::vector<std::string> current;
    for (std::string line; std::getline(in, line);) {
        std::string l = LowerCase(line);
        if (!in_indat) {
            const size_t at = l.find("indat(1)=");
            if (at == std::string::npos) continue;
            in_indat = true;
            // The list form ("0") comes first.
            l = Trim(l.substr(at + 9));
            // Drops the first word, the list form, which would otherwise be taken for an empty
            // fragment. With "0 1 -5 0" the rest is " 1 -5 0"; with "0" alone, find returns npos,
            // min turns that into the length, and the rest is empty.
            l = l.substr(std::min(l.find(' '), l.size()));
        } else if (l.find('=') != std::string::npos || l.find('$') != std::string::npos) {
            break;
        }
        std::istringstream fields(l);
        for (std::string f; fields >> f;) {
            current.push_back(f);
            // A zero closes the fragment and stays in it as its last field, to match what the
            // INDAT writers put out. The clear after the move gives the next fragment a list in a
            // known, empty state.
            if (f == "0") frags.push_back(std::move(current)), current.clear();
        }
    }
    return frags;
}

// Splits at blanks and ignores column widths, so lists written in different layouts can be
// compared field by field.
std::vector<std::string> Fields(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> f;
    for (std::string s; in >> s;) f.push_back(s);
    return f;
}

// The ICHARG values of an FMO input, up to the next keyword.
std::vector<int> ReferenceCharges(const std::string& path) {
    std::ifstream in(path);
    std::vector<int> charges;
    bool on = false;
    for (std::string line; std::getline(in, line);) {
        std::string l = LowerCase(line);
        if (!on) {
            const size_t at = l.find("icharg(1)=");
            if (at == std::string::npos) continue;
            on = true;
            // 10 is the length of "icharg(1)=". The values may start on the keyword's own line, so
            // the rest of it is read like the lines that follow.
            l = l.substr(at + 10);
        } else if (l.find('=') != std::string::npos || l.find('$') != std::string::npos) {
            break;
        }
        // Charges may be separated by commas, which would stop the integer reading below after the
        // first value: "0,0,1" becomes "0 0 1".
        std::replace(l.begin(), l.end(), ',', ' ');
        std::istringstream f(l);
        for (int q = 0; f >> q;) charges.push_back(q);
    }
    return charges;
}

// The members a list of INDAT fields names: "-k" after n stands for n + 1 to k.
std::vector<int32_t> Members(const std::vector<std::string>& fields) {
    std::vector<int32_t> m;
    for (const std::string& f : fields) {
        const int v = std::stoi(f);
        // "3 -5 0" gives 3, then 4 and 5 from the negative field, while 0 matches neither branch
        // and adds nothing. A negative field with no member before it has no start for its range
        // and is ignored.
        if (v > 0) m.push_back(v);
        else if (v < 0 && !m.empty())
            for (int32_t k = m.back() + 1; k <= -v; ++k) m.push_back(k);
    }
    return m;
}

// Every fragment of every reference input is written as the 5.4 rule writes its members.
TEST(IndatRunsTextTest, TheReferenceInputsFollowTheRunRule) {
    VEXEL_REQUIRE_REAL_OUTPUT(crambin, "gamess-fmo-5.5/1crn-fmo.inp");
    // The path ends in a folder and a file name, so two parent steps lead to the root that holds
    // both folders of inputs.
    const std::filesystem::path root = std::filesystem::path(crambin).parent_path().parent_path();
    int files = 0, fragments = 0;
    for (const auto& [folder, ext] : {std::pair{"gamess-fmo-5.5", ".inp"}, std::pair{"fmo-inputs", ".fixture"}}) {
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            if (entry.path().extension() != ext) continue;
            const auto frags = ReferenceIndat(entry.path().string());
            // Counts a file just when it has a fragment, so inputs without an INDAT list do not
            // help to reach the minimum below.
            files += !frags.empty();
            for (const auto& f : frags) {
                ++fragments;
                // A round trip: the reference fields are expanded to members, written again by the
                // 5.4 rule, and must come back field for field.
                EXPECT_EQ(Fields(IndatRunsText(Members(f))), f) << entry.path().filename().string();
            }
        }
    }
    // Lower bounds, because the loops would also pass if the folders were missing or the reader
    // found no list.
    EXPECT_GT(files, 10);
    EXPECT_GT(fragments, 100);
}

// Takes the whole way from a PDB file to the fragment lists: load the model, open the panel
// through the menu command, click through the steps as a user would, and compare with a reference
// input.
class FmoVersionRoad : public FmoVersionTest {
protected:
    FmoPanel* LoadAndOpen(const std::string& text, const FmoVersionTraits& version) {
        w.mol = Molecule{};
        std::ofstream("model.pdb") << text;
        w.mol.CurrentFileName = "model.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        // The version goes in as the setting and not as a row, so opening the panel also tests the
        // choice of row. HoldAgainst then checks that the panel has the row it asked for.
        w.settings.FMOVersion = version.Version;
        FmoPanelEnv env = Env();
        env.picks = &picks;
        ModelContext open = w.Context();
        return FMOInput1Click(open, windows, std::move(env));
    }
    // unmatched: fragments of ours that the reference splits differently (their own count).
    void HoldAgainst(const FmoVersionTraits& version, const char* pdb, const char* inp, int fragments, int unmatched = 0,
                     int theirUnmatched = 0) {
        VEXEL_REQUIRE_REAL_OUTPUT(model, pdb);
        VEXEL_REQUIRE_REAL_OUTPUT(reference, inp);
        FmoPanel* p = LoadAndOpen(WithoutTer(model), version);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(&p->Version, &version);
        EXPECT_EQ(PanelSlot(picks, version), p);
        EXPECT_FALSE(p->Controls.Checked("CheckBox7"));
        // The order matters: the reset finds the initial points, the N-terminus box sets how the
        // cut works, Button4 cuts, and Button3 collects the members of the fragments the cut left.
        p->Controls.UserClick("Button7");
        p->Controls.UserSetChecked("CheckBox7", true);
        p->Controls.UserClick("Button4");
        p->Controls.UserClick("Button3");
        ASSERT_EQ(w.session.NumFrag, fragments);
        std::set<std::pair<int, int>> bonds;
        for (int i = 0; i < fmo.FMOBND_List.Count(); ++i) {
            std::istringstream f(fmo.FMOBND_List[i]);
            int a = 0, b = 0;
            f >> a >> b;
            bonds.insert({a, b});
        }
        EXPECT_EQ(bonds, ReferenceBonds(reference));
        // Multisets, because the fragments are compared without regard to their order. They also
        // keep the lists sorted, which set_difference below requires.
        std::multiset<std::vector<std::string>> ours, theirs;
        for (const std::string& t : fmo.FMO_Indat) ours.insert(Fields(t));
        for (auto& f : ReferenceIndat(reference)) theirs.insert(f);
        // The reference count follows from ours: for 21 fragments with 1 unmatched here and 2
        // there, it must have 21 - 1 + 2 = 22.
        EXPECT_EQ(theirs.size(), static_cast<size_t>(fragments - unmatched + theirUnmatched));
        if (unmatched == 0) {
            EXPECT_EQ(ours, theirs);
        }
        std::vector<std::vector<std::string>> onlyOurs, onlyTheirs;
        std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(), std::back_inserter(onlyOurs));
        std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(), std::back_inserter(onlyTheirs));
        // Exact counts, not upper limits: a named difference that disappears fails the test too,
        // and the numbers in the caller then have to be revised.
        EXPECT_EQ(onlyOurs.size(), static_cast<size_t>(unmatched));
        EXPECT_EQ(onlyTheirs.size(), static_cast<size_t>(theirUnmatched));
        EXPECT_TRUE(p->Work.RDA.Count() == 0);
        EXPECT_FALSE(fmo.ConventionalPeptideCut);
    }
};

TEST_F(FmoVersionRoad, CrambinOnThe54PanelGivesTheReferenceFragments) {
    HoldAgainst(V54(), "gamess-fmo-5.5/1crn-addH.pdb", "gamess-fmo-5.5/1crn-fmo.inp", 43);
    if (IsSkipped() || HasFatalFailure()) return;  // the real files are absent, or the road stopped
    // Three-letter names by the first residue alone.
    ASSERT_FALSE(fmo.FMO_FragName.empty());
    // One hyphen means one residue and its number, as in "Gly-12". The 5.5 form for several
    // residues, "Gly-12-Ala-Ser", would have three.
    for (const std::string& name : fmo.FMO_FragName) EXPECT_EQ(std::count(name.begin(), name.end(), '-'), 1) << name;
}

// 5.3 cuts as 5.4 does; the charges follow the reference too.
TEST_F(FmoVersionRoad, CrambinOnThe53PanelGivesTheReferenceFragments) {
    HoldAgainst(V53(), "gamess-fmo-5.5/1crn-addH.pdb", "gamess-fmo-5.5/1crn-fmo.inp", 43);
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(fmo.FMO_FragName.size(), 43u);
    // Index 2 is the third fragment. The literal ties the name to a place in the list, which
    // counting hyphens does not.
    EXPECT_EQ(fmo.FMO_FragName[2], "Cys-3");
    for (const std::string& name : fmo.FMO_FragName) EXPECT_EQ(std::count(name.begin(), name.end(), '-'), 1) << name;
    const std::vector<int> charges(fmo.FMO_Charge.begin(), fmo.FMO_Charge.end());
    EXPECT_EQ(charges, ReferenceCharges(RealOutput("gamess-fmo-5.5/1crn-fmo.inp")));
    EXPECT_EQ(charges[42], -1);
    EXPECT_TRUE(fmo.preFMO_Subsystem.empty());
}

// The model bonds the first water to an added hydrogen of Glu5 (1.44 A), so that water joins
// the Glu fragment: one fragment of ours stands for two of the reference; the rest agree.
TEST_F(FmoVersionRoad, CappedPeptideOnThe54PanelGivesTheReferenceFragments) {
    // Of our 21 fragments 20 agree with the reference, and the remaining one stands against two
    // there.
    HoldAgainst(V54(), "gamess-fmo-5.5/5awl-addH.pdb", "gamess-fmo-5.5/5awl-fmo.inp", 21, 1, 2);
}

// The same difference on the 5.3 panel, for the same reason.
TEST_F(FmoVersionRoad, CappedPeptideOnThe53PanelGivesTheReferenceFragments) {
    HoldAgainst(V53(), "gamess-fmo-5.5/5awl-addH.pdb", "gamess-fmo-5.5/5awl-fmo.inp", 21, 1, 2);
}

// 4.1 cuts as 5.4 does, without the contiguous check; INDAT, charges as the reference.
TEST_F(FmoVersionRoad, CrambinOnThe41PanelGivesTheReferenceFragments) {
    HoldAgainst(V41(), "gamess-fmo-5.5/1crn-addH.pdb", "gamess-fmo-5.5/1crn-fmo.inp", 43);
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(fmo.FMO_FragName.size(), 43u);
    for (const std::string& name : fmo.FMO_FragName) EXPECT_EQ(std::count(name.begin(), name.end(), '-'), 1) << name;
    const std::vector<int> charges(fmo.FMO_Charge.begin(), fmo.FMO_Charge.end());
    EXPECT_EQ(charges, ReferenceCharges(RealOutput("gamess-fmo-5.5/1crn-fmo.inp")));
    // Literal charges at three places, index 42 being the last of the 43 fragments. They still
    // tell something if the engine and the reference reader were both to return zeros.
    EXPECT_EQ(charges[9], 1);
    EXPECT_EQ(charges[16], 1);
    EXPECT_EQ(charges[42], -1);
    EXPECT_TRUE(fmo.preFMO_Subsystem.empty());
}

// The same named difference as on 5.4 and 5.3.
TEST_F(FmoVersionRoad, CappedPeptideOnThe41PanelGivesTheReferenceFragments) {
    HoldAgainst(V41(), "gamess-fmo-5.5/5awl-addH.pdb", "gamess-fmo-5.5/5awl-fmo.inp", 21, 1, 2);
}

}  // namespace version_rows
}  // namespace vexel::test
