/*
 * Drives the GAMESS options window through its control model and follows one click of the save
 * button to the INI file and then to the settings. The data goes one way: control texts, then the
 * keys of "GamessOptions", then "Miscellaneous", and the settings only once the file is written. A
 * later opening must show the same values again. The tests share one fixture, which loads a water
 * molecule first, because the orbital values depend on the electrons of the model.
 */
#include "jobs/GamessOptionsSave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "tests/jobs/GamessWorld.h"

namespace vexel::test {
namespace {

class GamessSave : public GamessWorld {
protected:
    // The base SetUp runs first because it creates the test's folder and the INI file that Section
    // reads. Water then gives ten electrons (8 + 1 + 1), on which homominus depends.
    void SetUp() override {
        GamessWorld::SetUp();
        Water();
    }
    // The key=value lines of a section, in file order.
    std::vector<std::string> Section(const char* name) {
        // The lines are compared as one list, so a test checks the values, the order of writing
        // and that no further key is there.
        TStringList values;
        ini->ReadSectionValues(name, values);
        return values.Lines();
    }
};

TEST_F(GamessSave, TheOptionsGoToTheFileInTheirOrderAsTheControlsShowThem) {
    w.settings.MFTop = 12;
    w.settings.LB_Green = 0.5;
    GamessOptions& f = OpenFirefly();
    ControlModel& m = f.Controls;
    m.UserSetText("ComboBox1", "13");  // typed beyond the list: saved as typed (and no orbital is occupied)
    m.UserClick("CheckBox1");          // $ELDENS checked, $ELPOT cleared
    // The item is looked up by its text, so the test does not depend on its place in the list.
    m.UserSelectItem("ComboBox17", m.IndexOfItem("ComboBox17", "FINE"));
    m.UserClick("Button3");
    // homominus is empty because charge 13 takes more than the ten electrons of water: 10 - 13
    // leaves no occupied orbital to count from.
    EXPECT_EQ(Section("GamessOptions"),
              (std::vector<std::string>{
                  "icharg=13",          "mult=1",        "scftyp=RHF",       "runtyp=OPTIMIZE", "maxit=100",
                  "timlim=600",         "memory=20000000", "opttol=4",       "nstep=100",       "method=QA",
                  "hess=GUESS",         "gbasis=N31",    "ngauss=6",         "exetyp=RUN",      "damp=.TRUE.",
                  "shift=.FALSE.",      "rstrct=.FALSE.", "dirscf=.TRUE.",   "local=NONE",      "guess=HUCKEL",
                  "irest=0",            "mesh=FINE",     "pace=GS2",         "saddle=.TRUE.",   "forwrd=.FALSE.",
                  "npoint=5",           "stride=0.30",   "dfttyp=B3LYP1",    "dftb=NONE",       "ieden=1",
                  "iepot=0",            "homominus=",    "lumoplus=0"}));
    // The Molekel keys are created with their fallbacks; places and label colour come from the
    // settings, not from any window.
    EXPECT_EQ(Section("Miscellaneous"),
              (std::vector<std::string>{"MolekelBase=", "MolekelExeName=molekel"}));
    // The default 0 differs from 12, so a key that was not written fails the check.
    EXPECT_EQ(ini->ReadInteger("PositionAndSize", "MFTop", 0), 12);
    EXPECT_EQ(Section("PositionAndSize").size(), 8u);
    EXPECT_EQ(ini->ReadString("LabelColor", "LB_Green", ""), "0.5");
    // The settings take the saved values, the cube switches and the mesh included.
    EXPECT_EQ(w.settings.icharg, "13");
    EXPECT_EQ(w.settings.dfttyp, "B3LYP1");
    EXPECT_EQ(w.settings.mesh, "FINE");
    EXPECT_EQ(w.settings.ieden, "1");
    EXPECT_EQ(w.settings.iepot, "0");
    // The 33 keys are those of the list expected above. A new option changes this number, that
    // list and the field lambda of the reopening test.
    EXPECT_EQ(SavedGamessOptionKeys().size(), 33u);
}

TEST_F(GamessSave, TheMolekelLocationInTheFileIsKept) {
    ini->WriteString("Miscellaneous", "MolekelExeName", "molekel");
    ini->WriteString("Miscellaneous", "MolekelBase", "/opt/molekel");
    OpenFirefly().Controls.UserClick("Button3");
    // The order is that of the two writes above, the reverse of a newly created section. So the
    // save left both keys where they were instead of writing them again.
    EXPECT_EQ(Section("Miscellaneous"),
              (std::vector<std::string>{"MolekelExeName=molekel", "MolekelBase=/opt/molekel"}));
}

// Every saved option comes back at the next opening, for both programs.
TEST_F(GamessSave, ANewOpeningRestoresWhatWasSaved) {
    // A control and the text it gets before the save.
    struct Change {
        const char* Control;
        const char* Value;
    };
    const std::vector<Change> common = {
        {"ComboBox1", "1"},      {"ComboBox2", "2"},        {"ComboBox4", "ENERGY"},  {"ComboBox5", "200"},
        {"Edit1", "3600"},        {"Edit2", "50000000"},     {"ComboBox6", "6"},       {"ComboBox7", "50"},
        {"ComboBox19", "RFO"},    {"ComboBox22", "CALC"},    {"ComboBox8", "N311"},    {"ComboBox9", "6"},
        {"ComboBox10", "CHECK"},  {"ComboBox11", ".FALSE."}, {"ComboBox26", ".TRUE."}, {"ComboBox34", ".FALSE."},
        {"ComboBox13", "BOYS"},   {"ComboBox16", "RK4"},     {"ComboBox20", ".FALSE."}, {"ComboBox21", ".TRUE."},
        {"Edit4", "20"},          {"Edit5", "0.05"},         {"ComboBox14", "MOSAVED"}, {"ComboBox29", "2"},
        {"ComboBox30", "1"},
    };
    // Both passes use the same INI file and settings, so the second one starts from what the
    // Firefly pass saved and must replace it, for instance PBE0 by BLYP.
    for (bool firefly : {true, false}) {
        SCOPED_TRACE(firefly ? "Firefly" : "GAMESS (US)");
        GamessOptions& f = Open(firefly);
        ControlModel& m = f.Controls;
        for (const Change& c : common) m.SetText(c.Control, c.Value);
        m.SetText("ComboBox15", "-1");
        m.SetText("ComboBox18", firefly ? "PBE0" : "BLYP");
        // This replaces the ENERGY that the common list has just put into ComboBox4, so it has to
        // come after that loop.
        if (!firefly) m.SetText("ComboBox4", "NMR");
        if (firefly) m.SetChecked("CheckBox2", true);  // $ELPOT, with MESH COARSE
        // The reference is taken from the controls before the save, as the window is closed and
        // released before the comparison.
        const SavedGamessOptions saved = ReadSavedGamessOptions(m);
        m.UserClick("Button3");
        m.UserClick("Button2");
        // The window is released so that the next Open has to fill its controls anew. The
        // references f and m are not used after this.
        ReleaseGamessOptions(jobs);
        for (const std::string& key : SavedGamessOptionKeys()) ASSERT_TRUE(ini->ValueExists("GamessOptions", key));
        GamessOptions& again = Open(firefly);
        const SavedGamessOptions shown = ReadSavedGamessOptions(again.Controls);
        const std::vector<std::string>& keys = SavedGamessOptionKeys();
        // Lists the members in the order of SavedGamessOptionKeys, so that index i means the same
        // option in the keys, in both snapshots and in the file.
        const auto field = [](const SavedGamessOptions& o) {
            return std::vector<std::string>{o.icharg, o.mult,   o.scftyp, o.runtyp, o.maxit,  o.timlim, o.memory,
                                            o.opttol, o.nstep,  o.method, o.hess,   o.gbasis, o.ngauss, o.exetyp,
                                            o.damp,   o.shift,  o.rstrct, o.dirscf, o.local,  o.guess,  o.irest,
                                            o.mesh,   o.pace,   o.saddle, o.forwrd, o.npoint, o.stride, o.dfttyp,
                                            o.dftb,   o.ieden,  o.iepot,  o.homominus, o.lumoplus};
        };
        const std::vector<std::string> before = field(saved), after = field(shown);
        // The loop below uses one index for these lists, so a difference in length has to end the
        // test here.
        ASSERT_EQ(keys.size(), before.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(after[i], before[i]) << keys[i];
            // The default "?" tells a missing key from a key saved with an empty value, which
            // homominus can have.
            EXPECT_EQ(ini->ReadString("GamessOptions", keys[i], "?"), before[i]) << keys[i];
        }
        FormClose(again);
        ReleaseGamessOptions(jobs);
    }
}

// The save has no rollback: the exception leaves the click, and what was already written stays in
// the file.
TEST_F(GamessSave, AWriteThatFailsStopsTheSaveAndKeepsTheKeysWrittenBeforeIt) {
    GamessOptions& f = OpenFirefly();
    f.Controls.SetText("ComboBox3", "R\nHF");  // no INI value may hold a line break
    f.Controls.SetText("ComboBox1", "1");
    EXPECT_THROW(f.Controls.UserClick("Button3"), EIniFileException);
    // ComboBox3 is scftyp, the third key. icharg and mult precede it, so just these two are in the
    // file, with icharg already at its new value 1.
    EXPECT_EQ(Section("GamessOptions"), (std::vector<std::string>{"icharg=1", "mult=1"}));
    // This section is written after the options, so the failed save never reaches it.
    EXPECT_FALSE(ini->SectionExists("Miscellaneous"));
    EXPECT_EQ(w.settings.icharg, "0");  // the settings are set only after the file
}

}  // namespace
}  // namespace vexel::test
