// The rules of the run type, wave function, basis sets, auxiliary polarization, DFTB, DFT,
// correlation, dispersion and excitation controls.
#include "fmo/FmoOptionRules.h"

#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

// Arranged state and the choice under test are kept apart. SelectItem places a list on an item
// without running its rule, while Pick acts as the user does and runs it. A test that swaps one
// for the other checks something else, because the presets would then start correcting each other.
class MethodRules : public FmoWorld {
protected:
    // The base fixture is set up before the first panel is made. Tests that loop over cases call
    // Panel() again at the top of each pass, so that one row's choices do not leak into the next.
    void SetUp() override {
        FmoWorld::SetUp();
        Panel();
    }
    const std::string& T(const char* name) { return M().Text(name); }
    bool On(const char* name) { return M().Enabled(name); }
    // Enabled and checked are separate states, so both need their own assertion: a DFTB set such
    // as OB2W0PT3 disables CheckBox28 and still leaves it checked.
    bool Ticked(const char* name) { return M().Checked(name); }
};

// ---- RUNTYP ----

TEST_F(MethodRules, GradientRunsAreRefusedAfterAConventionalCutOrWithApc) {
    // The refusal depends on the pair of run type and obstacle. AP stops FMOHESS but not GRADIENT,
    // APC stops both, and MD passes even with a conventional cut and APC together.
    struct Case {
        const char* runtyp;
        bool conventional;
        const char* ap;
        const char* message;  // first line, "" for none
    } cases[] = {
        {"GRADIENT", true, "None", "Gradient is not available"},
        {"OPTIMIZE", true, "None", "Gradient is not available"},
        {"GRADIENT", false, "APC", "Gradient is not available"},
        {"FMOHESS", true, "None", "Hessian (Second Derivative) is not available"},
        {"FMOHESS", false, "AP", "Hessian (Second Derivative) is not available"},
        {"FMOHESS", false, "APC", "Hessian (Second Derivative) is not available"},
        {"MD", true, "APC", ""},
        {"GRADIENT", false, "AP", ""},
        {"OPTIMIZE", false, "None", ""},
    };
    for (const Case& c : cases) {
        Panel();
        // Both obstacles must be in place before the run type is picked, since its rule reads them
        // at that moment.
        fmo.ConventionalPeptideCut = c.conventional;
        M().SelectItem("ComboBox42", c.ap);
        // Messages pile up over the whole test and Panel() does not empty them, so each row counts
        // from its own starting size.
        const size_t before = Messages().size();
        Pick("ComboBox3", c.runtyp);
        if (*c.message) {
            ASSERT_EQ(Messages().size(), before + 1) << c.runtyp;
            // Only the text before the first carriage return is compared here; the full two-line
            // messages are checked once, after the loop.
            EXPECT_EQ(Messages().back().substr(0, Messages().back().find('\r')), c.message);
            EXPECT_EQ(T("ComboBox3"), "ENERGY");
            // The rest of the rule sees ENERGY.
            EXPECT_TRUE(On("CheckBox2"));
            EXPECT_TRUE(On("CheckBox8"));
            EXPECT_FALSE(On("RadioGroup3"));
        } else {
            EXPECT_EQ(Messages().size(), before) << c.runtyp;
            EXPECT_EQ(T("ComboBox3"), c.runtyp);
        }
    }
    // Index 0 belongs to the first row (GRADIENT after a conventional cut). The first four rows
    // all refuse, so index 3 is the first FMOHESS row. Reordering the table changes what these
    // indexes point at.
    EXPECT_EQ(Messages()[0], "Gradient is not available\r\nfor conventional peptide fragmentation or NDUALB = 8 (APC).");
    EXPECT_EQ(Messages()[3],
              "Hessian (Second Derivative) is not available\r\nfor conventional peptide fragmentation or NDUALB = 1 or "
              "8 (FMO/AP or APC).");
}

TEST_F(MethodRules, EachRunTypeSetsTheControlsThatDependOnIt) {
    // Each row is the full effect of one run type on a fresh panel. OPTIMIZE and FMOHESS share the
    // optimizer and FDD controls, MD alone opens ComboBox31 and Edit5, PIEDA is left to ENERGY,
    // and FMOHESS is the one row that closes EFMO.
    struct Case {
        const char* runtyp;
        bool optMethod, fdd, hessian, md, pieda, pcm, efmo;
        const char* icomp;
        const char* gradient;
        const char* screening;
    } cases[] = {
        {"ENERGY", false, false, false, false, true, true, true, "2", "Standard", "Partial"},
        {"GRADIENT", false, false, false, false, false, true, true, "0", "Standard", "Partial"},
        {"OPTIMIZE", true, true, false, false, false, true, true, "0", "Exact", "Local"},
        {"MD", false, false, false, true, false, true, true, "0", "Exact", "Local"},
        {"FMOHESS", true, true, true, false, false, true, false, "0", "Standard", "Local"},
    };
    for (const Case& c : cases) {
        Panel();
        Pick("ComboBox3", c.runtyp);
        EXPECT_EQ(On("RadioGroup3"), c.optMethod) << c.runtyp;
        EXPECT_EQ(On("CheckBox20"), c.fdd) << c.runtyp;
        EXPECT_EQ(On("ComboBox38"), c.hessian) << c.runtyp;
        EXPECT_EQ(On("ComboBox31"), c.md) << c.runtyp;
        EXPECT_EQ(On("Edit5"), c.md) << c.runtyp;
        EXPECT_EQ(On("CheckBox2"), c.pieda) << c.runtyp;
        EXPECT_EQ(On("CheckBox8"), c.pcm) << c.runtyp;
        EXPECT_EQ(On("CheckBox17"), c.efmo) << c.runtyp;
        EXPECT_EQ(T("ComboBox7"), c.icomp) << c.runtyp;
        EXPECT_EQ(T("ComboBox26"), c.gradient) << c.runtyp;
        EXPECT_EQ(T("ComboBox36"), c.screening) << c.runtyp;
        // PCM stays available in all five rows but comes out unchecked: the rule clears the mark
        // without disabling the box.
        EXPECT_FALSE(Ticked("CheckBox8"));
    }
}

TEST_F(MethodRules, AnyRunTypeChangeUnchecksPcmAndMethodsOtherThanEnergyDisableIt) {
    // Without DFT or correlation the run type clears the PCM mark and leaves the box enabled. The
    // second half adds B3LYP, and then a run type other than ENERGY also disables it.
    M().SetChecked("CheckBox8", true);
    Pick("ComboBox3", "GRADIENT");
    EXPECT_FALSE(Ticked("CheckBox8"));
    EXPECT_TRUE(On("CheckBox8"));
    // DFT with a gradient run: PCM and its nine choices are disabled.
    Pick("ComboBox15", "B3LYP");
    // The mark is set again because the GRADIENT pick above has already cleared it; otherwise the
    // OPTIMIZE pick would have nothing to clear.
    M().SetChecked("CheckBox8", true);
    Pick("ComboBox3", "OPTIMIZE");
    EXPECT_FALSE(Ticked("CheckBox8"));
    EXPECT_FALSE(On("CheckBox8"));
    for (const char* choice : {"ComboBox1", "ComboBox2", "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10",
                               "ComboBox11", "ComboBox12", "CheckBox9"})
        EXPECT_FALSE(On(choice)) << choice;
    EXPECT_TRUE(On("ComboBox36"));  // Screening is not one of them
}

TEST_F(MethodRules, FmoHessResetsTheMethodsItCannotRun) {
    // Each preset is something FMOHESS replaces, placed silently so that the presets do not
    // correct one another. Picking MP2, for example, would already choose "None" in ComboBox22 and
    // hide the effect checked below.
    M().SelectItem("ComboBox4", "MCSCF");
    M().SelectItem("ComboBox21", "MP2");
    M().SelectItem("ComboBox10", "PCM[2]");
    M().SetChecked("CheckBox17", true);
    // The DFTB set is not reset by FMOHESS. It is here to steer the gradient: without it the same
    // run type gives "Standard", as the table in EachRunTypeSetsTheControlsThatDependOnIt shows.
    M().SelectItem("ComboBox34", "3OB-3-1");
    Pick("ComboBox3", "FMOHESS");
    EXPECT_EQ(T("ComboBox4"), "RHF");
    EXPECT_EQ(T("ComboBox21"), "None");
    EXPECT_EQ(T("ComboBox22"), "None");  // no item chosen before: chosen now
    EXPECT_EQ(M().ItemIndex("ComboBox22"), 0);
    EXPECT_EQ(T("ComboBox10"), "PCM<1>");
    EXPECT_FALSE(Ticked("CheckBox17"));
    EXPECT_FALSE(On("CheckBox17"));
    EXPECT_EQ(T("ComboBox26"), "Exact");  // FMOHESS with DFTB 3OB-3-1
}

TEST_F(MethodRules, CoupledClustersAndCisKeepTheRunTypeAtEnergy) {
    Pick("ComboBox21", "CCSD");
    EXPECT_FALSE(On("ComboBox3"));
    // CCSD has disabled the run type list. Enabling it by hand lets the next pick show that the
    // run type's own rule also returns to ENERGY, so the protection does not rest on the disabled
    // list alone.
    M().SetEnabled("ComboBox3", true);
    Pick("ComboBox3", "GRADIENT");
    EXPECT_EQ(T("ComboBox3"), "ENERGY");
    Pick("ComboBox21", "MP2");
    EXPECT_TRUE(On("ComboBox3"));
    // Correlation goes back to "None" first because a correlated method such as MP2 sets the
    // excitation list to "None" and disables it.
    Pick("ComboBox21", "None");
    Pick("ComboBox22", "CIS");
    Pick("ComboBox3", "OPTIMIZE");
    EXPECT_EQ(T("ComboBox3"), "ENERGY");
}

TEST_F(MethodRules, EnergyKeepsTheOutputNormalAndPaNeedsDftb) {
    // The same choice is made under two run types: ENERGY turns "short" back to "normal", GRADIENT
    // keeps it, and returning to ENERGY resets it without the output list being touched.
    Pick("ComboBox39", "short");
    EXPECT_EQ(T("ComboBox39"), "normal");
    Pick("ComboBox3", "GRADIENT");
    Pick("ComboBox39", "short");
    EXPECT_EQ(T("ComboBox39"), "short");
    Pick("ComboBox3", "ENERGY");
    EXPECT_EQ(T("ComboBox39"), "normal");
    EXPECT_FALSE(On("CheckBox23"));
    Pick("ComboBox34", "3OB-3-1");
    // Picking ENERGY again runs the run type rule with the DFTB set in place, and CheckBox23 must
    // come out enabled.
    Pick("ComboBox3", "ENERGY");
    EXPECT_TRUE(On("CheckBox23"));
    // ICOMP follows the run type.
    Pick("ComboBox7", "1");
    EXPECT_EQ(T("ComboBox7"), "1");
    Pick("ComboBox3", "MD");
    // Under ENERGY the choice "1" was kept. Under MD a pick of "2" falls back to "0", the value
    // the run type itself sets.
    Pick("ComboBox7", "2");
    EXPECT_EQ(T("ComboBox7"), "0");
}

// ---- Optimization method ----

TEST_F(MethodRules, TheStandardOptimizerAsksAboutMxatmAboveTwoThousandAtoms) {
    // Two thresholds are tested on both sides. The warning starts above 500 atoms (500 is silent,
    // 501 warns) and the question above 2000 (2000 is not asked, 2500 is). At 2500 the question
    // comes first and the warning follows whatever the answer; "No" also moves the choice to
    // Conjugate Gradient and withdraws the standard optimizer.
    struct Case {
        int atoms;
        int answer;  // -1: no question, 0: No, 1: Yes
        bool warned;
        const char* method;
        bool allowed;
        bool latticeOpt;
    } cases[] = {
        {500, -1, false, "GAMESS Standard Optimizer", true, false},
        {501, -1, true, "GAMESS Standard Optimizer", true, false},
        {2000, -1, true, "GAMESS Standard Optimizer", true, false},
        {2500, 1, true, "GAMESS Standard Optimizer", true, false},
        {2500, 0, true, "Conjugate Gradient", false, true},
    };
    for (const Case& c : cases) {
        Carbons(c.atoms);
        Panel();
        // Starting from another item makes the later selection of item 2, the standard optimizer,
        // a real change.
        M().SetItemIndex("RadioGroup3", 1);
        Pick("ComboBox3", "OPTIMIZE");
        // The answer has to be queued before the selection, because the question is asked while
        // the selection is being handled. The check for zero pending answers at the end of the
        // pass proves that it was used.
        if (c.answer >= 0) w.prompts.AnswerQuestion(c.answer == 1);
        // The prompt history also spans all rows. Taking its size after OPTIMIZE is picked limits
        // the comparison to prompts raised by the optimizer choice itself.
        const size_t asked = w.prompts.History().size();
        M().UserSelectItem("RadioGroup3", 2);
        std::vector<std::string> kinds;
        for (size_t i = asked; i < w.prompts.History().size(); ++i) kinds.push_back(w.prompts.History()[i].Kind);
        std::vector<std::string> expected;
        if (c.answer >= 0) expected.push_back("Question");
        if (c.warned) expected.push_back("Message");
        EXPECT_EQ(kinds, expected) << c.atoms;
        EXPECT_EQ(T("RadioGroup3"), c.method) << c.atoms;
        EXPECT_EQ(panel->StandardOptimizerAllowed, c.allowed) << c.atoms;
        EXPECT_EQ(On("CheckBox27"), c.latticeOpt) << c.atoms;
        EXPECT_EQ(w.prompts.PendingAnswers(), 0u);
    }
    const auto& h = w.prompts.History();
    // The text checks below sit inside conditions and would pass on a history with no question in
    // it; this flag makes that a failure.
    bool sawQuestion = false;
    for (const auto& a : h) {
        if (a.Kind == "Question") {
            EXPECT_EQ(a.Text, "Are you sure that GAMESS was compiled with\r\nMXATM larger than 2500 and related "
                              "parameters?");
            sawQuestion = true;
        }
        if (a.Kind == "Message") {
            EXPECT_EQ(a.Text, "Your molecule has more than 500 atoms.\r\nBecause of numeric problems in the "
                              "non-analytic Hessian,\r\nit is recommended to use one of the other two optimization "
                              "methods.");
        }
    }
    EXPECT_TRUE(sawQuestion);
}

TEST_F(MethodRules, LatticeOptFollowsTheMethodOnlyForOptimizations) {
    Pick("ComboBox3", "OPTIMIZE");
    EXPECT_FALSE(On("CheckBox27"));  // standard optimizer accepted
    // Lattice optimization is open to the other methods and closed to the standard one. The rule
    // acts on it only while the run type is an optimization, so the last selection below leaves
    // the box enabled.
    M().UserSelectItem("RadioGroup3", 0);
    EXPECT_TRUE(On("CheckBox27"));
    Pick("ComboBox3", "ENERGY");
    M().UserSelectItem("RadioGroup3", 2);
    EXPECT_TRUE(On("CheckBox27"));  // not an optimization: left as it was
}

TEST_F(MethodRules, FmoFddNeedsActiveFragments) {
    Pick("ComboBox3", "OPTIMIZE");
    // Each Click flips the box, so the first and third clicks check it and the second unchecks it.
    // Without an active fragment the first click warns but does not refuse: the box stays checked
    // and ESP remains "Standard".
    Click("CheckBox20");
    EXPECT_TRUE(Ticked("CheckBox20"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "WARNING: No Active Fragment is defined.");
    EXPECT_EQ(T("ComboBox25"), "Standard");
    Click("CheckBox20");
    EXPECT_EQ(T("ComboBox26"), "Approximate");
    // The fragment list is read when the box is clicked, so it must be filled before the third
    // click. That click then sets ESP to "Density" and Gradient to "Exact" without a further
    // warning being needed.
    fmo.FMO_ActiveFragNum = {"2"};
    Click("CheckBox20");
    EXPECT_EQ(T("ComboBox25"), "Density");
    EXPECT_EQ(T("ComboBox26"), "Exact");
    // Leaving the optimization unchecks it, which puts ESP and Gradient back.
    Pick("ComboBox3", "ENERGY");
    EXPECT_FALSE(Ticked("CheckBox20"));
    EXPECT_EQ(T("ComboBox25"), "Standard");
    EXPECT_EQ(T("ComboBox26"), "Approximate");
}

TEST_F(MethodRules, TheHessianKindChoosesTheGradient) {
    // "seminumeric" sets "Exact" for FMOHESS, OPTIMIZE and MD. "analytic" sets "Standard" for
    // FMOHESS, and the other two rows leave the gradient alone.
    struct Case {
        const char* runtyp;
        const char* hessian;
        const char* gradient;
    } cases[] = {{"FMOHESS", "analytic", "Standard"}, {"FMOHESS", "seminumeric", "Exact"},
                 {"OPTIMIZE", "seminumeric", "Exact"}, {"MD", "seminumeric", "Exact"},
                 {"ENERGY", "seminumeric", "Approximate"}, {"OPTIMIZE", "analytic", "Approximate"}};
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox3", c.runtyp);
        // "Approximate" is a value that neither Hessian kind sets in this table, so a row that
        // still shows it afterwards proves that the rule did not touch the gradient.
        M().SelectItem("ComboBox26", "Approximate");
        Pick("ComboBox38", c.hessian);
        EXPECT_EQ(T("ComboBox26"), c.gradient) << c.runtyp << " " << c.hessian;
    }
}

// ---- SCFTYP ----

TEST_F(MethodRules, ScftypOfTheMainLayer) {
    // The flags do not simply split RHF from the rest: UHF keeps DFT but loses PIEDA, while MCSCF
    // does the reverse. ROHF and MCSCF also lower an "Exact" gradient to "Approximate", which UHF
    // does not.
    struct Case {
        const char* scftyp;
        bool dft, pieda, excitation, multipole, efmo, nonRhf;
        const char* gradient;  // Gradient starts "Exact"
    } cases[] = {
        {"RHF", true, true, true, true, true, false, "Exact"},
        {"ROHF", false, false, false, false, false, true, "Approximate"},
        {"UHF", true, false, false, false, false, true, "Exact"},
        {"MCSCF", false, true, false, false, false, true, "Approximate"},
    };
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox26", "Exact");
        // An excitation list with no item chosen counts as "not None", so an explicit "None" is
        // needed for the rows to start without an excitation method.
        M().SelectItem("ComboBox22", "None");
        Pick("ComboBox4", c.scftyp);
        EXPECT_EQ(On("ComboBox15"), c.dft) << c.scftyp;
        EXPECT_EQ(On("CheckBox2"), c.pieda) << c.scftyp;
        EXPECT_EQ(On("ComboBox22"), c.excitation) << c.scftyp;
        EXPECT_EQ(On("ComboBox27"), c.multipole) << c.scftyp;
        EXPECT_EQ(On("CheckBox17"), c.efmo) << c.scftyp;
        EXPECT_EQ(On("ComboBox29"), c.nonRhf) << c.scftyp;
        EXPECT_EQ(On("ComboBox20"), c.nonRhf) << c.scftyp;
        EXPECT_EQ(T("ComboBox26"), c.gradient) << c.scftyp;
        if (!c.excitation) {
            EXPECT_FALSE(On("ComboBox30"));
        }
    }
}

TEST_F(MethodRules, McscfForcesTwoBodiesAndLeavesFmoHess) {
    // Body count and run type both start away from the values expected below, so the assertions
    // show a change and not a default.
    M().SetItemIndex("RadioGroup1", 1);
    M().SelectItem("ComboBox3", "FMOHESS");
    Pick("ComboBox4", "MCSCF");
    EXPECT_EQ(T("RadioGroup1"), "2");
    EXPECT_FALSE(On("ComboBox6"));
    EXPECT_EQ(T("ComboBox3"), "ENERGY");
    // The high layer's MCSCF leaves the run type alone.
    Panel();
    M().SelectItem("ComboBox3", "FMOHESS");
    // MCSCF in the high layer shares the two-body limit with the main layer, but the run type it
    // leaves alone is FMOHESS, which the main layer's MCSCF turned into ENERGY above.
    Pick("ComboBox13", "MCSCF");
    EXPECT_EQ(T("ComboBox3"), "FMOHESS");
    EXPECT_EQ(T("RadioGroup1"), "2");
}

TEST_F(MethodRules, TheNonRhfListTakesItsFirstFragmentOrNone) {
    // The list is filled by hand. A non-RHF function then selects its first entry, here fragment
    // "1"; RHF clears the selection to -1 and disables the list but need not empty it.
    M().SetItems("ComboBox29", {"1", "2"});
    Pick("ComboBox4", "UHF");
    EXPECT_EQ(T("ComboBox29"), "1");
    Pick("ComboBox4", "RHF");
    EXPECT_EQ(M().ItemIndex("ComboBox29"), -1);
    EXPECT_FALSE(On("ComboBox29"));
}

TEST_F(MethodRules, ScftypChangesUncheckPcmUnlessTheLayerUsesDftOrMp2WithEnergy) {
    // The PCM mark survives in two rows, ENERGY with B3LYP and ENERGY with MP2. CCSD does not
    // count as MP2 here, and with GRADIENT neither DFT nor SCS-MP2 saves the mark.
    struct Case {
        const char* runtyp;
        const char* dft;
        const char* correlation;
        bool pcmChecked, pcmEnabled;
    } cases[] = {
        {"ENERGY", "None", "None", false, true},
        {"ENERGY", "B3LYP", "None", true, true},
        {"ENERGY", "None", "MP2", true, true},
        {"ENERGY", "None", "CCSD", false, true},
        {"GRADIENT", "B3LYP", "None", false, false},
        {"GRADIENT", "None", "SCS-MP2", false, false},
    };
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox3", c.runtyp);
        M().SelectItem("ComboBox15", c.dft);
        M().SelectItem("ComboBox21", c.correlation);
        // PCM is marked last, right before the pick, so that the SCFTYP rule is what decides
        // whether the mark remains.
        M().SetChecked("CheckBox8", true);
        Pick("ComboBox4", "RHF");
        EXPECT_EQ(Ticked("CheckBox8"), c.pcmChecked) << c.runtyp << " " << c.dft << " " << c.correlation;
        // RHF enables PCM again in step 4.
        EXPECT_TRUE(On("CheckBox8"));
    }
}

TEST_F(MethodRules, DispersionIsDroppedByCorrelationOrUhf) {
    M().SelectItem("ComboBox18", "D3");
    M().SelectItem("ComboBox21", "MP2");
    Pick("ComboBox4", "RHF");
    EXPECT_EQ(T("ComboBox18"), "None");
    // High SCFTYP with one layer: a UHF main layer drops it.
    M().SelectItem("ComboBox18", "D3");
    M().SelectItem("ComboBox4", "UHF");
    Pick("ComboBox13", "RHF");
    EXPECT_EQ(T("ComboBox18"), "None");
    // Two layers: both UHF.
    fmo.FMO_TwoLayer = true;
    // The previous pick removed D3, so it is placed again. The main layer is still UHF: with two
    // layers D3 survives an RHF high layer and goes once the high layer is UHF as well.
    M().SelectItem("ComboBox18", "D3");
    Pick("ComboBox13", "RHF");
    EXPECT_EQ(T("ComboBox18"), "D3");
    Pick("ComboBox13", "UHF");
    EXPECT_EQ(T("ComboBox18"), "None");
}

TEST_F(MethodRules, HighUhfDropsTheHighCorrelation) {
    // The high correlation is placed silently, so its own rule has not judged it; the UHF pick in
    // the same layer has to remove it.
    M().SelectItem("ComboBox23", "MP2");
    Pick("ComboBox13", "UHF");
    EXPECT_EQ(T("ComboBox23"), "None");
}

TEST_F(MethodRules, RiAndSpinDensityFollowScftyp) {
    // RI needs both halves of the condition: MP2 is present throughout the first part, and
    // changing RHF to UHF is enough to disable the box.
    M().SelectItem("ComboBox21", "MP2");
    Pick("ComboBox4", "RHF");
    EXPECT_TRUE(On("CheckBox19"));
    Pick("ComboBox4", "UHF");
    EXPECT_FALSE(On("CheckBox19"));
    Pick("ComboBox41", "SpinDen");
    EXPECT_EQ(T("ComboBox41"), "SpinDen");
    Pick("ComboBox4", "MCSCF");
    EXPECT_EQ(T("ComboBox41"), "None");
    // Spin density asks for an open-shell wave function.
    Pick("ComboBox4", "RHF");
    // Spin density and SCFTYP correct each other in both directions. MCSCF removes a chosen
    // "SpinDen", whereas choosing "SpinDen" with RHF keeps it and moves the wave function to ROHF.
    Pick("ComboBox41", "SpinDen");
    EXPECT_EQ(T("ComboBox4"), "ROHF");
}

// ---- Basis sets and diffuse functions ----

TEST_F(MethodRules, TheBasisSetDecidesDiffuseFunctionsBondDetachmentAndDispersion) {
    // A basis set may accept one diffuse choice and reject another: cc-pVDZ keeps "All Atoms" but
    // drops "Carboxylate" and "Heavy Atoms", while 6-31G* keeps "Carboxylate". The cc-pVTZ row is
    // the one that switches bond detachment to AFO.
    struct Case {
        const char* basis;
        const char* diffuseBefore;
        const char* diffuse;
        const char* detachment;
        const char* dispersion;
    } cases[] = {
        {"STO-3G", "All Atoms", "None", "HOP", "None"},
        {"cc-pVDZ", "Carboxylate", "None", "HOP", "None"},
        {"cc-pVDZ", "Heavy Atoms", "None", "HOP", "None"},
        {"cc-pVDZ", "All Atoms", "All Atoms", "HOP", "None"},
        {"cc-pVTZ", "None", "None", "AFO", "None"},
        {"HF-3c", "None", "None", "HOP", "3c"},
        {"6-31G*", "Carboxylate", "Carboxylate", "HOP", "None"},
    };
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox28", c.diffuseBefore);
        // Starting with D2 shows that the basis set rewrites the dispersion in each row: HF-3c
        // brings "3c", and the other basis sets listed leave "None".
        M().SelectItem("ComboBox18", "D2");
        Pick("ComboBox5", c.basis);
        EXPECT_EQ(T("ComboBox28"), c.diffuse) << c.basis;
        EXPECT_EQ(T("RadioGroup5"), c.detachment) << c.basis;
        EXPECT_EQ(T("ComboBox18"), c.dispersion) << c.basis;
    }
    // cc-pVTZ switches to AFO, which checks Expert Mode.
    EXPECT_FALSE(Ticked("CheckBox10"));
    Pick("ComboBox5", "cc-pVTZ");
    EXPECT_TRUE(Ticked("CheckBox10"));
    EXPECT_TRUE(panel->ExpertMode);
    EXPECT_TRUE(On("RadioGroup6"));
}

TEST_F(MethodRules, TheHighBasisSetClearsTheMainDiffuseChoice) {
    M().SelectItem("ComboBox28", "Carboxylate");
    // Diffuse functions are cleared across layers: the basis set picked is the high layer's, the
    // list that empties is the main layer's. Bond detachment is shared too, so cc-pVTZ in either
    // layer asks for AFO.
    Pick("ComboBox14", "STO-3G");
    EXPECT_EQ(T("ComboBox28"), "None");
    Pick("ComboBox14", "cc-pVTZ");
    EXPECT_EQ(T("RadioGroup5"), "AFO");
}

TEST_F(MethodRules, DiffuseFunctionsOnHeavyAtomsCoupleEspNBodyAndBondDetachment) {
    struct Case {
        const char* diffuse;
        const char* esp;
        const char* nBody;
        const char* detachment;
    } cases[] = {{"Heavy Atoms", "Screened Charge", "3", "AFO"},
                 {"All Atoms", "Screened Charge", "3", "AFO"},
                 {"Carboxylate", "Standard", "2", "HOP"},
                 {"None", "Standard", "2", "HOP"}};
    // The main and the high diffuse lists must couple to the same shared controls, so the whole
    // table runs once for each.
    for (const char* list : {"ComboBox28", "ComboBox33"}) {
        for (const Case& c : cases) {
            Panel();
            // Heavy atoms come first so that "Carboxylate" and "None" have something to undo. ESP
            // goes from "Screened Charge" back to "Standard", the body count from 3 to 2, and AFO
            // back to HOP along with Expert Mode.
            Pick(list, "Heavy Atoms");
            Pick(list, c.diffuse);
            EXPECT_EQ(T("ComboBox25"), c.esp) << list << " " << c.diffuse;
            EXPECT_EQ(T("RadioGroup1"), c.nBody) << list << " " << c.diffuse;
            EXPECT_EQ(T("RadioGroup5"), c.detachment) << list << " " << c.diffuse;
            EXPECT_EQ(Ticked("CheckBox10"), std::string(c.detachment) == "AFO");
        }
    }
    // With a minimal basis the diffuse functions go at once.
    Panel();
    // STO-3G is placed without its rule, so the diffuse list's own rule is what rejects the choice
    // and leaves bond detachment at HOP.
    M().SelectItem("ComboBox5", "STO-3G");
    Pick("ComboBox28", "Heavy Atoms");
    EXPECT_EQ(T("ComboBox28"), "None");
    EXPECT_EQ(T("RadioGroup5"), "HOP");
}

TEST_F(MethodRules, TheHopChoiceComesBackToAfoWhileDiffuseFunctionsNeedIt) {
    Pick("ComboBox28", "Heavy Atoms");
    // Item 0 is HOP. The rule does not refuse it with a message; it selects AFO again, and Expert
    // Mode stays checked.
    M().UserSelectItem("RadioGroup5", 0);
    EXPECT_EQ(T("RadioGroup5"), "AFO");
    EXPECT_TRUE(Ticked("CheckBox10"));
}

TEST_F(MethodRules, TheApMarkIsOfferedForDiffuseDoubleZetaBases) {
    // Basis set and diffuse choice must both fit. The last two rows break one condition each:
    // 6-31G* with "All Atoms" fails on the basis, cc-pVDZ with "Heavy Atoms" on the diffuse
    // choice.
    struct Case {
        const char* basis;
        const char* diffuse;
        bool offered;
    } cases[] = {{"6-31G**", "All Atoms", true}, {"cc-pVDZ", "All Atoms", true},
                 {"6-31G*", "All Atoms", false}, {"cc-pVDZ", "Heavy Atoms", false}};
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox5", c.basis);
        Pick("ComboBox28", c.diffuse);
        EXPECT_EQ(On("CheckBox24"), c.offered) << c.basis << " " << c.diffuse;
    }
}

// ---- Auxiliary polarization ----

TEST_F(MethodRules, AuxiliaryPolarizationTakesOverTheBasisSet) {
    // A DFTB set is chosen beforehand so that its fall to "None" is a visible effect of AP.
    M().SelectItem("ComboBox34", "MATSCI03");
    Pick("ComboBox42", "AP");
    EXPECT_TRUE(Ticked("CheckBox24"));
    EXPECT_TRUE(On("ComboBox43"));
    EXPECT_TRUE(On("ComboBox44"));
    EXPECT_FALSE(On("ComboBox5"));
    // The main basis list loses its selection and is disabled, because the pair in ComboBox43 and
    // ComboBox44 takes its place. Choosing "None" again reverses this: the pair is cleared to -1
    // and the main list returns at "3-21G".
    EXPECT_EQ(M().ItemIndex("ComboBox5"), -1);
    EXPECT_FALSE(On("ComboBox34"));
    EXPECT_EQ(T("ComboBox34"), "None");
    EXPECT_EQ(T("RadioGroup5"), "HOP");
    Pick("ComboBox43", "cc-pVTZ");
    EXPECT_EQ(T("ComboBox44"), "cc-pVDZ");
    Pick("ComboBox42", "None");
    EXPECT_FALSE(Ticked("CheckBox24"));
    EXPECT_FALSE(On("ComboBox43"));
    EXPECT_EQ(M().ItemIndex("ComboBox43"), -1);
    EXPECT_EQ(M().ItemIndex("ComboBox44"), -1);
    EXPECT_TRUE(On("ComboBox5"));
    EXPECT_EQ(T("ComboBox5"), "3-21G");
    EXPECT_TRUE(On("ComboBox34"));
}

TEST_F(MethodRules, AuxiliaryPolarizationRefusesHessiansAndApcGradients) {
    // This is the reverse order of the first test: the run type is already set and the AP choice
    // collides with it. The run type gives way to ENERGY, and the message names what the chosen AP
    // level rules out.
    struct Case {
        const char* runtyp;
        const char* ap;
        const char* message;
    } cases[] = {
        {"FMOHESS", "AP", "Hessian (Second Derivative) is not available\r\nfor NDUALB = 1 (FMO/AP)."},
        {"FMOHESS", "APC", "Gradient and Hessian (Second Derivative) are not available\r\nfor NDUALB = 8 (APC)."},
        {"GRADIENT", "APC", "Gradient and Hessian (Second Derivative) are not available\r\nfor NDUALB = 8 (APC)."},
        {"OPTIMIZE", "APC", "Gradient and Hessian (Second Derivative) are not available\r\nfor NDUALB = 8 (APC)."},
        {"GRADIENT", "AP", ""},
        {"MD", "APC", ""},
    };
    for (const Case& c : cases) {
        Panel();
        // Placed silently, so the single message counted below comes from the ComboBox42 rule.
        M().SelectItem("ComboBox3", c.runtyp);
        const size_t before = Messages().size();
        Pick("ComboBox42", c.ap);
        if (*c.message) {
            ASSERT_EQ(Messages().size(), before + 1);
            EXPECT_EQ(Messages().back(), c.message);
            EXPECT_EQ(T("ComboBox3"), "ENERGY");
        } else {
            EXPECT_EQ(Messages().size(), before);
            EXPECT_EQ(T("ComboBox3"), c.runtyp);
        }
    }
}

TEST_F(MethodRules, LargerAndSmallerBasisSetsKeepAMatchingPair) {
    // The mapping is not a mirror image. Seven larger sets lead to three smaller ones, so a
    // smaller set can only bring back one fixed partner: 6-31++G** selects 6-31G**, but picking
    // 6-31G** selects 6-311G**.
    struct Pair {
        const char* larger;
        const char* smaller;
    } larger[] = {{"aug-cc-pVDZ", "cc-pVDZ"}, {"cc-pVTZ", "cc-pVDZ"},    {"aug-cc-pVTZ", "cc-pVDZ"},
                  {"6-311G**", "6-31G**"},    {"6-31++G**", "6-31G**"},  {"6-311++G**", "6-31G**"},
                  {"6-311G*", "6-31G*"}},
      smaller[] = {{"aug-cc-pVDZ", "cc-pVDZ"}, {"6-311G**", "6-31G**"}, {"6-311G*", "6-31G*"}};
    // AP enables the two lists of the pair, which are disabled without it.
    Pick("ComboBox42", "AP");
    for (const Pair& c : larger) {
        Pick("ComboBox43", c.larger);
        EXPECT_EQ(T("ComboBox44"), c.smaller) << c.larger;
    }
    for (const Pair& c : smaller) {
        Pick("ComboBox44", c.smaller);
        EXPECT_EQ(T("ComboBox43"), c.larger) << c.smaller;
    }
}

// ---- DFTB ----

TEST_F(MethodRules, ADftbSetRestrictsTheMethodsAndNoneLiftsThem) {
    // UHF, B3LYP, TDDFT and the CheckBox18 mark are all things a DFTB set removes, so each reset
    // below starts from a different value.
    M().SelectItem("ComboBox4", "UHF");
    M().SelectItem("ComboBox15", "B3LYP");
    M().SelectItem("ComboBox22", "TDDFT");
    M().SetChecked("CheckBox18", true);
    Pick("ComboBox34", "3OB-3-1");
    EXPECT_FALSE(On("ComboBox5"));
    // The main basis list is disabled but keeps a selection, unlike under AP, where its index
    // becomes -1.
    EXPECT_EQ(T("ComboBox5"), "3-21G");
    for (const char* list : {"ComboBox28", "ComboBox15", "ComboBox21", "ComboBox22"}) {
        EXPECT_EQ(T(list), "None") << list;
        EXPECT_FALSE(On(list)) << list;
    }
    EXPECT_EQ(T("ComboBox4"), "RHF");
    EXPECT_FALSE(On("ComboBox4"));
    EXPECT_EQ(M()["ComboBox18"].Items, kFmoDispersionDftb);
    // The dispersion list is swapped for the DFTB one, which leaves no item selected while the
    // text reads "None". Code that looks at the index and code that looks at the text therefore
    // see different things.
    EXPECT_EQ(M().ItemIndex("ComboBox18"), -1);
    EXPECT_EQ(T("ComboBox18"), "None");
    EXPECT_FALSE(Ticked("CheckBox18"));
    EXPECT_FALSE(On("CheckBox18"));
    EXPECT_FALSE(On("Button21"));
    EXPECT_FALSE(On("ComboBox32"));
    EXPECT_TRUE(On("CheckBox23"));  // PA with ENERGY
    EXPECT_TRUE(On("CheckBox28"));  // PBC for 3OB-3-1
    // One layer: the high layer's controls are untouched.
    EXPECT_FALSE(On("ComboBox13"));

    Pick("ComboBox34", "None");
    EXPECT_TRUE(On("ComboBox5"));
    for (const char* list : {"ComboBox28", "ComboBox15", "ComboBox21", "ComboBox22", "ComboBox4"})
        EXPECT_TRUE(On(list)) << list;
    EXPECT_EQ(M()["ComboBox18"].Items, kFmoDispersionAbInitio);
    EXPECT_EQ(M().ItemIndex("ComboBox18"), -1);
    EXPECT_TRUE(On("CheckBox18"));
    EXPECT_TRUE(On("Button21"));
    EXPECT_FALSE(On("CheckBox23"));
    EXPECT_FALSE(On("CheckBox28"));
    // Lifting the restrictions must not open the high layer of a one-layer fragmentation, so
    // ComboBox13 stays disabled.
    EXPECT_FALSE(On("ComboBox13"));
}

TEST_F(MethodRules, TheDftbRestrictionsCoverTheHighLayerOfATwoLayerFragmentation) {
    fmo.FMO_TwoLayer = true;
    // The high layer's controls are enabled by hand, since the layer flag is set after the panel
    // was made. Only then does finding them disabled show the work of the DFTB rule.
    for (const char* c : {"ComboBox13", "ComboBox33", "ComboBox16", "ComboBox23", "ComboBox24"})
        M().SetEnabled(c, true);
    M().SelectItem("ComboBox16", "PBE0");
    Pick("ComboBox34", "MATSCI03");
    for (const char* c : {"ComboBox13", "ComboBox33", "ComboBox16", "ComboBox23", "ComboBox24"})
        EXPECT_FALSE(On(c)) << c;
    EXPECT_EQ(T("ComboBox16"), "None");
    Pick("ComboBox34", "None");
    for (const char* c : {"ComboBox13", "ComboBox33", "ComboBox16", "ComboBox23", "ComboBox24"})
        EXPECT_TRUE(On(c)) << c;
}

TEST_F(MethodRules, ApSetsDftbToNoneWithoutLiftingItsRestrictions) {
    Pick("ComboBox34", "3OB-3-1");
    // AP changes the DFTB list to "None" without running that list's rule, so the restrictions
    // outlive the set that caused them. They are lifted once "None" is picked in ComboBox34
    // itself, even though the list already shows it.
    Pick("ComboBox42", "AP");
    EXPECT_EQ(T("ComboBox34"), "None");
    EXPECT_FALSE(On("ComboBox4"));
    Pick("ComboBox42", "None");
    EXPECT_FALSE(On("ComboBox4"));  // still restricted
    Pick("ComboBox34", "None");
    EXPECT_TRUE(On("ComboBox4"));
}

TEST_F(MethodRules, DftbSetsOfferPbcAndLatticeOptForOptimizations) {
    struct Case {
        const char* set;
        bool pbc;
    } cases[] = {{"3OB-3-1", true}, {"MATSCI03", true}, {"OB2W0PT3", false}, {"None", false}};
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox3", "OPTIMIZE");
        // The standard optimizer would keep lattice optimization closed, so another method is
        // chosen. With the box disabled by hand below, an enabled box can then only come from the
        // DFTB pick.
        M().SetItemIndex("RadioGroup3", 0);
        M().SetEnabled("CheckBox27", false);
        M().SetChecked("CheckBox28", true);
        Pick("ComboBox34", c.set);
        EXPECT_EQ(On("CheckBox28"), c.pbc) << c.set;
        EXPECT_EQ(On("CheckBox27"), c.pbc) << c.set;
        EXPECT_TRUE(Ticked("CheckBox28")) << c.set;  // marks stay
    }
}

// ---- DFT, correlation, dispersion ----

TEST_F(MethodRules, ADftFunctionalExcludesCorrelationAndTheExactGradient) {
    // MP2 and an "Exact" gradient are both at odds with a functional: B3LYP removes the first and
    // turns the second into "Standard", while opening the grid list and Robust DFT.
    M().SelectItem("ComboBox21", "MP2");
    M().SelectItem("ComboBox26", "Exact");
    Pick("ComboBox15", "B3LYP");
    EXPECT_EQ(T("ComboBox21"), "None");
    EXPECT_TRUE(On("ComboBox17"));
    EXPECT_TRUE(On("CheckBox13"));
    EXPECT_EQ(T("ComboBox26"), "Standard");
    Pick("ComboBox15", "None");
    EXPECT_FALSE(On("ComboBox17"));
    EXPECT_FALSE(On("CheckBox13"));
    EXPECT_FALSE(Ticked("CheckBox13"));
    // With DFT in the other layer the grid and Robust DFT stay on.
    M().SelectItem("ComboBox16", "M06");
    // M06 was placed silently, so this pick in the main layer is what makes the rule look at both
    // layers. It finds DFT in the high one and also checks Robust DFT.
    Pick("ComboBox15", "None");
    EXPECT_TRUE(On("ComboBox17"));
    EXPECT_TRUE(Ticked("CheckBox13"));
}

TEST_F(MethodRules, CisExcludesDftInItsLayer) {
    // The exclusion is applied layer by layer: ComboBox22 guards the functional in ComboBox15, and
    // ComboBox24 the one in ComboBox16.
    M().SelectItem("ComboBox22", "CIS");
    Pick("ComboBox15", "PBE0");
    EXPECT_EQ(T("ComboBox15"), "None");
    M().SelectItem("ComboBox24", "CIS");
    Pick("ComboBox16", "PBE0");
    EXPECT_EQ(T("ComboBox16"), "None");
}

TEST_F(MethodRules, WithUhfCorrelationAcceptsOnlyMp2WithEnergy) {
    struct Case {
        const char* runtyp;
        const char* correlation;
        const char* kept;
    } cases[] = {{"ENERGY", "MP2", "MP2"},       {"ENERGY", "SCS-MP2", "None"}, {"ENERGY", "CCSD", "None"},
                 {"GRADIENT", "MP2", "None"},    {"ENERGY", "CR-CC(2,3)", "None"}};
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox4", "UHF");
        M().SelectItem("ComboBox3", c.runtyp);
        Pick("ComboBox21", c.correlation);
        EXPECT_EQ(T("ComboBox21"), c.kept) << c.runtyp << " " << c.correlation;
        // An accepted CCSD would have disabled the run type list. Here the refused choice must
        // leave no such side effect behind.
        EXPECT_TRUE(On("ComboBox3"));
    }
}

TEST_F(MethodRules, CorrelationSetsDftDispersionExcitationAndRi) {
    Pick("ComboBox15", "B3LYP");
    M().SelectItem("ComboBox18", "D3");
    // FMOHESS is placed directly so that the MP2 pick has to move the run type to ENERGY, besides
    // clearing DFT, dispersion and excitation.
    M().SelectItem("ComboBox3", "FMOHESS");
    Pick("ComboBox21", "MP2");
    EXPECT_EQ(T("ComboBox15"), "None");
    EXPECT_FALSE(On("ComboBox17"));
    EXPECT_EQ(T("ComboBox3"), "ENERGY");
    EXPECT_EQ(T("ComboBox18"), "None");
    EXPECT_EQ(T("ComboBox22"), "None");
    EXPECT_FALSE(On("ComboBox22"));
    EXPECT_TRUE(On("CheckBox19"));
    Pick("ComboBox21", "None");
    EXPECT_TRUE(On("ComboBox22"));
    EXPECT_FALSE(On("CheckBox19"));
    // Dispersion cannot join a correlated method.
    M().SelectItem("ComboBox21", "MP2");
    // This is the opposite order to the steps above: correlation is already there, and the newly
    // picked dispersion is what gives way.
    Pick("ComboBox18", "D2");
    EXPECT_EQ(T("ComboBox18"), "None");
}

TEST_F(MethodRules, Mp2WithAPcmGradientLevelTakesTheStandardGradient) {
    M().SelectItem("ComboBox26", "Exact");
    // The PCM mark and the PCM[2] level are both set before MP2 is picked, because its rule takes
    // them into account when it lowers "Exact" to "Standard".
    M().SetChecked("CheckBox8", true);
    M().SelectItem("ComboBox10", "PCM[2]");
    Pick("ComboBox21", "MP2");
    EXPECT_EQ(T("ComboBox26"), "Standard");
}

TEST_F(MethodRules, HighCorrelationMirrorsTheMainOne) {
    M().SelectItem("ComboBox16", "B3LYP");
    Pick("ComboBox23", "CCSD(T)");
    EXPECT_EQ(T("ComboBox16"), "None");
    EXPECT_EQ(T("ComboBox3"), "ENERGY");
    EXPECT_FALSE(On("ComboBox3"));
    EXPECT_FALSE(On("ComboBox24"));
    Pick("ComboBox23", "None");
    EXPECT_TRUE(On("ComboBox3"));
    EXPECT_TRUE(On("ComboBox24"));
    M().SelectItem("ComboBox4", "UHF");
    // The run type is ENERGY at this point, and still MP2 is refused. The main list would accept
    // the same combination, as the first row of WithUhfCorrelationAcceptsOnlyMp2WithEnergy shows.
    Pick("ComboBox23", "MP2");
    EXPECT_EQ(T("ComboBox23"), "None");
}

TEST_F(MethodRules, ThreeCAndHf3cChooseEachOther) {
    Pick("ComboBox5", "HF-3c");
    EXPECT_EQ(T("ComboBox18"), "3c");
    Pick("ComboBox5", "6-31G");
    EXPECT_EQ(T("ComboBox18"), "None");
    Pick("ComboBox18", "3c");
    EXPECT_EQ(T("ComboBox5"), "HF-3c");
    // The fifth item of the DFTB dispersion list is "UFF": it chooses no basis set.
    Pick("ComboBox34", "3OB-3-1");
    // AP empties the basis selection, so a basis set chosen by mistake would show up as an index
    // other than -1. The DFTB dispersion list stays in place after this step, since AP does not
    // lift the restrictions, and "UFF" can still be picked.
    Pick("ComboBox42", "AP");
    Pick("ComboBox18", "UFF");
    EXPECT_EQ(M().ItemIndex("ComboBox5"), -1);
}

// ---- Excitation ----

TEST_F(MethodRules, ExcitationMethodsOfTheMainLayer) {
    // CIS is the strictest method: it forces ENERGY, removes the functional and disables PCM.
    // TDDFT and EOM-CCSD leave the GRADIENT run and B3LYP alone, but like CIS they close
    // correlation and uncheck EFMO.
    struct Case {
        const char* excitation;
        bool correlation, details, pcmEnabled;
        const char* runtyp;
    } cases[] = {
        {"CIS", false, true, false, "ENERGY"},
        {"TDDFT", false, true, true, "GRADIENT"},
        {"EOM-CCSD", false, true, true, "GRADIENT"},
        {"None", true, false, true, "GRADIENT"},
    };
    for (const Case& c : cases) {
        Panel();
        M().SelectItem("ComboBox3", "GRADIENT");
        M().SelectItem("ComboBox15", "B3LYP");
        M().SetChecked("CheckBox17", true);
        Pick("ComboBox22", c.excitation);
        EXPECT_EQ(On("ComboBox21"), c.correlation) << c.excitation;
        EXPECT_EQ(On("ComboBox30"), c.details) << c.excitation;
        EXPECT_EQ(On("Edit8"), c.details) << c.excitation;
        EXPECT_EQ(On("CheckBox8"), c.pcmEnabled) << c.excitation;
        EXPECT_EQ(T("ComboBox3"), c.runtyp) << c.excitation;
        EXPECT_EQ(T("ComboBox15"), std::string(c.excitation) == "CIS" ? "None" : "B3LYP");
        EXPECT_EQ(Ticked("CheckBox17"), std::string(c.excitation) == "None");
        // ComboBox29 is opened by an excitation method as well as by a non-RHF wave function, so
        // SCFTYP alone does not tell whether it is enabled.
        EXPECT_EQ(On("ComboBox29"), c.details);
    }
}

TEST_F(MethodRules, TddftWithPcmAndExcitationWithFmoHessFallBackToEnergy) {
    M().SelectItem("ComboBox3", "OPTIMIZE");
    // The PCM mark makes the difference: in the previous table TDDFT without it kept a GRADIENT
    // run, whereas here it sends OPTIMIZE back to ENERGY.
    M().SetChecked("CheckBox8", true);
    Pick("ComboBox22", "TDDFT");
    EXPECT_EQ(T("ComboBox3"), "ENERGY");
    M().SelectItem("ComboBox3", "FMOHESS");
    Pick("ComboBox22", "EOM-CCSD");
    EXPECT_EQ(T("ComboBox3"), "ENERGY");
    // Without PCM the high layer's excitation leaves FMOHESS.
    M().SetChecked("CheckBox8", false);
    M().SelectItem("ComboBox3", "FMOHESS");
    Pick("ComboBox24", "TDDFT");
    EXPECT_EQ(T("ComboBox3"), "FMOHESS");
}

TEST_F(MethodRules, UntilExcitationIsPickedTheEfmoOfferDoesNothing) {
    // Disabled by hand so that a later enabled state must come from the excitation rule. "None" in
    // the high layer is not enough while the main list has no item; picking "None" there as well
    // opens EFMO.
    M().SetEnabled("CheckBox17", false);
    Pick("ComboBox24", "None");
    EXPECT_FALSE(On("CheckBox17"));
    // The main list has no item chosen: it is "not None", so the details are on.
    EXPECT_TRUE(On("ComboBox30"));
    Pick("ComboBox22", "None");
    EXPECT_TRUE(On("CheckBox17"));
    EXPECT_FALSE(On("ComboBox30"));
}

TEST_F(MethodRules, CisInEitherLayerKeepsPcmOff) {
    Pick("ComboBox24", "CIS");
    EXPECT_FALSE(On("CheckBox8"));
    Pick("ComboBox22", "TDDFT");
    EXPECT_FALSE(On("CheckBox8"));  // the other layer still has CIS
    // PCM is offered again only now, when neither list holds CIS: the main layer has TDDFT and the
    // high layer "None".
    Pick("ComboBox24", "None");
    EXPECT_TRUE(On("CheckBox8"));
}

}  // namespace
}  // namespace vexel::test
