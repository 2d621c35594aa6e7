/*
 * Checks what a newly built FmoPanel shows and which shared flags it sets, then how typed or
 * selected values are read back from it and where its buttons lead. Inputs such as atoms, settings
 * and flags live in the fixture and are set before Panel() is called, because the opening lists
 * and flags are worked out from them while the panel is built. After that the tests act on the
 * control model through M() and Click, and read results from the model, the message list, the log
 * or the shared flags. Tests that loop over cases keep one fixture for all rows, so each row sets
 * again whatever it depends on.
 */
#include "fmo/FmoPanelModel.h"

#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

// Adds nothing to FmoWorld but a suite name of its own. GoogleTest creates a new fixture object
// for each test, so changed flags, atoms and settings do not leak from one test to the next.
class PanelStart : public FmoWorld {};

// One expected control. Checked and Enabled are compared for every row, so controls that are not
// check boxes carry false for Checked.
struct Start {
    const char* Name;
    const char* Text;  // the shown text or caption
    // Unlike -2, the value -1 is a real expectation: a list with nothing selected. ComboBox18 has
    // -1 and still shows "None", so text and selection have to be checked separately.
    int Index;         // -2: not a list
    bool Checked;
    bool Enabled;
};

TEST_F(PanelStart, EveryControlStartsInItsDesignState) {
    Panel();
    const Start starts[] = {
        {"ComboBox3", "ENERGY", 0, false, true},
        {"CheckBox20", "FMO / FDD", -2, false, false},
        {"RadioGroup3", "GAMESS Standard Optimizer", 2, false, false},
        {"ComboBox4", "RHF", 0, false, true},
        {"ComboBox41", "None", 0, false, true},
        {"ComboBox29", "", -1, false, false},
        {"ComboBox20", "1", 0, false, false},
        {"ComboBox5", "3-21G", 1, false, true},
        {"ComboBox34", "None", 0, false, true},
        {"ComboBox28", "None", 0, false, true},
        {"ComboBox42", "None", 0, false, true},
        {"ComboBox43", "", -1, false, false},
        {"ComboBox44", "", -1, false, false},
        {"CheckBox24", "AP", -2, false, false},
        {"ComboBox15", "None", 0, false, true},
        {"ComboBox17", "SG1", 0, false, false},
        {"ComboBox21", "None", 0, false, true},
        {"CheckBox19", "RI", -2, false, false},
        {"ComboBox18", "None", -1, false, true},
        {"ComboBox22", "None", -1, false, true},
        {"ComboBox30", "1", 0, false, false},
        {"Edit8", "1", -2, false, false},
        {"Edit9", "10", -2, false, false},
        {"CheckBox8", "Use PCM / SMD", -2, false, true},
        {"ComboBox1", "WATER", 0, false, true},
        {"ComboBox2", "C-PCM", 0, false, true},
        {"ComboBox7", "2", 2, false, true},
        {"ComboBox8", "1", 1, false, true},
        {"ComboBox9", "1", 1, false, true},
        {"ComboBox10", "PCM<1>", 1, false, true},
        {"CheckBox9", "Use Multipoles", -2, true, true},
        {"ComboBox36", "Partial", 1, false, true},
        {"ComboBox11", "SUAHF", 2, false, true},
        {"ComboBox12", "60", 0, false, true},
        {"Button21", "Load Water for EFP", -2, false, true},
        {"Label35", "none", -2, false, true},
        {"ComboBox32", "monomer", 0, false, true},
        {"CheckBox18", "IEA", -2, false, false},
        {"CheckBox13", "Robust DFT", -2, false, false},
        {"CheckBox21", "DIRSCF", -2, true, true},
        {"CheckBox3", "Mulliken Charges", -2, true, true},
        {"ComboBox13", "RHF", 0, false, false},
        {"ComboBox14", "3-21G", 1, false, false},
        {"ComboBox33", "None", 0, false, false},
        {"ComboBox16", "None", 0, false, false},
        {"ComboBox23", "None", 0, false, false},
        {"ComboBox24", "None", 0, false, false},
        {"ComboBox25", "Standard", 2, false, true},
        {"ComboBox26", "Standard", 1, false, true},
        {"ComboBox27", "None", 0, false, true},
        {"ComboBox35", "None", 0, false, true},
        {"Edit6", "1", -2, false, true},
        {"Edit7", "1", -2, false, true},
        {"Edit1", "64", -2, false, true},
        {"ComboBox31", "NVT", 1, false, false},
        {"Edit5", "10000", -2, false, false},
        {"Edit10", "300", -2, false, false},
        {"Edit11", "0", -2, false, false},
        {"CheckBox28", "PBC", -2, false, false},
        {"CheckBox27", "Lattice Opt", -2, false, false},
        {"Edit15", "", -2, false, false},
        {"Edit16", "0", -2, false, false},
        {"Edit19", "", -2, false, false},
        {"Edit23", "", -2, false, false},
        {"ComboBox39", "normal", 0, false, true},
        {"ComboBox40", "fragmentation", 0, false, false},
        {"ComboBox38", "analytic", 0, false, false},
        {"ComboBox37", "none", 0, false, true},
        {"RadioGroup1", "2", 0, false, true},
        {"ComboBox6", "Low", 0, false, false},
        {"CheckBox17", "EFMO", -2, false, true},
        {"CheckBox23", "PA  (Partition Analysis)", -2, false, false},
        {"CheckBox2", "PIEDA  (Pair Interaction Energy Decomposition Analysis)", -2, false, true},
        {"CheckBox26", "SA  (Subsystem Analysis)", -2, false, true},
        {"CheckBox30", "Auto  (SA)", -2, false, false},
        {"Button7", "Reset and Find Initial Fractioning Points", -2, false, true},
        {"RadioGroup5", "HOP", 0, false, true},
        {"RadioGroup6", "Large", 0, false, false},
        {"Button20", "Load RSQ File", -2, false, true},
        {"Label31", "none", -2, false, true},
        {"Button24", "Add IFP", -2, false, false},
        {"Button4", "Peptide", -2, false, false},
        {"Button14", "Skip", -2, false, false},
        {"CheckBox7", "Detach at N-Terminus ", -2, true, true},
        {"CheckBox5", "Break S-S", -2, false, true},
        {"RadioGroup2", "1", 0, false, true},
        {"CheckBox16", "Combine GLY to the neighbor", -2, false, false},
        {"RadioGroup4", "Atoms", 0, false, true},
        {"Button10", "Define", -2, false, false},
        {"Edit3", "", -2, false, false},
        {"Edit4", "", -2, false, false},
        {"CheckBox10", "Expert Mode", -2, false, true},
        {"Button3", "Find Group Member and Charge in Each Fragment", -2, false, false},
        {"Button19", "Save As NBF File", -2, false, false},
        {"Button8", "Make FMO Input", -2, false, false},
        {"CheckBox1", "Show FMO Input Options", -2, false, true},
        {"Button2", "Cancel", -2, false, true},
    };
    for (const Start& s : starts) {
        const ControlState& c = M()[s.Name];
        // EXPECT rather than ASSERT lets one run report every control that differs, each labelled
        // with its name.
        EXPECT_EQ(c.Text, s.Text) << s.Name;
        // For rows marked -2 the index is not compared at all, so a check box or edit field passes
        // whatever its ItemIndex holds.
        if (s.Index != -2) {
            EXPECT_EQ(c.ItemIndex, s.Index) << s.Name;
        }
        EXPECT_EQ(c.Checked, s.Checked) << s.Name;
        EXPECT_EQ(c.Enabled, s.Enabled) << s.Name;
    }
    // Visibility, colour and list contents have no column in the table, so the controls where they
    // matter are checked one by one from here.
    EXPECT_FALSE(M()["CheckBox24"].Visible);
    EXPECT_EQ(M()["Edit15"].Color, FmoPanel::kSilver);
    // With index -1 the selection says nothing about what this list offers, so its items are
    // compared as a whole.
    EXPECT_EQ(M()["ComboBox18"].Items, kFmoDispersion);
    // ComboBox5 and ComboBox14 both open on "3-21G" at index 1, but their lists end differently;
    // comparing the last item tells them apart.
    EXPECT_EQ(M()["ComboBox5"].Items.back(), "HF-3c");
    EXPECT_EQ(M()["ComboBox14"].Items.back(), "cc-pVTZ");
}

TEST_F(PanelStart, CreationSetsThePanelStateAndTheSharedFlags) {
    // The three shared flags are first set to the opposite of what is expected below. Without
    // this, a constructor that left them alone would pass as well.
    pickAtoms = false;
    picks.FPPickEnabled = fmo.FMOInputMade = true;
    FmoPanel& p = Panel();
    EXPECT_EQ(p.Caption, "FMO 5.5 (Gamess) Control Panel");
    EXPECT_FALSE(p.ExpertMode);
    EXPECT_TRUE(p.StandardOptimizerAllowed);
    EXPECT_EQ(p.PanelNarrowWidth, 415);
    EXPECT_EQ(p.PanelWideWidth, 1256);
    // The opening width equals PanelNarrowWidth, so the panel starts in its narrow form.
    EXPECT_EQ(p.Width, 415);
    EXPECT_EQ(p.Height, 706);
    EXPECT_TRUE(p.EFPWaterList.Empty());
    EXPECT_TRUE(pickAtoms);
    EXPECT_FALSE(picks.FPPickEnabled);
    EXPECT_FALSE(fmo.FMOInputMade);
}

TEST_F(PanelStart, TheInitialFractioningPointListOffersEveryAtomButHydrogen) {
    struct Case {
        std::vector<std::string> symbols;
        // Items are atom numbers counted from 1 and are not renumbered when hydrogens drop out.
        // For N, H, C, h, Du atom 2 is skipped, so the second item is "3"; a list index must never
        // be used as an atom number.
        std::vector<std::string> items;
        // The first item is selected when there is one; a model of hydrogens alone gives an empty
        // list and -1.
        int index;
    } cases[] = {
        {{"N", "H", "C", "h", "Du"}, {"1", "3", "4", "5"}, 0},  // only "H" exactly is left out
        {{"C", "O"}, {"1", "2"}, 0},
        {{"H", "H"}, {}, -1},
    };
    for (const Case& c : cases) {
        // The atoms must be in place before the panel is built, since the list is filled from them
        // at that point.
        Atoms(c.symbols);
        Panel();
        EXPECT_EQ(M()["ComboBox19"].Items, c.items);
        EXPECT_EQ(M().ItemIndex("ComboBox19"), c.index);
    }
}

// Rows from 5.5 upwards, and "new", expect fixed parameter set names and ignore the configured
// paths. The 5.4 and 5.3 rows expect names cut from the four paths, in a way that depends on the
// Linux setting.
TEST_F(PanelStart, TheDftbListFollowsTheFmoVersion) {
    struct Case {
        const char* version;
        bool linux;
        std::vector<std::string> items;
    } cases[] = {
        {"5.5", true, {"None", "3OB-3-1", "MATSCI03", "OB2W0PT3"}},
        {"6.0", true, {"None", "3OB-3-1", "MATSCI03", "OB2W0PT3"}},
        {"new", true, {"None", "3OB-3-1", "MATSCI03", "OB2W0PT3"}},
        {"5.4", true, {"None", "", "mio", "", ""}},
        {"5.3", false, {"None", "3ob-3-1", "/opt/dftb/mio", "pbc", "matsci-0-3"}},
    };
    for (const Case& c : cases) {
        w.settings.FMOVersion = c.version;
        w.settings.Linux = c.linux;
        // Each path is written in a different style. With Linux on, the name is what follows the
        // last slash, and a path without one gives an empty item, so only "mio" survives. With
        // Linux off, the cut is at a backslash or drive colon, and a path with neither stays
        // whole, as "/opt/dftb/mio" does.
        w.settings.DFTBpath1 = "C:\\gamess\\3ob-3-1";
        w.settings.DFTBpath2 = "/opt/dftb/mio";
        w.settings.DFTBpath3 = "D:pbc";
        w.settings.DFTBpath4 = "matsci-0-3";
        Panel();
        EXPECT_EQ(M()["ComboBox34"].Items, c.items) << c.version;
        EXPECT_EQ(M().Text("ComboBox34"), "None");
    }
}

TEST_F(PanelStart, TypedJobSizesThatAreNotPositiveIntegersAreRefusedWhenUsed) {
    struct Case {
        const char* nodes;
        const char* cores;
        const char* memory;
        bool accepted;
        // The quoted field label that the message must contain. Each refused row has exactly one
        // bad field, so the label shows which check refused it.
        const char* named;
    } cases[] = {
        {"4", "8", "1000", true, ""},
        {" 2 ", "1", "64", true, ""},
        {"0", "1", "64", false, "\"Number of Node\""},
        {"2", "-1", "64", false, "\"Number of CPU Core / Node\""},
        {"2", "4", "64MB", false, "\"Memory / Node\""},
        {"", "4", "64", false, "\"Number of Node\""},
        {"99999999999", "4", "64", false, "\"Number of Node\""},
        {"1.5", "4", "64", false, "\"Number of Node\""},
    };
    FmoPanel& p = Panel();
    for (const Case& c : cases) {
        // All three fields are typed again for every row, because the same panel serves the whole
        // loop and a bad value would otherwise remain for the next row.
        M().UserSetText("Edit6", c.nodes);
        M().UserSetText("Edit7", c.cores);
        M().UserSetText("Edit1", c.memory);
        FmoJobSize size;
        // Messages pile up over the rows, so each row is judged by the growth of the list: none
        // when accepted, exactly one when refused.
        const size_t before = Messages().size();
        EXPECT_EQ(ReadJobSize(p, size), c.accepted) << c.nodes << " " << c.cores << " " << c.memory;
        if (c.accepted) {
            EXPECT_EQ(Messages().size(), before);
            EXPECT_GT(size.Nodes, 0);
        } else {
            // ASSERT, since the next lines call back() on the list, which is not allowed when it
            // is empty.
            ASSERT_EQ(Messages().size(), before + 1);
            EXPECT_NE(Messages().back().find(c.named), std::string::npos) << Messages().back();
            EXPECT_NE(Messages().back().find("should be a positive integer"), std::string::npos);
        }
    }
}

TEST_F(PanelStart, IndicesFromListsAndTypedFieldsAreCheckedBeforeTheyIndexTheModel) {
    Atoms({"C", "C", "O"});
    FmoPanel& p = Panel();
    struct Case {
        const char* typed;
        // Zero means refused, which works because atom numbers start at 1. With three atoms "3"
        // passes and "4" gives 0; "2147483648" is one more than an int32_t can hold and also gives
        // 0.
        int32_t atom;
    } cases[] = {{"1", 1}, {"3", 3}, {" 2", 2}, {"0", 0}, {"4", 0}, {"-1", 0}, {"x", 0}, {"", 0}, {"2147483648", 0}};
    for (const Case& c : cases) {
        M().SetText("Edit3", c.typed);
        EXPECT_EQ(CheckedAtomNumber(p, "Edit3"), c.atom) << c.typed;
    }
    // Fragment numbers of the non-RHF list: within the fragments the definition really holds.
    w.session.NumFrag = 3;
    // NumFrag says 3 while only two fragments are stored, so the two limits disagree. Items "1"
    // and "2" are accepted and "3" gives 0, which shows that the stored fragments set the limit.
    w.mol.FMO_Frag = {{1}, {2}};
    M().SetItems("ComboBox29", {"1", "2", "3"});
    for (int i = 0; i < 3; ++i) {
        M().SetItemIndex("ComboBox29", i);
        EXPECT_EQ(CheckedFragmentNumber(p, "ComboBox29"), i < 2 ? i + 1 : 0);
    }
    M().SetItemIndex("ComboBox29", -1);
    EXPECT_EQ(CheckedFragmentNumber(p, "ComboBox29"), 0);
}

TEST_F(PanelStart, FragmentationButtonsCallTheEngineAndTheInputWriter) {
    // Stands in for the real engine and only notes the commands in the order they arrive.
    struct Recorder : FragmentationEngine {
        std::vector<FragmentationCommand> runs;
        void Run(FmoPanel&, FragmentationCommand c) override { runs.push_back(c); }
    };
    // A panel built here without an engine or a writer (an opened one has both) runs nothing
    // and tells the user nothing.
    Panel();
    // Counted after the panel is built, so lines logged during construction do not matter.
    const size_t lines = w.log.Lines().size();
    Click("Button7");
    Click("Button8");
    EXPECT_EQ(w.log.Lines().size(), lines);

    Recorder engine;
    int written = 0;
    // The engine and the writer are handed over through the environment, so they must be set
    // before the panel is constructed. Both refer to locals of this test, so all clicks have to
    // happen inside its body.
    FmoPanelEnv env = Env();
    env.engine = &engine;
    env.MakeFMOInput = [&written](FmoPanel&) { ++written; };
    panel = std::make_unique<FmoPanel>(std::move(env));
    for (const FragmentationButton& b : FragmentationButtons()) Click(b.Button);
    // Must hold before the loop below, which uses one index for both lists; run i belongs to
    // button i because the clicks follow the table's order.
    ASSERT_EQ(engine.runs.size(), FragmentationButtons().size());
    for (size_t i = 0; i < engine.runs.size(); ++i) EXPECT_EQ(engine.runs[i], FragmentationButtons()[i].Command);
    Click("Button8");
    // Exactly one write also proves that none of the fragmentation buttons clicked above reached
    // the input writer.
    EXPECT_EQ(written, 1);
}

}  // namespace
}  // namespace vexel::test
