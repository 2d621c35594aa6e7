// The FMO 4.1 panel: its version row against the 5.5 one (window, two heights, place keys, the
// size line, the controls it lacks, the fragment sizes, the cut switches).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoCommands.h"
#include "fmo/FmoOptionRules.h"
#include "fmo/FmoVersion.h"
#include "fmo/FragmentDefinitionFile.h"
#include "fmo/FragmentationEngine.h"
#include "fmo/ManualFractioningPoints.h"
#include "model/PdbLoader.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/StringList.h"
#include "platform/Version.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/PeptideChain.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace fmo41 {

// Both helpers return references into the version table, and the tests tell the versions apart by
// address (v == &V41()), so FmoVersionRow has to hand out the same object on each call. A copy of
// a row would fail those comparisons even with equal contents.
const FmoVersionTraits& V41() { return FmoVersionRow(FmoGeneration::Fmo41); }
const FmoVersionTraits& V55() { return FmoVersionRow(FmoGeneration::Fmo55); }

// Fixture for the tests that drive a panel. PanelOf opens the row a loop is on, mostly to compare
// 4.1 with 5.5 on the same input; Open41 opens 4.1 at a known place for the tests on sizes and on
// the smaller set of choices.
class Fmo41Panel : public FmoWorld {
protected:
    FmoFragmentationEngine engine;

    FmoPanel& PanelOf(const FmoVersionTraits& v) { return VersionPanel(v, engine); }
    // The 4.1 panel at the default "Form140" place.
    FmoPanel& Open41() {
        FmoPanelEnv env = Env();
        env.version = &V41();
        env.engine = &engine;
        // The last four numbers are the narrow and wide widths (406, 912) and the low and expert
        // heights (560, 656); the size tests read exactly these back, so a change here has to be
        // made there too.
        env.place = FmoPanelPlace{106, 8, 406, 912, 560, 656};
        // The new panel is built first and the old one destroyed by the assignment, so a reference
        // from an earlier call is dead once this returns. The engine is passed by pointer and
        // stays owned by the fixture.
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    // Counts by the text before the key names, so lines with W1 or W2 and H1 or H2 are all taken
    // as size lines, whatever numbers follow.
    size_t SizeLines() const {
        const auto& e = w.log.Entries();
        return static_cast<size_t>(std::count_if(e.begin(), e.end(), [](const std::string& s) {
            return s.starts_with("FMO Control Panel       F140_");
        }));
    }
};

TEST(Fmo41Row, WindowOfTheRow) {
    EXPECT_EQ(FmoVersionForSetting("4.1"), &V41());
    // "4.10" gives the 5.5 row: the setting is neither matched by its beginning nor read as the
    // number 4.1.
    EXPECT_EQ(FmoVersionForSetting("4.10"), &V55());
    EXPECT_STREQ(V41().Caption, "FMO 4.1 (Gamess)  Control Panel");
    EXPECT_STREQ(V41().FormName, "Form140");
    EXPECT_STREQ(V41().KeyPrefix, "F140_");
    EXPECT_EQ(V41().Color, 0x000000);
    EXPECT_EQ(V41().FontColor, 0xFFFFFF);
    EXPECT_EQ(V41().OptionsLeft, 400);
    EXPECT_TRUE(V41().ExpertHeight);
    EXPECT_FALSE(V55().ExpertHeight);
    // Names by the first residue, as 5.4; the 5.5 INDAT rule.
    EXPECT_TRUE(V41().FirstResidueNames);
    EXPECT_FALSE(V41().IndatRunsOfThree);
    EXPECT_TRUE(V41().AcetylLogsAmideNitrogen);
    // The three flags share one expectation, so a failure here says that one of them is set but
    // not which.
    EXPECT_FALSE(V41().AmideCut || V41().ConventionalNucleotide || V41().Subsystems);
}

TEST_F(Fmo41Panel, LacksTheLaterOptionsAndTheConventionalCuts) {
    for (const FmoVersionTraits* v : {&V41(), &V55()}) {
        const FmoPanel& p = PanelOf(*v);
        // The same names are expected present on 5.5 and absent on 4.1. A misspelt name therefore
        // fails on the 5.5 pass instead of passing unnoticed as one more missing control.
        for (const char* name : {"CheckBox25", "CheckBox29", "ComboBox34", "ComboBox29", "ComboBox21", "ComboBox36",
                                 "CheckBox21", "Edit15", "CheckBox26"})
            EXPECT_EQ(p.Controls.Has(name), v == &V55()) << v->Version << " " << name;
        for (const char* shared : {"Button7", "Button4", "Button1", "Button13", "Button14", "Button5", "Button6",
                                   "Button16", "Button18", "Button20", "ComboBox19", "CheckBox6", "CheckBox7",
                                   "CheckBox16", "RadioGroup2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox13",
                                   "ComboBox14", "CheckBox17", "Edit2", "Edit6", "Edit7", "Edit1"})
            EXPECT_TRUE(p.Controls.Has(shared)) << v->Version << " " << shared;
    }
}

TEST_F(Fmo41Panel, InitialStatesOfTheSmallerPanel) {
    const ControlModel& m = PanelOf(V41()).Controls;
    const struct {
        const char* control;
        std::vector<std::string> items;
        std::string text;
    } lists[] = {
        {"ComboBox3", {"ENERGY", "GRADIENT", "OPTIMIZE"}, "ENERGY"},
        {"ComboBox4", {"RHF", "DFT", "MP2"}, "RHF"},
        {"ComboBox5", {"STO-3G", "3-21G", "6-31G", "6-31G*", "6-31G**", "6-311G*", "6-311G**"}, "3-21G"},
        {"ComboBox18", {"none", "Grimme, v2", "Grimme, v3"}, "none"},
        {"ComboBox15", {"B3LYP", "PBE0", "PW91", "LCBLYP"}, "B3LYP"},
        {"ComboBox17", {"Lebedev", "SG1"}, "Lebedev"},
        {"ComboBox2", {"C-PCM", "IEF-PCM"}, "C-PCM"},
        {"ComboBox10", {"PCM[1]", "PCM[1(2)]", "PCM[2]"}, "PCM[1(2)]"},
        {"RadioGroup2", {"1 Residue per Fragment", "2 Residues per Fragment"}, ""},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(m[l.control].Items, l.items) << l.control;
        // An empty text means there is no text to compare: RadioGroup2 is checked by its selected
        // index below instead.
        if (!l.text.empty()) {
            EXPECT_EQ(m.Text(l.control), l.text) << l.control;
        }
    }
    EXPECT_EQ(m.ItemIndex("RadioGroup2"), 0);
    EXPECT_EQ(m.Text("CheckBox7"), "Detach at N-Terminus");
    EXPECT_FALSE(m.Checked("CheckBox7"));
    EXPECT_EQ(m.Text("CheckBox6"), "Break Base");
    EXPECT_EQ(m.Text("CheckBox17"), "Add Diffuse Functions on Carboxylate ");
    EXPECT_TRUE(m.Checked("CheckBox17"));
    EXPECT_FALSE(m["ComboBox15"].Enabled);
    EXPECT_FALSE(m["CheckBox8"].Enabled);
    EXPECT_FALSE(m["CheckBox16"].Enabled);
}

// "Combine GLY to the neighbor" only with two residues per fragment.
TEST_F(Fmo41Panel, CombineGlyOnlyOnTheSecondSize) {
    FmoPanel& p = Open41();
    p.Controls.UserSelectItem("RadioGroup2", 1);
    EXPECT_TRUE(p.Controls["CheckBox16"].Enabled);
    // The box is checked before going back to one residue per fragment; otherwise the last
    // expectation would hold even if the panel only disabled the box and left its choice standing.
    p.Controls.UserSetChecked("CheckBox16", true);
    p.Controls.UserSelectItem("RadioGroup2", 0);
    EXPECT_FALSE(p.Controls["CheckBox16"].Enabled);
    EXPECT_FALSE(p.Controls.Checked("CheckBox16"));
}

// Widths by "Show FMO Input Options", heights by "Expert Mode"; closing writes the place only.
TEST_F(Fmo41Panel, TwoWidthsTwoHeightsAndOnlyThePlaceOnClose) {
    FmoPanel& p = Open41();
    EXPECT_EQ(p.Width, 406);
    EXPECT_EQ(p.Height, 560);
    Click("CheckBox1");
    EXPECT_EQ(p.Width, 912);
    EXPECT_EQ(p.Height, 560);
    EXPECT_FALSE(p.Controls["Button16"].Visible);
    Click("CheckBox10");
    EXPECT_TRUE(p.ExpertMode);
    EXPECT_EQ(p.Height, 656);
    for (const char* b : {"Button16", "Button17", "Button18", "Button19"}) EXPECT_TRUE(p.Controls[b].Visible) << b;
    // Expert mode changes the height alone: the panel stays at the wide 912 while the height goes
    // from 560 to 656 and back.
    EXPECT_EQ(p.Width, 912);
    Click("CheckBox10");
    EXPECT_EQ(p.Height, 560);
    EXPECT_FALSE(p.Controls["Button19"].Visible);
    Click("CheckBox1");
    EXPECT_EQ(p.Width, 406);
    // The place is moved off the one Open41 gave (106, 8), so 5 and 6 in the file show that
    // closing writes the current position. The -1 default sets a missing key apart from a stored
    // value.
    p.Top = 5, p.Left = 6;
    FormClose(p);
    EXPECT_EQ(winPos->ReadInteger("Form140", "F140_T", -1), 5);
    EXPECT_EQ(winPos->ReadInteger("Form140", "F140_L", -1), 6);
    for (const char* key : {"F140_W1", "F140_W2", "F140_H1", "F140_H2", "F140_H", "F140_W"})
        EXPECT_FALSE(winPos->ValueExists("Form140", key)) << key;
    EXPECT_FALSE(winPos->SectionExists("Form156"));
}

// The width key follows "Show FMO Input Options", the height key "Expert Mode", each on its own.
TEST_F(Fmo41Panel, TheSizeLineNamesItsKeysByTheirOwnBoxes) {
    struct Case {
        bool options, expert;
        std::string line;
    };
    // Each case resizes to the same 406 by 560, so just the key names differ. "F140_W2 : 406"
    // shows that the name comes from the check box and not from how wide the panel is.
    const Case cases[] = {
        {false, false, "FMO Control Panel       F140_W1 : 406        F140_H1 : 560"},
        {true, false, "FMO Control Panel       F140_W2 : 406        F140_H1 : 560"},
        {false, true, "FMO Control Panel       F140_W1 : 406        F140_H2 : 560"},
        {true, true, "FMO Control Panel       F140_W2 : 406        F140_H2 : 560"},
    };
    FmoPanel& p = Open41();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        p.Controls.SetChecked("CheckBox1", c.options);
        p.Controls.SetChecked("CheckBox10", c.expert);
        FormResize(p, 406, 560);
        EXPECT_EQ(w.log.Entries().back(), c.line);
    }
}

// The size line is written without "Verbose", names the keys the state belongs to, and takes
// the place of its own line only: the user's last line stays.
TEST_F(Fmo41Panel, TheSizeLineReplacesOnlyItself) {
    FmoPanel& p = Open41();
    w.menu.Verbose1.Checked = false;
    w.log.Add("the user's last line");
    FormResize(p, 406, 560);
    // Two entries, not one: the last line in the log was not a size line, so the first resize
    // appends after it.
    ASSERT_EQ(w.log.Entries().size(), 2u);
    EXPECT_EQ(w.log.Entries()[0], "the user's last line");
    EXPECT_EQ(w.log.Entries()[1], "FMO Control Panel       F140_W1 : 406        F140_H1 : 560");
    p.Controls.SetChecked("CheckBox1", true);
    p.Controls.SetChecked("CheckBox10", true);
    FormResize(p, 912, 656);
    // Three resizes so far leave a single size line. It is replaced even when its keys change from
    // W1 and H1 to W2 and H2, so the old line is recognised by its common beginning and not by the
    // whole text.
    FormResize(p, 920, 660);
    ASSERT_EQ(w.log.Entries().size(), 2u);
    EXPECT_EQ(w.log.Entries()[1], "FMO Control Panel       F140_W2 : 920        F140_H2 : 660");
    // Another line in between: the next size line comes after it.
    w.log.Add("### something else");
    FormResize(p, 900, 650);
    // The four entries are the user's line, the size line with 920, the line added in between and
    // the new size line with 900. The earlier size line stays because it is no longer the last
    // entry.
    EXPECT_EQ(w.log.Entries().size(), 4u);
    EXPECT_EQ(w.log.Entries()[2], "### something else");
    EXPECT_EQ(SizeLines(), 2u);
    // With "Show FMO Input Options" checked, a resize also updates the remembered wide width, here
    // to the last value, 900.
    EXPECT_EQ(p.PanelWideWidth, 900);
}

// The replacement is told to the Worksheet's listener, the append to the add listener.
TEST(Fmo41Log, ReplacingTheLastEntryTellsItsListener) {
    Log log;
    std::vector<std::string> added, replaced;
    // The middle listener is left empty, as this test follows only additions and replacements.
    // "first" must reach the add listener alone and "second" the replace listener alone, so a view
    // that mirrors the log neither doubles a line nor misses one.
    log.SetListener([&](const std::string& e) { added.push_back(e); }, {},
                    [&](const std::string& e) { replaced.push_back(e); });
    log.ReplaceLast("first");  // an empty log: appended
    log.ReplaceLast("second");
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"second"});
    EXPECT_EQ(added, std::vector<std::string>{"first"});
    EXPECT_EQ(replaced, std::vector<std::string>{"second"});
}

// No contiguous-BDA check in 4.1: bonded alpha carbons leave the list empty, 5.5 reports them.
TEST_F(Fmo41Panel, NoContiguousAlphaCarbonCheck) {
    Chain ch = Chain::Build("GGG");
    const int32_t ca0 = ch.ca[0], ca1 = ch.ca[1];
    // Looks for the first bond from the first alpha carbon to a hydrogen. Atom numbers count from
    // 1 and the symbols vector from 0, hence the -1.
    const auto h = std::find_if(ch.bonds.begin(), ch.bonds.end(), [&](const Pair& b) {
        return b.first == ca0 && ch.symbols[static_cast<size_t>(b.second - 1)] == "H";
    });
    ASSERT_NE(h, ch.bonds.end());
    // Takes a bond away before the one between the alpha carbons is added, so the list keeps its
    // length. It is the bond listed after the one found, or the found one itself when that is the
    // last, since end() cannot be erased. The iterator h must not be used after this.
    ch.bonds.erase(h + 1 == ch.bonds.end() ? h : h + 1);
    ch.bonds.emplace_back(ca0, ca1);
    for (const FmoVersionTraits* v : {&V41(), &V55()}) {
        // The model and the log are set up anew for each version, so the second panel meets
        // neither the cuts nor the log lines of the first.
        BondedAtoms(ch.symbols, ch.bonds);
        w.log.Clear();
        FmoPanel& p = PanelOf(*v);
        engine.InitStep(p);
        engine.Peptide(p);
        EXPECT_EQ(p.Work.ContiguousBDA.Count(), v == &V41() ? 0 : 1) << v->Version;
        EXPECT_EQ(w.log.Contains("Contiguous BDA found"), v == &V55()) << v->Version;
    }
}

// A "Nucleotide" run forgets the unsupported BDAs; "Define Domain" says "-----working".
TEST_F(Fmo41Panel, NucleotideRunAndDomainsOfThe41Panel) {
    const Chain ch = Chain::Build("AAA");
    for (const FmoVersionTraits* v : {&V41(), &V55()}) {
        BondedAtoms(ch.symbols, ch.bonds);
        w.log.Clear();
        FmoPanel& p = PanelOf(*v);
        engine.InitStep(p);
        // The entry is planted after InitStep and right before the cut, so the count that follows
        // tells what AutomaticCut did with it: 4.1 empties the list, 5.5 leaves the one entry.
        p.Work.UnsupportedBDAList.Add("7");
        engine.AutomaticCut(p, true);
        EXPECT_EQ(p.Work.UnsupportedBDAList.Count(), v == &V41() ? 0 : 1) << v->Version;
        engine.DefineDomainByHand(p);
        EXPECT_EQ(w.log.Contains("-----working"), v == &V41()) << v->Version;
    }
}

// An atom without a bond forms a domain of its own; only the later panels name it and warn that
// it stands before bonded atoms.
TEST_F(Fmo41Panel, AnAtomWithoutBondIsADomainTheResetDoesNotReport) {
    for (const FmoVersionTraits* v : {&V41(), &V55()}) {
        BondedAtoms({"Na", "O", "H", "H", "O", "H", "H"}, {{2, 3}, {2, 4}, {5, 6}, {5, 7}});
        // The first element goes from each part of ConRec, which keeps the parts in step: the
        // first remaining record is then that of atom 2, the oxygen of the first water.
        for (auto& row : w.mol.ConRec) row.erase(row.begin());  // the sodium has no CONECT line
        w.log.Clear();
        // Messages add up over both passes, so each pass compares with the count taken before its
        // own panel opens. The three domains are the sodium and the two waters.
        const size_t shown = Messages().size();
        FmoPanel& p = PanelOf(*v);
        Click("Button7");
        EXPECT_EQ(w.session.NumFrag, 3) << v->Version;
        EXPECT_TRUE(p.Controls.Enabled("Button4")) << v->Version;
        EXPECT_EQ(w.log.Contains("Atom #1 : isolated atom"), v == &V55()) << v->Version;
        EXPECT_EQ(Messages().size(), shown + (v == &V55() ? 1 : 0)) << v->Version;
    }
}

// Four waters O H H, atoms 1 to 12: after the second molecule the later panels look for the next
// start atom in text order ("11" before "8"), so the fourth water comes third; the 4.1 panel
// keeps the atoms in number order and finds the molecules as they are numbered.
TEST_F(Fmo41Panel, MoleculesAfterTheSecondAreFoundInNumberOrder) {
    struct Case {
        const FmoVersionTraits* v;
        std::vector<std::vector<int32_t>> fragments;
        std::vector<std::string> initA, initB;
    };
    // The pairs in initA and initB chain the first atoms of successive molecules, so four
    // molecules give three pairs. For 5.5 the chain runs 1-4, 4-10, 10-7, which is the order in
    // which its fragments are numbered as well.
    const Case cases[] = {
        {&V41(), {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}, {"1", "4", "7"}, {"4", "7", "10"}},
        {&V55(), {{1, 2, 3}, {4, 5, 6}, {10, 11, 12}, {7, 8, 9}}, {"1", "4", "10"}, {"4", "10", "7"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> symbols;
        std::vector<std::pair<int32_t, int32_t>> bonds;
        // The oxygens are atoms 1, 4, 7 and 10, each bonded to the two atoms after it. Numbers of
        // two digits are needed here: with three waters, text order and number order would agree.
        for (int32_t o = 1; o <= 10; o += 3) {
            symbols.insert(symbols.end(), {"O", "H", "H"});
            bonds.insert(bonds.end(), {{o, o + 1}, {o, o + 2}});
        }
        BondedAtoms(symbols, bonds);
        PanelOf(*c.v);
        Click("Button7");
        EXPECT_TRUE(w.log.Contains("Number of FMO Initial Fragment : 4")) << c.v->Version;
        EXPECT_EQ(fmo.List_InitA.Lines(), c.initA) << c.v->Version;
        EXPECT_EQ(fmo.List_InitB.Lines(), c.initB) << c.v->Version;
        Click("Button14");
        Click("Button3");
        ASSERT_EQ(w.session.NumFrag, 4) << c.v->Version;
        // Just the first NumFrag entries are compared, as FMO_Frag may hold more slots than there
        // are fragments. The assertion before it stops the test if the count is not 4.
        EXPECT_EQ(std::vector<std::vector<int32_t>>(w.mol.FMO_Frag.begin(), w.mol.FMO_Frag.begin() + 4), c.fragments)
            << c.v->Version;
    }
}

// "Define" of a carbonyl carbon next to a defined pair fails two tests: 4.1 shows the later one
// (no sp3 carbon), 5.5 the first (next to a defined point).
TEST_F(Fmo41Panel, ALaterRefusalOfDefineIsTheOneShown) {
    const Chain ch = Chain::Build("AAA");
    const std::string head = "WARNING: Specified fractioning points are invalid.\r\n";
    const std::string sp3 = head + "Bond Detached Atom should be sp3 carbon.";
    const std::string nextTo = head +
                               "There should not be a bond between already defined point.\r\n\r\nExpert Mode will "
                               "allow you to make unusual definition, \r\nlike (A)-B-(C)-D, where (A) and (C) are BDA.";
    for (const FmoVersionTraits* v : {&V41(), &V55()}) {
        BondedAtoms(ch.symbols, ch.bonds);
        FmoPanel& p = PanelOf(*v);
        Click("Button7");
        // Acts as the user would: fills the two atom fields, BDA first and BAA second, and clicks
        // "Define", so the panel's own tests decide whether the pair is taken.
        auto define = [&](int32_t bda, int32_t baa) {
            M().SetText("Edit3", std::to_string(bda));
            M().SetText("Edit4", std::to_string(baa));
            Click("Button10");
        };
        define(ch.ca[1], ch.c[1]);
        // The first pair has to be in place, or the second call would lack the defined neighbour
        // and fail one test instead of two, and the versions could not be told apart.
        ASSERT_EQ(p.Work.Paired1.Count(), 1) << v->Version;
        const size_t shown = Messages().size();
        define(ch.c[0], ch.n[1]);  // n[1] is bonded to the BDA ca[1]; c[0] has three partners
        EXPECT_EQ(p.Work.Paired1.Count(), 1) << v->Version;
        // One message per refused pair, though two tests fail: the versions differ in which text
        // is shown, not in how many.
        ASSERT_EQ(Messages().size(), shown + 1) << v->Version;
        EXPECT_EQ(Messages().back(), v == &V55() ? nextTo : sp3) << v->Version;
    }
}

// ---- Definition files ----

std::vector<std::string> LinesOf(const std::string& text) {
    TStringList l;
    l.SetText(text);
    return l.Lines();
}

// These tests open no panel: they fill the FMO state by hand and call the writer and the reader
// directly with a chosen layout.
class Fmo41Definition : public Fmo41Panel {
protected:
    // Three fragments with two cut bonds. The subsystem and active lists are filled too, although
    // the 4.1 layout does not write them, so a 4.1 text without them shows that the layout left
    // them out and not that they were empty.
    void Fill() {
        fmo.FMOBND_List = TStringList{FmoBondLine(2, 3), FmoBondLine(6, 7)};
        fmo.FMO_Charge = {0, -1, 1};
        fmo.FMO_Subsystem = {1, 1, 2};
        fmo.FMO_FragName = {"Gly-1", "Glu-2", "Lys-3"};
        fmo.FMO_FragLayer = {1, 2, 1};
        fmo.FMO_ActiveFrag = {1, 0, 1};
        fmo.FMO_ActiveAtom = {1, 2, 8};
    }
    std::vector<std::string> Text(const DefinitionFlavour& layout) {
        return LinesOf(FragmentDefinitionText(fmo, TStringList{}, w.log, nullptr, layout));
    }
};

TEST_F(Fmo41Definition, FourSectionsLineByLine) {
    Fill();
    const std::vector<std::string> t = Text(kFmo41Definition);
    // Numbers and names are right-aligned in their columns: 2I10 puts atom 2 after nine blanks,
    // 10I5 puts -1 after three, and (2X, A8) makes "Gly-1" ten columns wide with five blanks in
    // front. A blank line ends each section.
    const std::vector<std::string> expected = {
        std::string("FMO fragment definition file created by ") + ProgramVersion,
        kDefinitionRuler,
        "[Bond Fractioning Point] : format 2I10",
        "         2         3",
        "         6         7",
        "",
        "[Fragment Charge] : format 10I5",
        "    0   -1    1",
        "",
        "[Fragment Name] : format 5(2X, A8) : Up to 8 characters long name is allowed.",
        "     Gly-1     Glu-2     Lys-3",
        "",
        "[Fragment Layer] : format 10I5",
        "    1    2    1",
        "",
        "[End of Definition]"};
    EXPECT_EQ(t, expected);
    // Compared by address: the version row must point at the very layout tested here, or the panel
    // would save in another one.
    EXPECT_EQ(FmoVersionRow(FmoGeneration::Fmo41).Definition, &kFmo41Definition);
}

// A 5.5 and a 5.3 file through the 4.1 reader (their extra sections ignored), and each through
// its own; the 5.5 reader refuses the 4.1 file (DefinitionAcrossPanels).
TEST_F(Fmo41Definition, TheLayoutsReadTheFilesTheyTake) {
    Fill();
    const std::vector<std::string> t41 = Text(kFmo41Definition), t55 = Text(kFmoDefinition), t53 = Text(kFmoNoSubsystemDefinition);
    const struct {
        const char* what;
        const std::vector<std::string>* lines;
        const DefinitionFlavour* reader;
        std::vector<int32_t> active;
    } cases[] = {{"5.5 file, 4.1 reader", &t55, &kFmo41Definition, {}},
                 {"5.3 file, 4.1 reader", &t53, &kFmo41Definition, {}},
                 {"4.1 file, 4.1 reader", &t41, &kFmo41Definition, {}},
                 {"5.5 file, 5.5 reader", &t55, &kFmoDefinition, {1, 2, 8}}};
    for (const auto& c : cases) {
        // The values are fresh for each case, so nothing read by an earlier case can satisfy a
        // later one.
        FragmentDefinitionValues v;
        // The 10 is the number of atoms in the model, the upper limit for atom numbers in the
        // file; the highest number in the filled state is 8.
        ASSERT_EQ(ReadFragmentDefinition(*c.lines, 10, v, *c.reader), DefinitionRead::Read) << c.what;
        EXPECT_EQ(v.Pairs, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {6, 7}})) << c.what;
        EXPECT_EQ(v.Charge, fmo.FMO_Charge) << c.what;
        EXPECT_EQ(v.Name, fmo.FMO_FragName) << c.what;
        EXPECT_EQ(v.Layer, fmo.FMO_FragLayer) << c.what;
        // Fragment 2 is in layer 2, which is enough to set the flag.
        EXPECT_TRUE(v.SecondLayer) << c.what;
        EXPECT_EQ(v.ActiveAtom, c.active) << c.what;
        if (c.reader == &kFmo41Definition) {
            EXPECT_TRUE(v.Subsystem.empty()) << c.what;
        }
    }
}

TEST_F(Fmo41Definition, IdentificationAndBadFiles) {
    Fill();
    const std::vector<std::string> good = Text(kFmo41Definition);
    // Copies the good file and replaces one line, so each case has a single defect. Indexes count
    // from 0 in the sixteen lines of the test above: 3 is the first pair, 6 the charge heading, 7
    // the charge row, 12 the layer heading.
    auto with = [&](size_t line, const std::string& text) {
        std::vector<std::string> l = good;
        l[line] = text;
        return l;
    };
    std::vector<std::string> unclosed = good;
    unclosed.resize(unclosed.size() - 2);  // ends in the layer row, no blank line after it
    // A first line that is not an FMO definition header gives NotADefinition, whatever follows.
    // Defects after a good header give Invalid, and so does a file with no lines at all. The
    // header is accepted in capitals and with more text after it.
    const struct {
        const char* what;
        std::vector<std::string> lines;
        DefinitionRead r41;
    } cases[] = {
        {"capitals", with(0, "FMO FRAGMENT DEFINITION FILE"), DefinitionRead::Read},
        {"5.5 header", with(0, "FMO fragment definition file for FMO 5.2 or later created by X"), DefinitionRead::Read},
        {"ELG header", with(0, "ELG fragment definition file created by X"), DefinitionRead::NotADefinition},
        {"no header", with(0, "something"), DefinitionRead::NotADefinition},
        {"no pair heading", with(2, "[Bonds]"), DefinitionRead::Invalid},
        {"no charge heading", with(6, "[Charges]"), DefinitionRead::Invalid},
        {"no name heading", with(9, "[Names]"), DefinitionRead::Invalid},
        {"no layer heading", with(12, "[Layers]"), DefinitionRead::Invalid},
        {"atom past the model", with(3, FmoBondLine(2, 11)), DefinitionRead::Invalid},
        {"atom 0", with(3, FmoBondLine(0, 3)), DefinitionRead::Invalid},
        {"charge not a number", with(7, "    0   -x    1"), DefinitionRead::Invalid},
        {"runs off the end", unclosed, DefinitionRead::Invalid},
        {"empty", {}, DefinitionRead::Invalid},
    };
    for (const auto& c : cases) {
        FragmentDefinitionValues v;
        EXPECT_EQ(ReadFragmentDefinition(c.lines, 10, v, kFmo41Definition), c.r41) << c.what;
    }
}

// ---- Crambin through the 4.1 panel's buttons ----

class Fmo41Crambin : public Fmo41Panel {
protected:
    FmoWindows windows;
    // Writes the structure without its TER records into the working directory, loads it as the
    // current model and opens the panel by the menu command, so the version setting and not the
    // test picks the 4.1 row.
    FmoPanel* Open(const std::string& pdb) {
        std::ifstream in(pdb);
        std::string text;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("TER", 0) != 0) text += line + "\n";
        w.mol = Molecule{};
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before LoadPDB reads it.
        std::ofstream("crambin.pdb") << text;
        w.mol.CurrentFileName = "crambin.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        w.settings.FMOVersion = "4.1";
        FmoPanelEnv env = Env();
        env.picks = &picks;
        env.ShowFragments = [] {};
        ModelContext open = w.Context();
        return FMOInput1Click(open, windows, std::move(env));
    }
};

// Cut, save the four sections, reset, load, rebuild; a layer "2" opens only the high layer's
// wave function and basis.
TEST_F(Fmo41Crambin, SavedDefinitionReloadsAndRebuildsTheFragments) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    FmoPanel* p = Open(pdb);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(&p->Version, &V41());
    EXPECT_EQ(picks.Form140, p);
    EXPECT_EQ(picks.Form156, nullptr);
    // The order matters: the reset comes first, the N-terminus choice has to be set before the cut
    // that uses it, and the fragments are built last from the pairs of the cut.
    p->Controls.UserClick("Button7");
    p->Controls.UserSetChecked("CheckBox7", true);
    p->Controls.UserClick("Button4");
    p->Controls.UserClick("Button3");
    ASSERT_EQ(w.session.NumFrag, 43);
    // The naming step says how many preset names there were for how many fragments.
    auto logged = [&](const std::string& line) {
        const auto& e = w.log.Entries();
        return std::find(e.begin(), e.end(), line) != e.end();
    };
    // No names were preset in this first build, so all 43 come from the naming step. After the
    // reload the same line must say 43, as the names then come from the file.
    EXPECT_TRUE(logged("preFMO_FragName : 0"));
    EXPECT_TRUE(logged("   FMO_FragName : 43"));
    // Copies, not references: the reset and the rebuild below overwrite the originals these are
    // compared with.
    const auto frags = w.mol.FMO_Frag;
    const auto names = fmo.FMO_FragName;
    const auto charges = fmo.FMO_Charge;
    const std::string def = (std::filesystem::current_path() / "crambin41.def").string();
    w.prompts.AnswerSave(def);
    p->Controls.UserClick("Button6");
    const std::string saved = ReadFileBytes(def);
    EXPECT_EQ(saved.rfind("FMO fragment definition file created by ", 0), 0u);
    for (const char* absent : {"[Fragment Subsystem]", "[Active Fragment]", "[Active Atom]"})
        EXPECT_EQ(saved.find(absent), std::string::npos) << absent;
    EXPECT_NE(saved.find("[Fragment Layer]"), std::string::npos);
    // The reset between saving and loading clears the pairs, so those counted after the load come
    // from the file.
    p->Controls.UserClick("Button7");
    w.prompts.AnswerOpen(def);
    p->Controls.UserClick("Button5");
    // 45 cuts divide the chain of 46 residues into 46 pieces; crambin's three disulfide bridges
    // join pieces again, which leaves the 43 fragments.
    EXPECT_EQ(p->Work.Paired1.Count(), 45);
    ASSERT_TRUE(p->Controls.Enabled("Button3"));
    p->Controls.UserClick("Button3");
    EXPECT_EQ(w.mol.FMO_Frag, frags);
    EXPECT_EQ(fmo.FMO_FragName, names);
    EXPECT_EQ(fmo.FMO_Charge, charges);
    EXPECT_TRUE(logged("preFMO_FragName : 43"));
    // The same file with fragment 1 in the second layer.
    std::string two = saved;
    const size_t layer = two.find("[Fragment Layer] : format 10I5\r\n");
    ASSERT_NE(layer, std::string::npos);
    // Layers are written in fields of five columns, so offset 4 after the heading is the digit of
    // fragment 1: "    1" becomes "    2". Replacing one character leaves every other column and
    // line where it was.
    two[layer + std::string("[Fragment Layer] : format 10I5\r\n").size() + 4] = '2';
    // Binary mode keeps the CR LF line ends of the saved text as they are.
    std::ofstream(def, std::ios::binary | std::ios::trunc) << two;
    p->Controls.UserClick("Button7");
    w.prompts.AnswerOpen(def);
    p->Controls.UserClick("Button5");
    EXPECT_TRUE(fmo.FMO_TwoLayer);
    EXPECT_FALSE(p->Controls.Checked("CheckBox2"));
    EXPECT_TRUE(p->Controls.Enabled("ComboBox13"));
    EXPECT_TRUE(p->Controls.Enabled("ComboBox14"));
    EXPECT_FALSE(p->Controls.Enabled("ComboBox16"));
    // A file without its layer heading: the invalid-format message and the reset.
    std::ofstream(def, std::ios::binary | std::ios::trunc)
        << "FMO fragment definition\r\n[Bond Fractioning Point]\r\n         1         2\r\n\r\n"
           "[Fragment Charge]\r\n    0\r\n\r\n[Fragment Name]\r\n         A\r\n\r\n";
    // No reset is clicked before this load, so the pairs of the previous file are still in the
    // panel. The empty list and the disabled "Button3" below are thus the work of the failed load
    // itself.
    w.prompts.AnswerOpen(def);
    p->Controls.UserClick("Button5");
    EXPECT_EQ(Messages().back(), "Warning : Invalid format was found. Please check the loaded file.");
    EXPECT_FALSE(p->Controls.Enabled("Button3"));
    EXPECT_TRUE(p->Work.Paired1.Empty());
    FormClose(*p);
    // Closing also takes the panel out of the picks, so later atom picks do not reach it. The
    // pointer p is not used after the close.
    EXPECT_EQ(picks.Form140, nullptr);
    EXPECT_TRUE(winPos->ValueExists("Form140", "F140_T"));
    EXPECT_FALSE(winPos->ValueExists("Form140", "F140_W1"));
}

}  // namespace fmo41
}  // namespace vexel::test
