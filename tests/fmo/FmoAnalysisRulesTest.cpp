// The rules of the solvent, accuracy and analysis controls, and of the window's own controls.
#include "fmo/FmoOptionRules.h"

#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

// Setup order matters in these tests: checking a box or choosing a radio item from code can run
// that control's rule, just as a click does, and so change what was arranged before it.
class AnalysisRules : public FmoWorld {
protected:
    void SetUp() override {
        FmoWorld::SetUp();
        // Each test starts with an open panel. Table tests call Panel() again for every case,
        // because a choice left by one row, such as MCSCF, would otherwise decide the result of
        // the next.
        Panel();
    }
    // For a radio group the text is that of its chosen item, so RadioGroup1 reads "2" at index 0
    // and "3" at index 1.
    const std::string& T(const char* name) { return M().Text(name); }
    bool On(const char* name) { return M().Enabled(name); }
    bool Ticked(const char* name) { return M().Checked(name); }
    // Puts the panel in the state of loaded waters by setting the list, the button caption and the
    // label directly. All three must be set, since WatersEmptied() checks that a rule put all
    // three back.
    void LoadWaters() {
        panel->EFPWaterList.Add("O 0 0 0");
        M().SetText("Button21", "Reload Water for EFP");
        M().SetText("Label35", "1 water");
    }
    bool WatersEmptied() {
        return panel->EFPWaterList.Empty() && T("Button21") == "Load Water for EFP" && T("Label35") == "none";
    }
};

// The controls that are enabled and disabled together with CheckBox8. ComboBox36 is left out
// because it stays enabled after PCM is unchecked.
const char* const kPcmChoices[] = {"ComboBox1", "ComboBox2", "ComboBox7", "ComboBox8", "ComboBox9",
                                   "ComboBox10", "ComboBox11", "ComboBox12", "CheckBox9"};

// ---- PCM ----

TEST_F(AnalysisRules, CheckingPcmSwitchesOffEfmoAndTheEfpWaters) {
    LoadWaters();
    M().SetChecked("CheckBox18", true);
    M().SelectItem("ComboBox3", "GRADIENT");
    M().SelectItem("ComboBox4", "UHF");
    M().SelectItem("ComboBox13", "ROHF");
    Click("CheckBox8");
    for (const char* c : kPcmChoices) EXPECT_TRUE(On(c)) << c;
    // Both lists are reset, whatever they held: UHF here and ROHF in the high one each become RHF.
    EXPECT_EQ(T("ComboBox4"), "RHF");
    EXPECT_EQ(T("ComboBox13"), "RHF");
    EXPECT_FALSE(On("CheckBox17"));
    // The box must lose its tick as well as being disabled, or a choice that PCM excludes would
    // remain set where the user can't clear it.
    EXPECT_FALSE(Ticked("CheckBox18"));
    EXPECT_FALSE(On("CheckBox18"));
    EXPECT_FALSE(On("ComboBox32"));
    EXPECT_FALSE(On("Button21"));
    EXPECT_TRUE(WatersEmptied());
}

TEST_F(AnalysisRules, UncheckingPcmDisablesItsChoicesAndOffersTheEfpWatersAgain) {
    Click("CheckBox8");
    // The subsystem item and the waters are set after PCM was checked, so their reset below can
    // only come from unchecking it.
    M().SelectItem("ComboBox32", "subsystem");
    LoadWaters();
    M().SelectItem("ComboBox22", "None");
    Click("CheckBox8");
    for (const char* c : kPcmChoices) EXPECT_FALSE(On(c)) << c;
    EXPECT_TRUE(On("ComboBox36"));
    EXPECT_TRUE(On("CheckBox17"));  // the EFMO offer
    EXPECT_TRUE(On("CheckBox18"));
    EXPECT_TRUE(On("ComboBox32"));
    EXPECT_EQ(T("ComboBox32"), "monomer");
    EXPECT_TRUE(On("Button21"));
    EXPECT_TRUE(WatersEmptied());
}

// CIS is removed from whichever list holds it and the run type is kept. TDDFT survives, but one
// occurrence in either list moves the run type to ENERGY: the third row has it only in the high
// list and still loses MD. EOM-CCSD with GRADIENT shows that other methods are left alone.
TEST_F(AnalysisRules, PcmDropsCisAndKeepsTddftToEnergy) {
    struct Case {
        const char* main;
        const char* high;
        const char* runtyp;
        const char* mainAfter;
        const char* highAfter;
        const char* runtypAfter;
    } cases[] = {
        {"CIS", "CIS", "ENERGY", "None", "None", "ENERGY"},
        {"TDDFT", "None", "OPTIMIZE", "TDDFT", "None", "ENERGY"},
        {"None", "TDDFT", "MD", "None", "TDDFT", "ENERGY"},
        {"EOM-CCSD", "None", "GRADIENT", "EOM-CCSD", "None", "GRADIENT"},
    };
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox22", c.main);
        M().SelectItem("ComboBox24", c.high);
        M().SelectItem("ComboBox3", c.runtyp);
        Click("CheckBox8");
        EXPECT_EQ(T("ComboBox22"), c.mainAfter);
        EXPECT_EQ(T("ComboBox24"), c.highAfter);
        EXPECT_EQ(T("ComboBox3"), c.runtypAfter);
    }
}

// One click on PCM settles two separate conflicts: PA replaces Local screening with Partial, and
// the SMD type removes the PBC tick.
TEST_F(AnalysisRules, PcmWithPaAndSmdSetsScreeningAndPbc) {
    M().SetChecked("CheckBox23", true);
    M().SelectItem("ComboBox36", "Local");
    M().SetChecked("CheckBox28", true);  // before SMD: its rule would turn SMD into C-PCM
    M().SelectItem("ComboBox2", "C-SMD");
    Click("CheckBox8");
    EXPECT_EQ(T("ComboBox36"), "Partial");
    EXPECT_FALSE(Ticked("CheckBox28"));
}

// Picking SMD while PBC is checked drops PBC. The next test meets the same conflict from the other
// side, where checking PBC drops SMD, so the later choice wins in both.
TEST_F(AnalysisRules, SmdTypeDisablesTheCavityChoicesAndPbc) {
    M().SetChecked("CheckBox28", true);
    Pick("ComboBox2", "C-SMD");
    for (const char* c : {"ComboBox7", "ComboBox8", "ComboBox9", "ComboBox11"}) EXPECT_FALSE(On(c)) << c;
    EXPECT_FALSE(Ticked("CheckBox28"));
    Pick("ComboBox2", "IEF-PCM");
    for (const char* c : {"ComboBox7", "ComboBox8", "ComboBox9", "ComboBox11"}) EXPECT_TRUE(On(c)) << c;
}

TEST_F(AnalysisRules, CheckingPbcUnderSmdSwitchesToCpcmButLeavesTheCavityChoicesDisabled) {
    Pick("ComboBox2", "C-SMD");
    // Enabled by hand, so the test does not depend on whether the SMD rule leaves this box
    // available.
    M().SetEnabled("CheckBox28", true);
    Click("CheckBox28");
    EXPECT_EQ(T("ComboBox2"), "C-PCM");
    // The type now reads C-PCM, yet these lists stay disabled: a change made by the PBC rule does
    // not bring them back the way picking IEF-PCM does.
    for (const char* c : {"ComboBox7", "ComboBox8", "ComboBox9", "ComboBox11"}) EXPECT_FALSE(On(c)) << c;
    // The nine boxes Edit15 to Edit23 follow PBC, and colour must change with the enabled state:
    // white when usable, silver when not.
    for (int i = 15; i <= 23; ++i) {
        const std::string box = "Edit" + std::to_string(i);
        EXPECT_TRUE(On(box.c_str())) << box;
        EXPECT_EQ(M()[box].Color, FmoPanel::kWhite) << box;
    }
    Click("CheckBox28");
    for (int i = 15; i <= 23; ++i) {
        const std::string box = "Edit" + std::to_string(i);
        EXPECT_FALSE(On(box.c_str())) << box;
        EXPECT_EQ(M()[box].Color, FmoPanel::kSilver) << box;
    }
}

// Each row starts from the Exact gradient, so another value after the pick comes from the level's
// rule. PCM[1(2)] gives Standard and PCM[2] gives Approximate, while PCM[1] and PCM<1> keep Exact.
// Those two differ in the run type: PCM[1] turns FMOHESS into ENERGY and PCM<1> leaves it.
TEST_F(AnalysisRules, TheFmoLevelOfPcmAndTheGradient) {
    struct Case {
        const char* level;
        const char* scftyp;
        const char* runtyp;
        const char* gradient;
        const char* runtypAfter;
    } cases[] = {
        {"PCM[1(2)]", "RHF", "ENERGY", "Standard", "ENERGY"},
        {"PCM[2]", "MCSCF", "ENERGY", "Approximate", "ENERGY"},
        {"PCM[2]", "ROHF", "ENERGY", "Approximate", "ENERGY"},
        {"PCM[1]", "RHF", "FMOHESS", "Exact", "ENERGY"},
        {"PCM<1>", "RHF", "FMOHESS", "Exact", "FMOHESS"},
    };
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox26", "Exact");
        M().SelectItem("ComboBox4", c.scftyp);
        M().SelectItem("ComboBox3", c.runtyp);
        Pick("ComboBox10", c.level);
        EXPECT_EQ(T("ComboBox26"), c.gradient) << c.level << " " << c.scftyp;
        EXPECT_EQ(T("ComboBox3"), c.runtypAfter) << c.level;
    }
}

// The same pick is made twice with only the PA box changed between, which shows that PA alone
// forces Partial.
TEST_F(AnalysisRules, ScreeningStaysPartialWhilePaIsChecked) {
    M().SetChecked("CheckBox23", true);
    Pick("ComboBox36", "Local");
    EXPECT_EQ(T("ComboBox36"), "Partial");
    M().SetChecked("CheckBox23", false);
    Pick("ComboBox36", "Local");
    EXPECT_EQ(T("ComboBox36"), "Local");
}

TEST_F(AnalysisRules, TheEfpSubsystemTakesTheStandardGradient) {
    // Exact is set first, because a gradient already at Standard would let the check pass without
    // the rule having run.
    M().SelectItem("ComboBox26", "Exact");
    Pick("ComboBox32", "subsystem");
    EXPECT_EQ(T("ComboBox26"), "Standard");
}

// ---- EFMO ----

TEST_F(AnalysisRules, EfmoEmptiesTheWatersAndDisablesWhatItCannotUse) {
    LoadWaters();
    M().SetChecked("CheckBox2", true);
    M().SetItemIndex("RadioGroup1", 1);
    M().SetChecked("CheckBox8", true);
    // Ticked after CheckBox8, since checking PCM clears this box.
    M().SetChecked("CheckBox18", true);
    Click("CheckBox17");
    EXPECT_FALSE(Ticked("CheckBox2"));
    // Three bodies, index 1, were chosen above, and EFMO brings the group back to two.
    EXPECT_EQ(T("RadioGroup1"), "2");
    EXPECT_FALSE(Ticked("CheckBox8"));
    EXPECT_TRUE(WatersEmptied());
    EXPECT_FALSE(Ticked("CheckBox18"));
    for (const char* c : {"ComboBox32", "CheckBox18", "Button21", "CheckBox2", "RadioGroup1", "CheckBox8", "ComboBox25",
                          "ComboBox26", "ComboBox27"})
        EXPECT_FALSE(On(c)) << c;
    // Unchecking EFMO enables eight of the nine controls again. CheckBox18 is the exception here,
    // although unchecking PCM does enable it.
    Click("CheckBox17");
    for (const char* c : {"ComboBox32", "Button21", "CheckBox2", "RadioGroup1", "CheckBox8", "ComboBox25", "ComboBox26",
                          "ComboBox27"})
        EXPECT_TRUE(On(c)) << c;
    EXPECT_FALSE(On("CheckBox18"));  // IEA stays as it was
}

// The rule undoes the click: with EFMO checked, the box is unticked again at once even though it
// was enabled by hand. After EFMO is cleared the same click holds.
TEST_F(AnalysisRules, PiedaCannotBeCheckedWithEfmo) {
    M().SetChecked("CheckBox17", true);
    M().SetEnabled("CheckBox2", true);
    Click("CheckBox2");
    EXPECT_FALSE(Ticked("CheckBox2"));
    M().SetChecked("CheckBox17", false);
    Click("CheckBox2");
    EXPECT_TRUE(Ticked("CheckBox2"));
}

// ---- Accuracy ----

TEST_F(AnalysisRules, EspWithDiffuseFunctionsAndMultipoles) {
    struct Case {
        const char* diffuse;
        const char* highDiffuse;
        const char* esp;
        const char* multipoleBefore;
        const char* espAfter;
        const char* multipoleAfter;
    } cases[] = {
        {"Heavy Atoms", "None", "Standard", "None", "Screened Charge", "None"},
        {"None", "All Atoms", "Density", "None", "Screened Charge", "None"},
        {"All Atoms", "None", "Point Charge", "All", "Point Charge", "All"},
        {"None", "None", "Standard", "All", "Standard", "None"},
        {"None", "None", "Point Charge", "All", "Point Charge", "All"},
        {"Carboxylate", "None", "Density", "ES Dimer", "Density", "ES Dimer"},
    };
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox28", c.diffuse);
        M().SelectItem("ComboBox33", c.highDiffuse);
        M().SelectItem("ComboBox27", c.multipoleBefore);
        Pick("ComboBox25", c.esp);
        EXPECT_EQ(T("ComboBox25"), c.espAfter) << c.diffuse << " " << c.esp;
        EXPECT_EQ(T("ComboBox27"), c.multipoleAfter) << c.diffuse << " " << c.esp;
    }
}

// Each row changes one setting from the plain case, so a refusal points to its cause. CCSD and
// PCM[2] appear twice because they rule out Exact only while PCM is checked. A refused pick falls
// back to Standard.
TEST_F(AnalysisRules, TheExactGradientIsRefusedWhereItCannotBeHad) {
    struct Case {
        const char* what;
        const char* list;
        const char* item;
        bool pcm;
        const char* gradient;
    } cases[] = {
        {"plain", "ComboBox35", "None", false, "Exact"},
        {"MCSCF", "ComboBox4", "MCSCF", false, "Standard"},
        {"high MCSCF", "ComboBox13", "MCSCF", false, "Standard"},
        {"DFT", "ComboBox15", "B3LYP", false, "Standard"},
        {"high DFT", "ComboBox16", "M06", false, "Standard"},
        {"point charges", "ComboBox25", "Point Charge", false, "Standard"},
        {"screened charges", "ComboBox25", "Screened Charge", false, "Standard"},
        {"EFP subsystem", "ComboBox32", "subsystem", false, "Standard"},
        {"CCSD with PCM", "ComboBox21", "CCSD", true, "Standard"},
        {"CCSD without PCM", "ComboBox21", "CCSD", false, "Exact"},
        {"PCM[2] with PCM", "ComboBox10", "PCM[2]", true, "Standard"},
        {"PCM[2] without PCM", "ComboBox10", "PCM[2]", false, "Exact"},
    };
    for (const Case& c : cases) {
        Panel();
        M().SelectItem(c.list, c.item);
        M().SetChecked("CheckBox8", c.pcm);
        Pick("ComboBox26", "Exact");
        EXPECT_EQ(T("ComboBox26"), c.gradient) << c.what;
    }
}

// The multipole rule of the ESP table seen from the other list: here All itself is the pick, and
// it falls back to None until point charges are set.
TEST_F(AnalysisRules, AllMultipolesNeedPointCharges) {
    Pick("ComboBox27", "All");
    EXPECT_EQ(T("ComboBox27"), "None");
    M().SelectItem("ComboBox25", "Point Charge");
    Pick("ComboBox27", "All");
    EXPECT_EQ(T("ComboBox27"), "All");
}

// ---- n-body expansion ----

TEST_F(AnalysisRules, TheNBodyRuleForcesTwoForMcscfAndThreeForHeavyDiffuseFunctions) {
    struct Case {
        const char* scftyp;
        const char* highScftyp;
        const char* diffuse;
        int chosen;
        const char* kept;
    } cases[] = {
        {"MCSCF", "RHF", "None", 1, "2"},
        {"RHF", "MCSCF", "None", 1, "2"},
        {"RHF", "RHF", "Heavy Atoms", 0, "3"},
        {"RHF", "RHF", "All Atoms", 0, "3"},
        {"RHF", "RHF", "None", 1, "3"},
        {"RHF", "RHF", "Carboxylate", 0, "2"},
    };
    for (const Case& c : cases) {
        Panel();
        // Starts at the other item, so that the user's choice is a real change: a chosen 1 starts
        // from 0.
        M().SetItemIndex("RadioGroup1", 1 - c.chosen);
        M().SelectItem("ComboBox4", c.scftyp);
        M().SelectItem("ComboBox13", c.highScftyp);
        M().SelectItem("ComboBox28", c.diffuse);
        M().UserSelectItem("RadioGroup1", c.chosen);
        EXPECT_EQ(T("RadioGroup1"), c.kept) << c.scftyp << " " << c.highScftyp << " " << c.diffuse;
        // In these rows ComboBox6 follows the count that was kept, not the one chosen: enabled for
        // "3", disabled for "2".
        EXPECT_EQ(On("ComboBox6"), std::string(c.kept) == "3");
    }
}

TEST_F(AnalysisRules, TheConflictingNBodyRuleEndsAndTheLastChoiceWins) {
    // MCSCF asks for two bodies, diffuse functions on heavy atoms for three: each change would
    // run the rule again without end. The item just chosen stays.
    for (int chosen : {0, 1}) {
        Panel();
        M().SetItemIndex("RadioGroup1", 1 - chosen);
        M().SelectItem("ComboBox4", "MCSCF");
        M().SelectItem("ComboBox28", "Heavy Atoms");
        M().UserSelectItem("RadioGroup1", chosen);
        // Alone, MCSCF would move index 1 to 0 and the diffuse functions would move index 0 to 1,
        // as in the table above. Together, neither may move it.
        EXPECT_EQ(M().ItemIndex("RadioGroup1"), chosen);
    }
    // Choosing MCSCF last asks for two bodies, and they stay although the diffuse functions want three.
    Panel();
    Pick("ComboBox28", "Heavy Atoms");
    EXPECT_EQ(T("RadioGroup1"), "3");
    Pick("ComboBox4", "MCSCF");
    EXPECT_EQ(T("RadioGroup1"), "2");
    // And choosing the diffuse functions last brings three back.
    Pick("ComboBox28", "None");
    // MCSCF is still selected here, so the return to three comes only from the order of the
    // choices. Passing through None makes this a fresh pick.
    Pick("ComboBox28", "All Atoms");
    EXPECT_EQ(T("RadioGroup1"), "3");
}

// The first row meets all four conditions and each later row breaks exactly one: two layers, a
// GRADIENT run, ROHF, or AFO instead of HOP.
TEST_F(AnalysisRules, TwoBodiesOfferPiedaOnlyForOneHopLayerWithEnergy) {
    struct Case {
        bool twoLayers;
        const char* runtyp;
        const char* scftyp;
        const char* detachment;
        bool offered;
    } cases[] = {
        {false, "ENERGY", "RHF", "HOP", true},   {true, "ENERGY", "RHF", "HOP", false},
        {false, "GRADIENT", "RHF", "HOP", false}, {false, "ENERGY", "ROHF", "HOP", false},
        {false, "ENERGY", "RHF", "AFO", false},
    };
    for (const Case& c : cases) {
        Panel();
        fmo.FMO_TwoLayer = c.twoLayers;
        M().SetItemIndex("RadioGroup1", 1);
        M().SetEnabled("CheckBox2", false);
        M().SelectItem("ComboBox3", c.runtyp);
        M().SelectItem("ComboBox4", c.scftyp);
        M().SelectItem("RadioGroup5", c.detachment);  // a radio group chosen from code runs its rule
        // Choosing HOP can enable this box, so it is disabled once more. If it is enabled below,
        // the two-body rule did it.
        M().SetEnabled("CheckBox2", false);
        M().UserSelectItem("RadioGroup1", 0);
        EXPECT_EQ(On("CheckBox2"), c.offered) << c.runtyp << " " << c.scftyp << " " << c.detachment;
        // ComboBox6 is switched off only together with the offer; in the four refused rows it
        // stays enabled although two bodies are chosen.
        EXPECT_EQ(On("ComboBox6"), !c.offered);
    }
}

// ---- Analyses ----

TEST_F(AnalysisRules, PartitionAnalysisNeedsMullikenChargesAndSegmentation) {
    M().SetEnabled("CheckBox23", true);
    M().SetChecked("CheckBox3", false);
    Click("CheckBox23");
    EXPECT_TRUE(On("ComboBox40"));
    EXPECT_TRUE(Ticked("CheckBox3"));
    Click("CheckBox3");  // unchecking Mulliken charges drops PA
    EXPECT_FALSE(Ticked("CheckBox23"));
    EXPECT_FALSE(On("ComboBox40"));
    // With PCM the screening follows PA.
    M().SetChecked("CheckBox8", true);
    // PA was dropped above, so this click checks it and the next one unchecks it. The screening
    // goes to Partial and then back to Local.
    Click("CheckBox23");
    EXPECT_EQ(T("ComboBox36"), "Partial");
    Click("CheckBox23");
    EXPECT_EQ(T("ComboBox36"), "Local");
}

TEST_F(AnalysisRules, WithoutAResidueSequenceOnlyFragmentationSegmentsAreOffered) {
    M().SetEnabled("ComboBox40", true);
    Pick("ComboBox40", "residue");
    EXPECT_EQ(T("ComboBox40"), "fragmentation");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "If there is no resigue sequence information, \r\nthe only possible item is \"fragmentation\".");
    // The fallback item is accepted without a word, so the count stays at the one message from the
    // refused "residue".
    Pick("ComboBox40", "fragmentation");
    EXPECT_EQ(Messages().size(), 1u);
    // A single entry in the sequence is enough for "PDB" to be accepted.
    w.mol.ResSeqPDB.Add("1");
    Pick("ComboBox40", "PDB");
    EXPECT_EQ(T("ComboBox40"), "PDB");
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(AnalysisRules, SubsystemAnalysisOffersItsAutomaticChoice) {
    Click("CheckBox26");
    EXPECT_TRUE(On("CheckBox30"));
    // Ticked first, so that unchecking the parent box has a choice to clear as well as a control
    // to disable.
    Click("CheckBox30");
    Click("CheckBox26");
    EXPECT_FALSE(On("CheckBox30"));
    EXPECT_FALSE(Ticked("CheckBox30"));
}

// ---- The window's own controls ----

TEST_F(AnalysisRules, ShowFmoInputOptionsSwitchesBetweenTheTwoFixedWidths) {
    FormResize(*panel, 500, 706);  // the user drags the border while the options are hidden
    EXPECT_EQ(panel->PanelNarrowWidth, 500);
    Click("CheckBox1");
    EXPECT_EQ(panel->Width, 1256);
    Click("CheckBox1");
    EXPECT_EQ(panel->Width, 415);
    EXPECT_EQ(panel->PanelNarrowWidth, 500);  // kept for the close
}

TEST_F(AnalysisRules, ResizesAreLoggedOnlyInVerboseMode) {
    FormResize(*panel, 420, 706);
    EXPECT_TRUE(w.log.Lines().empty());
    w.menu.Verbose1.Checked = true;
    FormResize(*panel, 430, 700);
    // CheckBox1 decides which width a resize records. Unticked, 430 is logged as W1 and kept as
    // the narrow width; ticked, 1256 is logged as W2 and kept as the wide one, leaving 430 alone.
    // The two expected lines also show that ticking the box logs nothing itself.
    M().SetChecked("CheckBox1", true);
    FormResize(*panel, 1256, 706);
    ASSERT_EQ(w.log.Lines().size(), 2u);
    EXPECT_EQ(w.log.Lines()[0], "FMO Control Panel       F156_W1 : 430        F156_H : 700");
    EXPECT_EQ(w.log.Lines()[1], "FMO Control Panel       F156_W2 : 1256        F156_H : 706");
    EXPECT_EQ(panel->PanelWideWidth, 1256);
    EXPECT_EQ(panel->PanelNarrowWidth, 430);
}

TEST_F(AnalysisRules, ExpertModeOffersTheInitialFractioningPointControls) {
    // A height other than 706, so the check below proves that entering Expert Mode restores it.
    panel->Height = 600;
    Click("CheckBox10");
    EXPECT_TRUE(panel->ExpertMode);
    EXPECT_EQ(panel->Height, 706);
    for (const char* c : {"Button24", "Button22", "Button23", "ComboBox19"}) EXPECT_TRUE(On(c)) << c;
    Click("CheckBox10");
    EXPECT_FALSE(panel->ExpertMode);
    for (const char* c : {"Button24", "Button22", "Button23", "ComboBox19"}) EXPECT_FALSE(On(c)) << c;
}

TEST_F(AnalysisRules, FragmentSizeAndClickingMode) {
    M().UserSelectItem("RadioGroup2", 2);
    EXPECT_TRUE(On("CheckBox16"));
    // Ticked while index 2 offers it, because moving to index 0 must clear the choice and not
    // merely disable it.
    Click("CheckBox16");
    M().UserSelectItem("RadioGroup2", 0);
    EXPECT_FALSE(On("CheckBox16"));
    EXPECT_FALSE(Ticked("CheckBox16"));
    // The clicking mode sets the pickAtoms flag: index 1 clears it and index 0 sets it again, so
    // both directions are seen.
    M().UserSelectItem("RadioGroup4", 1);
    EXPECT_FALSE(pickAtoms);
    M().UserSelectItem("RadioGroup4", 0);
    EXPECT_TRUE(pickAtoms);
}

// Index 1 is AFO and index 0 is HOP. AFO opens the bond model, drops PIEDA and ticks Expert Mode,
// whose own rule then enables ComboBox19.
TEST_F(AnalysisRules, BondDetachmentSetsBondModelPiedaAndExpertMode) {
    M().SetChecked("CheckBox2", true);
    M().UserSelectItem("RadioGroup5", 1);
    EXPECT_TRUE(On("RadioGroup6"));
    EXPECT_FALSE(Ticked("CheckBox2"));
    EXPECT_FALSE(On("CheckBox2"));
    EXPECT_TRUE(Ticked("CheckBox10"));
    EXPECT_TRUE(On("ComboBox19"));
    M().UserSelectItem("RadioGroup5", 0);
    EXPECT_FALSE(On("RadioGroup6"));
    EXPECT_TRUE(On("CheckBox2"));
    EXPECT_FALSE(Ticked("CheckBox10"));
    // HOP unchecks an Expert Mode the user had checked.
    Click("CheckBox10");
    // Expert Mode is already ticked when AFO is chosen, and nothing records who ticked it, so the
    // return to HOP clears it all the same.
    M().UserSelectItem("RadioGroup5", 1);
    M().UserSelectItem("RadioGroup5", 0);
    EXPECT_FALSE(Ticked("CheckBox10"));
    // With auxiliary polarization the heavy diffuse functions keep HOP.
    M().SetEnabled("CheckBox24", true);
    M().SetChecked("CheckBox24", true);
    M().SelectItem("ComboBox28", "All Atoms");
    // The choice of AFO is refused and the group reads HOP again. Both auxiliary polarization and
    // the diffuse functions are set up beforehand, because the rule looks at them when the item is
    // chosen.
    M().UserSelectItem("RadioGroup5", 1);
    EXPECT_EQ(T("RadioGroup5"), "HOP");
}

}  // namespace
}  // namespace vexel::test
