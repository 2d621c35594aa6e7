/*
 * Checks how a relaxed scan output is split into its optimised points and what reaches the model,
 * the session and the disk. The builders below compose an output from single points, and Scan
 * stores its path as the current file name before calling the loader, which gets nothing but the
 * context. With several points each is expected as a numbered PES file and the first is shown; a
 * single one goes to the model without a file. Other tests cover the menu route, outputs that are
 * refused and outputs that end early, where the log tells what happened.
 */
#include "results/GamessScanReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/OpenDialogFilter.h"
#include "platform/Prompts.h"

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Version.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::AngsAtom;
using test::LoadGamessOutput;
using test::ResultsWorld;

// A Firefly scan point: the located line, the title, the all-atom block.
std::vector<std::string> FireflyPoint(double energy, double stretch) {
    // The energy and the located line must stay the first two entries, because the test of an
    // unfinished output erases exactly those. The stretch moves only the first hydrogen along X,
    // so its X tells the points apart: 0.96 for a stretch of 0 and 1.06 for 0.1. An energy of
    // -76.3 is printed as -76.3000000000 with five blanks before it, and the energy list is
    // expected to hold it without them.
    return {Format(" FINAL ENERGY IS %19.10f AFTER   4 ITERATIONS", energy),
            "      ***** EQUILIBRIUM GEOMETRY LOCATED *****",
            "",
            " water scan",
            "",
            " COORDINATES OF ALL ATOMS ARE (ANGS)",
            "   ATOM   CHARGE       X              Y              Z",
            " ------------------------------------------------------------",
            AngsAtom("O", 8, 0, 0, 0),
            AngsAtom("H", 1, 0.96 + stretch, 0, 0),
            AngsAtom("H", 1, -0.24, 0.93, 0),
            ""};
}

std::string FireflyOutput(const std::vector<std::vector<std::string>>& parts) {
    std::string text = " Firefly version 8.0.1\n EXECUTION OF FIREFLY BEGUN 20:18:41\n";
    for (int i = 0; i < 40; ++i) text += "\n";
    for (const auto& part : parts)
        for (const std::string& l : part) text += l + "\r\n";
    for (int i = 0; i < 3; ++i) text += "\r\n";
    return text;
}

// The path has to be in the model before the call, since the loader takes no file name of its own.
void Scan(ResultsWorld& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadGAMESS_PESScan(rc);
}

// The point files are looked up by bare name, so one left in the working folder by another test
// would upset the checks that a file does not exist.
class ScanReading : public test::InOwnFolder {};

TEST_F(ScanReading, ThreePointsGiveThreePointFilesAndShowTheFirst) {
    ResultsWorld w;
    int parsed = 0;
    // Stands in for the session's callback and counts its calls; three points must still lead to a
    // single call. The counter is captured by reference and has to outlive the load.
    w.session.ParsePES_PDB = [&] { ++parsed; };
    Scan(w, test::WriteTempFile("scan.out", FireflyOutput({FireflyPoint(-76.1, 0), FireflyPoint(-76.2, 0.1),
                                                           FireflyPoint(-76.3, 0.2)})));
    EXPECT_EQ(w.session.PesScanLines.Count(), 3);
    EXPECT_EQ(w.session.PesPointCount, 3);
    EXPECT_EQ(parsed, 1);
    ASSERT_EQ(w.results.gamess.PesEnergyList.Count(), 3);
    EXPECT_EQ(w.results.gamess.PesEnergyList[2], "-76.3000000000");
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(FileExists("PES_" + std::to_string(n) + ".pdb")) << n;
    EXPECT_FALSE(FileExists("PES_4.pdb"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    // Atoms are counted from 0, so index 1 is the first hydrogen. The second and third points
    // would give 1.06 and 1.16 here.
    EXPECT_NEAR(w.mol.AtomX[1], 0.96, 1e-9);  // point 1
    EXPECT_TRUE(w.session.HasGamessPreciseCoords);
}

// The menu item asks in the shared open dialog, on its "Gamess output" entry, starting in the
// GAMESS folder whether or not that exists; the read names the file in the verbose mode, says
// what it extracts, and leaves the GAMESS folder where it was.
TEST_F(ScanReading, TheMenuItemAsksInTheSharedDialogAndLeavesTheGamessFolder) {
    const std::string path = test::WriteTempFile(
        "scan.out", FireflyOutput({FireflyPoint(-76.1, 0), FireflyPoint(-76.2, 0.1)}));
    // Both modes read the same file, each in a new world, so the log positions compared below
    // belong to one run.
    for (const bool verbose : {true, false}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        ResultsWorld w;
        w.menu.Verbose1.Checked = verbose;
        // Two fields share this name. The one in the settings holds the folder the dialog must
        // start in, and the one in the results is empty; neither may change through the read.
        w.settings.CurrDirGamess = "/no/such/folder/";
        w.results.gamess.CurrDirGamess = "";
        // The answer is set before the click because the dialog is asked for inside that call.
        w.prompts.AnswerOpen(path);
        ResultsContext rc = w.Rc();
        LoadNewPCGAMESSOutputoutforPESScan1Click(rc);
        test::ExpectAskedForGamessOutput(w.prompts, "Extract Opt. Geom. from Firefly (PC GAMESS) Relaxed PES Scan Output",
                                         "/no/such/folder/");
        const std::vector<std::string>& log = w.log.Entries();
        // Gives the index of a log line, or the size of the log when the line is absent. Comparing
        // with the size therefore tests for absence, and an index below the banner's proves both
        // that the line is there and that it comes first.
        const auto at = [&log](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
        const auto banner = at("---Extracting Opt. Geom. from Relaxed PES Scan Output ---");
        ASSERT_LT(banner, static_cast<long>(log.size())) << w.log.Text();
        const auto named = at("GAMESS Output: " + path);
        if (verbose) {
            EXPECT_LT(named, banner);
        } else {
            EXPECT_EQ(named, static_cast<long>(log.size()));
        }
        EXPECT_EQ(w.session.PesPointCount, 2);
        EXPECT_EQ(w.results.gamess.CurrDirGamess, "");
        EXPECT_EQ(w.settings.CurrDirGamess, "/no/such/folder/");
    }
}

TEST_F(ScanReading, OnePointWritesNoPointFile) {
    ResultsWorld w;
    Scan(w, test::WriteTempFile("one.out", FireflyOutput({FireflyPoint(-76.1, 0)})));
    EXPECT_EQ(w.session.PesScanLines.Count(), 1);
    EXPECT_FALSE(FileExists("PES_1.pdb"));
    // The geometry still reaches the model; only the numbered file is left out when there is a
    // single point.
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
}

TEST_F(ScanReading, RealFireflyOptimisationAsOneScanPoint) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "firefly-8.0/dvb_gopt_a.out");
    ResultsWorld w;
    Scan(w, path);
    EXPECT_TRUE(w.log.Contains("*** Coordinates of Symmetry Unique were found. ***"));
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
    ResultsWorld all;
    // Switching this setting off is the only difference between the two reads: the same output
    // then gives all 20 atoms instead of the 10 symmetry-unique ones.
    all.settings.onlySymUnique = false;
    Scan(all, path);
    EXPECT_EQ(all.mol.MaxAtmNum, 20);
}

TEST_F(ScanReading, GamessUsAndForeignOutputsAreRefused) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_gopt_a.out");
    ResultsWorld w;
    Scan(w, path);
    EXPECT_TRUE(w.log.Contains("Warning: Load Firefly (PC GAMESS) output!"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    ResultsWorld f;
    Scan(f, test::WriteTempFile("x.out", "nothing\n"));
    EXPECT_TRUE(f.log.Contains("Warning: Loaded file is not a GAMESS Output!"));
    // Text without any banner still gets the GAMESS (US) heading, besides the warning that it is
    // no GAMESS output.
    EXPECT_TRUE(f.log.Contains("*** GAMESS (US) Output***"));
}

// A refused file reports as the output loader does: the final energy with its DFT line and the
// line after, the error the run stopped on; without a located geometry it says so and the
// caption goes back to the model that stays.
TEST_F(ScanReading, RefusedOutputsSayWhatTheyHoldAndWhetherAGeometryWasLocated) {
    // No located line appears in this text. The energy line is followed at once by its DFT line
    // and one more, so the three can be checked as a group.
    const std::string unlocated = test::WriteTempFile(
        "us_failed.out", " EXECUTION OF GAMESS BEGUN 10:00:00\n"
                         " FINAL R-B3LYP ENERGY IS      -76.4197374564 AFTER  11 ITERATIONS\n"
                         " DFT EXCHANGE + CORRELATION ENERGY =       -9.1372306150\n"
                         " TOTAL ELECTRON NUMBER             =        9.9999972384\n"
                         "\n"
                         " FAILURE TO LOCATE STATIONARY POINT, TOO MANY STEPS TAKEN\n");
    struct Case {
        std::string name, path;
        std::vector<std::string> said, unsaid;
        // True when the caption must return to the model that stays, false when it keeps naming
        // the refused file.
        bool captionBack;
    };
    std::vector<Case> cases = {
        {"GAMESS (US), nothing located", unlocated,
         {" FINAL R-B3LYP ENERGY IS      -76.4197374564 AFTER  11 ITERATIONS",
          " DFT EXCHANGE + CORRELATION ENERGY =       -9.1372306150",
          " TOTAL ELECTRON NUMBER             =        9.9999972384",
          "*** Failure to Locate Stationary Point    ***", "Warning: There is no optimized geometry!",
          "Warning: Load Firefly (PC GAMESS) output!"},
         {"Warning: Loaded file is not a GAMESS Output!"},
         true},
        {"no GAMESS output", test::WriteTempFile("plain.out", "nothing\n"),
         {"Warning: Loaded file is not a GAMESS Output!", "Warning: There is no optimized geometry!"},
         {"Warning: Load Firefly (PC GAMESS) output!"},
         true},
    };
    // This case needs a real output and joins the table only if one is found; the two cases above
    // run without it.
    if (const std::string located = test::RealOutput("gamess-us-2017/dvb_gopt_a.out"); !located.empty())
        cases.push_back({"GAMESS (US), located", located,
                         {"Warning: Load Firefly (PC GAMESS) output!"},
                         {"Warning: There is no optimized geometry!", "Warning: Loaded file is not a GAMESS Output!"},
                         false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsWorld w;
        // A name and an atom count are enough to stand for an earlier model. Both are compared
        // after the refusal.
        w.mol.CaptionFileName = "/data/before.pdb";
        w.mol.MaxAtmNum = 4;
        Scan(w, c.path);
        for (const std::string& line : c.said) EXPECT_TRUE(w.log.Contains(line)) << line << "\n" << w.log.Text();
        for (const std::string& line : c.unsaid) EXPECT_FALSE(w.log.Contains(line)) << line;
        // The restored caption carries the dots even for this name of 16 characters. The refused
        // file's own path gets them only above 45 characters, and then keeps its last 45: a path
        // of 60 loses its first 15.
        EXPECT_EQ(w.caption, c.captionBack ? std::string(ProgramVersion) + "     .../data/before.pdb"
                                           : std::string(ProgramVersion) + "     " +
                                                 (c.path.size() > 45 ? "..." + c.path.substr(c.path.size() - 45)
                                                                     : c.path));
        EXPECT_EQ(w.mol.MaxAtmNum, 4);
    }
}

TEST_F(ScanReading, UnfinishedOutputIsReadFromItsLastBlock) {
    std::vector<std::string> a = FireflyPoint(-76.1, 0), b = FireflyPoint(-76.2, 0.3);
    // Erasing two entries takes away the energy line along with the located line, so the
    // coordinate block is all that is left of each point.
    a.erase(a.begin(), a.begin() + 2);  // no located line
    b.erase(b.begin(), b.begin() + 2);
    ResultsWorld w;
    Scan(w, test::WriteTempFile("unfinished.out", FireflyOutput({a, b})));
    EXPECT_TRUE(w.log.Contains(" Optimization is NOT finished."));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    // 0.96 plus the stretch of 0.3 in the second block; the first block would give 0.96. Such a
    // geometry is shown but is not marked as a precise one.
    EXPECT_NEAR(w.mol.AtomX[1], 1.26, 1e-9);
    EXPECT_FALSE(w.session.HasGamessPreciseCoords);
}

TEST_F(ScanReading, LastPointWithoutCoordinatesWritesNothing) {
    ResultsWorld w;
    std::string text = FireflyOutput({FireflyPoint(-76.1, 0)});
    // Energy and located line are appended behind the closing blank lines, so the file ends with a
    // located point that has no block. The complete point before it is not kept either: the scan
    // list is expected to be empty.
    text += " FINAL ENERGY IS       -76.2 AFTER 3\r\n      ***** EQUILIBRIUM GEOMETRY LOCATED *****\r\n";
    Scan(w, test::WriteTempFile("short.out", text));
    EXPECT_TRUE(w.log.Contains("... but there is no coordinate."));
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom!"));
    EXPECT_EQ(w.session.PesScanLines.Count(), 0);
    EXPECT_FALSE(FileExists("PES_1.pdb"));
}

}  // namespace
}  // namespace vexel
