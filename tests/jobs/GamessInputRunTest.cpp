// The writer as Execute Calculation and Preview call it: the checks made before anything is
// written, the preview text, the run-type flags and the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "jobs/GamessOptionRules.h"
#include "tests/jobs/GamessInputWorld.h"

namespace vexel::test {
namespace {

// Exercises the writing of the input through MakeGamessInput: which values stop it, what stays
// untouched then, and what reaches the file, the session and the run-type flags when it succeeds.
// Bad values are refused before settings and flags change, while a failed write comes after the
// flags are taken. A preview leaves its text in the session, and later runs write that text in
// place of one built from the options until a new preview replaces it. Tests that open a window
// for each case release it at the end of the pass.
class GamessInputRun : public GamessInputWorld {
protected:
    void SetUp() override {
        GamessInputWorld::SetUp();
        ExampleWater();
    }
    // Worked out anew on each call, because the path depends on the settings and on the mode of
    // the window; call it after OpenFor.
    std::string Target() const { return GamessInputTarget(w.settings, jobs.FireflyMode); }
};

// Each case has one bad value in a window that asks for an IRC run with charge 1, while the flags
// and settings say optimize and charge 0. A check made too late would show up as one of these
// having changed.
TEST_F(GamessInputRun, BadValuesAreRefusedBeforeAnythingIsWrittenOrChanged) {
    struct Case {
        const char* Name;
        std::vector<std::string> Ifreez;
        bool ZMatrix;
        const char* Homominus;
        const char* Lumoplus;
        const char* Message;
    };
    const std::vector<Case> cases = {
        {"a word", {"1", "abc"}, false, "0", "0", "IFREEZ: the line \"abc\" is not an atom number from 1 to 3."},
        {"beyond the atoms", {"4"}, false, "0", "0", "IFREEZ: the line \"4\" is not an atom number from 1 to 3."},
        {"zero", {"0"}, false, "0", "0", "IFREEZ: the line \"0\" is not an atom number from 1 to 3."},
        {"a fraction", {"1.5"}, false, "0", "0", "IFREEZ: the line \"1.5\" is not an atom number from 1 to 3."},
        {"hexadecimal", {"$2"}, false, "0", "0", "IFREEZ: the line \"$2\" is not an atom number from 1 to 3."},
        {"beyond NZVAR", {"1", "4"}, true, "0", "0",
         "IFREEZ: the line \"4\" is not an internal coordinate number from 1 to 3."},
        {"HOMO -", {}, false, "x", "0", "ICORBS from HOMO -: \"x\" is not a whole number of 0 or more."},
        {"LUMO +", {}, false, "0", "-1", "ICORBS to LUMO +: \"-1\" is not a whole number of 0 or more."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ControlModel& m = OpenFor(true);
        m.SetChecked("CheckBox8", true);
        m.SetText("ComboBox29", c.Homominus);
        m.SetText("ComboBox30", c.Lumoplus);
        m.SetChecked("CheckBox6", !c.Ifreez.empty());
        m.SelectItem("ComboBox4", "IRC");
        m.SetText("ComboBox1", "1");
        // With a Z-matrix applied, IFREEZ entries count internal coordinates up to NZVAR, not
        // atoms. Water has three of each (3 x 3 - 6 = 3), so only the wording of the message tells
        // the two limits apart.
        jobs.ZMatrixApplied = c.ZMatrix;
        jobs.ZMatrixNzvar = "3";
        jobs.ZMatrixLines = TStringList{"O", "H 1 0.95", "H 1 0.95 2 104.5"};
        // The entries go straight into the session's list, which this plain run checks; the
        // window's Memo1 is not filled.
        w.session.IfreezList.Clear();
        for (const std::string& e : c.Ifreez) w.session.IfreezList.Add(e);
        // Set just before the call and after the window is open, so that a change seen afterwards
        // comes from MakeGamessInput.
        jobs.RunIsOptimize = true;
        w.settings.icharg = "0";
        const size_t messages = w.prompts.Messages().size();
        EXPECT_FALSE(MakeGamessInput(*f));
        // Exactly one message is expected, so checking ends at the first bad value. The ASSERT
        // also makes sure that back() reads this call's message.
        ASSERT_EQ(w.prompts.Messages().size(), messages + 1);
        EXPECT_EQ(w.prompts.Messages().back(), c.Message);
        EXPECT_FALSE(FileExists(Target()));
        EXPECT_TRUE(jobs.RunIsOptimize);
        EXPECT_FALSE(jobs.RunIsIRC);
        EXPECT_EQ(w.settings.icharg, "0");
        EXPECT_FALSE(jobs.GamessPreviewMode);
        Button2Click(*f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(GamessInputRun, CompanionValuesThatAreMissingStopTheWriting) {
    ControlModel& m = OpenFor(true);
    m.SelectItem("ComboBox3", "MCSCF");
    jobs.Mcscf.McscfCistep = "GUGA";
    EXPECT_FALSE(MakeGamessInput(*f));
    EXPECT_EQ(w.prompts.Messages().back(),
              "The state weights (WSTATE) of the MCSCF options are not set. Apply the MCSCF options first.");
    jobs.Mcscf.WstateList.Add("1.0");
    EXPECT_TRUE(MakeGamessInput(*f));
    // Back to RHF, so that the MCSCF values play no part in the refusal that follows.
    m.SelectItem("ComboBox3", "RHF");
    m.SetChecked("CheckBox11", true);
    EXPECT_FALSE(MakeGamessInput(*f));
    EXPECT_EQ(w.prompts.Messages().back(),
              "The QM atoms of the SIMOMM layers are not set. Define the SIMOMM layers first.");
}

TEST_F(GamessInputRun, AFileThatCannotBeWrittenIsReportedAndNothingHalfIsLeft) {
    OpenFor(false);
    // A folder in the place of the input: the folder is there, the file cannot be.
    ASSERT_TRUE(ForceDirectories(Target()));
    EXPECT_FALSE(MakeGamessInput(*f));
    ASSERT_FALSE(w.prompts.Messages().empty());
    // Only the beginning of the message is compared; any text after the path is left open.
    EXPECT_EQ(w.prompts.Messages().back().rfind("The GAMESS input cannot be written: " + Target(), 0), 0u);
    EXPECT_TRUE(DirectoryExists(Target()));
    // The values and flags were taken before the write.
    EXPECT_TRUE(jobs.RunIsOptimize);
}

// Preview and Execute of a fresh Windows-made setting: "C:\gamess.32" is no folder here, and the
// input must not become a file "C:\gamess.32\Vexel.inp" in the working folder.
TEST_F(GamessInputRun, AProgramFolderThatDoesNotExistIsRefusedNamingItsSetting) {
    struct Case {
        bool Firefly;
        bool Preview;
        const char* Folder;
        const char* Key;
    };
    const std::vector<Case> cases = {
        {true, true, "C:\\ff71g", "GamessBase"},
        {true, false, "C:\\ff71g", "GamessBase"},
        {false, true, "C:\\gamess.32", "WinGamessBase"},
        {false, false, "/no/such/gamess", "WinGamessBase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + (c.Preview ? " preview" : " run"));
        // Restores the program folders that the pass before replaced. The bad folder is set only
        // once the window is open.
        ExampleSettings();
        OpenFor(c.Firefly);
        (c.Firefly ? w.settings.GamessBase : w.settings.WinGamessBase) = c.Folder;
        EXPECT_FALSE(MakeGamessInput(*f, c.Preview));
        ASSERT_FALSE(w.prompts.Messages().empty());
        const std::string message = w.prompts.Messages().back();
        EXPECT_EQ(message.rfind(std::string("The folder \"") + c.Folder + "\" of the setting " + c.Key, 0), 0u)
            << message;
        EXPECT_NE(message.find(std::string("set ") + c.Key), std::string::npos);
        EXPECT_TRUE(w.log.Contains("### " + message + " ###"));
        EXPECT_FALSE(FileExists(Target()));
        // The check above looks at one path only. This scan also finds a stray file under any
        // other name containing "C:", which can arise where a backslash is an ordinary character
        // in file names.
        for (const auto& entry : std::filesystem::directory_iterator(GetCurrentDir()))
            EXPECT_EQ(entry.path().filename().string().find("C:"), std::string::npos) << entry.path();
        FormClose(*f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(GamessInputRun, AnExistingInputIsReplacedWhole) {
    OpenFor(false);
    // Old content longer than the new text: if the file were overwritten without being cut, x's
    // would remain after the end of the input.
    WriteTempFile(Target(), std::string(5000, 'x'));
    const std::string bytes = Run();
    EXPECT_EQ(bytes.rfind("!*** GAMESS (US) INPUT generated by Vexel 27.6.1.64 ***\n", 0), 0u);
    EXPECT_EQ(bytes.find("xxxx"), std::string::npos);
}

TEST_F(GamessInputRun, PreviewTextIsWrittenByEveryLaterRunUntilANewPreview) {
    ControlModel& m = OpenFor(false);
    const std::string generated = Run(true);
    // A copy is kept because the session's text is edited below.
    const TStringList preview = w.session.GamessInputPreview;
    ASSERT_GT(preview.Count(), 10);
    EXPECT_EQ(preview[0], "!*** GAMESS (US) INPUT generated by Vexel 27.6.1.64 ***");
    EXPECT_EQ(preview[preview.Count() - 1], " $END");  // the blank last line belongs to the file only

    // The user edits and applies; later options do not change what is written.
    w.session.GamessInputPreview[1] = " $CONTRL ICHARG=0 MULT=1 SCFTYP=RHF runtyp=hessian LOCAL=NONE";
    // The window now says ENERGY and the text says hessian, so the two sources can be told apart:
    // the run flags follow the text, while settings.runtyp follows the window.
    m.SelectItem("ComboBox4", "ENERGY");
    w.log.Clear();
    const std::string applied = Run();
    EXPECT_EQ(applied, GamessInputBytes(w.session.GamessInputPreview, false, LineBreak::LF));
    // The file's blank last line is 14 spaces and a line feed, 15 bytes together; the session's
    // text ends at $END without it.
    EXPECT_EQ(applied.substr(applied.size() - 15), std::string(14, ' ') + "\n");
    EXPECT_TRUE(w.log.Contains("*** The input is the text applied in \"Preview / Edit GAMESS Input\" (a new model or "
                               "a new options window returns to the options). ***"));
    // The job reads back what the written text asks for.
    EXPECT_TRUE(jobs.RunIsHessian);
    EXPECT_FALSE(jobs.RunIsEnergy);
    EXPECT_EQ(w.settings.runtyp, "ENERGY");

    // A new preview rebuilds it from the options.
    Run(true);
    // The lower-case edit is gone and the window's ENERGY is in its place, so a new preview does
    // not keep applied changes.
    EXPECT_EQ(w.session.GamessInputPreview[1], " $CONTRL ICHARG=0 MULT=1 SCFTYP=RHF RUNTYP=ENERGY LOCAL=NONE");
    EXPECT_TRUE(jobs.RunIsEnergy);
    EXPECT_NE(generated, Run());
}

TEST_F(GamessInputRun, PreviewTakesTheFrozenAtomsOfTheMemo) {
    ControlModel& m = OpenFor(true);
    m.SetChecked("CheckBox6", true);
    // The memo replaces the session's list, which holds atom 1 beforehand. Blanks around a number
    // are dropped and so is the empty line, leaving 2 and 3.
    m.SetItems("Memo1", {" 2", "", "3 "});
    w.session.IfreezList = TStringList{"1"};
    Run(true);
    const std::vector<std::string> statpt = Group(w.session.GamessInputPreview, " $STATPT");
    // Atom n stands for its Cartesian coordinates 3n - 2 to 3n, so atom 2 gives 4,5,6 and atom 3
    // gives 7,8,9.
    EXPECT_EQ(statpt, (std::vector<std::string>{" $STATPT OPTTOL=1.0E-4 NSTEP=100 METHOD=QA HESS=GUESS",
                                                "         IFREEZ(1)=4,5,6,", "                   7,8,9", " $END"}));
    EXPECT_EQ(w.session.IfreezList, (TStringList{"2", "3"}));
}

TEST_F(GamessInputRun, RunTypeOfAnEditedText) {
    struct Case {
        TStringList Lines;
        const char* Runtyp;
    };
    // Case does not matter, a later $CONTRL overrides an earlier one, and a RUNTYP inside $DATA
    // does not count. Without a run type the answer is ENERGY, the default of GAMESS.
    const std::vector<Case> cases = {
        {{" $CONTRL RUNTYP=OPTIMIZE $END"}, "OPTIMIZE"},
        {{" $contrl runtyp=irc $end"}, "IRC"},
        {{" $CONTRL RUNTYP=OPTIMIZE $END", " $CONTRL RUNTYP=HESSIAN $END"}, "HESSIAN"},
        {{" $CONTRL SCFTYP=RHF $END"}, "ENERGY"},
        {{" $DATA", "RUNTYP=OPTIMIZE"}, "ENERGY"},
        {{}, "ENERGY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Runtyp);
        EXPECT_EQ(RunTypeOfText(c.Lines), c.Runtyp);
    }
}

TEST_F(GamessInputRun, TheDistanceCheckReportsCloseAtomsAndTheInputIsStillWritten) {
    Model({{"O", 0, 0, 0}, {"H", 0, 0, 0.1}});
    OpenFor(true);
    // Cleared once the window is open, so the warning looked for below must come from the run
    // itself.
    w.log.Clear();
    Run();
    EXPECT_TRUE(w.log.Contains("### Small Interatomic Distance Encountered! ###"));
    EXPECT_TRUE(w.session.SmallDistanceFound);
}

}  // namespace
}  // namespace vexel::test
