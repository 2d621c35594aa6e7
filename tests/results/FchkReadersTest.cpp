/*
 * Tests the Gaussian formatted checkpoint loaders for reaction paths, trajectories and single
 * geometries: they are given text, then the model, result sets, menu items and log are compared.
 * Text builders lay out small files entry by entry, and fixture structs let a case drop or damage
 * an entry. The Load helpers queue the file name for the open prompt and then call the reader on
 * the test's world. Refusal tests load a good file, then a damaged one into the same world, and
 * check that the good one is still in place. Tests on real program output skip what is not there.
 */
#include "results/FchkReaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "results/FchkCutter.h"
#include "tests/results/FchkFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::FchkInts;
using test::FchkReals;
using test::FchkScalar;
using test::ResultsWorld;

// Angstrom per bohr. The builders divide by it because the checkpoint entries hold bohr, while the
// expectations are in Angstrom: 0.96 goes into the text as about 1.8141 and must come back as
// 0.96.
constexpr double kBohr = 0.529177249;

// Water whose first O-H bond grows by 0.1 Angstrom a point, in bohr.
std::vector<double> StretchedWater(int p) {
    // Three atoms as x, y, z triples, oxygen first. Only the fourth value, the first hydrogen's x,
    // depends on p: p = 2 gives 1.16 Angstrom, so a row can be traced back to its point by this
    // one number.
    return {0, 0, 0, (0.96 + 0.1 * p) / kBohr, 0, 0, -0.24 / kBohr, 0.93 / kBohr, 0};
}

// The defaults describe a complete file that loads; a refusal case changes one member to leave out
// or spoil one entry. The number of points is the length of ReactionCoord.
struct IrcFixture {
    std::vector<double> ReactionCoord;  // one point each, in file order
    int CountOverride = -1;             // the count entry's value; -1: the number of points
    bool CountEntry = true;
    // The entry that follows the geometries. Without it nothing behind the geometry block marks
    // its end, and the file is refused.
    bool GradientEntry = true;
    bool AtomicNumbers = true;
    std::string GeometryTail;           // appended to the last geometry line
    int AtomCountOverride = 0;          // the atomic numbers' count; 0: the atoms
};

IrcFixture Irc(std::vector<double> coord) {
    IrcFixture f;
    f.ReactionCoord = std::move(coord);
    return f;
}

std::string IrcText(const IrcFixture& f) {
    const int n = static_cast<int>(f.ReactionCoord.size());
    std::vector<double> results, geometries;
    for (int p = 0; p < n; ++p) {
        // Two results a point, the energy and then the reaction coordinate, in agreement with the
        // 2 declared further down. Energies fall by 0.01 a point, so point k is known by -76 -
        // 0.01 k whatever row it lands in.
        results.push_back(-76.0 - 0.01 * p);
        results.push_back(f.ReactionCoord[static_cast<size_t>(p)]);
        for (double v : StretchedWater(p)) geometries.push_back(v);
    }
    std::string s = "water irc\nIRC       RHF                                                         STO-3G\n";
    s += FchkScalar("Number of atoms", 'I', 3);
    // The override changes the count in the header while the three values stay as they are, so the
    // header can promise more integers than the file holds.
    if (f.AtomicNumbers)
        s += test::FchkHeader("Atomic numbers", 'I', f.AtomCountOverride ? f.AtomCountOverride : 3) +
             test::FchkIntValues({8, 1, 1});
    if (f.CountEntry) s += FchkInts("IRC Number of geometries", {f.CountOverride < 0 ? n : f.CountOverride});
    s += FchkScalar("IRC Num results per geometry", 'I', 2);
    s += FchkReals("IRC point       1 Results for each geome", results);
    std::string g = FchkReals("IRC point       1 Geometries", geometries);
    // The closing line break is taken off so that GeometryTail lands on the last line of values,
    // and is put back behind it. An empty tail leaves the text as it was.
    g.pop_back();
    s += g + f.GeometryTail + "\n";
    if (f.GradientEntry) s += FchkReals("IRC point       1 Gradient at each geome", std::vector<double>(geometries.size(), 0.0));
    return s;
}

void LoadIrcFchk(ResultsWorld& w, const std::string& path) {
    // The answer has to be queued before the reader runs, since the reader takes its file name
    // from the open prompt. The world belongs to the caller, so a second load acts on what the
    // first one left.
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianFchkIRC(rc);
}

class FchkIrcLoading : public test::InOwnFolder {};

// A refusal of a file of the reader's kind: its own line once, then that the previous model is
// kept, and not the line of a file that holds nothing of the kind.
void ExpectRefusedSaying(const Log& log, const std::string& said, const std::string& notOfTheKind, const char* what) {
    EXPECT_EQ(test::CountEntries(log, said), 1) << what << "\n" << log.Text();
    EXPECT_EQ(test::EntryAfter(log, said), PendingLoad::kPreviousModelKept) << what << "\n" << log.Text();
    EXPECT_FALSE(log.Contains(notOfTheKind)) << what;
}

TEST_F(FchkIrcLoading, RowsFollowTheReactionCoordinateAndEachPointGetsItsFile) {
    // coord holds the points in file order, ranks the one-based row expected for each. Of 0.3,
    // -0.2, 0.0, 0.1 the second is the smallest and gets row 1, and the first is the largest and
    // gets row 4.
    struct Case {
        std::vector<double> coord;
        std::vector<int> ranks;
    };
    const Case cases[] = {
        {{0.3, -0.2, 0.0, 0.1}, {4, 1, 2, 3}},
        // Equal coordinates keep the order of the file: every row and file is filled once.
        {{0.1, 0.1, 0.0}, {2, 3, 1}},
        {{0.0, 0.0, 0.0}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        LoadIrcFchk(w, test::WriteTempFile("path.fchk", IrcText(Irc(c.coord))));
        const IrcData& irc = w.results.irc;
        const size_t n = c.coord.size();
        ASSERT_EQ(irc.IrcPointCount, static_cast<int>(n));
        EXPECT_TRUE(irc.IrcFromFchk);
        EXPECT_TRUE(w.menu.IRCDataViewer1.Enabled);
        EXPECT_TRUE(w.log.Contains("IRC Number of geometries: " + IntToStr(static_cast<int64_t>(n))));
        // The reaction coordinates stay in file order here, while the energies, gradients and
        // geometries below are in sorted order. IrcCrossRef links the two, holding the row of a
        // file point as text.
        EXPECT_EQ(irc.IrcReactionCoord, c.coord);
        ASSERT_EQ(irc.IrcCrossRef.Count(), static_cast<int>(n));
        for (size_t k = 0; k < n; ++k) {
            EXPECT_EQ(irc.IrcCrossRef[static_cast<int>(k)], IntToStr(c.ranks[k]));
            // Point k of the file sits in row rank - 1. In the first case point 0 has rank 4, so
            // its energy of -76.0 is expected in row 3, and its coordinate 0.3 in the same row of
            // IrcGradient, which holds the sorted coordinates.
            const size_t row = static_cast<size_t>(c.ranks[k] - 1);
            EXPECT_DOUBLE_EQ(irc.IrcEnergy[row], -76.0 - 0.01 * static_cast<double>(k));
            EXPECT_DOUBLE_EQ(irc.IrcGradient[row], c.coord[k]);
            EXPECT_NEAR(irc.IrcX[row][1], 0.96 + 0.1 * static_cast<double>(k), 1e-6);
            EXPECT_NEAR(irc.IrcBondLength[row][0], 0.96 + 0.1 * static_cast<double>(k), 1e-6);
            TStringList file;
            ASSERT_TRUE(file.TryLoadFromFile(ProgramDir() + "PDB/IRCResults/IRC_" + IntToStr(c.ranks[k]) + ".pdb"));
            // The second line of a point file is the first hydrogen. Its x stands in columns 31 to
            // 38, a PDB field of three decimals, hence 1e-3 here against 1e-6 for the arrays.
            EXPECT_NEAR(StrToFloat(file[1].substr(30, 8)), 0.96 + 0.1 * static_cast<double>(k), 1e-3);
        }
        // Neighbours may be equal, as in the cases with repeated coordinates; only a fall from one
        // row to the next is wrong.
        for (size_t r = 1; r < n; ++r) EXPECT_LE(irc.IrcGradient[r - 1], irc.IrcGradient[r]);
        // The model holds the file's first point.
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        // The bond of 0.96 belongs to point 0 of the file, which in the first case is row 4 of the
        // sorted path, so a model taken from row 1 would show 1.06 instead. AtomX is held to three
        // decimals, InputX to 1e-6.
        EXPECT_NEAR(w.mol.AtomX[1], 0.96, 1e-3);
        EXPECT_NEAR(w.mol.InputX[1], 0.96, 1e-6);
        EXPECT_TRUE(w.mol.HasInputCoords);
        TStringList list, cross;
        ASSERT_TRUE(list.TryLoadFromFile(ProgramDir() + "PDB/IRCResults/IRCResultsList.txt"));
        EXPECT_EQ(list.Count(), static_cast<int>(n));
        EXPECT_EQ(list[0], "IRC_1.pdb");
        ASSERT_TRUE(cross.TryLoadFromFile(ProgramDir() + "PDB/IRCResults/IRC_CrossRef.txt"));
        EXPECT_EQ(cross.Count(), static_cast<int>(n));
    }
}

TEST_F(FchkIrcLoading, TheOldListDeletesOnlyPointFilesOfItsFolder) {
    const std::string folder = ProgramDir() + "PDB/IRCResults/";
    ForceDirectories(folder);
    test::WriteTempFile(folder + "IRC_9.pdb", "old\n");
    test::WriteTempFile(folder + "notes.txt", "keep\n");
    test::WriteTempFile(ProgramDir() + "PDB/keep.pdb", "keep\n");
    // The old list names four files. IRC_9.pdb is a point file of this folder and has to go;
    // notes.txt is not named like one and ../keep.pdb leads out of the folder, so both must
    // survive although they are listed.
    test::WriteTempFile(folder + "IRCResultsList.txt", "IRC_9.pdb\nnotes.txt\n../keep.pdb\nIRC_x.pdb\n");
    ResultsWorld w;
    LoadIrcFchk(w, test::WriteTempFile("path.fchk", IrcText(Irc({0.0, 0.1}))));
    EXPECT_FALSE(FileExists(folder + "IRC_9.pdb"));
    EXPECT_TRUE(FileExists(folder + "notes.txt"));
    EXPECT_TRUE(FileExists(ProgramDir() + "PDB/keep.pdb"));
    EXPECT_TRUE(FileExists(folder + "IRC_2.pdb"));
}

// A file that lacks an entry or whose counts disagree leaves the model and the IRC set of the
// load before. It holds a path, cut or damaged: the Worksheet says what is wrong with it, not
// that the file holds no IRC.
TEST_F(FchkIrcLoading, RefusalsKeepModelAndPath) {
    // change spoils a fixture of three points that would load without it; said is the log line
    // that must name this very fault.
    struct Case {
        const char* what;
        void (*change)(IrcFixture&);
        const char* said;
    };
    const Case cases[] = {
        {"no count entry", [](IrcFixture& f) { f.CountEntry = false; },
         "The file holds no \"IRC Number of geometries\" entry."},
        {"count of another path", [](IrcFixture& f) { f.CountOverride = 4; },
         "Warning: The IRC geometries hold 27 values where 36 belong; the file is not loaded."},
        {"no end of the geometries", [](IrcFixture& f) { f.GradientEntry = false; },
         "The file holds no complete block of IRC geometries."},
        {"no atomic numbers", [](IrcFixture& f) { f.AtomicNumbers = false; }, "The file holds no \"Atomic numbers\" entry."},
        {"a trailing blank on the last line", [](IrcFixture& f) { f.GeometryTail = " "; },
         "Warning: The IRC geometries hold 25 values where 27 belong; the file is not loaded."},
        {"a value that is not a number", [](IrcFixture& f) { f.GeometryTail = "   1.00000000E+X"; },
         "Line 18 of the checkpoint file holds a value that is not a number."},
        {"an atom count the file cannot hold", [](IrcFixture& f) { f.AtomCountOverride = 2000000000; },
         "The checkpoint file ends inside an integer array."},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        // The good path has two points in falling order, so its first point has rank 2. The
        // damaged one has three points in rising order, so a mixture of the two loads would show
        // in the count, the ranks or the coordinates.
        LoadIrcFchk(w, test::WriteTempFile("good.fchk", IrcText(Irc({0.5, 0.4}))));
        ASSERT_EQ(w.results.irc.IrcPointCount, 2);
        const std::vector<double> x = w.mol.AtomX;
        // ExpectRefusedSaying counts entries, so the lines of the good load are removed first and
        // only the second load is judged.
        w.log.Clear();
        IrcFixture bad = Irc({0.0, 0.1, 0.2});
        c.change(bad);
        LoadIrcFchk(w, test::WriteTempFile("bad.fchk", IrcText(bad)));
        ExpectRefusedSaying(w.log, c.said, "Warning: Loaded file does NOT contain Gaussian IRC.", c.what);
        EXPECT_EQ(w.results.irc.IrcPointCount, 2) << c.what;
        EXPECT_EQ(w.results.irc.IrcReactionCoord, (std::vector<double>{0.5, 0.4})) << c.what;
        EXPECT_EQ(w.results.irc.IrcCrossRef[0], "2") << c.what;
        EXPECT_EQ(w.mol.AtomX, x) << c.what;
        EXPECT_TRUE(w.menu.IRCDataViewer1.Enabled) << c.what;
        EXPECT_TRUE(FileExists(ProgramDir() + "PDB/IRCResults/IRC_2.pdb")) << c.what;
        // Only the three points of the refused file could give an IRC_3.pdb; its absence shows
        // that a refused load leaves no point file behind.
        EXPECT_FALSE(FileExists(ProgramDir() + "PDB/IRCResults/IRC_3.pdb")) << c.what;
    }
}

TEST_F(FchkIrcLoading, AFileWithoutAPathIsNotTaken) {
    ResultsWorld w;
    // Switched on by hand, so that the check below proves the reader switches it off and does not
    // merely find a default.
    w.menu.IRCDataViewer1.Enabled = true;
    LoadIrcFchk(w, test::WriteTempFile("plain.fchk", "title\n" + FchkInts("Atomic numbers", {8, 1, 1})));
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gaussian IRC."));
    EXPECT_FALSE(w.menu.IRCDataViewer1.Enabled);
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

// ---- Trajectories ----

struct TrajFixture {
    // Steps is both the declared count and the number of geometries written, R both the declared
    // and the written number of results a step. They disagree with the blocks only through
    // ResultsMissing.
    int Steps = 3;
    int R = 7;
    int ResultsMissing = 0;  // values left out of the results block
    // The entry behind the geometries, with the same part as the gradient entry of a path: without
    // it the block has no end and is refused.
    bool Momentum = true;
    bool CountEntry = true;
};

TrajFixture Traj(int steps, int R = 7) {
    TrajFixture f;
    f.Steps = steps;
    f.R = R;
    return f;
}

std::string TrajText(const TrajFixture& f) {
    std::vector<double> results, geometries;
    for (int k = 0; k < f.Steps; ++k) {
        // A value tells its step and its place: 204 is place 4 of step 2. A wrong place or a wrong
        // stride therefore shows directly in the number that was read.
        for (int v = 0; v < f.R; ++v) results.push_back(100.0 * k + v);
        for (double c : StretchedWater(k)) geometries.push_back(c);
    }
    // Values go missing from the end while Steps and R stay as declared: four steps of seven call
    // for 28 and 27 are there. ResultsMissing must not exceed Steps * R, because the subtraction
    // is unsigned.
    results.resize(results.size() - static_cast<size_t>(f.ResultsMissing));
    std::string s = "water bomd\nADMP      RB3LYP                                                      STO-3G\n";
    s += FchkInts("Atomic numbers", {8, 1, 1});
    if (f.CountEntry) s += FchkInts("Trajectory Number of geometries", {f.Steps});
    s += FchkScalar("Trajectory Num results per geometry", 'I', f.R);
    s += FchkReals("Traj num        1 Results for each geomet", results);
    s += FchkReals("Traj num        1 Geometries", geometries);
    if (f.Momentum) s += FchkReals("Traj num        1 Momentum", std::vector<double>(geometries.size(), 0.0));
    return s;
}

void LoadTrajFchk(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianFchkTrajectory(rc);
}

class FchkTrajectoryLoading : public test::InOwnFolder {};

TEST_F(FchkTrajectoryLoading, ResultsAreTakenByTheirPlaceInEachStep) {
    // Seven is the fewest results a step that the reader takes. With nine, the two extra values
    // move the start of the later steps but not the places within a step, so a stride fixed at
    // seven would fail here.
    for (const int R : {7, 9}) {
        ResultsWorld w;
        LoadTrajFchk(w, test::WriteTempFile("traj.fchk", TrajText(Traj(3, R))));
        const TrajectoryData& t = w.results.traj;
        ASSERT_EQ(t.TrajStepCount, 3) << R;
        EXPECT_TRUE(w.log.Contains("Trajectory Number of geometries: 3"));
        for (int k = 0; k < 3; ++k) {
            const size_t i = static_cast<size_t>(k);
            // The places read are 0, 2, 3, 4 and 6, counted from the start of the step. For step 2
            // the potential energy must be 204 and the total energy 206, with seven results a step
            // as well as with nine.
            EXPECT_EQ(t.TrajTime[i], 100.0 * k) << R;
            EXPECT_EQ(t.TrajNKE[i], 100.0 * k + 2) << R;
            EXPECT_EQ(t.TrajEKE[i], 100.0 * k + 3) << R;
            EXPECT_EQ(t.TrajPE[i], 100.0 * k + 4) << R;
            EXPECT_EQ(t.TrajTE[i], 100.0 * k + 6) << R;
            EXPECT_NEAR(t.TrajX[i][1], 0.96 + 0.1 * k, 1e-6);
            EXPECT_NEAR(t.TrajBondLength[i][0], 0.96 + 0.1 * k, 1e-6);
        }
        EXPECT_TRUE(w.menu.ADMPBOMDTrajectoryViewer1.Enabled);
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
    }
}

TEST_F(FchkTrajectoryLoading, RefusalsKeepModelAndTrajectory) {
    struct Case {
        const char* what;
        void (*change)(TrajFixture&);
        const char* said;
    };
    // With R = 6 the text agrees with itself, 24 values for four steps, and is refused only
    // because place 6, the last one read, would lie outside the step.
    const Case cases[] = {
        {"results of another length", [](TrajFixture& f) { f.ResultsMissing = 1; },
         "Warning: The trajectory results hold 27 values where 28 belong; the file is not loaded."},
        {"fewer than seven results a step", [](TrajFixture& f) { f.R = 6; },
         "Warning: Each step holds 6 results, fewer than the 7 read."},
        {"no end of the geometries", [](TrajFixture& f) { f.Momentum = false; },
         "The file holds no complete block of trajectory geometries."},
        {"no count entry", [](TrajFixture& f) { f.CountEntry = false; },
         "The file holds no \"Trajectory Number of geometries\" entry."},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        LoadTrajFchk(w, test::WriteTempFile("good.fchk", TrajText(Traj(2))));
        ASSERT_EQ(w.results.traj.TrajStepCount, 2);
        const std::vector<double> x = w.mol.AtomX;
        TrajFixture bad = Traj(4);
        c.change(bad);
        LoadTrajFchk(w, test::WriteTempFile("bad.fchk", TrajText(bad)));
        ExpectRefusedSaying(w.log, c.said, "Warning: Loaded file does NOT contain Gaussian Trajectory.", c.what);
        EXPECT_EQ(w.results.traj.TrajStepCount, 2) << c.what;
        // The arrays are checked beside the count, since a refusal that came after they were
        // resized would leave the two at odds.
        EXPECT_EQ(w.results.traj.TrajPE.size(), 2u) << c.what;
        EXPECT_EQ(w.results.traj.TrajX.size(), 2u) << c.what;
        EXPECT_EQ(w.mol.AtomX, x) << c.what;
    }
}

// The steps of a real BOMD run, as its output prints them, in the checkpoint layout.
TEST_F(FchkTrajectoryLoading, StepsOfARealRunKeepTheirPrintedValues) {
    const std::string out = test::RealOutput("gaussian-09/dvb_bomd.out");
    if (out.empty()) GTEST_SKIP() << "gaussian-09/dvb_bomd.out is not there";
    TStringList lines;
    ASSERT_TRUE(lines.TryLoadFromFile(out));
    std::vector<int> numbers;
    int orientation = FindFchkEntry(lines, {"Input orientation:"});
    ASSERT_GE(orientation, 0);
    // The table starts five lines below its title: a rule, two lines of column heads and another
    // rule come first. The next rule ends it. The atomic number stands in columns 13 to 21.
    for (int i = orientation + 5; i < lines.Count() && lines[i].find("----") == std::string::npos; ++i)
        numbers.push_back(StrToInt(Field(lines[i], 13, 21)));
    const size_t N = numbers.size();
    ASSERT_EQ(N, 20u);
    std::vector<double> time, epot, etot, bohr, results;
    for (int i = 0; i < lines.Count(); ++i) {
        if (lines[i].find("Summary information for step") == std::string::npos) continue;
        time.push_back(StrToFloat(Field(lines[i + 1], 11, 30)));
        // Both energies stand on the second line below the summary title. They are found by their
        // labels, and the + 6 steps over the six characters of the label to the number behind it.
        const std::string& e = lines[i + 2];
        epot.push_back(StrToFloat(e.substr(e.find("EPot =") + 6, 16)));
        etot.push_back(StrToFloat(e.substr(e.find("ETot =") + 6, 16)));
        // The search starts at the summary line, so coordinates of an earlier step cannot be found
        // for this one.
        const int c = FindFchkEntry(lines, {"Cartesian coordinates: (bohr)"}, i);
        ASSERT_GT(c, i);
        for (size_t a = 0; a < N; ++a) {
            std::string l = lines[c + 1 + static_cast<int>(a)];
            // The output writes exponents with a D, as Fortran does for double precision; they
            // become E before the conversion to a number.
            for (char& ch : l)
                if (ch == 'D') ch = 'E';
            for (const char* axis : {"X=", "Y=", "Z="}) bohr.push_back(StrToFloat(l.substr(l.find(axis) + 2, 22)));
        }
        // One step in the order of the checkpoint: time at place 0, potential energy at 4, total
        // energy at 6. The zeros fill the places that are not compared below.
        for (double v : {time.back(), 0.0, 0.0, 0.0, epot.back(), 0.0, etot.back()}) results.push_back(v);
    }
    const int steps = static_cast<int>(time.size());
    // A title that was hardly ever matched would leave the loop below with little to compare, and
    // the test would pass without showing much.
    ASSERT_GT(steps, 10);
    std::string s = "dvb bomd\nADMP      RB3LYP                                                      STO-3G\n";
    s += FchkInts("Atomic numbers", numbers) + FchkInts("Trajectory Number of geometries", {steps});
    s += FchkScalar("Trajectory Num results per geometry", 'I', 7);
    s += FchkReals("Traj num        1 Results for each geomet", results);
    s += FchkReals("Traj num        1 Geometries", bohr);
    s += FchkReals("Traj num        1 Momentum", std::vector<double>(bohr.size(), 0.0));
    ResultsWorld w;
    LoadTrajFchk(w, test::WriteTempFile("dvb_bomd.fchk", s));
    const TrajectoryData& t = w.results.traj;
    ASSERT_EQ(t.TrajStepCount, steps);
    for (size_t k = 0; k < static_cast<size_t>(steps); ++k) {
        EXPECT_NEAR(t.TrajTime[k], time[k], 1e-6);
        // The checkpoint keeps nine significant digits ("%16.8E").
        EXPECT_NEAR(t.TrajPE[k], epot[k], 1e-5);
        EXPECT_NEAR(t.TrajTE[k], etot[k], 1e-5);
        // Coordinates lie as x, y, z by atom and then by step, 3 * N to a step. With 20 atoms step
        // 1 runs from index 60, the x of atom 0, to index 119, the z of atom 19, so a wrong stride
        // shows at one end or the other.
        EXPECT_NEAR(t.TrajX[k][0], bohr[3 * N * k] * kBohr, 1e-7);
        EXPECT_NEAR(t.TrajZ[k][N - 1], bohr[3 * N * k + 3 * N - 1] * kBohr, 1e-7);
    }
    EXPECT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_EQ(w.mol.BondCount, 20);  // divinylbenzene: ten C-C and ten C-H bonds
}

// ---- Both path readers and the geometry reader on real checkpoint files ----

TEST(FchkRealFiles, AScanIsNeitherAPathNorATrajectory) {
    const std::string scan = test::RealOutput("fchk-gaussian-09/dvb_scan.fchk");
    if (scan.empty()) GTEST_SKIP() << "fchk-gaussian-09/dvb_scan.fchk is not there";
    // Both readers work on one world, so the empty model and the zero counts at the end show that
    // neither left a part of the scan behind.
    ResultsWorld w;
    LoadIrcFchk(w, scan);
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gaussian IRC."));
    LoadTrajFchk(w, scan);
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gaussian Trajectory."));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.results.irc.IrcPointCount, 0);
    EXPECT_EQ(w.results.traj.TrajStepCount, 0);
}

void LoadGeometryFchk(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianFchkGeometry(rc);
}

// Takes zero-based atom indexes and measures in the AtomX set, which the tests hold to fewer
// decimals than InputX, so a caller has to allow a wider tolerance.
double Distance(const Molecule& mol, size_t a, size_t b) {
    return std::hypot(mol.AtomX[a] - mol.AtomX[b], mol.AtomY[a] - mol.AtomY[b], mol.AtomZ[a] - mol.AtomZ[b]);
}

TEST(FchkRealFiles, GeometriesOfRealCheckpoints) {
    struct Case {
        const char* file;
        // 0 fixes no number for the file; the count it declares itself is then the only measure.
        int atoms;
        const char* symbol;  // of some atom
    };
    for (const Case c : {Case{"dvb_gopt.fchk", 20, "C"}, Case{"water_mp2.fchk", 3, "O"},
                         Case{"Trp_polar.fchk", 27, "N"}, Case{"Mo4OCl4-sp.fchk", 0, "Mo"}}) {
        const std::string path = test::RealOutput(std::string("fchk-gaussian-09/") + c.file);
        // GTEST_SKIP would leave the whole test at the first absent file; with a message and
        // continue the other files are still read.
        if (path.empty()) {
            std::cout << "[ SKIPPED ] fchk-gaussian-09/" << c.file << " is not there\n";
            continue;
        }
        TStringList lines;
        ASSERT_TRUE(lines.TryLoadFromFile(path));
        int declared = 0;
        // The expected number comes from columns 45 to 61 of the file's own atom count line, so
        // the model is measured against the file and not only against the table above.
        ASSERT_TRUE(FchkColumnInt(lines[FindFchkEntry(lines, {"Number of atoms"})], 45, 61, declared));
        if (c.atoms > 0) {
            EXPECT_EQ(declared, c.atoms) << c.file;
        }
        ResultsWorld w;
        LoadGeometryFchk(w, path);
        ASSERT_EQ(w.mol.MaxAtmNum, declared) << c.file;
        EXPECT_NE(std::find(w.mol.AtomSymbol.begin(), w.mol.AtomSymbol.end(), c.symbol), w.mol.AtomSymbol.end())
            << c.file;
        EXPECT_TRUE(w.mol.HasInputCoords);
        EXPECT_FALSE(w.session.HasGamessPreciseCoords);
        EXPECT_EQ(w.session.GaussPreciseX, w.mol.InputX);
        // The last coordinate is the file's last value of the entry.
        const int h = FindFchkEntry(lines, {"Current cartesian coordinates"}, 0, 'R');
        std::vector<double> coords;
        std::string problem;
        ASSERT_TRUE(ReadFchkReals(lines, h + 1, 3 * declared, coords, problem));
        EXPECT_NEAR(w.mol.InputZ.back(), coords.back() * kBohr, 1e-12) << c.file;
        EXPECT_FALSE(w.log.Contains("Warning: Loaded file does NOT contain Gaussian Geometry."));
    }
}

TEST(FchkRealFiles, OptimisedGeometryHasThePrintedBondLength) {
    const std::string fchk = test::RealOutput("fchk-gaussian-09/dvb_gopt.fchk");
    const std::string out = test::RealOutput("gaussian-09/dvb_gopt.out");
    if (fchk.empty() || out.empty()) GTEST_SKIP() << "dvb_gopt.fchk or dvb_gopt.out is not there";
    TStringList lines;
    ASSERT_TRUE(lines.TryLoadFromFile(out));
    // Gaussian prints R(1,2) among the starting parameters and again among the optimised ones, so
    // the last occurrence is the one that belongs to the final geometry.
    const int opt = FindLastFchkEntry(lines, {"R(1,2)"});
    ASSERT_GE(opt, 0);
    const double printed = StrToFloat(Field(lines[opt], 29, 45));
    ResultsWorld w;
    LoadGeometryFchk(w, fchk);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    const double d = std::hypot(w.mol.InputX[0] - w.mol.InputX[1], w.mol.InputY[0] - w.mol.InputY[1],
                                w.mol.InputZ[0] - w.mol.InputZ[1]);
    // The output prints the length to four decimals, so it may differ from the true one by half a
    // unit of the last, 5e-5.
    EXPECT_NEAR(d, printed, 5e-5);
    // With three decimals a coordinate may be off by 0.0005 and a difference by 0.001; over three
    // axes that makes at most sqrt(3) * 0.001, about 0.0017, which stays below 2e-3.
    EXPECT_NEAR(Distance(w.mol, 0, 1), printed, 2e-3);
}

// ---- The cuts of the geometry reader ----

std::string GeometryText(int atoms, bool realTypedFirst = false, bool coordinates = true) {
    std::vector<int> numbers;
    std::vector<double> coords;
    for (int a = 0; a < atoms; ++a) {
        // One carbon and then hydrogens, so the first and the last symbol show whether the
        // integers were read from end to end.
        numbers.push_back(a == 0 ? 6 : 1);
        for (double v : {1.5 * a, 0.5 * (a % 2), 0.25 * a}) coords.push_back(v / kBohr);
    }
    std::string s = "geometry\nSP        RHF                                                         STO-3G\n";
    // The label begins like the wanted one but the entry is real: a search by label alone would
    // stop here and take the nines for the atomic numbers.
    if (realTypedFirst) s += FchkReals("Atomic numbers of another kind", std::vector<double>(2, 9.0));
    s += FchkInts("Atomic numbers", numbers);
    if (coordinates) s += FchkReals("Current cartesian coordinates", coords);
    // With an entry behind them the coordinates have to be ended by their count, not by the end of
    // the text. The cut case below also uses it as its mark.
    s += FchkScalar("Anything after", 'I', 1);
    return s;
}

TEST(FchkGeometryCuts, CountsSetTheLinesRead) {
    struct Case {
        int atoms;
        bool realTypedFirst;
    };
    // The layout has six integers or five reals a line. Four atoms leave both last lines part full
    // (4 and 12 values), five fill the real lines exactly (15), twelve fill the integer lines
    // exactly, and seven spill one integer and one real (21) onto a further line.
    for (const Case c : {Case{4, false}, Case{5, false}, Case{12, false}, Case{7, true}}) {
        ResultsWorld w;
        LoadGeometryFchk(w, test::WriteTempFile("g.fchk", GeometryText(c.atoms, c.realTypedFirst)));
        ASSERT_EQ(w.mol.MaxAtmNum, c.atoms) << c.atoms;
        EXPECT_EQ(w.mol.AtomSymbol[0], "C");
        EXPECT_EQ(w.mol.AtomSymbol.back(), "H");
        EXPECT_NEAR(w.mol.InputX.back(), 1.5 * (c.atoms - 1), 1e-6);
        EXPECT_NEAR(w.mol.InputZ.back(), 0.25 * (c.atoms - 1), 1e-6);
    }
}

TEST(FchkGeometryCuts, IncompleteFilesLeaveTheModel) {
    struct Case {
        const char* what;
        std::string text;  // "": no file of that name
        const char* said;  // what a refusal says; nullptr: the file holds no geometry
    };
    std::string cut = GeometryText(12);
    cut = cut.substr(0, cut.find("Anything after"));
    // Twelve atoms have 36 coordinates, seven full lines and one with a single value. Starting at
    // size - 2 passes over the final line break, so the one found ends the line before, and 35
    // values remain.
    cut = cut.substr(0, cut.rfind('\n', cut.size() - 2) + 1);  // the last coordinate line is gone
    std::string huge = GeometryText(4);
    // Both strings are 14 characters long, so the count stays in its columns and only its value
    // changes. The match is the header of the atomic numbers, as the coordinates declare 12.
    huge.replace(huge.find("N=           4"), 14, "N=  2000000000");
    // A file without coordinates, or no file, holds no geometry: it is answered as the path and
    // trajectory checkpoints answer it (the separator for a file that is there, the warning, the
    // caption back on the model on show; the chosen name, folder and lines stay). One whose
    // coordinates are cut short or cannot be there is refused, and says why.
    const Case cases[] = {
        {"no coordinates", GeometryText(4, false, false), nullptr},
        {"no file", "", nullptr},
        {"coordinates cut short", cut, "The checkpoint file ends inside a real array."},
        {"an atom count the file cannot hold", huge, "The checkpoint file ends inside an integer array."},
    };
    const std::string notContained = "Warning: Loaded file does NOT contain Gaussian Geometry.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsWorld w;
        LoadGeometryFchk(w, test::WriteTempFile("good.fchk", GeometryText(4)));
        ASSERT_EQ(w.mol.MaxAtmNum, 4);
        w.log.Clear();
        const test::WorldState before = test::StateOf(w);
        const std::string bad =
            c.text.empty() ? test::TempDir() + "/gone.fchk" : test::WriteTempFile("bad.fchk", c.text);
        LoadGeometryFchk(w, bad);
        // Starts as a copy of the state after the good load and receives only the changes a case
        // allows, so whatever else a failed load moved breaks the comparison below.
        test::WorldState expected = before;
        if (c.said) {
            ExpectRefusedSaying(w.log, c.said, notContained, c.what);
        } else {
            const std::string separator = "---------New Gaussian Formatted Checkpoint for Geometry --------\n";
            // The whole log is compared, so a further line would fail as well. A file that is not
            // there gets the warning without the separator.
            EXPECT_EQ(w.log.Text(), (c.text.empty() ? "" : separator) + notContained + "\n");
            expected.mol.CurrentFileName = bad;
            expected.caption = std::string(ProgramVersion) + "     ..." + before.mol.CaptionFileName;
            if (!c.text.empty()) {
                expected.results.gaussian.CurrDirGaussianScr = ExtractFilePath(bad);
                expected.results.GaussianFchkText.LoadFromFile(bad);
            }
        }
        EXPECT_TRUE(test::StateOf(w) == expected);
        // The comparison above only tells that the states differ; these repeat single members so
        // that a failure names the one that moved.
        EXPECT_EQ(w.mol.CurrentFileName, expected.mol.CurrentFileName);
        EXPECT_EQ(w.mol.CaptionFileName, expected.mol.CaptionFileName);
        EXPECT_EQ(w.caption, expected.caption);
        EXPECT_EQ(w.results.gaussian.CurrDirGaussianScr, expected.results.gaussian.CurrDirGaussianScr);
        EXPECT_EQ(w.mol.AtomX, before.mol.AtomX);
    }
}

TEST(FchkRanks, EqualValuesKeepTheOrderOfTheFile) {
    struct Case {
        std::vector<double> values;
        std::vector<int> ranks;
    };
    // Ranks are one-based and stand at the place of their value: in the third case -1.0 gets 1,
    // 0.0 gets 2, and the two 0.5 get 3 and 4 in their order. NaN goes behind the numbers, so 1.0,
    // NaN, 0.0 give 2, 3, 1.
    const Case cases[] = {
        {{}, {}},
        {{2.0}, {1}},
        {{0.5, -1.0, 0.5, 0.0}, {3, 1, 4, 2}},
        {{1.0, std::nan(""), 0.0}, {2, 3, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(StableRanks(c.values), c.ranks);
}

}  // namespace
}  // namespace vexel

namespace vexel {
namespace {

// The fixtures the viewers are tried with: a path in the order the run went (the transition
// state, then forward, then reverse) and a short trajectory.
TEST(FchkOwnFixtures, PathAndTrajectoryLoad) {
    test::ResultsWorld w;
    LoadIrcFchk(w, test::OwnFixture("results/water_irc.fchk"));
    const IrcData& irc = w.results.irc;
    ASSERT_EQ(irc.IrcPointCount, 11);
    EXPECT_EQ(irc.IrcCrossRef[0], "6");  // the transition state sits mid-path
    EXPECT_DOUBLE_EQ(irc.IrcGradient.front(), -0.5);
    EXPECT_DOUBLE_EQ(irc.IrcGradient.back(), 0.5);
    // Row 5 is rank 6, the row that the cross reference gives for the first point, so the highest
    // energy and the transition state must meet there.
    EXPECT_EQ(*std::max_element(irc.IrcEnergy.begin(), irc.IrcEnergy.end()), irc.IrcEnergy[5]);
    EXPECT_NEAR(irc.IrcBondLength.front()[0], 0.96, 1e-6);
    EXPECT_NEAR(irc.IrcBondLength.back()[0], 1.56, 1e-6);

    // Loaded into the world that still holds the path, so that the last check can see the path's
    // viewer switched off by the new model.
    LoadTrajFchk(w, test::OwnFixture("results/water_traj.fchk"));
    const TrajectoryData& t = w.results.traj;
    ASSERT_EQ(t.TrajStepCount, 12);
    for (size_t k = 0; k < 12; ++k) EXPECT_NEAR(t.TrajTE[k], t.TrajPE[k] + t.TrajNKE[k], 1e-7);
    EXPECT_TRUE(w.menu.ADMPBOMDTrajectoryViewer1.Enabled);
    EXPECT_FALSE(w.menu.IRCDataViewer1.Enabled);  // the path's viewer went with its model
}

}  // namespace
}  // namespace vexel
