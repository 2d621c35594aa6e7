/*
 * Checks how the geometry steps of a GAMESS or Firefly output become a model, a set of step files
 * and lists of energies and gradients. The helpers compose small outputs, which are written to
 * disk and loaded, or in one test handed over as lines. An optimisation drops its first block,
 * while saddle point and IRC outputs keep all of theirs. Many tests load a water model first,
 * because an output that cannot be read must leave that model in place and write no step file.
 * Others cover the list of step files, which decides what the next load may delete.
 */
#include "results/GamessStepReader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "results/GamessOutputLoader.h"
#include "results/OptResultsFiles.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CountEntries;
using test::AngsAtom;
using test::LoadGamessOutput;
using test::ResultsWorld;

// Three heading lines, then oxygen at index 3, the stretched hydrogen at 4 and the other hydrogen
// at 5; the blank line ends the block. The test of a wide value replaces entry 4 and relies on
// this order.
std::vector<std::string> AllAtomsBlock(double stretch) {
    return {" COORDINATES OF ALL ATOMS ARE (ANGS)", "   ATOM   CHARGE       X              Y              Z",
            " ------------------------------------------------------------", AngsAtom("O", 8, 0, 0, 0),
            AngsAtom("H", 1, 0.96 + stretch, 0, 0), AngsAtom("H", 1, -0.24, 0.93, 0), ""};
}

std::string Output(const std::vector<std::vector<std::string>>& parts, const char* eol = "\n") {
    std::string text = " GAMESS VERSION = TEST\n EXECUTION OF GAMESS BEGUN 12:00:00\n";
    for (int i = 0; i < 40; ++i) text += "\n";
    for (const auto& part : parts)
        for (const std::string& l : part) text += l + eol;
    return text;
}

class StepReading : public test::InOwnFolder {};

TEST_F(StepReading, AnAngstromBlockIsReadToItsEnd) {
    const std::string line = AngsAtom("C", 6, -1.4141666009, 0.2368055361, 0);
    const RoadAtom a = GeometryAtom(line, false);
    EXPECT_EQ(a.Label, "C");
    EXPECT_DOUBLE_EQ(a.X, -1.4141666009);
    EXPECT_DOUBLE_EQ(a.Y, 0.2368055361);
    // This row stops inside X and has no Y or Z. It must throw instead of giving an atom with
    // zeros in the missing places.
    EXPECT_THROW(GeometryAtom(" C           6.0  -1.41416", false), EConvertError);
}

TEST_F(StepReading, FirstBlockOfAnOptimisationIsDropped) {
    ResultsWorld w;
    // Four blocks go in, with stretches 0, 0.01, 0.02 and 0.03. The first is dropped, which leaves
    // three steps, and the located line between the last two does not end the reading. The line
    // below the located one is logged as it stands.
    LoadGamessOutput(w, test::WriteTempFile("opt.out", Output({AllAtomsBlock(0), AllAtomsBlock(0.01), AllAtomsBlock(0.02),
                                                   {"      ***** EQUILIBRIUM GEOMETRY LOCATED *****",
                                                    "   SUBJECT TO THE CONSTRAINTS GIVEN"},
                                                   AllAtomsBlock(0.03)})));
    EXPECT_EQ(w.session.OptGeomLineList.Count(), 3);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains("   SUBJECT TO THE CONSTRAINTS GIVEN"));
    EXPECT_TRUE(w.session.HasGamessPreciseCoords);
    ASSERT_EQ(w.session.GamessPreciseX.size(), 3u);
    // 0.96 plus the last stretch of 0.03. The comparison is far tighter than the three decimals of
    // a PDB coordinate.
    EXPECT_DOUBLE_EQ(w.session.GamessPreciseX[1], 0.99);  // the last block, unrounded
    EXPECT_EQ(CountEntries(w.log, "# Retrieving intermediate geometry 3 ..."), 1);
}

TEST_F(StepReading, SaddleAndIrcOutputsKeepEveryBlock) {
    ResultsWorld saddle;
    // Two blocks give two steps here, whereas the same two in a plain optimisation would give one.
    LoadGamessOutput(saddle, test::WriteTempFile("ts.out", Output({AllAtomsBlock(0), AllAtomsBlock(0.01),
                                                       {"      ***** SADDLE POINT LOCATED *****"}})));
    EXPECT_EQ(saddle.session.OptGeomLineList.Count(), 2);
    EXPECT_TRUE(saddle.log.Contains("### Gamess/Saddle Output ###"));
    bool saddleLine = false;
    // The message ends in a line number, so only its beginning is compared. With a start position
    // of 0, rfind can match nowhere but at the front of the entry.
    for (const std::string& e : saddle.log.Entries()) saddleLine |= e.rfind("*** Saddle Point Located *** : Line ", 0) == 0;
    EXPECT_TRUE(saddleLine);

    ResultsWorld irc;
    // Each block is followed by its own total energy, and those two values fill the energy list.
    // The last part also holds a final RHF energy of -76.5, which must be logged but must not
    // become a third entry.
    LoadGamessOutput(irc, test::WriteTempFile("irc.out",
                                  Output({{" $IRC    ENTIRE $IRC GROUP FOLLOWS"}, AllAtomsBlock(0),
                                          {" TOTAL ENERGY            =     -76.0100000000"}, AllAtomsBlock(0.01),
                                          {" TOTAL ENERGY            =     -76.0200000000",
                                           " FINAL RHF ENERGY IS      -76.5 AFTER 3 ITERATIONS"}})));
    EXPECT_TRUE(irc.log.Contains("### Gamess/IRC Output ###"));
    EXPECT_EQ(irc.session.OptGeomLineList.Count(), 2);
    ASSERT_EQ(irc.results.gamess.FinalEnergyList.Count(), 2);
    EXPECT_EQ(irc.results.gamess.FinalEnergyList[1], "-76.0200000000");
    EXPECT_TRUE(irc.log.Contains(" FINAL RHF ENERGY IS      -76.5 AFTER 3 ITERATIONS"));
}

TEST_F(StepReading, CrLfOutputsReadAsLf) {
    ResultsWorld w;
    LoadGamessOutput(w, test::WriteTempFile("crlf.out", Output({AllAtomsBlock(0), AllAtomsBlock(0.01)}, "\r\n")));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    // Two blocks, of which the first is dropped, as in an output with LF.
    EXPECT_EQ(w.session.OptGeomLineList.Count(), 1);
}

TEST_F(StepReading, TruncatedOutputKeepsThePreviousModel) {
    ResultsWorld w;
    test::LoadPdbText(w, test::Lines(test::Water()), "previous.pdb");
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    // A copy taken before the load, to be compared with the buffer afterwards.
    const TStringList before = w.mol.PdbBuffer;
    // A GAMESS (US) output cut inside its symmetry-unique block.
    std::string text = Output({{" THE POINT GROUP OF THE MOLECULE IS CNH", " THE ORDER OF THE PRINCIPAL AXIS IS 2",
                                " COORDINATES OF SYMMETRY UNIQUE ATOMS (ANGS)",
                                "   ATOM   CHARGE       X              Y              Z",
                                " ------------------------------------------------------------",
                                " C           6.0  -1.4141666009   0.2368055361   0.0000000000",
                                " C           6.0  -0.4890106139   1.3167508623   0.0000000000",
                                " COORDINATES OF ALL ATOMS ARE (ANGS)", "", " COORDINATES OF SYMMETRY UNIQUE ATOMS (ANGS)",
                                "   ATOM   CHARGE       X              Y              Z",
                                " ------------------------------------------------------------",
                                " C           6.0  -1.4141"}});
    // The state is recorded after the water model is in and before the cut output is read, so the
    // comparison below also covers what the atom count and the buffer do not show.
    const test::WorldState whole = test::StateOf(w);
    // The messages of the first load have to go, because the whole text of the log is compared
    // below.
    w.log.Clear();
    LoadGamessOutput(w, test::WriteTempFile("cut.out", text));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.PdbBuffer, before);
    EXPECT_TRUE(test::StateOf(w) == whole);
    EXPECT_EQ(w.log.Text(), "##### The geometry of the output cannot be read: Line 55, in geometry step 1 of the output: '' is "
                            "not a valid floating point value\n##### The previous model is kept.\n");
    EXPECT_FALSE(FileExists(OptResultsDir() + "cut_Opt_1.pdb"));
}

// A job still writing its last coordinate block: the atoms read so far are no geometry of the
// molecule. The step is refused as an empty one is, and the previous model stays. The cut falls
// at a line end or inside a row (a buffer boundary): then an unfinished line ends the output.
TEST_F(StepReading, AnOutputCutInsideItsLastBlockKeepsThePreviousModel) {
    // A cut is given by whole lines and by characters of the next line, so Chars is 0 when the
    // output ends at a line end. Where is the end of the expected message: it names the atom total
    // if an earlier part of the output tells it, and only the rows read if not.
    struct Case {
        const char* File;
        int Lines;  // the whole lines kept
        int Chars;  // the characters kept of the next line, which then has no line end
        bool AllAtoms;
        int Atoms;  // of the whole block
        const char* Where;
    };
    const Case cases[] = {
        // Inside the block of the first step: measured by the input geometry.
        {"gamess-us-2017/dvb_gopt_a.out", 1887, 0, false, 10, "step 1, the block of line 1880, after 5 of its 10 atoms."},
        {"gamess-us-2017/dvb_gopt_a.out", 1900, 0, true, 20, "step 1, the block of line 1893, after 5 of its 20 atoms."},
        {"firefly-8.0/dvb_gopt_a.out", 1865, 0, true, 20, "step 1, the block of line 1858, after 5 of its 20 atoms."},
        // Inside a later step: measured by the step before it.
        {"gamess-us-2017/dvb_gopt_a.out", 2119, 0, false, 10, "step 2, the block of line 2112, after 5 of its 10 atoms."},
        {"gamess-us-2017/dvb_gopt_a.out", 2360, 0, true, 20, "step 3, the block of line 2355, after 3 of its 20 atoms."},
        {"firefly-8.0/dvb_gopt_a.out", 2112, 0, true, 20, "step 2, the block of line 2109, after 1 of its 20 atoms."},
        {"gamess-us-2017/dvb_gopt_a.out", 2360, 40, true, 20, "step 3, the block of line 2355, after 3 of its 20 atoms."},
        // Inside the last number of a later block's last row: the block holds as many rows as
        // the step before it, but its last row is a part of one.
        {"gamess-us-2017/dvb_gopt_a.out", 2376, 56, true, 20, "step 3, the block of line 2355, after 19 of its 20 atoms."},
        {"gamess-us-2017/dvb_gopt_a.out", 2123, 56, false, 10, "step 2, the block of line 2112, after 9 of its 10 atoms."},
        {"firefly-8.0/dvb_gopt_a.out", 2130, 56, true, 20, "step 2, the block of line 2109, after 19 of its 20 atoms."},
        // A single point cut inside its only block, before it prints its atom count: at a line
        // end, inside a row, inside a row's last number (the row still looks like one), and in
        // the CR LF lines of Firefly.
        {"gamess-us-2017/dvb_sp.out", 150, 0, true, 20, "step 1, the block of line 144, after 5 atoms."},
        {"gamess-us-2017/dvb_sp.out", 150, 30, true, 20, "step 1, the block of line 144, after 5 atoms."},
        {"gamess-us-2017/dvb_sp.out", 150, 70, true, 20, "step 1, the block of line 144, after 5 atoms."},
        {"gamess-us-2017/water_mp2.out", 127, 40, true, 3, "step 1, the block of line 125, after 1 atom."},
        {"firefly-8.0/dvb_sp.out", 103, 35, true, 20, "step 1, the block of line 97, after 5 atoms."},
        // An optimisation cut inside a row of its input block, before any step.
        {"gamess-us-2017/dvb_gopt_a.out", 151, 30, false, 20, "step 1, the block of line 145, after 5 atoms."},
        {"firefly-8.0/dvb_gopt_a.out", 104, 35, true, 20, "step 1, the block of line 98, after 5 atoms."},
    };
    // Counts the cases whose file was found. Cases without one are passed over, and if none ran
    // the test reports itself as skipped instead of passed.
    int ran = 0;
    for (const Case& c : cases) {
        const std::string real = test::RealOutput(c.File);
        if (real.empty()) continue;
        ++ran;
        SCOPED_TRACE(std::string(c.File) + " cut at " + IntToStr(c.Lines) + " + " + IntToStr(c.Chars));
        ResultsWorld w;
        w.settings.onlySymUnique = !c.AllAtoms;
        test::LoadPdbText(w, test::Lines(test::Water()), "previous.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        const TStringList before = w.mol.PdbBuffer;
        // The kept lines must be an exact byte prefix of the file, since their length is used
        // below as the offset at which the partial line starts.
        const std::string head = test::FirstLinesOf(real, c.Lines);
        const std::string bytes = ReadFileBytes(real);
        // Guards the table itself: the next line end must lie beyond the characters kept, or the
        // cut would not fall inside that line. With 0 characters this still demands that the next
        // line is not empty.
        ASSERT_GT(bytes.find('\n', head.size()), head.size() + static_cast<size_t>(c.Chars));  // inside the line
        LoadGamessOutput(w, test::WriteTempFile("cut.out", head + bytes.substr(head.size(), static_cast<size_t>(c.Chars))));
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.PdbBuffer, before);
        EXPECT_TRUE(w.log.Contains("##### The geometry of the output cannot be read: The output ends inside geometry " +
                                   std::string(c.Where)))
            << w.log.Text();
        EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
        EXPECT_FALSE(FileExists(OptResultsDir() + "cut_Opt_1.pdb"));

        // The same output cut after the line that ends that block: its step is read whole.
        TStringList all;
        all.LoadFromFile(real);
        // Counted from 0, this index is the first line that was not kept whole. The loop moves it
        // to the blank line or the all-atoms heading that closes the block, and one is added below
        // so that this closing line is part of the file.
        int end = c.Lines;
        while (end < all.Count() && !Trim(all[end]).empty() && Pos("COORDINATES OF ALL", all[end]) == 0) ++end;
        ResultsWorld whole;
        whole.settings.onlySymUnique = !c.AllAtoms;
        LoadGamessOutput(whole, test::WriteTempFile("whole.out", test::FirstLinesOf(real, end + 1)));
        // The counterpart of the refusal above: with the closing line present the same block gives
        // its full atom count, so it is the cut and not the block that was refused.
        EXPECT_EQ(whole.mol.MaxAtmNum, c.Atoms) << whole.log.Text();
        EXPECT_FALSE(whole.log.Contains("##### The previous model is kept."));
    }
    if (ran == 0) GTEST_SKIP() << "no GAMESS output beside the project (../shared/testdata); skipped";
}

TEST_F(StepReading, ValueWiderThanItsColumnIsRefused) {
    ResultsWorld w;
    test::LoadPdbText(w, test::Lines(test::Water()), "previous.pdb");
    std::vector<std::string> wide = AllAtomsBlock(0);
    // With three decimals this value rounds to -1000.000, which takes nine characters where the
    // format has room for eight. In the output it fills its column of 15 exactly. It stands in the
    // second block because the first is dropped and would never be written as a step.
    wide[4] = AngsAtom("H", 1, -999.9999999999, 0, 0);  // fits its column, not "%8.3f"
    LoadGamessOutput(w, test::WriteTempFile("wide.out", Output({AllAtomsBlock(0), wide})));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    // This is the hydrogen of the water model loaded before, so the refused step has not replaced
    // it.
    EXPECT_NEAR(w.mol.AtomX[1], 0.96, 1e-9);
    bool said = false;
    for (const std::string& e : w.log.Entries()) said |= e.find("Atom #2") != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_FALSE(FileExists(OptResultsDir() + "wide_Opt_1.pdb"));
}

TEST_F(StepReading, OutputWithoutHeadingWritesAnEmptyList) {
    ResultsWorld w;
    // This load leaves a step file and its list behind, giving the next one something to clear
    // away.
    LoadGamessOutput(w, test::WriteTempFile("first.out", Output({AllAtomsBlock(0), AllAtomsBlock(0.01)})));
    ASSERT_TRUE(FileExists(OptResultsDir() + "first_Opt_1.pdb"));
    LoadGamessOutput(w, test::WriteTempFile("none.out", Output({{" NOTHING TO SEE"}})));
    // An output without any block is not treated like one that is cut: the model becomes empty,
    // the earlier step file is deleted and the list is written without entries.
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom!"));
    EXPECT_FALSE(FileExists(OptResultsDir() + "first_Opt_1.pdb"));
    TStringList list;
    list.LoadFromFile(OptResultsDir() + "OptResultsList.txt");
    EXPECT_TRUE(list.Empty());
}

TEST(OptResultsList, OnlyStepFileNamesMayBeDeleted) {
    struct Case {
        const char* Name;
        bool Ok;
    };
    // An accepted name has something before "_Opt_", only digits after it and ".pdb" at the very
    // end; blanks in the first part are allowed. Upper and lower case count, as "dvb_opt_1.pdb"
    // shows, and a name with a slash, a backslash or leading dots is refused.
    const Case cases[] = {{"dvb_Opt_1.pdb", true},  {"a b_Opt_12.pdb", true}, {"../x", false},
                          {"_Opt_1.pdb", false},    {"dvb_Opt_.pdb", false},  {"dvb_Opt_1.pdbx", false},
                          {"sub/dvb_Opt_1.pdb", false}, {"..dvb_Opt_1.pdb", false}, {"dvb_opt_1.pdb", false},
                          {"dvb_Opt_1a.pdb", false}, {"", false}, {"x\\dvb_Opt_1.pdb", false}};
    for (const Case& c : cases) EXPECT_EQ(IsOptStepFileName(c.Name), c.Ok) << c.Name;
}

TEST_F(StepReading, PlantedListLinesDeleteNothingOutsideTheFolder) {
    namespace fs = std::filesystem;
    const std::string dir = OptResultsDir();
    // The folder has to exist before the link is made in it, since create_symlink does not create
    // parent folders and throws on failure.
    ForceDirectories(dir);
    const std::string outside = ProgramDir() + "PDB/x";
    test::WriteTempFile(outside, "keep me\n");
    test::WriteTempFile(ProgramDir() + "keep_Opt_1.pdb", "keep me too\n");
    // The name of the link is a proper step file name, so the name check alone would let it
    // through. It must be kept because it is a link and not a file of its own.
    fs::create_symlink(ProgramDir() + "keep_Opt_1.pdb", dir + "link_Opt_1.pdb");
    test::WriteTempFile(dir + "old_Opt_1.pdb", "old step\n");
    TStringList list{"../x", "link_Opt_1.pdb", "old_Opt_1.pdb", "../keep_Opt_1.pdb"};
    list.SaveToFile(dir + "OptResultsList.txt");
    // Four lines are listed and one file goes: old_Opt_1.pdb is the only entry that is both a
    // plain name and a regular file in the folder.
    EXPECT_EQ(DeleteListedStepFiles(dir), 1);
    EXPECT_TRUE(FileExists(outside));
    EXPECT_TRUE(FileExists(ProgramDir() + "keep_Opt_1.pdb"));
    // The link itself is tested here. FileExists on its target, as in the check above, would not
    // show whether the link had been removed.
    EXPECT_TRUE(fs::is_symlink(dir + "link_Opt_1.pdb"));
    EXPECT_FALSE(FileExists(dir + "old_Opt_1.pdb"));
}

TEST(Gradients, TheNumberAfterTheEqualsSign) {
    // Both gradients stand on one line, so the name must select the number after its own equals
    // sign. The result is text with the digits as printed, and it is empty when nothing follows
    // the name.
    EXPECT_EQ(GradientAfter("          MAXIMUM GRADIENT =  0.0798433    RMS GRADIENT = 0.0228973", "MAXIMUM GRADIENT"),
              "0.0798433");
    EXPECT_EQ(GradientAfter("          MAXIMUM GRADIENT =  0.0798433    RMS GRADIENT = 0.0228973", "RMS GRADIENT"),
              "0.0228973");
    EXPECT_EQ(GradientAfter("MAXIMUM GRADIENT", "MAXIMUM GRADIENT"), "");
}

}  // namespace
}  // namespace vexel

namespace vexel {
namespace {

using test::AngsAtom;
using test::LoadGamessOutput;
using test::ResultsWorld;

// Fixed columns: a blank, ten characters for the label, five for the charge and fifteen for each
// coordinate, so X fills columns 17 to 31.
std::string Atom2(const char* label, double charge, double x, double y, double z) {
    return Format(" %-10s%5.1f%15.10f%15.10f%15.10f", label, charge, x, y, z);
}

std::string MiniOutput(const std::vector<std::string>& body) {
    std::string text = " EXECUTION OF GAMESS BEGUN 12:00:00\n";
    for (int i = 0; i < 40; ++i) text += "\n";
    for (const std::string& l : body) text += l + "\n";
    return text;
}

// A block of two atoms, oxygen and the stretched hydrogen, laid out like the block of three above.
std::vector<std::string> Block(double stretch) {
    return {" COORDINATES OF ALL ATOMS ARE (ANGS)", "   ATOM   CHARGE       X              Y              Z",
            " ------------------------------------------------------------", Atom2("O", 8, 0, 0, 0),
            Atom2("H", 1, 0.96 + stretch, 0, 0), ""};
}

class HistoryLists : public test::InOwnFolder {};

// The output holds two energies and no gradient line. Each energy must still get a "0" in both
// gradient lists, so that one index means the same step in all of them.
TEST_F(HistoryLists, GradientsDefaultToZeroAndOneEntryKeepsTheRange) {
    std::vector<std::string> body = Block(0);
    body.push_back(" FINAL RHF ENERGY IS      -76.01 AFTER 3 ITERATIONS");
    for (const std::string& l : Block(0.01)) body.push_back(l);
    body.push_back(" FINAL RHF ENERGY IS      -76.02 AFTER 3 ITERATIONS");
    ResultsWorld w;
    // These values lie far from the -76.3 in the output, so a range that was recomputed from the
    // single MP2 entry would show at once.
    w.results.gamess.MP2EnergyMax = 5;
    w.results.gamess.MP2EnergyMin = 4;
    body.push_back(" E(MP2)=      -76.3");
    // LoadGAMESS receives only the context, so the path has to be in the model first.
    w.mol.CurrentFileName = test::WriteTempFile("grad.out", MiniOutput(body));
    ResultsContext rc = w.Rc();
    LoadGAMESS(rc);
    const GamessResults& g = w.results.gamess;
    ASSERT_EQ(g.FinalEnergyList.Count(), 2);
    EXPECT_EQ(g.MaxGradList.Count(), 2);
    EXPECT_EQ(g.MaxGradList[1], "0");
    EXPECT_EQ(g.RMSGradList[0], "0");
    EXPECT_DOUBLE_EQ(g.FinalEnergyMin, -76.02);
    EXPECT_DOUBLE_EQ(g.FinalEnergyMax, -76.01);
    ASSERT_EQ(g.MP2EnergyList.Count(), 1);
    EXPECT_EQ(g.MP2EnergyList[0], "-76.3");
    EXPECT_DOUBLE_EQ(g.MP2EnergyMax, 5);  // one entry: the range stays
    EXPECT_DOUBLE_EQ(g.MP2EnergyMin, 4);
}

TEST_F(HistoryLists, ConoptWithoutCoordinatesKeepsTheInputCopy) {
    std::vector<std::string> body = Block(0);
    for (const std::string& l : Block(0.01)) body.push_back(l);
    // The convergence line is the last one of the body, so no coordinates follow it. The search is
    // then reported as possibly failed, and no precise coordinates are set.
    body.push_back(" CONVERGENCE ON GRADIENT AND STEPLENGTH");
    ResultsWorld w;
    w.mol.CurrentFileName = test::WriteTempFile("conopt.out", MiniOutput(body));
    ResultsContext rc = w.Rc();
    LoadGAMESS(rc);
    EXPECT_TRUE(w.log.Contains("*** CONOPT sadpoint search may be failed ***"));
    EXPECT_FALSE(w.session.HasGamessPreciseCoords);
    EXPECT_TRUE(w.mol.HasInputCoords);
    ASSERT_EQ(w.mol.InputX.size(), 2u);
    // 0.96 plus the stretch of 0.01, so the input copy comes from the second block and not from
    // the first.
    EXPECT_DOUBLE_EQ(w.mol.InputX[1], 0.97);
}

TEST_F(HistoryLists, FmoOptimisationTakesItsStepEnergies) {
    std::vector<std::string> body = {" $CONTRL RUNTYP=OPTIMIZE $END", "  The Fragment Molecular Orbital (FMO) method."};
    // The padding puts the energy text in a field of its own: 32 characters for the step, then 16
    // aligned to the right. "ENERGY=-76.0001" has 15 characters and so begins in column 34.
    body.push_back(Format("%-32s%16s", "          NSERCH=  0", "ENERGY=-76.0001"));
    for (const std::string& l : Block(0)) body.push_back(l);
    body.push_back(Format("%-32s%16s", "          NSERCH=  1", "ENERGY=-76.0002"));
    body.push_back("          MAXIMUM GRADIENT =  0.0012345    RMS GRADIENT = 0.0004567");
    for (const std::string& l : Block(0.01)) body.push_back(l);
    ResultsWorld w;
    // The lines are put straight into the results and no file is written; "fmo.out" is only a name
    // for this test.
    w.results.gamess.GamessOutLines.SetText(MiniOutput(body));
    w.mol.CurrentFileName = "fmo.out";
    ResultsContext rc = w.Rc();
    LoadALLGamessGeom(rc);
    const GamessResults& g = w.results.gamess;
    EXPECT_TRUE(g.FmoOptimizeRun);
    EXPECT_TRUE(w.log.Contains("Retrieving Final Energy for FMO Normal Gamess Optimization..."));
    // Two NSERCH lines and two blocks lead to one entry. The gradient kept is the one printed
    // under NSERCH=  1.
    ASSERT_EQ(g.FinalEnergyList.Count(), 1);
    EXPECT_EQ(g.MaxGradList.Count(), 1);
    EXPECT_EQ(g.MaxGradList[0], "0.0012345");
}

TEST_F(HistoryLists, AFolderNamedLikeAnOutputKeepsTheModel) {
    ResultsWorld w;
    test::LoadPdbText(w, test::Lines(test::Water()), "previous.pdb");
    const std::string dir = test::TempDir() + "/folder.out";
    // The path exists but is a folder, so a check for mere existence would not be enough. It must
    // be reported like a missing file, and the water model has to stay.
    ForceDirectories(dir);  // no file to read
    w.mol.CurrentFileName = dir;
    ResultsContext rc = w.Rc();
    LoadGAMESS(rc);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : GAMESS Output"));
}

}  // namespace
}  // namespace vexel
