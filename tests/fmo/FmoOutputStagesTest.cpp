// The later stages of the FMO output reader on small outputs laid out like GAMESS's: the
// optimisation steps and the final geometry, the partition analysis with its corresponding
// input, the auxiliary polarization and the fluctuation analysis.
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/OptResultsFiles.h"
#include "tests/fmo/FmoReaderWorld.h"
#include "tests/fmo/FixedColumns.h"

namespace vexel::test {
namespace {

// A three-atom FMO input: two fragments, one cut bond, the atoms of $FMOXYZ.
constexpr const char* kInput =
    " $contrl runtyp=energy $end\n"
    " $fmo\n"
    "      nfrag=2\n"
    "      icharg(1)= 0, -1\n"
    "      frgnam(1)= AAA, BBB\n"
    "      indat(1)= 0\n"
    "                1     -2      0\n"
    "                3      0\n"
    " $end\n"
    " $fmobnd\n"
    "      -2     3  6-31G       MINI\n"
    " $end\n"
    " $fmoxyz\n"
    "      1      C     0.00000000   0.00000000   0.00000000\n"
    "      2      C     1.50000000   0.00000000   0.00000000\n"
    "      3      O     2.70000000   0.00000000   0.00000000\n"
    " $end\n";

// Runs the whole reader on a made-up output, so that each test supplies only the section it is
// about and checks the result set, the log and the windows afterwards.
class FmoOutputStages : public FmoReaderWorld {
protected:
    // The input is written even when it is empty, under the output's base name, so a file always
    // stands beside run.out and the reader has no need to ask for one.
    void ReadText(const std::string& text, const std::string& input = "") {
        const std::string out = WriteTempFile("run.out", text);
        WriteTempFile("run.inp", input);
        Read(out);
    }
};

// Each atom is {nuclear charge, x, y, z}, so {8, 1.3, 0, 0} is an oxygen at x = 1.3. The blank
// line at the end closes the block, which lets several blocks be joined directly.
std::string GeometryBlock(const std::string& title, const std::vector<std::array<double, 4>>& atoms) {
    std::string t = " Cartesian coordinates for " + title + "\n";
    for (const auto& a : atoms) t += Format("%-6s%4.1f%19.12f%19.12f%19.12f", " ", a[0], a[1], a[2], a[3]) + "\n";
    return t + "\n";
}

TEST_F(FmoOutputStages, EveryGeometryBlockIsAStepAndTheLastBecomesTheModel) {
    // Both steps have two atoms while kInput has three, so the atom count tells which source the
    // model came from.
    const std::string text = GeometryBlock("step 1", {{6, 0, 0, 0}, {8, 1.3, 0, 0}}) +
                             GeometryBlock("the CONVERGED geometry", {{6, 0, 0, 0}, {8, 1.2345678912, 0, 0}});
    ReadText(FmoOutput(text), kInput);
    EXPECT_TRUE(res.FmoOutputHasGeometry);
    EXPECT_TRUE(Logged("*** Geometry optimization converged ***"));
    EXPECT_TRUE(Logged("- Retrieving intermediate geometry 2 ..."));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSymbol[1], "O");
    ASSERT_EQ(w.mol.InputX.size(), 2u);
    // Ten decimals are more than the three of a PDB coordinate, so this value cannot have been
    // taken back from the step's PDB file.
    EXPECT_DOUBLE_EQ(w.mol.InputX[1], 1.2345678912);
    const std::string dir = OptResultsDir();
    EXPECT_TRUE(FileExists(dir + "run_Opt_1.pdb"));
    EXPECT_TRUE(FileExists(dir + "run_Opt_2.pdb"));
    TStringList list;
    list.LoadFromFile(dir + "OptResultsList.txt");
    EXPECT_EQ(list.Count(), 2);
    // The input's fragments are read, its atoms are not: the output's geometry stays.
    EXPECT_TRUE(Logged("Warning : INDAT names atom 3, but the model has 2 atoms; the FMO fragments are not defined."));
    // One member beyond the model discards the whole definition: fragment 1, with atoms 1 and 2,
    // would fit but is not kept alone.
    EXPECT_EQ(w.session.NumFrag, 0);
}

// The old list is treated as a set of suggestions: an entry is deleted only if it is a plain name
// in the results folder and also looks like a step file. The four entries try a proper step file,
// a foreign name, a relative path out of the folder and an absolute path.
TEST_F(FmoOutputStages, TheOldStepListDeletesOnlyTheProgramsOwnStepFilesInTheirFolder) {
    const std::string dir = OptResultsDir();
    ForceDirectories(dir);
    WriteTempFile(dir + "old_Opt_1.pdb", "x");
    WriteTempFile(dir + "notes.txt", "keep");
    // The name has the form of a step file, so only the check of the folder can save it.
    WriteTempFile(TempDir() + "/outside_Opt_1.pdb", "keep");
    WriteTempFile(dir + "OptResultsList.txt",
                  "old_Opt_1.pdb\r\nnotes.txt\r\n../../outside_Opt_1.pdb\r\n" + TempDir() + "/outside_Opt_1.pdb\r\n");
    ReadText(FmoOutput(" single point\n"), kInput);
    EXPECT_FALSE(FileExists(dir + "old_Opt_1.pdb"));
    EXPECT_TRUE(FileExists(dir + "notes.txt"));
    EXPECT_TRUE(FileExists(TempDir() + "/outside_Opt_1.pdb"));
    EXPECT_TRUE(FileExists(dir + "OptResultsList.txt"));  // no new steps: the old list stays
}

// With no geometry in the output, atoms, fragments, charges and names must all come from the input
// beside it.
TEST_F(FmoOutputStages, ASinglePointOutputTakesItsModelFromTheInput) {
    ReadText(FmoOutput(" nothing more\n"), kInput);
    EXPECT_TRUE(Logged("*** No \"Cartesian coordinates for\" line ***"));
    EXPECT_FALSE(res.FmoOutputHasGeometry);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.session.NumFrag, 2);
    // In INDAT a negative number ends a range and 0 ends a fragment: "1 -2 0" gives atoms 1 to 2,
    // "3 0" gives atom 3.
    EXPECT_EQ(w.mol.FMO_Frag[0], (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(w.mol.FMO_Frag[1], (std::vector<int32_t>{3}));
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"AAA", "BBB"}));
    // The list is indexed by atom number minus one. The cut bond "-2 3" marks atom 2 with A and
    // atom 3 with B; atom 1 takes part in no cut and stays empty.
    EXPECT_EQ(w.mol.FP_Mark, (std::vector<std::string>{"", "A", "B"}));
}

TEST_F(FmoOutputStages, WithoutAnInputBesideTheOutputTheUserIsAskedForOne) {
    const std::string out = WriteTempFile("alone.out", FmoOutput(" nothing\n"));
    const std::string inp = WriteTempFile("elsewhere.inp", kInput);
    // The answer is queued before the read, because the prompt comes up while Read is running.
    w.prompts.AnswerOpen(inp);
    Read(out);
    ASSERT_FALSE(w.prompts.History().empty());
    EXPECT_EQ(w.prompts.History().back().Text, "Load the corresponding GAMESS input file");
    EXPECT_EQ(w.session.NumFrag, 2);
    // A confirmed name that does not exist only disables the map's coloured fragment model.
    res.Form110IsOpen = false;
    w.prompts.AnswerOpen(TempDir() + "/missing.inp");
    Read(out);
    EXPECT_TRUE(windows.ColoredFragmentModelEnabled);
}

// The partition analysis of an FMO-DFTB run for three atoms in two segments.
std::string Partition(int atomRows) {
    std::string t = " Partition analysis for FMO2-DFTB\n\n";
    std::string count;
    Put(count, 1, 21, "Number of segments");
    Put(count, 22, 30, "2");
    t += count + "\n";
    t += "  Atom Name Segment Seg name\n";
    // Segment of each atom row. The fourth entry serves the table that is one atom longer than the
    // model, so atomRows may be at most 4.
    const int segs[] = {1, 1, 2, 2};
    for (int a = 0; a < atomRows; ++a) {
        std::string row;
        Put(row, 1, 6, IntToStr(a + 1));
        Put(row, 7, 12, "C");
        Put(row, 16, 22, IntToStr(segs[a]));
        t += row + "\n";
    }
    t += "\n   Seg Name  NAT Qsolute qsolvent\n ---\n";
    t += "    1    GLY001    2   0.0  0.0\n    2    ALA002    1   0.0  0.0\n\n";
    t += " solute dipole (x,y,z)\n ---\n 1 0 0 0\n 2 0 0 0\n\n";
    t += " Segment pair properties\n\n head\n ---\n";
    // The single pair is written with the larger index first. Its last field is the sum of the
    // four energies before it: -3.000 - 0.500 + 0.250 + 0.125 = -3.125.
    std::string pair;
    Put(pair, 2, 9, "2");
    Put(pair, 10, 17, "1");
    Put(pair, 19, 25, "1.50");
    Put(pair, 26, 32, "0.90");
    Put(pair, 33, 41, "-3.000");
    Put(pair, 42, 50, "-0.500");
    Put(pair, 51, 59, "0.250");
    Put(pair, 60, 68, "0.125");
    Put(pair, 69, 77, "-3.125");
    return t + pair + "\n\n";
}

TEST_F(FmoOutputStages, APartitionAnalysisOnAModelBuiltFromTheInputOpensItsChart) {
    ReadText(FmoOutput(Partition(3)), kInput);
    EXPECT_TRUE(Logged("***** Partition Analysis *****"));
    EXPECT_TRUE(Logged("Number of Segments : 2"));
    EXPECT_EQ(w.session.PA_NumSeg, 2);
    EXPECT_EQ(res.PA_Seg, (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(res.PA_SegName, (std::vector<std::string>{"GLY001", "ALA002"}));
    // Derived from the segment of each atom: 1, 1, 2 puts atoms 1 and 2 in the first segment and
    // atom 3 in the second.
    EXPECT_EQ(w.session.PA_SegMembers, (std::vector<std::vector<int>>{{1, 2}, {3}}));
    EXPECT_DOUBLE_EQ(res.PA_RA[1][0], 1.5);
    // The output holds only the row (2, 1); the entry [0][1] shows that the reader mirrors it.
    EXPECT_DOUBLE_EQ(res.PA_Rrel[0][1], 0.9);
    EXPECT_DOUBLE_EQ(res.PA_EES[1][0], -3.0);
    EXPECT_DOUBLE_EQ(res.PA_EDI[1][0], -0.5);
    EXPECT_DOUBLE_EQ(res.PA_E_es[1][0], 0.25);
    EXPECT_DOUBLE_EQ(res.PA_Enones[1][0], 0.125);
    EXPECT_DOUBLE_EQ(res.PA_E[0][1], -3.125);
    EXPECT_DOUBLE_EQ(res.PA_E[1][1], 0.0);
    EXPECT_TRUE(res.Form159IsOpen);
    EXPECT_EQ(windows.Partition.Caption, "PA (Partition Analysis) of run.out : Segment #1 : GLY001");
    EXPECT_FALSE(windows.LoadFMOoutputout1Enabled);
}

// The surplus row has to be consumed although the model has no atom for it. The names and the pair
// energy checked at the end come from later tables, which a reader stopping at the model's size
// could miss.
TEST_F(FmoOutputStages, ASegmentTableLongerThanTheModelIsReadToItsEndWithAWarning) {
    w.mol.MaxAtmNum = 3;
    ReadText(FmoOutput(Partition(4)), kInput);
    EXPECT_TRUE(Logged("Warning : The partition analysis lists 4 atoms; the model has 3."));
    EXPECT_EQ(res.PA_SegName[1], "ALA002");  // the segment table is found after the rows
    EXPECT_DOUBLE_EQ(res.PA_E[1][0], -3.125);
}

// The title of the pair table alone must not start the analysis, since the number of segments that
// sizes its matrices would be unknown.
TEST_F(FmoOutputStages, SegmentPairsWithoutAPartitionHeaderAreNoPartitionAnalysis) {
    ReadText(FmoOutput("\n Segment pair properties\n\n"), kInput);
    EXPECT_FALSE(LoggedContaining("Partition Analysis"));
    EXPECT_EQ(w.session.PA_NumSeg, 0);
    EXPECT_FALSE(res.Form159IsOpen);
}

// The energies are passed as text so that a test can also fill a field with asterisks.
std::string DimerRow(int i, int j, const std::string& e0, const std::string& de) {
    std::string row;
    Put(row, 2, 8, IntToStr(i));
    Put(row, 9, 15, IntToStr(j));
    Put(row, 16, 31, e0);
    Put(row, 32, 47, de);
    return row;
}

std::string FragmentRow(int k, const std::string& name) {
    std::string row;
    Put(row, 1, 7, IntToStr(k));
    // The name is appended, not placed by column: it must be nine characters long to fill columns
    // 8 to 16 up to the next field.
    row += name;
    Put(row, 17, 19, "3");
    Put(row, 20, 80, "0.0");
    return row;
}

TEST_F(FmoOutputStages, TheFluctuationAnalysisIsReadInKcalPerMol) {
    std::string t = " Fragment statistics\n\n head\n ---\n";
    for (int k = 1; k <= 7; ++k) t += FragmentRow(k, k == 3 ? "  ABCD   " : "  FRAG   ") + "\n";
    t += std::string(79, 'x') + "\n\n Dimer potential energies in MD:\n ---\n";
    // Hartree become kcal/mol by the factor 627.5095: -0.015 gives -9.4126425 and 0.001 gives
    // 0.6275095. FA_PIE is their sum, -8.785133.
    t += DimerRow(3, 7, "-0.0150000", "0.0010000") + "\n";
    t += DimerRow(2, 1, "****************", "0.0") + "\n";
    // Fragment 9 is not among the seven listed, so this row has no place in the matrices; it must
    // not end the read.
    t += DimerRow(9, 1, "0.0", "0.0") + "\n\n";
    ReadText(FmoOutput(t), kInput);
    EXPECT_TRUE(res.PIEDA_HasFA);
    EXPECT_EQ(res.FA_NumFrag, 7);
    // The name keeps its blanks, which is why the window caption below contains them too.
    EXPECT_EQ(res.FA_FragName[2], "  ABCD   ");
    EXPECT_NEAR(res.FA_E0[2][6], -9.4126425, 1e-9);
    // The row gives the pair as (3, 7); reading [6][2] here checks the mirrored entry.
    EXPECT_NEAR(res.FA_DE[6][2], 0.6275095, 1e-9);
    EXPECT_NEAR(res.FA_PIE[2][6], -8.785133, 1e-9);
    // An overflowed field, however wide, gives the sentinel instead of ending the read.
    EXPECT_DOUBLE_EQ(res.FA_E0[1][0], -10000.0);
    EXPECT_TRUE(res.Form175IsOpen);
    EXPECT_EQ(windows.Fluctuation.Caption, "FA (Fluctuation Analysis) of run.out : Fragment #1 :   FRAG   ");
    EXPECT_TRUE(FileExists("Dimer_Potential_Energy_in_MD.txt"));
}

// When there is no dimer table the names of an earlier read are left alone, and neither the flag
// nor the window is set.
TEST_F(FmoOutputStages, WithoutDimerTableTheFluctuationPartStays) {
    res.FA_FragName = {"OLD"};
    ReadText(FmoOutput(" nothing\n"), kInput);
    EXPECT_TRUE(Logged("fa_m1 : 0"));
    EXPECT_EQ(res.FA_NumFrag, 0);
    EXPECT_EQ(res.FA_FragName, (std::vector<std::string>{"OLD"}));
    EXPECT_FALSE(res.PIEDA_HasFA);
    EXPECT_FALSE(res.Form175IsOpen);
}

constexpr const char* kApHeader =
    "    I    J DL  Z    R   Q(I->J)  EIJ-EI-EJ dDIJ*VIJ    total     Ees      Eex    Ect+mix      Erc    Edisp    Gsol";

// DL and Gsol stay blank. Only Ees and Erc vary, as text, so that each table of a test can be told
// apart and a field can overflow.
std::string PiedaRow(int i, int j, const std::string& ees, const std::string& erc) {
    std::string row;
    Put(row, 1, 5, IntToStr(i));
    Put(row, 6, 10, IntToStr(j));
    Put(row, 14, 16, "0");
    Put(row, 17, 23, "1.00");
    Put(row, 24, 31, "0.0100");
    Put(row, 32, 41, "-1.000");
    Put(row, 42, 50, "0.000");
    Put(row, 51, 60, "-1.000");
    Put(row, 61, 70, ees);
    Put(row, 71, 79, "0.100");
    Put(row, 80, 88, "-0.100");
    Put(row, 89, 97, erc);
    Put(row, 98, 106, "-0.200");
    return row;
}

// Three tables with the same header differ in Ees: -0.900, overflowed, -0.700. Only the middle
// one, second from the end, may supply the polarization terms, so the sentinel checked below
// proves which table was used.
TEST_F(FmoOutputStages, AuxiliaryPolarizationOverwritesThePairTermsOfTheSameRead) {
    std::string t = std::string(kApHeader) + "\n ---\n" + PiedaRow(2, 1, "-0.900", "0.050") + "\n\n";
    t += std::string(kApHeader) + "\n ---\n" + PiedaRow(2, 1, "**********", "*********") + "\n\n";
    t += std::string(kApHeader) + "\n ---\n" + PiedaRow(2, 1, "-0.700", "0.010") + "\n\n";
    std::string deij;
    Put(deij, 1, 5, "2");
    Put(deij, 6, 10, "1");
    // This total replaces the -1.000 that the pair rows carry.
    Put(deij, 11, 20, "-7.500");
    Put(deij, 51, 59, "*********");
    t += " DEIJ(AP)=DEIJ(large)+DEplIJ\n" + deij + "\n\n";
    ReadText(FmoOutput(t), kInput);
    EXPECT_TRUE(res.PIEDA_HasAPC);
    EXPECT_TRUE(res.PIEDA_HasErc);
    EXPECT_TRUE(Logged("Total properties for FMO with auxiliary polarization (AP) : Loaded"));
    // The AP rows come after the second header counted from the end.
    EXPECT_DOUBLE_EQ(res.PIEDA_Ees[1][0], -100000.0);
    // An overflowed Erc becomes 0, unlike Ees, which becomes -100000.
    EXPECT_DOUBLE_EQ(res.PIEDA_Erc[0][1], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -7.5);
    ASSERT_EQ(res.PIEDA_Ebs.Rows(), 2);
    EXPECT_DOUBLE_EQ(res.PIEDA_Ebs[1][0], 0.0);
    EXPECT_EQ(windows.PiedaRefreshes, 1);
    // The names end in _2, which keeps these dumps apart from the PIEDA_Tot.txt of the ordinary
    // pair table.
    EXPECT_TRUE(FileExists("PIEDA_Tot_2.txt"));
    EXPECT_TRUE(FileExists("PIEDA_Erc_2.txt"));
    EXPECT_TRUE(FileExists("DEIJ(AP).txt"));
}


// The earlier matrices have the right size for the pair (2, 1), so a check of the fragment count
// would let the new value in. What counts is whether this read found a pair table: -3.0 must not
// turn into -7.5.
TEST_F(FmoOutputStages, AuxiliaryPolarizationWithoutThisReadsPairTableWritesNothing) {
    // The matrices of an earlier output, and a file of AP values without a pair table of its own.
    res.PIEDA_NumFrag = 2;
    res.PIEDA_Tot.Reset(2);
    res.PIEDA_Tot[1][0] = res.PIEDA_Tot[0][1] = -3.0;
    std::string deij;
    Put(deij, 1, 5, "2");
    Put(deij, 6, 10, "1");
    Put(deij, 11, 20, "-7.500");
    ReadText(FmoOutput(" DEIJ(AP)=DEIJ(large)+DEplIJ\n" + deij + "\n\n"), kInput);
    EXPECT_FALSE(res.PairTableReadLast);
    EXPECT_TRUE(Logged("Warning : There is no pair table for the auxiliary polarization terms."));
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -3.0);
    EXPECT_EQ(windows.PiedaRefreshes, 0);
}

}  // namespace
}  // namespace vexel::test
