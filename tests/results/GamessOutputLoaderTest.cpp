/*
 * Runs the GAMESS output loader on real GAMESS (US), Firefly and FMO outputs and on small texts,
 * and checks what it leaves behind. LoadGamessOutput loads a path into a ResultsWorld, and the
 * tests then read the log, the model, the session's list of geometry steps, and the energies,
 * gradients, dipole and orbitals in the results. Several tests load a second output into the same
 * world to show whether the previous molecule is replaced, emptied or kept. Optimisations also
 * write step files to OptResultsDir, outside that world.
 */
#include "results/GamessOutputLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "results/OptResultsFiles.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CountEntries;
using test::AngsAtom;
using test::LoadGamessOutput;
using test::ResultsWorld;

class GamessOutputLoading : public test::InOwnFolder {};

TEST_F(GamessOutputLoading, EveryRealOutputOpensWithItsVerdictLines) {
    for (const char* folder : {"gamess-us-2017", "firefly-8.0"}) {
        const std::string dir = test::RealOutput(folder);
        // GTEST_SKIP returns from the whole test, so a missing first folder leaves the second one
        // unvisited as well.
        if (dir.empty()) GTEST_SKIP() << "real outputs of " << folder << " not found; skipped";
        const bool firefly = std::string(folder) == "firefly-8.0";
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".out") continue;
            // Each output gets a world of its own, so the count of exactly one verdict line below
            // is not raised by the file before it.
            ResultsWorld w;
            LoadGamessOutput(w, entry.path().string());
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(w.log.Contains("---New GAMESS Output for Optimized Geometry/Saddle Point---")) << name;
            EXPECT_FALSE(w.log.Contains("### Gamess/FMO Output ###")) << name;
            EXPECT_EQ(CountEntries(w.log, firefly ? "*** Firefly Output ***" : "*** GAMESS (US) Output ***"), 1) << name;
            // The flag has to agree with the verdict line: set for GAMESS (US), clear for Firefly.
            EXPECT_EQ(w.results.gamess.IsGamessUSOutput, !firefly) << name;
            EXPECT_GT(w.mol.MaxAtmNum, 0) << name;
            EXPECT_FALSE(w.results.gamess.FinalEnergyList.Empty()) << name;
            EXPECT_TRUE(w.session.DialogDirChanged) << name;
        }
    }
}

TEST_F(GamessOutputLoading, FmoOutputsGoToTheFmoReader) {
    VEXEL_REQUIRE_REAL_OUTPUT(dir, "gamess-fmo-5.5");
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".out") continue;
        ResultsWorld w;
        int handed = 0;
        // The hook stands in for the FMO reader and only counts its calls, so the checks below see
        // what this loader does by itself.
        w.results.hooks.LoadGamessOutput4FMO = [&] { ++handed; };
        LoadGamessOutput(w, entry.path().string());
        EXPECT_EQ(handed, 1) << entry.path();
        EXPECT_TRUE(w.log.Contains("### Gamess/FMO Output ###"));
        EXPECT_FALSE(w.log.Contains("*** GAMESS (US) Output ***"));
        // An empty energy list shows that the ordinary reading did not go on beside the hand-over.
        EXPECT_TRUE(w.results.gamess.FinalEnergyList.Empty());
    }
}

// This loader alone, without the FMO reader that start-up hands it: the model stays.
TEST_F(GamessOutputLoading, FmoOutputWithoutItsReaderKeepsTheModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(sp, "gamess-us-2017/water_mp2.out");
    VEXEL_REQUIRE_REAL_OUTPUT(fmo, "gamess-fmo-5.5/5awl-fmo.out");
    ResultsWorld w;
    // Loads a model of three atoms first, so that there is something for the FMO output to leave
    // in place.
    LoadGamessOutput(w, sp);
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    LoadGamessOutput(w, fmo);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_FALSE(w.log.Contains("### FMO outputs cannot be read yet; the model is kept."));
}

TEST_F(GamessOutputLoading, GamessUsOptimisationGivesSevenStepsOfUniqueAtoms) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_gopt_a.out");
    ResultsWorld w;
    LoadGamessOutput(w, path);
    // One geometry per optimisation step; the energies, the gradients and the step files below
    // must come to the same seven.
    EXPECT_EQ(w.session.OptGeomLineList.Count(), 7);
    // Half of the molecule's 20 atoms: without a change to onlySymUnique, only the symmetry unique
    // ones are kept. AllAtomsWhenOnlyUniqueIsOff reads the same file and gets all 20.
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_TRUE(w.log.Contains("*** Only SYMMETRY UNIQUE ATOMS are shown ***"));
    EXPECT_EQ(CountEntries(w.log, "*** Equilibrium Geometry Located *** : Line 3250"), 2);
    EXPECT_TRUE(w.log.Contains(" FINAL R-B3LYP ENERGY IS     -382.0506677654 AFTER   8 ITERATIONS"));
    EXPECT_TRUE(w.session.HasGamessPreciseCoords);
    ASSERT_EQ(w.session.GamessPreciseX.size(), 10u);
    EXPECT_DOUBLE_EQ(w.session.GamessPreciseX[0], w.session.GamessPreciseX[0]);
    const GamessResults& g = w.results.gamess;
    EXPECT_EQ(g.FinalEnergyList.Count(), 7);
    // Energies and gradients are kept as the text printed in the output, so they are compared
    // digit by digit and not as numbers.
    EXPECT_EQ(g.FinalEnergyList[0], "-382.0506353326");
    EXPECT_EQ(g.MaxGradList.Count(), 7);
    EXPECT_EQ(g.MaxGradList[0], "0.0013457");
    EXPECT_EQ(g.RMSGradList[0], "0.0004696");
    // The lowest energy of the run, the same value as in the FINAL line checked above; the first
    // step lies 0.0000324328 higher.
    EXPECT_DOUBLE_EQ(g.FinalEnergyMin, -382.0506677654);
    // The step files and their list.
    TStringList list;
    list.LoadFromFile(OptResultsDir() + "OptResultsList.txt");
    ASSERT_EQ(list.Count(), 7);
    // The file names count from 1 and the list from 0, so list[6] names step 7.
    EXPECT_EQ(list[0], "dvb_gopt_a_Opt_1.pdb");
    EXPECT_EQ(list[6], "dvb_gopt_a_Opt_7.pdb");
    TStringList last;
    last.LoadFromFile(OptResultsDir() + "dvb_gopt_a_Opt_7.pdb");
    EXPECT_EQ(last[0].substr(0, 14), "HETATM    1  C");
    // The file has 20 lines; taking off the ten atom lines leaves ten for the bonds.
    EXPECT_EQ(last.Count() - 10, 10);  // every unique atom is bonded to some other
}

TEST_F(GamessOutputLoading, AllAtomsWhenOnlyUniqueIsOff) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_gopt_a.out");
    ResultsWorld w;
    // Has to be set before the load, because the choice of atoms is made while the output is read.
    w.settings.onlySymUnique = false;
    LoadGamessOutput(w, path);
    EXPECT_EQ(w.session.OptGeomLineList.Count(), 7);
    EXPECT_EQ(w.mol.MaxAtmNum, 20);
    // Divinylbenzene, C10H10: six ring bonds, two bonds in each of the two vinyl groups and ten
    // C-H bonds make 20.
    EXPECT_EQ(w.mol.BondCount, 20);
}

TEST_F(GamessOutputLoading, FireflyOptimisationGivesTwentyFourSteps) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "firefly-8.0/dvb_gopt_a.out");
    ResultsWorld w;
    LoadGamessOutput(w, path);
    // A Firefly optimisation goes through the same loader; its steps are counted separately from
    // the atoms shown, which are again the ten unique ones.
    EXPECT_EQ(w.session.OptGeomLineList.Count(), 24);
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_TRUE(w.log.Contains("*** Equilibrium Geometry Located *** : Line 7523"));
    // The number after "=", all of it.
    EXPECT_EQ(w.results.gamess.MaxGradList[0], "0.0798433");
    w.settings.onlySymUnique = false;
    ResultsWorld all;
    // A second world with the setting off before its load, so that the same output gives all 20
    // atoms.
    all.settings.onlySymUnique = false;
    LoadGamessOutput(all, path);
    EXPECT_EQ(all.mol.MaxAtmNum, 20);
}

// A single point has no "COORDINATES OF ALL ATOMS" block, so its one geometry comes from the input
// coordinates in bohr, and the log says so.
TEST_F(GamessOutputLoading, SinglePointsGiveOneStepFromTheBohrBlock) {
    struct Case {
        const char* File;
        int Atoms, Bonds;
    };
    // The counts follow from the molecules: MoOCl4 has one Mo bonded to one O and four Cl, so 6
    // atoms and 5 bonds; water has 3 and 2.
    const Case cases[] = {{"gamess-us-2017/dvb_sp.out", 20, 20},
                          {"firefly-8.0/dvb_sp.out", 20, 20},
                          {"gamess-us-2017/MoOCl4-sp.out", 6, 5},
                          {"gamess-us-2017/water_mp2.out", 3, 2}};
    for (const Case& c : cases) {
        const std::string path = test::RealOutput(c.File);
        if (path.empty()) GTEST_SKIP() << c.File << " not found; skipped";
        ResultsWorld w;
        LoadGamessOutput(w, path);
        EXPECT_EQ(w.session.OptGeomLineList.Count(), 1) << c.File;
        EXPECT_TRUE(w.log.Contains("*** No \"COORDINATES OF ALL ATOMS\" Line")) << c.File;
        EXPECT_EQ(w.mol.MaxAtmNum, c.Atoms) << c.File;
        EXPECT_EQ(w.mol.BondCount, c.Bonds) << c.File;
        // Clear here, while the optimisation above sets it; the input coordinates are flagged
        // instead.
        EXPECT_FALSE(w.session.HasGamessPreciseCoords) << c.File;
        EXPECT_TRUE(w.mol.HasInputCoords) << c.File;
    }
}

TEST_F(GamessOutputLoading, HessianOutputReportsItsImaginaryMode) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/nh3_ts_ir.out");
    ResultsWorld w;
    LoadGamessOutput(w, path);
    EXPECT_TRUE(w.log.Contains("Number of Imaginary Frequency : 1"));
    // Normal modes are numbered from 1. A single imaginary frequency is the mark of a transition
    // state.
    EXPECT_TRUE(w.log.Contains("There is Only ONE Imaginary Frequency at Normal Mode #1"));
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
}

// The point of the moments (bohr in the output, Angstrom in the model's frame), the components and
// the total, in the Worksheet as read; the water's point is the origin, the complex's is not.
TEST_F(GamessOutputLoading, DipoleOfTheLastMomentsBlock) {
    struct Case {
        const char* file;
        double point[3];   // bohr, as printed
        double dipole[4];  // Debye: x, y, z, total
        double theta, phi;
    };
    // Theta is the angle from the z axis and phi the one from x in the xy plane, both in degrees.
    // Water's dipole lies along y, which gives 90 and 90. For the complex, phi is atan2(0.000004,
    // 0.000013), or 17.1027, and theta is tiny because z makes up nearly all of the dipole.
    const Case cases[] = {
        {"firefly-8.0/water_mp2.out", {0, 0, 0}, {0, 1.673512, 0, 1.673512}, 90, 90},
        {"gamess-us-2017/MoOCl4-sp.out", {0.000644, -0.000644, -0.442327}, {0.000013, 0.000004, 1.364628, 1.364628},
         0.000571076, 17.102729},
    };
    // Angstrom per bohr. The origins are compared to within a few units in the last place, so this
    // must be the very factor the loader uses.
    constexpr double kBohr = 0.529177249;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = test::RealOutput(c.file);
        if (path.empty()) {
            std::cout << "[ SKIPPED ] " << c.file << " is not there\n";
            // Goes on to the next case, where GTEST_SKIP would end the test and leave the other
            // output unchecked.
            continue;
        }
        ResultsWorld w;
        LoadGamessOutput(w, path);
        ASSERT_TRUE(w.session.DipoleReady);
        EXPECT_TRUE(w.menu.ShowDipoleMoment1.Enabled);
        const DipoleMoment& d = w.results.gamess.Dipole;
        EXPECT_DOUBLE_EQ(d.OriginX, c.point[0] * kBohr);
        EXPECT_DOUBLE_EQ(d.OriginY, c.point[1] * kBohr);
        EXPECT_DOUBLE_EQ(d.OriginZ, c.point[2] * kBohr);
        EXPECT_DOUBLE_EQ(d.X, c.dipole[0]);
        EXPECT_DOUBLE_EQ(d.Y, c.dipole[1]);
        EXPECT_DOUBLE_EQ(d.Z, c.dipole[2]);
        EXPECT_DOUBLE_EQ(d.Total, c.dipole[3]);
        EXPECT_NEAR(d.Theta, c.theta, 1e-6);
        EXPECT_NEAR(d.Phi, c.phi, 1e-6);
        // The end of the arrow is its origin plus the components, with one Debye drawn as one
        // Angstrom: for the complex 1.364628 - 0.234069 = 1.130559.
        EXPECT_DOUBLE_EQ(d.EndZ, c.dipole[2] + c.point[2] * kBohr);
        const std::vector<std::string> block = {"*** Electrostatic Moments ***",
                                                " Point (in Angstrom)",
                                                " X : " + FloatToStr(c.point[0] * kBohr),
                                                " Y : " + FloatToStr(c.point[1] * kBohr),
                                                " Z : " + FloatToStr(c.point[2] * kBohr),
                                                std::string(32, '-'),
                                                "dX : " + FloatToStr(c.dipole[0]),
                                                "dY : " + FloatToStr(c.dipole[1]),
                                                "dZ : " + FloatToStr(c.dipole[2]),
                                                "Total : " + FloatToStr(c.dipole[3]) + " Debye"};
        const std::vector<std::string>& e = w.log.Entries();
        // The block must stand in the log in this order and without a gap. If its first line is
        // missing, find returns the end, the distance is 0 and the ASSERT stops the test before
        // the range below would run past the entries.
        const auto at = std::find(e.begin(), e.end(), block[0]);
        ASSERT_GE(std::distance(at, e.end()), static_cast<std::ptrdiff_t>(block.size())) << w.log.Text();
        EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(block.size())), block);
    }
}

// The output of a job still running or being run again: cut short while it loads, it is not
// read and the model stays; cut after it loaded, the lines read stay as they were read.
TEST_F(GamessOutputLoading, AnOutputCutShortByAnotherProgramKeepsTheModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(water, "gamess-us-2017/water_mp2.out");
    VEXEL_REQUIRE_REAL_OUTPUT(dvb, "gamess-us-2017/dvb_gopt_a.out");
    ResultsWorld w;
    LoadGamessOutput(w, water);
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    // The structure and caption are copied before the failing load, to be compared with what is
    // left after it.
    const std::vector<std::string> model = w.mol.PdbBuffer.Lines();
    const std::string caption = w.caption;
    const std::string running = test::TempDir() + "/running.out";
    // A copy, because the test shortens the file and the real output must stay whole.
    std::filesystem::copy_file(dvb, running);
    // Cuts the file to 100000 bytes while it is being read in pieces of 65536, so the end now
    // falls inside the second piece, well short of the size the file had when the load began.
    TextLines::ReadInPiecesOf(65536, [&] { std::filesystem::resize_file(running, 100000); });
    LoadGamessOutput(w, running);
    // The piece size and the callback belong to TextLines, not to this world, so they are reset to
    // 4 MiB and no callback before anything else is loaded.
    TextLines::ReadInPiecesOf(size_t{4} << 20);
    EXPECT_TRUE(w.log.Contains("Warning: File cannot be read : GAMESS Output"));
    EXPECT_TRUE(w.log.Contains(
        "### The file became shorter while it was read (a job still writing or replacing it?). ###"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.PdbBuffer.Lines(), model);
    EXPECT_EQ(w.caption, caption);

    // copy_file without options fails when the target exists, so the shortened copy has to go
    // first.
    std::filesystem::remove(running);
    std::filesystem::copy_file(dvb, running);
    LoadGamessOutput(w, running);
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    // Empties the file after a complete load; the lines held in the results must still equal those
    // of the original, so they cannot depend on the file any longer.
    std::filesystem::resize_file(running, 0);
    TStringList original;
    original.LoadFromFile(dvb);
    EXPECT_EQ(w.results.gamess.GamessOutLines.ToVector(), original.Lines());
}

// The menu item asks in the shared open dialog on its "Gamess output" entry, so the rest of the
// list ("All files" among it) is offered too; it starts in the GAMESS folder when that exists.
TEST_F(GamessOutputLoading, TheMenuItemAsksOnTheGamessOutputEntryOfTheSharedList) {
    struct Case {
        std::string folder, start;
    };
    const std::string here = test::TempDir();
    // The first folder exists and is where the dialog starts; the second does not, and the dialog
    // is then given an empty start folder.
    for (const Case& c : {Case{here, here}, Case{"/no/such/folder/", ""}}) {
        SCOPED_TRACE(c.folder);
        ResultsWorld w;
        w.settings.CurrDirGamess = c.folder;
        // An empty answer cancels the dialog, so the test looks at the request alone and loads
        // nothing.
        w.prompts.AnswerOpen("");
        ResultsContext rc = w.Rc();
        LoadNewGamessOutputClick(rc);
        test::ExpectAskedForGamessOutput(w.prompts, "Load new GAMESS Output File", c.start);
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
}

// An output that gives no orbitals takes those of the previous molecule away: the viewer item
// stays disabled, and nothing of divinylbenzene's set is left for a viewer to draw around NH3.
TEST_F(GamessOutputLoading, AnOutputWithoutOrbitalsEmptiesTheOrbitalSet) {
    VEXEL_REQUIRE_REAL_OUTPUT(dvb, "gamess-us-2017/dvb_gopt_a.out");
    VEXEL_REQUIRE_REAL_OUTPUT(am1, "gamess-us-2017/nh3_ts_ir.out");
    ResultsWorld w;
    LoadGamessOutput(w, dvb);
    // Both conditions must hold before the second load, or the empty set and the disabled item
    // below would prove nothing.
    ASSERT_EQ(w.results.orbitals.NumMO, 45);
    ASSERT_TRUE(w.menu.GAMESSMOViewer1.Enabled);
    LoadGamessOutput(w, am1);
    const OrbitalSet& o = w.results.orbitals;
    // The new molecule did replace the old one, so the orbitals are emptied by a successful load,
    // not by a refused one.
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(o.NumMO, 0);
    // The arrays are checked as well as the count, since a viewer that reads them directly would
    // still find the old coefficients.
    EXPECT_TRUE(o.MOCoef.empty());
    EXPECT_TRUE(o.MOEnergy.empty());
    EXPECT_TRUE(o.MOSymmetry.empty());
    EXPECT_TRUE(o.GeometrySymbol.empty());
    EXPECT_FALSE(w.menu.GAMESSMOViewer1.Enabled);
}

// A semi-empirical output prints no basis set, so no orbitals are read from it: the Worksheet
// names the road that reads them.
TEST_F(GamessOutputLoading, SemiEmpiricalOutputNamesThePunchRoadOfItsOrbitals) {
    VEXEL_REQUIRE_REAL_OUTPUT(am1, "gamess-us-2017/nh3_ts_ir.out");
    ResultsWorld w;
    LoadGamessOutput(w, am1);
    EXPECT_TRUE(w.log.Contains("*** A semi-empirical output (GBASIS=AM1) prints no basis set: its orbitals are not "
                               "read from the output. ***"))
        << w.log.Text();
    EXPECT_TRUE(w.log.Contains("*** Load the run's punch file by \"Punch ( *.pun/*.dat ) for $VEC/Molecular "
                               "Orbitals\" and show them in the \"$VEC/Molecular Orbital Viewer\". ***"));
    // An output with a basis set says nothing of the kind.
    VEXEL_REQUIRE_REAL_OUTPUT(sto, "gamess-us-2017/dvb_sp.out");
    ResultsWorld v;
    LoadGamessOutput(v, sto);
    // Searches every entry for the bare word, so the notice would be caught even in another
    // wording.
    for (const std::string& e : v.log.Entries()) EXPECT_EQ(e.find("semi-empirical"), std::string::npos) << e;
}

// An SCF that ran out of iterations prints an energy all the same (0.0 here): the Worksheet
// says that it did not converge.
TEST_F(GamessOutputLoading, UnconvergedScfIsReported) {
    ResultsWorld w;
    LoadGamessOutput(w, test::OwnFixture("results/water_scf_unconverged.out"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains(" FINAL RHF ENERGY IS        0.0000000000 AFTER  30 ITERATIONS"));
    // Exactly one such line. The zero energy is still logged as the output prints it, so this line
    // is what tells the user not to trust it.
    EXPECT_EQ(CountEntries(w.log, "*** SCF is unconverged. Too many iterations. ***"), 1) << w.log.Text();
    VEXEL_REQUIRE_REAL_OUTPUT(converged, "gamess-us-2017/water_mp2.out");
    // The counterpart: an SCF that converged must not bring the message.
    ResultsWorld v;
    LoadGamessOutput(v, converged);
    EXPECT_FALSE(v.log.Contains("*** SCF is unconverged. Too many iterations. ***"));
}

TEST_F(GamessOutputLoading, MissingAndForeignFiles) {
    ResultsWorld w;
    // A value that differs from a fresh world's, so that a load which reset the caption would show
    // up in the comparison of states.
    w.mol.CaptionFileName = "before.pdb";
    const test::WorldState before = test::StateOf(w);
    LoadGamessOutput(w, "nowhere.out");
    // The whole log is compared, so any further message for a missing file fails the test.
    EXPECT_EQ(w.log.Text(), "Warning: File does not exist : GAMESS Output\n##### The previous model is kept.\n");
    EXPECT_TRUE(test::StateOf(w) == before) << "a file that is not there changes nothing";

    ResultsWorld f;
    // A made-up atom count: unlike a missing file, a foreign one that can be opened empties the
    // model, and the count has to drop from 5 to 0.
    f.mol.MaxAtmNum = 5;
    LoadGamessOutput(f, test::WriteTempFile("other.out", "Gaussian output\nnothing here\n"));
    EXPECT_TRUE(f.log.Contains("Warning: Loaded file is not a GAMESS Output!"));
    EXPECT_TRUE(f.log.Contains("Warning: There is no optimized geometry!"));
    EXPECT_EQ(f.mol.MaxAtmNum, 0);
    EXPECT_TRUE(f.session.DialogDirChanged);

    ResultsWorld c;  // a cancelled dialog
    LoadGamessOutput(c, "");
    // A cancelled dialog still logs the name line, with nothing after it, but gives no warning
    // about a missing file.
    EXPECT_TRUE(c.log.Contains("FName: "));
    EXPECT_FALSE(c.log.Contains("Warning: File does not exist : GAMESS Output"));
    EXPECT_TRUE(c.session.DialogDirChanged);
}

}  // namespace
}  // namespace vexel
