/*
 * Takes $HESS and $VEC groups out of GAMESS punch files through the two menu handlers, with the
 * open dialog answered by script. An accepted group lands in the session with its ready flag, and
 * a $VEC group also sets jobs.VecNorb, from which the next input takes NORB. Refused files are
 * checked by the flag, the log and what stays unchanged. Two tests read real punch files; the
 * others write small ones.
 */
#include "jobs/HessVecGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Format.h"
#include "tests/jobs/GamessInputWorld.h"

namespace vexel::test {
namespace {

class PunchGroups : public GamessInputWorld {
protected:
    // The answer has to be queued before the handler runs, as the handler asks for the file
    // itself. An empty path stands for Cancel.
    void GetHess(const std::string& path) {
        w.prompts.AnswerOpen(path);
        ModelContext ctx = w.Context();
        GetHESSgroupfromGAMESSPunchpun1Click(ctx);
    }
    void GetVec(const std::string& path) {
        w.prompts.AnswerOpen(path);
        ModelContext ctx = w.Context();
        // This handler also gets jobs, because the orbital count is kept there and not in the
        // session.
        GetVECgroupMolecularOrbitalfromGAMESSPunchpun1Click(ctx, jobs);
    }
    // A punched $VEC group of n orbitals, one line per orbital.
    static std::string VecGroup(int n) {
        std::string text = " $VEC   \n";
        // The orbital number has two columns and starts again after 99: orbital 100 is punched as
        // 0 and 101 as 1. The group has n + 2 lines.
        for (int i = 1; i <= n; ++i) text += Format("%2d%3d %15.8E\n", i % 100, 1, 0.5);
        return text + " $END   \n";
    }
};

TEST_F(PunchGroups, VecGroupOfARealOptimisationIsTheLastOneAndGoesIntoTheNextInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_gopt_a.dat");
    ExampleWater();
    GetVec(punch);
    ASSERT_TRUE(w.session.VecGroupReady);
    EXPECT_EQ(jobs.VecNorb, "60");
    EXPECT_TRUE(w.log.Contains("*** $VEC group was successfully retrieved. ***"));
    EXPECT_TRUE(w.log.Contains("Number of orbitals : 60"));
    EXPECT_EQ(w.session.VecGroup.Count(), 4331 - 3610 + 1);
    TStringList lines;
    lines.LoadFromFile(punch);
    EXPECT_EQ(w.session.VecGroup[0], lines[3609]);
    EXPECT_EQ(w.session.VecGroup[w.session.VecGroup.Count() - 1], lines[4330]);
    EXPECT_EQ(w.mol.CurrentFileName, punch);
    EXPECT_TRUE(w.session.DialogDirChanged);

    // The next input reads its orbitals from the group.
    w.mol.CurrentFileName = "C:\\mols\\water.pdb";
    ControlModel& m = OpenFor(false);
    m.SelectItem("ComboBox14", "MOREAD");
    const std::string input = Run();
    EXPECT_NE(input.find(" $GUESS GUESS=MOREAD NORB=60 NORDER=0 PURIFY=.FALSE. $END\n"), std::string::npos);
    EXPECT_NE(input.find(w.session.VecGroup.Text(LineBreak::LF)), std::string::npos);
    // The group ends the input, followed by one line of 14 blanks: with its line end that makes
    // the 15 characters subtracted here.
    EXPECT_EQ(input.substr(input.size() - w.session.VecGroup.Text(LineBreak::LF).size() - 15),
              w.session.VecGroup.Text(LineBreak::LF) + std::string(14, ' ') + "\n");
}

TEST_F(PunchGroups, HessGroupOfARealHessianRun) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_ir.dat");
    GetHess(punch);
    ASSERT_TRUE(w.session.HessGroupReady);
    EXPECT_EQ(w.session.HessGroup.Count(), 723);
    // The markers are punched with blanks around them, so they are compared trimmed.
    EXPECT_EQ(Trim(w.session.HessGroup[0]), "$HESS");
    EXPECT_EQ(Trim(w.session.HessGroup[722]), "$END");
    EXPECT_TRUE(w.log.Contains("*** $HESS group was successfully retrieved. ***"));
}

TEST_F(PunchGroups, OrbitalCountWrapsEveryHundred) {
    struct Case {
        int Orbitals;
        const char* Norb;
    };
    // The counts lie on both sides of a wrap. The last number alone is not enough: 1 and 101 both
    // end with 1, and 100 and 300 both with 0.
    for (const Case& c : std::vector<Case>{{1, "1"}, {60, "60"}, {99, "99"}, {100, "100"}, {101, "101"},
                                            {250, "250"}, {300, "300"}}) {
        SCOPED_TRACE(c.Orbitals);
        TStringList group;
        group.SetText(VecGroup(c.Orbitals));
        // The starting text shows whether the function has set its result; for the group without
        // orbitals it must stay.
        std::string norb = "kept";
        ASSERT_TRUE(CountVecOrbitals(group, norb));
        EXPECT_EQ(norb, c.Norb);
    }
    TStringList empty{" $VEC", " $END"};
    std::string norb = "kept";
    EXPECT_FALSE(CountVecOrbitals(empty, norb));
    EXPECT_EQ(norb, "kept");
}

TEST_F(PunchGroups, TheLastGroupWithItsEndIsTaken) {
    const std::string path = WriteTempFile("two.dat", "junk\n" + VecGroup(3) + "between\n" + VecGroup(120) + "after\n");
    GetVec(path);
    EXPECT_TRUE(w.session.VecGroupReady);
    EXPECT_EQ(jobs.VecNorb, "120");
    // The 120 orbital lines and the two markers; the first group would give 5.
    EXPECT_EQ(w.session.VecGroup.Count(), 122);
}

TEST_F(PunchGroups, AGroupWithoutItsEndIsRefusedAndTheOldOneIsNotReady) {
    GetHess(WriteTempFile("good.dat", " $HESS\n 1 1 1.0\n $END\n"));
    ASSERT_TRUE(w.session.HessGroupReady);
    // A copy, to compare with the session after the refused read.
    const TStringList old = w.session.HessGroup;
    GetHess(WriteTempFile("cut.dat", " $HESS\n 1 1 1.0\n 1 2 0.5\n"));
    EXPECT_FALSE(w.session.HessGroupReady);
    // The old lines stay in the session, so the ready flag, not the line count, tells whether a
    // group can be used.
    EXPECT_EQ(w.session.HessGroup, old);
    EXPECT_TRUE(w.log.Contains("Warning: The $HESS group of this punch file has no $END line; it was not taken."));

    // The nine characters cut off are the whole last line: a blank, "$END", three blanks and the
    // line end.
    GetVec(WriteTempFile("cutvec.dat", VecGroup(5).substr(0, VecGroup(5).size() - 9)));
    EXPECT_FALSE(w.session.VecGroupReady);
    EXPECT_TRUE(w.log.Contains("Warning: The $VEC group of this punch file has no $END line; it was not taken."));
    // A group whose last line has no orbital number would give a wrong NORB.
    jobs.VecNorb = "7";
    GetVec(WriteTempFile("nonum.dat", " $VEC\n $END\n"));
    EXPECT_FALSE(w.session.VecGroupReady);
    // This group has its end but no orbital line, so the count fails and the earlier number stays.
    EXPECT_EQ(jobs.VecNorb, "7");
    EXPECT_FALSE(w.log.Contains("*** $VEC group was successfully retrieved. ***"));
}

TEST_F(PunchGroups, MissingGroupsFilesAndCancel) {
    GetHess(WriteTempFile("none.dat", " $DATA\n $END\n"));
    EXPECT_TRUE(w.log.Contains("Warning: NO $HESS group found."));
    // The same file serves again, as it has neither group.
    GetVec(TempDir() + "/none.dat");
    EXPECT_TRUE(w.log.Contains("Warning: NO $VEC group found."));

    w.log.Clear();
    GetHess(TempDir() + "/absent.dat");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : GAMESS Punch for $HESS group"));
    GetVec(TempDir() + "/absent.dat");
    // Still the one entry of the $HESS handler: the $VEC handler adds no line for an absent file.
    EXPECT_EQ(w.log.Entries().size(), 1u);

    // Cancel: no name, nothing logged, the closing steps still run.
    w.log.Clear();
    // Cleared so that the check below shows the cancelled call setting it.
    w.session.DialogDirChanged = false;
    w.mol.CurrentFileName = "model.pdb";
    GetVec("");
    EXPECT_EQ(w.mol.CurrentFileName, "");
    EXPECT_TRUE(w.log.Entries().empty());
    EXPECT_TRUE(w.session.DialogDirChanged);
    const ScriptedPrompts::Asked& asked = w.prompts.History().back();
    EXPECT_EQ(asked.Text, "Get $VEC group from GAMESS Punch");
    EXPECT_EQ(asked.Options.Filter, "Firefly and WinGamess Punch(*.pun, *.dat)|*.pun;*.dat|All (*.*)|*.*");
    EXPECT_EQ(asked.Options.InitialDir, w.settings.CurrDirGamess);
}

TEST_F(PunchGroups, VerboseNamesThePunchFile) {
    // Has to be checked before the read, as the line is logged during it.
    w.menu.Verbose1.Checked = true;
    const std::string path = WriteTempFile("v.dat", VecGroup(2));
    GetVec(path);
    EXPECT_TRUE(w.log.Contains("GAMESS Punch: " + path));
}

}  // namespace
}  // namespace vexel::test
