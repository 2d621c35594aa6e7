// The result of optimising one capped FMO fragment: the end of the job on the Worksheet and the
// optimised atoms put back into the model.
#include "fmo/FragmentOptimizationResult.h"
#include "platform/Format.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// One row of the coordinate table: a label padded to 16 columns, then x, y and z in 15 columns
// each with ten decimals.
std::string AtomLine(const char* label, double x, double y, double z) {
    return Format("%-16s%15.10f%15.10f%15.10f", label, x, y, z);
}

class FragmentOptimization : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        Molecule& m = w.mol;
        m.MaxAtmNum = 3;
        m.AtomSymbol = {"C", "C", "O"};
        m.AtomX = {0, 1.5, 3};
        m.AtomY = {0, 0, 0};
        m.AtomZ = {0, 0, 0};
        // Line i gives the model atom behind input atom i: input 1 is model atom 2, input 2 is
        // atom 3 and input 3 is atom 1. As input 3 is a cap, model atom 1 must keep its place in
        // every test.
        job.FragmentXRef.SetText("2\n3\n1\n");
        job.LSFragmentAtoms.SetText("3\n");  // the third input atom is a cap
        job.RunIsOptimize = job.RunIsCheck = true;
    }
    void Run(const std::string& text) {
        const std::string path = WriteTempFile("Vexel.out", text);
        ModelContext ctx = w.Context();
        ParseGamessOutput4FMOFrag(ctx, job, path);
    }
    // Compares whole log lines, leading blanks included, so a part of a line does not count as a
    // match.
    bool Logged(const std::string& line) const {
        for (const auto& e : w.log.Entries())
            if (e == line) return true;
        return false;
    }
    // Builds the end of a successful output. Three lines stand between the message and the first
    // atom row, or four with the constraint line. The coordinates are all different, so a value
    // taken from a wrong row or column shows.
    std::string Located(bool subjectTo) {
        std::string t = " header\n\n ***** EQUILIBRIUM GEOMETRY LOCATED *****\n";
        if (subjectTo) t += " SUBJECT TO CONSTRAINTS\n";
        t += " COORDINATES OF ALL ATOMS ARE (ANGS)\n   ATOM   CHARGE       X              Y              Z\n ----\n";
        t += AtomLine(" C   6.0", 9.0, 8.0, 7.0) + "\n" + AtomLine(" O   8.0", 6.0, 5.0, 4.0) + "\n" +
             AtomLine(" H   1.0", 3.0, 2.0, 1.0) + "\n\n NUCLEAR ENERGY = 1\n a\n b\n";
        return t + " EXECUTION OF GAMESS TERMINATED NORMALLY\n";
    }
    ModelWorld w;
    FragmentJob job;
};

TEST_F(FragmentOptimization, TheLocatedGeometryMovesTheFragmentsOwnAtomsButNotCapsOrFrozenAtoms) {
    job.IfreezList.SetText("2\n");  // the second input atom (model atom 3) is frozen
    Run(Located(false));
    EXPECT_TRUE(Logged("Execution of GAMESS terminated normally"));
    EXPECT_TRUE(Logged("*** GAMESS (US) Output ***"));
    EXPECT_TRUE(Logged("*** Equilibrium Geometry Located ***"));
    EXPECT_TRUE(Logged("applying optimized geometry ..."));
    // Input atom 1 moves model atom 2 to x = 9. Model atom 3 would go to 6 but is frozen and stays
    // at 3, and the cap's row with x = 3 is not applied to model atom 1.
    EXPECT_EQ(w.mol.AtomX, (std::vector<double>{0, 9, 3}));
    EXPECT_EQ(w.mol.AtomZ, (std::vector<double>{0, 7, 0}));
    EXPECT_FALSE(job.AbortNextFragmentJob);
    EXPECT_GT(w.paints, 0);
}

TEST_F(FragmentOptimization, SubjectToMovesTheTableOneLineDown) {
    Run(Located(true));
    EXPECT_TRUE(Logged(" SUBJECT TO CONSTRAINTS"));
    // The table starts one line later, so the same atoms are read.
    EXPECT_EQ(w.mol.AtomX, (std::vector<double>{0, 9, 6}));
}

TEST_F(FragmentOptimization, AFailedSearchIsReportedLineByLine) {
    // The job itself ends normally, so the failure has to be found from the search messages and
    // not from the way the program ended.
    Run(" x\n TOO MANY ITERATIONS\n FAILURE TO LOCATE STATIONARY POINT\n TOO MANY ITERATIONS\n TOO MANY ITERATIONS\n"
        " EXECUTION OF GAMESS TERMINATED NORMALLY\n");
    const auto& e = w.log.Entries();
    // The log is grouped by kind, not by place in the output: the failure line stands second in
    // the file but is reported after the SCF lines.
    const std::vector<std::string> tail(e.end() - 5, e.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"*** SCF is unconverged. Too many iterations. ***",
                                              "*** SCF is unconverged. Too many iterations. ***",
                                              "*** Failure to Locate Stationary Point    ***",
                                              "*** The geometry search is NOT converged. ***",
                                              "Check FMO Fragment structure, charge, and try it again."}));
}

TEST_F(FragmentOptimization, AnAbnormalEndSkipsDiisErrorLines) {
    // Both lines speak of an error, but only the first is passed on to the log, word for word.
    Run(" Error in the basis\n DIIS ERROR is small\n EXECUTION OF GAMESS TERMINATED ABNORMALLY\n");
    EXPECT_TRUE(Logged("Execution of GAMESS terminated abnormally"));
    EXPECT_TRUE(Logged(" Error in the basis"));
    EXPECT_FALSE(Logged(" DIIS ERROR is small"));
}

TEST_F(FragmentOptimization, AMissingOutputOrShortTableStopsTheSeries) {
    ModelContext ctx = w.Context();
    ParseGamessOutput4FMOFrag(ctx, job, "/nonexistent/Vexel.out");
    EXPECT_TRUE(job.AbortNextFragmentJob);
    // The flag is cleared by hand, because the missing file has just set it and the second check
    // would otherwise pass without testing anything.
    job.AbortNextFragmentJob = false;
    // The table has a single atom row where FragmentXRef lists three atoms. Even with a located
    // geometry and a normal end, that must stop the series.
    Run(" ***** EQUILIBRIUM GEOMETRY LOCATED *****\n a\n b\n c\n" + AtomLine(" C", 1, 1, 1) +
        "\n EXECUTION OF GAMESS TERMINATED NORMALLY\n");
    EXPECT_TRUE(job.AbortNextFragmentJob);
}

}  // namespace
}  // namespace vexel::test
