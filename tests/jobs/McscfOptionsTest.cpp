// The MCSCF window: its seeding from the electron and orbital counts, the coupled $DRT lists,
// the electron check of Apply, the $DET rules, states and weights, the kind of CI, MRMP2 and
// the closing steps.
#include "jobs/McscfOptions.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/jobs/GamessWorld.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

// Opens the MCSCF window on top of the program's options window and drives both through their
// control models. Control names repeat between the two: ComboBox1 is ICHARG in the options window
// but NSTATE here, and Button1 is Execute there but Apply here, so check whether a line goes
// through f->Controls or form->Controls.
class Mcscf : public GamessWorld {
protected:
    void SetUp() override {
        GamessWorld::SetUp();
        Water();
        w.settings.gbasis = "N31";
    }
    // The options window for the program, with MULT preset, and the MCSCF window opened on it.
    ControlModel& OpenMcscf(bool firefly = true, const char* mult = "1") {
        // MULT is selected before the MCSCF window is built, because the window seeds its active
        // space from the multiplicity it finds. Selecting it afterwards would run the rules for a
        // change made while the window is open.
        f = &Open(firefly);
        f->Controls.SelectItem("ComboBox2", mult);
        form = std::make_unique<McscfOptions>(*f);
        form->Open();
        return form->Controls;
    }
    // 2 (NMCC + NDOC + NAOS) + NALP as the lists show them.
    int DrtElectrons() const {
        // Valid only while the four boxes hold whole numbers, since std::stoi throws on other
        // text. The water seed gives 2 * (4 + 1 + 0) + 0 = 10.
        const ControlModel& m = form->Controls;
        return 2 * (std::stoi(m.Text("ComboBox4")) + std::stoi(m.Text("ComboBox6")) + std::stoi(m.Text("ComboBox8"))) +
               std::stoi(m.Text("ComboBox10"));
    }
    // Picks by text rather than index because the lists need not start at zero or count upwards:
    // NMCC 1 is item 3 of 4,3,2,1. The ASSERT leaves only this helper when the item is absent, so
    // the calling test goes on.
    void Choose(const char* control, const char* text) {
        ControlModel& m = form->Controls;
        const int i = m.IndexOfItem(control, text);
        ASSERT_GE(i, 0) << control << " has no item " << text;
        m.UserSelectItem(control, i);
    }
    std::vector<std::string> Messages() { return w.prompts.Messages(); }
    GamessOptions* f = nullptr;
    // Built on *f, so it has to be destroyed before the options window is closed and released.
    // Tests that open the windows more than once reset it first.
    std::unique_ptr<McscfOptions> form;
};

TEST_F(Mcscf, WaterIsSeededWithAConsistentActiveSpace) {
    ControlModel& m = OpenMcscf();
    EXPECT_TRUE(f->MCSCFOptionsOpen);
    EXPECT_EQ(f->Form34, form.get());
    EXPECT_EQ(m.Text("ComboBox3"), "GUGA");
    EXPECT_EQ(m.Text("Label17"), "$GUGDM2");
    // The list runs downwards from the seeded value, so moving one item further down lowers NMCC
    // by one. The coupling rules count in items and depend on this direction.
    EXPECT_EQ(Items(m, "ComboBox4"), "4,3,2,1");
    EXPECT_EQ(m.Text("ComboBox4"), "4");
    EXPECT_EQ(m.Text("ComboBox6"), "1");
    EXPECT_EQ(m.Text("ComboBox8"), "0");
    EXPECT_EQ(m.Text("ComboBox10"), "0");
    EXPECT_EQ(m.Text("ComboBox7"), "1");
    EXPECT_TRUE(m.Enabled("ComboBox4"));
    EXPECT_FALSE(m.Enabled("ComboBox14"));
    EXPECT_FALSE(m.Enabled("Button1"));
    for (const char* button : {"Button4", "Button1", "Button6"}) EXPECT_FALSE(f->Controls.Enabled(button)) << button;
    // The click is handled although Apply is still off after the seeding: it stores the seeded
    // values and turns Execute on in the options window.
    m.UserClick("Button1");
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(m.Enabled("Button1"));
    EXPECT_TRUE(f->Controls.Enabled("Button1"));
    const McscfValues& v = jobs.Mcscf;
    EXPECT_EQ(v.McscfCistep, "GUGA");
    EXPECT_EQ(v.McscfConverger, "SOSCF");
    EXPECT_EQ(v.McscfFcore, ".FALSE.");
    // The fields are texts, so + joins them: NMCC 4, NDOC 1, NVAL 1, NAOS 0, NALP 0 read as 41100.
    EXPECT_EQ(v.DrtNmcc + v.DrtNdoc + v.DrtNval + v.DrtNaos + v.DrtNalp, "41100");
    EXPECT_EQ(v.DrtCiType, "FORS");
    EXPECT_EQ(v.WstateList.Lines(), std::vector<std::string>{"1.0"});
    // Any change turns Apply on and Execute off again.
    Choose("ComboBox7", "2");
    EXPECT_TRUE(m.Enabled("Button1"));
    EXPECT_FALSE(f->Controls.Enabled("Button1"));
}

// A change in one list is balanced by another, so the count stays at 10. Raising NDOC or NAOS
// takes orbitals from NMCC. Lowering NDOC gives them back to NMCC while it is below its top item
// 4, otherwise to NAOS: 3/2/0 becomes 4/1/0, but 4/1/0 becomes 4/0/1. Lowering NAOS from 2 to 1 at
// 2/1/2 raises NDOC, giving 2/2/1.
TEST_F(Mcscf, CoupledMovesKeepTheElectrons) {
    // Each step starts from the seeded 4 / 1 / 0 and is a sequence of the user's choices.
    struct Step {
        const char* control;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char *nmcc, *ndoc, *naos;
    };
    const std::vector<Case> cases = {
        {"NMCC 3 moves NDOC to 2", {{"ComboBox4", "3"}}, "3", "2", "0"},
        {"NDOC 0 moves NAOS to 1", {{"ComboBox6", "0"}}, "4", "0", "1"},
        {"NDOC 3 takes two core orbitals", {{"ComboBox6", "3"}}, "2", "3", "0"},
        {"NMCC down and NDOC back", {{"ComboBox4", "3"}, {"ComboBox6", "1"}}, "4", "1", "0"},
        {"NMCC down, then up again", {{"ComboBox4", "2"}, {"ComboBox4", "4"}}, "4", "1", "0"},
        {"NAOS 2 takes two core orbitals", {{"ComboBox8", "2"}}, "2", "1", "2"},
        {"NAOS up and down", {{"ComboBox8", "2"}, {"ComboBox8", "1"}}, "2", "2", "1"},
        {"NDOC 0, then NMCC up from NAOS", {{"ComboBox6", "0"}, {"ComboBox4", "3"}, {"ComboBox4", "4"}}, "4", "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMcscf();
        for (const Step& s : c.steps) {
            Choose(s.control, s.text);
            // Checked after each step, since a sequence could lose electrons halfway and still end
            // on the right numbers.
            EXPECT_EQ(DrtElectrons(), 10);
        }
        EXPECT_EQ(form->Controls.Text("ComboBox4"), c.nmcc);
        EXPECT_EQ(form->Controls.Text("ComboBox6"), c.ndoc);
        EXPECT_EQ(form->Controls.Text("ComboBox8"), c.naos);
        form->Controls.UserClick("Button1");
        EXPECT_TRUE(Messages().empty());
        // The order matters: first the window that refers to *f, then the options window, then
        // what the job state holds of it. The next case then starts from a fresh seed.
        form.reset();
        FormClose(*f);
        ReleaseGamessOptions(jobs);
    }
}

// At the end of a list the coupling stops instead of running past the last item, and the electron
// count is no longer kept: NMCC 1 with NAOS 8 already makes 2 * (1 + 8) = 18 electrons or more for
// a molecule of 10.
TEST_F(Mcscf, CoupledMovesStopAtTheEndsOfTheirLists) {
    ControlModel& m = OpenMcscf();
    Choose("ComboBox8", "8");  // NMCC would go eight items down a list of four
    EXPECT_EQ(m.Text("ComboBox4"), "1");
    EXPECT_EQ(m.ItemIndex("ComboBox4"), 3);
    Choose("ComboBox6", "4");  // and NDOC up: NMCC stays at its last item
    EXPECT_EQ(m.Text("ComboBox4"), "1");
    // A text typed into NMCC names no item: nothing moves, and Apply names the box.
    m.UserSetText("ComboBox4", "abc");
    EXPECT_EQ(m.Text("ComboBox6"), "4");
    EXPECT_NO_THROW(m.UserClick("Button1"));
    // An ASSERT, because the next line reads the first message and there must be one.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("NMCC [abc] is not a whole number"), std::string::npos);
    EXPECT_EQ(jobs.Mcscf.DrtNmcc, "abc");  // the choices before the count stay stored
    EXPECT_FALSE(f->Controls.Enabled("Button1"));
}

// NALP is not balanced by the other lists, so choosing 2 gives 2 * (4 + 1 + 0) + 2 = 12 against
// the 10 of $CONTRL. The mismatch is only reported: the values are stored, but Apply stays on and
// Execute stays off.
TEST_F(Mcscf, AnInconsistentActiveSpaceIsReportedAndStillStored) {
    ControlModel& m = OpenMcscf();
    Choose("ComboBox10", "2");
    m.UserClick("Button1");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "Charge and multiplicity are inconsistent.\r\nExpected number of electrons ($CONTRL)  : 10\r\n"
              "Expected number of electrons ($DRT/$DET): 12");
    EXPECT_EQ(jobs.Mcscf.DrtNalp, "2");
    EXPECT_TRUE(m.Enabled("Button1"));
    EXPECT_FALSE(f->Controls.Enabled("Button1"));
    // Close applies, shows the message again, and gives the options window its buttons back.
    m.UserClick("Button2");
    // The prompts collect messages over the whole test, so this is the one from Apply plus the one
    // from Close. A mismatch does not keep the window open.
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(form->Closed);
    EXPECT_FALSE(f->MCSCFOptionsOpen);
    EXPECT_EQ(f->Form34, nullptr);
    for (const char* button : {"Button4", "Button1", "Button6"}) EXPECT_TRUE(f->Controls.Enabled(button)) << button;
}

TEST_F(Mcscf, AChargeThatIsNoNumberGivesAMessage) {
    ControlModel& m = OpenMcscf();
    f->Controls.ShowText("ComboBox1", "x");
    EXPECT_NO_THROW(m.UserClick("Button1"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "ICHARG [x] is not an integer.");
    EXPECT_NO_THROW(Choose("ComboBox14", "3"));  // the NCORE rule counts no electrons then
}

// Both groups are seeded to the same electron count whichever one is in use: 2 NCORE + NELS and 2
// (NMCC + NDOC) + NALP. For the doublet that is 2 * 4 + 1 = 9 and 2 * (3 + 1) + 1 = 9. NALP is the
// multiplicity minus one, and the triplet makes room for its two by lowering NMCC from 4 to 3.
TEST_F(Mcscf, DeterminantSeedsFollowTheMultiplicity) {
    struct Case {
        std::vector<GamessAtom> atoms;
        const char* mult;
        const char *nels, *nact, *ncore, *nmcc, *ndoc, *nalp;
    };
    const std::vector<Case> cases = {
        {{{"O", 0, 0, 0}, {"H", 0, 0, 0.97}}, "2", "1", "2", "4", "3", "1", "1"},  // 9 electrons, H = 5
        {{{"O", 0, 0, 0.119}, {"H", 0, 0.763, -0.477}, {"H", 0, -0.763, -0.477}}, "1", "2", "2", "4", "4", "1", "0"},
        {{{"O", 0, 0, 0.119}, {"H", 0, 0.763, -0.477}, {"H", 0, -0.763, -0.477}}, "3", "2", "2", "4", "3", "1", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mult);
        // Replaces the water of SetUp. It has to come before the window opens, because the seeds
        // are taken from the atoms at that moment.
        Model(c.atoms);
        ControlModel& m = OpenMcscf(false, c.mult);
        EXPECT_EQ(m.Text("ComboBox3"), "ALDET");
        EXPECT_EQ(m.Text("Label17"), "   $DET");
        EXPECT_TRUE(m.Enabled("ComboBox14"));
        EXPECT_FALSE(m.Enabled("ComboBox4"));
        EXPECT_EQ(m.Text("Edit1"), c.nels);
        EXPECT_EQ(m.Text("ComboBox15"), c.nact);
        EXPECT_EQ(m.Text("ComboBox14"), c.ncore);
        EXPECT_EQ(m.Text("ComboBox4"), c.nmcc);
        EXPECT_EQ(m.Text("ComboBox6"), c.ndoc);
        EXPECT_EQ(m.Text("ComboBox10"), c.nalp);
        form.reset();
        FormClose(*f);
        ReleaseGamessOptions(jobs);
    }
}

// NELS is what the core leaves over: 10 - 2 * 3 = 4. Apply therefore counts 2 * 3 + 4 = 10 and has
// nothing to report.
TEST_F(Mcscf, NcoreSetsNactAndNels) {
    ControlModel& m = OpenMcscf(false);
    Choose("ComboBox14", "3");
    EXPECT_EQ(m.Text("ComboBox15"), "2");
    EXPECT_EQ(m.Text("Edit1"), "4");
    m.UserClick("Button1");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(jobs.Mcscf.McscfCistep, "ALDET");
    EXPECT_EQ(jobs.Mcscf.DetNcore + "/" + jobs.Mcscf.DetNact + "/" + jobs.Mcscf.DetNels, "3/2/4");
}

// The state count sets the length of both the root list and the weight memo. Choosing a root puts
// 1.0 on its line and 0.0 on the others, so root 2 of 3 gives 0.0, 1.0, 0.0.
TEST_F(Mcscf, StatesRebuildTheRootsAndWeights) {
    ControlModel& m = OpenMcscf();
    Choose("ComboBox1", "3");
    EXPECT_EQ(Items(m, "ComboBox2"), "1,2,3");
    EXPECT_EQ(m.Text("ComboBox2"), "1");
    EXPECT_EQ(Items(m, "Memo1"), "1.0,0.0,0.0");
    Choose("ComboBox2", "2");
    EXPECT_EQ(Items(m, "Memo1"), "0.0,1.0,0.0");
    m.UserSetText("ComboBox1", "many");  // no number: roots and weights stay
    EXPECT_EQ(Items(m, "ComboBox2"), "1,2,3");
    m.UserClick("Button1");
    EXPECT_EQ(jobs.Mcscf.McscfNstate, "many");
    EXPECT_EQ(jobs.Mcscf.WstateList.Lines(), (std::vector<std::string>{"0.0", "1.0", "0.0"}));
}

// $DRT has one CI type, fed by either the radio group or the excitation level. Choosing in one
// sets the other to -1, nothing selected, so Apply finds a single source.
TEST_F(Mcscf, TheKindOfCiAndTheExcitationLevelExcludeEachOther) {
    ControlModel& m = OpenMcscf();
    Choose("ComboBox13", "2");
    EXPECT_EQ(m.ItemIndex("RadioGroup2"), -1);
    EXPECT_EQ(m.Text("ComboBox13"), "2");
    m.UserClick("Button1");
    EXPECT_EQ(jobs.Mcscf.DrtCiType, "2");
    m.SetItemIndex("RadioGroup2", 2);  // SOCI
    EXPECT_EQ(m.ItemIndex("ComboBox13"), -1);
    m.UserClick("Button1");
    EXPECT_EQ(jobs.Mcscf.DrtCiType, "SOCI");
}

TEST_F(Mcscf, ConvergerAndFcore) {
    ControlModel& m = OpenMcscf();
    m.SetItemIndex("RadioGroup1", 2);  // FULLNR
    EXPECT_TRUE(m.Enabled("CheckBox1"));
    m.UserClick("CheckBox1");  // RUNTYP is OPTIMIZE
    EXPECT_EQ(Messages(), std::vector<std::string>{"If FCORE=.TRUE., RUNTYP should be ENERGY."});
    // The message is a warning only: the tick stays and Apply stores .TRUE. for it.
    EXPECT_TRUE(m.Checked("CheckBox1"));
    m.UserClick("Button1");
    EXPECT_EQ(jobs.Mcscf.McscfConverger + jobs.Mcscf.McscfFcore, "FULLNR.TRUE.");
    m.SetItemIndex("RadioGroup1", 0);  // FOCAS
    EXPECT_FALSE(m.Enabled("CheckBox1"));
    // Leaving FULLNR clears the tick as well as disabling the box, so a hidden .TRUE. cannot be
    // stored with FOCAS.
    EXPECT_FALSE(m.Checked("CheckBox1"));
}

TEST_F(Mcscf, Mrmp2CountsTheFrozenCore) {
    ControlModel& m = OpenMcscf();
    f->Controls.SelectItem("ComboBox18", "NONE");  // MP2 goes with no DFT functional
    m.UserClick("CheckBox2");
    EXPECT_TRUE(Messages().empty());
    // Stored by the click itself, before any Apply. The same click ticks MP2 in the options
    // window, sets RUNTYP to ENERGY and leaves SOSCF as the converger.
    EXPECT_TRUE(jobs.Mcscf.McscfMrmp2);
    EXPECT_TRUE(f->Controls.Checked("CheckBox10"));
    EXPECT_EQ(f->Controls.Text("ComboBox4"), "ENERGY");
    EXPECT_EQ(m.Text("RadioGroup1"), "SOSCF");
    m.UserClick("Button1");
    // Oxygen freezes one orbital and the hydrogens none. That leaves 4 - 1 = 3 of NMCC doubly
    // occupied, and the active 2 match NDOC 1 plus NVAL 1.
    EXPECT_EQ(jobs.Mcscf.McqdptNmofzc, "1");
    EXPECT_EQ(jobs.Mcscf.McqdptNmodoc, "3");
    EXPECT_EQ(jobs.Mcscf.McqdptNmoact, "2");
    m.UserClick("CheckBox2");
    EXPECT_FALSE(jobs.Mcscf.McscfMrmp2);
    EXPECT_FALSE(f->Controls.Checked("CheckBox10"));
}

TEST_F(Mcscf, Mrmp2StopsCountingAtAnUnknownSymbol) {
    Model({{"C", 0, 0, 0}, {"Du", 1, 0, 0}, {"Cl", 2, 0, 0}});
    ControlModel& m = OpenMcscf();
    const std::string line = "*** Unrecognizable atom name [Du] was found! ***";
    // The log keeps growing, so each Apply is measured as a difference. The first one, without
    // MRMP2, tells how often the electron count alone logs Du; with MRMP2 on, exactly one more
    // line may appear.
    int before = CountLog(w.log, line);
    m.UserClick("Button1");  // the electron count logs the dummy too
    const int perCount = CountLog(w.log, line) - before;
    m.SetChecked("CheckBox2", true);
    before = CountLog(w.log, line);
    m.UserClick("Button1");
    EXPECT_EQ(jobs.Mcscf.McqdptNmofzc, "1");  // C counts, Du stops the count, Cl does not add
    EXPECT_EQ(CountLog(w.log, line) - before, perCount + 1);
}

// The core is the preceding noble gas, two electrons to an orbital: Rb to Xe have krypton's 36
// electrons, so 18. Minus one means the symbol has no entry, which differs from the 0 of H and He.
// Case matters: Cl and CL are known, cl is not.
TEST_F(Mcscf, CoreOrbitalsPerElement) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"H", 0}, {"He", 0}, {"Li", 1}, {"O", 1}, {"Ne", 1}, {"Na", 5}, {"Cl", 5}, {"CL", 5}, {"cl", -1},
        {"K", 9}, {"Kr", 9}, {"Rb", 18}, {"Xe", 18}, {"Cs", -1}, {"Du", -1}, {"X", -1}};
    for (const auto& [symbol, core] : cases) EXPECT_EQ(CoreOrbitals(symbol), core) << symbol;
}

// Only the $MCQDPT copy is renumbered, and only for Firefly: symmetry 3 becomes 2 there while
// $MCSCF keeps 3. The other program gets 3 in both.
TEST_F(Mcscf, IstsymIsRenumberedForC2hInFirefly) {
    for (const bool firefly : {true, false}) {
        SCOPED_TRACE(firefly);
        ControlModel& m = OpenMcscf(firefly);
        f->Controls.SelectItem("ComboBox27", "CNH");
        f->Controls.SelectItem("ComboBox28", "2");
        Choose("ComboBox5", "3");
        m.UserClick("Button1");
        EXPECT_EQ(jobs.Mcscf.McscfIstsym, "3");
        EXPECT_EQ(jobs.Mcscf.McqdptIstsym, firefly ? "2" : "3");
        form.reset();
        FormClose(*f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(Mcscf, TheOptionsWindowsRulesKeepTheLastIndexes) {
    ControlModel& m = OpenMcscf();
    ControlModel& o = f->Controls;
    // While the MCSCF window is open, a new multiplicity in the options window changes its lists
    // too: 2 * (3 + 1 + 0) + 2 = 10.
    o.UserSelectItem("ComboBox2", o.IndexOfItem("ComboBox2", "3"));  // MULT 3: NALP 2, NMCC 3
    EXPECT_EQ(m.Text("ComboBox10"), "2");
    EXPECT_EQ(m.Text("ComboBox4"), "3");
    EXPECT_EQ(DrtElectrons(), 10);
    // One item down from 3 raises NDOC from 1 to 2. Measured from the seeded 4 it would be two
    // items and NDOC 3, which makes 2 * (2 + 3) + 2 = 12 electrons.
    Choose("ComboBox4", "2");  // measured from NMCC 3, not from the seed
    EXPECT_EQ(m.Text("ComboBox6"), "2");
    EXPECT_EQ(DrtElectrons(), 10);
    // A recount refills the lists and their indexes.
    o.UserSelectItem("ComboBox1", o.IndexOfItem("ComboBox1", "0"));
    Choose("ComboBox6", "2");
    EXPECT_EQ(m.Text("ComboBox4"), "3");
}

// Unlike the Close button, closing by the frame does not apply: the NALP 2 chosen last is dropped
// and the applied 0 stays. The options window still gets its buttons back.
TEST_F(Mcscf, ClosingByTheFrameKeepsTheLastApply) {
    ControlModel& m = OpenMcscf();
    m.UserClick("Button1");
    Choose("ComboBox10", "2");
    form->FormClose();
    EXPECT_EQ(jobs.Mcscf.DrtNalp, "0");
    EXPECT_FALSE(f->MCSCFOptionsOpen);
    EXPECT_TRUE(f->Controls.Enabled("Button1"));
}

}  // namespace
}  // namespace vexel::test
