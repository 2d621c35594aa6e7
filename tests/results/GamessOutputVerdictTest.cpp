// The verdict on a finished job: how its output ended, what it located, and the program's
// typical errors; over small outputs made for each case and over real outputs.
#include "results/GamessOutputVerdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// Replaces the stored output lines, runs the verdict and hands back the log. The log itself is not
// cleared here, so a world that was used before would return its earlier entries as well; the
// table below gives each case a fresh world for that reason.
std::vector<std::string> Verdict(ResultsWorld& w, const std::vector<std::string>& output, const GamessRunKind& run) {
    w.results.gamess.GamessOutLines = TStringList{};
    for (const std::string& l : output) w.results.gamess.GamessOutLines.Add(l);
    ResultsContext rc = w.Rc();
    WriteGamessVerdict(rc, run);
    return w.log.Entries();
}

// A banner line that makes the output a Firefly one.
const char* const kFirefly = " Firefly version 8.0";

// Each case pairs an output with the full log it must give. In the first one an abnormal end
// stands above a normal one, and the lower line decides. The same rule does not wipe out a located
// geometry: in the third case the failure to locate comes later, yet the located message is still
// expected.
TEST(GamessVerdict, EndsAndLocatedPointsByTheLastMatchingLine) {
    struct Case {
        const char* Name;
        std::vector<std::string> Output;
        GamessRunKind Run;
        std::vector<std::string> Log;
        // Normal is the value expected in GamessTerminatedNormally, and Precise the one expected
        // in HasGamessPreciseCoords. They are independent: the converged CONOPT case expects false
        // and true.
        bool Normal, Precise;
    };
    GamessRunKind opt;
    opt.RunIsOptimize = true;
    // A copy of the optimisation kind, so RunIsOptimize stays set and exetyp is the only
    // difference. Both cases that use it expect the closing CHECK line in the log.
    GamessRunKind check = opt;
    check.exetyp = "CHECK";
    GamessRunKind energy;
    energy.RunIsEnergy = true;
    GamessRunKind irc;
    irc.RunIsIRC = true;
    // Several cases fix how far the verdict reads on from a match. After the nuclear energy line "
    // a" and " b" are logged but " c" is not, so two lines follow it. The converged CONOPT case
    // has its coordinate heading four lines below the convergence line, while the case near the
    // end has a single line left there, so the search has to stop at the last line.
    const std::vector<Case> cases = {
        {"normal end after an abnormal one",
         {kFirefly, " EXECUTION OF FIREFLY TERMINATED ABNORMALLY", " EXECUTION OF FIREFLY TERMINATED NORMALLY"},
         energy,
         {"Execution of GAMESS terminated normally", "*** Firefly Output ***"},
         true,
         false},
        {"energy with its DFT line and the line after",
         {kFirefly, " FINAL R-B3LYP ENERGY IS     -382.3", " DFT EXCHANGE", " ITERS", "TERMINATED NORMALLY"},
         energy,
         {"Execution of GAMESS terminated normally", "*** Firefly Output ***", " FINAL R-B3LYP ENERGY IS     -382.3",
          " DFT EXCHANGE", " ITERS"},
         true,
         false},
        {"failure to locate after a located geometry",
         {kFirefly, " ***** EQUILIBRIUM GEOMETRY LOCATED *****", " SUBJECT TO 2 CONSTRAINTS",
          " THE NUCLEAR ENERGY IS 445.9", " a", " b", " c", " FAILURE TO LOCATE STATIONARY POINT",
          " EXECUTION OF FIREFLY TERMINATED -ABNORMALLY-"},
         check,
         {"Execution of GAMESS terminated abnormally", "But Equilibeium Geometry Located", "*** Firefly Output ***",
          "*** Equilibrium Geometry Located ***", " SUBJECT TO 2 CONSTRAINTS", " THE NUCLEAR ENERGY IS 445.9", " a",
          " b", "*** CHECK Run is OK ***"},
         true,
         true},
        {"SCF not converged, too many iterations",
         {kFirefly, " TOO MANY ITERATIONS", " SCF HAS NOT CONVERGED", " TOO MANY ITERATIONS"},
         opt,
         {"#####", "##### SCF has not converged ", "#####", "*** Firefly Output ***",
          "*** SCF is unconverged. Too many iterations. ***", "*** SCF is unconverged. Too many iterations. ***"},
         false,
         false},
        {"an error line, not the DIIS error",
         {kFirefly, " Error: no memory", " DIIS ERROR 0.1", " TERMINATED -ABNORMALLY-"},
         opt,
         {"Execution of GAMESS terminated abnormally", "*** Firefly Output ***", std::string(37, '*'),
          " Error: no memory", std::string(37, '*')},
         false,
         false},
        {"charge and multiplicity at the very end",
         {kFirefly, " CHECK YOUR INPUT CHARGE AND MULTIPLICITY"},
         opt,
         {"*** Firefly Output ***", "*** Check your input charge and multiplicity ***"},
         false,
         false},
        {"CONOPT near the end looks past nothing",
         {kFirefly, " CONVERGENCE ON GRADIENT AND STEPLENGTH", " x"},
         opt,
         {"GAMESS CONOPT saddle point search terminated abnormally.", "*** Firefly Output ***"},
         false,
         false},
        {"CONOPT converged",
         {kFirefly, " CONVERGENCE ON GRADIENT AND STEPLENGTH", "", "", "", " COORDINATES OF ALL ATOMS ARE"},
         check,
         {"GAMESS CONOPT saddle point search terminated normally.", "*** Firefly Output ***",
          "*** CHECK Run is OK ***"},
         false,
         true},
        {"IRC passed through a minimum",
         {kFirefly, " YOU MAY JUST HAVE PASSED THROUGH A MINIMUM", " non-local drive is not there"},
         irc,
         {"*** Firefly Output ***", "*** IRC point has passed through a minimum ***", std::string(54, '*'),
          " non-local drive is not there", std::string(54, '*')},
         false,
         false},
        {"short output without a banner is GAMESS (US)", {" TERMINATED NORMALLY"}, irc,
         {"Execution of GAMESS terminated normally", "*** GAMESS (US) Output ***"}, true, false},
    };
    // A new world for each case keeps log entries, flags and the paint count from reaching the
    // next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        // Whole vectors are compared, so an extra, missing or reordered log line fails the case,
        // and so does a changed blank inside a message.
        EXPECT_EQ(Verdict(w, c.Output, c.Run), c.Log);
        EXPECT_EQ(w.results.gamess.GamessTerminatedNormally, c.Normal);
        EXPECT_EQ(w.session.HasGamessPreciseCoords, c.Precise);
        // Saving is enabled and one repaint is made whatever the verdict is, including the cases
        // that end abnormally.
        EXPECT_TRUE(w.menu.Save.Enabled);
        EXPECT_EQ(w.paints, 1);
    }
}

TEST(GamessVerdict, RealOptimisationOfEachProgram) {
    for (const char* file : {"gamess-us-2017/dvb_gopt_a.out", "firefly-8.0/dvb_gopt_a.out"}) {
        SCOPED_TRACE(file);
        VEXEL_REQUIRE_REAL_OUTPUT(path, file);
        ResultsWorld w;
        ResultsContext rc = w.Rc();
        GamessRunKind run;
        run.RunIsOptimize = true;
        // This entry point takes a path and reads the file itself, whereas the table above fills
        // the lines by hand. The check after it shows that the path also becomes the model's
        // current file name.
        ParseGamessOutput(rc, path, run);
        EXPECT_EQ(w.mol.CurrentFileName, path);
        EXPECT_EQ(w.mol.MaxAtmNum, 10);  // the symmetry-unique atoms
        EXPECT_TRUE(w.results.gamess.GamessTerminatedNormally);
        EXPECT_TRUE(w.log.Contains("*** Equilibrium Geometry Located ***"));
        // exetyp keeps its default in this run, so the CHECK line must stay out even though a
        // geometry was located.
        EXPECT_FALSE(w.log.Contains("*** CHECK Run is OK ***"));
        const auto& e = w.log.Entries();
        const auto located = std::find(e.begin(), e.end(), "*** Equilibrium Geometry Located ***");
        ASSERT_NE(located, e.end());
        // The nuclear energy and the two lines after it follow.
        bool nuclear = false;
        // The search starts at the located message, so a nuclear energy line logged before it
        // would not satisfy the check.
        for (auto it = located; it != e.end(); ++it)
            nuclear = nuclear || it->find("NUCLEAR ENERGY") != std::string::npos;
        EXPECT_TRUE(nuclear);
    }
}

TEST(GamessVerdict, MissingOutputLeavesTheModelAndSaysItEnded) {
    ResultsWorld w;
    // The count is only a marker: no atoms are loaded, and a 2 that survives the call shows that
    // the model was not reset.
    w.mol.MaxAtmNum = 2;
    ResultsContext rc = w.Rc();
    ParseGamessOutput(rc, test::TempDir() + "/none.out", GamessRunKind{});
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_FALSE(w.results.gamess.GamessTerminatedNormally);
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : GAMESS Output"));
}

}  // namespace
}  // namespace vexel
