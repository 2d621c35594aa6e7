/*
 * Plays a user's actions on the options of a Firefly or GAMESS (US) job through their control
 * model and checks what the rules change in other controls, the session, the settings and the
 * messages. A test calls Open, prepares a state with plain setters such as SelectItem, and then
 * acts through UserSelectItem, UserSetText or UserClick. Messages pile up over a test, so tables
 * that expect them compare their number before and after an action. A table runs against one open
 * model, and a row inherits whatever it does not set again. Options are closed and released before
 * a test opens them for the other program.
 */
#include "jobs/GamessOptionRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/jobs/GamessWorld.h"

namespace vexel::test {
namespace {

// Starts from the water molecule and the N31 basis, an ab initio choice under which the
// semi-empirical rules are not in force.
class GamessRules : public GamessWorld {
protected:
    void SetUp() override {
        GamessWorld::SetUp();
        Water();
        w.settings.gbasis = "N31";
    }
    // Hides the base Open to keep the options object in f as well, because tests need its window
    // state, such as Width, WholeAtoms and Form34, besides the controls. A second call moves f,
    // and the returned reference has to be taken anew.
    ControlModel& Open(bool firefly = true) {
        f = &GamessWorld::Open(firefly);
        return f->Controls;
    }
    std::vector<std::string> Messages() { return w.prompts.Messages(); }
    GamessOptions* f = nullptr;
};

TEST_F(GamessRules, GuessAndIrestFollowEachOther) {
    struct Case {
        const char* Guess;
        bool Vec;
        const char* Irest;
        const char* GuessAfter;
        bool Message;
    };
    const std::vector<Case> cases = {
        {"MOSAVED", false, "-1", "MOSAVED", false}, {"SKIP", false, "-1", "SKIP", false},
        {"HCORE", false, "0", "HCORE", false},      {"MOREAD", true, "0", "MOREAD", false},
        // Without a $VEC group the guess falls back; IREST keeps the value it was just given.
        {"MOREAD", false, "0", "HUCKEL", true},
    };
    ControlModel& m = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Guess);
        w.session.VecGroupReady = c.Vec;
        // The list starts from the value that is not expected, so a match afterwards has to come
        // from the rule. For GUESS=MOSAVED, which expects -1, it starts at 0.
        m.SelectItem("ComboBox15", c.Irest[0] == '0' ? "-1" : "0");  // the opposite first
        const size_t before = Messages().size();
        m.UserSelectItem("ComboBox14", m.IndexOfItem("ComboBox14", c.Guess));
        EXPECT_EQ(m.Text("ComboBox15"), c.Irest);
        EXPECT_EQ(m.Text("ComboBox14"), c.GuessAfter);
        ASSERT_EQ(Messages().size(), before + (c.Message ? 1 : 0));
        if (c.Message) {
            EXPECT_EQ(Messages().back(), "Get $VEC group from punch file, if GUESS=MOREAD\r\n"
                                         "Use \"Get $VEC group\" in the File Menu for this purpose.");
        }
    }
    // The other direction: IREST -1 selects MOSAVED and 0 selects HUCKEL, which is also the guess
    // that MOREAD falls back to.
    m.UserSelectItem("ComboBox15", m.IndexOfItem("ComboBox15", "-1"));
    EXPECT_EQ(m.Text("ComboBox14"), "MOSAVED");
    m.UserSelectItem("ComboBox15", m.IndexOfItem("ComboBox15", "0"));
    EXPECT_EQ(m.Text("ComboBox14"), "HUCKEL");
    m.SelectItem("ComboBox14", "HCORE");
    m.UserSetText("ComboBox15", "1");  // any other text changes nothing
    EXPECT_EQ(m.Text("ComboBox14"), "HCORE");
}

TEST_F(GamessRules, RunTypeSetsHessWarnsWithoutAHessianAndEnablesTheIrcGroup) {
    struct Case {
        const char* Runtyp;
        bool Hessian;
        const char* Gbasis;
        const char* Saddle;
        const char* Hess;
        std::vector<std::string> Messages;
        bool Irc;
    };
    // The ENERGY row follows the two IRC rows, so it also shows that the IRC controls are switched
    // off again. In the IRC rows SADDLE decides: .TRUE. gives READ and .FALSE. gives GUESS, even
    // with a Hessian held.
    const std::vector<Case> cases = {
        {"SADPOINT", false, "N31", ".TRUE.", "GUESS",
         {"Get Hessian matrix before beginning SADPOINT calculation\r\nor use HESS=CALC at $STATPT option."}, false},
        {"SADPOINT", true, "N31", ".TRUE.", "READ", {}, false},
        {"RAMAN", false, "N31", ".TRUE.", "GUESS",
         {"Get Hessian matrix from the previous RUNTYP=HESSIAN job\r\nbefore beginning RAMAN calculation."}, false},
        {"RAMAN", true, "PM3", ".TRUE.", "READ",
         {"GAMESS does not permit any semi-empirical models\r\nto be used for RAMAN calculation."}, false},
        // HESS becomes READ whether or not a Hessian is held, and warns no more.
        {"IRC", false, "N31", ".TRUE.", "READ", {"Get Hessian matrix before beginning IRC Calculation."}, true},
        {"IRC", true, "N31", ".FALSE.", "GUESS",
         {"Be sure to get the latest Hessian matrix before\r\nbeginning IRC Calculation with SADDLE=.TRUE."}, true},
        {"ENERGY", true, "N31", ".TRUE.", "GUESS", {}, false},
    };
    ControlModel& m = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Runtyp) + (c.Hessian ? " with Hessian" : ""));
        w.session.HessGroupReady = c.Hessian;
        m.SelectItem("ComboBox8", c.Gbasis);
        m.SelectItem("ComboBox20", c.Saddle);
        // CALC is the expected result of no row, so finding GUESS or READ later proves that the
        // run type wrote the field.
        m.SelectItem("ComboBox22", "CALC");
        const size_t before = Messages().size();
        m.UserSelectItem("ComboBox4", m.IndexOfItem("ComboBox4", c.Runtyp));
        EXPECT_EQ(m.Text("ComboBox22"), c.Hess);
        // Kept in a variable because Messages returns a new vector on each call; iterators from
        // two calls would not belong to the same range.
        const std::vector<std::string> shown = Messages();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(before), shown.end()), c.Messages);
        for (const char* irc : {"ComboBox16", "ComboBox20", "ComboBox21", "Edit4", "Edit5"})
            EXPECT_EQ(m.Enabled(irc), c.Irc) << irc;
    }
}

TEST_F(GamessRules, IfolowOnlyForASaddlePointByConopt) {
    ControlModel& m = Open();
    w.session.HessGroupReady = true;
    m.UserSelectItem("ComboBox4", m.IndexOfItem("ComboBox4", "SADPOINT"));
    // RUNTYP=SADPOINT is not enough: both conditions must hold, and a change of either control
    // checks them again. The last step leaves CONOPT selected and still disables the field.
    EXPECT_FALSE(m.Enabled("Edit6"));
    m.UserSelectItem("ComboBox19", m.IndexOfItem("ComboBox19", "CONOPT"));
    EXPECT_TRUE(m.Enabled("Edit6"));
    m.UserSelectItem("ComboBox4", m.IndexOfItem("ComboBox4", "ENERGY"));
    EXPECT_FALSE(m.Enabled("Edit6"));
}

// Unlike GUESS=MOREAD without its group, this choice is not taken back. The count of 1 at the end
// covers both selections: the first warned, and the second, with a Hessian held, added nothing.
TEST_F(GamessRules, HessReadWithoutAHessianWarnsAndStays) {
    ControlModel& m = Open();
    m.UserSelectItem("ComboBox22", m.IndexOfItem("ComboBox22", "READ"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Get Hessian matrix if you specify HESS=READ."});
    EXPECT_EQ(m.Text("ComboBox22"), "READ");
    w.session.HessGroupReady = true;
    m.UserSelectItem("ComboBox22", m.IndexOfItem("ComboBox22", "READ"));
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(GamessRules, ASemiEmpiricalBasisDisablesTheAbInitioOptionsAndTheWayBackRestoresNoChoice) {
    for (bool firefly : {true, false}) {
        SCOPED_TRACE(firefly ? "Firefly" : "GAMESS (US)");
        ControlModel& m = Open(firefly);
        m.SelectItem("ComboBox18", firefly ? "B3LYP1" : "B3LYP");
        m.SelectItem("ComboBox32", "H2O");
        m.SelectItem("ComboBox3", "MCSCF");
        m.UserSelectItem("ComboBox8", m.IndexOfItem("ComboBox8", "PM3"));
        for (const char* off : {"ComboBox17", "Edit3", "CheckBox1", "CheckBox2", "CheckBox8", "ComboBox29",
                                "ComboBox30", "ComboBox23", "ComboBox24", "ComboBox25", "CheckBox3", "CheckBox4",
                                "ComboBox18", "Button4", "ComboBox32", "ComboBox9"})
            EXPECT_FALSE(m.Enabled(off)) << off;
        // The two choices are reset, not just disabled, which is why the way back below still
        // finds NONE in both lists instead of the functional and H2O.
        EXPECT_EQ(m.Text("ComboBox18"), "NONE");
        EXPECT_EQ(m.Text("ComboBox32"), "NONE");
        EXPECT_TRUE(m.Checked("CheckBox8"));  // the marks stay
        m.UserSelectItem("ComboBox8", m.IndexOfItem("ComboBox8", "N31"));
        for (const char* on : {"ComboBox23", "ComboBox24", "ComboBox25", "CheckBox3", "CheckBox4", "ComboBox18",
                               "Button4", "CheckBox1", "CheckBox2", "ComboBox32", "ComboBox9"})
            EXPECT_TRUE(m.Enabled(on)) << on;
        // ICORBS, MESH and the orbital lists are Firefly's.
        for (const char* cube : {"CheckBox8", "ComboBox17", "ComboBox29", "ComboBox30"})
            EXPECT_EQ(m.Enabled(cube), firefly) << cube;
        EXPECT_FALSE(m.Enabled("Edit3"));  // $ELDENS is not checked
        EXPECT_EQ(m.Text("ComboBox18"), "NONE");
        EXPECT_EQ(m.Text("ComboBox32"), "NONE");
        // DZV is not semi-empirical, yet ComboBox9 goes out of use: that control depends on the
        // particular basis and not only on its kind.
        m.UserSelectItem("ComboBox8", m.IndexOfItem("ComboBox8", "DZV"));
        EXPECT_FALSE(m.Enabled("ComboBox9"));
        FormClose(*f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(GamessRules, McscfNeedsAnAbInitioBasisAndOpensItsWindow) {
    ControlModel& m = Open();
    m.SelectItem("ComboBox8", "AM1");
    m.UserSelectItem("ComboBox3", m.IndexOfItem("ComboBox3", "MCSCF"));
    EXPECT_EQ(m.Text("ComboBox3"), "RHF");
    EXPECT_EQ(Messages(), std::vector<std::string>{"MOPAC calculations are allowed only for\r\n"
                                                   "SCFTYP= RHF, UHF, ROHF, or GVB.\r\n"
                                                   "Specify ab initio basis set for MCSCF calculations."});
    int opened = 0;
    // The hook counts the requests instead of opening a window. It does not set MCSCFOptionsOpen,
    // so the test sets the flag itself before it checks that an open window is not opened twice.
    f->env.ShowMCSCFOptions = [&] { ++opened; };
    m.SelectItem("ComboBox8", "N31");
    m.SetEnabled("Button4", true);
    m.UserSelectItem("ComboBox3", m.IndexOfItem("ComboBox3", "MCSCF"));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(m.Enabled("Button4"));
    f->MCSCFOptionsOpen = true;
    m.UserSelectItem("ComboBox3", m.IndexOfItem("ComboBox3", "MCSCF"));
    EXPECT_EQ(opened, 1);  // already open
    // A core without its window (the window fills the hook when it opens) opens nothing and says
    // nothing.
    f->env.ShowMCSCFOptions = nullptr;
    f->MCSCFOptionsOpen = false;
    const size_t lines = w.log.Lines().size();
    m.UserSelectItem("ComboBox3", m.IndexOfItem("ComboBox3", "MCSCF"));
    EXPECT_EQ(w.log.Lines().size(), lines);
}

// MULT 1 gives RHF and the other values tried give ROHF, whether picked or typed. MCSCF is the
// exception and survives a change to 2.
TEST_F(GamessRules, MultiplicityChoosesTheScfTypeUnlessMcscf) {
    ControlModel& m = Open();
    m.UserSelectItem("ComboBox2", m.IndexOfItem("ComboBox2", "3"));
    EXPECT_EQ(m.Text("ComboBox3"), "ROHF");
    m.UserSetText("ComboBox2", "12");  // typed: any text but "1"
    EXPECT_EQ(m.Text("ComboBox3"), "ROHF");
    m.UserSelectItem("ComboBox2", 0);
    EXPECT_EQ(m.Text("ComboBox3"), "RHF");
    m.SelectItem("ComboBox3", "MCSCF");
    m.UserSelectItem("ComboBox2", m.IndexOfItem("ComboBox2", "2"));
    EXPECT_EQ(m.Text("ComboBox3"), "MCSCF");
}

// With the MCSCF window open, NALP follows MULT and the NMCC index moves by half the change.
TEST_F(GamessRules, MultiplicityMovesTheMcscfCoreCountWithinItsList) {
    // The core count list runs downward (4, 3, 2, 1), so a higher index means fewer core orbitals.
    // Half the change in MULT is rounded away from zero: for 1 -> 4 the change is 3, half is 1.5,
    // and the index goes from 0 to 2. Results outside the list stop at its ends, as in 1 -> 9,
    // where 0 + 4 becomes 3.
    struct Case {
        const char* From;
        const char* To;
        int NmccFrom;  // index before
        int NmccTo;
    };
    const std::vector<Case> cases = {
        {"1", "3", 0, 1},  // NALP 0 -> 2: one core orbital fewer
        {"3", "1", 1, 0},
        {"1", "2", 0, 1},  // d = 1: +1
        {"2", "1", 1, 0},  // d = -1: -1
        {"1", "4", 0, 2},  // d = 3: +2
        {"4", "1", 2, 0},  // d = -3: -2
        {"1", "9", 0, 3},  // d = 8: +4, stopped at the end of the four items
        {"9", "1", 1, 0},  // d = -8: -4, stopped at the start
    };
    ControlModel& m = Open();
    McscfLists mcscf;
    f->Form34 = &mcscf;
    f->MCSCFOptionsOpen = true;
    // The rows form a chain: from the second one on, From is the To of the row before, so
    // ComboBox2 already shows it when the row starts. A new row has to keep to this or set
    // ComboBox2 itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " -> " + c.To);
        mcscf.Controls.SetItems("ComboBox4", {"4", "3", "2", "1"});
        mcscf.Controls.SetItemIndex("ComboBox4", c.NmccFrom);
        // NALP is MULT minus 1 and its items start at 0, so the same index fits both lists: index
        // 2 is MULT 3 and NALP 2.
        mcscf.Controls.SetItemIndex("ComboBox10", m.IndexOfItem("ComboBox2", c.From));
        mcscf.Controls.SetEnabled("Button1", false);
        m.SelectItem("ComboBox3", "MCSCF");
        m.UserSelectItem("ComboBox2", m.IndexOfItem("ComboBox2", c.To));
        EXPECT_EQ(mcscf.Controls.ItemIndex("ComboBox10"), std::stoi(c.To) - 1);
        EXPECT_EQ(mcscf.Controls.ItemIndex("ComboBox4"), c.NmccTo);
        EXPECT_TRUE(mcscf.Controls.Enabled("Button1"));
    }
    // A typed multiplicity that is no item leaves NALP and NMCC where they were.
    mcscf.Controls.SetItemIndex("ComboBox10", 2);
    mcscf.Controls.SetItemIndex("ComboBox4", 1);
    m.UserSetText("ComboBox2", "10");
    EXPECT_EQ(mcscf.Controls.ItemIndex("ComboBox10"), 2);
    EXPECT_EQ(mcscf.Controls.ItemIndex("ComboBox4"), 1);
    // An empty NMCC list stays empty.
    mcscf.Controls.SetItems("ComboBox4", {});
    m.UserSelectItem("ComboBox2", 0);
    EXPECT_EQ(mcscf.Controls.ItemIndex("ComboBox4"), -1);
}

TEST_F(GamessRules, OtherIrcStepMethodsWarnOfALargeStride) {
    struct Case {
        const char* Pace;
        const char* Stride;
        bool Warns;
    };
    // The warning needs both a method other than GS2 and a large STRIDE. The limit lies between
    // two of the rows: 0.05 passes and 0.06 warns.
    const std::vector<Case> cases = {
        {"RK4", "0.30", true}, {"LINEAR", "0.06", true}, {"RK4", "0.05", false}, {"GS2", "0.30", false}};
    ControlModel& m = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Pace) + " " + c.Stride);
        const size_t before = Messages().size();
        // STRIDE is set first because the rule runs when the method is chosen; it warns but leaves
        // the number alone.
        m.SetText("Edit5", c.Stride);
        m.UserSelectItem("ComboBox16", m.IndexOfItem("ComboBox16", c.Pace));
        ASSERT_EQ(Messages().size(), before + (c.Warns ? 1 : 0));
        if (c.Warns) {
            EXPECT_EQ(Messages().back(), "The default value of STRIDE ( 0.30 ) is good for the GS2 method\r\n"
                                         ", which is very robust. However, other methods should request\r\n"
                                         "much smaller step sizes, such as 0.10 or even 0.05.");
        }
        EXPECT_EQ(m.Text("Edit5"), c.Stride);
    }
}

TEST_F(GamessRules, FrozenAtomsShowTheAtomNumbers) {
    ControlModel& m = Open();
    m.UserClick("CheckBox6");
    EXPECT_TRUE(m.Enabled("Memo1"));
    EXPECT_TRUE(showAtomNumber);
    EXPECT_TRUE(showAtomNumber1.Checked);
    EXPECT_EQ(paints, 1);
    m.UserClick("CheckBox6");
    EXPECT_FALSE(m.Enabled("Memo1"));
    EXPECT_FALSE(showAtomNumber);
    EXPECT_EQ(paints, 2);
}

TEST_F(GamessRules, ClearAndInvertTheFrozenAtoms) {
    Model({{"C", 0, 0, 0}, {"H", 1, 0, 0}, {"H", 0, 1, 0}, {"H", 0, 0, 1}});
    // Stored before Open, which brings the list into the memo and ticks the box when there are
    // entries.
    w.session.IfreezList.Add("1");
    w.session.IfreezList.Add(" 3");  // the number counts, not the blanks around it
    ControlModel& m = Open();
    EXPECT_TRUE(m.Checked("CheckBox6"));
    EXPECT_EQ(Items(m, "Memo1"), "1, 3");
    m.UserClick("Button10");
    // Inverting gives the atoms of the model that are not listed: of 1 to 4 without 1 and 3, 2 and
    // 4 remain.
    EXPECT_EQ(Items(m, "Memo1"), "2,4");
    // Entries are read as numbers and checked against the model: x and 9 are dropped, the padded 4
    // and 03 count as 4 and 3, so 1 and 2 remain.
    m.SetItems("Memo1", {"x", "4 ", "03", "9"});  // no number, padded, leading zero, no such atom
    m.UserClick("Button10");
    EXPECT_EQ(Items(m, "Memo1"), "1,2");
    m.SetItems("Memo1", {"1", "3"});
    EXPECT_TRUE(m.Checked("CheckBox6"));  // the box is not touched
    // Clearing reaches further than the memo: the session's list, the check box and the display of
    // atom numbers go with it.
    m.UserClick("Button7");
    EXPECT_TRUE(m["Memo1"].Items.empty());
    EXPECT_TRUE(w.session.IfreezList.Empty());
    EXPECT_FALSE(m.Checked("CheckBox6"));
    EXPECT_FALSE(showAtomNumber);
    m.UserClick("Button10");  // an empty memo stays empty
    EXPECT_TRUE(m["Memo1"].Items.empty());
}

TEST_F(GamessRules, TheCubeSwitchesExcludeEachOther) {
    ControlModel& m = Open();
    // UserClick toggles, so the steps below depend on the state before them; the sequence holds
    // only if ICORBS starts checked.
    ASSERT_TRUE(m.Checked("CheckBox8"));
    m.UserClick("CheckBox1");  // $ELDENS clears ICORBS, whose own rule runs
    EXPECT_FALSE(m.Checked("CheckBox8"));
    EXPECT_FALSE(m.Enabled("ComboBox29"));
    EXPECT_FALSE(m.Enabled("ComboBox30"));
    EXPECT_EQ(m.Text("ComboBox17"), "COARSE");
    EXPECT_TRUE(m.Enabled("Edit3"));
    m.UserClick("CheckBox8");  // ICORBS clears $ELDENS
    EXPECT_FALSE(m.Checked("CheckBox1"));
    EXPECT_EQ(m.Text("ComboBox17"), "MEDIUM");
    EXPECT_TRUE(m.Enabled("ComboBox29"));
    EXPECT_FALSE(m.Enabled("Edit3"));
    // $ELPOT behaves differently from $ELDENS: it puts the orbital lists out of use and sets
    // COARSE but leaves the ICORBS mark in place.
    m.UserClick("CheckBox2");  // $ELPOT
    EXPECT_FALSE(m.Enabled("ComboBox29"));
    EXPECT_EQ(m.Text("ComboBox17"), "COARSE");
    EXPECT_TRUE(m.Checked("CheckBox8"));
    m.UserClick("CheckBox2");  // clearing it changes nothing
    EXPECT_FALSE(m.Enabled("ComboBox29"));
    m.UserClick("CheckBox8");  // ICORBS cleared: MORB follows $ELDENS
    EXPECT_FALSE(m.Enabled("Edit3"));
}

TEST_F(GamessRules, TddftAndMp2WarnOfWhatTheyCannotBeCombinedWith) {
    struct Case {
        const char* Box;
        const char* Runtyp;
        const char* Dfttyp;
        const char* Gbasis;
        const char* Message;  // "" when the box stays checked
    };
    // A message may hold more than one reason. In the fourth row DFTTYP=NONE and the
    // semi-empirical PM3 both apply and appear in one message, so the count still goes up by 1.
    const std::vector<Case> cases = {
        {"CheckBox9", "ENERGY", "B3LYP1", "N31", ""},
        {"CheckBox9", "OPTIMIZE", "B3LYP1", "N31",
         "************* WARNING *************\r\n\r\nSince TDDFT Gradients are not yet\r\n"
         "programmed in current version,\r\nRUNTYP should be ENERGY for now."},
        {"CheckBox9", "ENERGY", "NONE", "N31", "************* WARNING *************\r\n\r\n\r\nDFTTYP should not be NONE."},
        {"CheckBox9", "ENERGY", "NONE", "PM3",
         "************* WARNING *************\r\n\r\n\r\nDFTTYP should not be NONE.\r\n\r\n"
         "Select Ab Initio Basis Set for GBASIS"},
        {"CheckBox10", "OPTIMIZE", "NONE", "N31", ""},
        {"CheckBox10", "OPTIMIZE", "B3LYP1", "N31", "*** WARNING ***\r\n\r\nDFT is incompatible with MP calculation."},
        {"CheckBox10", "ENERGY", "NONE", "AM1",
         "*** WARNING ***\r\n\r\nSemi-empirical computations may not be\r\n"
         "performed with Moller-Plesset perturbation theory.\r\nSelect Ab Initio Basis Set for GBASIS\r\n"},
    };
    ControlModel& m = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Box) + " " + c.Runtyp + " " + c.Dfttyp + " " + c.Gbasis);
        // Cleared first because the click toggles: the first row leaves CheckBox9 checked, and the
        // click of the next row would otherwise clear it instead of checking it.
        m.SetChecked(c.Box, false);
        m.SelectItem("ComboBox4", c.Runtyp);
        m.SelectItem("ComboBox18", c.Dfttyp);
        m.SelectItem("ComboBox8", c.Gbasis);
        const size_t before = Messages().size();
        m.UserClick(c.Box);
        const bool warned = *c.Message != 0;
        ASSERT_EQ(Messages().size(), before + (warned ? 1 : 0));
        if (warned) {
            EXPECT_EQ(Messages().back(), c.Message);
        }
        EXPECT_EQ(m.Checked(c.Box), !warned);
        if (std::string(c.Box) == "CheckBox9") {
            EXPECT_EQ(m.Enabled("Edit8"), !warned);
            EXPECT_EQ(m.Enabled("Edit9"), !warned);
        }
    }
    // Cleared by the user, TDDFT's NSTATE and MULT go out of use.
    m.SetChecked("CheckBox9", false);
    m.SelectItem("ComboBox4", "ENERGY");
    m.SelectItem("ComboBox18", "B3LYP1");
    m.SelectItem("ComboBox8", "N31");
    m.UserClick("CheckBox9");
    m.UserClick("CheckBox9");
    EXPECT_FALSE(m.Enabled("Edit8"));
}

TEST_F(GamessRules, DftbIsRefusedByFireflyAndLocksTheElectronicStructureOptionsOfGamess) {
    ControlModel& ff = Open(true);
    ff.UserSetText("ComboBox35", "3OB-3-1");  // typed: no item, so not the first
    EXPECT_EQ(Messages(), std::vector<std::string>{"DFTB is not supported in Firefly"});
    EXPECT_EQ(ff.Text("ComboBox35"), "NONE");
    FormClose(*f);
    ReleaseGamessOptions(jobs);

    w.settings.FMOVersion = "5.5";
    ControlModel& m = Open(false);
    // The selections below use bare indexes, 1 for 3OB-3-1 and 0 for NONE, so the test stops if
    // the list is different.
    ASSERT_EQ(Items(m, "ComboBox35"), "NONE,3OB-3-1,MATSCI03");
    m.SelectItem("ComboBox18", "B3LYP");
    m.SelectItem("ComboBox3", "UHF");
    m.SetChecked("CheckBox10", true);
    m.UserSelectItem("ComboBox35", 1);
    for (const char* off : {"ComboBox23", "ComboBox24", "ComboBox25", "CheckBox3", "CheckBox4", "ComboBox18",
                            "ComboBox8", "ComboBox9", "ComboBox3", "CheckBox10", "ComboBox33", "CheckBox9", "Button4"})
        EXPECT_FALSE(m.Enabled(off)) << off;
    EXPECT_EQ(m.Text("ComboBox18"), "NONE");
    EXPECT_EQ(m.Text("ComboBox3"), "RHF");
    EXPECT_FALSE(m.Checked("CheckBox10"));
    EXPECT_TRUE(m.Enabled("ComboBox32"));
    m.UserSelectItem("ComboBox35", 0);
    for (const char* on : {"ComboBox23", "ComboBox8", "ComboBox3", "CheckBox10", "CheckBox9", "Button4", "ComboBox32"})
        EXPECT_TRUE(m.Enabled(on)) << on;
    // Two rules meet here: leaving DFTB gives controls back, but the semi-empirical basis keeps
    // ComboBox32 disabled and resets it to NONE.
    m.SelectItem("ComboBox8", "PM3");
    m.SelectItem("ComboBox32", "H2O");
    m.UserSelectItem("ComboBox35", 0);
    EXPECT_FALSE(m.Enabled("ComboBox32"));
    EXPECT_EQ(m.Text("ComboBox32"), "NONE");
}

// Water: 10 electrons, 7 orbitals. In C2v the model holds the oxygen and one hydrogen.
TEST_F(GamessRules, PointGroupAxisAndChargeRecountTheOrbitalLists) {
    Model({{"O", 0, 0, 0.119}, {"H", 0, 0.763, -0.477}});
    ControlModel& m = Open();
    EXPECT_EQ(Items(m, "ComboBox29"), "0,1,2,3,4");  // HOMO 5 of the two atoms' 9 electrons
    // CNV sets NAXIS to 2 and expands the two stored atoms to the whole molecule. The recount then
    // sees 10 electrons, so 5 occupied orbitals (0 to 4) and 7 - 5 = 2 virtual ones (0 and 1).
    m.UserSelectItem("ComboBox27", m.IndexOfItem("ComboBox27", "CNV"));
    EXPECT_EQ(m.Text("ComboBox28"), "2");
    EXPECT_TRUE(m.Enabled("ComboBox28"));
    EXPECT_EQ(f->WholeAtoms.Count(), 3);
    EXPECT_EQ(Items(m, "ComboBox29"), "0,1,2,3,4");
    EXPECT_EQ(Items(m, "ComboBox30"), "0,1");
    // A charge recounts with the expanded molecule, and sets the icharg option.
    m.UserSelectItem("ComboBox1", m.IndexOfItem("ComboBox1", "2"));
    EXPECT_EQ(w.settings.icharg, "2");
    EXPECT_EQ(Items(m, "ComboBox29"), "0,1,2,3");
    EXPECT_EQ(Items(m, "ComboBox30"), "0,1,2");
    // The text reaches icharg even when it is no integer, but the lists keep the result of the
    // last valid charge.
    m.UserSetText("ComboBox1", "x");  // no integer: nothing more
    EXPECT_EQ(w.settings.icharg, "x");
    EXPECT_EQ(Items(m, "ComboBox29"), "0,1,2,3");
    m.UserSetText("ComboBox1", "0");
    // A NAXIS change expands again: the hydrogen lies in the yz plane, which the rotation stage
    // of CNV passes over, so NAXIS 4 still gives three atoms.
    m.UserSelectItem("ComboBox28", m.IndexOfItem("ComboBox28", "4"));
    EXPECT_EQ(f->WholeAtoms.Count(), 3);
    m.UserSelectItem("ComboBox27", m.IndexOfItem("ComboBox27", "CI"));
    EXPECT_EQ(m.Text("ComboBox28"), "0");
    EXPECT_FALSE(m.Enabled("ComboBox28"));
    EXPECT_EQ(f->WholeAtoms.Count(), 4);  // O at z 0.119 and H each get their inversion image
    EXPECT_EQ(Items(m, "ComboBox29"), "0,1,2,3,4,5,6,7,8");  // 18 electrons
    // Back in C1 the lists are counted from the two stored atoms: 9 electrons need 5 occupied
    // orbitals, and of the 6 orbitals 1 is left.
    m.UserSelectItem("ComboBox27", 0);  // C1: the model's own count
    EXPECT_EQ(Items(m, "ComboBox29"), "0,1,2,3,4");
    EXPECT_EQ(Items(m, "ComboBox30"), "0");
}

TEST_F(GamessRules, ARecountKeepsAnOrbitalChoiceThatStillExistsAndNeverLeavesAListEmptyHanded) {
    ControlModel& m = Open();
    // The occupied choice 3 still exists among 0 to 5 after the recount and stays; the virtual
    // choice 1 is gone and becomes 0.
    m.SelectItem("ComboBox29", "3");
    m.SelectItem("ComboBox30", "1");
    m.UserSelectItem("ComboBox1", m.IndexOfItem("ComboBox1", "-2"));  // 12 electrons: 6 occupied, 1 virtual
    EXPECT_EQ(m.Text("ComboBox29"), "3");
    EXPECT_EQ(Items(m, "ComboBox30"), "0");
    EXPECT_EQ(m.Text("ComboBox30"), "0");
    m.UserSelectItem("ComboBox1", m.IndexOfItem("ComboBox1", "12"));  // -2 electrons: no occupied orbital
    EXPECT_EQ(Items(m, "ComboBox29"), "");
    EXPECT_EQ(m.ItemIndex("ComboBox29"), -1);
}

TEST_F(GamessRules, AGroupChangeWithAChargeThatIsNoIntegerLeavesTheListsAtZero) {
    ControlModel& m = Open();
    // A bad charge has another effect here than in the test of the charge box: typing one there
    // keeps the old lists, while a group change with one leaves a single 0 in both and a line in
    // the log.
    m.SetText("ComboBox1", "+-1");
    m.UserSelectItem("ComboBox27", m.IndexOfItem("ComboBox27", "CS"));
    EXPECT_EQ(Items(m, "ComboBox29"), "0");
    EXPECT_EQ(Items(m, "ComboBox30"), "0");
    EXPECT_EQ(m.Text("ComboBox29"), "0");
    EXPECT_TRUE(w.log.Contains("*** ICHARG [+-1] is not an integer: the orbital lists hold 0 only. ***"));
}

TEST_F(GamessRules, ARecountRefillsTheListsOfTheOpenMcscfWindow) {
    struct Case {
        const char* Charge;
        int H, V;
        const char* Nmcc;
        const char* Nels;
    };
    // NELS is what remains of the electrons after the largest core count: for charge 0, 10 - 2 * 4
    // = 2, and for -1, 11 - 2 * 5 = 1. H and V are the occupied and virtual counts, which add up
    // to water's 7.
    const std::vector<Case> cases = {
        {"0", 5, 2, "4,3,2,1", "2"},
        {"-1", 6, 1, "5,4,3,2,1", "1"},
        {"8", 1, 6, "", "2"},  // two electrons: no core orbital to subtract
    };
    ControlModel& m = Open();
    McscfLists mcscf;
    f->Form34 = &mcscf;
    f->MCSCFOptionsOpen = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Charge);
        m.UserSelectItem("ComboBox1", m.IndexOfItem("ComboBox1", c.Charge));
        const ControlModel& mc = mcscf.Controls;
        EXPECT_EQ(mcscf.NumOccOrb, c.H);
        EXPECT_EQ(Items(mc, "ComboBox4"), c.Nmcc);
        EXPECT_EQ(Items(mc, "ComboBox14"), c.Nmcc);
        EXPECT_EQ(mc.ItemCount("ComboBox6"), c.H);
        EXPECT_EQ(mc.ItemCount("ComboBox15"), c.H - 1);
        EXPECT_EQ(mc.ItemCount("ComboBox7"), c.V);
        // With one occupied orbital the core list is empty, so nothing can be selected. ComboBox6
        // then has one item but shows an empty text.
        EXPECT_EQ(mc.ItemIndex("ComboBox4"), c.H > 1 ? 0 : -1);
        EXPECT_EQ(mc.Text("ComboBox6"), c.H > 1 ? "1" : "");
        EXPECT_EQ(mc.Text("ComboBox15"), c.H > 2 ? "2" : "");
        EXPECT_EQ(mc.Text("ComboBox7"), "1");
        EXPECT_EQ(mc.Text("Edit1"), c.Nels);
        EXPECT_TRUE(mc.Enabled("Button1"));
    }
}

TEST_F(GamessRules, MoreOptionsWidensTheWindowAndNarrowsItAgain) {
    ControlModel& m = Open();
    EXPECT_EQ(f->Width, 392);
    m.UserClick("CheckBox12");
    EXPECT_EQ(f->Width, 537);
    m.UserClick("CheckBox12");
    EXPECT_EQ(f->Width, 392);
}

TEST_F(GamessRules, JustMakingTheInputTakesTheRunModeAway) {
    ControlModel& m = Open();
    m.UserClick("CheckBox13");
    EXPECT_FALSE(m.Checked("RadioButton1"));
    EXPECT_FALSE(m.Enabled("RadioButton1"));
    EXPECT_FALSE(m.Enabled("RadioButton2"));
    EXPECT_EQ(m.Text("Button1"), "Make Input / Script");
    // Chosen while the run mode is out of use, so that unticking shows the return to RadioButton1
    // and not to the last click.
    m.UserClick("RadioButton2");
    m.UserClick("CheckBox13");
    EXPECT_TRUE(m.Checked("RadioButton1"));
    EXPECT_FALSE(m.Checked("RadioButton2"));
    EXPECT_TRUE(m.Enabled("RadioButton2"));
    EXPECT_EQ(m.Text("Button1"), "Execute Calculation");
    EXPECT_FALSE(m.Enabled("Button1"));  // the program is not there
    // With WineskinApp on, the same tick leaves RadioButton1 checked, unlike the first click of
    // this test.
    w.settings.WineskinApp = true;
    m.UserClick("CheckBox13");
    EXPECT_TRUE(m.Checked("RadioButton1"));
}

TEST_F(GamessRules, ABaseNameThatScriptsCannotCarryIsRefused) {
    ControlModel& m = Open();
    ASSERT_EQ(m.Text("Edit7"), "water");
    struct Case {
        const char* Typed;
        bool Refused;
    };
    // The accepted names consist of letters, digits, _, -, . and +, or are empty. A dot is refused
    // at the start, and so are names with blanks, slashes or characters the shell would act on.
    const std::vector<Case> cases = {{"dvb_sp-2.x+1", false}, {"", false},        {"a b", true},
                                     {"../x", true},          {".hidden", true}, {"x;rm -rf ~", true},
                                     {"$(id)", true},         {"run1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // The last accepted text is what a refusal brings back. The refused rows follow the empty
        // name, so here that text is empty.
        const std::string before = m.Text("Edit7");
        const size_t messages = Messages().size();
        m.UserSetText("Edit7", c.Typed);
        // The name is checked when the field is left, not while it is typed, so the test calls the
        // exit handler by hand.
        Edit7Exit(*f);
        if (c.Refused) {
            EXPECT_EQ(m.Text("Edit7"), before);
            ASSERT_EQ(Messages().size(), messages + 1);
            EXPECT_EQ(Messages().back(), "\"" + std::string(c.Typed) + "\" cannot be a base file name.\r\n" +
                                             kBaseNameRule);
        } else {
            EXPECT_EQ(m.Text("Edit7"), c.Typed);
            EXPECT_EQ(Messages().size(), messages);
        }
    }
}

}  // namespace
}  // namespace vexel::test
