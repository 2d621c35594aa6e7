/*
 * Opens the GAMESS options window in its two variants, Firefly and GAMESS (US), and checks the
 * state in which it comes up: lists, texts, switches, menu items and log lines. A test puts its
 * values into the settings, session and model of the shared world w, opens the window through the
 * fixture's helpers and reads the controls from the form's ControlModel. jobs holds the open form,
 * so tests that open it repeatedly close and release it before the next opening. Since w outlives
 * a window, table rows overwrite the values that matter and clear the log where they check it.
 */
#include "jobs/GamessOptionsOpening.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "jobs/GamessOptionRules.h"
#include "model/GamessInputReader.h"
#include "tests/jobs/GamessWorld.h"

namespace vexel::test {
namespace {

// GoogleTest builds a new fixture for each test and calls SetUp before the body, so a test starts
// with the water model in place. Tests that need other atoms replace it through Model(); list
// lengths in the remaining ones rest on water's 10 electrons.
class GamessOpening : public GamessWorld {
protected:
    void SetUp() override {
        GamessWorld::SetUp();
        Water();
    }
};

// A row pairs a program with an executable name. The .exe ending gives the Windows caption, also
// when written .Exe, and the other names give the Linux one. The remaining columns depend on the
// program alone, so they repeat within a pair.
TEST_F(GamessOpening, BothProgramsOpenTheirOwnVariantOfTheWindow) {
    struct Case {
        bool Firefly;
        const char* ExeName;
        const char* Caption;
        const char* SeventhRuntyp;
        size_t Dfttyps;
        const char* Label10;
        const char* CheckBox9;
    };
    const std::vector<Case> cases = {
        {true, "firefly", "Firefly (Linux Ver.) Input Options", "RSURFACE", 27, "--- Firefly (PC GAMESS) ---",
         "CITYP=TDDFT"},
        {true, "Firefly.Exe", "Firefly (Windows Ver.) Input Options", "RSURFACE", 27, "--- Firefly (PC GAMESS) ---",
         "CITYP=TDDFT"},
        {false, "rungms", "GAMESS (Linux Ver.) Input Options", "NMR", 24, "-- GAMESS (US) --", "TDDFT=EXCITE"},
        {false, "gamess.2017.exe", "GAMESS (Windows Ver.) Input Options", "NMR", 24, "-- GAMESS (US) --",
         "TDDFT=EXCITE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        // Each program has its own setting for the executable. With the same name in both, the row
        // works for whichever one the opening reads.
        w.settings.GamessExeName = w.settings.WinGamessExeName = c.ExeName;
        w.log.Clear();
        GamessOptions& f = Open(c.Firefly);
        const ControlModel& m = f.Controls;
        EXPECT_EQ(f.Caption, c.Caption);
        EXPECT_EQ(jobs.FireflyMode, c.Firefly);
        EXPECT_EQ(m.ItemCount("ComboBox4"), 7);
        // Both programs list seven run types, so the count cannot tell the variants apart; the
        // item at index 6 does.
        EXPECT_EQ(m["ComboBox4"].Items[6], c.SeventhRuntyp);
        EXPECT_EQ(m["ComboBox18"].Items.size(), c.Dfttyps);
        EXPECT_EQ(m["ComboBox18"].Items[1], c.Firefly ? "B3LYP1" : "B3LYP");
        EXPECT_EQ(m.ItemCount("ComboBox8"), c.Firefly ? 15 : 16);
        EXPECT_EQ(m.Text("Label10"), c.Label10);
        EXPECT_EQ(m.Text("CheckBox9"), c.CheckBox9);
        EXPECT_EQ(m.Text("Label50"), c.Firefly ? "      NCONV" : "CONV 10**-");
        EXPECT_EQ(f.Color, c.Firefly ? -1 : 0xA6CAF0);
        EXPECT_EQ(m["Label10"].FontColor, c.Firefly ? -1 : 0xFF0000);
        // Water: 10 electrons, HOMO 5, 7 orbitals.
        EXPECT_EQ(Items(m, "ComboBox29"), "0,1,2,3,4");
        // Both lists hold offsets from the frontier orbitals. Five occupied orbitals give the
        // offsets 0 to 4 below the HOMO, and 7 - 5 = 2 empty ones give 0 and 1 above the LUMO.
        EXPECT_EQ(Items(m, "ComboBox30"), "0,1");
        EXPECT_EQ(f.Width, 392);
        // This test puts no executable into files, so execution stays off. The run mode test below
        // supplies one.
        EXPECT_FALSE(m.Enabled("Button1"));
        EXPECT_EQ(m.Enabled("Button5"), c.Firefly);  // PES Scan serves Firefly only
        for (const char* cube : {"Label23", "Label24", "Label48", "Label49", "CheckBox8", "ComboBox29", "ComboBox30",
                                 "ComboBox17", "CheckBox1", "CheckBox2", "Edit3"}) {
            // For Firefly the state of these controls depends on the saved options, which the cube
            // switch test covers. For GAMESS (US) they are off.
            if (!c.Firefly) {
                EXPECT_FALSE(m.Enabled(cube)) << cube;
            }
        }
        // Expected for rungms too, so the version line does not need a version in the name of the
        // executable.
        EXPECT_EQ(w.log.Contains("Gamess Executable Version:  2017"), !c.Firefly);
        // Both entries go off whichever program was opened, since the two variants share one form
        // slot, jobs.Form12. Saving is possible just while the window exists.
        EXPECT_FALSE(w.menu.Gamess1.Enabled);
        EXPECT_FALSE(w.menu.WinGamess1.Enabled);
        EXPECT_TRUE(w.menu.SaveAsGamess.Enabled);
        // Closing and releasing are two steps: FormClose runs the form's closing work,
        // ReleaseGamessOptions empties jobs.Form12. The reference f must not be used after the
        // release.
        FormClose(f);
        ReleaseGamessOptions(jobs);
        EXPECT_FALSE(jobs.Form12);
        EXPECT_TRUE(w.menu.Gamess1.Enabled);
        EXPECT_TRUE(w.menu.WinGamess1.Enabled);
        EXPECT_FALSE(w.menu.SaveAsGamess.Enabled);
    }
}

// Two conditions are tested apart: no atoms, and atoms present but ModelLoaded false. A refusal
// returns a null pointer, creates no form and leaves the menu entry enabled.
TEST_F(GamessOpening, NothingOpensWithoutAModel) {
    w.mol.MaxAtmNum = 0;
    EXPECT_EQ(Gamess1Click(Env()), nullptr);
    EXPECT_EQ(WinGamess1Click(Env()), nullptr);
    // Brings the atoms back, so that the next refusal can come from ModelLoaded alone.
    Water();
    w.mol.ModelLoaded = false;
    EXPECT_EQ(Gamess1Click(Env()), nullptr);
    EXPECT_FALSE(jobs.Form12);
    EXPECT_TRUE(w.menu.Gamess1.Enabled);
}

TEST_F(GamessOpening, TheSavedOptionsFillTheControlsAndTypedValuesComeBackAsTyped) {
    Settings& s = w.settings;
    // The text must survive although no list item matches it. It also drives the last check of
    // this test: 10 - 13 = -3 electrons leave no occupied orbital, and the list falls back to a
    // single 0.
    s.icharg = "13";  // typed beyond the list
    s.mult = "2";
    s.scftyp = "MCSCF";
    s.runtyp = "OPTIMIZE";
    s.maxit = "50";
    s.timlim = "1200";
    s.memory = "abc";
    s.opttol = "5";
    s.nstep = "300";
    s.method = "RFO";
    s.hess = "CALC";
    s.gbasis = "DZV";
    s.ngauss = "5";
    s.ndfunc = "2";
    s.npfunc = "1";
    s.nffunc = "1";
    s.diffsp = ".TRUE.";
    s.diffs = "1";  // neither .TRUE. nor .FALSE.: the first mark stays
    s.exetyp = "CHECK";
    s.damp = ".FALSE.";
    s.rstrct = ".TRUE.";
    s.dirscf = ".FALSE.";
    s.local = "BOYS";
    s.mesh = "FINE";
    s.pace = "RK4";
    s.saddle = ".FALSE.";
    s.forwrd = ".TRUE.";
    s.npoint = "12";
    s.stride = "0.10";
    GamessOptions& f = OpenFirefly();
    const ControlModel& m = f.Controls;
    // The table also holds controls for which nothing was saved above, such as C1 in ComboBox27
    // and NONE in ComboBox32. A saved value that lands in the wrong control therefore shows up as
    // well.
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"ComboBox1", "13"},      {"ComboBox2", "2"},     {"ComboBox3", "MCSCF"},  {"ComboBox4", "OPTIMIZE"},
        {"ComboBox5", "50"},      {"Edit1", "1200"},      {"Edit2", "abc"},        {"ComboBox6", "5"},
        {"ComboBox7", "300"},     {"ComboBox19", "RFO"},  {"ComboBox22", "CALC"},  {"ComboBox8", "DZV"},
        {"ComboBox9", "5"},       {"ComboBox23", "2"},    {"ComboBox25", "1"},     {"ComboBox24", "1"},
        {"ComboBox10", "CHECK"},  {"ComboBox11", ".FALSE."}, {"ComboBox26", ".TRUE."}, {"ComboBox34", ".FALSE."},
        {"ComboBox13", "BOYS"},   {"ComboBox14", "HUCKEL"}, {"ComboBox15", "0"},  {"ComboBox17", "FINE"},
        {"Edit3", "0"},           {"ComboBox16", "RK4"},  {"ComboBox20", ".FALSE."}, {"ComboBox21", ".TRUE."},
        {"Edit4", "12"},          {"Edit5", "0.10"},      {"ComboBox27", "C1"},    {"ComboBox28", "0"},
        {"ComboBox32", "NONE"},   {"ComboBox18", "B3LYP1"}, {"ComboBox35", "NONE"}, {"ComboBox12", ".FALSE."},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(m.Text(name), text) << name;
    EXPECT_TRUE(m.Enabled("Button4"));  // MCSCF saved
    EXPECT_TRUE(m.Checked("CheckBox3"));
    EXPECT_TRUE(m.Checked("CheckBox4"));
    EXPECT_FALSE(m.Enabled("ComboBox9"));  // DZV has no NGAUSS
    EXPECT_FALSE(m.Enabled("ComboBox16"));  // no IRC
    // The point group is C1, which takes no axis order, so the NAXIS list is off. With CNV it is
    // on, as a later test shows.
    EXPECT_FALSE(m.Enabled("ComboBox28"));
    // The charge of 13 takes every electron of the water and more.
    EXPECT_EQ(Items(m, "ComboBox29"), "0");
}

// A functional from the loaded input wins over the saved one, even when it is unknown: M06 with
// PBE0 saved gives NONE, not PBE0. The same name can resolve differently by source: under Firefly
// a saved B3LYP becomes B3LYP1, while B3LYP from an input becomes B3LYP5. Replacements and misses
// are logged for inputs; a saved name that is not in the list turns into NONE silently.
TEST_F(GamessOpening, TheFunctionalOfTheLastInputOrTheSavedOneIsChosen) {
    struct Case {
        bool Firefly;
        const char* Input;
        const char* Saved;
        const char* Chosen;
        const char* Logged;  // "" when the Worksheet stays silent
    };
    const std::vector<Case> cases = {
        {true, "", "B3LYP", "B3LYP1", ""},
        {true, "", "b3lyp-d3", "B3LYP1", ""},
        {true, "", "PBE0", "PBE0", ""},
        {true, "", "M06", "NONE", ""},
        {true, "B3LYP5", "PBE0", "B3LYP5", ""},
        {true, "pbe0", "NONE", "PBE0", ""},
        // The B3LYP of a GAMESS (US) input is Firefly's B3LYP5, never no functional at all.
        {true, "B3LYP", "PBE0", "B3LYP5", "*** DFTTYP=B3LYP of the loaded input is Firefly's B3LYP5"},
        {true, "b3lyp", "NONE", "B3LYP5", "*** DFTTYP=b3lyp of the loaded input is Firefly's B3LYP5"},
        {true, "M06", "PBE0", "NONE", "*** DFTTYP=M06 of the loaded input is not in the DFTTYP list: NONE is selected. ***"},
        {false, "", "B3LYP", "B3LYP", ""},
        {false, "B3LYP", "NONE", "B3LYP", ""},
        {false, "b3lyp", "NONE", "B3LYP", ""},
        {false, "", "B3LYP1", "B3LYP", ""},
        {false, "", "SVWN", "SVWN", ""},
        {false, "B3LYP5", "NONE", "NONE", "*** DFTTYP=B3LYP5 of the loaded input is not in the DFTTYP list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Input) + " / " + c.Saved);
        // An empty string stands for no functional from an input, which lets the saved one count.
        // It is set in each row because the session keeps the value of the row before.
        w.session.InputDfttyp = c.Input;
        w.settings.dfttyp = c.Saved;
        w.log.Clear();
        GamessOptions& f = Open(c.Firefly);
        EXPECT_EQ(f.Controls.Text("ComboBox18"), c.Chosen);
        // Gathers just the lines about DFTTYP, so other messages of the opening cannot break the
        // rows that expect silence.
        std::string dfttypLines;
        for (const std::string& line : w.log.Entries())
            if (line.find("DFTTYP") != std::string::npos) dfttypLines += line + "\n";
        // The expected text is searched as a part of the gathered lines, so a row may give just
        // the beginning of a message.
        if (*c.Logged) EXPECT_NE(dfttypLines.find(c.Logged), std::string::npos) << dfttypLines;
        else EXPECT_EQ(dfttypLines, "");
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
}

// Group and axis order fall back separately. An unknown group such as XYZ resets both, to C1 and
// 0. A known group with an order outside its list, CNV with 9, keeps the group and resets the
// order to 0. Both cases write the same log line.
TEST_F(GamessOpening, ThePointGroupOfTheLastInputIsMatchedWithoutCase) {
    struct Case {
        const char* Group;
        const char* Naxis;
        const char* ChosenGroup;
        const char* ChosenNaxis;
        bool Logged;
    };
    const std::vector<Case> cases = {
        {"CNV", "2", "CNV", "2", false},
        {"cnh", "2", "CNH", "2", false},
        {"Dnh", "6", "DNH", "6", false},
        {"c1", "0", "C1", "0", false},
        {"XYZ", "2", "C1", "0", true},
        {"CNV", "9", "CNV", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Group) + " " + c.Naxis);
        w.session.InputPointGroup = c.Group;
        w.session.InputNaxis = c.Naxis;
        w.log.Clear();
        GamessOptions& f = OpenGamessUs();
        EXPECT_EQ(f.Controls.Text("ComboBox27"), c.ChosenGroup);
        EXPECT_EQ(f.Controls.Text("ComboBox28"), c.ChosenNaxis);
        bool logged = false;
        for (const std::string& line : w.log.Entries())
            if (line.find("of the loaded input is not in the GROUP list") != std::string::npos) logged = true;
        EXPECT_EQ(logged, c.Logged);
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
}

// NMR and HF-3c exist in the GAMESS (US) lists alone, each as the last item: index 6 of 7 run
// types and index 15 of 16 basis sets.
TEST_F(GamessOpening, TheProgramsOwnRunTypeAndBasisComeBackWhenSaved) {
    w.settings.runtyp = "NMR";
    w.settings.gbasis = "HF-3c";
    GamessOptions& f = OpenGamessUs();
    EXPECT_EQ(f.Controls.Text("ComboBox4"), "NMR");
    EXPECT_EQ(f.Controls.ItemIndex("ComboBox4"), 6);
    EXPECT_EQ(f.Controls.Text("ComboBox8"), "HF-3c");
    EXPECT_EQ(f.Controls.ItemIndex("ComboBox8"), 15);
    FormClose(f);
    ReleaseGamessOptions(jobs);
    GamessOptions& ff = OpenFirefly();  // Firefly has neither item: the text stays as saved
    // An index of -1 means that no item is selected while the text is still there. Code that reads
    // the run type by index would lose it here. The saved value also outlived the closing of the
    // first window.
    EXPECT_EQ(ff.Controls.ItemIndex("ComboBox4"), -1);
    EXPECT_EQ(ff.Controls.Text("ComboBox4"), "NMR");
}

// The saved guess is shown just when IREST is -1. With 0, both MOSAVED and HCORE give way to
// HUCKEL, so a guess from a finished job does not slip into a fresh one.
TEST_F(GamessOpening, ARestartKeepsItsGuessAndALoadEndsTheRestart) {
    struct Case {
        const char* Irest;
        const char* Guess;
        bool Dropped;
        const char* Shown;
        const char* ShownIrest;
    };
    const std::vector<Case> cases = {
        {"-1", "MOSAVED", false, "MOSAVED", "-1"},
        {"0", "MOSAVED", false, "HUCKEL", "0"},
        {"0", "HCORE", false, "HUCKEL", "0"},
        {"-1", "MOSAVED", true, "HUCKEL", "0"},  // a load or an edit since the job
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Irest) + " " + c.Guess + (c.Dropped ? " dropped" : ""));
        w.settings.irest = c.Irest;
        w.settings.guess = c.Guess;
        w.session.RestartDropped = c.Dropped;
        GamessOptions& f = OpenFirefly();
        EXPECT_EQ(f.Controls.Text("ComboBox14"), c.Shown);
        EXPECT_EQ(f.Controls.Text("ComboBox15"), c.ShownIrest);
        // Opening writes the reset back: with RestartDropped set, a saved -1 becomes 0 in the
        // settings and not just on screen.
        EXPECT_EQ(w.settings.irest, c.ShownIrest);
        // The opening uses up the flag. If it stayed set, a restart saved later would be dropped
        // at the next opening too.
        EXPECT_FALSE(w.session.RestartDropped);
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
}

// Density and potential decide the other switches. A density turns Edit3 on and the orbital lists
// off; without one, an ab initio basis checks CheckBox8 and opens the lists. With PM3 both marks
// stay, but Edit3, CheckBox8 and the lists are all off. The saved mesh MEDIUM survives just when
// neither density nor potential is checked; otherwise COARSE takes its place.
TEST_F(GamessOpening, TheCubeSwitchesFollowTheSavedDensityPotentialBasisAndRunType) {
    struct Case {
        const char* Gbasis;
        const char* Runtyp;
        const char* Ieden;
        const char* Iepot;
        bool Eden, Epot, Icorbs, Morb, Lists;
        const char* Mesh;
    };
    const std::vector<Case> cases = {
        {"N31", "OPTIMIZE", "1", "0", true, false, false, true, false, "COARSE"},
        {"N31", "OPTIMIZE", "0", "1", false, true, true, false, true, "COARSE"},
        {"N31", "OPTIMIZE", "0", "0", false, false, true, false, true, "MEDIUM"},
        // An other run type clears both at step 3; the ab initio step checks them again.
        {"N31", "ENERGY", "1", "0", true, false, false, true, false, "COARSE"},
        {"PM3", "OPTIMIZE", "1", "1", true, true, false, false, false, "COARSE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Gbasis) + " " + c.Runtyp + " " + c.Ieden + c.Iepot);
        w.settings.gbasis = c.Gbasis;
        w.settings.runtyp = c.Runtyp;
        w.settings.ieden = c.Ieden;
        w.settings.iepot = c.Iepot;
        w.settings.mesh = "MEDIUM";
        GamessOptions& f = OpenFirefly();
        const ControlModel& m = f.Controls;
        EXPECT_EQ(m.Checked("CheckBox1"), c.Eden);
        EXPECT_EQ(m.Checked("CheckBox2"), c.Epot);
        EXPECT_EQ(m.Checked("CheckBox8"), c.Icorbs);
        EXPECT_EQ(m.Enabled("Edit3"), c.Morb);
        EXPECT_EQ(m.Enabled("ComboBox29"), c.Lists);
        EXPECT_EQ(m.Text("ComboBox17"), c.Mesh);
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
}

// The controls must be off as soon as the window opens, without the user picking the basis again.
// The saved count of 2 in ComboBox23 is also reset to 0, so a disabled control does not keep a
// value that does not apply.
TEST_F(GamessOpening, ASemiEmpiricalBasisOpensWithTheAbInitioOptionsOff) {
    w.settings.gbasis = "AM1";
    w.settings.ndfunc = "2";
    GamessOptions& f = OpenFirefly();
    const ControlModel& m = f.Controls;
    for (const char* off : {"ComboBox17", "Edit3", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "ComboBox18",
                            "CheckBox8", "ComboBox23", "ComboBox24", "ComboBox25", "ComboBox29", "ComboBox30",
                            "ComboBox32", "ComboBox9"})
        EXPECT_FALSE(m.Enabled(off)) << off;
    EXPECT_EQ(m.Text("ComboBox23"), "0");
}

TEST_F(GamessOpening, WhatTheLastJobAndTheModelLeftIsShown) {
    w.session.HasGamessPreciseCoords = true;
    w.session.IfreezList.Add("2");
    w.session.IfreezList.Add("3");
    w.session.InputPointGroup = "CNV";
    w.session.InputNaxis = "2";
    // A base name left by the last job wins over the name of the loaded file, which would give
    // "water" here.
    w.session.GamessBaseFileName = "last_job";
    jobs.GamessSolvent = "THF";
    noSym = true;
    w.settings.shift = ".TRUE.";
    GamessOptions& f = OpenFirefly();
    const ControlModel& m = f.Controls;
    EXPECT_EQ(m.Text("Label39"), "Available");
    EXPECT_EQ(m["Label39"].FontColor, 0x0000FF);
    EXPECT_EQ(Items(m, "Memo1"), "2,3");
    EXPECT_TRUE(m.Checked("CheckBox6"));
    EXPECT_TRUE(m.Enabled("Memo1"));
    EXPECT_TRUE(showAtomNumber);  // the IFREEZ rule ran
    EXPECT_EQ(m.Text("ComboBox27"), "CNV");
    EXPECT_EQ(m.Text("ComboBox28"), "2");
    EXPECT_TRUE(m.Enabled("ComboBox28"));
    EXPECT_EQ(m.Text("ComboBox32"), "THF");
    EXPECT_TRUE(m.Checked("CheckBox7"));
    EXPECT_EQ(m.Text("ComboBox12"), ".FALSE.");  // SHIFT needs a $VEC group
    EXPECT_EQ(m.Text("Edit7"), "last_job");
    FormClose(f);
    ReleaseGamessOptions(jobs);
    // Closing takes back the atom numbers that the IFREEZ rule switched on, in the flag and in the
    // menu mark alike.
    EXPECT_FALSE(showAtomNumber);
    EXPECT_FALSE(showAtomNumber1.Checked);
}

TEST_F(GamessOpening, ManyAtomsCheckNprtAndOneAtomHasNoPesScan) {
    // The two counts sit on both sides of the limit: 200 atoms leave the box alone, 201 check it
    // and log the reason in two lines.
    for (int atoms : {200, 201}) {
        std::vector<GamessAtom> model(static_cast<size_t>(atoms), GamessAtom{"H", 0, 0, 0});
        Model(model);
        w.log.Clear();
        GamessOptions& f = OpenFirefly();
        EXPECT_EQ(f.Controls.Checked("CheckBox5"), atoms > 200);
        EXPECT_EQ(w.log.Contains("GAMESS option NPRT=-2 is automatically checked,"), atoms > 200);
        EXPECT_EQ(w.log.Contains("in case of Maximum Atom Number > 200."), atoms > 200);
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
    // Firefly enables the scan button for water, so here the single atom is what turns it off.
    Model({{"He", 0, 0, 0}});
    EXPECT_FALSE(OpenFirefly().Controls.Enabled("Button5"));
}

TEST_F(GamessOpening, SavedOrbitalChoicesBeyondTheListsFallBackToZero) {
    Model({{"Li", 0, 0, 0}});  // 3 electrons: HOMO 2, 5 orbitals
    // Three electrons fill two orbitals, the second by half, so the offsets below the HOMO are 0
    // and 1 and a saved 3 falls back to 0. Above it 5 - 2 = 3 orbitals remain, offsets 0 to 2, so
    // the saved 2 is kept.
    w.settings.homominus = "3";
    w.settings.lumoplus = "2";
    GamessOptions& f = OpenFirefly();
    EXPECT_EQ(Items(f.Controls, "ComboBox29"), "0,1");
    EXPECT_EQ(f.Controls.Text("ComboBox29"), "0");
    EXPECT_EQ(Items(f.Controls, "ComboBox30"), "0,1,2");
    EXPECT_EQ(f.Controls.Text("ComboBox30"), "2");
}

// A charge that cannot be read must not end the opening halfway. Both lists get a single 0, a log
// line names the text, and the later steps still fill the base name, the caption and the menu
// state.
TEST_F(GamessOpening, AChargeThatIsNoIntegerLeavesTheOrbitalListsAtZeroAndTheWindowWhole) {
    w.settings.icharg = "minus one";
    GamessOptions& f = OpenGamessUs();
    EXPECT_EQ(Items(f.Controls, "ComboBox29"), "0");
    EXPECT_EQ(Items(f.Controls, "ComboBox30"), "0");
    EXPECT_TRUE(w.log.Contains("*** ICHARG [minus one] is not an integer: the orbital lists hold 0 only. ***"));
    // The steps after the lists ran.
    EXPECT_EQ(f.Controls.Text("Edit7"), "water");
    EXPECT_EQ(f.Caption, "GAMESS (Linux Ver.) Input Options");
    EXPECT_FALSE(w.menu.WinGamess1.Enabled);
}

TEST_F(GamessOpening, TheDftbListComesFromTheFmoVersionOrThePathsAndAVersionThatIsNoNumberCountsAsOld) {
    struct Case {
        const char* Version;
        bool Linux;
        const char* Items;
        bool Logged;
    };
    // From 5.4 on the list is fixed; below that it comes from the four paths. Under Linux an item
    // is the part after the last slash, and a path without a slash gives an empty item, seen as
    // two commas in a row. Otherwise the part after the last backslash or drive colon counts:
    // C:matsci-0-3 gives matsci-0-3, while /opt/gamess/3ob-3-1 has neither and stays whole.
    const std::vector<Case> cases = {
        {"5.5", true, "NONE,3OB-3-1,MATSCI03", false},
        {"5.4", false, "NONE,3OB-3-1,MATSCI03", false},
        {"5.3", true, "NONE,3ob-3-1,,pbc-0-3,", false},
        {"4.1", false, "NONE,/opt/gamess/3ob-3-1,mio-1-1,/opt/gamess/pbc-0-3,matsci-0-3", false},
        {"five", true, "NONE,3ob-3-1,,pbc-0-3,", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        w.settings.FMOVersion = c.Version;
        w.settings.Linux = c.Linux;
        w.settings.DFTBpath1 = "/opt/gamess/3ob-3-1";
        w.settings.DFTBpath2 = "C:\\gamess-64\\mio-1-1";
        w.settings.DFTBpath3 = "/opt/gamess/pbc-0-3";
        w.settings.DFTBpath4 = "C:matsci-0-3";
        w.log.Clear();
        GamessOptions& f = OpenGamessUs();
        EXPECT_EQ(Items(f.Controls, "ComboBox35"), c.Items);
        EXPECT_EQ(f.Controls.Text("ComboBox35"), "NONE");
        // The message quotes the version text, so this search can succeed for the row "five"
        // alone.
        EXPECT_EQ(w.log.Contains("*** FMOVersion [five] is not a number: the DFTB list is that of FMO 5.3. ***"),
                  c.Logged);
        EXPECT_EQ(f.Controls.Text("Label10"), "-- GAMESS (US) --");  // the opening went on
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
}

// The rule behind the DFTB list has to run for a saved set as it does for a picked one; showing
// MATSCI03 while the basis list stays open would allow a contradictory input.
TEST_F(GamessOpening, ASavedDftbSetLocksTheOtherOptions) {
    w.settings.dftb = "MATSCI03";
    GamessOptions& f = OpenGamessUs();
    EXPECT_EQ(f.Controls.Text("ComboBox35"), "MATSCI03");
    EXPECT_FALSE(f.Controls.Enabled("ComboBox8"));
    EXPECT_EQ(f.Controls.Text("ComboBox3"), "RHF");
}

TEST_F(GamessOpening, FoldersForTheShellScriptsLoseOnlyARealDrivePrefix) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"C:\\ff71g", "/ff71g"},
        {"Z:\\home\\u\\ff", "/home/u/ff"},
        {"/opt/ff", "/opt/ff"},  // a Unix folder stays whole
        {"opt\\ff", "opt/ff"},
        {"\\\\server\\share", "//server/share"},
        {"", ""},
    };
    for (const auto& [folder, unix] : cases) EXPECT_EQ(UnixFolder(folder), unix) << folder;
    // The names mislead: GamessBase and GamessBaseUnix belong to Firefly, while WinGamessBase and
    // WinGamessBaseUnix belong to GAMESS (US), whatever the platform.
    w.settings.GamessBase = "/opt/ff";
    w.settings.WinGamessBase = "/usr/local/gamess";
    GamessOptions& ff = OpenFirefly();
    EXPECT_EQ(jobs.GamessBaseUnix, "/opt/ff");
    FormClose(ff);
    ReleaseGamessOptions(jobs);
    OpenGamessUs();
    EXPECT_EQ(jobs.WinGamessBaseUnix, "/usr/local/gamess");
    // Opening deletes the CopyVexel.out in the folder of its own program. The exact comparison
    // also proves that nothing else was deleted and that neither opening touched the other folder.
    EXPECT_EQ(deleted, (std::vector<std::string>{"/opt/ff/CopyVexel.out", "/usr/local/gamess/CopyVexel.out"}));
}

// Three outcomes: under Linux direct execution is preselected and CheckBox13 is optional; on the
// Mac both radio buttons are off and CheckBox13 is checked and locked, so the button makes files
// instead; a Windows executable of GAMESS (US) under Linux turns all of them off.
TEST_F(GamessOpening, TheRunModeFollowsThePlatformAndExecuteNeedsAnExecutableThatRunsHere) {
    struct Case {
        bool Firefly, Linux, Mac;
        const char* ExeName;
        bool Radio1Checked, Radio1Enabled, Radio2Enabled, JustMake, JustMakeEnabled;
        const char* Button1;
    };
    const std::vector<Case> cases = {
        {true, true, false, "firefly", true, true, true, false, true, "Execute Calculation"},
        {true, false, true, "firefly", false, false, false, true, false, "Make Input / Scripts"},
        {false, false, true, "rungms", false, false, false, true, false, "Make Input / Script"},
        {false, true, false, "rungms", true, true, true, false, true, "Execute Calculation"},
        // A Windows build of GAMESS (US) cannot run here: save only.
        {false, true, false, "gamess.exe", false, false, false, false, false, "Execute Calculation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Firefly ? "Firefly " : "GAMESS ") + c.ExeName + (c.Mac ? " Mac" : ""));
        w.settings.Linux = c.Linux;
        w.settings.WineskinApp = c.Mac;
        w.settings.GamessExeName = w.settings.WinGamessExeName = c.ExeName;
        w.settings.GamessBase = w.settings.WinGamessBase = "/opt/prog";
        // files lists the paths that exist for the opening, so the row's executable is found at
        // its base folder plus name.
        files = {"/opt/prog/" + std::string(c.ExeName)};
        GamessOptions& f = Open(c.Firefly);
        const ControlModel& m = f.Controls;
        EXPECT_EQ(m.Checked("RadioButton1"), c.Radio1Checked);
        EXPECT_EQ(m.Enabled("RadioButton1"), c.Radio1Enabled);
        EXPECT_EQ(m.Enabled("RadioButton2"), c.Radio2Enabled);
        EXPECT_EQ(m.Checked("CheckBox13"), c.JustMake);
        EXPECT_EQ(m.Enabled("CheckBox13"), c.JustMakeEnabled);
        EXPECT_EQ(m.Text("Button1"), c.Button1);
        // True in the last row as well, where Button1 is off. A found executable is therefore
        // needed but not enough.
        EXPECT_TRUE(f.ExecutableFound);
        // Only the Windows build of GAMESS (US) under the Linux mode cannot be executed.
        EXPECT_EQ(m.Enabled("Button1"), c.Radio1Enabled || c.Mac);
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
    files.clear();
    // The settings of the last row still hold, but no file exists now. The result shows that the
    // executable is looked up again at each opening instead of being remembered.
    GamessOptions& missing = OpenFirefly();
    EXPECT_FALSE(missing.ExecutableFound);
    EXPECT_FALSE(missing.Controls.Enabled("Button1"));
}

// The same model is opened in both programs: the defined layer checks CheckBox11 for GAMESS (US)
// and leaves it unchecked for Firefly.
TEST_F(GamessOpening, SimommIsCheckedForGamessWhenItsLayerIsDefined) {
    w.mol.SimommQmAtoms.Add("1,2,3");
    GamessOptions& ff = OpenFirefly();
    EXPECT_FALSE(ff.Controls.Checked("CheckBox11"));
    FormClose(ff);
    ReleaseGamessOptions(jobs);
    GamessOptions& f = OpenGamessUs();
    EXPECT_TRUE(f.Controls.Checked("CheckBox11"));
    EXPECT_TRUE(f.Controls.Enabled("CheckBox11"));
}

TEST_F(GamessOpening, TheBaseNameIsTheLoadedFilesNameWhenAScriptCanCarryIt) {
    struct Case {
        const char* File;
        const char* BaseName;
    };
    // Just the last extension is cut, so water.opt.pdb keeps its inner dot. Spaces, parentheses, a
    // leading dot and a leading hyphen make a name unusable; the field then stays empty instead of
    // holding a repaired name.
    const std::vector<Case> cases = {{"/data/dvb_sp.inp", "dvb_sp"},
                                     {"/data/water.opt.pdb", "water.opt"},
                                     {"/data/my water (2).pdb", ""},
                                     {"/data/.hidden.pdb", ""},
                                     {"/data/-rf.pdb", ""}};  // a script would take it for an option
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        w.mol.CurrentFileName = c.File;
        w.log.Clear();
        GamessOptions& f = OpenFirefly();
        EXPECT_EQ(f.Controls.Text("Edit7"), c.BaseName);
        // An empty expected name means the file name was rejected. The rule must be logged in
        // exactly those rows, so a good name has to pass without a message.
        EXPECT_EQ(w.log.Contains(kBaseNameRule), *c.BaseName == 0);
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(GamessOpening, CloseEndsTheZMatrixAndTheNumericLabels) {
    GamessOptions& f = OpenFirefly();
    jobs.ZMatrixApplied = true;
    jobs.ZMatrixLines.Add("line");
    zMatrixCellSelected = true;
    showAtomNumber = showAtomNumber1.Checked = true;
    // Button2 runs its handler inside the form, so the form may not be freed there: the handler
    // would return into a destroyed object. It just marks the form Closed, which is why f can
    // still be read below, and the release follows outside.
    f.Controls.UserClick("Button2");
    EXPECT_TRUE(f.Closed);
    EXPECT_FALSE(jobs.ZMatrixApplied);
    EXPECT_TRUE(jobs.ZMatrixLines.Empty());
    EXPECT_FALSE(zMatrixCellSelected);
    EXPECT_FALSE(showAtomNumber);
    EXPECT_FALSE(showAtomNumber1.Checked);
    ASSERT_TRUE(jobs.Form12);  // freed only outside its own handler
    ReleaseGamessOptions(jobs);
    EXPECT_FALSE(jobs.Form12);
}

// Divinylbenzene from GAMESS (US): its options reach the window, its 70 electrons the lists.
TEST_F(GamessOpening, RealDivinylbenzeneInputOpensWithItsOwnOptions) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_sp.inp");
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadGamessInput(ctx);
    // The reader has to run first: it leaves the options of the file in the session, and this call
    // carries them to the settings from which the window is filled.
    ApplyGamessInputOptions(w.session, w.settings);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    GamessOptions& f = OpenGamessUs();
    const ControlModel& m = f.Controls;
    EXPECT_EQ(m.Text("ComboBox8"), "STO");
    EXPECT_TRUE(m.Enabled("ComboBox9"));
    EXPECT_EQ(m.Text("ComboBox18"), "B3LYP");
    EXPECT_EQ(m.Text("ComboBox27"), "CNH");  // written "cnh 2" in the file
    EXPECT_EQ(m.Text("ComboBox28"), "2");
    // 70 electrons fill 35 orbitals, offsets 0 to 34. The minimal basis has 5 functions for each
    // of 10 carbons and 1 for each of 10 hydrogens, 60 in all, which leaves 60 - 35 = 25 for the
    // other list.
    EXPECT_EQ(m.ItemCount("ComboBox29"), 35);
    EXPECT_EQ(m.ItemCount("ComboBox30"), 25);
    EXPECT_EQ(m.Text("Edit7"), "dvb_sp");
    FormClose(f);
    ReleaseGamessOptions(jobs);
    // Firefly calls the same functional B3LYP5.
    EXPECT_EQ(OpenFirefly().Controls.Text("ComboBox18"), "B3LYP5");
}

// MoOCl4 dianion: its $DATA group carries its own basis, so the atoms are taken from the lines
// "symbol, nuclear charge, x, y, z" here; its options come through the reader. With SBKJC the
// lists count valence electrons.
TEST_F(GamessOpening, RealMolybdenumInputCountsValenceElectronsWithSbkjc) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/MoOCl4-sp.inp");
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadGamessInput(ctx);
    ApplyGamessInputOptions(w.session, w.settings);
    TStringList lines;
    lines.LoadFromFile(path);
    std::vector<GamessAtom> atoms;
    std::vector<std::string> symbols;
    // A line adds at most one symbol, so this capacity is enough. Without it a growing vector
    // would move its strings, and the pointers already stored in atoms would dangle.
    symbols.reserve(static_cast<size_t>(lines.Count()));  // the atoms point into it
    for (const std::string& line : lines) {
        char symbol[8] = {};
        int z = 0;
        double x = 0, y = 0, zz = 0;
        char rest = 0;
        // Exactly five fields make an atom line. The sixth conversion catches text after the z
        // coordinate and raises the result to 6, so longer lines are skipped like those that match
        // too little. The width of 7 leaves room for the terminating zero in symbol.
        if (std::sscanf(line.c_str(), " %7[A-Za-z] %d %lf %lf %lf %c", symbol, &z, &x, &y, &zz, &rest) != 5) continue;
        symbols.emplace_back(symbol);
        atoms.push_back({symbols.back().c_str(), x, y, zz});
    }
    ASSERT_EQ(atoms.size(), 6u);
    Model(atoms, path);
    // Set after the options of the input were applied, so it replaces their basis, and before the
    // opening, which counts the electrons.
    w.settings.gbasis = "SBKJC";
    GamessOptions& f = OpenGamessUs();
    EXPECT_EQ(w.settings.icharg, "-2");
    EXPECT_EQ(f.Controls.Text("ComboBox1"), "-2");
    // The sum is 50 electrons, the last 2 from the charge of -2, hence 25 occupied orbitals.
    EXPECT_EQ(f.Controls.ItemCount("ComboBox29"), 25);  // 14 + 6 + 4 x 7 + 2 electrons
    EXPECT_EQ(f.Controls.ItemCount("ComboBox30"), 68 - 25);
    EXPECT_EQ(f.Controls.Text("Edit7"), "MoOCl4-sp");
    // The all-electron count of the same molecule, after the basis is saved as N31.
    w.settings.gbasis = "N31";
    // Changing the setting does not refill the lists of an open window. Picking the same charge
    // again runs the rule that counts the electrons, now with the N31 basis.
    f.Controls.UserSelectItem("ComboBox1", f.Controls.IndexOfItem("ComboBox1", "-2"));
    // 42 + 8 + 68 + 2 = 120 electrons give 60 entries, against 25 with the valence count.
    EXPECT_EQ(f.Controls.ItemCount("ComboBox29"), (42 + 8 + 4 * 17 + 2) / 2);
}

}  // namespace
}  // namespace vexel::test
