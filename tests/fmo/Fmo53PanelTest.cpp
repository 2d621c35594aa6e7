// The FMO 5.3 panel: its version row against the 5.5 one (window, DFTB list, lacking controls,
// contiguous alpha carbons per run, definition file layout), and crambin through its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoCommands.h"
#include "fmo/FmoVersion.h"
#include "fmo/FragmentDefinitionFile.h"
#include "fmo/FragmentationEngine.h"
#include "fmo/ManualFractioningPoints.h"
#include "fmo/NonBondedPointFile.h"
#include "fmo/PeptideCut.h"
#include "model/PdbLoader.h"
#include "platform/FileIO.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/PeptideChain.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace fmo53 {

// The row comes back by reference, and the tests compare its address (`v == &V53()`) to tell one
// version from the other. A helper that returned a copy would break those comparisons.
const FmoVersionTraits& V53() { return FmoVersionRow(FmoGeneration::Fmo53); }
const FmoVersionTraits& V55() { return FmoVersionRow(FmoGeneration::Fmo55); }

// The lines come back without their line ends, so they can go straight into
// ReadFragmentDefinition, which takes a vector of lines and not a file.
std::vector<std::string> LinesOf(const std::string& text) {
    TStringList l;
    l.SetText(text);
    return l.Lines();
}

// A serial right-aligned in ten columns.
std::string Padded(int32_t serial) {
    // Serial 42 gives eight blanks and "42". The subtraction is unsigned, so the text may not be
    // longer than ten characters; a positive int32_t has ten digits at most.
    const std::string s = std::to_string(serial);
    return std::string(10 - s.size(), ' ') + s;
}

// One engine serves whichever row PanelOf is asked for, so a test can run 5.3 and 5.5 in turn over
// the same model, settings and log of FmoWorld. What one version leaves in them is there for the
// next unless the test resets it.
class Fmo53Panel : public FmoWorld {
protected:
    FmoFragmentationEngine engine;
    FmoWindows windows;

    FmoPanel& PanelOf(const FmoVersionTraits& v) { return VersionPanel(v, engine); }
};

TEST(Fmo53Row, WindowAndFilesOfTheRow) {
    // The setting's text must lead to the very row object that V53() returns, not to an equal one.
    EXPECT_EQ(FmoVersionForSetting("5.3"), &V53());
    EXPECT_STREQ(V53().Caption, "FMO 5.3 (Gamess)  Control Panel ");
    EXPECT_STREQ(V53().FormName, "Form103");
    EXPECT_STREQ(V53().KeyPrefix, "F103_");
    EXPECT_EQ(V53().Color, 0x000080);
    EXPECT_EQ(V53().FontColor, 0xFFFFFF);
    EXPECT_EQ(V53().OptionsLeft, 400);
    EXPECT_TRUE(V53().ContiguousBdaPerRun);
    EXPECT_FALSE(V55().ContiguousBdaPerRun);
    // Layouts are compared by address too. The 5.3 row names its own in Definition, while the one
    // for 5.5 is asked for through DefinitionLayout.
    EXPECT_EQ(V53().Definition, &kFmoNoSubsystemDefinition);
    EXPECT_EQ(&DefinitionLayout(V55()), &kFmoDefinition);
}

// Each DFTB folder setting by its last component, in both modes.
TEST_F(Fmo53Panel, DftbItemsAreTheLastComponentOfEachFolder) {
    // A slash splits the path in Linux mode only, so "/opt/dftb/3ob-3-1" stays whole in the other
    // mode. A backslash splits in both: "Z:\opt/dftb\ob2" gives "ob2" under Linux. A drive colon
    // ends a component as well, as "D:pbc-0-3" shows, and a name with no separator is its own
    // item.
    const struct {
        bool linux;
        std::string path, item;
    } cases[] = {
        {true, "/opt/dftb/3ob-3-1", "3ob-3-1"},     {false, "/opt/dftb/3ob-3-1", "/opt/dftb/3ob-3-1"},
        {false, "C:\\gamess-64\\mio-1-1", "mio-1-1"}, {true, "C:\\gamess-64\\mio-1-1", "mio-1-1"},
        {false, "matsci", "matsci"},                 {true, "matsci", "matsci"},
        {false, "D:pbc-0-3", "pbc-0-3"},              {true, "Z:\\opt/dftb\\ob2", "ob2"},
    };
    for (const auto& c : cases) {
        w.settings.Linux = c.linux;
        // The four settings get the same folder, so the list must hold the item four times after
        // "None": equal folders are not merged. The settings are changed before PanelOf is called,
        // since the list is checked on the panel that call returns.
        w.settings.DFTBpath1 = w.settings.DFTBpath2 = w.settings.DFTBpath3 = w.settings.DFTBpath4 = c.path;
        const ControlModel& m = PanelOf(V53()).Controls;
        EXPECT_EQ(m["ComboBox34"].Items, (std::vector<std::string>{"None", c.item, c.item, c.item, c.item}))
            << c.path << (c.linux ? " (Linux)" : "");
        EXPECT_EQ(m.ItemIndex("ComboBox34"), 0);
    }
}

// The controls 5.3 lacks are not in its model, and its cuts run without them.
TEST_F(Fmo53Panel, LacksTheConventionalCutsAndTheScreening) {
    for (const FmoVersionTraits* v : {&V53(), &V55()}) {
        FmoPanel& p = PanelOf(*v);
        EXPECT_EQ(p.Caption, v->Caption);
        // The comparison with &V55() is the expected value itself: the same six names must be
        // present on 5.5 and absent on 5.3. A control added to or taken from one version has to be
        // moved between this list and the shared one below.
        for (const char* name : {"CheckBox25", "CheckBox29", "ComboBox36", "ComboBox38", "Edit15", "CheckBox24"})
            EXPECT_EQ(p.Controls.Has(name), v == &V55()) << v->Version << " " << name;
        for (const char* shared : {"Button7", "Button4", "Button1", "Button13", "Button5", "Button6", "Button18",
                                   "Button20", "ComboBox19", "CheckBox7", "ComboBox34", "Edit2"})
            EXPECT_TRUE(p.Controls.Has(shared)) << shared;
    }
    const FmoPanel& p = PanelOf(V53());
    EXPECT_EQ(p.Controls.Text("ComboBox15"), "None");
    EXPECT_EQ(p.Controls["ComboBox15"].Items.back(), "M11");
    // The box shows "C-PCM" while its index is -1, so the text is set without an item being
    // selected. Code that goes by the index must not take this state for a chosen item.
    EXPECT_EQ(p.Controls.Text("ComboBox2"), "C-PCM");
    EXPECT_EQ(p.Controls.ItemIndex("ComboBox2"), -1);
}

TEST_F(Fmo53Panel, ClosingWritesSectionForm103AndTheResizeLineNamesItsKeys) {
    w.menu.Verbose1.Checked = true;
    // The environment is filled in by hand here because the test needs a stored place. Its last
    // two numbers come back below: 1036 as the width after CheckBox1 and 643 as the height after
    // CheckBox10.
    FmoPanelEnv env = Env();
    env.version = &V53();
    env.place = FmoPanelPlace{106, 8, 410, 1036, 643};
    panel = std::make_unique<FmoPanel>(std::move(env));
    // The resize happens while the panel still has its narrow width, so 412 is remembered under
    // F103_W1. The wide width is a separate value that this does not touch.
    FormResize(*panel, 412, 640);
    EXPECT_TRUE(w.log.Contains("FMO Control Panel       F103_W1 : 412        F103_H : 640"));
    Click("CheckBox1");
    EXPECT_EQ(panel->Width, 1036);
    Click("CheckBox10");
    EXPECT_EQ(panel->Height, 643);
    // A second click on CheckBox10 does not bring the 640 of the resize back; the height stays at
    // 643.
    Click("CheckBox10");
    EXPECT_EQ(panel->Height, 643);
    // These are set on the panel directly, with no resize call after them, so closing has to read
    // top, left and height from the panel as it stands. That is why 650 is saved and not 643.
    panel->Top = 5, panel->Left = 6, panel->Height = 650;
    FormClose(*panel);
    // The first pair is spelled out so that the element type of the list can be deduced; the bare
    // braces after it are then converted to that type. F103_W1 keeps the 412 of the resize
    // although the panel is 1036 wide when it closes.
    for (const auto& [key, value] : {std::pair{"F103_T", 5}, {"F103_L", 6}, {"F103_W1", 412}, {"F103_W2", 1036},
                                     {"F103_H", 650}})
        EXPECT_EQ(winPos->ReadInteger("Form103", key, -1), value) << key;
    EXPECT_FALSE(winPos->SectionExists("Form156"));
}

// Two glycines whose alpha carbons are bonded: 5.3 finds the pair afresh in every run, 5.5
// keeps the pairs of the earlier run until the reset.
TEST_F(Fmo53Panel, ASecondPeptideRunReportsEachContiguousPairOnce) {
    Chain ch = Chain::Build("GGG");
    // The second hydrogen of the first alpha carbon gives way to a bond to the next one.
    const int32_t ca0 = ch.ca[0], ca1 = ch.ca[1];
    // Finds the first bond that lists the alpha carbon first and a hydrogen second. Serials count
    // from 1 and symbols from 0, hence the `- 1`.
    const auto h = std::find_if(ch.bonds.begin(), ch.bonds.end(), [&](const Pair& b) {
        return b.first == ca0 && ch.symbols[static_cast<size_t>(b.second - 1)] == "H";
    });
    ASSERT_NE(h, ch.bonds.end());
    // Takes the bond after the one found, or the found one itself when it is the last, so the
    // iterator passed to erase always points at an element. Only the bond goes: the hydrogen stays
    // in symbols, so no serial shifts and ca0 and ca1 keep their meaning.
    ch.bonds.erase(h + 1 == ch.bonds.end() ? h : h + 1);
    ch.bonds.emplace_back(ca0, ca1);
    for (const FmoVersionTraits* v : {&V53(), &V55()}) {
        // The model is laid down again for each version, so the second pass does not start from
        // the state that the first one's cuts left in it.
        BondedAtoms(ch.symbols, ch.bonds);
        FmoPanel& p = PanelOf(*v);
        engine.InitStep(p);
        engine.Peptide(p);
        EXPECT_EQ(p.Work.ContiguousBDA.Count(), 1) << v->Version;
        engine.Peptide(p);
        // InitStep ran once and Peptide twice. With ContiguousBdaPerRun the list is begun anew, so
        // 5.3 holds 1 entry; 5.5 adds the same pair again and holds 2.
        EXPECT_EQ(p.Work.ContiguousBDA.Count(), v == &V53() ? 1 : 2) << v->Version;
        // An entry is 25 characters long: the two serials in ten columns each with five blanks
        // between them, the earlier alpha carbon first.
        EXPECT_EQ(p.Work.ContiguousBDA[0], Padded(ca0) + "     " + Padded(ca1));
    }
}

// The non-bonded points of the 5.3 panel: open without expert mode once fragments exist; a
// second load of the same file adds no $FMOBND line; an atom past the model is an invalid format.
TEST_F(Fmo53Panel, NonBondedFileLoadsOnceAndRefusesAtomsPastTheModel) {
    const Chain ch = Chain::Build("AAAA");
    BondedAtoms(ch.symbols, ch.bonds);
    FmoPanel& p = PanelOf(V53());
    // Button7 is the reset, Button4 makes the peptide cuts and Button3 collects the fragments.
    // NumFrag and the non-bonded buttons checked below depend on that order.
    Click("Button7");
    Click("Button4");
    Click("Button3");
    ASSERT_GT(w.session.NumFrag, 1);
    EXPECT_FALSE(M().Checked("CheckBox10"));
    for (const char* b : {"Button16", "Button17", "Button18", "Button19"}) EXPECT_TRUE(M().Enabled(b)) << b;
    const int bonds = fmo.FMOBND_List.Count();
    const std::string nbf = (std::filesystem::current_path() / "model.nbf").string();
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the panel opens it. Giving the stream a name would leave it open during the
    // click.
    std::ofstream(nbf, std::ios::binary) << NonBondedPointText(TStringList{NonBondedRow(ch.n[0], ch.o[3])});
    for (int i = 0; i < 2; ++i) {
        w.prompts.AnswerOpen(nbf);
        Click("Button18");
        // The count taken before the loop is the base: the first load adds one line, and the
        // second finds the pair already there, so both passes expect the same total.
        EXPECT_EQ(fmo.FMOBND_List.Count(), bonds + 1) << "load " << i + 1;
        EXPECT_EQ(p.Work.NonBondedFPList.Count(), 1);
    }
    std::ofstream(nbf, std::ios::binary | std::ios::trunc) << NonBondedPointText(TStringList{NonBondedRow(1, 9999)});
    w.prompts.AnswerOpen(nbf);
    Click("Button18");
    EXPECT_EQ(Messages().back(), "Warning : Invalid format was found. Please check the loaded file.");
    // A refusal does more than skip the bad row. It also drops the point that the two good loads
    // had stored, and Button3 goes off as after a reset.
    EXPECT_TRUE(p.Work.NonBondedFPList.Empty());
    EXPECT_FALSE(M().Enabled("Button3"));
}

// ---- Definition files ----

class Fmo53Definition : public Fmo53Panel {
protected:
    // Three fragments of a ten-atom model, with a subsystem section in 5.5.
    void Fill() {
        // Two cuts give three fragments, so charge, subsystem, name, layer and active-fragment
        // flag have three entries each. The active atoms are a list of serials instead, and its
        // length is independent of the fragments.
        fmo.FMOBND_List = TStringList{FmoBond(2, 3), FmoBond(6, 7)};
        fmo.FMO_Charge = {0, -1, 1};
        fmo.FMO_Subsystem = {1, 1, 2};
        fmo.FMO_FragName = {"Gly-1", "Glu-2", "Lys-3"};
        fmo.FMO_FragLayer = {1, 2, 1};
        fmo.FMO_ActiveFrag = {1, 0, 1};
        fmo.FMO_ActiveAtom = {1, 2, 8};
    }
    static std::string FmoBond(int a, int b) { return FmoBondLine(a, b); }
    // Both texts come from the same fmo with the same other arguments, so any difference between
    // them is due to the layout alone.
    std::vector<std::string> Text(const DefinitionFlavour& layout) {
        return LinesOf(FragmentDefinitionText(fmo, TStringList{}, w.log, nullptr, layout));
    }
};

// The 5.5 reader refuses the 5.3 file (DefinitionAcrossPanels).
TEST_F(Fmo53Definition, TheLayoutsReadTheFilesTheyTake) {
    Fill();
    const std::vector<std::string> t53 = Text(kFmoNoSubsystemDefinition), t55 = Text(kFmoDefinition);
    EXPECT_EQ(t53[0], t55[0]);
    EXPECT_EQ(t53[0].rfind("FMO fragment definition file for FMO 5.2 or later created by ", 0), 0u);
    EXPECT_EQ(std::count_if(t53.begin(), t53.end(), [](const std::string& l) { return l.find("[Fragment Subsystem]") != std::string::npos; }),
              0);
    // The format is 10I5, ten values to a row, so the three subsystems need a single row.
    EXPECT_EQ(t55.size(), t53.size() + 3);  // heading, one row, the blank line
    // A 5.5 file read with the 5.3 layout must succeed and still leave Subsystem empty: the
    // section is passed over, not refused and not handed on.
    const struct {
        const char* what;
        const std::vector<std::string>* lines;
        const DefinitionFlavour* reader;
        std::vector<int32_t> subsystems;
    } cases[] = {{"5.5 file, 5.3 reader", &t55, &kFmoNoSubsystemDefinition, {}},
                 {"5.3 file, 5.3 reader", &t53, &kFmoNoSubsystemDefinition, {}},
                 {"5.5 file, 5.5 reader", &t55, &kFmoDefinition, {1, 1, 2}}};
    for (const auto& c : cases) {
        FragmentDefinitionValues v;
        // The 10 is the highest serial the reader may accept. This is an ASSERT because the values
        // compared after it mean nothing when the file was not read.
        ASSERT_EQ(ReadFragmentDefinition(*c.lines, 10, v, *c.reader), DefinitionRead::Read) << c.what;
        EXPECT_EQ(v.Pairs, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {6, 7}})) << c.what;
        EXPECT_EQ(v.Charge, fmo.FMO_Charge) << c.what;
        EXPECT_EQ(v.Name, fmo.FMO_FragName) << c.what;
        EXPECT_EQ(v.Layer, fmo.FMO_FragLayer) << c.what;
        // The second fragment stands in layer 2, and the reader reports that as a flag of its own
        // beside the list of layers.
        EXPECT_TRUE(v.SecondLayer) << c.what;
        EXPECT_EQ(v.ActiveFrag, fmo.FMO_ActiveFrag) << c.what;
        EXPECT_EQ(v.ActiveAtom, fmo.FMO_ActiveAtom) << c.what;
        EXPECT_EQ(v.Subsystem, c.subsystems) << c.what;
    }
}

// Which files the 5.3 reader takes, and what it makes of bad ones; the 5.5 reader refuses every
// 5.3 layout (names without subsystems) whatever its header.
TEST_F(Fmo53Definition, IdentificationAndBadFiles) {
    Fill();
    std::vector<std::string> good = Text(kFmoNoSubsystemDefinition);
    // Replaces one line in a copy, so the other lines keep their indices: 0 is the header, 2 the
    // pair heading and 3 the first pair. A change to the top of the layout moves these numbers.
    auto with = [&](size_t line, const std::string& text) {
        std::vector<std::string> l = good;
        l[line] = text;
        return l;
    };
    std::vector<std::string> unclosed = good;
    unclosed.resize(unclosed.size() - 2);  // ends in the active-atom row, no blank line after it
    // The 5.3 reader finds its header in any case and anywhere in the line. Without it the reader
    // falls back to ActiveAtomsOnly, even when there are no active atoms to take. Broken content
    // under a known header is Invalid, and so is an empty list, for which the 5.5 reader answers
    // RanPastEnd.
    const struct {
        const char* what;
        std::vector<std::string> lines;
        DefinitionRead r53, r55;
        std::vector<int32_t> activeAtoms53;
    } cases[] = {
        {"capitals", with(0, "FMO FRAGMENT DEFINITION FILE"), DefinitionRead::Read, DefinitionRead::Invalid, {1, 2, 8}},
        {"inside other text", with(0, "my FMO fragment definition"), DefinitionRead::Read, DefinitionRead::Invalid,
         {1, 2, 8}},
        {"ELG header", with(0, "ELG fragment definition file created by X"), DefinitionRead::ActiveAtomsOnly,
         DefinitionRead::Invalid, {1, 2, 8}},
        {"no header, no active atoms", {"something", "", "[Fragment Charge]", "    0", ""},
         DefinitionRead::ActiveAtomsOnly, DefinitionRead::NotADefinition, {}},
        {"no header, active atoms", {"something", "[Active Atom] : format 10I5", "    4    5", ""},
         DefinitionRead::ActiveAtomsOnly, DefinitionRead::NotADefinition, {4, 5}},
        {"atom past the model", with(3, FmoBond(2, 11)), DefinitionRead::Invalid, DefinitionRead::Invalid, {}},
        {"atom 0", with(3, FmoBond(0, 3)), DefinitionRead::Invalid, DefinitionRead::Invalid, {}},
        {"no pair heading", with(2, "[Bonds]"), DefinitionRead::Invalid, DefinitionRead::Invalid, {}},
        {"runs off the end", unclosed, DefinitionRead::Invalid, DefinitionRead::Invalid, {}},
        {"empty", {}, DefinitionRead::Invalid, DefinitionRead::RanPastEnd, {}},  // read strictly
    };
    for (const auto& c : cases) {
        FragmentDefinitionValues v;
        EXPECT_EQ(ReadFragmentDefinition(c.lines, 10, v, kFmoNoSubsystemDefinition), c.r53) << c.what;
        if (c.r53 != DefinitionRead::Invalid) {
            EXPECT_EQ(v.ActiveAtom, c.activeAtoms53) << c.what;
        }
        // The ELG case still contains the two good pair rows, so an empty Pairs shows that they
        // were ignored and not merely absent.
        if (c.r53 == DefinitionRead::ActiveAtomsOnly) {
            EXPECT_TRUE(v.Pairs.empty()) << c.what;
        }
        // The same v is passed to the 5.5 reader, so the checks on what the 5.3 reader stored have
        // to come before this call.
        EXPECT_EQ(ReadFragmentDefinition(c.lines, 10, v, kFmoDefinition), c.r55) << c.what;
    }
}

// An unidentified file changes the active atoms only, and only when it has them.
TEST_F(Fmo53Definition, AnUnidentifiedFileGivesItsActiveAtomsAlone) {
    Carbons(10);
    FmoPanel& p = PanelOf(V53());
    // The 7 and the 9 are markers that neither file contains. If they are still there afterwards,
    // the load has left the field alone.
    fmo.preFMO_Charge = {7};
    fmo.preFMO_ActiveAtom = {9};
    FmoFragmentation f = Frag();
    DefinitionLoadResult r =
        ApplyFragmentDefinition(f, p.Work, {"ELG", "[Bond Fractioning Point]", FmoBond(2, 3), ""}, true, w.log, false,
                                kFmoNoSubsystemDefinition);
    // The status is the same whether or not the file has active atoms. This one has none, so the
    // old {9} must stay and not be emptied.
    EXPECT_EQ(r.Status, DefinitionRead::ActiveAtomsOnly);
    EXPECT_EQ(fmo.preFMO_ActiveAtom, std::vector<int32_t>{9});
    r = ApplyFragmentDefinition(f, p.Work, {"ELG", "[Active Atom]", "    3", ""}, true, w.log, false, kFmoNoSubsystemDefinition);
    EXPECT_EQ(fmo.preFMO_ActiveAtom, std::vector<int32_t>{3});
    EXPECT_EQ(fmo.preFMO_Charge, std::vector<int32_t>{7});
    EXPECT_TRUE(p.Work.Paired1.Empty());
    // Index 1 is atom 2, the first atom of the pair in the first file. It must carry no mark,
    // since that pair was not to be taken.
    EXPECT_EQ(w.mol.FP_Mark[1], "");
}

// ---- Crambin through the 5.3 panel's buttons ----

class Fmo53Crambin : public Fmo53Panel {
protected:
    // Opens the panel by way of FMOInput1Click, as the menu does, and not through PanelOf. The row
    // is therefore chosen by the FMOVersion setting, and the panel enters itself in picks.
    FmoPanel* Open(const std::string& pdb) {
        std::ifstream in(pdb);
        std::string text;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("TER", 0) != 0) text += line + "\n";
        // The old molecule is replaced before loading, and the file name is set on the new one,
        // because LoadPDB is given only the context and no name.
        w.mol = Molecule{};
        std::ofstream("crambin.pdb") << text;
        w.mol.CurrentFileName = "crambin.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        w.settings.FMOVersion = "5.3";
        FmoPanelEnv env = Env();
        env.picks = &picks;
        env.ShowFragments = [] {};
        ModelContext open = w.Context();
        return FMOInput1Click(open, windows, std::move(env));
    }
};

TEST_F(Fmo53Crambin, SavedDefinitionReloadsAndRebuildsTheFragments) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    FmoPanel* p = Open(pdb);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(&p->Version, &V53());
    EXPECT_EQ(picks.Form103, p);
    EXPECT_EQ(picks.Form156, nullptr);
    p->Controls.UserClick("Button7");
    p->Controls.UserSetChecked("CheckBox7", true);
    p->Controls.UserClick("Button4");
    p->Controls.UserClick("Button3");
    // The 45 cuts would part a single chain into 46 pieces. Crambin's three disulfide bridges each
    // hold two of them together, which leaves 43 fragments.
    ASSERT_EQ(w.session.NumFrag, 43);
    EXPECT_TRUE(p->Work.ContiguousBDA.Empty());
    EXPECT_FALSE(w.log.Contains("preFMO_FragName : "));  // a line of the 4.1 panel only
    // These are copies, not references. The reset and the reload below write to the same fields,
    // and a reference would compare the new values with themselves.
    const auto frags = w.mol.FMO_Frag;
    const auto names = fmo.FMO_FragName;
    const auto charges = fmo.FMO_Charge;
    const std::string def = (std::filesystem::current_path() / "crambin.def").string();
    w.prompts.AnswerSave(def);
    p->Controls.UserClick("Button6");
    const std::string saved = ReadFileBytes(def);
    EXPECT_EQ(saved.find("[Fragment Subsystem]"), std::string::npos);
    EXPECT_NE(saved.find("[Fragment Name]"), std::string::npos);
    // The reset comes before the loads, so what is rebuilt afterwards can come only from the file.
    p->Controls.UserClick("Button7");
    for (int i = 0; i < 2; ++i) {  // the second load adds no pair
        w.prompts.AnswerOpen(def);
        p->Controls.UserClick("Button5");
    }
    EXPECT_EQ(p->Work.Paired1.Count(), 45);
    ASSERT_TRUE(p->Controls.Enabled("Button3"));
    p->Controls.UserClick("Button3");
    EXPECT_EQ(w.mol.FMO_Frag, frags);
    EXPECT_EQ(fmo.FMO_FragName, names);
    EXPECT_EQ(fmo.FMO_Charge, charges);
    EXPECT_EQ(fmo.FMOBND_List.Count(), 45);
    // A definition naming an atom past the model: the invalid-format message and the reset.
    std::ofstream(def, std::ios::binary | std::ios::trunc)
        << "FMO fragment definition\r\n[Bond Fractioning Point]\r\n      9999         2\r\n\r\n";
    w.prompts.AnswerOpen(def);
    p->Controls.UserClick("Button5");
    EXPECT_EQ(Messages().back(), "Warning : Invalid format was found. Please check the loaded file.");
    EXPECT_FALSE(p->Controls.Enabled("Button3"));
    EXPECT_TRUE(p->Work.Paired1.Empty());
    FormClose(*p);
    // The entry in picks points at the panel only while it is open. Closing has to clear it, or
    // later picks would go to a closed window.
    EXPECT_EQ(picks.Form103, nullptr);
    EXPECT_TRUE(winPos->SectionExists("Form103"));
}

}  // namespace fmo53
}  // namespace vexel::test
